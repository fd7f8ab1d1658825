/*
 * Fills the shared limit records of a result page and prints the measured values with their ranges
 * and judgement words, driven by a Body_Composition_Block table. Draw_Body_Composition reads sex,
 * age and standard weight first, since computed limits depend on them, and then hands each row to
 * drawRow. A row runs its limit operations through fillLimit, reads its value and range, judges,
 * prints and exports, in that order. The limits live in global MeasureInfo records, so what one
 * row fills stays there for later rows and for other sections of the page, such as the body
 * balance.
 */
#include "sheets/engine/body_composition.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

// Works on each record type that has these five members. The result is a reference, so callers
// both read and assign through it; a level outside 0 to 3 reaches max_limit.
template <class Record>
float& levelOf(Record& r, int level) {
    switch (level) {
    case 0: return r.min_limit;
    case 1: return r.low_limit;
    case 2: return r.standard;
    case 3: return r.top_limit;
    default: return r.max_limit;
    }
}

// The stored number in a number mask, with the locale's decimal symbol.
QString formatted(const platform::Recordset& rs, const char* column, const char* mask) {
    return platform::vbFormat(static_cast<float>(Field_Val(rs, column)), mask);
}

// The column's value in a one-decimal mask and read back; 0 for Null.
float oneDecimal(const platform::Recordset& rs, const char* column) {
    if (Field_Is_Null(rs, column)) return 0;
    // The value is rounded as it would be printed, so limits agree with the sheet: 61.27 becomes
    // "61.3" and then 61.3.
    return static_cast<float>(platform::vbCDbl(formatted(rs, column, "#0.0")).value_or(0));
}

// The column's number in the display unit (one decimal) through `mask` and read back; 0 for Null.
float displayOneDecimal(const platform::Recordset& rs, const char* column, const char* mask) {
    if (Field_Is_Null(rs, column)) return 0;
    // Converted first and masked afterwards, so the rounding applies to the displayed unit and not
    // to the stored one.
    const float value = Get_lb(static_cast<float>(Field_Val(rs, column)), 1);
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(value, mask)).value_or(0));
}

// A limit column as a fill reads it: in one decimal, or in the display unit through the op's mask.
float limitColumn(const platform::Recordset& rs, const char* column, const Limit_Op& op) {
    // displayUnit is tested first because it uses the mask too; without either, the column is read
    // in one decimal. Null gives 0 on all three ways.
    if (op.displayUnit) return displayOneDecimal(rs, column, op.mask ? op.mask : "#0.0");
    if (op.mask) {
        if (Field_Is_Null(rs, column)) return 0;
        return static_cast<float>(platform::vbCDbl(formatted(rs, column, op.mask)).value_or(0));
    }
    return oneDecimal(rs, column);
}

// A column that is neither Null nor 0.
bool sent(const platform::Recordset& rs, const char* column) {
    return !Field_Is_Null(rs, column) && Field_Val(rs, column) != 0;
}

// What every computed limit of the block is taken from.
struct Limit_Inputs {
    const platform::Recordset& rs;
    QString sex;
    int16_t age = 0;
};

float baseOf(const Limit_Inputs& in, Limit_Base base) {
    switch (base) {
    // Taken from the shared record and not from the row, so it must be set before the first limit
    // is computed, and an earlier operation that writes the weight's level 2 changes it.
    case Limit_Base::Standard: return MeasureInfo_Weight.standard;
    case Limit_Base::Muscle: return oneDecimal(in.rs, "muscle_quantity");
    case Limit_Base::Weight: return oneDecimal(in.rs, "weight");
    case Limit_Base::WeightDisplay: return displayOneDecimal(in.rs, "weight", "#00.0");
    }
    return 0;
}

MeasureInfo_Part_Structure& partRecord(Limit_Record record) {
    if (record == Limit_Record::Arm) return MeasureInfo_SLM_PART_Arm;
    if (record == Limit_Record::Foot) return MeasureInfo_SLM_PART_Foot;
    if (record == Limit_Record::LbmArm) return MeasureInfo_LBM_PART_Arm;
    if (record == Limit_Record::LbmFoot) return MeasureInfo_LBM_PART_Foot;
    if (record == Limit_Record::LbmTrunk) return MeasureInfo_LBM_PART_Trunk;
    // Any record that is not one of the five above ends here, so a segment operation has to name a
    // part record.
    return MeasureInfo_SLM_PART_Trunk;
}

