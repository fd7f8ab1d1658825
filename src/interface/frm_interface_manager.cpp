/*
 * Runs the modal window in which the user sets up the interface files: whether member files are
 * read, which measurement files are written, the two folders, the parts of the text file's name
 * and the separator within its lines. Loading creates the dialog, builds its controls, fills them
 * from the global setting variables and then connects the handlers, in that order. Everything
 * shares the one record f, which holds the control pointers and the working copies that clicks
 * change. Apply checks the input, copies controls and working copies into the globals and closes
 * the window; closing resets f, so the next load starts afresh.
 */
#include "interface/frm_interface_manager.h"

#include "database/frm_folder_select.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

// Tells the folder window which path is being chosen: 1 is the read folder, 2 the write folder, 0
// no choice in progress. pickFolder sets it around the call.
int intFolderSelectMode = 0;

// The window's controls and handlers (the main window has a Form_Control_Setting too).
namespace frmInterfaceManager {

const char* const kSection = "INI_INTERFACE_MANAGER_INFO";
// The default is decoded as UTF-8, so a caption with characters outside ASCII can be passed as a
// plain literal.
QString ini(const char* key, const char* def) { return GetString_ofINI(kSection, key, QString::fromUtf8(def)); }

// The pointers don't own their controls: these are children of the dialog and die with it. A null
// form means that no window is loaded, which the load, the unload and the sample function test.
struct FrmInterfaceManager_Controls {
    QDialog* form = nullptr;
    QCheckBox* chkInterfaceReadMemberInfoState = nullptr;
    QLineEdit* txtInterfaceFileReadPath = nullptr;
    QPushButton* cmdInterfaceFileReadPathSelect = nullptr;
    std::array<QRadioButton*, 2> optMemberinfoSaveAndTrans{};
    QCheckBox* chkInterfaceMakeMeasureInfoText = nullptr;
    QCheckBox* chkInterfaceMakeMeasureInfoJPG = nullptr;
    QCheckBox* chkInterfaceMakeMeasureInfoCSV = nullptr;
    QLineEdit* txtInterfaceFileWritePath = nullptr;
    QPushButton* cmdInterfaceFileWritePathSelect = nullptr;
    QCheckBox* chkMakeWholeOneFile = nullptr;
    QComboBox* cobMakeTXTFileType = nullptr;
    QGroupBox* fraManualSetting = nullptr;
    std::array<QComboBox*, 5> cobMakeTXTFormat{};
    std::array<QComboBox*, 4> cobFileNameSepMark{};
    QComboBox* cobIDFormat = nullptr;
    QLineEdit* txtUserChar = nullptr;
    QLabel* lblTextFileNameSample = nullptr;
    QComboBox* cobResultTextFileSeparationMark = nullptr;
    QLineEdit* txtManualSeparationMark = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdClose = nullptr;
    // Working copies of the eight values the handlers change.
    bool memberFile = false, saveOnly = false, text = false, jpg = false, csv = false, whole = false;
    // These start as the raw settings, which may be empty while the path boxes show the install
    // folder's default. Apply replaces them with the text of the boxes.
    QString readFolder, writeFolder;
};
// There is one record for one window. A member added here is set back to its default at unload by
// assigning a fresh record.
FrmInterfaceManager_Controls f;

// The code is the item's index in the part combos and also the number stored in the settings, so
// the order of both tables must stay. It must be 0 to 5, as no range is checked here. Null
// characters are stripped so that they can't end up in an item or the sample.
QString partText(int code) {
    static const char* const keys[] = {"strFileNameComboItemFirst",  "strFileNameComboItemSecond",
                                       "strFileNameComboItemThird",  "strFileNameComboItemFourth",
                                       "strFileNameComboItemFifth",  "strFileNameComboItemSixth"};
    static const char* const defaults[] = {"BLANK",     "Measure Date", "Measure Time",
                                           "Member ID", "Member Name",  "User-defined char"};
    return ini(keys[code], defaults[code]).remove(QChar(0));
}

// Shows the default name's pattern as date, time and the caption of the member ID item, joined by
// underscores. The caption stands in for a real ID, so the sample needs no member.
QString defaultSample() {
    const QDateTime now = QDateTime::currentDateTime();
    return now.toString("yyyyMMdd") + "_" + now.toString("HHmmss") + "_" + partText(3);
}

// Index 0 of the type combo is the default name, anything else the manual one. The manual sample
// reads the part and mark combos, so they must be filled before this runs.
void showSample() {
    f.lblTextFileNameSample->setText(f.cobMakeTXTFileType->currentIndex() == 0 ? defaultSample()
                                                                               : Make_TEXT_File_Name_Manual_Sample());
}

// The frame is the parent of these controls, so disabling it already blocks them. Setting each one
// too keeps its own enabled state in step with the frame.
void TEXT_File_Name_Used_Setting(bool enabled) {
    f.fraManualSetting->setEnabled(enabled);
    f.cobIDFormat->setEnabled(enabled);
    f.txtUserChar->setEnabled(enabled);
    for (QComboBox* c : f.cobMakeTXTFormat) c->setEnabled(enabled);
    for (QComboBox* c : f.cobFileNameSepMark) c->setEnabled(enabled);
}

// The line separator's manual item narrows the combo and shows the one-character box.
void showManualSeparator(bool manual) {
    // The 780 twips the combo gives up make room for the 600-twip box beside it, with 180 left for
    // the spacing.
    f.cobResultTextFileSeparationMark->setFixedWidth(platform::twipsToPixels(manual ? 1665 : 2445));
    f.txtManualSeparationMark->setVisible(manual);
    // Choosing the manual item puts the stored character back, not one typed earlier in this
    // window. Any other item empties the box, so Apply then stores an empty manual separator.
    f.txtManualSeparationMark->setText(manual ? strResultTextFileManualSep : QString());
}

void enableReadControls(bool on) {
    f.txtInterfaceFileReadPath->setEnabled(on);
    f.cmdInterfaceFileReadPathSelect->setEnabled(on);
    for (QRadioButton* o : f.optMemberinfoSaveAndTrans) o->setEnabled(on);
}

// The write folder while any export is on; the whole-file box while text or CSV is,
// unchecked whenever it becomes disabled.
void enableWriteControls() {
    // The path and its button serve all three exports, so one checked box is enough to enable
    // them.
    const bool any = f.chkInterfaceMakeMeasureInfoText->isChecked() || f.chkInterfaceMakeMeasureInfoJPG->isChecked() ||
                     f.chkInterfaceMakeMeasureInfoCSV->isChecked();
    f.txtInterfaceFileWritePath->setEnabled(any);
    f.cmdInterfaceFileWritePathSelect->setEnabled(any);
    const bool lines = f.chkInterfaceMakeMeasureInfoText->isChecked() || f.chkInterfaceMakeMeasureInfoCSV->isChecked();
    // setChecked does not emit clicked, so the whole-file box's handler doesn't run here and
    // f.whole keeps its old value. A caller that can change the text or CSV box has to copy the
    // state afterwards, as lineExportClicked does.
    if (!lines) f.chkMakeWholeOneFile->setChecked(false);
    f.chkMakeWholeOneFile->setEnabled(lines);
}

// Only supplies the text to show: an empty or blank setting appears as the default folder below
// the install folder, while the setting itself stays as it is until Apply.
QString shownFolder(const QString& setting, const char* fallback) {
    const QString trimmed = setting.trimmed();
    return trimmed.isEmpty() ? Install_Folder(fallback) : trimmed;
}

// Must run once per window, after buildControls, because it appends items to empty combos. Stored
// numbers are checked against the item count before they become an index, so a setting out of
// range selects a valid item.
void Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    f.cobMakeTXTFileType->addItems({ini("strComboItemDEFAULT", "DEFAULT"), ini("strComboItemManual", "MANUAL")});
    f.cobMakeTXTFileType->setCurrentIndex(tfMakeTextFileNameDefault ? 0 : 1);
    TEXT_File_Name_Used_Setting(!tfMakeTextFileNameDefault);

