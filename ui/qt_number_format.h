#ifndef BREVALON_UI_QT_NUMBER_FORMAT_H_
#define BREVALON_UI_QT_NUMBER_FORMAT_H_

#include <QLocale>

#include "engine/number_format.h"

namespace brevalon {

// The user's number format as Qt's system locale gives it, read anew for
// every result.
class QtNumberFormat : public NumberFormatService {
 public:
  NumberFormat CurrentNumberFormat() const override;

  // The format `locale` writes numbers in; the digits themselves stay ASCII.
  static NumberFormat FormatOf(const QLocale& locale);
};

}  // namespace brevalon

#endif  // BREVALON_UI_QT_NUMBER_FORMAT_H_
