// Texts no one means as a number, pasted into the calculator window's boxes
// and calculated with Enter: digits of other scripts, emoji, control
// characters, NUL, names of non-numbers, exponents, numbers beyond the range
// of a double or below its smallest step, a decimal comma, no-break spaces
// and texts longer than a box takes. Each must end in a result, one message
// or a silent empty result, and the layer count in a whole number.
#include <QTest>

#include "tests/ui/support/hostile_texts.h"
#include "tests/ui/support/window_fixture.h"
#include "tests/ui/support/window_texts.h"

namespace brevalon {
namespace {

using testing::BelowSmallest;
using testing::Huge;
using testing::kLayerPrompt;
using testing::NearLargest;
using testing::PowerPrompt;
using testing::Smallest;
using testing::ThicknessPrompt;

// Object names of the two boxes the rows paste into; kThickness also names the box whose text the
// last column is compared with after Enter.
const QString kThickness = QStringLiteral("txtThickness");
const QString kPower = QStringLiteral("cboPower");
// pastedAndCalculated picks a material with the mouse only when it is not kAbs, so the ABS rows
// work with the material the window already shows.
const QString kAbs = QStringLiteral("ABS");
const QString kAirbag = QStringLiteral("Airbag Material");

// The longest text either box takes.
constexpr qsizetype kBoxLimit = 32767;

// `number` padded with zeros past what the box takes.
QString Overlong(const QString& number) {
  // leftJustified pads with '0' up to 1000 characters past the box limit and never cuts a longer
  // text; zeros after a decimal point leave the value alone, so "0.010" padded and cut to 32767
  // characters still reads 0.010.
  return number.leftJustified(kBoxLimit + 1000, '0');
}

QString WithNul(const QString& before, const QString& after) {
  // A QString keeps QChar(0) as an ordinary character, so the pasted text is not cut short at the
  // NUL.
  return before + QChar(0) + after;
}

// Whole prompts built by the shared helpers, so a row compares the full message text and not only
// its presence.
const QString kAbsThicknessPrompt = ThicknessPrompt("0.002", "1.25");
const QString kAbsPowerPrompt = PowerPrompt("ABS", "1", "240");

}  // namespace

// Data-driven: each row pastes one text into one box, presses Enter, then checks the prompts
// shown, the result label and what the thickness box holds.
class CalculatorWindowHostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void pastedAndCalculated_data();
  void pastedAndCalculated();

 private:
  // Started in init and ended in cleanup, so every row runs against a fresh window.
  testing::WindowFixture fixture_;
};

void CalculatorWindowHostileInputTest::init() { fixture_.Start(); }

void CalculatorWindowHostileInputTest::cleanup() { fixture_.End(); }

