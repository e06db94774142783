#include "ui/dialog_face.h"

#include <QFont>
#include <QRawFont>
#include <QTest>

#include "tests/ui/support/window_texts.h"

namespace brevalon {

// The About box names the one installed face that its list of dialog faces
// comes to, rather than the whole list: Qt must end up with the very face,
// and so the very glyphs, that the whole list gives.
class DialogFaceTest : public QObject {
  Q_OBJECT

 private slots:
  void isTheFaceTheWholeListGives_data();
  void isTheFaceTheWholeListGives();
};

void DialogFaceTest::isTheFaceTheWholeListGives_data() {
  QTest::addColumn<double>("points");
  QTest::newRow("dialog font") << 8.25;
  QTest::newRow("title") << 9.75;
}

void DialogFaceTest::isTheFaceTheWholeListGives() {
  QFETCH(double, points);
  const QFont named = DialogFace(QFont(), points);
  QFont whole_list = named;
  whole_list.setFamilies(DialogFamilies());

  const QRawFont face = QRawFont::fromFont(named);
  const QRawFont list_face = QRawFont::fromFont(whole_list);
  QVERIFY(face.isValid());
  QCOMPARE(face.familyName(), list_face.familyName());
  QCOMPARE(face.styleName(), list_face.styleName());
  QCOMPARE(face.pixelSize(), list_face.pixelSize());
  // The same font file: its header holds the file's checksum and dates.
  QCOMPARE(face.fontTable("head"), list_face.fontTable("head"));
  QCOMPARE(face.glyphIndexesForString(testing::kAboutDescription),
           list_face.glyphIndexesForString(testing::kAboutDescription));
}

}  // namespace brevalon

QTEST_MAIN(brevalon::DialogFaceTest)
#include "dialog_face_test.moc"
