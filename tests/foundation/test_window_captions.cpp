// The caption tables of the windows, one test over all of them: every window
// that exists shows its design captions without Language.ini and the texts of
// Language.ini with it; a window still to come is stood in for by a window built
// from its table, so the table and the loader are checked the same way.
#include "support/install_fixture.h"
#include "support/modal_window.h"

#include "database/database_files.h"
#include "database/frm_backup.h"
#include "database/frm_folder_select.h"
#include "database/frm_restore.h"
#include "database/settings.h"
#include "foundation/progress.h"
#include "history/frm_use_excel_object.h"
#include "foundation/window_captions.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/twips.h"
#include "settings/frm_manager_option.h"
#include "settings/login.h"
#include "shell/frm_duplicate_member.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <vector>

namespace {

// Shows a window of the program and runs `check` on it while it is up.
using Window_Opener = std::function<void(const std::function<void(QWidget*)>& check)>;

// For windows whose show call returns only once they are closed: the driver must exist before
// show() so that it can run the check meanwhile. Without the ran() test, a window that never
// opened would pass with nothing checked.
void modal(const char* name, const std::function<void()>& show, const std::function<void(QWidget*)>& check) {
    While_Window_Open driver(name, check);
    show();
    EXPECT_TRUE(driver.ran()) << name;
}

// For windows that load and return at once. A loader that gives no window passes null on to the
// check, which reports it. The QPointer becomes null if the window is deleted during the check, so
// it is not deleted twice.
template <class Load>
void loaded(Load load, const std::function<void(QWidget*)>& check) {
    const QPointer<QWidget> form = load();
    check(form);
    delete form.data();
}

const std::map<QString, Window_Opener>& programWindows() {
    static const std::map<QString, Window_Opener> windows = {
        {"frmBackUp", [](auto check) { loaded(Load_frmBackUp, check); }},
        {"frmRestore", [](auto check) { loaded(Load_frmRestore, check); }},
        {"frmFolderSelect", [](auto check) { modal("frmFolderSelect", Show_frmFolderSelect, check); }},
        {"frmDuplicateMember", [](auto check) { modal("frmDuplicateMember", Show_frmDuplicateMember, check); }},
        {"frmStartWindow", [](auto check) { loaded(Show_frmStartWindow, check); }},
        {"frmWarningMessage", [](auto check) { loaded([] { return Load_frmWarningMessage("x"); }, check); }},
        {"frmManagerOption", [](auto check) { modal("frmManagerOption", [] { Show_frmManagerOption(); }, check); }},
        {"frmUseExcelObject", [](auto check) { modal("frmUseExcelObject", Show_frmUseExcelObject, check); }},
    };
    return windows;
}

// Several rows share one tab widget or list, a row for each tab or column, so only the first of
// them creates it.
template <class T>
T* element(QWidget* form, const Caption_Row& row) {
    if (auto* found = qobject_cast<T*>(Caption_Element(form, row.element, -1))) return found;
    auto* made = new T(form);
    made->setObjectName(row.element);
    return made;
}

// A window of the table's elements with their design captions, as the window to come will build it.
QWidget* standIn(const QString& window, const std::vector<const Caption_Table*>& tables) {
    auto* form = new QWidget;
    form->setObjectName(window);
    for (const Caption_Table* table : tables) {
        for (const Caption_Row& row : table->rows) {
            const QString design = Caption_Design_Text(row);
            // Such a row belongs to no control; its caption lives in the string that row.text
            // points to.
            if (row.target == Caption_Target::Text) continue;
            if (row.target == Caption_Target::Tab) {
                // Rows may name a tab before those to its left exist, so empty tabs fill the gap:
                // index 3 on a new widget makes four.
                auto* tabs = element<QTabWidget>(form, row);
                while (tabs->count() <= row.index) tabs->addTab(new QWidget, QString());
                tabs->setTabText(row.index, design);
                continue;
            }
            if (row.target == Caption_Target::Column) {
                auto* list = element<QTreeWidget>(form, row);
                // Only ever widens the list, so a lower column that comes later does not cut off
                // higher ones.
                if (list->columnCount() <= row.index) list->setColumnCount(row.index + 1);
                list->headerItem()->setText(row.index, design);
                continue;
            }
            // An element named by more than one row or table is made once and keeps the caption of
            // the first.
            if (Caption_Element(form, row.element, row.index)) continue;
            const QString name = row.element;
            // A QObject and not a QWidget, since menu entries are actions. The first letters of
            // the name decide the kind of control, and an empty name means the window itself.
            QObject* made = nullptr;
            if (name.isEmpty()) made = form;
            else if (name.startsWith("cmd")) made = new QPushButton(form);
            else if (name.startsWith("lbl")) made = new QLabel(form);
            else if (name.startsWith("chk")) made = new QCheckBox(form);
            else if (name.startsWith("opt")) made = new QRadioButton(form);
            else if (name.startsWith("fra")) made = new QGroupBox(form);
            else if (name.startsWith("mnu")) made = new QAction(form);
            if (!made) {
                // A prefix not listed above fails the test but lets the remaining rows be built; a
                // new kind of control needs a line in the chain.
                ADD_FAILURE() << "no kind of control for " << row.element;
                continue;
            }
            if (made != form) made->setObjectName(name);
            // Controls of one group share their name, and the index property tells them apart. A
            // negative index marks a control that stands alone.
            if (row.index >= 0) made->setProperty("index", row.index);
            platform::SetCaption(made, design);
        }
    }
    return form;
}

// What an element of a row shows now.
QString shown(QWidget* form, const Caption_Row& row) {
    if (row.target == Caption_Target::Text) return *row.text;
    // For tabs and columns row.index is the position inside the widget, so the widget itself is
    // looked up with -1.
    QObject* o = Caption_Element(form, row.element, row.target == Caption_Target::Control ? row.index : -1);
    // A missing element turns into a readable mismatch in the comparison instead of a null access.
    if (!o) return "<missing>";
    if (row.target == Caption_Target::Tab) return qobject_cast<QTabWidget*>(o)->tabText(row.index);
    if (row.target == Caption_Target::Column) return qobject_cast<QTreeWidget*>(o)->headerItem()->text(row.index);
    return platform::Caption(o);
}

// The Language.ini text of every key: its section and key.
QString iniText(const Caption_Table& table, const Caption_Row& row) {
    // The row's own section goes before the table's. As the text names its section and key, a
    // caption loaded from a wrong key shows up and tells where it came from.
    return QString(row.section ? row.section : table.section) + "." + QString(row.key).trimmed();
}

QByteArray languageIniOfEveryKey() {
    // Sections are gathered first because several tables can share one, and each is then written
    // once. A key used twice gets the same value, as iniText() depends only on section and key.
    std::map<QString, std::map<QString, QString>> sections;
    for (const Caption_Table& t : Caption_Tables())
        for (const Caption_Row& row : t.rows)
            if (row.key) sections[row.section ? row.section : t.section][QString(row.key).trimmed()] = iniText(t, row);
    QByteArray out;
    for (const auto& [section, keys] : sections) {
        out += "[" + section.toUtf8() + "]\r\n";
        for (const auto& [key, value] : keys) out += key.toUtf8() + "=" + value.toUtf8() + "\r\n";
    }
    return out;
}

class WindowCaptions : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(prepareInstall());
        ASSERT_TRUE(All_Database_Openning());
        // A global that outlives the test, so the old value is kept for TearDown.
        savedInterfacePath = strInterfaceFilePath;
        strInterfaceFilePath = root;
    }
    void TearDown() override {
        strInterfaceFilePath = savedInterfacePath;
        All_Database_Closing();
        // Comes after the databases are closed and before the base class tears the install down.
        platform::Database_Release_Idle();
        InstallFixture::TearDown();
    }

    // Every window with its tables, and what each row shows, against `expected`.
    void checkEveryWindow(const std::function<QString(const Caption_Table&, const Caption_Row&)>& expected) {
        std::map<QString, std::vector<const Caption_Table*>> byWindow;
        for (const Caption_Table& t : Caption_Tables()) byWindow[t.window].push_back(&t);
        for (const auto& entry : byWindow) {
            // Plain references, because the lambda below captures them and C++17 does not let a
            // lambda capture a structured binding.
            const QString& window = entry.first;
            const std::vector<const Caption_Table*>& tables = entry.second;
            SCOPED_TRACE(window.toStdString());
            const auto check = [&](QWidget* form) {
                ASSERT_NE(form, nullptr);
                for (const Caption_Table* t : tables) {
                    // Starts empty for each table, so a row without a key takes its text only from
                    // a row before it in the same table.
                    QString previous;
                    for (const Caption_Row& row : t->rows) {
                        // A row without a key shows what the row before it shows. If a keyed row
                        // expects "A.b", the keyless rows directly after it expect "A.b" too.
                        const QString want = row.key ? expected(*t, row) : previous;
                        EXPECT_EQ(shown(form, row), want) << t->loader << " " << (*row.element ? row.element : "window")
                                                          << " " << row.index;
                        previous = want;
                    }
                }
            };
            const auto program = programWindows().find(window);
            if (program != programWindows().end()) {
                // A real window gets no call to the caption loader here; it has to fill in its
                // captions itself while opening.
                program->second(check);
                continue;
            }
            QWidget* form = standIn(window, tables);
            // All tables of the window are loaded before the check, since they may share elements.
            for (const Caption_Table* t : tables) Load_Window_Captions(form, *t);
            check(form);
            delete form;
        }
    }

    QString savedInterfacePath;
};

