#pragma once
// Tests of a model or country text against a list of names, the range tables that
// give values by model, and the choice of a message text by country.
#include <QString>

#include <initializer_list>

inline bool Is_One_Of(const QString& text, std::initializer_list<const char*> list) {
    for (const char* item : list)
        if (text == QLatin1String(item)) return true;
    return false;
}

// One row of a range table; a row without models stands for every other model.
struct Model_Range {
    const char* models[16];
    float minimum, maximum;
};

// The first row that names `model` (or has no models); nullptr when none.
template <size_t N>
const Model_Range* Find_Model_Range(const Model_Range (&table)[N], const QString& model) {
    for (const Model_Range& row : table) {
        if (!row.models[0]) return &row;
        for (const char* name : row.models)
            if (name && model == QLatin1String(name)) return &row;
    }
    return nullptr;
}

// A message in the language of the country `strMultiCountry`; English serves
// "ENGLISH", "ETC COUNTRY" and any other text.
struct Country_Texts {
    QString english, german, korean, chinese, japanese;
};
QString Text_For_Country(const Country_Texts& texts);
