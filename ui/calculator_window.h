#ifndef BREVALON_UI_CALCULATOR_WINDOW_H_
#define BREVALON_UI_CALCULATOR_WINDOW_H_

#include <QMainWindow>

namespace brevalon {

// The main window: the three inputs of a calculation and its result.
class CalculatorWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit CalculatorWindow(QWidget* parent = nullptr);

  // The start-up sequence.
  void Load();
};

// The loaded calculator window, or null when it is not loaded.
CalculatorWindow* LoadedCalculatorWindow();

// Loads the calculator window (its Load runs), as at start-up.
void LoadCalculatorWindow();

// Makes the calculator window visible and active, loading it first if it is
// not loaded.
void ShowCalculatorWindow();

}  // namespace brevalon

#endif  // BREVALON_UI_CALCULATOR_WINDOW_H_
