/*
 * Puts the captions of a chosen language on a window by walking a table of rows, each naming an
 * element, a tab, a column or a string variable. For a row with a key, the loader works out a
 * default text, asks the language INI for the translation, shows the result and then runs the
 * row's optional step. Tables are found by loader or window name, and the public functions at the
 * end are thin entries that pass their own name to that search. Row order matters, because a row
 * without a key reuses the text of the row before it.
 */
#include "foundation/window_captions.h"

#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/captions.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVariant>
#include <QWidget>


namespace {

// An empty element name stands for the form itself; a null pointer does not, and means there is no
// element.
bool isTheWindow(const char* element) { return element && !*element; }

// Elements without an "index" property yield -1, which is also the index callers pass when they
// want an unindexed element.
int indexOf(const QObject* o) {
    const QVariant v = o->property("index");
    return v.isValid() ? v.toInt() : -1;
}

QString tabText(QObject* element, int index) {
    if (auto* tabs = qobject_cast<QTabWidget*>(element)) return tabs->tabText(index);
    if (auto* bar = qobject_cast<QTabBar*>(element)) return bar->tabText(index);
    return QString();
}

// A column past the end of the header, or an element that is not a tree widget, gives an empty
// string, so the caller falls back to the table's own text.
QString columnText(QObject* element, int index) {
    auto* list = qobject_cast<QTreeWidget*>(element);
    return list && index < list->columnCount() ? list->headerItem()->text(index) : QString();
}

// The caption a row's element showed before the first language was put on it
// ("" for a missing element).
QString currentText(QWidget* form, const Caption_Row& row, const char* element) {
    // String variables have no earlier caption to read, so the empty result makes the loader use
    // the row's design text.
    if (row.target == Caption_Target::Text) return QString();
    const bool indexed = row.target != Caption_Target::Control;
    // For tabs and columns row.index is the page or column number, not part of the element's
    // identity. A Tab row with index 2 therefore looks up the widget with index -1 and then reads
    // its page 2, while a Control row with index 2 looks for the element whose "index" property is
    // 2.
    QObject* o = Caption_Element(form, element, indexed ? -1 : row.index);
    if (!o) return QString();
    // A window laid again in another language starts from its first captions.
    if (row.target == Caption_Target::Tab) return platform::Design_Caption(o, tabText(o, row.index), row.index);
    if (row.target == Caption_Target::Column) return platform::Design_Caption(o, columnText(o, row.index), row.index);
    return platform::Design_Caption(o, platform::Caption(o));
}

// Writes to the same place that currentText reads from, except that a Text row stores into its
// variable and needs no form. A missing element or a null variable is skipped silently.
void show(QWidget* form, const Caption_Row& row, const QString& text) {
    if (row.target == Caption_Target::Text) {
        if (row.text) *row.text = text;
        return;
    }
    const bool indexed = row.target != Caption_Target::Control;
    QObject* o = Caption_Element(form, row.element, indexed ? -1 : row.index);
    if (!o) return;
    if (row.target == Caption_Target::Tab) {
        if (auto* tabs = qobject_cast<QTabWidget*>(o)) tabs->setTabText(row.index, text);
        else if (auto* bar = qobject_cast<QTabBar*>(o)) bar->setTabText(row.index, text);
    } else if (row.target == Caption_Target::Column) {
        auto* list = qobject_cast<QTreeWidget*>(o);
        // The bound check keeps a row for a column the list does not have from touching the
        // header.
        if (list && row.index < list->columnCount()) list->headerItem()->setText(row.index, text);
    } else {
        platform::SetCaption(o, text);
    }
}

// Only top-level widgets are searched, by object name, and the first match wins.
QWidget* openWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name)) return w;
    return nullptr;
}

// An unknown loader name does nothing. With a null form the open window named by the table is
// used; if that is not open either, the table is still walked with a null form, so string
// variables are filled and row steps are called with null.
void loadByName(const char* loader, QWidget* form) {
    const Caption_Table* table = Find_Caption_Table(loader);
    if (table) Load_Window_Captions(form ? form : openWindow(table->window), *table);
}

}  // namespace

// Translates only the listed words, matched exactly and with case; other values come back
// unchanged. The key is "str" plus the word without spaces, so "ETC COUNTRY" is looked up as
// "strETCCOUNTRY", with the value itself as the default.
QString Value_Word_Caption(const QString& value) {
    static const char* const kValueWords[] = {"TRUE",  "FALSE", "EXTERNAL", "INTERNAL", "KOREA",
                                              "ENGLISH", "JAPAN", "CHINA",  "GERMAN",   "ETC COUNTRY"};
    for (const char* word : kValueWords)
        if (value == QLatin1String(word))
            return GetString_ofINI("INI_VALUE_WORDS", "str" + QString(word).remove(' '), value);
    return value;
}

// Accepts either name, and the first table that matches is returned, so the order of the tables
// decides between several that share a window. Returns null when none matches.
const Caption_Table* Find_Caption_Table(const QString& loaderOrWindow) {
    for (const Caption_Table& t : Caption_Tables())
        if (loaderOrWindow == QLatin1String(t.loader) || loaderOrWindow == QLatin1String(t.window)) return &t;
    return nullptr;
}

// Several children may share one object name and differ only in their "index" property, so both
// must match. The search covers nested children as well as direct ones.
QObject* Caption_Element(QWidget* form, const char* element, int index) {
    if (!form || !element) return nullptr;
    if (isTheWindow(element)) return form;
    const QString name = QString::fromLatin1(element);
    for (QObject* o : form->findChildren<QObject*>(name))
        if (indexOf(o) == index) return o;
    return nullptr;
}

