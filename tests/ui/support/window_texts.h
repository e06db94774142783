#ifndef BREVALON_TESTS_UI_SUPPORT_WINDOW_TEXTS_H_
#define BREVALON_TESTS_UI_SUPPORT_WINDOW_TEXTS_H_

#include <QString>
#include <QStringList>

// The texts the windows show, as the user reads them.
namespace brevalon::testing {

// The thickness caption while a material in inches is chosen, and while the
// one counted in layers is.
inline const QString kInchesCaption =
    QStringLiteral("Material Thickness (Inches)");
inline const QString kLayersCaption = QStringLiteral("Number of Layers");

// The material list as it shows its items: alphabetical, ignoring case.
inline const QStringList kSortedMaterials = {
    "ABS",           "Acrylic",      "Airbag Material", "PET",
    "Polycarbonate", "Polyethylene", "Polypropylene",   "Polyurethane",
    "PVC",           "Rubber",       "Steel - Mild",    "Steel - Stainless",
    "Wood"};

// The power list in the order it was filled.
inline const QStringList kPowerItems = {"10",  "20",  "25",  "40",  "50", "60",
                                        "100", "125", "200", "240", "400"};

// The calculation's messages.
inline const QString kLayerPrompt =
    QStringLiteral("Please enter the number of layers (from 1 to 8 layers)");
inline const QString kFumePrompt = QStringLiteral(
    "Please note that cutting PVC produces a significant amount of hazardous "
    "fumes. Care must be taken to properly extract the fumes caused by "
    "cutting this material.");

inline QString ThicknessPrompt(const QString& min, const QString& max) {
  return "Please enter a thickness value in the range of " + min + " to " +
         max + " inches";
}

inline QString PowerPrompt(const QString& material, const QString& min,
                           const QString& max) {
  return "For " + material +
         ", please select a laser power value in the range of " + min + " to " +
         max + " Watts";
}

// The About box's description: three paragraphs, each ended by two lone
// carriage returns.
inline const QString kAboutDescription = QStringLiteral(
    "This calculator is designed to provide APPROXIMATE cutting speeds for "
    "selected materials using CO2 lasers. \r\r"
    "Actual cutting speeds will be dependant on the individual properties of "
    "the materials being cut and required cut appearance.\r\r"
    "For more information on CO2 laser cutting and marking technology, visit "
    "Velmor's website at www.velmor.example.\r\r");

}  // namespace brevalon::testing

#endif  // BREVALON_TESTS_UI_SUPPORT_WINDOW_TEXTS_H_
