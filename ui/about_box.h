#ifndef BREVALON_UI_ABOUT_BOX_H_
#define BREVALON_UI_ABOUT_BOX_H_

#include <QDialog>
#include <QString>

class QCloseEvent;
class QEvent;
class QPushButton;

namespace brevalon {

class WrappingLabel;

// The About box: names the calculator, its version and what it is for. It
// knows no other window: its OK is a request, answered by whoever shows it.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  // The caption reads "About " and `application_title`, the version line
  // "Version " and `version`.
  AboutBox(QString application_title, QString version,
           QWidget* parent = nullptr);

  // Builds the texts anew.
  void Load();

  // Esc presses OK: the box has no other way out.
  void reject() override;

 signals:
  // OK, by the button or by Enter, Esc or Space; the box closes right after.
  void OkPressed();
  // The box is being closed, by OK or by its title-bar close, and is
  // unloaded from now on.
  void Closing();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateControls();
  void ColourDesignedTexts();
  WrappingLabel* CreateLabel(const char* name, int left, int top, int width,
                             int height);

  void cmdOK_Click();

  QString application_title_;
  QString version_;
  QPushButton* ok_button_ = nullptr;
  WrappingLabel* description_ = nullptr;
  WrappingLabel* product_name_ = nullptr;
  WrappingLabel* version_line_ = nullptr;
};

}  // namespace brevalon

#endif  // BREVALON_UI_ABOUT_BOX_H_