// Carries out one limit operation. The operations of a row run in table order, and Midpoint,
// MuscleEnds and SegmentEnds work from levels already in the record, so they have to stand after
// the operations that fill those levels.
void fillLimit(const Limit_Inputs& in, const Limit_Op& op) {
    switch (op.kind) {
    case Limit_Op::Computed: {
        const float base = baseOf(in, op.base);
        // Bit n of op.levels selects level n: the value 10 (bits 1 and 3) fills only the low and
        // top limits. A value of 0 fills nothing here, while the column operations below take it
        // as all their levels.
        for (int level = 0; level <= 4; ++level)
            if (op.levels & 1u << level) {
                const float limit =
                    Get_Measure_Data_Limit_Value(in.sex, in.age, base, static_cast<int16_t>(level), op.item, 0);
                Limit_Field(op.record, level) = op.displayUnit ? Get_lb(limit, op.decimals) : limit;
            }
        break;
    }
    case Limit_Op::FromColumns:
    case Limit_Op::OverColumns: {
        static constexpr const char* kSuffix[5] = {"_min_limit", "_low_limit", "_standard", "_top_limit", "_max_limit"};
        static constexpr const char* kShortSuffix[5] = {"_min", "_low", "_standard", "_top", "_max"};
        // No level given means all five.
        const uint8_t levels = op.levels ? op.levels : Levels({0, 1, 2, 3, 4});
        for (int level = 0; level <= 4; ++level) {
            if (!(levels & 1u << level)) continue;
            // The item is the stem of the column name: "weight" at level 1 reads
            // "weight_low_limit", or "weight_low" with shortNames.
            const QByteArray column = QByteArray(op.item) + (op.shortNames ? kShortSuffix : kSuffix)[level];
            // OverColumns overrides only where the row has something: a Null column, or a 0 under
            // nonZero, leaves the limit already in the record. FromColumns writes regardless, and
            // a Null column sets its limit to 0.
            if (op.kind == Limit_Op::OverColumns) {
                if (Field_Is_Null(in.rs, column.constData())) continue;
                if (op.nonZero && !sent(in.rs, column.constData())) continue;
                // With a held value the column serves only as a switch: that it is present
                // decides, but the limit comes from the held number, rounded through the mask.
                if (const float* held = op.held[static_cast<size_t>(level)]) {
                    Limit_Field(op.record, level) = static_cast<float>(
                        platform::vbCDbl(platform::vbFormat(*held, op.mask ? op.mask : "#0.0")).value_or(0));
                    continue;
                }
            }
            Limit_Field(op.record, level) = limitColumn(in.rs, column.constData(), op);
        }
        break;
    }
    case Limit_Op::StandardColumns: {
        static constexpr const char* kSuffix[3] = {"_standard_under", "_standard", "_standard_over"};
        // Only levels 1 to 3 have such columns, so the suffix index is level - 1 and the minimum
        // and maximum keep what they held.
        for (int level = 1; level <= 3; ++level) {
            if (op.levels && !(op.levels & 1u << level)) continue;
            const QByteArray column = QByteArray(op.item) + kSuffix[level - 1];
            Limit_Field(op.record, level) = limitColumn(in.rs, column.constData(), op);
        }
        break;
    }
    case Limit_Op::Midpoint: {
        // When the analyser sent no value in this column, level 2 stays as it is.
        if (op.whenSent && !sent(in.rs, op.whenSent)) break;
        // Both forms mean the same middle (low 50 and top 60 give 55), but float rounding can make
        // them differ slightly, and the cut to op.decimals can turn that into another last digit.
        const float low = Limit_Field(op.record, 1), top = Limit_Field(op.record, 3);
        Limit_Field(op.record, 2) =
            Set_Decimal_Point_Cut_Off(op.fromTop ? top - (top - low) / 2 : low + (top - low) / 2, op.decimals);
        break;
    }
    case Limit_Op::MuscleEnds: {
        // References into the record: assigning min and max below writes the shared limits. Levels
        // 1 to 3 must already be filled.
        float& min = Limit_Field(op.record, 0);
        float& max = Limit_Field(op.record, 4);
        const float low = Limit_Field(op.record, 1), standard = Limit_Field(op.record, 2),
                    top = Limit_Field(op.record, 3);
        min = Get_MIN_MAX_Muscle_And_Cell(op.item, 0, low, standard);
        max = Get_MIN_MAX_Muscle_And_Cell(op.item, 4, top, standard);
        break;
    }
    case Limit_Op::SegmentEnds: {
        MeasureInfo_Part_Structure& p = partRecord(op.record);
        // The ends lie beyond the limits by a multiple of the distance to the standard. With low
        // 2, standard 2.5, top 3 and both factors 2, the minimum is 2 - 0.5 x 2 = 1 and the
        // maximum 3 + 0.5 x 2 = 4.
        p.min_limit = Set_Decimal_Point_Cut_Off(p.low_limit - (p.standard - p.low_limit) * op.a, 2);
        p.max_limit = Set_Decimal_Point_Cut_Off(p.top_limit + (p.top_limit - p.standard) * op.b, 2);
        break;
    }
    case Limit_Op::SegmentWeight: {
        // Any base other than WeightDisplay is treated as Weight here.
        const Limit_Base base = op.base == Limit_Base::WeightDisplay ? op.base : Limit_Base::Weight;
        const float limit = Get_Measure_Data_Limit_Value(in.sex, in.age, baseOf(in, base), 2, op.item, 0);
        // Kept in a member of its own, so the record's level 2 standard is not overwritten.
        partRecord(op.record).weight_standard = op.displayUnit ? Get_lb(limit, op.decimals) : limit;
        break;
    }
    // Copies the held numbers without rounding. Each level selected in op.levels needs its pointer
    // in op.held.
    case Limit_Op::Held:
        for (int level = 0; level <= 4; ++level)
            if (op.levels & 1u << level) Limit_Field(op.record, level) = *op.held[static_cast<size_t>(level)];
        break;
    case Limit_Op::StandardDisplay:
        // Written beside the stored-unit standard, not over it, because limits with base Standard
        // still read that one.
        MeasureInfo_Weight.standard_display = displayOneDecimal(in.rs, "std_weight", "#00.0");
        break;
    case Limit_Op::WaistHip:
        // Fixed limits by sex: "1" takes the first set, any other text the second, including the
        // empty one left by a failed read. Each standard is the middle of its low and top limits,
        // as 0.825 between 0.75 and 0.90.
        MeasureInfo_WHR = in.sex == QLatin1String("1") ? MeasureInfo_Limit_Structure{0, 0.75f, 0.825f, 0.90f, 1.5f}
                                                        : MeasureInfo_Limit_Structure{0, 0.70f, 0.775f, 0.85f, 1.3f};
        break;
    case Limit_Op::Column:
        // Here the item is a whole column name, and its one value goes into each selected level.
        for (int level = 0; level <= 4; ++level)
            if (op.levels & 1u << level) Limit_Field(op.record, level) = oneDecimal(in.rs, op.item);
        break;
    case Limit_Op::BmiTable:
        // Fills all five levels whatever op.levels says.
        for (int level = 0; level <= 4; ++level)
            Limit_Field(op.record, level) = Get_BMI_Limit_Value(strApplyBMI, in.age, static_cast<int16_t>(level));
        break;
    }
}