    // The order of this table is the order of the parts in the name and must match the pointer
    // table in cmdApply_Click, or a part would be loaded from one setting and saved to another.
    const int parts[] = {intTextFileNameFirstIndex, intTextFileNameSecondIndex, intTextFileNameThirdIndex,
                         intTextFileNameFourthIndex, intTextFileNameFifthIndex};
    for (size_t i = 0; i < f.cobMakeTXTFormat.size(); ++i) {
        for (int code = 0; code < 6; ++code) f.cobMakeTXTFormat[i]->addItem(partText(code));
        f.cobMakeTXTFormat[i]->setCurrentIndex(parts[i] >= 0 && parts[i] < 6 ? parts[i] : 0);
    }
    const int seps[] = {intTextFileNameFirstSep, intTextFileNameSecondSep, intTextFileNameThirdSep,
                        intTextFileNameFourthSep};
    for (size_t i = 0; i < f.cobFileNameSepMark.size(); ++i) {
        // The spaces only place the mark within the list. Sample and settings go by the index, 0
        // for none, 1 for a hyphen and 2 for an underscore, so the padded text never gets into a
        // name.
        f.cobFileNameSepMark[i]->addItems({partText(0), "     -", "     _"});
        f.cobFileNameSepMark[i]->setCurrentIndex(seps[i] >= 0 && seps[i] < 3 ? seps[i] : 0);
    }
    for (int n = 4; n <= 30; ++n) f.cobIDFormat->addItem(QString::number(n));
    // The items run from 4 to 30, so the index is the digit count less 4: a setting of 12 selects
    // index 8. A setting outside that range falls back to index 16, which is 20 digits.
    f.cobIDFormat->setCurrentIndex(intIDFormat >= 4 && intIDFormat <= 30 ? intIDFormat - 4 : 16);
    f.txtUserChar->setText(strUserDefineChar);

