#pragma once
// The member-information block of a sheet page: name and ID, date and time,
// height, weight, age and sex word printed next to the captions of the page
// background, and copied into the model's export record. One drawer for every
// family; a family gives a `kit::Member_Info_Layout` per procedure (its printer
// twin a copy with its differences).
#include "foundation/export_records.h"

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class Canvas;
class Recordset;
}  // namespace platform

namespace kit {

// Where the sex word comes from: Language.ini [RESULT_PAPER_POLAND_SEX]
// strPaperMale / strPaperFemale (the sex code when the file lacks them), or the
// captions of the main window's sex options.
enum class Sex_Word : uint8_t { PaperText, GenderCaption };
// The date format of the printed date (the export field keeps its own, below).
enum class Date_Format : uint8_t { Display, ShortDate };
// Where a weight of more digits starts further left: never, above a value, or
// when its text has three whole digits (99.95 and more).
enum class Weight_Shift : uint8_t { None, AboveValue, ThreeDigits };

// The rows' y in mm: age stands on the height row, the sex word on the weight row.
struct Member_Info_Rows {
    float name, date, height, weight;
};

// Export field numbers (1-based) of the block's values; 0 none.
struct Member_Info_Fields {
    int date = 0, time = 0, id = 0, name = 0, height = 0, age = 0, sex = 0, weight = 0;
};

// The fields of a record that opens with the member run (date, time, ID, name,
// height, age, sex), as most families' records do; `withWeight` adds the weight.
template <class Field>
constexpr Member_Info_Fields Member_Run_Fields(bool withWeight = false) {
    using R = ExportRecord<Field>;
    return {.date = R::numberOf(Field::received_date), .time = R::numberOf(Field::received_time),
            .id = R::numberOf(Field::id_number), .name = R::numberOf(Field::mname),
            .height = R::numberOf(Field::height), .age = R::numberOf(Field::age), .sex = R::numberOf(Field::sex),
            .weight = withWeight ? R::numberOf(Field::weight) : 0};
}

// A block laid out on one line of its own places: name at `name`, date, height,
// weight and age along one row, and the sex shown as a mark "V" in the male or
// the female box (the export still takes the sex word), or where `sexX` is set
// the sex word itself at that x on the row.
struct Member_Info_Places {
    float nameX = 0, nameY = 0;
    float dateX = 0, heightX = 0, weightX = 0, ageX = 0;
    float rowY = 0;
    float maleX = 0, femaleX = 0;
    float sexX = 0;
};

struct Member_Info_Layout {
    float leftX = 34, rightX = 98;
    Member_Info_Rows rows{};
    std::optional<Member_Info_Rows> japanRows;  // JAPAN's rows where they differ
    const char* separator = " / ";              // between name and ID
    bool nameLineBreaksToNul = false;           // CR and LF of the printed name become code 0
    bool exportNameAsPrinted = false;           // the export takes the name after that replacement
    Date_Format printedDate = Date_Format::Display;
    Date_Format exportedDate = Date_Format::Display;
    const char* numberMask = "##0.0";  // height and weight
    bool padNumbers = false;           // height and weight right-aligned in five characters
    Weight_Shift weightShift = Weight_Shift::None;
    float weightShiftAbove = 99;       // Weight_Shift::AboveValue
    float weightNarrowX = 36.2f;       // x of a weight that does not shift
    float germanDx = 0;                // height and weight further right in GERMAN
    bool nullWeightIsError = false;    // a Null weight is the error "Invalid use of Null" (nothing printed)
    Sex_Word sexWord = Sex_Word::GenderCaption;
    float fontSize = 10;
    bool bold = true, japanBold = true;
    bool exports = false;  // false: the procedure writes no export field
    ExportRecordId record{};
    Member_Info_Fields fields{};
    std::optional<Member_Info_Places> places;  // the one-line layout instead of rows
    const char* timeSeparator = " ";           // between date and time
    const char* timeFormat = nullptr;          // of the time, printed and exported (nullptr: the setting's)
    bool blankNullDateAndSex = false;          // a Null date or sex blanks its field (else it is left)
    bool nullKeepsField = false;               // a Null name, height, weight or age leaves its field as it was
    bool exportStoredNumbers = false;          // height and weight go into their fields as stored, not formatted
    // The ID at its own x on the name's row, after `separator` (0: straight after the name).
    float idX = 0;
    // Where the name with the ID after it must end: a longer line is printed smaller
    // (down to 6 pt) to end there, inside its frame (0: as it comes).
    float nameRight = 0;
    // Where an ID at its own x must end: a longer one is printed smaller (down to
    // 6 pt) to end there, inside its frame (0: as it comes).
    float idRight = 0;
    // The age at its own x (0: rightX), and where an age text of two characters stands (0: the same).
    float ageX = 0, ageTwoCharsX = 0;
};

class SectionRun;

// What a procedure draws beside the rows, in its error scope, at its place in
// the order: after the age (before the sex word) or after the sex word.
struct Member_Info_Extra {
    std::function<void(SectionRun&)> beforeSex, afterSex;
};

// Draws the block on `target` in `font` and fills the record's fields; each step
// runs in the procedure's error scope (`name`). A record set that is not open
// draws nothing.
void Draw_Member_Info(const char* name, platform::Canvas& target, platform::Recordset& rs,
                      const Member_Info_Layout& layout, const QString& font, const Member_Info_Extra& extra = {});

// ---- The one-line header of the children's sheets ----
// ID, name, height ("cm"), age, weight ("kg"), sex word and date with time, each
// at its own x on one row, from the newest row; the gender captions of the main
// window as the sex word (a Null sex prints nothing).
enum class Age_Text : uint8_t {
    ByCountry,  // JAPAN, ENGLISH "yrs", GERMAN the Language.ini years ("Jahre"), CHINA "岁", else the Korean years with
                // the completed years in brackets below 18
    Yrs,        // "yrs" in every country
};

struct Member_Line_Layout {
    float y = 44.5f;                  // the row of every item but the ID (and the name where nameY is set)
    float idX = 20, idY = 39;         // the ID on one line, however long
    float idEnd = 0;                  // > 0: an ID reaching this x is printed smaller (down to 6 points)
    float nameX = 20;
    float nameY = 0;                  // 0: the row y
    const char* namePrefix = "";      // printed before the name (" / " beside the ID)
    bool nameAfterLongId = false;     // beside the ID on its row: an ID reaching nameX pushes the name after it
    float nameGap = 0;                // kept between such an ID's end and the name (the faces' ink runs past the advance)
    float nameEnd = 0;                // > 0: a name reaching this x is printed smaller (down to 4.5 points)
    float heightX = 46, ageX = 68, weightX = 97, sexX = 118, dateX = 134.5f;
    Age_Text age = Age_Text::ByCountry;
    double fontSize = 10;
    FixedFieldRecord* record = nullptr;  // nullptr writes no export field
    Member_Info_Fields fields{};
};

void Draw_Member_Line(const char* name, platform::Canvas& target, platform::Recordset& rs,
                      const Member_Line_Layout& layout, const QString& font);

}  // namespace kit
