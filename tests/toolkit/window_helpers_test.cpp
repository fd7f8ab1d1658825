// Window helpers: anchoring rules, DPI scaling of images, the last grid column,
// wheel scrolling, focus and type-ahead, and the serial-port probe.
#include "toolkit_fixture.h"

#include "foundation/com_ports.h"
#include "foundation/window_helpers.h"
#include "platform/flexgrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QWheelEvent>

#include <pty.h>
#include <unistd.h>

using platform::FlexGrid;

namespace {

class WindowHelpersTest : public ToolkitFixture {};

// Pixels at 96 dpi, as twips.
constexpr int tw(int pixels) { return pixels * 15; }

// Sends the event directly, so its effect can be checked on the next line. `delta` is in Qt's
// wheel units, 120 to a notch, negative toward the user; the pixel distance stays empty.
void wheel(QWidget* target, int delta) {
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

}  // namespace

TEST_F(WindowHelpersTest, AnchorRules) {
    // A 1000 x 800 pixel window with a control at 100,80 of 200 x 100, made 1200 x 1000.
    struct Case {
        // The rules are numbers, 11 to 17 across and 51 to 57 down, with 10 and 50 leaving that
        // direction alone. Offsets are in twips, as are the window sizes passed to the resize,
        // while `expected` is in pixels.
        int horizontal, vertical, hOffset, vOffset;
        QRect expected;  // pixels
    } cases[] = {
        {11, 50, 0, 0, {300, 80, 200, 100}},   // keeps 900 px to the right edge
        {12, 50, 0, 0, {100, 80, 400, 100}},   // grows with the window
        {13, 50, 0, 0, {200, 80, 200, 100}},   // moves by half the growth
        {14, 50, 0, 0, {100, 80, 300, 100}},
        {15, 50, 0, 0, {200, 80, 300, 100}},
        {16, 50, 0, 0, {100, 80, 250, 100}},   // width x 1.25
        {17, 50, 0, 0, {125, 80, 200, 100}},   // left x 1.25
        {10, 51, 0, 0, {100, 280, 200, 100}},  // keeps its distance from the bottom
        {10, 52, 0, 0, {100, 80, 200, 300}},
        {10, 55, 0, 0, {100, 180, 200, 200}},
        {10, 56, 0, 0, {100, 80, 200, 150}},   // height x 1.5
        {10, 57, 0, 0, {100, 120, 200, 100}},
        {11, 51, tw(-10), tw(6), {290, 286, 200, 100}},  // offsets added to what the rules compute
        {99, 99, tw(50), tw(50), {100, 80, 200, 100}},   // unknown rules: no change, offsets unused
    };
    // The ratios differ on purpose from the window's growth, which is 1.2 across and 1.25 down. A
    // rule using the wrong one shows at once: rule 16 must give 200 x 1.25 = 250, not 240.
    sngFormWidthRatio = 1.25f;
    sngFormHeightRatio = 1.5f;
    for (const Case& c : cases) {
        QWidget form;
        form.resize(1000, 800);
        auto* control = new QLabel(&form);
        control->setObjectName("lblTitle");
        control->setGeometry(100, 80, 200, 100);
        Form_Control_Layout layout;
        // Records the distances at the old size, which the resize works from. The form itself is
        // not resized; its new size is passed as an argument.
        Form_Control_Position_Save(&form, layout);
        EXPECT_TRUE(Form_Control_Resize_By_Anchor(tw(1200), tw(1000), control, layout, c.horizontal, c.vertical,
                                                  c.hOffset, c.vOffset));
        // For 11 and 51 with offsets: the left edge 1200 - 900 = 300 less 10 is 290, the top 1000
        // - 720 = 280 plus 6 is 286.
        EXPECT_EQ(control->geometry(), c.expected) << c.horizontal << "/" << c.vertical;
    }
}

TEST_F(WindowHelpersTest, AnchorRecordsAndRefusals) {
    QWidget form;
    form.resize(1000, 800);
    QLabel* members[2];
    for (int i = 0; i < 2; ++i) {
        members[i] = new QLabel(&form);
        members[i]->setObjectName("lblPart");
        // Members of a control array share one object name; the index is appended to it, so the
        // second one is recorded as "lblPart1".
        members[i]->setProperty("index", i);
        members[i]->setGeometry(10 + 100 * i, 20, 50, 30);
    }
    auto* edgeLeft = new QLabel(&form);
    edgeLeft->setObjectName("lblAtRightEdge");
    edgeLeft->setGeometry(1000, 0, 10, 10);  // right gap 0
    auto* unnamed = new QLabel(&form);
    Form_Control_Layout layout;
    Form_Control_Position_Save(&form, layout);
    ASSERT_EQ(layout.size(), 3u);  // unnamed widgets are not controls

    int rg, bg, wg, hg, left, top, width, height, fontSize;
    Get_Form_Control_Position_Info("lblPart1", layout, rg, bg, wg, hg, left, top, width, height, fontSize);
    EXPECT_EQ(left, tw(110));
    EXPECT_EQ(top, tw(20));
    // The right gap runs from the window's right edge to the control's left edge, 1000 - 110 = 890
    // pixels, not to its right edge. In the same way `hg` is the window's height less the
    // control's, 800 - 30 = 770.
    EXPECT_EQ(rg, tw(1000 - 110));
    EXPECT_EQ(hg, tw(800 - 30));
    EXPECT_GT(fontSize, 0);
    // An unknown name sets all nine outputs to 0, so the values of lblPart1 do not linger in them.
    Get_Form_Control_Position_Info("lblMissing", layout, rg, bg, wg, hg, left, top, width, height, fontSize);
    EXPECT_EQ(rg + bg + wg + hg + left + top + width + height + fontSize, 0);

    // A recorded right gap of 0, the value an unknown control would give, makes the resize refuse:
    // it returns false and leaves the control where it is.
    EXPECT_FALSE(Form_Control_Resize_By_Anchor(tw(1200), tw(900), edgeLeft, layout, 11, 51, 0, 0));
    EXPECT_EQ(edgeLeft->geometry(), QRect(1000, 0, 10, 10));
    EXPECT_FALSE(Form_Control_Resize_By_Anchor(tw(1200), tw(900), unnamed, layout, 11, 51, 0, 0));

    // An image control that is sized by its rule stretches its picture first.
    auto* image = new QLabel(&form);
    image->setObjectName("imgLogo");
    image->setGeometry(0, 0, 100, 100);
    // Saving into the same layout again picks up the control added since.
    Form_Control_Position_Save(&form, layout);
    Form_Control_Resize_By_Anchor(tw(1200), tw(900), image, layout, 11, 50, 0, 0);
    EXPECT_FALSE(image->hasScaledContents());  // moved only
    Form_Control_Resize_By_Anchor(tw(1200), tw(900), image, layout, 12, 50, 0, 0);
    EXPECT_TRUE(image->hasScaledContents());
}

TEST_F(WindowHelpersTest, ImagesScaleOnScreensOtherThan96Dpi) {
    QWidget form;
    auto* plain = new QLabel(&form);
    plain->setObjectName("imgLogo");
    auto* stretched = new QLabel(&form);
    stretched->setObjectName("imgBack");
    stretched->setScaledContents(true);
    auto* label = new QLabel(&form);
    label->setObjectName("lblCaption");

    Image_Control_Resize_For_DPI(&form);
    EXPECT_EQ(intScreenDPI, 96);

    platform::setScreenDpiOverride(120);
    // Set after the override, because the twips of a pixel size depend on it: 100 pixels x 1440 /
    // 120 = 1200 twips.
    for (QLabel* l : {plain, stretched, label}) l->resize(100, 40);  // 1200 x 480 twips at 120 dpi
    Image_Control_Resize_For_DPI(&form);
    EXPECT_EQ(intScreenDPI, 120);
    // Enlarged by 120 / 96 = 1.25, so 1200 x 480 twips become 1500 x 600. This touches the "img"
    // label that did not yet stretch its picture; the already stretched one and the "lbl" one keep
    // their sizes.
    EXPECT_EQ(platform::pixelsToTwips(plain->width()), 1500);
    EXPECT_EQ(platform::pixelsToTwips(plain->height()), 600);
    EXPECT_TRUE(plain->hasScaledContents());
    EXPECT_EQ(stretched->size(), QSize(100, 40));
    EXPECT_EQ(label->size(), QSize(100, 40));
}

TEST_F(WindowHelpersTest, ImageControlInsideAPictureBox) {
    QWidget form;
    auto* box = new QLabel(&form);
    box->setObjectName("picLogo");
    box->setProperty("index", 2);
    box->resize(120, 80);
    QPixmap picture(12, 8);
    picture.fill(Qt::red);
    box->setPixmap(picture);
    QLabel* image = nullptr;
    Make_Image_Control_In_PictureBox(box, image);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->objectName(), "picLogo2_img");
    EXPECT_EQ(image->parentWidget(), box);
    EXPECT_EQ(image->geometry(), QRect(0, 0, 120, 80));
    // The control takes the size of the box, while the picture handed over keeps its own 12 x 8
    // pixels.
    EXPECT_EQ(image->pixmap().size(), QSize(12, 8));
    // isHidden and not isVisible, since the form is never shown and no child of it could be
    // visible.
    EXPECT_FALSE(image->isHidden());
}

