// The logo editor: the canvas size and the two logo files per model, a logo
// drawn with the mouse that comes back the same after Save and Open, the undo
// ring, and the tools' geometry rules.
#include "support/full_disk.h"
#include "support/install_fixture.h"
#include "support/modal_answer.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "devicelink/logo/frm_logo_trans.h"
#include "foundation/logo_files.h"
#include "logoeditor/frm_logo_maker.h"
#include "logoeditor/logo_paint.h"
#include "platform/msgbox.h"

#include <QAction>
#include <QDate>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

uint32_t le(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent ev(type, QPointF(at), w->mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                   held, keys);
    QApplication::sendEvent(w, &ev);
}

void drag(QWidget* w, QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton, keys);
    mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, keys);
    mouse(w, QEvent::MouseMove, to, Qt::LeftButton, keys);
    mouse(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, keys);
}

void chooseTool(int tool) {
    auto* b = frmLogoMaker.form->findChild<QToolButton*>(QString("optTools_%1").arg(tool));
    ASSERT_NE(b, nullptr);
    b->click();
}

bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return false;
    return true;
}

// Pixels nearer to black than to white, as the 1-bit file takes them.
int darkPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            n += qRed(p) + qGreen(p) + qBlue(p) < 383;
        }
    return n;
}

int blackPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qRed(image.pixel(x, y)) == 0 && qGreen(image.pixel(x, y)) == 0;
    return n;
}

}  // namespace

class LogoEditorTest : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
        savedModel = strSelectMachine;
        savedCountry = strMultiCountry;
        strMultiCountry = "ENGLISH";
    }
    void TearDown() override {
        strSelectMachine = savedModel;
        strMultiCountry = savedCountry;
        InstallFixture::TearDown();
    }
    // Opens the editor and runs `work` in it, then closes it.
    void inEditor(const std::function<void()>& work) {
        const int ran = Answer_Modals({{"frmLogoMaker", [&](QWidget* w) {
                                            work();
                                            w->close();
                                        }}},
                                      Show_frmLogoMaker);
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(tfLogoMakerWindowOpen);
    }
    QString savedModel, savedCountry;
};