void CalculatorWindowHostileInputTest::pastedAndCalculated_data() {
  QTest::addColumn<QString>("material");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");  // empty: none
  QTest::addColumn<QString>("result");   // as a US English locale writes it
  QTest::addColumn<QString>("thickness");

  // The last column defaults to the pasted text: only a null kept (the default QString{}) falls
  // back to text, so a row that passes an explicit text states what the box is left holding.
  const auto thickness = [](const char* name, const QString& text,
                            const QString& message, const QString& result,
                            const QString& kept = {}) {
    QTest::newRow(name) << kAbs << kThickness << text << message << result
                        << (kept.isNull() ? text : kept);
  };
  // Rows with a prompt expect an empty result; rows without one expect a result, e.g. "0.5"
  // followed by an emoji, a line break or a NUL gives the same "24.47" as plain 0.5 would.
  thickness("Arabic-Indic digits", QString::fromUtf8("\u0660\u066B\u0665"),
            kAbsThicknessPrompt, "");
  thickness("full-width digits", QString::fromUtf8("\uFF10\uFF0E\uFF15"),
            kAbsThicknessPrompt, "");
  thickness("emoji before", QString::fromUtf8("\U0001F525") + "0.5",
            kAbsThicknessPrompt, "");
  thickness("emoji after", "0.5" + QString::fromUtf8("\U0001F525"), "",
            "24.47");
  thickness("tab before", "\t0.5", "", "24.47");
  thickness("escape before",
            "\x1b"
            "0.5",
            kAbsThicknessPrompt, "");
  thickness("line break after", "0.5\r\n7", "", "24.47");
  thickness("NUL before", WithNul("", "0.5"), kAbsThicknessPrompt, "");
  thickness("NUL inside", WithNul("0.5", "9"), "", "24.47");
  thickness("nan", "nan", kAbsThicknessPrompt, "");
  thickness("inf", "inf", kAbsThicknessPrompt, "");
  thickness("-inf", "-inf", kAbsThicknessPrompt, "");
  thickness("exponent 1e999", "1e999", "", "9.600");
  // No prompt and an empty result: the silent outcome the header allows.
  thickness("400 digits", Huge(""), "", "");
  thickness("-400 digits", Huge("-"), "", "");
  thickness("1e308 in full", NearLargest(""), kAbsThicknessPrompt, "");
  thickness("-1e308 in full", NearLargest("-"), kAbsThicknessPrompt, "");
  thickness("smallest double", Smallest(""), kAbsThicknessPrompt, "");
  thickness("below the smallest double", BelowSmallest(), kAbsThicknessPrompt,
            "");
  thickness("decimal comma", "0,5", kAbsThicknessPrompt, "");
  thickness("no-break space before", QString::fromUtf8("\u00A0") + "0.5",
            kAbsThicknessPrompt, "");
  thickness("narrow no-break space after", "0.5" + QString::fromUtf8("\u202F"),
            "", "24.47");
  // The box cuts the paste at kBoxLimit, so the kept text is its first 32767 characters; "4,811"
  // shows the US English thousands separator.
  thickness("longer than the box", Overlong("0.010"), "", "4,811",
            Overlong("0.010").left(kBoxLimit));

  // The layer count is rewritten to a whole number whenever it reads as one.
  const auto layers = [](const char* name, const QString& text,
                         const QString& message, const QString& result,
                         const QString& rewritten) {
    // The rewritten column is what the thickness box holds after Enter; the rows expect rounding
    // down, e.g. "2.7" plus an emoji becomes "2", the smallest double becomes "0" and its negative
    // becomes "-1".
    QTest::newRow(name) << kAirbag << kThickness << text << message << result
                        << rewritten;
  };
  layers("layers: Arabic-Indic digit", QString::fromUtf8("\u0663"),
         kLayerPrompt, "", "0");
  layers("layers: emoji after", "2.7" + QString::fromUtf8("\U0001F525"), "",
         "962.3", "2");
  layers("layers: NUL inside", WithNul("3", "9"), "", "652.0", "3");
  layers("layers: nan", "nan", kLayerPrompt, "", "0");
  layers("layers: exponent 1e999", "1e999", "", "1,872", "1");
  // Text the parser takes without a prompt but gives no result is left as pasted.
  layers("layers: 400 digits, not rewritten", Huge(""), "", "", Huge(""));
  layers("layers: smallest double", Smallest(""), kLayerPrompt, "", "0");
  layers("layers: below minus the smallest double", Smallest("-"), kLayerPrompt,
         "", "-1");
  layers("layers: no-break space before", QString::fromUtf8("\u00A0") + "3",
         kLayerPrompt, "", "0");
  layers("layers: longer than the box", Overlong("2.5"), "", "962.3", "2");

  const auto power = [](const char* name, const QString& text,
                        const QString& message, const QString& result) {
    // Power rows never touch the thickness box, so it keeps "0.010", the text it starts with.
    QTest::newRow(name) << kAbs << kPower << text << message << result
                        << QString("0.010");
  };
  power("power: Arabic-Indic digits", QString::fromUtf8("\u0662\u0664\u0660"),
        kAbsPowerPrompt, "");
  power("power: nan", "nan", kAbsPowerPrompt, "");
  power("power: inf", "inf", kAbsPowerPrompt, "");
  // A trailing NUL is ignored: 240 gives "4,811", the same as the overlong "240." padded with
  // zeros.
  power("power: NUL after", WithNul("240", ""), "", "4,811");
  power("power: exponent 1e999", "1e999", "", "20.05");
  power("power: radix prefix", "0x1F", kAbsPowerPrompt, "");
  power("power: 400 digits", Huge(""), "", "");
  power("power: -1e308 in full", NearLargest("-"), kAbsPowerPrompt, "");
  power("power: no-break space before", QString::fromUtf8("\u00A0") + "240",
        kAbsPowerPrompt, "");
  power("power: longer than the box", Overlong("240."), "", "4,811");
}

void CalculatorWindowHostileInputTest::pastedAndCalculated() {
  QFETCH(QString, material);
  QFETCH(QString, box);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(QString, result);
  QFETCH(QString, thickness);
  // The greeting must be passed first so the calculator window takes the clicks and keys.
  fixture_.PassGreeting();
  if (material != kAbs)
    QVERIFY(fixture_.PickWithMouse("cboMaterial", material));
  QVERIFY(fixture_.ClickInto(box));
  fixture_.Paste(text);
  // Cleared after picking and pasting so only messages raised by Enter are compared.
  fixture_.Messages().messages.clear();

  fixture_.PressKey(Qt::Key_Return);

  // An empty message column means no prompt at all, compared as an empty list.
  const QStringList expected_messages =
      message.isEmpty() ? QStringList() : QStringList{message};
  QCOMPARE(fixture_.Messages().Prompts(), expected_messages);
  // lblSpeed holds the calculated result, as the window's locale writes it.
  QCOMPARE(fixture_.Text("lblSpeed"), result);
  QCOMPARE(fixture_.Text(kThickness), thickness);
}

}  // namespace brevalon

QTEST_MAIN(brevalon::CalculatorWindowHostileInputTest)
#include "calculator_window_hostile_input_test.moc"
