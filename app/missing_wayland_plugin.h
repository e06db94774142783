#ifndef BREVALON_APP_MISSING_WAYLAND_PLUGIN_H_
#define BREVALON_APP_MISSING_WAYLAND_PLUGIN_H_

namespace brevalon {

// In a Wayland session without X, Qt shows windows only through its Wayland
// platform plugin, which the Debian package recommends rather than requires.
// Where it is missing Qt aborts the program and advises reinstalling it,
// which brings the plugin back no more than the first install did. From this
// call on, the program says instead which package to install and exits with
// status 1. Every other message goes on to Qt's own handler. Call it before
// the QApplication is made.
void ExplainMissingWaylandPlugin();

}  // namespace brevalon

#endif  // BREVALON_APP_MISSING_WAYLAND_PLUGIN_H_
