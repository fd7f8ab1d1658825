/*
 * Puts the texts of the current language on the main window's controls and menus, and adjusts a
 * few sizes for German. SetLanguage_Torvanel_Form drives it: tables of control, section and key go
 * through loadCaptions, which looks each text up with the control's design caption as the default.
 * The design captions, places and font sizes are kept at first use, and later passes start from
 * them and not from what an earlier language left behind. That is what lets the function run again
 * after a change of country.
 */
#include "shell/torvanel_captions.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "platform/captions.h"
#include "shell/frm_torvanel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <vector>

// Belongs to no control in this code: each language pass refills it for whoever shows the stand-by
// text, and it is empty when the language has no such entry.
QString strBloodDataStandByText;

namespace {

// One caption: the element, its section and key, and the element whose caption
// is the default (the element itself when none is named).
struct Caption_Entry {
    // A plain QObject, because the tables mix the window itself, labels, buttons, menus and
    // actions. May be null.
    QObject* element;
    const char* section;
    const char* key;
    // Null both when an entry names no source and when the named control does not exist; in either
    // case the element's own design caption serves.
    QObject* defaultFrom = nullptr;
};

// The default of an entry is the design caption of its element (or of the
// named element), so the window can be laid again in another language.
void loadCaptions(const std::vector<Caption_Entry>& entries) {
    for (const Caption_Entry& e : entries) {
        // A control that was not created is passed over, so the tables may list controls the
        // window lacks.
        if (!e.element) continue;
        QObject* from = e.defaultFrom ? e.defaultFrom : e.element;
        // The element's own caption is noted before SetCaption replaces it, even if the default
        // comes from elsewhere, because the element may be the source of a later entry.
        // cmdVerifyDisplay is one: it gets its translated text first, and lblSearchVerify then
        // still falls back on the button's design caption.
        platform::Design_Caption(e.element, platform::Caption(e.element));
        const QString def = platform::Design_Caption(from, platform::Caption(from));
        platform::SetCaption(e.element, GetString_ofINI(e.section, e.key, def));
    }
}

// The design point size of a control, kept the first time it is asked for.
int designPointSize(QWidget* control) {
    // The size lives on the control as a dynamic property, so it lasts as long as the control
    // does. An invalid value means that nothing has been kept yet, and the present font is then
    // taken as the design.
    const QVariant kept = control->property("designPointSize");
    if (kept.isValid()) return kept.toInt();
    control->setProperty("designPointSize", control->font().pointSize());
    return control->font().pointSize();
}

void setFontSize(QWidget* control, int pointSize) {
    if (!control) return;
    // Called for its side effect: the design size must be stored before the font changes, or the
    // changed size would later pass for the design one.
    designPointSize(control);
    QFont font = control->font();
    font.setPointSize(pointSize);
    control->setFont(font);
}

// The sex options' size: 10 points in "GERMAN", the design size elsewhere.
void genderOptionSizes(bool german) {
    // With a design size of 12, a German pass stores 12 and sets 10; a later pass for another
    // country reads the stored 12 and sets it back.
    for (QRadioButton* option : frmTorvanel.optGender)
        if (option) setFontSize(option, german ? 10 : designPointSize(option));
}

// "GERMAN": the short-button titles take two lines where the words are long;
// the other countries keep their design places and size.
void shortButtonTitles(bool german) {
    FrmTorvanel_Controls& f = frmTorvanel;
    for (int i = 0; i < static_cast<int>(f.lblShortBtnTitle.size()); ++i) {
        QLabel* title = f.lblShortBtnTitle[static_cast<size_t>(i)];
        if (!title) continue;
        // Measured once only. If the place were read again on each pass, a second German pass
        // would start from the raised title and move it up another 130 twips.
        if (!title->property("designTop").isValid()) {
            title->setProperty("designTop", Twips_Top(title));
            title->setProperty("designHeight", Twips_Height(title));
            title->setProperty("designWidth", Twips_Width(title));
        }
        // Indexes 2, 5 and 6 are the logo transfer, measure graph and send member titles in the
        // table of SetLanguage_Torvanel_Form; reordering that table means changing them here. The
        // title rises by 130 and grows by 130, so its bottom edge stays put: top 600 and height
        // 200 become 470 and 330, both ending at 800.
        const bool twoLines = german && (i == 2 || i == 5 || i == 6);
        Set_Twips_Top(title, title->property("designTop").toInt() - (twoLines ? 130 : 0));
        Set_Twips_Height(title, title->property("designHeight").toInt() + (twoLines ? 130 : 0));
        // Width and font size change for all the titles in German, not just the two-line ones.
        Set_Twips_Width(title, german ? 1050 : title->property("designWidth").toInt());
        setFontSize(title, german ? 8 : designPointSize(title));
    }
}

void tabTitle(QLabel* label, const char* key, int tab) {
    if (!label) return;
    // The tab bar's own text is preferred as the default. Only the label is written here, so the
    // tab text is not altered by this function and gives the same default on the next pass.
    // Without a tab bar the label's design caption is used.
    const QString def = frmTorvanel.tabMemberData ? frmTorvanel.tabMemberData->tabText(tab)
                                                  : platform::Design_Caption(label, platform::Caption(label));
    platform::SetCaption(label, GetString_ofINI("INI_TABS_TORVANELFRM", key, def));
}

}  // namespace

