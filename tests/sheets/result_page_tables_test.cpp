// What the sheet window does by model, country, the member's units and the
// children's flag: the page backgrounds, the tabs hidden, the export record
// blanked and the entries drawn, with the expectations written out from the
// window's tables.
#include "sheets/engine/result_page_tables.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char* model;
    const char* country;
    bool lb;
    bool kids;
    const char* page1;
    const char* page2;
    const char* page3;
    const char* hidden;  // "1" page 2, "2" page 3
    std::optional<ExportRecordId> record;
    const char* entries;  // comma-separated, without the common "Get_Member_Result_Print" prefix
};

QString hiddenText(const Result_Hidden_Tabs& h) { return QString(h.second ? "1" : "") + (h.third ? "2" : ""); }

QString entryText(const Result_Dispatch& d) {
    QStringList names;
    for (int i = 0; i < d.count; ++i) names << QString(d.entries[i].name).mid(QString("Get_Member_Result_Print").size());
    return names.join(',');
}

constexpr auto DK2 = ExportRecordId::DELKARPLUSII;
constexpr auto SUVO = ExportRecordId::SUVO;
constexpr auto RUNO = ExportRecordId::RUNO;

const Case kCases[] = {
    // DELKAR DORE II: three pages in KOREA; the imperial sheet for members in lb in
    // every country (KOREA and CHINA keep their later pages, page 3 then in the
    // member's units on its own background); page 2 hidden in ENGLISH, GERMAN, ETC
    // COUNTRY and JAPAN (no second page there), page 3 too in lb and in JAPAN and ETC
    // COUNTRY (it has no sections there: the header alone).
    {"DELKAR DORE II", "KOREA", false, false, "DELKAR II MAIN.JPG", "DELKAR II SECOND.JPG", "DELKAR II THIRD.JPG", "",
     DK2, ",_Second_DELKARII,_Third_DELKARII"},
    {"DELKAR DORE II", "KOREA", true, false, "DELKAR II MAIN.JPG", "DELKAR II SECOND.JPG", "DELKAR II THIRD INCH.JPG",
     "", DK2, "_inch,_Second_DELKARII,_Third_DELKARII"},
    {"DELKAR DORE II", "CHINA", true, false, "DELKAR II MAIN.JPG", "", "DELKAR II THIRD INCH.JPG", "1", DK2,
     "_inch,_Third_DELKARII"},
    {"DELKAR DORE II", "ENGLISH", false, false, "DELKAR II MAIN.JPG", "", "DELKAR II THIRD.JPG", "1", DK2,
     ",_Third_DELKARII"},
    {"DELKAR DORE II", "ENGLISH", true, false, "DELKAR II MAIN.JPG", "", "DELKAR II THIRD INCH.JPG", "12", DK2, "_inch"},
    {"DELKAR DORE II", "GERMAN", true, true, "DELKAR II MAIN.JPG", "", "DELKAR II THIRD INCH.JPG", "12", DK2, "_inch"},
    {"DELKAR DORE II", "JAPAN", false, false, "DELKAR II MAIN.JPG", "", "", "12", DK2,
     ",_Third_DELKARII"},
    {"DELKAR DORE II", "ETC COUNTRY", true, false, "DELKAR II MAIN.JPG", "", "", "12", DK2, "_inch"},
    {"DELKAR DORE II", "ETC COUNTRY", false, false, "DELKAR II MAIN.JPG", "", "", "12", DK2,
     ",_Third_DELKARII"},
    {" delkar dore ii ", "KOREA", false, false, "DELKAR II MAIN.JPG", "DELKAR II SECOND.JPG", "DELKAR II THIRD.JPG", "",
     DK2, ",_Second_DELKARII,_Third_DELKARII"},
    // QALM 810: its own second page in KOREA whatever the units; the German background;
    // no later tab in CHINA and ETC COUNTRY.
    {"QALM 810", "KOREA", true, false, "QALM 810 MAIN.JPG", "QALM 810 SECOND.JPG", "", "2", {},
     "_QALM810,_Second_QALM810"},
    {"QALM 810", "JAPAN", true, false, "QALM 810 MAIN.JPG", "", "", "12", {}, "_QALM810"},
    {"QALM 810", "ETC COUNTRY", false, false, "QALM 810 MAIN.JPG", "", "", "12", {}, "_QALM810"},
    {"QALM 810", "GERMAN", false, false, "QALM 810 MAIN DE2.JPG", "", "", "12", {}, "_QALM810"},
    {"QALM 810", "CHINA", true, false, "QALM 810 MAIN.JPG", "", "", "12", {}, "_inch"},
    // QALM 610: the page of the print and export outside KOREA; no later tab in CHINA.
    {"QALM 610", "KOREA", false, false, "QALM 610 MAIN.JPG", "QALM 610 SECOND.JPG", "", "2", {},
     "_QALM610_KOR,_Second_QALM610"},
    {"QALM 610", "ENGLISH", false, false, "QALM 610 MAIN.JPG", "", "", "12", {}, "_QALM610"},
    {"QALM 610", "GERMAN", false, false, "QALM 610 MAIN.JPG", "", "", "12", {}, "_QALM610"},
    {"QALM 610", "CHINA", false, false, "QALM 610 MAIN.JPG", "", "", "12", {}, "_QALM610"},
    {"QALM 410", "CHINA", false, false, "QALM 410 MAIN.JPG", "", "", "12", SUVO, "_QALM410"},
    {"QALM 410", "ETC COUNTRY", true, false, "QALM 410 MAIN.JPG", "", "", "12", SUVO, "_inch"},
    {"QALM 410", "JAPAN", false, false, "QALM 410 MAIN.JPG", "", "", "12", SUVO, "_QALM410"},
    {"TRELLIMAR 520", "KOREA", false, false, "TRELLIMAR 520.JPG", "", "", "12", ExportRecordId::TL520, "_inch"},
    // DELKAR DORE: the DK2 pages in JAPAN.
    {"DELKAR DORE", "JAPAN", false, false, "DELKAR MAIN.JPG", "DELKAR SECOND.JPG", "", "2", {}, ",_Second"},
    {"DELKAR DORE", "ENGLISH", false, false, "DELKAR MAIN.JPG", "", "DELKAR THIRD.JPG", "1", {},
     "_DELKAR,_Third_DELKAR"},
    {"DELKAR DORE", "KOREA", false, false, "DELKAR MAIN.JPG", "DELKAR SECOND.JPG", "DELKAR THIRD.JPG", "", {},
     "_DELKAR,_Second_DELKARII,_Third_DELKAR"},
    {"DELKAR DORE", "CHINA", false, false, "DELKAR MAIN.JPG", "DELKAR SECOND.JPG", "DELKAR THIRD.JPG", "", {},
     "_DELKAR,_Second_DELKARII,_Third_DELKAR"},
    {"DELKAR DORE", "GERMAN", true, false, "DELKAR MAIN.JPG", "", "DELKAR THIRD.JPG", "12", {},
     "_DELKAR,_Second_DELKARII,_Third_DELKAR"},
    {"PYRANO DORE", "KOREA", false, false, "PYRANO MAIN.JPG", "PYRANO SECOND.JPG", "", "2", {},
     "_Pyrano_KOR,_Second_PYRANO_KOR"},
    {"PYRANO DORE", "ENGLISH", false, false, "PYRANO MAIN.JPG", "", "", "12", {}, "_Pyrano_ENG"},
    {"PYRANO DORE", "CHINA", false, false, "PYRANO MAIN.JPG", "", "", "12", {}, "_Pyrano"},
    {"PYRANO DORE", "JAPAN", false, false, "PYRANO MAIN.JPG", "", "", "12", {}, "_Pyrano"},
    {"OBRU 6.6 DORE", "KOREA", false, false, "OBRU MAIN.JPG", "OBRU SECOND.JPG", "", "2", {},
     "_OBRU,_Second_OBRU"},
    {"OBRU 6.6 DORE", "JAPAN", false, false, "OBRU MAIN.JPG", "", "", "12", {}, "_OBRU"},
    {"MIRDA 4.4 DORE", "KOREA", false, false, "MIRDA MAIN.JPG", "MIRDA SECOND.JPG", "", "2", {},
     "_MIRDA,_Second_MIRDA"},
    {"MIRDA 4.4 DORE", "GERMAN", false, false, "MIRDA MAIN.JPG", "", "", "12", {}, "_MIRDA"},
    {"SUVO 582 DORE", "KOREA", true, false, "SUVO582DORE.JPG", "", "", "12", {}, "_inch"},
    {"SUVO 582 DORE", "CHINA", false, false, "SUVO582DORE.JPG", "", "", "12", {}, "_SUVO582"},
    {"PLUSOMRE 414", "KOREA", false, true, "OMRE414DORE.JPG", "", "", "12", {}, "_OMRE414"},
    {"PLUSOMRE 414", "JAPAN", false, false, "OMRE414DORE.JPG", "", "", "12", {}, "_SUVO582"},
    // The children's flag chooses the RUNO sheets and their records.
    {"SUVO RUNO", "KOREA", false, true, "SUVORUNO.JPG", "", "", "12", RUNO, "_Runo_Series"},
    {"SUVO RUNO", "KOREA", true, false, "SUVORUNO.JPG", "", "", "12", SUVO, "_SUVO582"},
    {"RUNO 627", "ENGLISH", false, true, "RUNO627.JPG", "", "", "12", RUNO, "_Runo_Series"},
    {"RUNO 627", "JAPAN", false, false, "RUNO627.JPG", "", "", "12", ExportRecordId::VESTRA730, "_VESTRA730"},
    {"NUVA", "CHINA", true, false, "NUVA.JPG", "", "", "12", {}, "_NUVA"},
    {"NUVEK", "JAPAN", false, false, "NUVEK.JPG", "", "", "12", {}, "_NUVA"},
    {"EZA 461", "JAPAN", false, false, "EZA461.JPG", "", "", "12", {}, "_EZA461_JPN"},
    {"EZA 461", "JAPAN", true, false, "EZA461.JPG", "", "", "12", {}, "_inch"},
    {"EZA 461", "KOREA", false, false, "EZA461.JPG", "", "", "12", {}, "_EZA"},
    {"TRELLIMAR 527", "JAPAN", false, false, "TRELLIMAR 527.JPG", "", "", "12", {}, "_EZA461_JPN"},
    {"TRELLIMAR 527", "GERMAN", false, false, "TRELLIMAR 527 DE2.JPG", "", "", "12", {}, "_EZA"},
    {"EZA 868", "JAPAN", false, false, "EZA868.JPG", "", "", "12", {}, "_EZA"},
    {"EZA 868", "CHINA", true, false, "EZA868.JPG", "", "", "12", {}, "_inch"},
    {"BREV 240", "CHINA", false, false, "BREV 240.JPG", "", "", "12", {}, "_Brev240"},
    {"BREV 240", "ENGLISH", true, false, "BREV 240.JPG", "", "", "12", {}, "_inch"},
    // Models without a sheet.
    {"VESTRA 730 DORE", "KOREA", false, false, "", "", "", "", {}, ""},
    {"TENBRIA 2.5 DORE", "JAPAN", false, false, "", "", "", "2", {}, ""},
    {"EZA 461", "FRANCE", false, false, "EZA461.JPG", "", "", "", {}, "_EZA"},
};

}  // namespace

