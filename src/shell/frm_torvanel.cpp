#include "shell/frm_torvanel.h"

#include "foundation/logs.h"
#include "shell/startup.h"

#include <QLabel>
#include <QMainWindow>

namespace {

class FrmTorvanel : public QMainWindow {
public:
    FrmTorvanel() {
        setObjectName("frmTorvanel");
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle("VANTU");
        Trace_Window_Load("frmTorvanel");
        setCentralWidget(new QLabel("VANTU", this));
        resize(1024, 768);
    }
    ~FrmTorvanel() override {
        Torvanel_Software_Terminate();
        Trace_Window_Unload("frmTorvanel");
    }
};

}  // namespace

void Show_frmTorvanel() {
    auto* window = new FrmTorvanel;
    window->show();
}
