#include "interface/member_import.h"

#include "database/database_files.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/progress.h"
#include "interface/member_file.h"
#include "interface/spreadsheet_read.h"
#include "platform/checked_file.h"
#include "platform/codepage.h"
#include "platform/dao.h"
#include "platform/msgbox.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

namespace modImportMemberInformation {

namespace {

constexpr int kMaxRows = 501;
constexpr int kMaxColumns = 21;  // A to U
// A member text file of any sensible size fits; a larger one is refused.
constexpr qint64 kTextFileLimit = 16 * 1024 * 1024;

// Shown only when the import takes a moment; Cancel stops after the current line.
struct Import_Progress {
    std::unique_ptr<QProgressDialog> dialog;
    explicit Import_Progress(int lines) {
        dialog = std::make_unique<QProgressDialog>("Import member information", "Cancel", 0, lines,
                                                   frmTorvanel.form);
        dialog->setObjectName("frmImportProgress");
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(500);
        dialog->setValue(0);
    }
    bool step(int line) {
        dialog->setValue(line);
        return !dialog->wasCanceled();
    }
};

// Lines registered in one transaction: a commit for each line would cost more
// than the line. Window events run only between batches, while no transaction is open.
constexpr int kLinesPerBatch = 50;

struct Import_Batch {
    bool open = false;
    void begin() {
        open = objTodayMeasureDB.IsOpen();
        if (open) objTodayMeasureDB.BeginTrans();
    }
    void end() {
        if (!open) return;
        open = false;
        try {
            objTodayMeasureDB.CommitTrans();
        } catch (const platform::DbError& e) {
            RunTimeErr_LogSave_To_File("Interface_MemberInfoFile_Read", Error_Text(e.number, e.description));
        }
    }
    ~Import_Batch() { end(); }
};

// Checks and registers each member (its fields); rejected ones with at least two
// fields are noted, their fields joined by the separator.
void importRows(const std::vector<QStringList>& rows, Member_File_Layout layout, Import_Result& result) {
    const int lines = static_cast<int>(rows.size());
    Import_Progress progress(lines);
    Import_Batch batch;
    for (int i = 0; i < lines; ++i) {
        if (i % kLinesPerBatch == 0) {
            batch.end();
            if (!progress.step(i)) {
                result.cancelled = true;
                break;
            }
            batch.begin();
        }
        const QStringList& fields = rows[static_cast<size_t>(i)];
        const Member_File_Check check = Interface_Member_Fields_Check(fields, layout, true);
        if (check.readError) result.failed = true;
        const bool registered = check.valid && !check.member.id_num.trimmed().isEmpty() &&
                                Insert_And_Update_Interface_Member_Info(check.member, true);
        if (registered) {
            ++result.registered;
        } else if (check.fieldCount >= 2) {
            ++result.rejected;
            strImportErrorText +=
                QString::number(i + 1) + " line -> " + fields.join(Interface_Member_File_Separator()) + "\r\n";
        }
    }
    batch.end();
    progress.step(lines);
    if (result.registered > 0 && frmTorvanel.form) {
        Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, frmTorvanel.lstSearchContent);
        if (MainWindowPort.Current_Member_Name_Gender_Machine_Display_SQL)
            MainWindowPort.Current_Member_Name_Gender_Machine_Display_SQL(1, frmTorvanel.GridMemberInfo);
    }
}

// The copy of the chosen file: BACKUP as stamp + its name, or ERROR as stamp + ".dat"
// with the warning window.
void copyChosenFile(const QString& path, const QString& stamp, Import_Result& result) {
    const QString target = Interface_Dated_Target(result.failed, stamp,
                                                  result.failed ? QString(".dat") : QFileInfo(path).fileName(),
                                                  QDate::currentDate());
    QString error;
    // The copy is owner-only, as the rest of the install.
    if (platform::Copy_File_Checked(path, target, &error, platform::kOwnerOnlyFile))
        result.copiedTo = target;
    else
        RunTimeErr_LogSave("Interface_DataFile_Conversion", "Cannot copy " + path + " to " + target + ": " + error);
    if (!result.failed) return;
    strImportErrorText = path + "\r\n\r\n" + strImportErrorText;
    if (QDialog* warning = Load_frmWarningMessage(strImportErrorText, frmTorvanel.form)) warning->exec();
}

QStringList textLines(const QString& path, bool& readable) {
    QFile file(path);
    readable = file.size() <= kTextFileLimit && file.open(QIODevice::ReadOnly);
    if (!readable) return {};
    QString text = platform::decodeCodePage(file.readAll(), platform::codePageForCountry(strMultiCountry));
    if (Interface_Member_File_Layout() == Member_File_Layout::JapanModel) text.remove(QLatin1Char(' '));
    QStringList lines = text.split("\r\n");
    return lines;
}

Import_Result Interface_DataFile_Conversion(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Interface_DataFile_Conversion " + path, 4);
    Import_Result result;
    strImportErrorText.clear();
    const QString stamp = Interface_File_Stamp(QTime::currentTime());
    bool readable = false;
    const QStringList lines = textLines(path, readable);
    if (readable) {
        std::vector<QStringList> rows;
        rows.reserve(static_cast<size_t>(lines.size()));
        for (const QString& line : lines) rows.push_back(line.split(Interface_Member_File_Separator()));
        importRows(rows, Interface_Member_File_Layout(), result);
    } else {
        RunTimeErr_LogSave("Interface_DataFile_Conversion", "Cannot read " + path);
        result.failed = true;
    }
    copyChosenFile(path, stamp, result);
    return result;
}

Import_Result Interface_Excel_DataFile_Conversion(const QString& path) {
    Fill_LogSave("FUNCTIOM", "Interface_Excel_DataFile_Conversion " + path, 4);
    Import_Result result;
    strImportErrorText.clear();
    const QString stamp = Interface_File_Stamp(QTime::currentTime());
    std::vector<QStringList> cells;
    QString error;
    if (Read_First_Worksheet(path, kMaxRows, kMaxColumns, cells, error)) {
        importRows(Worksheet_Rows_As_Fields(cells), Member_File_Layout::Standard, result);
    } else {
        platform::MsgBox("fuReadExcelData : " + error + "   0", platform::vbOKOnly);
        result.failed = true;
    }
    copyChosenFile(path, stamp, result);
    return result;
}

}  // namespace