TEST_F(WindowHelpersTest, LastGridColumnWidth) {
    // Widths are in twips, 15 to a pixel at 96 dpi, and a width of 0 hides a column. The first
    // case: 15000 for the grid less 10000 for the columns leaves 5000; less the 330 set aside when
    // `wide` is true, the last column grows by 4670 to 8670.
    struct Case {
        int gridPixels;
        std::vector<int> widths;
        bool wide;
        std::vector<int> expected;
    } cases[] = {
        {1000, {3000, 3000, 0, 4000}, true, {3000, 3000, 0, 4000 + 15000 - 10000 - 330}},
        {1000, {3000, 3000, 0, 4000}, false, {3000, 3000, 0, 4000 + 15000 - 10000 - 90}},
        {600, {3000, 4000, 0, 0}, false, {3000, 4000 + 9000 - 7000 - 90, 0, 0}},  // the last shown column
        {1200, {3000, 3000, 0, 4000}, false, {3000, 3000, 0, 4000}},               // 8000 short: left alone
        {200, {3000, 3000, 0, 4000}, false, {3000, 3000, 0, 4000}},                // result not above 0
        {500, {3000, 3000, 0, 4000}, false, {3000, 3000, 0, 4000 + 7500 - 10000 - 90}},  // narrowed
    };
    for (const Case& c : cases) {
        FlexGrid grid;
        grid.setCols(static_cast<int>(c.widths.size()));
        for (int i = 0; i < grid.Cols(); ++i) grid.setColWidth(i, c.widths[i]);
        grid.resize(c.gridPixels, 100);
        SetFlexGridLastWidth(&grid, c.wide);
        std::vector<int> got;
        for (int i = 0; i < grid.Cols(); ++i) got.push_back(grid.ColWidth(i));
        EXPECT_EQ(got, c.expected) << c.gridPixels;
    }
}

