/*
 * Sorts a measurement row into a body case and derives from that case a daily calorie target, a
 * picture name and a plan of five exercises. The caller passes the case on from one function to
 * the next, and each takes the number as given. Computing a case also overwrites the two shared
 * excess texts, so they describe the row classified last. Names, energy and minutes of the plan
 * come from three separate functions that share only the row numbers, so a change to one table has
 * to be carried into the others.
 */
#include "sheets/dk2/guidance_calculations.h"

#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

#include <cmath>
#include <utility>

// Both texts are rewritten together by setDifferences. A recordset without a row returns case 0
// before that call, so the texts then still hold the figures of the row classified before.
QString strFoodMenuFatDifference;
QString strFoodMenuMuscleDifference;

namespace {

// The three masses of the row as singles; a column that cannot be read counts as 0.
struct Body_Masses {
    float fat = 0, fatStandard = 0, muscle = 0;
};

// Each column is read in its own step, so a failure in one does not keep the other two from being
// read.
Body_Masses readMasses(kit::SectionRun& run, platform::Recordset& rs) {
    Body_Masses m;
    run.step([&] { m.fatStandard = static_cast<float>(kit::Field_Val(rs, "mbf_standard")); });
    run.step([&] { m.fat = static_cast<float>(kit::Field_Val(rs, "mbf_quantity")); });
    run.step([&] { m.muscle = static_cast<float>(kit::Field_Val(rs, "muscle_quantity")); });
    return m;
}

// Sets the two excess texts; returns (fat excess, muscle excess).
std::pair<float, float> setDifferences(const Body_Masses& m) {
    // A fat mass of 18.5 against a standard of 15.0 gives 3.5. The numbers are returned unrounded
    // because the case is chosen from them, while the texts round to one decimal: an excess of
    // 0.04 reads 0.0 but still counts as above 0.
    const float fat = m.fat - m.fatStandard;
    const float muscle = m.muscle - MeasureInfo_SLM.standard;
    strFoodMenuFatDifference = platform::vbFormat(fat, "#0.0");
    strFoodMenuMuscleDifference = platform::vbFormat(muscle, "#0.0");
    return {fat, muscle};
}

// The minutes text of an energy spent at `factor` kcal per kg and minute.
QString minutes(double energy, float weight, double factor) {
    // For 56.1 kcal at factor 0.126 and 60 kg this is 56.1 / 7.56 = 7.42, printed as 7. The weight
    // must not be 0; Get_Exercise_Helper_Exhortation_Time checks that before it calls.
    return platform::vbFormat(energy / (weight * factor), "##");
}

}  // namespace

int16_t Get_Calculation_Food_Menu(platform::Recordset& rsMemberMeasure) {
    kit::SectionRun run("Get_Calculation_Food_Menu");
    if (!kit::Has_Row(rsMemberMeasure)) return 0;
    int16_t bodyCase = 0;
    const Body_Masses masses = readMasses(run, rsMemberMeasure);
    run.step([&] {
        // The sign of the fat excess selects a pair of cases and a muscle shortage picks the even
        // one: fat 3.5 with muscle -1.2 gives 2, fat -1 with muscle 0 gives 5, since exactly 0 is
        // not short.
        const auto [fat, muscle] = setDifferences(masses);
        const bool muscleShort = muscle < 0;
        if (fat > 0)
            bodyCase = muscleShort ? 2 : 1;
        else if (fat == 0)
            bodyCase = muscleShort ? 4 : 3;
        else
            bodyCase = muscleShort ? 6 : 5;
    });
    return bodyCase;
}

int16_t Get_Calculation_Food_Menu_810(platform::Recordset& rsMemberMeasure) {
    kit::SectionRun run("Get_Calculation_Food_Menu_810");
    if (!kit::Has_Row(rsMemberMeasure)) return 0;
    int16_t bodyCase = 0;
    const Body_Masses masses = readMasses(run, rsMemberMeasure);
    run.step([&] {
        // Called only for the two shared texts. The returned excesses are not used, because fat is
        // tested here against the top limit and not the standard, so a positive fat excess can
        // still end in case 3 or 4.
        setDifferences(masses);
        if (masses.fat > MeasureInfo_BODYFAT.top_limit)
            bodyCase = 1;
        else if (masses.muscle < MeasureInfo_SLM.standard)
            bodyCase = 4;
        else
            bodyCase = 3;
    });
    return bodyCase;
}

