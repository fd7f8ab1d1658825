#include "sheets/engine/exercise_guide.h"

#include "foundation/language_ini.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/text_placement.h"

#include <iterator>

namespace kit {

namespace {

// The minutes unit after a blank: "분" unless the country's texts name their own.
QString minuteUnit() { return " " + GetString_ofINI("EXERCISE_HELPER", "strMinuteUnit", QString::fromUtf8("분")); }

// A minutes text ("##") as the plan stores it: a whole number, 0 for an empty text.
int16_t storedMinutes(const QString& text) { return static_cast<int16_t>(text.isEmpty() ? 0 : text.toInt()); }

// The substitute lists: Language.ini [EXERCISE_HELPER] key and kcal per kg and minute.
struct Substitute {
    const char* key;
    double factor;
};
constexpr Substitute kStrengthList[] = {
    {"strPushUp", 0.126}, {"strAbdominalMusclesExercise", 0.154}, {"strDumbbellExercise", 0.223},
    {"strBarbellExercise", 0.174}};
constexpr Substitute kAerobicList[] = {{"strUpDownStairs", 0.101}, {"strBicycleRider", 0.11},
                                       {"strClimbing", 0.146},     {"strWalk", 0.105},
                                       {"strAerobic", 0.134},      {"strRopeskipping", 0.161}};

// Whether the font changes anything when set.
bool setsAnything(const Panel_Font& f) { return f.size != 0 || f.name || f.bold != Panel_Font::Keep; }

// The body weight in kilograms, as the energy per kg and minute wants it (the
// record of a member measured in pounds holds pounds).
float weightKg(const platform::Recordset& rs) {
    const float weight = static_cast<float>(Field_Val(rs, "weight"));
    return Record_Holds_Pounds() ? static_cast<float>(weight / 2.2046) : weight;
}

}  // namespace

void Draw_Exercise_Plan(const QString& name, platform::Canvas& c, platform::Recordset& rs, int16_t bodyCase,
                        const Exercise_Plan& p) {
    SectionRun run(name, &c);
    run.step([&] { Set_Panel_Font(c, p.startFont); });
    int age = 0;
    float weight = 0;
    run.step([&] { age = Field_Whole(rs, "age"); });
    run.step([&] { weight = weightKg(rs); });
    run.step([&] {
        const int reserve = 220 - age;
        const QString band = platform::vbFormat(reserve * 0.6, "###") + "~" + platform::vbFormat(reserve * 0.75, "###");
        Set_Panel_Font(c, p.bandFont);
        Print_Text_At(c, p.bandX, p.bandY, band);
    });

    std::array<QString, 5> names;
    run.step([&] { Get_Exercise_Helper_Exhortation(names[0], names[1], names[2], names[3], names[4], bodyCase); });
    run.step([&] { Set_Panel_Font(c, p.rowsFont); });
    double y = p.top;
    for (const QString& n : names) {
        if (Trim_Blanks(n).isEmpty()) continue;
        run.step([&] { Print_Text_At(c, p.nameX, y, n); });
        y += p.step;
    }

    // Without a body weight the minutes cannot be worked out: their column stays empty.
    std::array<int16_t, 5> minutes{};
    run.step([&] {
        std::array<QString, 5> text;
        Get_Exercise_Helper_Exhortation_Time(text[0], text[1], text[2], text[3], text[4], bodyCase, weight);
        for (size_t i = 0; i < text.size(); ++i) minutes[i] = storedMinutes(text[i]);
    });
    y = p.top;
    for (int16_t m : minutes) {
        if (m == 0) continue;
        run.step([&] { Print_Text_At(c, p.minutesX, y, QString::number(m) + minuteUnit()); });
        y += p.step;
    }

    std::array<int16_t, 5> energy{};
    run.step([&] { Get_Exercise_Consumption_Calory(energy[0], energy[1], energy[2], energy[3], energy[4], bodyCase); });
    y = p.top;
    for (int16_t e : energy) {
        if (e == 0) continue;
        run.step([&] { Print_Text_At(c, p.energyX, y, QString::number(e) + " kcal"); });
        y += p.step;
    }
}

void Draw_Exercise_Change(const QString& name, platform::Canvas& c, platform::Recordset& rs, int16_t bodyCase,
                          const Exercise_Change& t) {
    SectionRun run(name, &c);
    run.step([&] { Set_Panel_Font(c, t.startFont); });
    float weight = 0;
    run.step([&] { weight = weightKg(rs); });
    run.step([&] { Set_Panel_Font(c, t.listFont); });
    const double energy = bodyCase >= 0 && bodyCase < static_cast<int16_t>(t.energy.size()) ? t.energy[bodyCase] : 0;

    const bool strength = bodyCase > 2;
    const Substitute* list = strength ? kStrengthList : kAerobicList;
    const size_t count = strength ? std::size(kStrengthList) : std::size(kAerobicList);
    // The strength list shows minutes only for the muscle-gain cases.
    const bool withMinutes = !strength || bodyCase == 4 || bodyCase == 6;
    run.step([&] {
        Print_Text_At(c, t.headingX, t.top,
                      GetString_ofINI("EXERCISE_HELPER", strength ? "strStrengthTraining" : "strAerobicsTraining", ""));
    });
    const auto minutesAt = [&](size_t i, double y) {
        // A weight of 0 is tested before dividing.
        if (weight != 0)
            run.step([&] {
                Print_Text_At(c, t.minutesX, y, platform::vbFormat(energy / (weight * list[i].factor), "##") + minuteUnit());
            });
        else if (t.unitWithoutWeight)
            run.step([&] { Print_Text_At(c, t.minutesX, y, minuteUnit()); });
    };
    const bool minutesColumn = withMinutes && setsAnything(t.minutesFont);
    for (size_t i = 0; i < count; ++i) {
        const double y = t.top + t.step * static_cast<double>(i);
        // An empty name leaves its row blank; the rows keep their places.
        run.step([&] { Print_Text_At(c, t.nameX, y, GetString_ofINI("EXERCISE_HELPER", list[i].key, "")); });
        if (withMinutes && !minutesColumn) minutesAt(i, y);
    }
    if (!minutesColumn) return;
    run.step([&] { Set_Panel_Font(c, t.minutesFont); });
    for (size_t i = 0; i < count; ++i) minutesAt(i, t.top + t.step * static_cast<double>(i));
}

}  // namespace kit
