#include "engine/speed_calculation.h"

#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/material_catalogue.h"
#include "engine/number_text.h"

namespace brevalon {
namespace {

constexpr const char* kLayerPrompt =
    "Please enter the number of layers (from 1 to 8 layers)";
constexpr const char* kFumePrompt =
    "Please note that cutting PVC produces a significant amount of hazardous "
    "fumes. Care must be taken to properly extract the fumes caused by "
    "cutting this material.";
constexpr const char* kFumeTitle = "Hazardous Fumes!";

// How a step of the calculation ended.
enum class Step { Passed, Ended };

std::string ThicknessPrompt(const MaterialSpec& row) {
  return "Please enter a thickness value in the range of " +
         NumberToText(row.ThicknessMin) + " to " +
         NumberToText(row.ThicknessMax) + " inches";
}

std::string PowerPrompt(const std::string& material, const MaterialSpec& row) {
  return "For " + material +
         ", please select a laser power value in the range of " +
         NumberToText(row.PowerMin) + " to " + NumberToText(row.PowerMax) +
         " Watts";
}

// Shows the rejection, and empties the result only once the user has closed
// it, so the previous result stays in view while the message is open.
Step Reject(CalculatorView& view, MessageService& messages,
            const std::string& prompt) {
  messages.ShowMessage(prompt, MessageIcon::None, std::nullopt);
  view.SetResultText("");
  return Step::Ended;
}

// A number too large for a double ends the calculation silently.
Step Fail(CalculatorView& view) {
  view.SetResultText("");
  return Step::Ended;
}

bool OutsideLimits(double value, double min, double max) {
  return value < min || value > max;
}

// The layer count is rounded down and written back on every run, also when
// the check then rejects it.
Step CheckLayers(CalculatorView& view, MessageService& messages,
                 const MaterialSpec& row) {
  const auto typed = TextToNumber(view.ThicknessText());
  if (!typed) return Fail(view);
  view.SetThicknessText(NumberToText(std::floor(*typed)));
  const auto layers = TextToNumber(view.ThicknessText());
  if (!layers) return Fail(view);
  if (OutsideLimits(*layers, row.ThicknessMin, row.ThicknessMax)) {
    return Reject(view, messages, kLayerPrompt);
  }
  return Step::Passed;
}

Step CheckInches(CalculatorView& view, MessageService& messages,
                 const MaterialSpec& row) {
  const auto thickness = TextToNumber(view.ThicknessText());
  if (!thickness) return Fail(view);
  if (OutsideLimits(*thickness, row.ThicknessMin, row.ThicknessMax)) {
    return Reject(view, messages, ThicknessPrompt(row));
  }
  return Step::Passed;
}

double Speed(const MaterialSpec& row, double power, double thickness) {
  switch (row.Model) {
    case ModelKind::Exponential:
      return row.A * std::exp(thickness * row.B);
    case ModelKind::PowerLaw:
    case ModelKind::LayerPowerLaw:
      break;
  }
  return (row.A * power) * std::pow(thickness, row.B);
}

// Decimals shown, chosen from the unrounded speed.
int DecimalsFor(double speed) {
  if (speed < 10) return 3;
  if (speed < 100) return 2;
  if (speed < 1000) return 1;
  return 0;
}

void Calculate(CalculatorView& view, SavedEntries& saved,
               MessageService& messages, const NumberFormatService& formats) {
  const std::string material = view.MaterialText();
  const std::string power_text = view.PowerText();
  if (material.empty() || power_text.empty()) {
    view.SetResultText("");
    return;
  }
  const auto row = MaterialCatalogue::LookupMaterial(material, power_text);
  if (!row) {
    view.SetResultText("");
    return;
  }

  const bool layers = row->ThicknessMode == ThicknessUnit::Layers;
  const Step thickness_step = layers ? CheckLayers(view, messages, *row)
                                     : CheckInches(view, messages, *row);
  if (thickness_step == Step::Ended) return;

  // Saved before the power check: a rejected power keeps the accepted entry.
  const std::string accepted = view.ThicknessText();
  (layers ? saved.SavedLayers : saved.SavedThickness) = accepted;

  const auto power = TextToNumber(power_text);
  if (!power) {
    Fail(view);
    return;
  }
  if (OutsideLimits(*power, row->PowerMin, row->PowerMax)) {
    Reject(view, messages, PowerPrompt(material, *row));
    return;
  }

  if (row->FumeWarning) {
    messages.ShowMessage(kFumePrompt, MessageIcon::Warning, kFumeTitle);
  }

  // The thickness check passed on the same text, so it reads as a number.
  const double thickness = TextToNumber(accepted).value_or(0.0);
  const double speed = Speed(*row, *power, thickness);
  view.SetResultText(
      FormatFixed(speed, DecimalsFor(speed), formats.CurrentNumberFormat()));
}

}  // namespace

void CalcSpeed(CalculatorView& view, SavedEntries& saved,
               MessageService& messages, const NumberFormatService& formats) {
  try {
    Calculate(view, saved, messages, formats);
  } catch (const std::exception&) {
    // Any unexpected failure leaves the result empty without a message.
    view.SetResultText("");
  }
}

}  // namespace brevalon
