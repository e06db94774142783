#ifndef BREVALON_UI_BACKGROUND_PICTURE_H_
#define BREVALON_UI_BACKGROUND_PICTURE_H_

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace brevalon {

// A picture stretched over its whole box, drawn with smooth scaling so it
// stays clean at any scale factor. It never takes the focus.
class BackgroundPicture : public QWidget {
  Q_OBJECT

 public:
  // `path` names the picture, which is read when it is first needed.
  explicit BackgroundPicture(QString path, QWidget* parent = nullptr);

  const QPixmap& Picture() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString path_;
  mutable QPixmap picture_;
};

}  // namespace brevalon

#endif  // BREVALON_UI_BACKGROUND_PICTURE_H_
