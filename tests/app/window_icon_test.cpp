#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include "app/application_setup.h"

namespace brevalon {

// The window icon is built into the program as raw pixels, made from the
// icon's files when the program is built: every render must be the file's
// image, pixel for pixel, and no other render may creep in.
class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void rendersAreTheIconFiles_data();
  void rendersAreTheIconFiles();
  void hasNoOtherRender();
};

void WindowIconTest::initTestCase() { ApplyApplicationIdentity(); }

void WindowIconTest::rendersAreTheIconFiles_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("size");
  QTest::newRow("32 pixels") << "brevalon.ico" << 32;
  QTest::newRow("64 pixels, for displays scaled by 2")
      << "icons/brevalon-64.png" << 64;
}

void WindowIconTest::rendersAreTheIconFiles() {
  QFETCH(QString, file);
  QFETCH(int, size);
  const QImage expected =
      QImage(QStringLiteral(BREVALON_RESOURCES_DIR "/") + file)
          .convertToFormat(QImage::Format_ARGB32);
  QVERIFY(!expected.isNull());
  const QPixmap render = QApplication::windowIcon().pixmap(QSize(size, size));
  QCOMPARE(render.size(), QSize(size, size));
  QCOMPARE(render.toImage().convertToFormat(QImage::Format_ARGB32), expected);
}

void WindowIconTest::hasNoOtherRender() {
  QCOMPARE(QApplication::windowIcon().availableSizes(),
           (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
}

}  // namespace brevalon

QTEST_MAIN(brevalon::WindowIconTest)
#include "window_icon_test.moc"
