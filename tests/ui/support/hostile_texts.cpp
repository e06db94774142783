/*
 * Builds the texts that tests type into the calculator's number fields: digits of other scripts,
 * control characters, names of non-numbers, and decimal numbers written out beyond the range of a
 * double. HostileTexts creates its list once and returns the same list on every call.
 */
#include "tests/ui/support/hostile_texts.h"

#include <QChar>

namespace brevalon::testing {
namespace {

QString Repeat(char c, qsizetype count) { return QString(count, QChar(c)); }

}  // namespace

QString Huge(const QString& sign) { return sign + Repeat('9', 400); }

// A 1 followed by 308 zeros is 1e308.
QString NearLargest(const QString& sign) {
  return sign + "1" + Repeat('0', 308);
}

// The sign, then "0.", then 323 zeros and a 5, which is 5e-324.
QString Smallest(const QString& sign) {
  return sign + "0." + Repeat('0', 323) + "5";
}

// "0.", then 400 zeros and a 1, which is 1e-401, with no sign.
QString BelowSmallest() { return "0." + Repeat('0', 400) + "1"; }

const QStringList& HostileTexts() {
  static const QStringList texts = {
      QString::fromUtf8("\u0660\u066B\u0665"),  // Arabic-Indic 0.5
      QString::fromUtf8("\u06F2\u06F4\u06F0"),  // extended Arabic-Indic 240
      QString::fromUtf8("\uFF10\uFF0E\uFF15"),  // full-width 0.5
      QString::fromUtf8("\U0001F525"),
      QString::fromUtf8("\u00A0"),  // no-break space
      QString::fromUtf8("\u202F"),  // narrow no-break space
      QString(QChar(0)),
      "\t",
      "\r",
      "\n",
      "\x1b",
      "\x7f",
      "nan",
      "inf",
      "-inf",
      "1e999",
      "1e-999",
      Huge(""),
      Huge("-"),
      NearLargest(""),
      NearLargest("-"),
      Smallest(""),
      Smallest("-"),
      BelowSmallest(),
      "0,5",
      "0x1F",
      "+",
      "-",
      ".",
      "0.010",
      "0.1046",
      "2.7",
      "8",
      "240",
      "400",
  };
  return texts;
}

}  // namespace brevalon::testing