// The German text is used only when the row has one and the country setting is exactly "GERMAN";
// otherwise the general text applies.
QString Caption_Design_Text(const Caption_Row& row) {
    if (row.germanDef && strMultiCountry == "GERMAN") return QString::fromUtf8(row.germanDef);
    return QString::fromUtf8(row.def);
}

void Load_Window_Captions(QWidget* form, const Caption_Table& table) {
    Fill_LogSave("FUNCTIOM", QString::fromLatin1(table.loader) + "()", 4);
    // Declared outside the loop so that it carries over: if row 1 has a key and row 2 has none,
    // row 2 shows row 1's text. Keyless rows ahead of the first keyed one show an empty text.
    QString text;
    for (const Caption_Row& row : table.rows) {
        if (row.key) {
            // defaultFrom lets a row take its default from another element's caption, read with
            // this row's own target and index.
            QString def = currentText(form, row, row.defaultFrom ? row.defaultFrom : row.element);
            if (def.isEmpty()) def = Caption_Design_Text(row);
            text = GetString_ofINI(row.section ? row.section : table.section, row.key, def);
        }
        show(form, row, text);
        // The step runs after the caption is set, so it can read or adjust what this row and
        // earlier rows have shown.
        if (row.step) row.step(form);
    }
}

// The name passed here and in the functions below must equal a table's loader or window name,
// since a mismatch is ignored without any message.
void SetLanguage_About_Torvanel_Form(QWidget* form) { loadByName("SetLanguage_About_Torvanel_Form", form); }
void SetLanguage_FolderSelect_Form(QWidget* form) { loadByName("SetLanguage_FolderSelect_Form", form); }
void SetLanguage_LogoTrans_Form(QWidget* form) { loadByName("SetLanguage_LogoTrans_Form", form); }
void SetLanguage_Warning_Message_Form(QWidget* form) { loadByName("SetLanguage_Warning_Message_Form", form); }
void SetLanguage_DB_Restore_Form(QWidget* form) { loadByName("SetLanguage_DB_Restore_Form", form); }
void SetLanguage_SendMember_Info(QWidget* form) { loadByName("SetLanguage_SendMember_Info", form); }
void SetLanguage_Login_Form(QWidget* form) { loadByName("SetLanguage_Login_Form", form); }
void SetLanguage_ManagerLogin_Form(QWidget* form) { loadByName("SetLanguage_ManagerLogin_Form", form); }
void SetLanguage_DuplicateMember_Form(QWidget* form) { loadByName("SetLanguage_DuplicateMember_Form", form); }
void SetLanguage_NUVA_USB_MODE_Form(QWidget* form) { loadByName("SetLanguage_NUVA_USB_MODE_Form", form); }
void SetLanguage_Measure_Graph_Form(QWidget* form) { loadByName("SetLanguage_Measure_Graph_Form", form); }
void SetLanguage_Measure_Graph_ComboBox(QWidget* form) { loadByName("SetLanguage_Measure_Graph_ComboBox", form); }
void SetLanguage_LifeCorder_SelectMember_Form(QWidget* form) {
    loadByName("SetLanguage_LifeCorder_SelectMember_Form", form);
}
void SetLanguage_External_Blood_Form(QWidget* form) { loadByName("SetLanguage_External_Blood_Form", form); }
void SetLanguage_LifeCorder_CpuNo_Form(QWidget* form) { loadByName("SetLanguage_LifeCorder_CpuNo_Form", form); }
void SetLanguage_DB_Backup_Form(QWidget* form) { loadByName("SetLanguage_DB_Backup_Form", form); }
void SetLanguage_Port_Scan_Form(QWidget* form) { loadByName("SetLanguage_Port_Scan_Form", form); }
void SetLanguage_New_Member_Form(QWidget* form) { loadByName("SetLanguage_New_Member_Form", form); }
void SetLanguage_LogoMaker_Form(QWidget* form) { loadByName("SetLanguage_LogoMaker_Form", form); }
void SetLanguage_Measure_Result_To_EXCEL_Form(QWidget* form) {
    loadByName("SetLanguage_Measure_Result_To_EXCEL_Form", form);
}
void SetLanguage_LifeCorder_Data_Display_Form(QWidget* form) {
    loadByName("SetLanguage_LifeCorder_Data_Display_Form", form);
}
void SetLanguage_Result_Paper_Option_Form(QWidget* form) { loadByName("SetLanguage_Result_Paper_Option_Form", form); }
void SetLanguage_Measure_Result_Form(QWidget* form) { loadByName("SetLanguage_Measure_Result_Form", form); }
void SetLanguage_Measure_Result_Preview_Form(QWidget* form) {
    loadByName("SetLanguage_Measure_Result_Preview_Form", form);
}
void SetLanguage_LifeCorder_Record_Data_Form(QWidget* form) {
    loadByName("SetLanguage_LifeCorder_Record_Data_Form", form);
}
void SetLanguage_Interface_Manager_Form(QWidget* form) { loadByName("SetLanguage_Interface_Manager_Form", form); }
void SetLanguage_Manager_Option_Form(QWidget* form) { loadByName("SetLanguage_Manager_Option_Form", form); }
void SetLanguage_Use_Excel_Object_Form(QWidget* form) { loadByName("SetLanguage_Use_Excel_Object_Form", form); }
