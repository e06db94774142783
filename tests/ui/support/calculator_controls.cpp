/*
 * Lists the calculator window's controls as designed, one ControlAsBuilt each, for tests to
 * compare with the window that is built. The list is created on the first call and every later
 * call returns that same list.
 */
#include "tests/ui/support/calculator_controls.h"

namespace brevalon::testing {

const QList<ControlAsBuilt>& CalculatorControlsAsBuilt() {
  // Rows follow the struct's field order: name, class, box, font pixels, text, tool tip, look and
  // caption lines. Label4's two-line caption gets a 50-pixel-high box, and the picture, which
  // comes last, has no font or lines.
  static const QList<ControlAsBuilt> controls = {
      {"Label5", "QLabel", QRect(128, 25, 235, 26), 21,
       "Laser Cutting Calculator", "", Look::Caption, 1},
      {"Label1", "QLabel", QRect(20, 91, 193, 25), 19, "Material Type", "",
       Look::Caption, 1},
      {"cboMaterial", "brevalon::SortedComboBox", QRect(232, 88, 173, 25), 15,
       "", "Click on the drop down arrow to see the list of materials.",
       Look::Input, 1},
      {"Label2", "QLabel", QRect(20, 137, 249, 25), 19,
       "Material Thickness (Inches)", "", Look::Caption, 1},
      {"txtThickness", "QLineEdit", QRect(286, 137, 120, 25), 15, "0.010",
       "Type in the desired material thickness value, then press <Enter>. ",
       Look::Input, 1},
      {"Label3", "QLabel", QRect(20, 187, 257, 25), 19, "Laser Power (Watts)",
       "", Look::Caption, 1},
      {"cboPower", "QComboBox", QRect(288, 184, 119, 25), 15, "",
       "Click on the drop down arrow to see the list of laser power values, "
       "or enter the desired value.",
       Look::Input, 1},
      {"Label4", "QLabel", QRect(20, 265, 268, 50), 19,
       "Approximate Cutting Speed (Inches/Minute)", "", Look::Caption, 2},
      {"lblSpeed", "QLabel", QRect(288, 264, 117, 25), 15, "",
       "This is the approximate cutting speed in inches per minute.",
       Look::Result, 1},
      {"Image1", "brevalon::BackgroundPicture", QRect(-1, 0, 441, 321), 0, "",
       "", Look::Picture, 0},
  };
  return controls;
}

}  // namespace brevalon::testing
