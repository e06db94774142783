#ifndef BREVALON_UI_ABOUT_BOX_H_
#define BREVALON_UI_ABOUT_BOX_H_

#include <QDialog>
#include <QPointer>

class QCloseEvent;
class QEvent;
class QPushButton;

namespace brevalon {

class WrappingLabel;

// The About box: names the calculator, its version and what it is for.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // Builds the texts anew.
  void Load();

  // Esc presses OK: the box has no other way out.
  void reject() override;

 protected:
  // The title-bar close command.
  void closeEvent(QCloseEvent* event) override;
  // Watches the calculator window hidden by the start-up greeting.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  WrappingLabel* CreateLabel(const char* name, int left, int top, int width,
                             int height);
  void WatchGreeting();
  bool InGreeting() const;

  void cmdOK_Click();

  QPushButton* ok_button_ = nullptr;
  WrappingLabel* description_ = nullptr;
  WrappingLabel* product_name_ = nullptr;
  WrappingLabel* version_line_ = nullptr;
  // The calculator window while it is still hidden from the start-up
  // greeting; null once it has been shown.
  QPointer<QWidget> greeted_calculator_;
};

// The loaded About box, or null when it is not loaded.
AboutBox* LoadedAboutBox();

// Shows the About box modeless and without an owner: loads it (its Load
// runs) if it is not loaded, otherwise only raises and activates it.
void ShowAboutBox();

}  // namespace brevalon

#endif  // BREVALON_UI_ABOUT_BOX_H_