TEST(ResultPageTables, ModelCountryUnitsAndChildren) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(QString("%1 / %2 / %3 / %4").arg(c.model, c.country, c.lb ? "lb" : "kg", c.kids ? "kids" : "adult")
                         .toStdString());
        const Result_Page1_Setup a = Result_Page1_Setup_For(c.model, c.country);
        const Result_Later_Backgrounds b = Result_Later_Backgrounds_For(c.model, c.country, c.lb, c.kids);
        EXPECT_STREQ(a.background, c.page1);
        EXPECT_EQ(a.known, *c.page1 != 0);
        EXPECT_STREQ(b.second, c.page2);
        EXPECT_STREQ(b.third, c.page3);
        EXPECT_EQ(hiddenText(Result_Hidden_Tabs_For(c.model, c.country, c.lb)), c.hidden);
        const Result_Dispatch d = Result_Page_Dispatch(c.model, c.country, c.lb, c.kids);
        EXPECT_EQ(d.record, c.record);
        EXPECT_EQ(entryText(d), c.entries);
    }
}

TEST(ResultPageTables, OptionFramesOfTheModels) {
    const Result_Page1_Setup dk2 = Result_Page1_Setup_For("DELKAR DORE II", "ENGLISH");
    EXPECT_EQ(dk2.controlTargetLeft, 1920);
    EXPECT_EQ(dk2.frameWidth, 4335);
    EXPECT_EQ(dk2.dayFrameLeft, 4470);
    EXPECT_TRUE(dk2.secondPage);
    EXPECT_FALSE(dk2.dayFrameReplacesOptions);
    const Result_Page1_Setup pyrano = Result_Page1_Setup_For("PYRANO DORE", "KOREA");
    EXPECT_EQ(pyrano.frameWidth, 3000);
    EXPECT_EQ(pyrano.practicalWidth, 2500);
    EXPECT_TRUE(pyrano.secondPage);
    EXPECT_FALSE(Result_Page1_Setup_For("PYRANO DORE", "JAPAN").secondPage);
    EXPECT_EQ(Result_Page1_Setup_For("QALM 810", "GERMAN").controlTargetWidth, 2300);
    EXPECT_FALSE(Result_Page1_Setup_For("QALM 810", "ENGLISH").secondPage);
    EXPECT_TRUE(Result_Page1_Setup_For("EZA 461", "KOREA").dayFrameReplacesOptions);
    EXPECT_EQ(Result_Page1_Setup_For("PLUSOMRE 414", "KOREA").runoLineWidth, 10260);
    EXPECT_EQ(Result_Page1_Setup_For("RUNO 627", "KOREA").runoLineWidth, 16800);
    // The tab shown second is named the second page wherever page 2's tab is hidden.
    EXPECT_TRUE(Result_Hidden_Tabs_For("DELKAR DORE II", "CHINA", false).thirdTakesSecondCaption);
    EXPECT_TRUE(Result_Hidden_Tabs_For("DELKAR DORE II", "GERMAN", false).thirdTakesSecondCaption);
    EXPECT_FALSE(Result_Hidden_Tabs_For("DELKAR DORE II", "GERMAN", true).thirdTakesSecondCaption);
    EXPECT_FALSE(Result_Hidden_Tabs_For("QALM 810", "KOREA", false).thirdTakesSecondCaption);
    // The stored panel choice: the control target stands past the narrow frames,
    // where a choice other than Study shows the practical panel.
    EXPECT_EQ(Result_Panel_Option("DELKAR DORE II", "KOREA", 1), 1);
    EXPECT_EQ(Result_Panel_Option("QALM 610", "JAPAN", 1), 2);
    EXPECT_EQ(Result_Panel_Option("PYRANO DORE", "CHINA", 0), 0);
    EXPECT_EQ(Result_Panel_Option("QALM 810", "ENGLISH", 3), -1);
}