TEST_F(LogoEditorTest, CanvasAndBothFilesHaveTheModelsLogoSize) {
    struct Case {
        const char* model;
        int width, height;
    };
    const Case cases[] = {
        {"DELKAR DORE II", 244, 62}, {"TENBRIA 2.5 DORE", 248, 88}, {"SUVO RUNO", 296, 96}, {"NUVEK", 296, 96},
        {"TRELLIMAR 527", 296, 96},  {"TRELLIMAR 520", 384, 120},   {"RUNO 627", 312, 100}, {"VESTRA 730 DORE", 243, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        strSelectMachine = c.model;
        inEditor([&] {
            EXPECT_EQ(frmLogoMaker.picPaint->size(), QSize(c.width, c.height));
            EXPECT_TRUE(mnuSave_Click());
            EXPECT_EQ(frmLogoMaker.form->windowTitle(), Install_Folder("IMAGE") + "LOGO.BMP - Logo Maker");
        });
        const QByteArray color = readInstallFile("IMAGE/Torvanel Logo.BMP");
        const int colorRow = (c.width * 3 + 3) / 4 * 4;
        ASSERT_EQ(color.size(), 54 + colorRow * c.height);
        EXPECT_EQ(color.left(2), "BM");
        EXPECT_EQ(le(color, 2, 4), uint32_t(color.size()));
        EXPECT_EQ(le(color, 10, 4), 54u);
        EXPECT_EQ(le(color, 14, 4), 40u);
        EXPECT_EQ(le(color, 18, 4), uint32_t(c.width));
        EXPECT_EQ(le(color, 22, 4), uint32_t(c.height));
        EXPECT_EQ(le(color, 26, 2), 1u);
        EXPECT_EQ(le(color, 28, 2), 24u);

        const QByteArray mono = readInstallFile("IMAGE/Logo.BMP");
        const int monoRow = (c.width + 31) / 32 * 4;
        ASSERT_EQ(mono.size(), 62 + monoRow * c.height);
        EXPECT_EQ(mono.left(2), "BM");
        EXPECT_EQ(le(mono, 2, 4), uint32_t(mono.size()));
        EXPECT_EQ(le(mono, 10, 4), 62u);
        EXPECT_EQ(le(mono, 18, 4), uint32_t(c.width));
        EXPECT_EQ(le(mono, 22, 4), uint32_t(c.height));
        EXPECT_EQ(le(mono, 28, 2), 1u);
        EXPECT_EQ(le(mono, 34, 4), uint32_t(monoRow * c.height));
        EXPECT_EQ(mono.mid(54, 8), QByteArray("\0\0\0\0\xFF\xFF\xFF\0", 8));  // black, white
    }
}

TEST_F(LogoEditorTest, DrawnLogoComesBackTheSameAfterSaveAndOpen) {
    strSelectMachine = "QALM 810";
    traceOn("1000");
    QImage drawn;
    inEditor([&] {
        QWidget* canvas = frmLogoMaker.picPaint;
        drag(canvas, {10, 10}, {40, 30});  // the pencil at load
        chooseTool(kToolLine);
        // A colour whose bytes differ, so the file's byte order shows.
        Logo_Set_Fore_Color(frmLogoMaker.editor, qRgb(200, 40, 10));
        drag(canvas, {50, 5}, {120, 60});
        Logo_Set_Fore_Color(frmLogoMaker.editor, qRgb(0, 0, 0));
        chooseTool(kToolRectangle);
        drag(canvas, {130, 10}, {200, 70});
        chooseTool(kToolFill);
        mouse(canvas, QEvent::MouseButtonPress, {150, 40});
        mouse(canvas, QEvent::MouseButtonRelease, {150, 40});
        chooseTool(kToolText);
        mouse(canvas, QEvent::MouseButtonPress, {210, 50});
        mouse(canvas, QEvent::MouseButtonRelease, {210, 50});
        ASSERT_TRUE(frmLogoMaker.txtText->isVisible());
        frmLogoMaker.txtText->setText("TV");
        QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(frmLogoMaker.txtText, &enter);
        EXPECT_FALSE(frmLogoMaker.txtText->isVisible());
        drawn = frmLogoMaker.editor.canvas;
        int lineColour = 0;  // the line's pixels
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) lineColour += (drawn.pixel(x, y) & 0xFFFFFF) == (qRgb(200, 40, 10) & 0xFFFFFF);
        EXPECT_GT(lineColour, 20);
        EXPECT_EQ(frmLogoMaker.editor.undo.current, 5);  // five recorded changes
        EXPECT_TRUE(frmLogoMaker.editor.changed);
        // The filled box is black inside; the text left ink right of it.
        EXPECT_EQ(drawn.pixel(150, 40) & 0xFFFFFF, 0u);
        EXPECT_GT(blackPixels(drawn.copy(210, 50, 40, 20)), 0);
        EXPECT_TRUE(mnuSave_Click());
        EXPECT_FALSE(frmLogoMaker.editor.changed);
        EXPECT_FALSE(frmLogoMaker.picTransLogoFile->pixmap().isNull());

        mnuNew_Click();
        EXPECT_EQ(blackPixels(frmLogoMaker.editor.canvas), 0);
        Logo_Open_File_Chooser = [this] { return root + "IMAGE/Torvanel Logo.BMP"; };
        mnuOpen_Click();
        Logo_Open_File_Chooser = nullptr;
        ASSERT_TRUE(frmLogoMaker.form);
        EXPECT_TRUE(samePixels(frmLogoMaker.editor.canvas, drawn));
        EXPECT_TRUE(frmLogoMaker.form->windowTitle().endsWith("Torvanel Logo.BMP - Logo Maker"))
            << frmLogoMaker.form->windowTitle().toStdString();
    });
    // Read back by the system's own bitmap reader: the colour file holds the
    // drawing, the 1-bit file its black pixels.
    EXPECT_TRUE(samePixels(QImage(root + "IMAGE/Torvanel Logo.BMP"), drawn));
    const QImage mono(root + "IMAGE/Logo.BMP");
    ASSERT_EQ(mono.size(), drawn.size());
    EXPECT_EQ(blackPixels(mono), darkPixels(drawn));
    EXPECT_GT(darkPixels(drawn), blackPixels(drawn));  // the coloured line is black in the 1-bit file
    EXPECT_TRUE(platform::msgboxShown().empty());
    const QString trace = QString::fromUtf8(readInstallFile(
        "FillLog/" + QDate::currentDate().toString("yyyy-MM") + "/" + QDate::currentDate().toString("yyyyMMdd") + ".log"));
    const qsizetype mono1 = trace.indexOf("LOGO_1BIT_SAVE"), color24 = trace.indexOf("LOGO_24BIT_SAVE");
    EXPECT_GE(mono1, 0);
    EXPECT_GT(color24, mono1);  // the 1-bit line comes first
    EXPECT_TRUE(trace.contains(root + "IMAGE/Logo.BMP"));
}

