/*
 * Checks that WrappingLabel, given text broken by carriage returns, paints exactly what a plain
 * QLabel paints for the same text broken by line feeds. The data function supplies rows of CR
 * text, its line-feed equivalent and a font. The test function sets both labels up alike at 90 by
 * 70 pixels, gives each its text, then compares the text kept and the grabbed images pixel for
 * pixel.
 */
#include "ui/wrapping_label.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "ui/dialog_face.h"

namespace brevalon {

class WrappingLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void breaksLinesAtCarriageReturns_data();
  void breaksLinesAtCarriageReturns();
};

void WrappingLabelTest::breaksLinesAtCarriageReturns_data() {
  QTest::addColumn<QString>("text");
  // The same text with line feeds, as QLabel itself breaks it.
  QTest::addColumn<QString>("lineFeeds");
  QTest::addColumn<QFont>("font");
  const QFont standard = QApplication::font();
  // The About box's face, whose lines overlap by a negative leading.
  const QFont dialog = DialogFace(standard, 8.25);
  QTest::newRow("lone CR") << "Alpha\rBeta"
                           << "Alpha\nBeta" << standard;
  // A CR LF pair must yield one break, not two, so the expected text has a single line feed.
  QTest::newRow("CR LF is one break") << "Alpha\r\nBeta"
                                      << "Alpha\nBeta" << standard;
  QTest::newRow("paragraphs") << "Alpha beta.\r\rGamma.\r\r"
                              << "Alpha beta.\n\nGamma.\n\n"
                              << standard;
  QTest::newRow("paragraphs in the dialog face")
      << "Alpha beta.\r\rGamma delta epsilon.\r\rZeta.\r\r"
      << "Alpha beta.\n\nGamma delta epsilon.\n\nZeta.\n\n"
      << dialog;
  QTest::newRow("long line wraps between words")
      << "one two three four five six seven eight nine ten\rend"
      << "one two three four five six seven eight nine ten\nend" << standard;
  // Lines past the label's 70-pixel height must be cut off the same way in both labels.
  QTest::newRow("beyond the height is cut off")
      << "1\r2\r3\r4\r5\r6\r7\r8\r9\r10"
      << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10" << standard;
}

void WrappingLabelTest::breaksLinesAtCarriageReturns() {
  QFETCH(QString, text);
  QFETCH(QString, lineFeeds);
  QFETCH(QFont, font);
  WrappingLabel label;
  QLabel reference;
  for (QLabel* each : {static_cast<QLabel*>(&label), &reference}) {
    each->setFont(font);
    each->setTextFormat(Qt::PlainText);
    each->setWordWrap(true);
    each->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Both fill their background, as the About box's labels do.
    each->setAutoFillBackground(true);
    each->resize(90, 70);
  }
  label.setText(text);
  reference.setText(lineFeeds);

  // The label keeps its text as given, carriage returns included; only its painting breaks the
  // lines.
  QCOMPARE(label.text(), text);
  QCOMPARE(label.grab().toImage(), reference.grab().toImage());
}

}  // namespace brevalon

QTEST_MAIN(brevalon::WrappingLabelTest)
#include "wrapping_label_test.moc"
