#ifndef BREVALON_APP_END_APPLICATION_H_
#define BREVALON_APP_END_APPLICATION_H_

namespace brevalon {

// Ends the application at once: closes every window, shown or hidden, and
// leaves the event loop, so no further handler of the program runs.
void EndApplication();

}  // namespace brevalon

#endif  // BREVALON_APP_END_APPLICATION_H_
