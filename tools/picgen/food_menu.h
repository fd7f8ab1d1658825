#pragma once
// The food-menu pictures of the guidance page: a day's menu for each daily calorie
// band from 1000 to 3000 kcal in steps of 100, "a<band>.JPG" for plain paper (in
// colour) and "n<band>.JPG" for pre-printed paper (in greys). The page paints them
// into a box of 168.2 x 139.5 mm, so they are drawn at that size (150 dpi).
//
// Each menu has four meals (breakfast 25 %, lunch 35 %, dinner 30 %, snack 10 %
// of the band), each meal a few dishes with their share of its energy; a dish's
// kcal and its portion in grams follow from the band, so every picture adds up.
// Neighbouring bands alternate between two menus. Captions and dish names are
// Language.ini keys of [INI_FOOD_MENU] with English defaults.
#include "picture_layout.h"

#include <QString>

namespace picgen {

// The bands and file names of the pictures.
inline constexpr int kFoodMenuFirstBand = 1000, kFoodMenuLastBand = 3000, kFoodMenuBandStep = 100;
QString Food_Menu_File_Name(int band, bool plainPaper);

// One dish of a menu as the picture lists it.
struct Food_Menu_Dish {
    QString key, name;  // Language.ini key and English name
    int grams = 0;
    int kcal = 0;
};
struct Food_Menu_Meal {
    QString key, name;
    int kcal = 0;  // the meal's share of the band
    std::vector<Food_Menu_Dish> dishes;
};
// The menu of a band.
std::vector<Food_Menu_Meal> Food_Menu_Of_Band(int band);

// The layout of a band's picture, on a page of 168.2 x 139.5 mm.
Picture_Layout Food_Menu_Layout(int band);

// Draws one picture into `folder`; false with `error` set.
bool Write_Food_Menu_Picture(int band, bool plainPaper, const QString& folder, const QString& country,
                             const Caption_Lookup& caption, QString& error);

}  // namespace picgen