std::vector<QStringList> Worksheet_Rows_As_Fields(const std::vector<QStringList>& cells) {
    std::vector<QStringList> lines;
    if (cells.empty()) return lines;
    int columns = 0;
    while (columns < std::min<int>(kMaxColumns, cells[0].size()) && !cells[0][columns].isEmpty()) ++columns;
    for (size_t r = 0; r < cells.size() && r < kMaxRows; ++r) {
        const QStringList& row = cells[r];
        if (row.isEmpty() || row[0].trimmed().isEmpty()) break;
        QStringList fields;
        bool ended = false;
        for (int c = 0; c < columns; ++c) {
            ended = ended || c >= row.size() || row[c].isEmpty();
            fields << (ended ? QString() : row[c]);
        }
        lines.push_back(fields);
    }
    return lines;
}

Import_Result Checked_Member_Information_File_Exist_State(const QString& strPath) {
    Fill_LogSave("FUNCTIOM", "Checked_Member_Information_File_Exist_State", 4);
    const QFileInfo info(strPath);
    if (!info.isFile()) return {};
    const QString name = info.fileName();
    if (name.contains(".txt")) return Interface_DataFile_Conversion(info.filePath());
    if (name.contains(".xls")) return Interface_Excel_DataFile_Conversion(info.filePath());
    return {};
}

}  // namespace modImportMemberInformation