    f.cobResultTextFileSeparationMark->addItems({"        ,", "        |", ini("strComboItemManual", "MANUAL")});
    f.cobResultTextFileSeparationMark->setCurrentIndex(intResultTextFileSep >= 0 && intResultTextFileSep < 3
                                                           ? intResultTextFileSep
                                                           : 0);
    // Tests the setting, not the combo. The two agree, because a setting out of range selects
    // index 0 and isn't 2 either.
    showManualSeparator(intResultTextFileSep == 2);
    showSample();

    f.chkInterfaceReadMemberInfoState->setChecked(tfCheckMemberInfoFile);
    // True selects the first button, whose default caption is "Save only", and false the one that
    // also transmits. The click handlers and f.saveOnly use the same sense.
    f.optMemberinfoSaveAndTrans[tfOptionSaveAndTrans ? 0 : 1]->setChecked(true);
    enableReadControls(tfCheckMemberInfoFile);
    f.txtInterfaceFileReadPath->setText(shownFolder(strInterfaceReadFilePath, "INTERFACE/INTERFACE READ"));

    f.chkInterfaceMakeMeasureInfoText->setChecked(tfCheckMakeMeasureText);
    f.chkInterfaceMakeMeasureInfoJPG->setChecked(tfCheckMakeMeasureJPG);
    f.chkInterfaceMakeMeasureInfoCSV->setChecked(tfCheckMakeMeasureCSV);
    // Without text or CSV export there is no daily file: the setting itself is cleared.
    if (!tfCheckMakeMeasureText && !tfCheckMakeMeasureCSV) tfMakeWholeOneFile = false;
    f.chkMakeWholeOneFile->setChecked(tfMakeWholeOneFile);
    // Runs after the four boxes are set, since it derives the enabled states from them and would
    // uncheck the whole-file box if text and CSV were still unchecked.
    enableWriteControls();
    f.txtInterfaceFileWritePath->setText(shownFolder(strInterfaceWriteFilePath, "INTERFACE/INTERFACE WRITE"));

    // The working copies start equal to the settings, so a box the user doesn't touch is written
    // back unchanged by Apply. They are taken after tfMakeWholeOneFile may have been cleared
    // above.
    f.memberFile = tfCheckMemberInfoFile;
    f.readFolder = strInterfaceReadFilePath;
    f.saveOnly = tfOptionSaveAndTrans;
    f.text = tfCheckMakeMeasureText;
    f.jpg = tfCheckMakeMeasureJPG;
    f.csv = tfCheckMakeMeasureCSV;
    f.whole = tfMakeWholeOneFile;
    f.writeFolder = strInterfaceWriteFilePath;
}

// Gives the stored folders one form, trimmed and ending in a slash, so that a file name can be
// appended directly: "D:/out" becomes "D:/out/", and "D:/out/" stays.
QString withSlash(const QString& folder) {
    const QString t = folder.trimmed();
    return t.endsWith('/') ? t : t + "/";
}

// mkdir creates just the last level, so the parent folder must exist. A failure is logged and
// Apply goes on, with the setting already stored.
void makeFolder(const QString& folder) {
    if (QDir(folder).exists()) return;
    if (!QDir().mkdir(folder)) RunTimeErr_LogSave("cmdApply_Click", "Cannot create the folder " + folder);
}

