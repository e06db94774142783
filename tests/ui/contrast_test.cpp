#include "ui/contrast.h"

#include <QColor>
#include <QTest>
#include <cmath>

namespace brevalon {

class ContrastTest : public QObject {
  Q_OBJECT

 private slots:
  void linearLightIsTheSrgbCurve();
  void ratiosOfKnownPairs_data();
  void ratiosOfKnownPairs();
};

// The curve is worked out without the maths library; it must still be the
// sRGB curve to the last digits for every 8-bit and 16-bit channel value.
void ContrastTest::linearLightIsTheSrgbCurve() {
  for (int value = 0; value <= 65535; ++value) {
    const double channel = value / 65535.0;
    const double expected = channel <= 0.04045
                                ? channel / 12.92
                                : std::pow((channel + 0.055) / 1.055, 2.4);
    QVERIFY2(std::abs(LinearLight(channel) - expected) <= 1e-15,
             qPrintable(QString::number(value)));
  }
}

void ContrastTest::ratiosOfKnownPairs_data() {
  QTest::addColumn<QColor>("first");
  QTest::addColumn<QColor>("second");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white")
      << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("order does not matter")
      << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("equal colours")
      << QColor(0x77, 0x77, 0x77) << QColor(0x77, 0x77, 0x77) << 1.0;
  // A grey that both black and white text reach 4.5:1 against.
  QTest::newRow("black on #767676")
      << QColor(Qt::black) << QColor(0x76, 0x76, 0x76) << 4.6233;
  QTest::newRow("white on #767676")
      << QColor(Qt::white) << QColor(0x76, 0x76, 0x76) << 4.5422;
}

void ContrastTest::ratiosOfKnownPairs() {
  QFETCH(QColor, first);
  QFETCH(QColor, second);
  QFETCH(double, ratio);
  QVERIFY2(std::abs(ContrastRatio(first, second) - ratio) < 5e-5,
           qPrintable(QString::number(ContrastRatio(first, second), 'f', 6)));
}

}  // namespace brevalon

QTEST_APPLESS_MAIN(brevalon::ContrastTest)
#include "contrast_test.moc"
