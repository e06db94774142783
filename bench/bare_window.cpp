// The yardstick for start-up: the smallest Qt Widgets program that shows a
// window, built with the same compiler and flags as the calculator.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label("Laser Cutting Calculator");
  label.show();
  return QApplication::exec();
}