// Both files of a 16 x 2 logo, byte for byte. Top row: red, (0, 128, 255) and
// (127, 128, 128) whose sums are 255, 383 and 383, (127, 127, 128) of sum 382,
// then white; bottom row: 8 black, 8 white.
TEST_F(LogoEditorTest, LogoFilesOfASmallLogoByteForByte) {
    QImage logo(16, 2, QImage::Format_RGB32);
    logo.fill(Qt::white);
    logo.setPixel(0, 0, qRgb(255, 0, 0));
    logo.setPixel(1, 0, qRgb(0, 128, 255));
    logo.setPixel(2, 0, qRgb(127, 128, 128));
    logo.setPixel(3, 0, qRgb(127, 127, 128));
    for (int x = 0; x < 8; ++x) logo.setPixel(x, 1, qRgb(0, 0, 0));
    const QString color = root + "IMAGE/Torvanel Logo.BMP", mono = root + "IMAGE/Logo.BMP";
    ASSERT_TRUE(Save_Bitmap_24Bit(logo, color));
    ASSERT_TRUE(BitMap_24BIT_Convert_1BIT_Save(logo, mono));

    // 24 bits: 54 header bytes, rows of 48 bytes from the bottom, each pixel blue, green, red.
    const QByteArray c = readInstallFile("IMAGE/Torvanel Logo.BMP");
    ASSERT_EQ(c.size(), 54 + 2 * 48);
    const QByteArray bottom = QByteArray(24, '\0') + QByteArray(24, '\xFF');
    const QByteArray top = QByteArray("\x00\x00\xFF" "\xFF\x80\x00" "\x80\x80\x7F" "\x80\x7F\x7F", 12) +
                           QByteArray(36, '\xFF');
    EXPECT_EQ(c.mid(54, 48).toHex(' '), bottom.toHex(' '));
    EXPECT_EQ(c.mid(102, 48).toHex(' '), top.toHex(' '));

    // 1 bit: 62 header bytes, rows of 4 bytes from the bottom, the leftmost pixel in
    // the high bit, 1 for a pixel whose component sum is 383 or more.
    const QByteArray m = readInstallFile("IMAGE/Logo.BMP");
    ASSERT_EQ(m.size(), 62 + 2 * 4);
    EXPECT_EQ(m.mid(62).toHex(' '), QByteArray("\x00\xFF\x00\x00" "\x6F\xFF\x00\x00", 8).toHex(' '));
}

// After Save the preview shows what the analyser receives: the colour file for the
// DP models in JAPAN, the 1-bit file otherwise.
TEST_F(LogoEditorTest, PreviewAfterSaveIsInColourOnlyForTheDpModelsInJapan) {
    struct Case {
        const char* model;
        const char* country;
        bool colour;
    } cases[] = {
        {"DELKAR DORE", "JAPAN", true},   {"PYRANO DORE", "JAPAN", true}, {"DELKAR DORE II", "JAPAN", true},
        {"DELKAR DORE II", "ENGLISH", false}, {"QALM 810", "JAPAN", false}, {"VESTRA 730 DORE", "JAPAN", false},
    };
    const QRgb red = qRgb(220, 30, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country);
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        inEditor([&] {
            Logo_Set_Fore_Color(frmLogoMaker.editor, red);
            drag(frmLogoMaker.picPaint, {10, 10}, {40, 30});
            ASSERT_EQ(frmLogoMaker.editor.canvas.pixel(10, 10) & 0xFFFFFF, red & 0xFFFFFF);
            EXPECT_TRUE(mnuSave_Click());
            const QImage preview = frmLogoMaker.picTransLogoFile->pixmap().toImage();
            ASSERT_FALSE(preview.isNull());
            EXPECT_EQ(preview.pixel(10, 10) & 0xFFFFFF, (c.colour ? red : qRgb(0, 0, 0)) & 0xFFFFFF);
        });
    }
}

