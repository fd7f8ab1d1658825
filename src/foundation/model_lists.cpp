/*
 * Picks one of five texts by comparing `strMultiCountry` exactly, case included, so "german" in
 * small letters gets the English one.
 */
#include "foundation/model_lists.h"

#include "foundation/settings_values.h"

QString Text_For_Country(const Country_Texts& texts) {
    if (strMultiCountry == QLatin1String("GERMAN")) return texts.german;
    if (strMultiCountry == QLatin1String("KOREA")) return texts.korean;
    if (strMultiCountry == QLatin1String("CHINA")) return texts.chinese;
    if (strMultiCountry == QLatin1String("JAPAN")) return texts.japanese;
    return texts.english;
}
