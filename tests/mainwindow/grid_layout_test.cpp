// Column layouts of the main window's member lists, measurement list and blood
// grid by model, country, ID length and unit, and their scaling with the window.
#include "support/mainwindow_fixture.h"

#include "database/settings.h"
#include "foundation/locale.h"
#include "foundation/main_form.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "shell/frm_torvanel.h"
#include "shell/torvanel_grids.h"

#include <QWidget>

#include <cmath>
#include <map>

using platform::FlexGrid;

namespace {

// Builds bare grids without the main window: set() fills the globals that the layout functions
// read, and the helpers run one layout and hand back the column widths in twips.
class GridLayout : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        // Fixes 15 twips to a pixel, so the results do not depend on the screen of the machine
        // that runs the tests.
        platform::setScreenDpiOverride(96);
        set("ENGLISH", "DELKAR DORE II", 9);
    }
    void TearDown() override {
        set("ENGLISH", "DELKAR DORE II", 9);
        // The globals and the resolution outlive a test, so both are put back before the base
        // class cleans up.
        platform::setScreenDpiOverride(0);
        InstallFixture::TearDown();
    }
    // Also clears the options and sets the ratios to 1, so a test that wants an option or another
    // ratio has to set it after this call, not before.
    static void set(const char* country, const char* model, int idLength, bool pounds = false) {
        strMultiCountry = country;
        strSelectMachine = model;
        intUsedIDNumberLength = idLength;
        tfCurrentIsKgLb = pounds;
        tfWaistDisplayState = false;
        tfOmreRunoDisplay = false;
        sngFormWidthRatio = 1.0f;
        sngMemberGridWidthRatio = 1.0f;
        sngVerifyGridWidthRatio = 1.0f;
    }

    // The measurement list in a panel of its design size.
    std::map<int, int> measureList(int* cols = nullptr) {
        // At 96 dpi the panel is 981 by 229 pixels. The grid is declared after it and so destroyed
        // first; in the other order the panel would try to delete its child, which lives on the
        // stack.
        QWidget panel;
        panel.resize(platform::twipsToPixels(14715), platform::twipsToPixels(3435));
        FlexGrid grid(&panel);
        GridMeasureInfo_Setting(&grid);
        if (cols) *cols = grid.Cols();
        // Holds the alignments of the latest list only, so they have to be checked before
        // measureList() runs again. Hidden columns are kept here with width 0.
        alignments.clear();
        std::map<int, int> widths;
        for (int c = 0; c < grid.Cols(); ++c) {
            widths[c] = grid.ColWidth(c);
            alignments[c] = grid.ColAlignment(c);
        }
        return widths;
    }
    // A member list of `layout` in a grid of `gridWidth` twips.
    static std::map<int, int> memberList(uint8_t layout, int gridWidth, int* cols = nullptr) {
        FlexGrid grid;
        // The width has to be set before the layout runs, because the last column is fitted to it.
        // Only columns wider than 0 are returned, so comparing the whole map also proves that the
        // others are hidden.
        grid.setWidth(gridWidth);
        GridMemberInfo_Setting(&grid, layout);
        if (cols) *cols = grid.Cols();
        std::map<int, int> shown;
        for (int c = 0; c < grid.Cols(); ++c)
            if (grid.ColWidth(c) > 0) shown[c] = grid.ColWidth(c);
        return shown;
    }
    // Unlike memberList() this keeps the zeros, so the position in the vector is the column
    // number.
    static std::vector<int> blood(int gridWidth = 14640) {
        FlexGrid grid;
        grid.setWidth(gridWidth);
        GridMeasureBloodInfo_Setting(&grid);
        std::vector<int> out;
        for (int c = 0; c < grid.Cols(); ++c) out.push_back(grid.ColWidth(c));
        return out;
    }
    std::map<int, int> alignments;
};

constexpr int kLeft = 1, kCentre = 4;

}  // namespace

TEST_F(GridLayout, IdColumnsFollowTheModelAndTheIdLength) {
    struct Case {
        const char* model;
        int idLength;
        int measureId;
        int verifyIdDesign;  // before the verify list's width ratio
    } cases[] = {
        {"EZA 461", 20, 3900, 3900},
        {"QALM 810", 12, 1500, 2325},
        {"QALM 810", 18, 3510, 3510},  // 18 digits make the IDs wide on any model
        {"TRELLIMAR 527", 9, 1755, 1755},
    };
    for (const Case& c : cases) {
        set("ENGLISH", c.model, c.idLength);
        // The two lists pick their ID width separately: QALM 810 with 12 digits has 1500 here but
        // 2325 in the verify list.
        EXPECT_EQ(measureList()[2], c.measureId) << c.model << " " << c.idLength;
        for (float ratio : {1.0f, 0.8f}) {
            // Set after set(), which would put it back to 1. At 0.8 the 3900 of EZA 461 becomes
            // 3120 and the 2325 of QALM 810 becomes 1860, rounded to the nearest twip.
            sngVerifyGridWidthRatio = ratio;
            // A grid far wider than its columns keeps the last column as it is.
            EXPECT_EQ(memberList(2, 40000)[1], std::lrint(c.verifyIdDesign * ratio)) << c.model << " " << ratio;
        }
    }
}