int16_t Get_Calory_Calculation_According_SelectBodyCase(platform::Recordset& rsMemberMeasure, int16_t intBodyCase) {
    kit::SectionRun run("Get_Calory_Calculation_According_SelectBodyCase");
    if (!kit::Has_Row(rsMemberMeasure)) return 0;
    int16_t target = 0;
    run.step([&] {
        // The sum is made in 32 bits so that it can be checked before it is narrowed: a base of
        // 32500 in case 4 gives 33204, which throws, and target keeps its 0.
        int32_t base = 0;
        if (tfLifeCorderDataExistState) {
            // A 16-bit figure, as the calorie column is: a larger average overflows.
            if (lngLifeCorderAverageCalory < INT16_MIN || lngLifeCorderAverageCalory > INT16_MAX)
                throw kit::SheetError(6, "Overflow");
            base = lngLifeCorderAverageCalory;
        } else {
            base = kit::Field_Whole(rsMemberMeasure, "calory");
        }
        // Without a base figure the adjustment must be skipped, or cases 1 and 2 would return -220
        // and cases 4 and 6 would return 704 out of no data.
        if (base == 0) return;
        int32_t result = base;
        if (intBodyCase == 1 || intBodyCase == 2) result = base - 220;
        if (intBodyCase == 4 || intBodyCase == 6) result = base + 704;
        if (result < INT16_MIN || result > INT16_MAX) throw kit::SheetError(6, "Overflow");
        target = static_cast<int16_t>(result);
    });
    return target;
}

QString Get_Display_Image_Name(int32_t lngCalory) {
    const QString prefix = tfResultPaperNormal ? "a" : "n";
    // Subtracting 50 and adding 99 before the whole division rounds up to the next hundred: 1150
    // gives 1199 / 100 = 11, band 1100, and 1151 gives 1200 / 100 = 12, band 1200. The two outer
    // tests clamp the ends, so 900 gives 1000 and 4000 gives 3000.
    int band = 0;
    if (lngCalory <= 1050)
        band = 1000;
    else if (lngCalory > 2950)
        band = 3000;
    else
        band = (lngCalory - 50 + 99) / 100 * 100;
    return prefix + QString::number(band) + ".JPG";
}

double Exercise_Energy_Of_Case(int16_t intBodyCase) {
    switch (intBodyCase) {
    case 1: case 2: case 3: case 5: return 330;
    case 4: case 6: return 264;
    default: return 0;
    }
}

void Get_Exercise_Consumption_Calory(int16_t& intOut1, int16_t& intOut2, int16_t& intOut3, int16_t& intOut4,
                                     int16_t& intOut5, int16_t intBodyCase) {
    Fill_LogSave("FUNCTIOM", "Get_Exercise_Consumption_Calory", 4);
    const double energy = Exercise_Energy_Of_Case(intBodyCase);
    // Each share is rounded down by itself, so the rows need not add up to the full energy: case 1
    // gives 16 + 16 + 56 + 224 + 16 = 328 of 330.
    const auto share = [energy](double part) { return static_cast<int16_t>(std::floor(part * energy)); };
    // These cases have an energy of 330 too, so they must leave here or rows 1, 2 and 5 would get
    // 16.
    if (intBodyCase == 3 || intBodyCase == 5) {
        intOut1 = intOut2 = intOut3 = intOut4 = intOut5 = 0;
        return;
    }
    intOut1 = intOut2 = intOut5 = share(0.05);
    // The shares of rows 3 and 4; any other case leaves them as they were.
    struct Shares {
        int16_t bodyCase;
        double row3, row4;
    };
    // Rows 3 and 4 divide the 0.85 that three rows of 0.05 leave over, so each pair has to add up
    // to 0.85.
    static constexpr Shares kShares[] = {{1, 0.17, 0.68}, {2, 0.34, 0.51}, {4, 0.51, 0.34}, {6, 0.68, 0.17}};
    for (const Shares& s : kShares)
        if (s.bodyCase == intBodyCase) {
            intOut3 = share(s.row3);
            intOut4 = share(s.row4);
        }
}

