#ifndef BREVALON_UI_WRAPPING_LABEL_H_
#define BREVALON_UI_WRAPPING_LABEL_H_

#include <QLabel>
#include <QString>

namespace brevalon {

// A plain-text label that starts a new line at every carriage return, lone or
// followed by a line feed, as well as at every line feed. QLabel on its own
// shows a lone carriage return as a blank. text() keeps exactly what was set,
// carriage returns included; only the painted copy is converted.
class WrappingLabel : public QLabel {
  Q_OBJECT

 public:
  explicit WrappingLabel(QWidget* parent = nullptr);

  // `text` as it is laid out: each line break (CR, CR LF or LF) as one "\n".
  static QString DisplayText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace brevalon

#endif  // BREVALON_UI_WRAPPING_LABEL_H_
