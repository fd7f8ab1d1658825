// The file a print to PDF proposes: named after what is printed, in the
// documents folder, never a file that is there already; the printer the user
// chose stays chosen, and the print dialog shows the name.
#include "platform/print_file.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PrintFile, NamesAreSafeAndNeverThoseOfExistingFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + "/";
    struct Case {
        const char* stem;
        const char* file;
    } cases[] = {
        {"KIM MINA 123 2026-12-17", "KIM MINA 123 2026-12-17.pdf"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.pdf"},
        {"  ..hidden  name ", "hidden name.pdf"},
        {"", "Torvanel.pdf"},
        {"../..", "_...pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        EXPECT_EQ(platform::unusedPrintFile(folder, QString::fromUtf8(c.stem)), folder + c.file);
    }
    // A print of the same member on the same day gets the next free name.
    for (const char* taken : {"Result 1.pdf", "Result 1 (2).pdf"}) {
        QFile f(folder + taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(platform::unusedPrintFile(folder, "Result 1"), folder + "Result 1 (3).pdf");
    EXPECT_EQ(platform::unusedPrintFile(folder, "Result 2"), folder + "Result 2.pdf");
}

TEST(PrintFile, TheDialogProposesTheNameInTheDocumentsFolder) {
    const QString folder = platform::documentsFolder();
    ASSERT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(QDir(folder).exists());

    QPrinter printer(QPrinter::HighResolution);
    platform::proposePrintFile(printer, "KIM 123 2026-12-17");
    EXPECT_EQ(printer.outputFileName(), folder + "KIM 123 2026-12-17.pdf");
    QPrintDialog dialog(&printer);
    dialog.show();
    QLineEdit* name = dialog.findChild<QLineEdit*>("filename");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), folder + "KIM 123 2026-12-17.pdf");
    dialog.close();
}