void Get_Exercise_Helper_Exhortation(QString& strName1, QString& strName2, QString& strName3, QString& strName4,
                                     QString& strName5, int16_t intBodyCase) {
    Fill_LogSave("FUNCTIOM", "Get_Exercise_Helper_Exhortation", 4);
    const auto name = [](const char* key) { return GetString_ofINI("EXERCISE_HELPER", key, ""); };
    strName1 = name("strQuickSteps");
    strName2 = strName5 = name("strStretching");
    // Rows 3 and 4 of each case; any other case leaves them as they were.
    struct Rows {
        int16_t bodyCase;
        const char* row3;
        const char* row4;
    };
    // The exercise named here decides the factor in the table of
    // Get_Exercise_Helper_Exhortation_Time: strPushUp goes with 0.126 in cases 1 and 4, strWalk
    // with 0.105 in cases 1 and 6.
    static constexpr Rows kRows[] = {
        {1, "strPushUp", "strWalk"},           {2, "strAbdominalMusclesExercise", "strBicycleRider"},
        {3, "strBarbellExercise", "strAerobic"}, {4, "strPushUp", "strUpDownStairs"},
        {5, "strBarbellExercise", "strRopeskipping"}, {6, "strDumbbellExercise", "strWalk"},
    };
    for (const Rows& r : kRows)
        if (r.bodyCase == intBodyCase) {
            strName3 = name(r.row3);
            strName4 = name(r.row4);
        }
}

void Get_Exercise_Helper_Exhortation_Time(QString& strOut1, QString& strOut2, QString& strOut3, QString& strOut4,
                                          QString& strOut5, int16_t intBodyCase, float sngWeight) {
    Fill_LogSave("FUNCTIOM", "Get_Exercise_Helper_Exhortation_Time", 4);
    // Tested before the case, so cases 3 and 5 throw as well although they divide nothing. A
    // floating-point division would not raise an error by itself but give infinity.
    if (sngWeight == 0) throw kit::SheetError(11, "Division by zero");
    if (intBodyCase == 3 || intBodyCase == 5) {
        strOut1 = strOut2 = strOut3 = strOut4 = strOut5 = "0";
        return;
    }
    // This is 16.5 or 13.2 kcal, left unrounded for the division, while
    // Get_Exercise_Consumption_Calory reports 16 or 13.
    const double warmUp = 0.05 * Exercise_Energy_Of_Case(intBodyCase);
    strOut1 = minutes(warmUp, sngWeight, 0.06);
    strOut2 = strOut5 = minutes(warmUp, sngWeight, 0.067);
    // Rows 3 and 4: their energy and factor. Case 4 takes the 51 % and 34 % shares
    // of 330 kcal, not of its own 264 kcal.
    struct Rows {
        int16_t bodyCase;
        double energy3, factor3, energy4, factor4;
    };
    // The energies are unrounded shares: 56.1 is 0.17 of 330 and 179.52 is 0.68 of 264.
    static constexpr Rows kRows[] = {
        {1, 56.1, 0.126, 224.4, 0.105},
        {2, 112.2, 0.154, 168.3, 0.11},
        {4, 168.3, 0.126, 112.2, 0.101},
        {6, 179.52, 0.223, 44.88, 0.105},
    };
    for (const Rows& r : kRows)
        if (r.bodyCase == intBodyCase) {
            strOut3 = minutes(r.energy3, sngWeight, r.factor3);
            strOut4 = minutes(r.energy4, sngWeight, r.factor4);
        }
}