// Both checks come before the first assignment to a setting, so a return from either leaves the
// settings as they were and the window open for correction.
void cmdApply_Click() {
    Fill_LogSave("FUNCTIOM", "cmdApply_Click", 4);
    const int digits = f.cobIDFormat->currentText().toInt();
    // Asks only when the length is shorter than the IDs in use and differs from the stored one.
    // With IDs of 10 digits and a setting of 12, choosing 8 asks; once 8 is stored, a later Apply
    // with 8 does not.
    if (digits < intUsedIDNumberLength && digits != intIDFormat) {
        QString text = ini("strIDFormatComment", "");
        // In the language text a bar stands for a line break, and the two marks take the length in
        // use and the length chosen.
        text.replace("|", "\r\n")
            .replace("%BP_ID%", QString::number(intUsedIDNumberLength))
            .replace("%IN_ID%", QString::number(digits));
        if (platform::MsgBox(text, platform::vbOKCancel, "Torvanel") == platform::vbCancel) {
            f.cobIDFormat->setFocus();
            return;
        }
    }
    // The manual item needs a character. The text is trimmed first, so a single space counts as
    // empty too.
    if (f.cobResultTextFileSeparationMark->currentIndex() == 2 && f.txtManualSeparationMark->text().trimmed().isEmpty()) {
        if (strMultiCountry == "KOREA")
            platform::MsgBox(QString::fromUtf8("텍스트 파일내에 결과 값의 항목간 구분자가 공백입니다.\r\n\r\n"
                                               "결과 파일을 텍스트로 저장하기 위해서는 반드시 입력되어야 합니다."));
        else if (strMultiCountry == "CHINA")
            platform::MsgBox(QString::fromUtf8("text文件内各项检测值之间有空白\r\n\r\n检测报告保存为text,必须输入"));
        f.txtManualSeparationMark->setFocus();
        return;
    }
    // The folders come from the path boxes, so a default shown for an empty setting is stored as
    // the real folder from here on.
    f.readFolder = withSlash(f.txtInterfaceFileReadPath->text());
    f.writeFolder = withSlash(f.txtInterfaceFileWritePath->text());
    tfCheckMemberInfoFile = f.memberFile;
    strInterfaceReadFilePath = f.readFolder;
    tfCheckMakeMeasureText = f.text;
    tfCheckMakeMeasureJPG = f.jpg;
    tfCheckMakeMeasureCSV = f.csv;
    tfMakeWholeOneFile = f.whole;
    strInterfaceWriteFilePath = f.writeFolder;
    tfOptionSaveAndTrans = f.saveOnly;
    makeFolder(strInterfaceReadFilePath);
    makeFolder(strInterfaceWriteFilePath);

    tfMakeTextFileNameDefault = f.cobMakeTXTFileType->currentIndex() == 0;
    // Pointers to the settings let one loop store all five parts. The table needs an entry for
    // each combo, in the order used when they were filled.
    int* const parts[] = {&intTextFileNameFirstIndex, &intTextFileNameSecondIndex, &intTextFileNameThirdIndex,
                          &intTextFileNameFourthIndex, &intTextFileNameFifthIndex};
    for (size_t i = 0; i < f.cobMakeTXTFormat.size(); ++i) *parts[i] = f.cobMakeTXTFormat[i]->currentIndex();
    int* const seps[] = {&intTextFileNameFirstSep, &intTextFileNameSecondSep, &intTextFileNameThirdSep,
                         &intTextFileNameFourthSep};
    for (size_t i = 0; i < f.cobFileNameSepMark.size(); ++i) *seps[i] = f.cobFileNameSepMark[i]->currentIndex();
    intResultTextFileSep = f.cobResultTextFileSeparationMark->currentIndex();
    // Under the manual item this can't be empty, thanks to the check above. Under the other two
    // the box was cleared when it was hidden, so an empty text is stored.
    strResultTextFileManualSep = f.txtManualSeparationMark->text().trimmed();
    intIDFormat = digits;
    strUserDefineChar = f.txtUserChar->text().trimmed();
    // Closing resets f through done(), which leaves its pointers null. Nothing may use f after
    // this call.
    f.form->close();
}

void cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    // A manual separator without a character can't be used, so leaving the window in that state
    // sets the separator back to the first item, the comma.
    if (f.cobResultTextFileSeparationMark->currentIndex() == 2 && f.txtManualSeparationMark->text().trimmed().isEmpty())
        intResultTextFileSep = 0;
    f.form->close();
}

// Relies on the folder window returning only after the choice, because the result is read from
// strInterfaceFilePath on the next line. The path goes into the box alone; the setting follows at
// Apply.
void pickFolder(int mode) {
    intFolderSelectMode = mode;
    Show_frmFolderSelect();
    (mode == 1 ? f.txtInterfaceFileReadPath : f.txtInterfaceFileWritePath)->setText(strInterfaceFilePath);
    intFolderSelectMode = 0;
}