TEST_F(GridLayout, MemberListsShowTheirColumnsAndTheLastOneFillsTheGrid) {
    // Layout 1 with normal IDs: ID, name, sex, age; the age column takes what
    // is left of the grid less 330 twips.
    std::map<int, int> layout1 = memberList(1, lngMemberGridBaseWidth);
    // The base width is 6975, which leaves 1245 for the age. Column 2 is absent from the map
    // because its width is 0.
    EXPECT_EQ(layout1, (std::map<int, int>{{1, 2250}, {3, 1950}, {4, 1200}, {5, 6975 - 330 - 2250 - 1950 - 1200}}));
    set("ENGLISH", "BREV 240", 9);
    // In a grid this wide the age column is not stretched and shows its design width of 600.
    EXPECT_EQ(memberList(1, 40000), (std::map<int, int>{{1, 3180}, {3, 1500}, {4, 1050}, {5, 600}}));

    // German takes 450 twips from column 8 and gives them to column 15. On EZA 868 columns 4, 5
    // and 12 are shared out differently too, yet both countries add up to 13335, so a change to
    // one width needs a matching one elsewhere.
    struct Case {
        const char* country;
        const char* model;
        std::map<int, int> widths;
    } layout2[] = {
        {"ENGLISH", "DELKAR DORE II", {{1, 2325}, {3, 3075}, {4, 1200}, {5, 1200}, {8, 2655}, {12, 1500}, {15, 2700}}},
        {"GERMAN", "DELKAR DORE II", {{1, 2325}, {3, 3075}, {4, 1200}, {5, 1200}, {8, 2205}, {12, 1500}, {15, 3150}}},
        {"ENGLISH", "EZA 868", {{1, 1755}, {3, 3075}, {4, 945}, {5, 855}, {8, 2655}, {12, 1350}, {15, 2700}}},
        {"GERMAN", "EZA 868", {{1, 1755}, {3, 3075}, {4, 1350}, {5, 750}, {8, 2205}, {12, 1050}, {15, 3150}}},
    };
    for (const Case& c : layout2) {
        set(c.country, c.model, 9);
        EXPECT_EQ(memberList(2, 40000), c.widths) << c.country << " " << c.model;
    }
}

TEST_F(GridLayout, Trellimar520HasItsOwnColumnsAndNoBloodPressureInTheList) {
    set("ENGLISH", "TRELLIMAR 520", 9);
    int memberCols = 0, measureCols = 0;
    memberList(1, lngMemberGridBaseWidth, &memberCols);
    EXPECT_EQ(memberCols, 24);
    const std::map<int, int> w = measureList(&measureCols);
    EXPECT_EQ(measureCols, 54);
    // Of the columns past 31, just the four listed may be visible. Collecting them all catches an
    // extra one as well as a missing one.
    std::map<int, int> shownAbove31;
    for (const auto& [col, width] : w)
        if (col > 31 && width > 0) shownAbove31[col] = width;
    EXPECT_EQ(shownAbove31, (std::map<int, int>{{47, 2550}, {48, 3000}, {49, 3150}, {50, 2550}}));
    // at() is needed on the const map, and it throws if the column does not exist, where a plain
    // lookup would pass a missing column off as hidden.
    for (int c = 24; c <= 28; ++c) EXPECT_EQ(w.at(c), 0) << c;
    EXPECT_EQ(alignments[2], kCentre);
    for (int c = 47; c <= 50; ++c) EXPECT_EQ(alignments[c], kCentre) << c;
}

TEST_F(GridLayout, PoundsHideTheirColumnsInTheListAndTheBloodGrid) {
    set("ENGLISH", "DELKAR DORE II", 9, false);
    std::map<int, int> kg = measureList();
    for (int c : {5, 12, 14, 19, 25, 28}) EXPECT_GT(kg[c], 0) << c;
    // Five times 2910 is 14550, and with the 90 twips kept free that is exactly the 14640 of the
    // grid, so nothing is left to hand out.
    EXPECT_EQ(blood(), (std::vector<int>{2910, 2910, 2910, 2910, 2910}));

    set("ENGLISH", "DELKAR DORE II", 9, true);
    std::map<int, int> lb = measureList();
    // The same six columns that had a width in kilograms must now be hidden, and hidden ones fall
    // back to left alignment.
    for (int c : {5, 12, 14, 19, 25, 28}) {
        EXPECT_EQ(lb[c], 0) << c;
        EXPECT_EQ(alignments[c], kLeft) << c;
    }
    EXPECT_EQ(lb[24], 1650);
    EXPECT_EQ(lb[26], 1650);
    // The three visible columns also make 14550. The term in brackets is what the last visible
    // column gains from a wider grid, and it is 0 at the default width.
    EXPECT_EQ(blood(), (std::vector<int>{4845, 0, 4860, 4845 + (14640 - 14550 - 90), 0}));
}

