#include "ui/qt_number_format.h"

#include <QString>
#include <QStringList>

namespace brevalon {
namespace {

// Ten digits show both the group next to the separator and the size of the
// groups further left.
constexpr qlonglong kGroupingSample = 1234567890;

int DigitCount(const QString& text) {
  int digits = 0;
  for (const QChar c : text) {
    if (c.isDigit()) ++digits;
  }
  return digits;
}

// Reads the group sizes off the sample as the locale writes it.
void ReadGroupSizes(const QLocale& locale, NumberFormat& format) {
  const QString separator = locale.groupSeparator();
  const QStringList groups =
      separator.isEmpty() ? QStringList()
                          : locale.toString(kGroupingSample).split(separator);
  if (groups.size() < 2) {
    format.primary_group_size = 0;
    format.secondary_group_size = 0;
    return;
  }
  format.primary_group_size = DigitCount(groups.at(groups.size() - 1));
  format.secondary_group_size = groups.size() > 2
                                    ? DigitCount(groups.at(groups.size() - 2))
                                    : format.primary_group_size;
}

}  // namespace

NumberFormat QtNumberFormat::CurrentNumberFormat() const {
  return FormatOf(QLocale::system());
}

NumberFormat QtNumberFormat::FormatOf(const QLocale& locale) {
  NumberFormat format;
  format.decimal_separator = locale.decimalPoint().toStdString();
  format.group_separator = locale.groupSeparator().toStdString();
  ReadGroupSizes(locale, format);
  return format;
}

}  // namespace brevalon
