#ifndef BREVALON_UI_RESULT_FORWARDING_VIEW_H_
#define BREVALON_UI_RESULT_FORWARDING_VIEW_H_

#include <functional>
#include <string>

#include "engine/calculator_view.h"

namespace brevalon {

// A view of the calculator window for one run of the calculation: it reads
// and rewrites the inputs through the window, and hands the result to
// `show_result`, which knows what asked for the run.
class ResultForwardingView final : public CalculatorView {
 public:
  ResultForwardingView(CalculatorView& window,
                       std::function<void(const std::string&)> show_result);

  std::string MaterialText() const override;
  std::string PowerText() const override;
  std::string ThicknessText() const override;
  void SetThicknessText(const std::string& text) override;
  void SetResultText(const std::string& text) override;

 private:
  CalculatorView& window_;
  std::function<void(const std::string&)> show_result_;
};

}  // namespace brevalon

#endif  // BREVALON_UI_RESULT_FORWARDING_VIEW_H_
