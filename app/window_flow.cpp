#include "app/window_flow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMetaObject>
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

// Nothing but the About box stands between the start and its first paint:
// the hidden calculator window is built once the box is on screen.
void WindowFlow::Start() {
  greeting_ = true;
  ShowAboutBox();
  fonts_ahead_ = CalculatorWindow::FontsLaidOutWhileBuilding();
  about_box_->installEventFilter(this);
}

CalculatorWindow* WindowFlow::Calculator() const { return calculator_; }

AboutBox* WindowFlow::About() const { return about_box_; }

// Queued, so the work behind the greeting starts once the paint has reached
// the screen.
bool WindowFlow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && watched == about_box_) {
    watched->removeEventFilter(this);
    QueueStepBehindGreeting();
  }
  return QObject::eventFilter(watched, event);
}

void WindowFlow::QueueStepBehindGreeting() {
  QMetaObject::invokeMethod(this, &WindowFlow::StepBehindGreeting,
                            Qt::QueuedConnection);
}

// One step a turn of the event loop, so that a key pressed meanwhile waits
// for one step at most: the calculator window's faces, one at a time, then
// the window itself. Sending the greeting away loads the window at once and
// ends the steps.
void WindowFlow::StepBehindGreeting() {
  if (!greeting_ || calculator_) return;
  if (fonts_ahead_.isEmpty()) return LoadCalculator();
  // Metrics are what make Qt find the face.
  QFontMetrics(fonts_ahead_.takeFirst()).height();
  QueueStepBehindGreeting();
}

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

// A request that finds the box up: see the class comment.
void WindowFlow::ShowAboutBox() {
  if (greeting_ && about_box_) return;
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

// A calculator window not loaded yet, because the greeting was sent away
// before the window had loaded behind it or because the user closed the
// window while the About box was open, is loaded now, from its defaults.
// The greeting ends only once that Load has asked for the box.
void WindowFlow::RevealCalculator() {
  if (!calculator_) LoadCalculator();
  greeting_ = false;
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