TEST_F(LogoEditorTest, ClosingWithUnsavedChangesAsks) {
    // Cancel keeps the window open; No closes it without writing the files.
    const int ran = Answer_Modals({{"frmLogoMaker", [](QWidget* w) {
                                        drag(frmLogoMaker.picPaint, {3, 3}, {20, 20});
                                        platform::msgboxQueueAnswer(platform::vbCancel);
                                        w->close();
                                        EXPECT_TRUE(w->isVisible());
                                        platform::msgboxQueueAnswer(platform::vbNo);
                                        w->close();
                                    }}},
                                  Show_frmLogoMaker);
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(platform::msgboxShown().size(), 2u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Do you want to save the changes?");
    EXPECT_FALSE(QFile::exists(root + "IMAGE/Logo.BMP"));
}

TEST_F(LogoEditorTest, TransLogoWithUnsavedChangesClosesTheEditorEvenOnCancel) {
    strSelectMachine = "QALM 810";
    bool editorOpenBehind = true;
    const int ran = Answer_Modals(
        {{"frmLogoMaker",
          [&](QWidget*) {
              drag(frmLogoMaker.picPaint, {3, 3}, {20, 20});
              platform::msgboxQueueAnswer(platform::vbCancel);
              frmLogoMaker.cmdLogoTrans->click();  // returns when the transfer window has closed
          }},
         {"frmLogoTrans", [&](QWidget* w) {
              editorOpenBehind = tfLogoMakerWindowOpen || frmLogoMaker.form;
              w->close();
          }}},
        Show_frmLogoMaker);
    EXPECT_EQ(ran, 2);
    EXPECT_FALSE(editorOpenBehind);
    EXPECT_FALSE(frmLogoTrans.form);
    ASSERT_EQ(platform::msgboxShown().size(), 2u);  // the save question, then the missing logo of the transfer window
    EXPECT_EQ(platform::msgboxShown()[0].text, "Do you want to save the changes?");
    EXPECT_FALSE(QFile::exists(root + "IMAGE/Logo.BMP"));
}

TEST(LogoFiles, FullDiskLeavesTheOldBitmapsAndNoCutOne) {
    QTemporaryDir dir;
    const QString color = dir.filePath("Torvanel Logo.BMP"), mono = dir.filePath("Logo.BMP");
    QImage logo(244, 62, QImage::Format_RGB32);
    logo.fill(Qt::white);
    ASSERT_TRUE(Save_Bitmap_24Bit(logo, color));
    const QByteArray before = Bitmap_24Bit_Bytes(logo);
    logo.fill(Qt::black);
    {
        Full_Disk full(54);  // the headers fit, the pixels do not
        EXPECT_FALSE(Save_Bitmap_24Bit(logo, color));
        EXPECT_FALSE(BitMap_24BIT_Convert_1BIT_Save(logo, mono));
    }
    QFile kept(color);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_EQ(All_Files_In(dir.path()), QStringList{"Torvanel Logo.BMP"});
}

TEST(LogoUndo, ElevenChangesUndoTenAndANewChangeEndsRedo) {
    Logo_Editor e;
    Logo_Editor_Init(e, {40, 20});
    std::vector<QImage> states{e.canvas};
    for (int i = 0; i < 11; ++i) {
        Logo_Press(e, {i * 3, 5}, Qt::LeftButton, {});
        Logo_Release(e, {i * 3, 5}, {});
        states.push_back(e.canvas);
    }
    int undone = 0;
    while (e.undo.canUndo) {
        Logo_Undo(e);
        ++undone;
        EXPECT_EQ(e.canvas, states[size_t(11 - undone)]) << undone;
    }
    EXPECT_EQ(undone, 10);  // the state before the first change has left the ring
    Logo_Redo(e);
    Logo_Redo(e);
    EXPECT_EQ(e.canvas, states[3]);
    EXPECT_TRUE(e.undo.canRedo);
    Logo_Press(e, {30, 15}, Qt::LeftButton, {});
    Logo_Release(e, {30, 15}, {});
    EXPECT_FALSE(e.undo.canRedo);
    EXPECT_TRUE(e.undo.canUndo);
}

TEST(LogoTools, EndPointRule) {
    struct Case {
        QPoint pointer;
        Qt::KeyboardModifiers keys;
        bool line;
        QPoint end;
    };
    const QPoint s{10, 10};
    const Case cases[] = {
        {{30, 15}, Qt::ShiftModifier, false, {15, 15}},  // square of the smaller extent
        {{14, 40}, Qt::ShiftModifier, true, {14, 14}},
        {{2, 30}, Qt::ShiftModifier, false, {2, 18}},
        {{30, 15}, Qt::ControlModifier, true, {30, 10}},   // horizontal line
        {{12, 30}, Qt::ControlModifier, true, {10, 30}},   // vertical line
        {{30, 15}, Qt::ControlModifier, false, {30, 15}},  // Ctrl means nothing to a box
        {{30, 15}, Qt::ControlModifier | Qt::ShiftModifier, true, {30, 15}},
    };
    for (const Case& c : cases) EXPECT_EQ(AdjustP2(s, c.pointer, c.keys, c.line), c.end) << c.pointer.x() << "," << c.pointer.y();
}

TEST(LogoTools, SelectionCutsCopiesAndRecordsOnlyWhenMoved) {
    Logo_Editor e;
    Logo_Editor_Init(e, {60, 40});
    QPainter(&e.canvas).fillRect(QRect(10, 10, 10, 10), Qt::black);
    Logo_Set_Tool(e, kToolSelect);
    auto select = [&] {
        Logo_Press(e, {9, 9}, Qt::LeftButton, {});
        Logo_Drag(e, {21, 21}, {});
        Logo_Release(e, {21, 21}, {});
    };
    select();
    ASSERT_TRUE(e.selectionShown);
    EXPECT_EQ(Logo_Selection_Rect(e), QRect(10, 10, 11, 11));
    PlaceSelection(e);  // never moved: nothing recorded
    EXPECT_FALSE(e.undo.canUndo);

    for (bool copy : {false, true}) {
        SCOPED_TRACE(copy ? "Ctrl held" : "no key");
        Logo_Editor_Init(e, {60, 40});
        QPainter(&e.canvas).fillRect(QRect(10, 10, 10, 10), Qt::black);
        Logo_Set_Tool(e, kToolSelect);
        select();
        Logo_Selection_Press(e, {12, 12}, copy ? Qt::ControlModifier : Qt::NoModifier);
        Logo_Selection_Drag(e, {42, 22});
        Logo_Selection_Release(e);
        Logo_Selection_Press(e, {42, 22}, {});  // a second drag never cuts again
        Logo_Selection_Drag(e, {43, 23});
        Logo_Selection_Release(e);
        Logo_Set_Tool(e, kToolPencil);  // places it
        EXPECT_EQ(qRed(e.canvas.pixel(15, 15)), copy ? 0 : 255);
        EXPECT_EQ(qRed(e.canvas.pixel(46, 26)), 0);
        EXPECT_TRUE(e.undo.canUndo);
    }
    // A click that moves less than 2 pixels makes no selection.
    Logo_Set_Tool(e, kToolSelect);
    Logo_Press(e, {30, 30}, Qt::LeftButton, {});
    Logo_Release(e, {31, 35}, {});
    EXPECT_FALSE(e.selectionShown);
}

TEST(LogoTools, ShapesAndStamps) {
    Logo_Editor e;
    Logo_Editor_Init(e, {80, 60});
    // A box without movement draws nothing but is still a change.
    Logo_Set_Tool(e, kToolRectangle);
    Logo_Press(e, {20, 20}, Qt::LeftButton, {});
    Logo_Release(e, {20, 20}, {});
    EXPECT_EQ(blackPixels(e.canvas), 0);
    EXPECT_TRUE(e.undo.canUndo);
    // Brush shape 0 at dot size 0 stamps a filled 7 x 7 square.
    Logo_Set_Tool(e, kToolBrush);
    Logo_Press(e, {40, 30}, Qt::LeftButton, {});
    Logo_Release(e, {40, 30}, {});
    EXPECT_EQ(blackPixels(e.canvas), 49);
    EXPECT_EQ(blackPixels(e.canvas.copy(37, 27, 7, 7)), 49);
    // An arrow drawn straight down has its wings above the tip, left and right.
    QImage arrow(40, 40, QImage::Format_RGB32);
    arrow.fill(Qt::white);
    DrawArrow(arrow, {20, 5}, {20, 30}, qRgb(0, 0, 0), 1);
    EXPECT_EQ(qRed(arrow.pixel(13, 23)), 0);
    EXPECT_EQ(qRed(arrow.pixel(27, 23)), 0);
    EXPECT_EQ(blackPixels(arrow.copy(0, 31, 40, 9)), 0);
    // Right-button pick takes the fill colour and records nothing.
    Logo_Editor_Init(e, {10, 10});
    Logo_Set_Tool(e, kToolPickColor);
    e.canvas.setPixel(3, 3, qRgb(255, 0, 0));
    Logo_Press(e, {3, 3}, Qt::RightButton, {});
    EXPECT_EQ(e.fillColor & 0xFFFFFF, 0xFF0000u);
    EXPECT_FALSE(e.undo.canUndo);
}