// Draws and stores what a block prints, with its offsets and export record.
struct Drawing {
    SectionRun& run;
    platform::Canvas& target;
    const Body_Composition_Block& table;
    float dx, dy;
    FixedFieldRecord* record;

    void print(const Place& at, const QString& text, double size, float shift = 0) {
        // An empty text leaves the font size and the print position as they were.
        if (text.isEmpty()) return;
        target.SetFontSize(size);
        target.SetCurrentX(at.x + shift + dx);
        // A fixed place ignores the block's vertical offset but still follows dx.
        target.SetCurrentY(at.yFixed ? at.y : at.y + dy);
        target.Print(text);
    }
    void store(int field, const QString& text) {
        if (record && field >= 0) record->setAt(field, text);
    }
};

// A limit as an export field stores it: through `mask`, or its own shortest text.
QString fieldText(float value, const char* mask) {
    if (mask == kPlainNumber) return platform::vbCStr(value);
    return platform::vbFormat(value, mask);
}

QString rowWord(const Body_Row& row, float low, float top, float value) {
    switch (row.judge) {
    case Row_Judge::None: return QString();
    case Row_Judge::LimitWord: return Get_Compare_Measure_Data_Set_Limit_Judge(low, top, value);
    case Row_Judge::BalanceWord: return Get_Compare_Measure_Data_Set_Balan_Limit_Judge(low, top, value);
    // A value exactly on a limit counts as balanced.
    case Row_Judge::FixedBalance: return Sheet_Word(value < low || value > top ? "/Unbalan." : "/Balan.");
    }
    return QString();
}