TEST_F(WindowHelpersTest, GridWheelMovesTheTopRowByItsDistance) {
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(41);
    for (int r = 0; r < 41; ++r) grid.setRowHeight(r, 300);
    // A row of 300 twips is 20 pixels high, so six rows fit between the two frame edges and most
    // of the 41 must be scrolled to.
    grid.resize(300, 20 * 6 + 2 * grid.frameWidth());
    grid.show();
    Grid_Wheel_Scroll_Hook(&grid, 2);
    wheel(grid.viewport(), -120);  // toward the user: later rows
    EXPECT_EQ(grid.TopRow(), 3);
    // The top row moves by notches times distance: 2 x 2 = 4 rows, from 3 to 7.
    wheel(grid.viewport(), -240);  // two notches
    EXPECT_EQ(grid.TopRow(), 7);
    wheel(grid.viewport(), -60);  // half a notch waits for the other half
    EXPECT_EQ(grid.TopRow(), 7);
    // The two halves add up to -120, one full notch, and only now the row moves, from 7 to 9.
    wheel(grid.viewport(), -60);
    EXPECT_EQ(grid.TopRow(), 9);
    wheel(grid.viewport(), 120 * 4);
    EXPECT_EQ(grid.TopRow(), 1);
    wheel(grid.viewport(), 120);  // above the first row: ignored
    EXPECT_EQ(grid.TopRow(), 1);

    Grid_Wheel_Scroll_Hook(&grid, 1);  // registering again changes the distance
    wheel(grid.viewport(), -120);
    EXPECT_EQ(grid.TopRow(), 2);

    Grid_Wheel_Scroll_UnHook(&grid);
    // From row 20 the hook would go to 19 with its distance of 1, so any other row shows that it
    // is gone.
    grid.setTopRow(20);
    wheel(grid.viewport(), 120);
    EXPECT_NE(grid.TopRow(), 19);  // the grid's own wheel handling is back
}