// The window reads the earlier measurements of the member only for a sheet that
// shows some (the body-composition change, the previous control-target column,
// the history dots, a child's growth chart); the others draw the one measurement.
TEST(ResultPageTables, EarlierMeasurementsAreReadForTheSheetsThatShowThem) {
    const struct {
        const char* model;
        const char* country;
        bool lb;
        int rows;
    } cases[] = {
        {"DELKAR DORE II", "KOREA", false, 1},    {"DELKAR DORE II", "ENGLISH", true, 1},
        {"EZA 461", "KOREA", false, 1},           {"EZA 461", "JAPAN", false, 1},
        {"TRELLIMAR 527", "GERMAN", false, 1},    {"OBRU 6.6 DORE", "KOREA", false, 1},
        {"NUVA", "CHINA", false, 1},              {"QALM 410", "JAPAN", false, 1},
        {"QALM 810", "KOREA", false, 50},         {"QALM 810", "GERMAN", false, 50},
        {"QALM 810", "CHINA", true, 1},           {"QALM 610", "ENGLISH", false, 50},
        {"QALM 610", "GERMAN", false, 50},         {"DELKAR DORE", "ENGLISH", false, 50},
        {"DELKAR DORE", "JAPAN", false, 1},       {"PYRANO DORE", "CHINA", false, 50},
        {"BREV 240", "CHINA", false, 50},         {"BREV 240", "ENGLISH", true, 1},
        {"SUVO RUNO", "KOREA", false, 50},  // a child's growth chart, known from the row read
        {"RUNO 627", "JAPAN", false, 50},         {"VESTRA 730 DORE", "KOREA", false, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Result_Measure_Rows(c.model, c.country, c.lb), c.rows) << c.model << " / " << c.country;
}