// Reads strMultiCountry and strSelectMachine as they stand, so both must be set before the call,
// and a change of either shows only after another call.
void SetLanguage_Torvanel_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_Torvanel_Form()", 4);
    FrmTorvanel_Controls& f = frmTorvanel;
    const bool german = strMultiCountry == "GERMAN";

    loadCaptions({
        {f.form, "INI_TORVANELFRM", "strTorvanelFrmCaption"},
        {f.lblSearchMember, "INI_TORVANELFRM", "strSearchItemLabel"},
        {f.lblSearchOption, "INI_TORVANELFRM", "strSearchItemLabel"},
        {f.cmdVerifyDisplay, "INI_TORVANELFRM", "strVerifyShow"},
        {f.lblSearchVerify, "INI_TORVANELFRM", "strVerifyShow", f.cmdVerifyDisplay},
    });

    static const char* const kCaloryKeys[5] = {"strCaloryFirstItem", "strCalorySecondItem", "strCaloryThirdItem",
                                               "strCaloryFourthItem", "strCaloryFifthItem"};
    // All items are emptied first, since only the first five are filled below; an item without an
    // entry in the language file stays empty.
    for (QString& item : strCaloryItem) item.clear();
    for (int i = 0; i < 5; ++i) strCaloryItem[i] = GetString_ofINI("INI_MEMBERINFO_TORVANELFRM", kCaloryKeys[i], "");

    constexpr const char* kMember = "INI_MEMBERINFO_TORVANELFRM";
    loadCaptions({{f.optGender[0], kMember, "strGenderMan"}, {f.optGender[1], kMember, "strGenderWoman"}});
    genderOptionSizes(german);
    // The height label depends on the machine: exactly "TRELLIMAR 520" takes the text without a
    // unit, any other value the usual one. The two LC labels borrow their defaults from the
    // buttons named last.
    loadCaptions({
        {f.lblIDNumber, kMember, "strIDNumberLabel"},
        {f.lblGender, kMember, "strGenderLabel"},
        {f.lblMemberName, kMember, "strMemberNameLabel"},
        {f.lblBirth, kMember, "strBirthLabel"},
        {f.lblTelePhone, kMember, "strTelephoneLabel"},
        {f.lblHeight, kMember, strSelectMachine == "TRELLIMAR 520" ? "strHeightNoUnitLabel" : "strHeightLabel"},
        {f.lblWeight, kMember, "strWeightLabel"},
        {f.lblAddress, kMember, "strAddressLabel"},
        {f.lblCalory, kMember, "strCaloryLabel"},
        {f.lblEmailAddress, kMember, "strEMailAddressLabel"},
        {f.lblMemo, kMember, "strMemoLabel"},
        {f.lblTargetPbf, kMember, "strTargetPbfLabel"},
        {f.lblWrestlerMode, kMember, "strWrestlerModeLabel"},
        {f.lblLifeCorderCpuNo, "INI_LIFECORDER", "strLifeCorderCpuNoLabel"},
        {f.lblLCDataDelete, "INI_LIFECORDER", "strButtonLifecorderDisconnect ", f.cmdLifeCorderDisConnect},
        {f.lblLCDataView, "INI_LIFECORDER", "strButtonLifecorderDataView", f.cmdLifeCorderDataView},
    });

    constexpr const char* kButton = "INI_BUTTON_TORVANELFRM";
    // The buttons named last supply only the default texts; their own captions are not set here.
    // The position in lblShortBtnTitle matters to shortButtonTitles, which picks its two-line
    // titles by index.
    loadCaptions({
        {f.lblNewMember, kButton, "strClearCommand", f.cmdClear},
        {f.lblMemberInsert, kButton, "strInsertMemberCommand", f.cmdInsertMember},
        {f.lblMemberUpdate, kButton, "strUpdateMemberCommand", f.cmdUpdateMember},
        {f.lblMemberDelete, kButton, "strDeleteMemberCommand", f.cmdDeleteMember},
        {f.lblShortBtnTitle[0], kButton, "strPortScanCommand", f.cmdPortScan},
        {f.lblShortBtnTitle[1], kButton, "strLogoMakeCommand", f.cmdSelectSQLDatabase},
        {f.lblShortBtnTitle[2], kButton, "strLogoTransCommand", f.cmdLogoTransFormView},
        {f.lblShortBtnTitle[3], kButton, "strResultPageCommand", f.cmdResulPage},
        {f.lblShortBtnTitle[4], kButton, "strReportViewCommand", f.cmdReportView},
        {f.lblShortBtnTitle[5], kButton, "strMeasureGraphCommand", f.cmdMeasureGraph},
        {f.lblShortBtnTitle[6], kButton, "strSendMemberCommand", f.cmdSendMember},
        {f.lblShortBtnTitle[7], kButton, "strProgramExitCommand ", f.cmdProgramExit},
    });
    shortButtonTitles(german);

    loadCaptions({{f.lblMemberInfo, "INI_TABS_TORVANELFRM", "strMemberInfoName"}});
    tabTitle(f.lblMemberListI, "strMemberDataInfoName", 0);
    tabTitle(f.lblMemberListII, "strMemberVerifyDataInfoName", 1);

    constexpr const char* kMenu = "INI_MENU_TORVANELFRM";
    // The gaps in the indexes are menu entries that get no text here: 2 in mnuDB, and 2, 3 and 6
    // in mnuSkill.
    loadCaptions({
        {f.mnuFile, kMenu, "strMenuFile"},
        {f.mnuDB[0], kMenu, "strMenuDataBaseBackup"},
        {f.mnuDB[1], kMenu, "strMenuDataBaseRestore"},
        {f.mnuDB[3], kMenu, "strMenuExit"},
        {f.mnuExpert, kMenu, "strMenuFunction"},
        {f.mnuSkill[0], kMenu, "strMenuLogoMake"},
        {f.mnuSkill[1], kMenu, "strMenuPortScan"},
        {f.mnuSkill[4], kMenu, "strMenuAboutPaper"},
        {f.mnuSkill[5], kMenu, "strMenuExportData"},
        {f.mnuSkill[7], kMenu, "strMenuWaistDisplay"},
        {f.mnuImportMemberInformation, kMenu, "strMenuImportMemberInformation"},
        {f.mnuSystem, kMenu, "strMenuASMode"},
        {f.mnuSystemOption[0], kMenu, "strMenuASManager"},
        {f.mnuAbout, kMenu, "strMenuAbout"},
        {f.mnuPGAbout, kMenu, "strMenuProgramInfo"},
        {f.mnuWindowInfo, kMenu, "strMenuWindowsInfo"},
        {f.mnuAllMeasureInfoDelete, kMenu, "strMenuAllDeleteMeasureData"},
        {f.mnuAllMemberInfoDelete, kMenu, "strMenuAllDeleteMemberData"},
        {f.mnuDelete, kMenu, "strMenuDelete"},
        {f.mnuPopupSearch, kMenu, "strMenuSearch"},
        {f.mnuPopupSearchOption[0], kMenu, "strMenuSearchIDNumber"},
        {f.mnuPopupSearchOption[1], kMenu, "strMenuSearchMemberName"},
        {f.mnuPopUpVerify, kMenu, "strMenuVerify"},
        {f.mnuSelectedMeasureInfoDelete, kMenu, "strMenuSelectDeleteMeasureData"},
        {f.mnuSelectedMemberInfoDelete, kMenu, "strMenuSelectDeleteMemberData"},
        {f.mnuInterface, kMenu, "strMenuInterFaceSetting"},
        {f.mnuInterfaceManager[0], kMenu, "strMenuInterFaceManager"},
        {f.mnuViewAllMemberList, kMenu, "strMenuViewAllMemeberList"},
        {f.mnuClearAllMemberList, kMenu, "strMenuClearAllMemberList"},
    });

    loadCaptions({
        {f.mnuELKSetting, "ELK_BLOODP_MACHINE", "strMenuELKBloodSetting"},
        {f.mnuELKManager[0], "ELK_BLOODP_MACHINE", "strMenuELKBloodManager"},
    });
    strBloodDataStandByText.clear();
    strBloodDataStandByText = GetString_ofINI("ELK_BLOODP_MACHINE", "strBloodDataStandByString", "");

    constexpr const char* kVerify = "INI_VERIFY_OPTION_TORVANELFRM";
    // The cancel button is the one entry outside the verify section: it shares the general cancel
    // word of the result options.
    loadCaptions({
        {f.fraSearchOption, kVerify, "strVerifyDataOption"},
        {f.optSearchOption[0], kVerify, "strVerifyDataIDOption"},
        {f.optSearchOption[1], kVerify, "strVerifyDataDATEOption"},
        {f.optSearchOption[2], kVerify, "strVerifyDataAllMember"},
        {f.lblVerifyStartIDNumber, kVerify, "strVerifyStartID"},
        {f.lblVerifyEndIDNumber, kVerify, "strVerifyEndID"},
        {f.lblVerifyStartDate, kVerify, "strVerifyStartDate"},
        {f.lblVerifyEndDate, kVerify, "strVerifyEndDate"},
        {f.cmdVerifyData, kVerify, "strVerifyDataSearch"},
        {f.cmdVerifyHide, kVerify, "strVerifyDataHide"},
        {f.cmdNUVAUSBCancel, "INI_RESULT_OPTION", "strCancel"},
    });
}