// The text and CSV boxes: checking one enables the write folder and the whole-file
// box; unchecking follows the enabling rules of the three boxes.
void lineExportClicked(QCheckBox* box, bool& copy) {
    copy = box->isChecked();
    enableWriteControls();
    // Must follow enableWriteControls, which may just have unchecked the box. If text was the only
    // line export and is unchecked, f.whole becomes false here and Apply stores no daily file.
    f.whole = f.chkMakeWholeOneFile->isChecked();
}

// Ties the shared record to the window's life. The open flag is set by the show hook and cleared
// at unload, and it decides whether the handlers act.
class InterfaceManagerWindow : public platform::Form_Dialog {
public:
    explicit InterfaceManagerWindow(QWidget* parent) : platform::Form_Dialog(parent) {
        form.show = [] { tfInterfaceManagerWindowOpen = true; };
    }

protected:
    void done(int r) override {
        // The base call ends the dialog first; the object still exists afterwards, so the unload
        // can run on it.
        QDialog::done(r);
        unload();
    }
    // Covers a window destroyed without passing through done(), for instance together with its
    // parent.
    ~InterfaceManagerWindow() override { unload(); }

private:
    void unload() {
        // Makes a second unload harmless: once done() has reset f, the destructor finds another
        // value there and leaves it alone, even if a new window has been loaded since.
        if (f.form != this) return;
        tfInterfaceManagerWindowOpen = false;
        Trace_Window_Unload("InterfaceManager");
        f = FrmInterfaceManager_Controls{};
    }
};

// A handler acts only while the window is open, so filling the controls triggers nothing.
template <class Signal, class Sender, class Handler>
void on(Sender* sender, Signal signal, Handler handler) {
    // f.form is the context object, so it must be set before connecting, and the connections end
    // with the dialog. The generic lambda drops the signal's arguments, which lets handlers
    // without parameters serve every signal used here.
    QObject::connect(sender, signal, f.form, [handler](auto&&...) {
        if (tfInterfaceManagerWindowOpen) handler();
    });
}

