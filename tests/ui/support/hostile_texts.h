#ifndef BREVALON_TESTS_UI_SUPPORT_HOSTILE_TEXTS_H_
#define BREVALON_TESTS_UI_SUPPORT_HOSTILE_TEXTS_H_

#include <QString>
#include <QStringList>

// Texts at and beyond the edges of what the calculator reads as a number.
namespace brevalon::testing {

// 400 digits: far beyond the range of a double.
QString Huge(const QString& sign);
// ±1e308, written out in full.
QString NearLargest(const QString& sign);
// The smallest double, about ±4.9e-324, written out in full.
QString Smallest(const QString& sign);
// A number below the smallest double, which reads as 0.
QString BelowSmallest();

// Texts no one means as a number, and a few that are numbers at the
// calculator's limits: digits of other scripts, emoji, control characters,
// NUL, names of non-numbers, exponents, the numbers above, a decimal comma,
// no-break spaces, radix prefixes and signs.
const QStringList& HostileTexts();

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_HOSTILE_TEXTS_H_
