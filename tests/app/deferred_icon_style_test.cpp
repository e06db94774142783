// The program's style makes its standard icons only when they are first
// drawn or measured, and then makes exactly the icons of the style beneath.
#include "app/deferred_icon_style.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

#include "app/deferred_icon_engine.h"

namespace brevalon {

class DeferredIconStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void iconIsMadeOnceWhenFirstAskedFor();
  void iconsAreThoseOfTheStyleBeneath_data();
  void iconsAreThoseOfTheStyleBeneath();
};

void DeferredIconStyleTest::iconIsMadeOnceWhenFirstAskedFor() {
  int made = 0;
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  const QIcon icon(new DeferredIconEngine([&made, red] {
    ++made;
    return QIcon(QPixmap::fromImage(red));
  }));
  const QIcon copy = icon;
  QCOMPARE(made, 0);

  QCOMPARE(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
  QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
  QVERIFY(!icon.isNull());
  QCOMPARE(made, 1);
}

void DeferredIconStyleTest::iconsAreThoseOfTheStyleBeneath_data() {
  QTest::addColumn<int>("icon");
  // The menu bar's overflow arrow, and the icon of the PVC warning.
  QTest::newRow("menu bar overflow")
      << int(QStyle::SP_ToolBarHorizontalExtensionButton);
  QTest::newRow("warning") << int(QStyle::SP_MessageBoxWarning);
}

void DeferredIconStyleTest::iconsAreThoseOfTheStyleBeneath() {
  QFETCH(int, icon);
  const auto which = static_cast<QStyle::StandardPixmap>(icon);
  DeferredIconStyle style;
  const QIcon deferred = style.standardIcon(which, nullptr, nullptr);
  const QIcon beneath =
      style.baseStyle()->standardIcon(which, nullptr, nullptr);
  QVERIFY(!beneath.isNull());
  QCOMPARE(deferred.availableSizes(), beneath.availableSizes());
  for (const int size : {16, 32}) {
    QCOMPARE(deferred.pixmap(size).toImage(), beneath.pixmap(size).toImage());
  }
}

}  // namespace brevalon

QTEST_MAIN(brevalon::DeferredIconStyleTest)
#include "deferred_icon_style_test.moc"