TEST_F(WindowHelpersTest, PictureBoxWheelMovesTheBarAndStopsAtItsEnds) {
    QWidget page;
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 2000);
    PictureBox_Wheel_Scroll_Hook(&page, &bar, 750);
    // The steps carry on from one another: 1500 + 750 stops at the maximum of 2000, one notch back
    // gives 1250, and three notches at once, 2250, stop at 0.
    const std::pair<int, int> steps[] = {{-120, 750}, {-120, 1500}, {-120, 2000}, {120, 1250}, {360, 0}};
    for (const auto& [delta, value] : steps) {
        wheel(&page, delta);
        EXPECT_EQ(bar.value(), value) << delta;
    }
    PictureBox_Wheel_Scroll_UnHook(&page);
    wheel(&page, -120);
    // The bar stands at 0 from the last step; a page still hooked would move it to 750.
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(WindowHelpersTest, TypeAheadSelectsTheFirstMatchingEntry) {
    QListWidget list;
    list.addItems({"Kim Minsu", "Lee Jiwon", "kimura Aki", "Park"});
    list.setProperty("tag", "NS");
    list.hide();

    // Case and outer blanks of the typed text are ignored. "kimura Aki" begins with "kim" too, but
    // the earlier entry wins.
    Compare_TextBox_And_ListBox_Text(" KIM", &list);
    EXPECT_FALSE(list.isHidden());
    EXPECT_EQ(list.currentRow(), 0);
    // One more letter moves the selection on, and the entry chosen before must lose it.
    Compare_TextBox_And_ListBox_Text("kimu ", &list);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_FALSE(list.item(0)->isSelected());
    EXPECT_TRUE(list.item(2)->isSelected());
    Compare_TextBox_And_ListBox_Text("zzz", &list);
    EXPECT_TRUE(list.selectedItems().isEmpty());
    // Blanks count as no text, which hides the list; a text without a match clears the selection
    // instead.
    Compare_TextBox_And_ListBox_Text("   ", &list);
    EXPECT_TRUE(list.isHidden());

    list.setProperty("tag", "");
    Compare_TextBox_And_ListBox_Text("Park", &list);
    EXPECT_TRUE(list.isHidden());  // only the lists tagged "NS" take part
}

