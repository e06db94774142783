/*
 * Turns a fuzz input into actions one at a time. Next reads an action byte, skipping bytes that
 * name no action, then takes the item byte or the text that the action's kind needs. Byte, Skip
 * and Text all advance the one cursor at_ over input_, so each call resumes where the last one
 * stopped.
 */
#include "fuzz/action_reader.h"

#include <QByteArray>
#include <QStringList>
#include <array>

#include "tests/ui/support/hostile_texts.h"

namespace brevalon::fuzz {
namespace {

// These are the acts ActOf recognises; a byte equal to none of their values is no action.
constexpr std::array kActs{
    Act::PickMaterial,   Act::PickPower, Act::TypeThickness,
    Act::PasteThickness, Act::TypePower, Act::PastePower,
    Act::Enter,          Act::Tab,       Act::BackTab,
    Act::Down,           Act::Up,        Act::OpenList,
    Act::Escape,         Act::About,     Act::Ok};

std::optional<Act> ActOf(std::uint8_t byte) {
  for (const Act act : kActs) {
    if (static_cast<std::uint8_t>(act) == byte) return act;
  }
  return std::nullopt;
}

constexpr qsizetype kRepeatUnit = 256;

}  // namespace

ActionReader::ActionReader(std::span<const std::uint8_t> input)
    : input_(input) {}

std::optional<Action> ActionReader::Next() {
  while (at_ < input_.size()) {
    const std::optional<Act> act = ActOf(Byte());
    if (!act) continue;
    Action action{.act = *act};
    switch (*act) {
      case Act::PickMaterial:
      case Act::PickPower:
        // At the end of the input the item is 0.
        action.item = Byte();
        break;
      case Act::TypeThickness:
      case Act::PasteThickness:
      case Act::TypePower:
      case Act::PastePower:
        action.text = Text();
        break;
      default:
        break;
    }
    return action;
  }
  return std::nullopt;
}

std::uint8_t ActionReader::Byte() {
  return at_ < input_.size() ? input_[at_++] : 0;
}

bool ActionReader::Skip(char expected) {
  if (at_ >= input_.size() ||
      input_[at_] != static_cast<std::uint8_t>(expected)) {
    return false;
  }
  ++at_;
  return true;
}

QString ActionReader::Text() {
  // For example, '*' 3 asks for at least (3 + 1) * 256 = 1024 characters; without '*', nothing is
  // repeated.
  const qsizetype repeat_to = Skip('*') ? (Byte() + 1) * kRepeatUnit : 0;
  QString text;
  if (Skip('$')) {
    const QStringList& hostile = testing::HostileTexts();
    text = hostile.at(Byte() % hostile.size());
  }
  const std::size_t start = at_;
  while (at_ < input_.size() && input_[at_] != '\n') ++at_;
  text += QString::fromUtf8(
      QByteArray(reinterpret_cast<const char*>(input_.data() + start),
                 static_cast<qsizetype>(at_ - start)));
  Skip('\n');
  // An empty unit would never grow, so it is left unrepeated. The whole unit is appended each
  // time, so the length may pass repeat_to.
  if (!text.isEmpty()) {
    const QString unit = text;
    while (text.size() < repeat_to) text += unit;
  }
  return text;
}

}  // namespace brevalon::fuzz
