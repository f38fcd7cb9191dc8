#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace rtl {

// One era of the Japanese calendar as dates are shown and entered: 明治, 明, 'M'.
// An era runs from its first day up to the day before the next era's first day.
struct JapaneseEra {
    QString name;       // 明治
    QString shortName;  // 明
    QChar letter;       // 'M'
    QDate firstDay;
};

// Meiji, Taisho, Showa, Heisei, Reiwa: oldest first.
const std::vector<JapaneseEra>& japaneseEras();

// The era in force on the date; nullptr for an invalid date or one before the first era.
const JapaneseEra* eraOf(const QDate& date);

// A date written in an era: the first calendar year of an era is its year 1.
struct EraDate {
    const JapaneseEra* era;
    int year;
    int month;
    int day;
};

std::optional<EraDate> toEraDate(const QDate& date);

// The calendar date of year, month and day of the era; nullopt when that is not a real
// date or does not fall within the era (昭和64年1月8日 is already 平成).
std::optional<QDate> fromEraDate(const JapaneseEra& era, int year, int month, int day);

// The era with that name, short name or letter (平成, 平, H or h); nullptr when none.
const JapaneseEra* eraByName(const QString& nameShortNameOrLetter);

// Eras numbered 1 (明治) to 5 (令和), oldest first, as forms number the era of a birth date;
// 0 for an era that is not one of japaneseEras().
int eraNumber(const JapaneseEra& era);
const JapaneseEra* eraByNumber(int number);

} // namespace rtl
