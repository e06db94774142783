// The artwork as Qt sees it: the background picture the calculator window
// loads from the embedded resources, the window icon's file, and the icon
// theme's PNG files the desktop loads.

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QtTest>

namespace brevalon::packaging {

class ArtworkResourcesTest : public QObject {
  Q_OBJECT

 private slots:
  void backgroundPicture_loadsFromTheResources();
  void windowIcon_loadsFullyOpaque();
  void themeIcon_isCompressedAndLoadsAtItsSizeWithTransparentCorners_data();
  void themeIcon_isCompressedAndLoadsAtItsSizeWithTransparentCorners();
};

void ArtworkResourcesTest::backgroundPicture_loadsFromTheResources() {
  const QImage picture(":/brevalon/background.bmp");
  QVERIFY(!picture.isNull());
  QCOMPARE(picture.size(), QSize(459, 301));
  QVERIFY(!picture.hasAlphaChannel());
}

void ArtworkResourcesTest::windowIcon_loadsFullyOpaque() {
  const QString path = QStringLiteral(BREVALON_RESOURCES_DIR "/brevalon.ico");
  const QImage image(path);
  QVERIFY(!image.isNull());
  QCOMPARE(image.size(), QSize(32, 32));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      QCOMPARE(qAlpha(image.pixel(x, y)), 255);
    }
  }
  const QIcon icon(path);
  QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

void ArtworkResourcesTest::
    themeIcon_isCompressedAndLoadsAtItsSizeWithTransparentCorners_data() {
  QTest::addColumn<int>("size");
  for (int size : {16, 32, 48, 64, 128, 256}) {
    QTest::addRow("%dx%d", size, size) << size;
  }
}

void ArtworkResourcesTest::
    themeIcon_isCompressedAndLoadsAtItsSizeWithTransparentCorners() {
  QFETCH(int, size);
  const QString path =
      QStringLiteral(BREVALON_RESOURCES_DIR "/icons/brevalon-%1.png").arg(size);
  const QImage image(path);
  QVERIFY2(!image.isNull(), qPrintable(path));
  // Pixels stored uncompressed would take more than their raw four bytes
  // each; the installed package carries every size.
  QCOMPARE_LT(QFileInfo(path).size(), qint64{size} * size * 4);
  QCOMPARE(image.size(), QSize(size, size));
  QVERIFY(image.hasAlphaChannel());
  QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
  QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

}  // namespace brevalon::packaging

QTEST_MAIN(brevalon::packaging::ArtworkResourcesTest)
#include "artwork_resources_test.moc"
