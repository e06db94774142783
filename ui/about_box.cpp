#include "ui/about_box.h"

#include <QCloseEvent>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "ui/accessibility/accessibility.h"
#include "ui/contrast.h"
#include "ui/dialog_face.h"
#include "ui/twips.h"
#include "ui/wrapping_label.h"

namespace brevalon {
namespace {

// The maker's site; a host under the reserved .example domain.
constexpr std::string_view kMakerHost = "www.velmor.example";

constexpr std::array<std::string_view, 3> kDescriptionParagraphs = {
    "This calculator is designed to provide APPROXIMATE cutting speeds for "
    "selected materials using CO2 lasers. ",
    "Actual cutting speeds will be dependant on the individual properties of "
    "the materials being cut and required cut appearance.",
    "For more information on CO2 laser cutting and marking technology, visit "
    "Velmor's website at "};

// A lone carriage return, no line feed: the label breaks the line at it.
constexpr std::string_view kParagraphEnd = "\r\r";

QString DescriptionText() {
  std::string text;
  text.append(kDescriptionParagraphs[0]).append(kParagraphEnd);
  text.append(kDescriptionParagraphs[1]).append(kParagraphEnd);
  text.append(kDescriptionParagraphs[2]).append(kMakerHost).append(".");
  text.append(kParagraphEnd);
  return QString::fromUtf8(text);
}

// The dialog font: 8.25 pt, in which the three paragraphs fit their label.
constexpr double kDialogPoints = 8.25;
constexpr double kTitlePoints = 9.75;

// The title and the description are black, as designed for the light face
// desktops give their dialogs. On a dark face black would all but vanish,
// so there they take the desktop's own text colour.
QColor DesignedTextColour(const QPalette& dialog) {
  const QColor black(Qt::black);
  if (ContrastRatio(black, dialog.color(QPalette::Window)) >=
      kLegibleTextContrast) {
    return black;
  }
  return dialog.color(QPalette::WindowText);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  widget->setPalette(palette);
}

}  // namespace

AboutBox::AboutBox(QString application_title, QString version, QWidget* parent)
    : QDialog(parent,
              // A fixed dialog frame whose title bar holds the caption and
              // the close command only. Qt leaves a Windows dialog with a
              // close button but no system menu, and such a frame carries no
              // icon; a parentless Qt::Dialog is kept out of the X11 task bar
              // by the usual window managers. Qt offers no portable way to
              // hide it from the Windows task bar short of Qt::Tool, whose
              // frame is not a dialog frame.
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                  Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowCloseButtonHint),
      application_title_(std::move(application_title)),
      version_(std::move(version)) {
  setObjectName("frmAbout");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(TwipsToPixels(4665), TwipsToPixels(3420));
  setFont(DialogFace(font(), kDialogPoints));
  accessibility::TellWhenDialogOpens(this);
  CreateControls();
}

void AboutBox::CreateControls() {
  ok_button_ = new QPushButton("OK", this);
  ok_button_->setObjectName("cmdOK");
  ok_button_->setGeometry(TwipsRect(3240, 3000, 1260, 345));
  ok_button_->setDefault(true);
  connect(ok_button_, &QPushButton::clicked, this, &AboutBox::cmdOK_Click);

  description_ = CreateLabel("lblDescription", 120, 1005, 4455, 1770);

  product_name_ = CreateLabel("lblTitle", 90, 105, 4485, 345);
  product_name_->setText("Velmor Laser Cutting Calculator");
  product_name_->setFont(DialogFace(product_name_->font(), kTitlePoints));

  version_line_ = CreateLabel("lblVersion", 90, 540, 4485, 345);
  ColourDesignedTexts();
}

void AboutBox::ColourDesignedTexts() {
  const QColor colour = DesignedTextColour(palette());
  SetTextColour(description_, colour);
  SetTextColour(product_name_, colour);
}

// The desktop may switch between light and dark while the box is open.
void AboutBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) ColourDesignedTexts();
  QDialog::changeEvent(event);
}

WrappingLabel* AboutBox::CreateLabel(const char* name, int left, int top,
                                     int width, int height) {
  auto* label = new WrappingLabel(this);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(left, top, width, height));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  // Opaque, in the window's own button-face background.
  label->setAutoFillBackground(true);
  accessibility::ReadLabelAsText(label);
  return label;
}

void AboutBox::Load() {
  const QString description = DescriptionText();
  setWindowTitle("About " + application_title_);
  version_line_->setText("Version " + version_);
  // A screen reader leaves labels of fewer than three words out of what it
  // says of a dialog as it opens; the dialog's description it says, or has
  // announced (accessibility::TellWhenDialogOpens).
  setAccessibleDescription(version_line_->text());
  description_->setText(description);
}

// OK is answered while the box is still open, so a window shown in answer
// comes up before the box goes and the application never passes through a
// moment without a visible window.
void AboutBox::cmdOK_Click() {
  emit OkPressed();
  close();
}

void AboutBox::reject() { cmdOK_Click(); }

void AboutBox::closeEvent(QCloseEvent* event) {
  emit Closing();
  event->accept();
}

}  // namespace brevalon
