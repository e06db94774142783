#ifndef BREVALON_APP_APPLICATION_SETUP_H_
#define BREVALON_APP_APPLICATION_SETUP_H_

namespace brevalon {

// Gives the running application its identity: name and version from
// AppIdentity, the desktop entry it belongs to and the window icon. Needs
// the QApplication to exist.
void ApplyApplicationIdentity();

}  // namespace brevalon

#endif  // BREVALON_APP_APPLICATION_SETUP_H_