void drawRow(Drawing& block, const Limit_Inputs& in, const Body_Row& row) {
    // The limits are filled before the return below, so a row without a value can serve just to
    // prepare limits, and a validOnly row still fills its own when the measurement is not valid.
    for (const Limit_Op& op : row.limits) block.run.step([&] { fillLimit(in, op); });
    const Body_Composition_Block& table = block.table;
    if ((!row.column && !row.held) || (row.validOnly && !table.valid)) return;
    const platform::Recordset& rs = in.rs;
    // Starts as true so that a failed read leaves the row like one with no value: nothing printed
    // as a value, an empty export field, and no word unless nullJudged.
    bool isNull = true;
    QString stored, text;
    float number = 0;  // a held or display-unit value as it is judged
    block.run.step([&] {
        if (row.held) {
            // A held value is missing only when its nullColumn is Null; without a nullColumn it
            // always counts as present.
            isNull = row.nullColumn && Field_Is_Null(rs, row.nullColumn);
            // plus is added only together with a subtraction; a plain held value goes in
            // unchanged.
            number = row.heldMinus ? *row.held - *row.heldMinus + row.plus : *row.held;
            text = isNull ? QString() : platform::vbFormat(number, row.mask);
            return;
        }
        isNull = Field_Is_Null(rs, row.column) || (row.zeroIsUnsent && Field_Val(rs, row.column) == 0);
        stored = Field_Text(rs, row.column);
        if (row.displayUnit) {
            number = isNull ? 0.0f : Get_lb(static_cast<float>(Field_Val(rs, row.column)), 1);
            text = isNull ? QString() : platform::vbFormat(number, row.mask);
            return;
        }
        text = isNull ? QString() : row.mask ? formatted(rs, row.column, row.mask) : stored;
    });
    float low = 0, top = 0;
    block.run.step([&] {
        // The first source present wins: held limits, then columns, then the shared record. Only
        // the low side is tested, so a row that sets its low source has to set the top one as
        // well.
        if (row.heldLow) {
            low = *row.heldLow;
            top = *row.heldTop;
        } else if (row.lowColumn) {
            low = static_cast<float>(Field_Val(rs, row.lowColumn));
            top = static_cast<float>(Field_Val(rs, row.topColumn));
        } else {
            low = Limit_Field(row.record, 1);
            top = Limit_Field(row.record, 3);
        }
    });
    const QString lowText = platform::vbFormat(low, row.rangeMask);
    const QString topText = platform::vbFormat(top, row.rangeMask);
    QString word;
    block.run.step([&] {
        if (isNull && !row.nullJudged) return;
        // Judging the printed text or the stored number can give different words. With a
        // one-decimal mask and a top limit of 18.5, a stored 18.54 prints as 18.5 and is within
        // the range, while with judgeStored it is over.
        const float value = !row.judgeStored                   ? static_cast<float>(platform::vbCDbl(text).value_or(0))
                            : row.held || row.displayUnit ? number
                                                          : static_cast<float>(Field_Val(rs, row.column));
        const auto printed = [](const QString& t) { return static_cast<float>(platform::vbCDbl(t).value_or(0)); };
        // The limits can be judged as printed too. A top limit of 18.46 shown as 18.5 has 18.48
        // within the range here, but over it when the unrounded limit is used.
        word = row.judgeOnPrintedRange ? rowWord(row, printed(lowText), printed(topText), value)
                                       : rowWord(row, low, top, value);
        // Removed from the word itself and so from the export as well, whereas printedWithoutSlash
        // below changes only the printed copy.
        if (table.wordsWithoutSlash) word.remove('/');
    });
    // The word as printed: in ENGLISH right-aligned in its width where the table says so.
    QString printedWord = word;
    if (table.printedWithoutSlash) printedWord.remove('/');
    float wordShift = 0;
    if (table.englishWordWidth > 0 && Country_Is("ENGLISH")) {
        // Padded with leading blanks: a word of 6 letters in a width of 10 gets 4. The exported
        // word stays unpadded.
        if (!word.isEmpty()) printedWord = printedWord.rightJustified(table.englishWordWidth, ' ');
        wordShift = table.englishWordDx;
    }
    // Only a text of exactly shortLength characters is shifted. The length is that of the text
    // before printMask is applied.
    const float valueShift = row.shortLength && text.size() == row.shortLength ? row.shortDx : 0;
    // printMask changes the paper only; the judgement and the export use the text from before it.
    const QString printed = row.printMask && !text.isEmpty()
                                ? platform::vbFormat(platform::vbCDbl(text).value_or(0), row.printMask)
                                : text;
    // A value the analyser does not send has no range beside it either.
    const bool withRange = !row.noRange && !(row.zeroIsUnsent && isNull);
    block.run.step([&] {
        const QString range = "[" + lowText + "~" + topText + "]";
        if (table.rangeJoined && withRange) {
            // The joined form prints the range even when the value is empty, because the text then
            // still holds the bracket part.
            block.print(row.value, printed + " " + range, table.valueSize, valueShift);
        } else {
            block.print(row.value, printed, table.valueSize, valueShift);
            if (withRange) block.print(row.range, range, table.valueSize);
        }
        block.print(row.word, printedWord, table.wordSize, wordShift);
    });
    // A copy repeats the value, and the word if asked, at another place; the range is never
    // repeated.
    for (const Cell_Copy& copy : row.copies)
        block.run.step([&] {
            block.print(copy.value, printed, table.valueSize, valueShift);
            if (copy.withWord) block.print(copy.word, printedWord, table.wordSize, wordShift);
        });
    // A step of its own after the printing, so a print error does not keep the fields from being
    // stored. A missing value stores an empty text, but its range is stored all the same.
    block.run.step([&] {
        block.store(row.valueField, isNull ? QString() : row.exportStored ? stored : text);
        block.store(row.lowField, row.fieldMask ? fieldText(low, row.fieldMask) : lowText);
        block.store(row.topField, row.fieldMask ? fieldText(top, row.fieldMask) : topText);
        block.store(row.wordField, word);
    });
}

}  // namespace

