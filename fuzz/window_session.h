#ifndef BREVALON_FUZZ_WINDOW_SESSION_H_
#define BREVALON_FUZZ_WINDOW_SESSION_H_

#include <QString>
#include <Qt>
#include <functional>

#include "fuzz/action_reader.h"
#include "fuzz/window_checks.h"
#include "tests/ui/support/window_fixture.h"

namespace brevalon::fuzz {

// One run of the program for one fuzz input: started through the window flow
// as main starts it, past the greeting, and driven with the user's actions as
// real key and mouse events. Every message is answered at once; after every
// event the window's state is checked.
class WindowSession {
 public:
  WindowSession();

  void Perform(const Action& action);

  long long Actions() const { return actions_; }
  long long Events() const { return events_; }

 private:
  // Starts the program and passes the greeting with OK.
  static testing::WindowFixture& Start(testing::WindowFixture& fixture);

  void Event(const char* name, const std::function<void()>& event);
  void Key(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
  void Pick(const QString& list_name, int item);
  void Type(const QString& box, const QString& text);
  void Paste(const QString& box, const QString& text);
  void PressOk();
  // The user brings the calculator window back to the front before working
  // in it.
  void FocusCalculator();

  testing::WindowFixture fixture_;
  WindowChecks checks_;
  long long actions_ = 0;
  long long events_ = 0;
};

}  // namespace brevalon::fuzz

#endif  // BREVALON_FUZZ_WINDOW_SESSION_H_