TEST_F(WindowCaptions, EveryWindowShowsItsDesignCaptionsWithoutLanguageIniAndItsTextsWithIt) {
    // The pass without the ini must come first, because the file written next stays for the rest
    // of the test.
    checkEveryWindow([](const Caption_Table&, const Caption_Row& row) { return Caption_Design_Text(row); });
    writeLanguageIni(languageIniOfEveryKey());
    checkEveryWindow(iniText);
}

TEST_F(WindowCaptions, WindowsOfGermanyTakeTheirOwnSizesAndDefaults) {
    strMultiCountry = "GERMAN";
    const auto tableOf = [](const char* loader) {
        const Caption_Table* t = Find_Caption_Table(loader);
        EXPECT_NE(t, nullptr) << loader;
        return t;
    };
    const auto height = [](QWidget* form, const char* name) {
        return qobject_cast<QWidget*>(Caption_Element(form, name, -1))->height();
    };
    const auto pointSize = [](QWidget* form, const char* name) {
        return qobject_cast<QWidget*>(Caption_Element(form, name, -1))->font().pointSize();
    };
    // Twips are 1440 to the inch, so 60 of them are 4 pixels at 96 dots per inch.
    const int grown = platform::twipsToPixels(60);

    // The graph window's check boxes all grow alike; item 8 has no box and no tab.
    const Caption_Table* graph = tableOf("SetLanguage_Measure_Graph_ComboBox");
    QWidget* form = standIn("frmMemberGraph", {tableOf("SetLanguage_Measure_Graph_Form"), graph});
    const int before = height(form, "chkWeightGraph");
    Load_Window_Captions(form, *graph);
    for (const char* box : {"chkWeightGraph", "chkPBFGraph", "chkWHRGraph"}) {
        EXPECT_EQ(height(form, box), before + grown) << box;
        EXPECT_EQ(pointSize(form, box), 9) << box;
    }
    EXPECT_EQ(pointSize(form, "sstabMeasureDataGraph"), 8);
    // Tabs 0 to 7 make eight. Item 8 is present only as a text, checked in the next line, and must
    // not add a ninth tab.
    EXPECT_EQ(qobject_cast<QTabWidget*>(Caption_Element(form, "sstabMeasureDataGraph", -1))->count(), 8);
    EXPECT_EQ(strGraphItemName[8], "Fatness");
    delete form;

    // The result page's image-save title moves up; the paper options' page boxes grow.
    form = standIn("frmMemberResultPage", {tableOf("SetLanguage_Measure_Result_Preview_Form")});
    QWidget* title = qobject_cast<QWidget*>(Caption_Element(form, "lblSaveJpgFile", -1));
    // Gives the title a known starting place, so that the move by 75 twips can be measured.
    title->move(0, 100);
    Load_Window_Captions(form, *tableOf("SetLanguage_Measure_Result_Preview_Form"));
    EXPECT_EQ(title->y(), 100 - platform::twipsToPixels(75));
    EXPECT_EQ(title->font().pointSize(), 10);
    delete form;
    form = standIn("frmResultPaperOption", {tableOf("SetLanguage_Result_Paper_Option_Form")});
    // Taken from a different box than the one compared below; both are fresh check boxes of equal
    // height.
    const int paper = height(form, "chkFirstResultPaper");
    Load_Window_Captions(form, *tableOf("SetLanguage_Result_Paper_Option_Form"));
    EXPECT_EQ(height(form, "chkLifecorderResultPaper"), paper + grown);
    EXPECT_EQ(pointSize(form, "fraTopMargin"), 8);
    delete form;

    // The port scan's column headers have German design texts.
    form = standIn("frmPortScan", {tableOf("SetLanguage_Port_Scan_Form")});
    Load_Window_Captions(form, *tableOf("SetLanguage_Port_Scan_Form"));
    // This test writes no Language.ini, so the German header has to come from the table's own
    // design text for that country.
    EXPECT_EQ(qobject_cast<QTreeWidget*>(Caption_Element(form, "lstvPortScanResult", -1))->headerItem()->text(1),
              "Port Nutzungsstatus");
    delete form;
}

}  // namespace
