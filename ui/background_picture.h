#ifndef BREVALON_UI_BACKGROUND_PICTURE_H_
#define BREVALON_UI_BACKGROUND_PICTURE_H_

#include <QPixmap>
#include <QWidget>

namespace brevalon {

// A picture stretched over its whole box, drawn with smooth scaling so it
// stays clean at any scale factor. It never takes the focus.
class BackgroundPicture : public QWidget {
  Q_OBJECT

 public:
  explicit BackgroundPicture(const QPixmap& picture, QWidget* parent = nullptr);

  const QPixmap& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace brevalon

#endif  // BREVALON_UI_BACKGROUND_PICTURE_H_