// Gives the place of a limit in the shared records, for reading or writing, so that tables can
// name a limit by record and level.
float& Limit_Field(Limit_Record record, int level) {
    switch (record) {
    case Limit_Record::Weight: return levelOf(MeasureInfo_Weight, level);
    case Limit_Record::LBM: return levelOf(MeasureInfo_LBM, level);
    case Limit_Record::SLM: return levelOf(MeasureInfo_SLM, level);
    case Limit_Record::TBW: return levelOf(MeasureInfo_TBW, level);
    case Limit_Record::PROTEIN: return levelOf(MeasureInfo_PROTEIN, level);
    case Limit_Record::BONESLIM: return levelOf(MeasureInfo_BONESLIM, level);
    case Limit_Record::MINERAL: return levelOf(MeasureInfo_MINERAL, level);
    case Limit_Record::BODYFAT: return levelOf(MeasureInfo_BODYFAT, level);
    case Limit_Record::BCM: return levelOf(MeasureInfo_BCM, level);
    case Limit_Record::BMI: return levelOf(MeasureInfo_BMI, level);
    case Limit_Record::PBFRATE: return levelOf(MeasureInfo_PBFRATE, level);
    case Limit_Record::MBF: return levelOf(MeasureInfo_MBF, level);
    case Limit_Record::Arm: return levelOf(MeasureInfo_SLM_PART_Arm, level);
    case Limit_Record::Foot: return levelOf(MeasureInfo_SLM_PART_Foot, level);
    case Limit_Record::Trunk: return levelOf(MeasureInfo_SLM_PART_Trunk, level);
    case Limit_Record::WHR: return levelOf(MeasureInfo_WHR, level);
    case Limit_Record::LbmArm: return levelOf(MeasureInfo_LBM_PART_Arm, level);
    case Limit_Record::LbmFoot: return levelOf(MeasureInfo_LBM_PART_Foot, level);
    case Limit_Record::LbmTrunk: return levelOf(MeasureInfo_LBM_PART_Trunk, level);
    case Limit_Record::WeightDisplay:
        // Shares the weight record except for the standard, where level 2 leads to the displayed
        // one. Writing any other level changes the limits of Weight too.
        return level == 2 ? MeasureInfo_Weight.standard_display : levelOf(MeasureInfo_Weight, level);
    }
    return MeasureInfo_Weight.standard;
}

