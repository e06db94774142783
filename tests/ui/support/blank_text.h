#ifndef BREVALON_TESTS_UI_SUPPORT_BLANK_TEXT_H_
#define BREVALON_TESTS_UI_SUPPORT_BLANK_TEXT_H_

#include <QString>
#include <QStringList>

class QWidget;

namespace brevalon::testing {

// Takes the text out of a control (a label, a button, a box, a list or the
// menu bar) for as long as it lives, and puts it back at its end.
class BlankText {
 public:
  explicit BlankText(QWidget* control);
  ~BlankText();
  BlankText(const BlankText&) = delete;
  BlankText& operator=(const BlankText&) = delete;

 private:
  QWidget* control_;
  QString text_;
  int index_ = -1;
  QStringList menus_;
};

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_BLANK_TEXT_H_
