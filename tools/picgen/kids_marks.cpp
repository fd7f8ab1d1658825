// The two small marks of the children's sheet, 16 x 16 pixels (2 x 2 mm on the
// page): the star the body-type matrix places in the child's cell, and the ohm
// sign painted after the impedance where the sheet's font lacks it.
#include "drawn_picture.h"

namespace picgen {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kStar{214, 40, 40};

constexpr Drawn_Fill kBlank[] = {{0, 0, 16, 16, kWhite}};
// A five-pointed star drawn as one stroke through its points (radius 7 about (8, 8.5)).
constexpr Drawn_Line kStarLines[] = {
    {8, 1.5, 12.1, 14.2, kStar, 2},  {12.1, 14.2, 1.3, 6.3, kStar, 2}, {1.3, 6.3, 14.7, 6.3, kStar, 2},
    {14.7, 6.3, 3.9, 14.2, kStar, 2}, {3.9, 14.2, 8, 1.5, kStar, 2},
};
constexpr Drawn_Text kOhm[] = {{8, -2.5, "center", "-", "Ω", 12.5, true, {0, 0, 0}}};

constexpr Drawn_File kStarFile[] = {{"KIDS STAR MARK.JPG"}};
constexpr Drawn_File kOhmFile[] = {{"OHM_Mark.jpg"}};

constexpr Drawn_Picture kStarMark{.name = "KIDS STAR MARK", .width = 16, .height = 16, .files = kStarFile,
                                  .fills = kBlank, .lines = kStarLines};
constexpr Drawn_Picture kOhmMark{.name = "OHM_Mark", .width = 16, .height = 16, .files = kOhmFile, .fills = kBlank,
                                 .texts = kOhm};

constexpr const Drawn_Picture* kMarks[] = {&kStarMark, &kOhmMark};

}  // namespace

std::span<const Drawn_Picture* const> Kids_Marks() { return kMarks; }

}  // namespace picgen
