#ifndef BREVALON_APP_WINDOW_FLOW_H_
#define BREVALON_APP_WINDOW_FLOW_H_

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>

namespace brevalon {

class AboutBox;
class CalculatorWindow;

// The way between the program's two windows, from the greeting at start-up
// to the end: owns the calculator window and the About box, loads and shows
// them, and answers their requests. Neither window knows the other.
//
// The calculator window's Load ends by asking for the About box. A request
// that finds the box up never builds a second one: the box keeps its texts
// and comes to the front, and during the greeting, when every Load runs with
// the box up already (behind it, or on OK), the request is ignored, as the
// box is its answer.
class WindowFlow : public QObject {
  Q_OBJECT

 public:
  explicit WindowFlow(QObject* parent = nullptr);
  // Deletes the windows that are still there.
  ~WindowFlow() override;

  // The greeting: the About box comes up at once, and the calculator window
  // is loaded behind it once the box has been painted (or as soon as the box
  // is sent away, if that comes first). OK in the About box then reveals the
  // calculator. (main.cpp points to the reasons for this order.)
  void Start();

  // The loaded windows; null when not loaded.
  CalculatorWindow* Calculator() const;
  AboutBox* About() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadCalculator();
  void QueueStepBehindGreeting();
  void StepBehindGreeting();
  void ShowAboutBox();
  void RevealCalculator();
  void AboutBoxClosing(const AboutBox* box);

  QPointer<CalculatorWindow> calculator_;
  QPointer<AboutBox> about_box_;
  // From the start until the calculator window is first revealed: the
  // calculator window is hidden and the About box greets alone.
  bool greeting_ = false;
  // What the calculator window will lay text out in, still to be resolved
  // behind the greeting.
  QList<QFont> fonts_ahead_;
};

}  // namespace brevalon

#endif  // BREVALON_APP_WINDOW_FLOW_H_