TEST_F(WindowHelpersTest, TypeAheadFollowsTheListAfterItChanges) {
    QListWidget list;
    list.addItems({"Anna", "Bert", "Bertha", "Carl"});  // ascending: the first match is found by halving
    list.setProperty("tag", "NS");
    Compare_TextBox_And_ListBox_Text("bert", &list);
    EXPECT_EQ(list.currentRow(), 1);
    Compare_TextBox_And_ListBox_Text("Berth", &list);
    EXPECT_EQ(list.currentRow(), 2);

    // Now Berta, Anna, Bert, Bertha, Carl: a search by halving may miss entries in this order, so
    // the change must be noticed.
    list.insertItem(0, "Berta");  // no longer ascending
    Compare_TextBox_And_ListBox_Text("bert", &list);
    EXPECT_EQ(list.currentRow(), 0);
    // The number of entries stays the same here, so a check of the count alone would keep the old
    // text.
    list.item(0)->setText("Zoe");
    Compare_TextBox_And_ListBox_Text("zo", &list);
    EXPECT_EQ(list.currentRow(), 0);
    list.clear();
    list.addItems({"Dora", "Emil"});
    Compare_TextBox_And_ListBox_Text("emil", &list);
    EXPECT_EQ(list.currentRow(), 1);
    Compare_TextBox_And_ListBox_Text("anna", &list);
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

// A list whose keys are kept from the start: refills add their keys as they
// come, and the first match is the one a look at every entry finds.
TEST_F(WindowHelpersTest, TypeAheadKeysKeptInStepThroughRefills) {
    QListWidget list;
    Keep_Type_Ahead_Keys(&list);
    list.setProperty("tag", "NS");
    // Asks the selection whether there was a match, as the current row may still point to an
    // earlier entry.
    const auto firstMatch = [&](const QString& typed) {
        Compare_TextBox_And_ListBox_Text(typed, &list);
        return list.selectedItems().isEmpty() ? -1 : list.currentRow();
    };
    list.addItems({"Anna", "Bert"});
    list.addItems({"Bertha", "Carl"});  // a refill in two parts stays ascending
    EXPECT_EQ(firstMatch("berth"), 2);
    list.addItem("Ada");  // appended out of order: every key is tried
    EXPECT_EQ(firstMatch("ad"), 4);
    EXPECT_EQ(firstMatch("bert"), 1);
    // Now Anna, Bea, Bert, Bertha, Carl, Ada: the rows after the new entry have moved by one, so
    // Carl is found at 4.
    list.insertItem(1, "Bea");  // not at the end: the keys are made again
    EXPECT_EQ(firstMatch("be"), 1);
    EXPECT_EQ(firstMatch("carl"), 4);
    list.clear();
    // Blanks around the entries are ignored as well, not just those around the typed text.
    list.addItems({" dora", "Emil "});
    EXPECT_EQ(firstMatch("DORA"), 0);
    EXPECT_EQ(firstMatch("emil"), 1);
    EXPECT_EQ(firstMatch("anna"), -1);
    // takeItem hands the item over to the caller, who must delete it. The row of "Emil " drops
    // from 1 to 0.
    delete list.takeItem(0);
    EXPECT_EQ(firstMatch("emil"), 0);
}

TEST_F(WindowHelpersTest, FocusHelpers) {
    QWidget window;
    auto* box = new QLineEdit("12345", &window);
    auto* list = new QListWidget(&window);
    window.show();

    SetFocus_TextBox(box);
    EXPECT_EQ(box->selectedText(), "12345");
    // focusWidget names the child that holds the focus within its window, even when the window is
    // not the active one, so the test does not depend on the desktop.
    EXPECT_EQ(window.focusWidget(), box);

    list->hide();
    list->addItems({"a", "b"});
    When_Press_Up_Down_Key_ListBox_SetFocus(list);
    EXPECT_EQ(window.focusWidget(), box);  // a hidden list is left alone
    list->show();
    // With no current entry the first one is chosen along with the focus, so that the arrow keys
    // have a place to start.
    When_Press_Up_Down_Key_ListBox_SetFocus(list);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(window.focusWidget(), list);
    list->setCurrentRow(1);
    When_Press_Up_Down_Key_ListBox_SetFocus(list);
    EXPECT_EQ(list->currentRow(), 1);  // a selected entry stays
}

TEST_F(WindowHelpersTest, ComAvailableFollowsThePortDeviceSetting) {
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    const QString plainFile = dir.path() + "/not-a-device";
    // Exists and can be opened, unlike the device of port 12, so the check for port 4 needs more
    // than a look at whether the path exists.
    QFile(plainFile).open(QIODevice::WriteOnly);
    QDir().mkpath(root);
    QFile conf(root + "Torvanel.conf");
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QString("[Torvanel]\r\nCom3Device=%1\r\nCom12Device=/dev/does-not-exist\r\nCom4Device=%2\r\n")
                   .arg(name, plainFile)
                   .toUtf8());
    conf.close();

    EXPECT_EQ(Com_Port_Device_Name(3), QString(name));
    // Without an entry the name comes from the port number less one, so port 1 is ttyS0 and port
    // 10 is ttyS9.
    EXPECT_EQ(Com_Port_Device_Name(1), "/dev/ttyS0");  // not configured
    EXPECT_EQ(Com_Port_Device_Name(10), "/dev/ttyS9");
    EXPECT_TRUE(COM_Available(3));
    EXPECT_FALSE(COM_Available(12));
    EXPECT_FALSE(COM_Available(4));  // a plain file is no port
    // Ports count from 1, so 0 is refused.
    EXPECT_FALSE(COM_Available(0));
    ::close(slave);
    ::close(master);
}
