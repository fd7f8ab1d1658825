// Country fonts: the table, the kinds of control each country's font reaches,
// the Japanese input modes, and that the named fonts draw the country's script.
#include "toolkit_fixture.h"

#include "foundation/fonts.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/fonts.h"

#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {

// Checks how a country name turns into fonts, character sets and input modes on a form's controls.
// Most tests build a Form, whose controls all start in one design font, put the country into the
// global strMultiCountry, run Change_Font_Name_Each_Country over the form and read the family,
// character set and input mode back from each control. The country has to be set before that call,
// because the call takes only the form. The other tests try the country table, the input mode by
// state and the glyphs of the named fonts directly.
class FontsTest : public ToolkitFixture {};

// The family each control starts with, so a control that a country's font does not reach can be
// told from one that it does.
const QString kDesign = "DejaVu Sans";

// A window with one control of each kind, every one in the design font.
struct Form {
    // Parent of every control below, so it deletes them; the plain pointers are good only while
    // the Form lives.
    QWidget form;
    QLabel* label;
    platform::FlexGrid* grid;
    QLineEdit* text;
    QLineEdit* masked;
    QTabWidget* tab;
    QListWidget* list;
    QDateEdit* date;
    QWidget* picture;
    QLabel* image;
    QGroupBox* frame;

    // The name matters: the same ID box gets input mode 0 on "frmTorvanel" and 4 on
    // "frmMeasureSearch".
    explicit Form(const QString& name = "frmTest") {
        form.setObjectName(name);
        label = make<QLabel>("lblName");
        grid = make<platform::FlexGrid>("GridMemberInfo");
        text = make<QLineEdit>("txtName");
        masked = make<QLineEdit>("mskBirthday");
        // This box has the same class as the plain text box; the mask and the name set it apart,
        // and the tests expect a different character set and input mode for it.
        masked->setInputMask("0000-00-00");
        tab = make<QTabWidget>("tabMemberData");
        list = make<QListWidget>("lstSearchContent");
        date = make<QDateEdit>("dtpStart");
        picture = make<QWidget>("picLogo");
        image = make<QLabel>("imgLogo");
        frame = make<QGroupBox>("fraCom1");
        // Has to follow the make calls above. A control that a test adds later with make does not
        // get the design font here.
        for (QWidget* w : platform::formControls(&form)) w->setFont(QFont(kDesign, 9));
    }

    template <class T>
    T* make(const char* name) {
        auto* w = new T(&form);
        w->setObjectName(name);
        return w;
    }
};

}  // namespace

// The country must match exactly, upper case included: "KOREA" is found and "korea" is not.
TEST_F(FontsTest, CountryFontTable) {
    struct Case {
        const char* country;
        bool known;
        const char* font;
        int charset;
    } cases[] = {
        {"KOREA", true, "굴림", 1},          {"ENGLISH", true, "Times New Roman", 1}, {"GERMAN", true, "Times New Roman", 1},
        {"JAPAN", true, "ＭＳ ゴシック", 128}, {"CHINA", true, "Simsun", 134},        {"ETC COUNTRY", false, "", 0},
        {"korea", false, "", 0},
    };
    for (const Case& c : cases) {
        QString font;
        int charset = 0;
        EXPECT_EQ(Country_Font_For(c.country, font, charset), c.known) << c.country;
        // For an unknown country only the return value is checked, so the font and charset in
        // those rows are never compared.
        if (!c.known) continue;
        EXPECT_EQ(font, QString::fromUtf8(c.font)) << c.country;
        EXPECT_EQ(charset, c.charset) << c.country;
    }
}