// Creates controls and layout without any setting values. Each control gets its parent at
// creation, which is what later deletes it.
void buildControls() {
    QDialog* w = f.form;
    auto* outer = new QGroupBox(ini("strInterfaceManagerTitle", "Interface Set"), w);
    auto* grid = new QGridLayout(outer);

    auto* member = new QGroupBox(ini("strInterfaceReadMemberInfo", "Member Info Setting For Interface"), outer);
    auto* ml = new QVBoxLayout(member);
    f.chkInterfaceReadMemberInfoState =
        new QCheckBox(ini("strCheckInterfaceReadMemberInfo", "Used Member Info File For Interface"), member);
    f.txtInterfaceFileReadPath = new QLineEdit(member);
    f.cmdInterfaceFileReadPathSelect = new QPushButton("...", member);
    // The two radio buttons share one parent, so Qt makes them exclusive, and checking one
    // unchecks the other.
    f.optMemberinfoSaveAndTrans[0] = new QRadioButton(ini("strInterfaceReadSaveOnly", "Save only"), member);
    f.optMemberinfoSaveAndTrans[1] =
        new QRadioButton(ini("strInterfaceReadSaveAndSend", "Save and transmit the member"), member);
    auto* readRow = new QHBoxLayout;
    readRow->addWidget(f.txtInterfaceFileReadPath, 1);
    readRow->addWidget(f.cmdInterfaceFileReadPathSelect);
    ml->addWidget(f.chkInterfaceReadMemberInfoState);
    ml->addLayout(readRow);
    ml->addWidget(f.optMemberinfoSaveAndTrans[0]);
    ml->addWidget(f.optMemberinfoSaveAndTrans[1]);
    ml->addStretch();

    auto* exportBox = new QGroupBox(ini("strInterfaceWriteMeasureInfo", "Make Measure Info  For Interface"), outer);
    auto* el = new QVBoxLayout(exportBox);
    f.chkInterfaceMakeMeasureInfoText =
        new QCheckBox(ini("strCheckInterfaceWriteTXT", "Make File For Measure Info (.TXT)"), exportBox);
    f.chkInterfaceMakeMeasureInfoJPG =
        new QCheckBox(ini("strCheckInterfaceWriteJPG", "Make File For Measure Info (.JPG)"), exportBox);
    f.chkInterfaceMakeMeasureInfoCSV =
        new QCheckBox(ini("strCheckInterfaceWriteCSV", "Make File For Measure Info (.CSV)"), exportBox);
    f.txtInterfaceFileWritePath = new QLineEdit(exportBox);
    f.cmdInterfaceFileWritePathSelect = new QPushButton("...", exportBox);
    f.chkMakeWholeOneFile = new QCheckBox(ini("strMakeWholeOneFile", "Make Measure Whole One File"), exportBox);
    auto* writeRow = new QHBoxLayout;
    writeRow->addWidget(f.txtInterfaceFileWritePath, 1);
    writeRow->addWidget(f.cmdInterfaceFileWritePathSelect);
    for (QWidget* c : std::initializer_list<QWidget*>{f.chkInterfaceMakeMeasureInfoText, f.chkInterfaceMakeMeasureInfoJPG,
                                                      f.chkInterfaceMakeMeasureInfoCSV})
        el->addWidget(c);
    el->addLayout(writeRow);
    el->addWidget(f.chkMakeWholeOneFile);
    // Paths can't be typed; the user changes them through the folder window.
    for (QLineEdit* path : {f.txtInterfaceFileReadPath, f.txtInterfaceFileWritePath}) path->setReadOnly(true);

    auto* names = new QGroupBox(ini("strTEXTFileNameDetailSetting", "TXT File Detail Setting"), outer);
    auto* nl = new QGridLayout(names);
    f.cobMakeTXTFileType = new QComboBox(names);
    nl->addWidget(new QLabel(ini("strTEXTFileNameDefault", "Make Text File Default or Manual"), names), 0, 0);
    nl->addWidget(f.cobMakeTXTFileType, 0, 1);
    f.fraManualSetting = new QGroupBox(ini("strManualSetting", "Text File Name Manual Setting"), names);
    auto* fl = new QGridLayout(f.fraManualSetting);
    static const char* const sepKeys[] = {"strSepMark1", "strSepMark2", "strSepMark3", "strSepMark4"};
    // The nine choices (part, mark, part, ...) in three rows of three, each under
    // its label, so the window fits a 1024-pixel screen in the bold 12-point font.
    auto place = [&](QWidget* label, QComboBox* combo, int slot) {
        // Slots count from left to right, three to a row, and each takes a grid row for the label
        // and one for the combo. Slot 4 gives row 2, column 1, with its combo in row 3. The nine
        // slots fill rows 0 to 5, so the ID format and user text below start at row 6.
        const int row = slot / 3 * 2, column = slot % 3;
        fl->addWidget(label, row, column);
        fl->addWidget(combo, row + 1, column);
    };
    for (int i = 0; i < 5; ++i) {
        f.cobMakeTXTFormat[i] = new QComboBox(f.fraManualSetting);
        f.cobMakeTXTFormat[i]->setObjectName(QString("cobMakeTXTFormat_%1").arg(i));
        place(new QLabel(QString("%1.").arg(i + 1), f.fraManualSetting), f.cobMakeTXTFormat[i], 2 * i);
        // Five parts have four marks between them, so the last part ends the loop before a mark is
        // made. Parts take the even slots and marks the odd ones.
        if (i == 4) break;
        f.cobFileNameSepMark[i] = new QComboBox(f.fraManualSetting);
        f.cobFileNameSepMark[i]->setObjectName(QString("cobFileNameSepMark_%1").arg(i));
        // The temporary UTF-8 bytes live until the end of this full expression, long enough for
        // ini to turn them into its own string.
        place(new QLabel(ini(sepKeys[i], QString("SepMark %1.").arg(i + 1).toUtf8().constData()), f.fraManualSetting),
              f.cobFileNameSepMark[i], 2 * i + 1);
    }
    f.cobIDFormat = new QComboBox(f.fraManualSetting);
    f.txtUserChar = new QLineEdit(f.fraManualSetting);
    f.txtUserChar->setMaxLength(20);
    fl->addWidget(new QLabel(ini("strIDFormat", "ID Format : "), f.fraManualSetting), 6, 0);
    fl->addWidget(f.cobIDFormat, 7, 0);
    fl->addWidget(new QLabel(ini("strUserDefineChar", "User-Define Char : "), f.fraManualSetting), 6, 1, 1, 2);
    fl->addWidget(f.txtUserChar, 7, 1, 1, 2);
    nl->addWidget(f.fraManualSetting, 1, 0, 1, 3);
    nl->addWidget(new QLabel(ini("strTEXTFileNameExample", "FileName Example"), names), 2, 0);
    f.lblTextFileNameSample = new QLabel(names);
    f.lblTextFileNameSample->setFrameShape(QFrame::Box);
    f.lblTextFileNameSample->setAlignment(Qt::AlignCenter);
    nl->addWidget(f.lblTextFileNameSample, 3, 0, 1, 3);
    nl->addWidget(new QLabel(ini("strResultTextFileItemSeparationMark", "Result TEXT File Item Separation Mark Setting"),
                             names),
                  4, 0);
    f.cobResultTextFileSeparationMark = new QComboBox(names);
    f.txtManualSeparationMark = new QLineEdit(names);
    // The separator is a single character, so the box accepts no more.
    f.txtManualSeparationMark->setMaxLength(1);
    f.txtManualSeparationMark->setAlignment(Qt::AlignCenter);
    f.txtManualSeparationMark->setFixedWidth(platform::twipsToPixels(600));
    auto* sepRow = new QHBoxLayout;
    sepRow->addWidget(f.cobResultTextFileSeparationMark);
    sepRow->addWidget(f.txtManualSeparationMark);
    sepRow->addStretch();
    nl->addLayout(sepRow, 4, 1, 1, 2);

    grid->addWidget(member, 0, 0);
    grid->addWidget(exportBox, 1, 0);
    grid->addWidget(names, 0, 1, 2, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    // The combos as wide as their short items, so the window keeps its design width.
    for (QComboBox* combo : names->findChildren<QComboBox*>()) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The search also reaches the combos inside the manual frame. The ID combo needs less
        // room, as its items have at most two digits.
        combo->setMinimumContentsLength(combo == f.cobIDFormat ? 3 : 6);
    }

    f.cmdApply = new QPushButton(ini("strInterfaceApply", "Apply"), w);
    f.cmdClose = new QPushButton(ini("strInterfaceClose", "Close"), w);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(f.cmdApply);
    buttons->addWidget(f.cmdClose);
    auto* top = new QVBoxLayout(w);
    top->addWidget(outer);
    top->addLayout(buttons);

    // Object names for the tests and the trace: the control names.
    const std::pair<QObject*, const char*> named[] = {
        {f.chkInterfaceReadMemberInfoState, "chkInterfaceReadMemberInfoState"},
        {f.txtInterfaceFileReadPath, "txtInterfaceFileReadPath"},
        {f.cmdInterfaceFileReadPathSelect, "cmdInterfaceFileReadPathSelect"},
        {f.optMemberinfoSaveAndTrans[0], "optMemberinfoSaveAndTrans_0"},
        {f.optMemberinfoSaveAndTrans[1], "optMemberinfoSaveAndTrans_1"},
        {f.chkInterfaceMakeMeasureInfoText, "chkInterfaceMakeMeasureInfoText"},
        {f.chkInterfaceMakeMeasureInfoJPG, "chkInterfaceMakeMeasureInfoJPG"},
        {f.chkInterfaceMakeMeasureInfoCSV, "chkInterfaceMakeMeasureInfoCSV"},
        {f.txtInterfaceFileWritePath, "txtInterfaceFileWritePath"},
        {f.cmdInterfaceFileWritePathSelect, "cmdInterfaceFileWritePathSelect"},
        {f.chkMakeWholeOneFile, "chkMakeWholeOneFile"},
        {f.cobMakeTXTFileType, "cobMakeTXTFileType"},
        {f.fraManualSetting, "fraManualSetting"},
        {f.cobIDFormat, "cobIDFormat"},
        {f.txtUserChar, "txtUserChar"},
        {f.lblTextFileNameSample, "lblTextFileNameSample"},
        {f.cobResultTextFileSeparationMark, "cobResultTextFileSeparationMark"},
        {f.txtManualSeparationMark, "txtManualSeparationMark"},
        {f.cmdApply, "cmdApply"},
        {f.cmdClose, "cmdClose"},
    };
    for (const auto& [object, name] : named) object->setObjectName(name);
}

