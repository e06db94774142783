/*
 * Passes every input read, and the thickness rewrite, straight to the wrapped window, but sends
 * the result text only to show_result_ and never to the window's own SetResultText.
 */
#include "ui/result_forwarding_view.h"

#include <utility>

namespace brevalon {

ResultForwardingView::ResultForwardingView(
    CalculatorView& window, std::function<void(const std::string&)> show_result)
    : window_(window), show_result_(std::move(show_result)) {}

std::string ResultForwardingView::MaterialText() const {
  return window_.MaterialText();
}

std::string ResultForwardingView::PowerText() const {
  return window_.PowerText();
}

std::string ResultForwardingView::ThicknessText() const {
  return window_.ThicknessText();
}

void ResultForwardingView::SetThicknessText(const std::string& text) {
  window_.SetThicknessText(text);
}

void ResultForwardingView::SetResultText(const std::string& text) {
  show_result_(text);
}

}  // namespace brevalon
