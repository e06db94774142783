#ifndef BREVALON_FUZZ_WINDOW_CHECKS_H_
#define BREVALON_FUZZ_WINDOW_CHECKS_H_

#include <QMetaObject>
#include <QString>

namespace brevalon::testing {
class WindowFixture;
}

namespace brevalon::fuzz {

// What must hold after every event the user causes in the calculator window,
// whatever was typed or pasted before:
// - at most one message was shown, and none is left open;
// - the result is empty or a number written the locale's way: never "nan",
//   "inf" or an exponent;
// - in layer mode, a thickness text the program wrote is a whole number;
// - the saved entries are numbers within the catalogue's limits, in texts the
//   thickness box could show.
// The first that fails is reported with the window's state, and the process
// aborts, so the fuzzer keeps the input.
class WindowChecks {
 public:
  explicit WindowChecks(testing::WindowFixture& fixture);
  ~WindowChecks();
  WindowChecks(const WindowChecks&) = delete;
  WindowChecks& operator=(const WindowChecks&) = delete;

  void BeforeEvent();
  void AfterEvent(const char* event) const;

 private:
  void CheckMessages(const char* event) const;
  void CheckResult(const char* event) const;
  void CheckLayerCount(const char* event) const;
  void CheckSavedEntries(const char* event) const;
  [[noreturn]] void Fail(const char* event, const QString& what) const;

  testing::WindowFixture& fixture_;
  // Changes of the thickness text during the event, and those of them the
  // user made; the rest the program made.
  int thickness_changes_ = 0;
  int thickness_edits_ = 0;
  QMetaObject::Connection changed_;
  QMetaObject::Connection edited_;
};

}  // namespace brevalon::fuzz

#endif  // BREVALON_FUZZ_WINDOW_CHECKS_H_