TEST_F(FontsTest, WhichControlsEachCountryReaches) {
    // For each country: the family every kind ends with ("" = design font) and its character set.
    struct Expect {
        const char* family;
        int charset;
    };
    struct Case {
        const char* country;
        // The order here must match the braces in the cases below, which are filled in by
        // position.
        Expect label, grid, text, masked, tab, list, date, picture, image, frame;
    };
    // The family and the character set can change separately: with KOREA the label ends with 굴림
    // and 1, the masked box with 굴림 and still 0, and the picture keeps the design font and 0.
    const Case cases[] = {
        {"CHINA",
         {"Simsun", 134}, {"", 0}, {"Simsun", 134}, {"Simsun", 134}, {"Simsun", 134},
         {"Simsun", 134}, {"Simsun", 134}, {"Simsun", 134}, {"", 0}, {"Simsun", 134}},
        {"KOREA",
         {"굴림", 1}, {"", 0}, {"굴림", 1}, {"굴림", 0}, {"굴림", 0},
         {"굴림", 0}, {"굴림", 1}, {"", 0}, {"", 0}, {"굴림", 1}},
        {"GERMAN",
         {"Times New Roman", 1}, {"", 0}, {"Times New Roman", 1}, {"Times New Roman", 0}, {"Times New Roman", 0},
         {"Times New Roman", 0}, {"Times New Roman", 1}, {"", 0}, {"", 0}, {"Times New Roman", 1}},
        {"ETC COUNTRY",
         {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}},
    };
    for (const Case& c : cases) {
        strMultiCountry = c.country;
        // A new form for each country, so no font from the previous round is left on a control.
        Form f;
        Change_Font_Name_Each_Country(&f.form);
        const std::pair<QWidget*, Expect> checks[] = {
            {f.label, c.label}, {f.grid, c.grid},     {f.text, c.text},       {f.masked, c.masked},
            {f.tab, c.tab},     {f.list, c.list},     {f.date, c.date},       {f.picture, c.picture},
            {f.image, c.image}, {f.frame, c.frame},
        };
        for (const auto& [widget, expect] : checks) {
            const QString family = *expect.family ? QString::fromUtf8(expect.family) : kDesign;
            EXPECT_EQ(widget->font().family(), family) << c.country << " " << widget->objectName().toStdString();
            EXPECT_EQ(platform::fontCharset(widget), expect.charset)
                << c.country << " " << widget->objectName().toStdString();
        }
        EXPECT_EQ(IME_Mode(f.text), 0) << c.country;  // input modes only with JAPAN
    }
}

TEST_F(FontsTest, JapanInputModesOnTheMainWindowAndElsewhere) {
    strMultiCountry = "JAPAN";
    Form main("frmTorvanel");
    QLineEdit* boxes[5];
    for (int i = 0; i < 5; ++i) {
        boxes[i] = main.make<QLineEdit>("txtMemberInfo");
        // The five boxes share one object name, so this property is what tells them apart.
        boxes[i]->setProperty("index", i);
    }
    QLineEdit* verifyStart = main.make<QLineEdit>("txtVerifyStartIDNumber");
    QLineEdit* verifyEnd = main.make<QLineEdit>("txtVerifyEndIDNumber");
    Change_Font_Name_Each_Country(&main.form);
    EXPECT_EQ(IME_Mode(boxes[0]), 0);  // ID box: no input method
    EXPECT_EQ(IME_Mode(boxes[1]), 4);  // name box: hiragana
    EXPECT_EQ(IME_Mode(boxes[2]), 4);
    EXPECT_EQ(IME_Mode(boxes[3]), 0);
    EXPECT_EQ(IME_Mode(boxes[4]), 4);
    EXPECT_EQ(IME_Mode(verifyStart), 0);
    EXPECT_EQ(IME_Mode(verifyEnd), 0);
    EXPECT_EQ(IME_Mode(main.text), 4);
    EXPECT_EQ(IME_Mode(main.masked), 0);  // masked boxes are not text boxes
    EXPECT_EQ(main.label->font().family(), QString::fromUtf8("ＭＳ ゴシック"));
    // JAPAN reaches the picture box, as CHINA does in the test above and KOREA does not.
    EXPECT_EQ(platform::fontCharset(main.picture), 128);

    Form other("frmMeasureSearch");
    QLineEdit* id = other.make<QLineEdit>("txtVerifyStartIDNumber");
    Change_Font_Name_Each_Country(&other.form);
    EXPECT_EQ(IME_Mode(id), 4);  // only the main window's ID boxes are exempt
}

TEST_F(FontsTest, InputModeByState) {
    QLineEdit box;
    // States 0 and 1 have modes of their own and the others give 0. One box goes through all of
    // them, so state 2 also shows that the Latin-only hint set by state 1 is taken off again.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 8}, {2, 0}, {7, 0}};
    for (const auto& [state, mode] : cases) {
        Change_IMEMODE_Each_Text_State(&box, static_cast<uint8_t>(state));
        EXPECT_EQ(IME_Mode(&box), mode) << state;
        EXPECT_EQ(box.inputMethodHints().testFlag(Qt::ImhLatinOnly), mode == 8) << state;
    }
}

TEST_F(FontsTest, CountryFontsDrawTheirScripts) {
    platform::installCountryFontSubstitutions();
    struct Case {
        const char* family;
        char32_t sample;
    } cases[] = {
        {"굴림", U'굴'},       // Hangul
        {"ＭＳ ゴシック", U'あ'},  // Hiragana
        {"ＭＳ Ｐゴシック", U'ア'},
        {"Simsun", U'中'},      // Han
        {"Times New Roman", U'ß'},
        {"MS Sans Serif", U'é'},
    };
    for (const Case& c : cases) {
        const QFont font(QString::fromUtf8(c.family), 12);
        // The message gives the family Qt resolved to, so a failure shows which installed font
        // lacks the character.
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(c.sample))
            << c.family << " resolved to " << QFontInfo(font).family().toStdString();
    }
}
