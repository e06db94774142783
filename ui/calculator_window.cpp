#include "ui/calculator_window.h"

#include <QPointer>

#include "ui/about_box.h"

namespace brevalon {
namespace {

QPointer<CalculatorWindow>& Instance() {
  static QPointer<CalculatorWindow> window;
  return window;
}

}  // namespace

CalculatorWindow::CalculatorWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("frmCalculator");
  setAttribute(Qt::WA_DeleteOnClose);
}

void CalculatorWindow::Load() {
  hide();
  ShowAboutBox();
}

CalculatorWindow* LoadedCalculatorWindow() { return Instance(); }

void LoadCalculatorWindow() {
  if (Instance()) return;
  Instance() = new CalculatorWindow;
  Instance()->Load();
}

void ShowCalculatorWindow() {
  if (!Instance()) LoadCalculatorWindow();
  Instance()->show();
  Instance()->raise();
  Instance()->activateWindow();
}

}  // namespace brevalon
