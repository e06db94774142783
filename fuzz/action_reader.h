#ifndef BREVALON_FUZZ_ACTION_READER_H_
#define BREVALON_FUZZ_ACTION_READER_H_

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace brevalon::fuzz {

// What the user does in the calculator window, named by the byte that
// stands for it in a fuzz input; printable, so seeds can be written by hand.
enum class Act : char {
  PickMaterial = 'm',    // opens the material list and clicks item `item`
  PickPower = 'p',       // the same in the power list
  TypeThickness = 't',   // clicks into the thickness box, Ctrl+A, types `text`
  PasteThickness = 'T',  // clicks into the thickness box, pastes `text`
  TypePower = 'w',
  PastePower = 'W',
  Enter = '\r',
  Tab = '\t',
  BackTab = 'b',
  Down = 'd',
  Up = 'u',
  OpenList = 'o',  // Alt+Down
  Escape = 'x',
  About = 'a',  // Help, About
  Ok = 'k',     // OK in the About box
};

// Every member states its default, so that an action written with
// designated initializers names only what its kind needs.
struct Action {
  Act act = Act::Enter;
  int item = 0;
  QString text = {};
};

// Decodes a fuzz input into actions. Each action is its byte, followed for
// the two list choices by one byte giving the item (modulo the list's
// length), and for typing and pasting by a text:
//
//   ['*' n] ['$' k] bytes up to a line feed or the end
//
// The bytes are read as UTF-8 (a malformed sequence becomes U+FFFD); '$' k
// puts hostile text k (modulo their count) in front of them, and '*' n
// repeats the whole to at least (n + 1) * 256 characters. Bytes that stand
// for no action are skipped.
class ActionReader {
 public:
  explicit ActionReader(std::span<const std::uint8_t> input);

  // The next action; empty at the end of the input.
  std::optional<Action> Next();

 private:
  // 0 past the end of the input.
  std::uint8_t Byte();
  bool Skip(char expected);
  QString Text();

  std::span<const std::uint8_t> input_;
  std::size_t at_ = 0;
};

}  // namespace brevalon::fuzz

#endif  // BREVALON_FUZZ_ACTION_READER_H_
