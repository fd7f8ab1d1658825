/*
 * Holds the shared values and text record of the measurement in hand, with the steps that clear,
 * fill, copy and restore them. Numbers put in the record wait as pending values until Get or Text
 * asks for their text. Measure_Variable_Init also advances a counter, by which
 * Received_Measure_Put_Back tells whether a kept copy has been overtaken.
 */
#include "devicelink/decode/received_measure.h"

#include "devicelink/link_state.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "platform/local_clock.h"
#include "platform/vbformat.h"


Received_Measure_Values_Structure Received_Measure_Values;
Received_Measure_Record_Structure Received_Measure_Record;

namespace {

// Records cleared so far (one a record received).
uint64_t gRecordsCleared = 0;

// Expanded from the same list as rmr::Field, so a field's enumerator is also its index here.
constexpr int kWidths[rmr::kFieldCount] = {
#define TORVANEL_RMR_WIDTH(name, width) width,
    TORVANEL_RECEIVED_RECORD_FIELDS(TORVANEL_RMR_WIDTH)
#undef TORVANEL_RMR_WIDTH
};

// The blank of every field, made once: a cleared record shares these texts
// (every state report clears the record, and most fields stay blank).
const std::array<QString, rmr::kFieldCount>& blankFields() {
    // Made on first use, so the global record above can be constructed from it during static
    // initialisation.
    static const std::array<QString, rmr::kFieldCount> blanks = [] {
        std::array<QString, rmr::kFieldCount> made;
        for (int f = 0; f < rmr::kFieldCount; ++f) made[f] = QString(kWidths[f], QChar(' '));
        return made;
    }();
    return blanks;
}

}  // namespace

int rmr::Width(Field field) { return field >= 0 && field < kFieldCount ? kWidths[field] : 0; }

Received_Measure_Record_Structure::Received_Measure_Record_Structure() : fields_(blankFields()) {}

void Received_Measure_Record_Structure::Set(rmr::Field field, const QString& text) {
    // Drops a number still waiting in this field; otherwise the next Get would write it over this
    // text.
    pending_[field].form = Pending::None;
    fields_[field] = LSet_Text(text, kWidths[field]);
    blank_ = false;
}

// The old text stays in fields_ until make replaces it, so reads must go through Get. For example,
// 45 set in age (width 3) is read as "45" and one blank.
void Received_Measure_Record_Structure::Set_Whole(rmr::Field field, int32_t value) {
    Pending& p = pending_[field];
    p.form = Pending::Whole;
    p.whole = value;
    blank_ = false;
}

void Received_Measure_Record_Structure::Set_Single(rmr::Field field, float value) {
    Pending& p = pending_[field];
    p.form = Pending::Single;
    p.single = value;
    p.decimalSymbol = platform::vbDecimalSymbol();
    blank_ = false;
}

// Const because Get calls it while reading; the members it changes are mutable. Clearing the form
// makes the conversion happen once per set number.
void Received_Measure_Record_Structure::make(rmr::Field field) const {
    Pending& p = pending_[field];
    const QString text = p.form == Pending::Whole ? QString::number(p.whole) : platform::vbCStr(p.single, p.decimalSymbol);
    p.form = Pending::None;
    fields_[field] = LSet_Text(text, kWidths[field]);
}

QString Received_Measure_Record_Structure::Text() const {
    QString out;
    out.reserve(1082);
    for (int f = 0; f < rmr::kFieldCount; ++f) out += Get(static_cast<rmr::Field>(f));
    return out;
}

void Measure_Variable_Init() {
    Fill_LogSave("FUNCTIOM", "Measure_Variable_Init()", 4);
    ++gRecordsCleared;
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    Received_Measure_Values_Structure cleared;
    // Values that only the decoder sets stay as the last record left them.
    cleared.strReceivedProtocolCommand = v.strReceivedProtocolCommand;
    cleared.strReceivedMachineName = v.strReceivedMachineName;
    cleared.strReceivedTimeText = v.strReceivedTimeText;
    cleared.strReceivedKidsBodyTypeCode = v.strReceivedKidsBodyTypeCode;
    // One clock reading serves both pairs of date and time, so they agree even around midnight.
    const platform::Local_Now_Reading now = platform::Local_Now();
    const QTime second = QTime(now.time.hour(), now.time.minute(), now.time.second());
    cleared.measure_date = now.date;
    cleared.measure_time = second;
    v = std::move(cleared);
    strReceivedMemberID.clear();
    dtReceivedDate = now.date;
    dtReceivedTime = second;
}

void MeasureInfo_Structure_Init() {
    Fill_LogSave("FUNCTIOM", "MeasureInfo_Structure_Init()", 4);
    // Most records (every state report) find it blank already.
    if (!Received_Measure_Record.Blank()) Received_Measure_Record = Received_Measure_Record_Structure();
}

Received_Measure_Kept Received_Measure_Keep() {
    return {gRecordsCleared,      Received_Measure_Values, Received_Measure_Record,
            dblReceivedMemberIndex, strReceivedMemberID,   dtReceivedDate,
            dtReceivedTime};
}

void Received_Measure_Put_Back(const Received_Measure_Kept& kept) {
    // An equal count means no clearing since the copy, so changes made by the measurement's own
    // steps stay. The count is not set back after a restore, so a second call with the same copy
    // restores again.
    if (kept.generation == gRecordsCleared) return;
    Received_Measure_Values = kept.values;
    Received_Measure_Record = kept.record;
    dblReceivedMemberIndex = kept.memberIndex;
    strReceivedMemberID = kept.memberId;
    dtReceivedDate = kept.date;
    dtReceivedTime = kept.time;
}
