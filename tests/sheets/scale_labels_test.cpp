// The values of the nine-label scales: adult series by row kind and sex,
// children's labels from a limit record and from the age, and BMI labels from
// the age tables, each case worked out from a sheet's own scale description.
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "platform/vbformat.h"
#include "sheets/engine/scale_labels.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Nine = std::array<float, 9>;

void expectNine(const float (&got)[9], const Nine& want, const char* name) {
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << name << " label " << i + 1;
}

TEST(ScaleLabels, AdultSeriesByRowKindAndSex) {
    const struct {
        const char* name;
        int16_t start, kind, sex;
        Nine labels;
    } cases[] = {
        {"weight", 70, 1, 2, {70, 80, 90, 100, 110, 120, 130, 140, 150}},
        {"muscle of a man", 70, 5, 1, {70, 80, 90, 100, 110, 120, 130, 140, 150}},
        // Men: steps of 2.5 to the fifth label, then five times the point.
        {"percent fat, man", 10, 3, 1, {10, 12.5f, 15, 17.5f, 20, 25, 30, 35, 40}},
        {"fat mass, man", 10, 4, 1, {10, 12.5f, 15, 17.5f, 20, 25, 30, 35, 40}},
        {"percent fat, woman", 10, 3, 0, {10, 15, 20, 25, 30, 35, 40, 45, 50}},
        {"fat mass, woman", 10, 4, 2, {10, 15, 20, 25, 30, 35, 40, 45, 50}},
        // The later points of the male series do not follow the start.
        {"percent fat from 14, man", 14, 3, 1, {14, 16.5f, 19, 21.5f, 24, 25, 30, 35, 40}},
    };
    for (const auto& c : cases) {
        float labels[9];
        kit::Adult_Label_Values(c.start, c.kind, c.sex, labels);
        expectNine(labels, c.labels, c.name);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(kit::Adult_Label_Value(c.start, c.kind, c.sex, i), labels[i]) << c.name;
    }
}

TEST(ScaleLabels, ChildrensLabelsFromALimitRecordAreCut) {
    const struct {
        const char* name;
        MeasureInfo_Limit_Structure record;  // min, low, standard, top, max
        kit::Thirds thirds;
        int16_t digits;
        Nine labels;
    } cases[] = {
        // The second label is 9.666... cut, not rounded to 9.7.
        {"fat record", {5, 12, 17, 22, 30}, kit::Thirds::DownFromLow, 1, {7.3f, 9.6f, 12, 17, 22, 24, 26, 28, 30}},
        {"record left at zero", {}, kit::Thirds::DownFromLow, 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Whole thirds stay whole; a quarter step of 2.49 gives 22.49, cut to 22.4.
        {"quarters cut", {7.5f, 15, 17.5f, 20, 29.96f}, kit::Thirds::DownFromLow, 1,
         {10, 12.5f, 15, 17.5f, 20, 22.4f, 24.9f, 27.4f, 29.96f}},
        // The BMI labels from the member's BMI record, counted up from the minimum, cut to two decimals.
        {"bmi record", {15, 18.5f, 21.75f, 25, 30}, kit::Thirds::UpFromMin, 2,
         {16.16f, 17.33f, 18.5f, 21.75f, 25, 26.25f, 27.5f, 28.75f, 30}},
        {"percent fat record from the minimum", {5, 12, 17, 22, 30}, kit::Thirds::UpFromMin, 1,
         {7.3f, 9.6f, 12, 17, 22, 24, 26, 28, 30}},
    };
    for (const auto& c : cases) {
        float labels[9];
        kit::Limit_Label_Values(c.record, c.thirds, c.digits, labels);
        expectNine(labels, c.labels, c.name);
    }
}

TEST(ScaleLabels, ChildrensFatLabelsShiftWithTheAge) {
    const struct {
        const char* name;
        int16_t sex, age;
        Nine labels;
    } cases[] = {
        {"girl of 12", 2, 12, {5.5f, 10.5f, 15.5f, 20.5f, 25.5f, 30.5f, 35.5f, 40.5f, 45.5f}},
        {"boy of 20", 1, 20, {9.5f, 12, 14.5f, 17, 19.5f, 24.5f, 29.5f, 34.5f, 39.5f}},
        {"boy of 10", 1, 10, {4.5f, 7, 9.5f, 12, 14.5f, 19.5f, 24.5f, 29.5f, 34.5f}},
        {"girl of 3", 0, 3, {2, 7, 12, 17, 22, 27, 32, 37, 42}},
        {"boy of 5", 1, 5, {2, 4.5f, 7, 9.5f, 12, 17, 22, 27, 32}},
    };
    for (const auto& c : cases) {
        float labels[9];
        kit::Age_Shift_Label_Values(c.sex, c.age, labels);
        expectNine(labels, c.labels, c.name);
    }
}

TEST(ScaleLabels, BmiLabelsByAgeAndTableSet) {
    using Texts = std::array<const char*, 9>;
    const struct {
        const char* set;
        int16_t age;
        Texts labels;  // through "#0.00"
    } cases[] = {
        {"EXTERNAL", 10, {"10.60", "12.60", "14.60", "17.00", "19.40", "21.90", "24.40", "26.90", "29.40"}},
        {"INTERNAL", 10, {"10.70", "12.70", "14.70", "16.65", "18.60", "21.10", "23.60", "26.10", "28.60"}},
        {"internal", 10, {"10.70", "12.70", "14.70", "16.65", "18.60", "21.10", "23.60", "26.10", "28.60"}},
        {"EXTERNAL", 18, {"14.50", "16.50", "18.50", "21.75", "25.00", "27.50", "30.00", "32.50", "35.00"}},
        {"EXTERNAL", 45, {"14.50", "16.50", "18.50", "21.75", "25.00", "27.50", "30.00", "32.50", "35.00"}},
        {"INTERNAL", 30, {"14.50", "16.50", "18.50", "20.75", "23.00", "25.50", "28.00", "30.50", "33.00"}},
        {"EXTERNAL", 3, {"-4.00", "-2.00", "0.00", "0.00", "0.00", "2.50", "5.00", "7.50", "10.00"}},
    };
    const bool savedComma = tfDecimalComma;
    tfDecimalComma = false;
    for (const auto& c : cases) {
        double labels[9];
        kit::BMI_Label_Values(c.set, c.age, labels);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(platform::vbFormat(labels[i], "#0.00", QChar('.')), c.labels[i]) << c.set << " age " << c.age;
    }
    tfDecimalComma = savedComma;
}

TEST(ScaleLabels, PlainNumbersKeepASignPlace) {
    const std::pair<float, const char*> cases[] = {{70, " 70"}, {12.5f, " 12.5"}, {0, " 0"}, {-4, "-4"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(kit::Printed_Value(value), text) << value;
}

}  // namespace
