#ifndef BREVALON_ENGINE_CALCULATOR_VIEW_H_
#define BREVALON_ENGINE_CALCULATOR_VIEW_H_

#include <string>

namespace brevalon {

// What the speed calculation needs of the calculator window. Every read
// gives the control's current text. Texts are UTF-8.
class CalculatorView {
 public:
  virtual ~CalculatorView() = default;
  // The chosen material's name; empty while none is chosen.
  virtual std::string MaterialText() const = 0;
  // The power box's text, as typed or picked.
  virtual std::string PowerText() const = 0;
  virtual std::string ThicknessText() const = 0;
  // Replaces the thickness box's text without running any handler.
  virtual void SetThicknessText(const std::string& text) = 0;
  virtual void SetResultText(const std::string& text) = 0;
};

}  // namespace brevalon

#endif  // BREVALON_ENGINE_CALCULATOR_VIEW_H_