bool Body_Fat_Valid(const platform::Recordset& rs) {
    if (Field_Is_Null(rs, "pbf_rate")) return false;
    // 2.9 is not valid and 3 is. A text that is no number counts as 0 and so as not valid.
    return platform::vbCDbl(Field_Text(rs, "pbf_rate")).value_or(0) >= 3;
}

void Draw_Body_Composition(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                           const Body_Composition_Block& table, float dx, float dy, FixedFieldRecord* record) {
    Drawing block{run, target, table, dx, dy, record};
    Limit_Inputs in{rs, QString(), 0};
    // Sex and age are read in separate steps: if one fails, it stays empty or 0 and the rest of
    // the block is still drawn.
    run.step([&] { in.sex = Field_Text(rs, "sex"); });
    run.step([&] { in.age = static_cast<int16_t>(Field_Whole(rs, "age")); });
    // Has to come before the first row, whose limits may be computed from it.
    run.step([&] { MeasureInfo_Weight.standard = oneDecimal(rs, "std_weight"); });
    run.step([&] {
        target.SetFontSize(table.valueSize);
        // Set once for the block: print changes the size for each text but not the weight of the
        // font.
        target.SetFontBold(table.bold);
    });
    // Without rows nothing else is drawn either: no standard weight, note or trailing values.
    if (table.rows.empty()) return;
    // The first row goes ahead of the standard weight because its limit operations may set the
    // standard and its displayed form, which are printed next.
    drawRow(block, in, table.rows.front());
    if (table.standardWeight)
        run.step([&] {
            const QString standard = platform::vbFormat(MeasureInfo_Weight.standard, table.standardMask);
            block.print(*table.standardWeight,
                        table.standardDisplayed
                            ? platform::vbFormat(MeasureInfo_Weight.standard_display, table.standardMask)
                            : standard,
                        table.valueSize);
            // The field takes the stored-unit standard even where the sheet prints the displayed
            // one.
            block.store(table.standardField, table.standardFieldMask
                                                 ? fieldText(MeasureInfo_Weight.standard, table.standardFieldMask)
                                                 : standard);
        });
    if (table.beautyWeight)
        run.step([&] {
            const bool isNull = Field_Is_Null(rs, "beauty_weight");
            const QString text = isNull ? QString() : formatted(rs, "beauty_weight", "#00.0");
            // A Null weight shows its caption only if the table asks for it, and a weight of 0
            // shows nothing.
            if (isNull ? table.beautyCaptionWhenNull : Field_Val(rs, "beauty_weight") != 0) {
                if (table.beautyCaptionBold) target.SetFontBold(true);
                block.print(table.beautyCaption,
                            Trim_Blanks(GetString_ofINI("INI_JPN_RESULT_PAGE", "strBeautyWeight", "Beauty Weight")),
                            table.beautyCaptionSize);
                if (table.beautyCaptionBold) target.SetFontBold(false);
                block.print(table.beautyValue, text, table.beautyValueSize);
                // With beautyStoredWhenShown the field is written only for a weight that is shown.
                // Otherwise the line below the block writes it for 0 and Null too, except for a
                // Null whose caption was printed, where the field keeps its content.
                if (table.beautyStoredWhenShown && !isNull) block.store(table.beautyField, text);
            }
            if (!table.beautyStoredWhenShown && !(isNull && table.beautyCaptionWhenNull))
                block.store(table.beautyField, text);
        });
    if (!table.valid)
        for (const Note_Line& line : table.invalidNote)
            run.step([&] {
                Print_Align_Text(target, Sheet_Word(line.text), line.x + dx, line.y + dy, line.width, 1, 1, 0,
                                 QString(), false);
            });
    // Starts at the second row, since the first is already drawn.
    for (const Body_Row& row : table.rows.subspan(1)) drawRow(block, in, row);
    for (const Suffixed_Value& v : table.trailing)
        run.step([&] {
            // For a Null column the suffix is still printed, alone.
            const QString value = Field_Is_Null(rs, v.column) ? QString() : formatted(rs, v.column, v.mask);
            block.print(v.at, value + QString::fromUtf8(v.suffix), table.valueSize);
        });
}

}  // namespace kit
