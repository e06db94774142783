#ifndef BREVALON_UI_WRAPPING_LABEL_H_
#define BREVALON_UI_WRAPPING_LABEL_H_

#include <QLabel>

namespace brevalon {

// A plain-text label that starts a new line at every carriage return, lone or
// followed by a line feed, as well as at every line feed. QLabel on its own
// shows a lone carriage return as a blank. text() keeps exactly what was set,
// carriage returns included. It paints the very layout that assistive
// technology reads its lines and characters from.
class WrappingLabel : public QLabel {
  Q_OBJECT

 public:
  explicit WrappingLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevalon

#endif  // BREVALON_UI_WRAPPING_LABEL_H_