// Runs after the controls are filled. The boxes and radio buttons use clicked, and the type and
// separator combos activated, signals which only the user's action emits and not a setter.
void connectHandlers() {
    on(f.cobMakeTXTFileType, QOverload<int>::of(&QComboBox::activated), [] {
        TEXT_File_Name_Used_Setting(f.cobMakeTXTFileType->currentIndex() == 1);
        showSample();
    });
    // Each change redraws the whole sample. These combos are enabled only for the manual name, so
    // the sample then shows the manual pattern.
    for (QComboBox* c : f.cobMakeTXTFormat) on(c, QOverload<int>::of(&QComboBox::currentIndexChanged), showSample);
    for (QComboBox* c : f.cobFileNameSepMark) on(c, QOverload<int>::of(&QComboBox::currentIndexChanged), showSample);
    on(f.txtUserChar, &QLineEdit::textChanged, showSample);
    on(f.cobResultTextFileSeparationMark, QOverload<int>::of(&QComboBox::activated),
       [] { showManualSeparator(f.cobResultTextFileSeparationMark->currentIndex() == 2); });
    on(f.chkInterfaceReadMemberInfoState, &QCheckBox::clicked, [] {
        f.memberFile = f.chkInterfaceReadMemberInfoState->isChecked();
        enableReadControls(f.memberFile);
    });
    on(f.optMemberinfoSaveAndTrans[0], &QRadioButton::clicked, [] { f.saveOnly = true; });
    on(f.optMemberinfoSaveAndTrans[1], &QRadioButton::clicked, [] { f.saveOnly = false; });
    on(f.chkInterfaceMakeMeasureInfoText, &QCheckBox::clicked,
       [] { lineExportClicked(f.chkInterfaceMakeMeasureInfoText, f.text); });
    on(f.chkInterfaceMakeMeasureInfoCSV, &QCheckBox::clicked,
       [] { lineExportClicked(f.chkInterfaceMakeMeasureInfoCSV, f.csv); });
    // The picture export has no part in the whole-file rule, so only the write folder's state can
    // change here and f.whole needs no copying.
    on(f.chkInterfaceMakeMeasureInfoJPG, &QCheckBox::clicked, [] {
        f.jpg = f.chkInterfaceMakeMeasureInfoJPG->isChecked();
        enableWriteControls();
    });
    on(f.chkMakeWholeOneFile, &QCheckBox::clicked, [] { f.whole = f.chkMakeWholeOneFile->isChecked(); });
    on(f.cmdInterfaceFileReadPathSelect, &QPushButton::clicked, [] { pickFolder(1); });
    on(f.cmdInterfaceFileWritePathSelect, &QPushButton::clicked, [] { pickFolder(2); });
    on(f.cmdApply, &QPushButton::clicked, cmdApply_Click);
    on(f.cmdClose, &QPushButton::clicked, cmdClose_Click);
}

}  // namespace frmInterfaceManager

