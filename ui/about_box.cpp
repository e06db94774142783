#include "ui/about_box.h"

#include <QPointer>

#include "ui/calculator_window.h"

namespace brevalon {
namespace {

QPointer<AboutBox>& Instance() {
  static QPointer<AboutBox> box;
  return box;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
}

void AboutBox::Load() {}

AboutBox* LoadedAboutBox() { return Instance(); }

void ShowAboutBox() {
  if (!Instance()) {
    Instance() = new AboutBox;
    Instance()->Load();
  }
  Instance()->show();
  Instance()->raise();
  Instance()->activateWindow();
}

}  // namespace brevalon
