#include "app/window_flow.h"

#include <QString>

#include "app/app_identity.h"
#include "app/end_application.h"
#include "ui/about_box.h"
#include "ui/calculator_window.h"

namespace brevalon {
namespace {

QString ApplicationTitle() { return QString::fromUtf8(AppIdentity.Title); }

// Shown, modeless and without an owner, in front of the other windows.
void Present(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

WindowFlow::WindowFlow(QObject* parent) : QObject(parent) {}

WindowFlow::~WindowFlow() {
  delete about_box_;
  delete calculator_;
}

void WindowFlow::Start() {
  greeting_ = true;
  LoadCalculator();
}

CalculatorWindow* WindowFlow::Calculator() const { return calculator_; }

AboutBox* WindowFlow::About() const { return about_box_; }

void WindowFlow::LoadCalculator() {
  auto* calculator = new CalculatorWindow(ApplicationTitle());
  calculator_ = calculator;
  connect(calculator, &CalculatorWindow::AboutAskedFor, this,
          &WindowFlow::ShowAboutBox);
  // Ended from inside the Exit handler, so no further handler of either
  // window runs.
  connect(calculator, &CalculatorWindow::ExitAskedFor, this, &EndApplication);
  calculator->Load();
}

// A box already loaded keeps its texts: it only comes to the front.
void WindowFlow::ShowAboutBox() {
  if (!about_box_) {
    auto* box = new AboutBox(ApplicationTitle(),
                             QString::fromStdString(AppVersionText()));
    about_box_ = box;
    connect(box, &AboutBox::OkPressed, this, &WindowFlow::RevealCalculator);
    connect(box, &AboutBox::Closing, this,
            [this, box] { AboutBoxClosing(box); });
    box->Load();
  }
  Present(about_box_);
}

// A calculator window closed while the About box was open is loaded anew,
// from its defaults; its Load's request for the About box finds the box
// open.
void WindowFlow::RevealCalculator() {
  greeting_ = false;
  if (!calculator_) LoadCalculator();
  Present(calculator_);
}

// The title-bar close normally just unloads the box. During the greeting
// the calculator window is still hidden, and unloading the box alone would
// leave the program running with nothing on screen, so there it does what
// OK does.
void WindowFlow::AboutBoxClosing(const AboutBox* box) {
  if (greeting_) RevealCalculator();
  // Unloaded from now on, although Qt deletes it only later: a Show before
  // that must build a new box.
  if (about_box_ == box) about_box_ = nullptr;
}

}  // namespace brevalon