using namespace frmInterfaceManager;

// Returns an empty text when no window is loaded, since the name is read from the controls and not
// from the settings. Date and time are the current ones; member ID and name appear as their
// captions.
QString Make_TEXT_File_Name_Manual_Sample() {
    if (!f.form) return {};
    const QDateTime now = QDateTime::currentDateTime();
    QString sample;
    for (size_t i = 0; i < f.cobMakeTXTFormat.size(); ++i) {
        switch (f.cobMakeTXTFormat[i]->currentIndex()) {
        case 1: sample += now.toString("yyyyMMdd"); break;
        case 2: sample += now.toString("HHmmss"); break;
        case 3: sample += partText(3); break;
        case 4: sample += partText(4); break;
        case 5:
            strUserDefineChar = f.txtUserChar->text().trimmed();
            sample += strUserDefineChar;
            break;
        default: break;
        }
        // A mark is added by its own choice, whatever the parts beside it are. Member ID,
        // underscore, date, hyphen and then blanks give the ID caption, "_", the date and a
        // closing "-". The fifth part has no mark after it.
        if (i < f.cobFileNameSepMark.size()) {
            const int sep = f.cobFileNameSepMark[i]->currentIndex();
            sample += sep == 1 ? "-" : sep == 2 ? "_" : "";
        }
    }
    return sample;
}

QDialog* Load_frmInterfaceManager() {
    // A window already loaded is returned as it is, with the user's edits, so there are never two
    // sharing f.
    if (f.form) return f.form;
    Trace_Window_Load("InterfaceManager");
    // Stored before buildControls and connectHandlers, which use f.form as parent and as context.
    f.form = new InterfaceManagerWindow(frmTorvanel.form);
    f.form->setObjectName("frmInterfaceManager");
    f.form->setAttribute(Qt::WA_DeleteOnClose);
    f.form->setWindowTitle(ini("strFormInterfaceManager", "Interface Manager"));
    f.form->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    f.form->resize(platform::twipsToPixels(13950), platform::twipsToPixels(7545));
    f.form->setFont(QFont("Times New Roman", 12, QFont::Bold));
    buildControls();
    Change_Font_Name_Each_Country(f.form);
    frmInterfaceManager::Form_Control_Setting();
    connectHandlers();
    intFolderSelectMode = 0;
    return f.form;
}

void Show_frmInterfaceManager() {
    QDialog* w = Load_frmInterfaceManager();
    // exec blocks until the window closes. With WA_DeleteOnClose set, the dialog is deleted by
    // then, so w must not be used afterwards.
    if (w) w->exec();
}
