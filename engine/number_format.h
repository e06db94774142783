#ifndef BREVALON_ENGINE_NUMBER_FORMAT_H_
#define BREVALON_ENGINE_NUMBER_FORMAT_H_

#include <string>

namespace brevalon {

// How the user's locale writes a number: the separators are UTF-8 texts
// because some locales use a non-ASCII character (a narrow no-break space,
// for instance) between groups.
struct NumberFormat {
  std::string decimal_separator = ".";
  std::string group_separator = ",";
  // Digits in the group next to the separator, and in every group further
  // left (3 and 3 for "1,234,567"; 3 and 2 for "12,34,567"). 0: no grouping.
  int primary_group_size = 3;
  int secondary_group_size = 3;
};

// Gives the user's current number format; asked each time a result is
// formatted, so a change of the user's settings counts at the next result.
class NumberFormatService {
 public:
  virtual ~NumberFormatService() = default;
  virtual NumberFormat CurrentNumberFormat() const = 0;
};

}  // namespace brevalon

#endif  // BREVALON_ENGINE_NUMBER_FORMAT_H_
