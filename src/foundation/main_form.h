#pragma once
// What the shared helpers need of the main window `frmTorvanel`: the controls
// they write into and the port warning it shows, filled in by the main window
// when it loads (empty entries are passed over), and its size ratios.
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

struct Main_Form_Controls {
    QPointer<QWidget> frmTorvanel;                 // owner of the progress window
    std::array<QPointer<QLabel>, 3> stsBarPanels;  // panels 1 to 3 of the status bar `stsBar`
    QPointer<QGroupBox> fraCom1;                   // frame of the analyser port
    QPointer<QGroupBox> fraCom2;                   // frame of the blood-pressure port
    // `fuIsWarringMessage`: true shows the text in the red warning box and closes
    // the analyser port; false hides the box and reopens the port.
    std::function<void(bool show, const QString& text)> fuIsWarringMessage;
};
extern Main_Form_Controls MainForm;

// The main window's width and height divided by its 15360 x 11520 twips design
// size; set by the main window on every layout pass.
extern float sngFormWidthRatio;
extern float sngFormHeightRatio;
