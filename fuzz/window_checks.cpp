/*
 * Checks the calculator window's state after each event and aborts with a report on the first
 * broken rule. The constructor counts every change of the thickness text, and every user edit of
 * it, through two signal connections that the destructor removes. BeforeEvent clears the messages
 * and both counts, the event runs, and AfterEvent then runs the four checks in turn. Each check
 * calls Fail, which prints the window's main texts and aborts.
 */
#include "fuzz/window_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <variant>

#include "engine/material_catalogue.h"
#include "engine/number_text.h"
#include "tests/ui/support/window_fixture.h"
#include "tests/ui/support/window_texts.h"

namespace brevalon::fuzz {
namespace {

constexpr int kMostDecimals = 3;
// How much of a long text a failure report shows.
constexpr qsizetype kShownChars = 120;

// Starts empty, with min above max, so Contains is false until a row widens it.
struct Range {
  double min = std::numeric_limits<double>::infinity();
  double max = -std::numeric_limits<double>::infinity();

  bool Contains(double value) const { return value >= min && value <= max; }
};

// The thickness limits over every row of the catalogue read in `unit`, the
// steels' 400 W variants included.
Range LimitsOf(ThicknessUnit unit) {
  Range range;
  for (const std::string_view name : MaterialCatalogue::MaterialNames()) {
    // Each material is looked up at both power values; a combination without a row is skipped.
    for (const std::string_view power : {"240", "400"}) {
      const auto row = MaterialCatalogue::LookupMaterial(name, power);
      // Only rows measured in the asked unit count towards its limits.
      if (!row || row->ThicknessMode != unit) continue;
      range.min = std::min(range.min, row->ThicknessMin);
      range.max = std::max(range.max, row->ThicknessMax);
    }
  }
  return range;
}

bool IsWholeNumberText(const QString& text) {
  static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
  // Besides the pattern's digits with an optional minus, "-0" is refused.
  return whole.match(text).hasMatch() && text != QLatin1String("-0");
}

// Whether `entry` is a number in `range` that the thickness box would show
// unchanged.
bool CouldShow(const SavedEntry& entry, const Range& range, bool whole,
               qsizetype max_length) {
  if (const auto* number = std::get_if<double>(&entry)) {
    return std::isfinite(*number) && range.Contains(*number) &&
           (!whole || std::floor(*number) == *number);
  }
  const std::string& text = std::get<std::string>(entry);
  const QString shown = QString::fromStdString(text);
  // A text that comes back different after UTF-8 to QString and back, or that is longer than the
  // box allows, could not be shown unchanged.
  if (shown.size() > max_length || shown.toStdString() != text) return false;
  if (whole && !IsWholeNumberText(shown)) return false;
  const auto value = TextToNumber(text);
  return value && range.Contains(*value);
}

QString Shortened(const QString& text) {
  if (text.size() <= kShownChars) return text;
  return text.left(kShownChars) +
         QStringLiteral("... (%1 characters)").arg(text.size());
}

}  // namespace

WindowChecks::WindowChecks(testing::WindowFixture& fixture)
    : fixture_(fixture) {
  // textChanged fires on every change of the text, textEdited only on those the user made;
  // CheckLayerCount compares the two counts.
  auto* box = fixture_.Control<QLineEdit>("txtThickness");
  changed_ = QObject::connect(box, &QLineEdit::textChanged,
                              [this] { ++thickness_changes_; });
  edited_ = QObject::connect(box, &QLineEdit::textEdited,
                             [this] { ++thickness_edits_; });
}

WindowChecks::~WindowChecks() {
  QObject::disconnect(changed_);
  QObject::disconnect(edited_);
}

void WindowChecks::BeforeEvent() {
  fixture_.Messages().messages.clear();
  thickness_changes_ = 0;
  thickness_edits_ = 0;
}

void WindowChecks::AfterEvent(const char* event) const {
  // Fail prints the controls only while the window exists, so this case reports the message alone.
  if (fixture_.Calculator() == nullptr) {
    Fail(event, QStringLiteral("the calculator window is gone"));
  }
  CheckMessages(event);
  CheckResult(event);
  CheckLayerCount(event);
  CheckSavedEntries(event);
}

void WindowChecks::CheckMessages(const char* event) const {
  const QStringList prompts = fixture_.Messages().Prompts();
  if (prompts.size() > 1) {
    Fail(event, "more than one message: " + prompts.join(" | "));
  }
  // Checked after the event, so a dialog still waiting for an answer counts as left open.
  if (QApplication::activeModalWidget() != nullptr) {
    Fail(event, QStringLiteral("a modal window was left open"));
  }
}

void WindowChecks::CheckResult(const char* event) const {
  const QString result = fixture_.Text("lblSpeed");
  if (result.isEmpty()) return;
  const QLocale locale = QLocale::system();
  bool read = false;
  const double value = locale.toDouble(result, &read);
  const qsizetype point = result.indexOf(locale.decimalPoint());
  // With a comma as the decimal point, "12,345" has the point at 2 and 6 - 2 - 1 = 3 decimals; a
  // result without a point has none.
  const qsizetype decimals = point < 0 ? 0 : result.size() - point - 1;
  if (!read || !std::isfinite(value) || value < 0 ||
      result.contains('e', Qt::CaseInsensitive) || decimals > kMostDecimals) {
    Fail(event,
         "the result " + result + " is not a number written the locale's way");
  }
}

void WindowChecks::CheckLayerCount(const char* event) const {
  if (fixture_.Text("Label2") != testing::kLayersCaption) return;
  // Each user edit is also a change, so any surplus of changes is the program's own writing.
  const bool program_wrote = thickness_changes_ > thickness_edits_;
  if (program_wrote && !IsWholeNumberText(fixture_.Text("txtThickness"))) {
    Fail(event, QStringLiteral("the layer count was left not whole"));
  }
}

void WindowChecks::CheckSavedEntries(const char* event) const {
  // Computed once per process from the catalogue.
  static const Range inches = LimitsOf(ThicknessUnit::Inches);
  static const Range layers = LimitsOf(ThicknessUnit::Layers);
  const qsizetype max_length =
      fixture_.Control<QLineEdit>("txtThickness")->maxLength();
  const SavedEntries& saved = fixture_.Calculator()->Saved();
  if (!CouldShow(saved.SavedThickness, inches, false, max_length)) {
    Fail(event, QStringLiteral("the saved thickness is no thickness"));
  }
  if (!CouldShow(saved.SavedLayers, layers, true, max_length)) {
    Fail(event, QStringLiteral("the saved layer count is no layer count"));
  }
}

void WindowChecks::Fail(const char* event, const QString& what) const {
  std::fprintf(stderr, "window check failed after %s: %s\n", event,
               qPrintable(what));
  // AfterEvent reaches here also when the window is gone, so no control is read then.
  if (fixture_.Calculator() != nullptr) {
    for (const char* name :
         {"cboMaterial", "cboPower", "Label2", "txtThickness", "lblSpeed"}) {
      std::fprintf(stderr, "  %s: \"%s\"\n", name,
                   qPrintable(Shortened(fixture_.Text(name))));
    }
  }
  // Flushed so that the report is out before abort ends the process.
  std::fflush(stderr);
  std::abort();
}

}  // namespace brevalon::fuzz
