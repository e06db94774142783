// The calculator window on a display scaled by QT_SCALE_FACTOR: it keeps its
// design in device-independent pixels, is drawn at the display's resolution,
// and its background picture is stretched smoothly rather than in blocks.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include "tests/ui/support/calculator_controls.h"
#include "tests/ui/support/offscreen_platform.h"
#include "ui/background_picture.h"
#include "ui/calculator_window.h"

namespace brevalon {
namespace {

// How far apart two images of the same size are, summed over every pixel's
// colour channels.
qint64 Distance(const QImage& a, const QImage& b) {
  qint64 sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
             qAbs(qBlue(p) - qBlue(q));
    }
  }
  return sum;
}

// `source` stretched over `box` of an image the size of `like`, at its
// resolution, smoothly or in blocks of repeated pixels.
QImage Stretched(const QImage& source, const QRect& box, const QImage& like,
                 bool smooth) {
  QImage image(like.size(), QImage::Format_RGB32);
  image.setDevicePixelRatio(like.devicePixelRatio());
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  painter.drawImage(box, source);
  return image;
}

}  // namespace

class CalculatorWindowHighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void clientAreaIsDrawnAtTheDisplayResolution();
  void controlsKeepTheirDesignedBoxes_data();
  void controlsKeepTheirDesignedBoxes();
  void pictureIsStretchedSmoothly();

 private:
  QWidget* Client() const { return window_->centralWidget(); }

  CalculatorWindow* window_ = nullptr;
  qreal scale_ = 1;
};

void CalculatorWindowHighDpiTest::initTestCase() {
  testing::QuietenOffscreenPlatform();
  bool given = false;
  scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
  if (!given) scale_ = 1;
  window_ = new CalculatorWindow("Brevalon");
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_));
  QCOMPARE(window_->devicePixelRatio(), scale_);
}

void CalculatorWindowHighDpiTest::cleanupTestCase() { delete window_; }

void CalculatorWindowHighDpiTest::clientAreaIsDrawnAtTheDisplayResolution() {
  QCOMPARE(Client()->size(), QSize(440, 321));
  const QPixmap client = Client()->grab();
  QCOMPARE(client.devicePixelRatio(), scale_);
  QCOMPARE(client.size(), QSize(qRound(440 * scale_), qRound(321 * scale_)));
}

void CalculatorWindowHighDpiTest::controlsKeepTheirDesignedBoxes_data() {
  QTest::addColumn<QRect>("box");  // pixels at 96 dpi, the twips over 15
  for (const auto& control : testing::CalculatorControlsAsBuilt()) {
    QTest::newRow(qPrintable(control.name)) << control.box;
  }
}

void CalculatorWindowHighDpiTest::controlsKeepTheirDesignedBoxes() {
  QFETCH(QRect, box);
  QWidget* control = Client()->findChild<QWidget*>(QTest::currentDataTag(),
                                                   Qt::FindDirectChildrenOnly);
  QVERIFY(control != nullptr);
  QCOMPARE(control->geometry(), box);
  QCOMPARE(control->grab().size(), box.size() * scale_);
}

// The picture as drawn, at the display's resolution, is far closer to a
// smooth stretch of it than to a stretch in blocks of repeated pixels.
void CalculatorWindowHighDpiTest::pictureIsStretchedSmoothly() {
  auto* picture = Client()->findChild<BackgroundPicture*>("Image1");
  QVERIFY(picture != nullptr);
  const QImage drawn =
      picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(drawn.devicePixelRatio(), scale_);
  const QImage source = picture->Picture().toImage();
  const qint64 to_smooth =
      Distance(drawn, Stretched(source, picture->rect(), drawn, true));
  const qint64 to_blocks =
      Distance(drawn, Stretched(source, picture->rect(), drawn, false));
  QVERIFY2(to_smooth * 4 < to_blocks,
           qPrintable(QString("distance to a smooth stretch %1, to one in "
                              "blocks %2")
                          .arg(to_smooth)
                          .arg(to_blocks)));
}

}  // namespace brevalon

QTEST_MAIN(brevalon::CalculatorWindowHighDpiTest)
#include "calculator_window_high_dpi_test.moc"
