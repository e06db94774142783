/*
 * Stands in for the calculator window in a test: one object implements the view, message and
 * number-format interfaces, and Run hands it to CalcSpeed in all three roles along with saved.
 * CalcSpeed reads its inputs from the public text fields and leaves its effects in result,
 * thickness_writes and messages. Because each message keeps the result text on view when it
 * appeared, a test can tell whether the result changed before or after the message.
 */
#ifndef BREVALON_TESTS_SUPPORT_FAKE_CALCULATOR_H_
#define BREVALON_TESTS_SUPPORT_FAKE_CALCULATOR_H_

#include <optional>
#include <string>
#include <vector>

#include "engine/calculator_view.h"
#include "engine/message_service.h"
#include "engine/number_format.h"
#include "engine/saved_entry.h"
#include "engine/speed_calculation.h"

namespace brevalon::testing {

// One message as the calculation showed it, with the result text that was
// on view while it was open.
struct ShownMessage {
  std::string prompt;
  MessageIcon icon;
  std::optional<std::string> title;
  std::string result_while_open;

  friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

// The calculator window's side of a calculation, recorded instead of shown.
class FakeCalculator : public CalculatorView,
                       public MessageService,
                       public NumberFormatService {
 public:
  std::string material;
  std::string power;
  std::string thickness;
  // Starts as a known non-empty text, so a test can see whether the calculation overwrote it.
  std::string result = "previous";
  std::vector<std::string> thickness_writes;
  std::vector<ShownMessage> messages;
  SavedEntries saved;
  NumberFormat format;
  // Counts calls to CurrentNumberFormat; it is mutable because that method is const.
  mutable int format_reads = 0;

  void Run() { CalcSpeed(*this, saved, *this, *this); }

  std::string MaterialText() const override { return material; }
  std::string PowerText() const override { return power; }
  std::string ThicknessText() const override { return thickness; }
  void SetThicknessText(const std::string& text) override {
    // Storing the write means later ThicknessText reads see it, and every write is also logged in
    // order.
    thickness = text;
    thickness_writes.push_back(text);
  }
  void SetResultText(const std::string& text) override { result = text; }
  void ShowMessage(const std::string& prompt, MessageIcon icon,
                   const std::optional<std::string>& title) override {
    // Copies result as it stands at this moment, not as it ends up after the run.
    messages.push_back({prompt, icon, title, result});
  }
  NumberFormat CurrentNumberFormat() const override {
    ++format_reads;
    return format;
  }
};

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_SUPPORT_FAKE_CALCULATOR_H_
