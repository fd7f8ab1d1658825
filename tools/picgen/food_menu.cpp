/*
 * Works out a day's menu for a calorie band and draws it as a JPEG the size of its box on the
 * page. Food_Menu_Of_Band splits the band's energy over the meals and dishes of a fixed table and
 * derives the portions. Food_Menu_Layout places the result in millimetres under a title band, and
 * Write_Food_Menu_Picture renders that layout at the chosen resolution. The table's order of meals
 * links the steps: the layout takes the tint of a box from the table row with the same index as
 * the meal.
 */
#include "food_menu.h"

#include "platform/raster_canvas.h"

#include <QDir>
#include <QFile>

#include <cmath>

namespace picgen {

namespace {

// At 150 dpi this box becomes a canvas of 993 x 824 pixels.
constexpr double kWidth = 168.2, kHeight = 139.5;  // mm, the box the page paints the picture into
constexpr double kDpi = 150;

struct Dish_Row {
    const char* key;
    const char* name;
    // The shares within one menu add up to 1, so its dishes make up the whole meal; a changed
    // share needs another one changed to match.
    double share;          // of the meal's energy
    // Divisor when the portion is worked out, so it must not be 0.
    double kcalPer100g;
};
struct Meal_Row {
    const char* key;
    const char* name;
    double share;  // of the day's energy
    // At most six dishes fit: rows start 11 mm below the top of a 60 mm box and are 8 mm apart, so
    // a seventh would start at 59 mm and run over the frame.
    std::vector<Dish_Row> menus[2];  // the two menus neighbouring bands alternate between
    int tint[3];
};

// The day's shares add up to 1 as well. The order of the rows is the order of the boxes, left to
// right and then down.
const Meal_Row kMeals[] = {
    {"strBreakfast", "Breakfast", 0.25,
     {{{"strMultigrainRice", "Multigrain rice", 0.45, 150}, {"strSoybeanPasteSoup", "Soybean paste soup", 0.08, 40},
       {"strGrilledMackerel", "Grilled mackerel", 0.27, 200}, {"strSeasonedSpinach", "Seasoned spinach", 0.08, 60},
       {"strKimchi", "Kimchi", 0.04, 30}, {"strMilk", "Milk", 0.08, 65}},
      {{"strWholegrainToast", "Wholegrain toast", 0.40, 250}, {"strBoiledEgg", "Boiled egg", 0.20, 150},
       {"strGreekYoghurt", "Greek yoghurt", 0.20, 95}, {"strMixedSalad", "Mixed salad", 0.08, 60},
       {"strBanana", "Banana", 0.12, 90}}},
     {232, 120, 40}},
    {"strLunch", "Lunch", 0.35,
     {{{"strBrownRice", "Brown rice", 0.42, 145}, {"strBeefRadishSoup", "Beef and radish soup", 0.12, 50},
       {"strChickenStirFry", "Chicken breast stir-fry", 0.26, 165}, {"strBraisedTofu", "Braised tofu", 0.12, 110},
       {"strBeanSprouts", "Seasoned bean sprouts", 0.05, 45}, {"strKimchi", "Kimchi", 0.03, 30}},
      {{"strBuckwheatNoodles", "Buckwheat noodles", 0.45, 130}, {"strGrilledPorkLoin", "Grilled pork loin", 0.28, 210},
       {"strSteamedBroccoli", "Steamed broccoli", 0.07, 35}, {"strSpinachSalad", "Spinach salad", 0.08, 40},
       {"strOrange", "Orange", 0.12, 47}}},
     {70, 150, 80}},
    {"strDinner", "Dinner", 0.30,
     {{{"strBarleyRice", "Barley rice", 0.42, 140}, {"strTofuStew", "Tofu stew", 0.15, 60},
       {"strGrilledSalmon", "Grilled salmon", 0.32, 185}, {"strSauteedZucchini", "Sauteed zucchini", 0.08, 45},
       {"strKimchi", "Kimchi", 0.03, 30}},
      {{"strSweetPotato", "Steamed sweet potato", 0.35, 130}, {"strSteamedCod", "Steamed cod", 0.25, 105},
       {"strLentilSoup", "Lentil soup", 0.20, 90}, {"strGreenSalad", "Green salad with dressing", 0.10, 60},
       {"strSeasonedLaver", "Seasoned laver", 0.10, 450}}},
     {60, 110, 170}},
    {"strSnack", "Snack", 0.10,
     {{{"strApple", "Apple", 0.50, 52}, {"strAlmonds", "Almonds", 0.25, 580},
       {"strLowFatMilk", "Low-fat milk", 0.25, 45}},
      {{"strPlainYoghurt", "Plain yoghurt", 0.50, 60}, {"strCherryTomatoes", "Cherry tomatoes", 0.20, 18},
       {"strWalnuts", "Walnuts", 0.30, 650}}},
     {150, 90, 160}},
};

const QString kSection = QStringLiteral("INI_FOOD_MENU/");

constexpr auto numbers = Number_Step;
constexpr auto font = Font_Step;
constexpr auto color = Color_Step;
// A caption with a Language.ini key ("" for a text of its own, such as a number).
Layout_Step text(double x, double y, const char* align, const QString& key, const QString& value) {
    // The key "-" marks a text that is printed as it stands, without a look-up.
    return Text_Step(x, y, QString::fromLatin1(align), key.isEmpty() ? QStringLiteral("-") : kSection + key, value);
}

}  // namespace

QString Food_Menu_File_Name(int band, bool plainPaper) {
    return QString(plainPaper ? "a" : "n") + QString::number(band) + ".JPG";
}

std::vector<Food_Menu_Meal> Food_Menu_Of_Band(int band) {
    // Band 1000 gives 10 % 2 = 0, the first menu; 1100 gives 11 % 2 = 1, the second.
    const int menu = (band / kFoodMenuBandStep) % 2;
    std::vector<Food_Menu_Meal> meals;
    for (const Meal_Row& m : kMeals) {
        // For bands in steps of 100 each share comes to whole kcal, so the meals add up to the
        // band: 1500 gives 375, 525, 450 and 150. Rounding only removes floating-point error,
        // which a plain cast could turn into a kcal too few.
        Food_Menu_Meal meal{m.key, m.name, static_cast<int>(std::lround(band * m.share)), {}};
        for (const Dish_Row& d : m.menus[menu]) {
            // Kept unrounded for the portion; only the printed kcal is rounded. In band 1000 the
            // spinach at breakfast gets 250 * 0.08 = 20 kcal, at 60 kcal per 100 g that is 33.3 g,
            // printed as 35 g. A portion under 2.5 g would print as 0 g; the almonds of that band,
            // 4.3 g, still come to 5 g.
            const double kcal = meal.kcal * d.share;
            // Portions to the nearest 5 g.
            const int grams = static_cast<int>(std::lround(kcal / d.kcalPer100g * 100 / 5) * 5);
            meal.dishes.push_back({d.key, d.name, grams, static_cast<int>(std::lround(kcal))});
        }
        meals.push_back(std::move(meal));
    }
    return meals;
}

Picture_Layout Food_Menu_Layout(int band) {
    Picture_Layout layout;
    layout.name = QString::number(band);
    std::vector<Layout_Step>& s = layout.steps;
    // Title band with the day's energy.
    s.push_back(numbers(Layout_Step::Fill, {0, 0, kWidth, kHeight, 255, 255, 255}));
    s.push_back(numbers(Layout_Step::Fill, {0, 0, kWidth, 12, 30, 53, 87}));
    s.push_back(color(255, 255, 255));
    s.push_back(font(12, true));
    s.push_back(text(5, 2.5, "left", "strTitle", "A day's menu"));
    s.push_back(text(kWidth - 5, 2.5, "right", {}, QString::number(band) + " kcal"));

    // The four meals in two rows of two boxes.
    const std::vector<Food_Menu_Meal> meals = Food_Menu_Of_Band(band);
    // Boxes start at x 3 and 86.6 and at y 15 and 78. The right column ends at 165.2 of 168.2 mm
    // and the lower row at 138 of 139.5 mm, so larger boxes or gaps soon leave the page.
    constexpr double boxWidth = 78.6, boxHeight = 60, gap = 3;
    for (size_t i = 0; i < meals.size(); ++i) {
        const Food_Menu_Meal& meal = meals[i];
        const int* tint = kMeals[i].tint;
        const double x = gap + (boxWidth + gap + 2) * static_cast<double>(i % 2);
        // i / 2 is a whole-number division made before the cast: meals 0 and 1 share the upper
        // row, 2 and 3 the lower.
        const double y = 15 + (boxHeight + gap) * static_cast<double>(i / 2);
        s.push_back(numbers(Layout_Step::Fill, {x, y, x + boxWidth, y + 8, double(tint[0]), double(tint[1]),
                                                double(tint[2])}));
        s.push_back(color(tint[0], tint[1], tint[2]));
        s.push_back(numbers(Layout_Step::Width, {0.3}));
        // Drawn after the heading's fill, which would otherwise cover the frame's upper edge.
        s.push_back(numbers(Layout_Step::Frame, {x, y, x + boxWidth, y + boxHeight}));
        s.push_back(color(255, 255, 255));
        s.push_back(font(10, true));
        s.push_back(text(x + 3, y + 1.6, "left", meal.key, meal.name));
        s.push_back(text(x + boxWidth - 3, y + 1.6, "right", {}, QString::number(meal.kcal) + " kcal"));
        s.push_back(color(40, 40, 40));
        s.push_back(font(8, false));
        double row = y + 11;
        for (const Food_Menu_Dish& d : meal.dishes) {
            s.push_back(text(x + 3, row, "left", d.key, d.name));
            // Right-aligned at 57 mm, which keeps the grams in a column between the name and the
            // kcal at the box's right edge.
            s.push_back(text(x + 57, row, "right", {}, QString::number(d.grams) + " g"));
            s.push_back(text(x + boxWidth - 3, row, "right", {}, QString::number(d.kcal) + " kcal"));
            row += 8;
        }
    }
    return layout;
}

bool Write_Food_Menu_Picture(int band, bool plainPaper, const QString& folder, const QString& country,
                             const Caption_Lookup& caption, QString& error) {
    platform::RasterCanvas canvas(static_cast<int>(std::lround(kWidth / 25.4 * kDpi)),
                                  static_cast<int>(std::lround(kHeight / 25.4 * kDpi)), kDpi);
    // The layout's coordinates are millimetres, so the mode has to be set before the steps are
    // drawn.
    canvas.SetScaleMode(platform::vbMillimeters);
    // Pre-printed paper has colours of its own: its menus are in greys.
    Draw_Layout(Food_Menu_Layout(band), canvas, country, !plainPaper, caption);
    const QString path = QDir(folder).filePath(Food_Menu_File_Name(band, plainPaper));
    const bool written = canvas.Image().save(path + ".part", "JPG", 90);
    // The finished ".part" file takes the place of an earlier picture only once it has been saved
    // in full. The comma drops the result of remove, which is false when there was no earlier
    // file, and lets rename decide.
    if (!written || !(QFile::remove(path), QFile::rename(path + ".part", path))) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace picgen
