#include "interface/member_import.h"

#include "database/database_files.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "interface/member_file.h"
#include "interface/spreadsheet_read.h"
#include "platform/checked_file.h"
#include "platform/dao.h"
#include "platform/msgbox.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

namespace modImportMemberInformation {

int intImportProgressShowMs = 500;

namespace {

constexpr int kMaxRows = 501;
constexpr int kMaxColumns = 21;  // A to U
// A member text file of any sensible size fits; a larger one is refused.
constexpr qint64 kTextFileLimit = 16 * 1024 * 1024;

// Shown only when the import takes a moment; Cancel stops it before the next batch.
struct Import_Progress {
    std::unique_ptr<QProgressDialog> dialog;
    bool closed = false;
    explicit Import_Progress(int lines) {
        dialog = std::make_unique<QProgressDialog>("Import member information", "Cancel", 0, lines,
                                                   frmTorvanel.form);
        dialog->setObjectName("frmImportProgress");
        dialog->setWindowModality(Qt::WindowModal);
        dialog->setMinimumDuration(intImportProgressShowMs);
        // Escape closes the window without its Cancel: that stops the import too.
        QObject::connect(dialog.get(), &QDialog::rejected, [this] { closed = true; });
        dialog->setValue(0);
    }
    bool step(int line) {
        dialog->setValue(line);
        return !dialog->wasCanceled() && !closed;
    }
};

// Lines registered in one transaction: a commit for each line would cost more
// than the line. Window events run only between batches, while no transaction is open.
constexpr int kLinesPerBatch = 50;

struct Import_Batch {
    bool open = false;
    int registered = 0;  // members of the batch, stored once it commits
    void begin() {
        open = objTodayMeasureDB.IsOpen();
        registered = 0;
        if (open) objTodayMeasureDB.BeginTrans();
    }
    // The members of the batch that are on the disk: all, or none when its commit failed.
    int end() {
        const int stored = registered;
        registered = 0;
        if (!open) return stored;
        open = false;
        try {
            objTodayMeasureDB.CommitTrans();
            return stored;
        } catch (const platform::DbError& e) {
            RunTimeErr_LogSave_To_File("Interface_MemberInfoFile_Read", Error_Text(e.number, e.description));
            // A commit that failed may leave its transaction open on the connection.
            try {
                if (objTodayMeasureDB.InTransaction()) objTodayMeasureDB.Rollback();
            } catch (const platform::DbError&) {
            }
            return -1;
        }
    }
    // The engine undid the batch's transaction itself (a write it could not make).
    bool lost() const { return open && !objTodayMeasureDB.InTransaction(); }
    ~Import_Batch() { end(); }
};

bool blankLine(const QStringList& fields) {
    for (const QString& f : fields)
        if (!f.trimmed().isEmpty()) return false;
    return true;
}

// Checks and registers each member (its fields); rejected ones with at least two
// fields are noted, their fields joined by the separator.
void importRows(const std::vector<QStringList>& rows, Member_File_Layout layout, Import_Result& result) {
    const int lines = static_cast<int>(rows.size());
    for (const QStringList& fields : rows)
        if (!blankLine(fields)) ++result.lines;
    Import_Progress progress(lines);
    Import_Batch batch;
    const auto endBatch = [&] {
        const int stored = batch.end();
        if (stored < 0) result.cut = true;
        else result.registered += stored;
        return stored >= 0;
    };
    for (int i = 0; i < lines; ++i) {
        if (i % kLinesPerBatch == 0) {
            if (!endBatch()) break;
            if (!progress.step(i)) {
                result.cancelled = true;
                break;
            }
            batch.begin();
        }
        const QStringList& fields = rows[static_cast<size_t>(i)];
        const Member_File_Check check = Interface_Member_Fields_Check(fields, layout, true);
        if (check.readError) result.failed = true;
        if (check.valid && !check.member.id_num.trimmed().isEmpty()) {
            if (Insert_And_Update_Interface_Member_Info(check.member, true)) {
                ++batch.registered;
                continue;
            }
            // A member that passed every check but could not be stored (a full
            // disk): the import stops here, keeping what its batch stored before,
            // unless the engine undid the batch itself.
            result.cut = true;
            if (batch.lost()) {
                batch.open = false;
                batch.registered = 0;
            }
            break;
        }
        if (check.fieldCount >= 2) {
            ++result.rejected;
            strImportErrorText +=
                QString::number(i + 1) + " line -> " + fields.join(Interface_Member_File_Separator()) + "\r\n";
        }
    }
    endBatch();
    progress.step(lines);
    if (result.registered > 0 && frmTorvanel.form) {
        Search_Option_Data_AddItem_To_ListBox_for_Member(byteSearchMemberOption, frmTorvanel.lstSearchContent);
        if (MainWindowPort.Current_Member_Name_Gender_Machine_Display_SQL)
            MainWindowPort.Current_Member_Name_Gender_Machine_Display_SQL(1, frmTorvanel.GridMemberInfo);
    }
}

// "N members of M lines registered." in the country's language.
QString registeredText(const Import_Result& result) {
    static const Country_Texts t{"%1 members of %2 lines registered.", "%1 Kunden von %2 Zeilen registriert.",
                                 "%2줄 중 %1명의 회원이 등록되었습니다.", "%2 行中已登记 %1 名会员。",
                                 "%2行のうち%1人の会員が登録されました。"};
    return Text_For_Country(t).arg(result.registered).arg(result.lines);
}

QString stoppedText() {
    static const Country_Texts t{
        "The import stopped before the end of the file. Import the file again to register the rest.",
        "Der Import wurde vor dem Ende der Datei beendet. Importieren Sie die Datei erneut, um den Rest zu "
        "registrieren.",
        "파일 끝까지 가져오기 전에 중단되었습니다. 나머지를 등록하려면 파일을 다시 가져오십시오.",
        "导入在文件结束前停止。请再次导入该文件以登记其余会员。",
        "ファイルの最後までインポートする前に中断されました。残りを登録するには、ファイルをもう一度インポートしてください。"};
    return Text_For_Country(t);
}

// The end of an import. Stopped early: no copy (the file stays to be imported
// again) and the counts. Otherwise the copy of the chosen file: BACKUP as stamp
// + its name, or ERROR as stamp + ".dat" with the warning window after a read
// error or when no member was registered.
void finishImport(const QString& path, const QString& stamp, Import_Result& result) {
    if (result.cancelled || result.cut) {
        platform::MsgBox(path + "\r\n\r\n" + registeredText(result) + "\r\n" + stoppedText(),
                         platform::vbExclamation);
        return;
    }
    const bool error = result.failed || result.registered == 0;
    const QString target = Interface_Dated_Target(error, stamp, error ? QString(".dat") : QFileInfo(path).fileName(),
                                                  QDate::currentDate());
    QString copyError;
    // The copy is owner-only, as the rest of the install.
    if (platform::Copy_File_Checked(path, target, &copyError, platform::kOwnerOnlyFile))
        result.copiedTo = target;
    else
        RunTimeErr_LogSave("Interface_DataFile_Conversion", "Cannot copy " + path + " to " + target + ": " + copyError);
    if (!error) return;
    const QString counts = result.registered == 0 ? registeredText(result) + "\r\n" : QString();
    strImportErrorText = path + "\r\n\r\n" + counts + strImportErrorText;
    if (QDialog* warning = Load_frmWarningMessage(strImportErrorText, frmTorvanel.form)) warning->exec();
}

// The lines of a text file; a line ends at CR LF, CR or LF.
QStringList textLines(const QString& path, bool& readable) {
    QFile file(path);
    readable = file.size() <= kTextFileLimit && file.open(QIODevice::ReadOnly);
    if (!readable) return {};
    QString text = Interface_Member_Text_Decode(file.readAll());
    if (Interface_Member_File_Layout() == Member_File_Layout::JapanModel) text.remove(QLatin1Char(' '));
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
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
    finishImport(path, stamp, result);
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
    finishImport(path, stamp, result);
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
