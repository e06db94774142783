#ifndef BREVALON_UI_ABOUT_BOX_H_
#define BREVALON_UI_ABOUT_BOX_H_

#include <QDialog>

namespace brevalon {

// The About box: names the calculator, its version and what it is for.
class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  // Builds the texts anew.
  void Load();
};

// The loaded About box, or null when it is not loaded.
AboutBox* LoadedAboutBox();

// Shows the About box modeless and without an owner: loads it (its Load
// runs) if it is not loaded, otherwise only raises and activates it.
void ShowAboutBox();

}  // namespace brevalon

#endif  // BREVALON_UI_ABOUT_BOX_H_
