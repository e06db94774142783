#ifndef BREVALON_APP_DEFERRED_ICON_ENGINE_H_
#define BREVALON_APP_DEFERRED_ICON_ENGINE_H_

#include <QIcon>
#include <QIconEngine>
#include <functional>
#include <optional>

namespace brevalon {

// An icon made only when something first asks anything of it (its size, its
// pixels, its name or whether it is null; painting asks for pixels): until
// then it holds only the way to make it. Once made, it answers exactly as
// the icon it stands for.
class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> make);

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
             QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode,
                   QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QString iconName() override;
  bool isNull() override;
  QIconEngine* clone() const override;

 private:
  QIcon& Made();

  std::function<QIcon()> make_;
  std::optional<QIcon> icon_;
};

}  // namespace brevalon

#endif  // BREVALON_APP_DEFERRED_ICON_ENGINE_H_
