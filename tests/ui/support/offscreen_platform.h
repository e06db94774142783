#ifndef BREVALON_TESTS_UI_SUPPORT_OFFSCREEN_PLATFORM_H_
#define BREVALON_TESTS_UI_SUPPORT_OFFSCREEN_PLATFORM_H_

namespace brevalon::testing {

// Drops the offscreen platform's warnings about the window operations it
// lacks (raise, size hints, keyboard grabs), which it repeats at every show.
// Call it from within the tests, once the test runner has put its own
// message handler in place; calling it again does nothing.
void QuietenOffscreenPlatform();

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_OFFSCREEN_PLATFORM_H_