TEST_F(GridLayout, CountryAndModelCasesOfTheMeasurementList) {
    struct Case {
        const char* country;
        const char* model;
        // Only the columns named are compared, so a case can be added without writing out the
        // whole list.
        std::map<int, int> expected;  // columns checked, with their widths
    } cases[] = {
        // Blood pressure is wider in German, the pulse narrower.
        {"GERMAN", "DELKAR DORE II",
         {{8, 2700}, {11, 1800}, {15, 2250}, {17, 2250}, {18, 3750}, {19, 4500}, {20, 2250}, {24, 3150},
          {25, 3150}, {26, 3150}, {27, 1500}}},
        {"ENGLISH", "DELKAR DORE II", {{24, 1650}, {25, 1650}, {26, 1650}, {27, 3300}, {21, 1560}, {23, 2100}}},
        // P.R.P.: NUVA hides it in English, shows it in Korean; the EZA family never shows it.
        {"ENGLISH", "NUVA", {{28, 0}}},
        {"KOREA", "NUVA", {{28, 1650}}},
        {"KOREA", "EZA 461", {{28, 0}}},
        // Body water and oedema.
        {"JAPAN", "NUVA", {{21, 0}, {22, 0}, {23, 0}}},
        {"JAPAN", "PYRANO DORE", {{21, 1560}, {22, 1560}, {23, 2100}}},
        {"KOREA", "QALM 810", {{21, 0}, {23, 2100}}},
        {"ENGLISH", "QALM 810", {{21, 0}, {23, 0}}},
        {"ENGLISH", "PLUSOMRE 414", {{23, 0}, {30, 0}, {31, 0}}},
        // Children's models.
        {"ENGLISH", "SUVO RUNO", {{8, 2250}, {13, 3000}, {14, 1950}, {23, 0}, {30, 2250}, {31, 2250}}},
        {"KOREA", "RUNO 627", {{30, 1950}, {31, 1950}}},
        // Waist only in Japan with its option, and never without the option.
        {"ENGLISH", "QALM 810", {{16, 0}}},
    };
    for (const Case& c : cases) {
        set(c.country, c.model, 9);
        const std::map<int, int> w = measureList();
        // at() fails loudly for a column the grid does not have, instead of reading it as a hidden
        // one.
        for (const auto& [col, width] : c.expected) EXPECT_EQ(w.at(col), width) << c.country << " " << c.model << " col " << col;
    }
    set("JAPAN", "QALM 810", 9);
    // Has to follow set(), which switches the option off. The same column had width 0 for this
    // model in the table above.
    tfWaistDisplayState = true;
    EXPECT_EQ(measureList()[16], 1650);
    EXPECT_EQ(alignments[16], kCentre);
    set("ENGLISH", "PLUSOMRE 414", 9);
    // The option alone brings column 30 back: the table above expects 0 for this model without it.
    tfOmreRunoDisplay = true;
    EXPECT_EQ(measureList()[30], 1950);
    EXPECT_EQ(alignments[30], kCentre);
}

TEST_F(GridLayout, MeasurementListAlignment) {
    set("KOREA", "QALM 810", 9);
    // The widths are not needed here; the call is made for the alignments it leaves behind.
    measureList();
    EXPECT_EQ(alignments[0], kCentre);
    EXPECT_EQ(alignments[2], kLeft);
    EXPECT_EQ(alignments[21], kLeft);
    EXPECT_EQ(alignments[23], kCentre);  // oedema shown for QALM 810 in Korea
    EXPECT_EQ(alignments[29], kLeft);
    set("ENGLISH", "DELKAR DORE", 9);
    measureList();
    // Column 21 is centred for this model but was left aligned for QALM 810 in Korea, where the
    // table above gives it width 0.
    EXPECT_EQ(alignments[21], kCentre);
    EXPECT_EQ(alignments[23], kCentre);
    set("ENGLISH", "EZA 461", 20);
    measureList();
    EXPECT_EQ(alignments[28], kLeft);  // P.R.P. hidden
}

TEST_F(GridLayout, BloodGridScalesWithTheWindow) {
    set("ENGLISH", "EZA 461", 20);
    // The four columns make 14550 and keep their design widths in the far wider grid; the fifth is
    // hidden for this model.
    EXPECT_EQ(blood(40000), (std::vector<int>{3645, 3630, 3630, 3645, 0}));
    sngFormWidthRatio = 1.5f;
    // 3645 times 1.5 is 5467.5 and rounds to 5468, while 3630 gives 5445 exactly. As 5468 is not a
    // multiple of 15, the widths are evidently kept in twips and not rounded to whole pixels.
    EXPECT_EQ(blood(40000), (std::vector<int>{5468, 5445, 5445, 5468, 0}));
}
