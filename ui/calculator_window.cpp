#include "ui/calculator_window.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <optional>
#include <utility>

#include "engine/material_catalogue.h"
#include "engine/number_text.h"
#include "engine/speed_calculation.h"
#include "ui/accessibility/accessibility.h"
#include "ui/background_picture.h"
#include "ui/result_forwarding_view.h"
#include "ui/sorted_combo_box.h"
#include "ui/twips.h"

namespace brevalon {
namespace {

// A fixed frame with the system menu and the close button, and no minimise
// or maximise button.
constexpr Qt::WindowFlags kFrameFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

constexpr double kInputPoints = 11.25;
constexpr double kCaptionPoints = 14.25;
constexpr double kHeadingPoints = 15.75;

// The longest text either box takes. No number means more than its first
// few hundred characters (a number's reading stops where the number ends),
// while a line of millions makes every repaint, and with it every key and the
// blinking cursor, slow.
constexpr int kInputMaxLength = 32767;

constexpr int kCarriageReturn = 13;
constexpr int kLineFeed = 10;

const char* const kLayersCaption = "Number of Layers";
const char* const kInchesCaption = "Material Thickness (Inches)";

constexpr std::array kPowerValues{"10",  "20",  "25",  "40",  "50", "60",
                                  "100", "125", "200", "240", "400"};

QFont ArialFont(double points) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(PointsToPixels(points));
  font.setWeight(QFont::Normal);
  font.setStyle(QFont::StyleNormal);
  return font;
}

// Names an input or the result field, places it and gives it the inputs'
// font and its tooltip.
template <typename Control>
Control* PlaceInput(Control* control, const char* name, const QRect& box,
                    const char* tooltip) {
  control->setObjectName(name);
  control->setGeometry(box);
  control->setFont(ArialFont(kInputPoints));
  control->setToolTip(tooltip);
  return control;
}

bool IsEnterKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The character a key gives: the carriage return for either Enter key (a line
// feed with Ctrl), otherwise the first character of its text; 0 for keys
// that type nothing.
int KeyAscii(const QKeyEvent& key) {
  if (IsEnterKey(key)) {
    return key.modifiers().testFlag(Qt::ControlModifier) ? kLineFeed
                                                         : kCarriageReturn;
  }
  const QString text = key.text();
  return text.isEmpty() ? 0 : text.at(0).unicode();
}

// Tab and Shift+Tab move the focus; with Ctrl or Alt they do not.
bool IsTabKey(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// Whether a power text stands for more than the power ceiling most
// materials share. A number too large for a double has no value to compare,
// but its sign still says which side of the ceiling it lies on.
bool IsAboveCommonPowerCeiling(const std::string& power_text) {
  if (const std::optional<double> power = TextToNumber(power_text)) {
    return *power > MaterialCatalogue::kCommonPowerCeiling;
  }
  const auto first = power_text.find_first_not_of(" \t");
  return first == std::string::npos || power_text[first] != '-';
}

}  // namespace

CalculatorWindow::CalculatorWindow(const QString& application_title,
                                   QWidget* parent)
    : QMainWindow(parent, kFrameFlags),
      messages_(this, application_title.toStdString()) {
  setObjectName("frmCalculator");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Laser Cutting Calculator");
  BuildControls();
  TieCaptionsToControls();
  BuildMenus();
  SetTabOrder();
  ConnectHandlers();
  accessibility::IntroduceControlsOnEachShow(this);
  // The window takes exactly the size of its menu bar and client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

CalculatorWindow::~CalculatorWindow() {
  // The controls outlive this part of the window while it is torn down.
  for (QObject* watched : WatchedObjects()) watched->removeEventFilter(this);
}

QList<QObject*> CalculatorWindow::WatchedObjects() const {
  return {material_list_, thickness_box_, power_box_, material_list_->view(),
          power_box_->view()};
}

void CalculatorWindow::BuildControls() {
  client_ = new QWidget(this);
  client_->setFixedSize(TwipsToPixels(6600), TwipsToPixels(4815));
  setCentralWidget(client_);

  // Created first, so it lies beneath every other control.
  background_ = new BackgroundPicture(":/brevalon/background.bmp", client_);
  background_->setObjectName("Image1");
  background_->setGeometry(TwipsRect(-15, 0, 6615, 4815));

  heading_ = AddCaption("Label5", "Laser Cutting Calculator",
                        TwipsRect(1920, 375, 3525, 390), kHeadingPoints);
  material_caption_ =
      AddCaption("Label1", "Material Type", TwipsRect(300, 1365, 2895, 375),
                 kCaptionPoints);

  material_list_ =
      PlaceInput(new SortedComboBox(client_), "cboMaterial",
                 TwipsRect(3480, 1320, 2595, 375),
                 "Click on the drop down arrow to see the list of materials.");
  accessibility::ReadChoiceAsText(material_list_);

  thickness_caption_ =
      AddCaption("Label2", kInchesCaption, TwipsRect(300, 2055, 3735, 375),
                 kCaptionPoints);

  thickness_box_ = PlaceInput(
      new QLineEdit(client_), "txtThickness", TwipsRect(4290, 2055, 1800, 375),
      "Type in the desired material thickness value, then press <Enter>. ");
  accessibility::ReadLineEditWhole(thickness_box_);
  // The tooltip names the key in brackets, which a screen reader reads out
  // as they stand; its description says the same in words.
  thickness_box_->setAccessibleDescription(
      "Type in the desired material thickness value, then press Enter.");
  thickness_box_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  thickness_box_->setMaxLength(kInputMaxLength);
  SetThicknessText(NumberToText(saved_.SavedThickness));

  power_caption_ = AddCaption("Label3", "Laser Power (Watts)",
                              TwipsRect(300, 2805, 3855, 375), kCaptionPoints);

  power_box_ = PlaceInput(
      new QComboBox(client_), "cboPower", TwipsRect(4320, 2760, 1785, 375),
      "Click on the drop down arrow to see the list of laser power values, "
      "or enter the desired value.");
  power_box_->setEditable(true);
  accessibility::NameEditableChoiceByCaption(power_box_);
  accessibility::ReadLineEditWhole(power_box_->lineEdit());
  power_box_->lineEdit()->setMaxLength(kInputMaxLength);
  // The power text is exactly what the user typed or picked.
  power_box_->setInsertPolicy(QComboBox::NoInsert);
  power_box_->setCompleter(nullptr);
  // Left alone, the box would choose the list item matching a typed text on
  // Enter or when the focus leaves it, and report that as a choice of the
  // user: only a choice made in the list counts as one.
  QObject::disconnect(power_box_->lineEdit(), &QLineEdit::editingFinished,
                      power_box_, nullptr);
  QObject::disconnect(power_box_->lineEdit(), &QLineEdit::returnPressed,
                      power_box_, nullptr);

  result_caption_ =
      AddCaption("Label4", "Approximate Cutting Speed (Inches/Minute)",
                 TwipsRect(300, 3975, 4020, 750), kCaptionPoints);

  result_field_ = PlaceInput(
      new QLabel(client_), "lblSpeed", TwipsRect(4320, 3960, 1755, 375),
      "This is the approximate cutting speed in inches per minute.");
  result_field_->setFrameStyle(QFrame::Box | QFrame::Plain);
  result_field_->setLineWidth(1);
  result_field_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Opaque in the colour of a text entry, following the desktop's scheme;
  // Qt then draws the text in the scheme's entry text colour.
  result_field_->setBackgroundRole(QPalette::Base);
  result_field_->setAutoFillBackground(true);
  // The result field is where the calculation speaks: exposed as a status,
  // the role whose changes are news for the user, its text readable where
  // it is shown.
  accessibility::ReadLabelAsStatus(result_field_, "No result");
}

// Each caption is the label assistive technology reads its control with. The
// inputs are also named after their captions; the result field is named by
// the result it shows, as any label is by its text. No caption has an access
// key, so tying a caption to its control adds no shortcut.
void CalculatorWindow::TieCaptionsToControls() {
  const std::array<std::pair<QLabel*, QWidget*>, 3> inputs{
      {{material_caption_, material_list_},
       {thickness_caption_, thickness_box_},
       {power_caption_, power_box_}}};
  for (const auto& [caption, control] : inputs) {
    caption->setBuddy(control);
    control->setAccessibleName(caption->text());
  }
  result_caption_->setBuddy(result_field_);
}

// A white caption over the background picture, breaking between words where
// it does not fit its width.
QLabel* CalculatorWindow::AddCaption(const char* name, const QString& text,
                                     const QRect& box, double points) {
  auto* caption = new QLabel(text, client_);
  caption->setObjectName(name);
  caption->setGeometry(box);
  caption->setFont(ArialFont(points));
  caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  caption->setWordWrap(true);
  QPalette palette = caption->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  caption->setPalette(palette);
  return caption;
}

void CalculatorWindow::BuildMenus() {
  file_menu_ = menuBar()->addMenu("&File");
  file_menu_->setObjectName("mnuFile");
  exit_item_ = file_menu_->addAction("E&xit");
  exit_item_->setObjectName("mnuFileExit");
  connect(exit_item_, &QAction::triggered, this,
          &CalculatorWindow::mnuFileExit_Click);

  help_menu_ = menuBar()->addMenu("&Help");
  help_menu_->setObjectName("mnuHelp");
  about_item_ = help_menu_->addAction("&About");
  about_item_->setObjectName("mnuHelpAbout");
  connect(about_item_, &QAction::triggered, this,
          &CalculatorWindow::mnuHelpAbout_Click);
  accessibility::NameMenusAfterTitles(menuBar());
}

void CalculatorWindow::SetTabOrder() {
  setTabOrder(power_box_, material_list_);
  setTabOrder(material_list_, thickness_box_);
  setTabOrder(thickness_box_, power_box_);
  // The first stop of the tab order has the focus when the window first
  // shows.
  power_box_->setFocus(Qt::OtherFocusReason);
}

// A choice in a list, by mouse or keyboard, is a Click, also of the item
// already chosen; texts set from code run no handler. The window sees every
// key typed in its inputs before they do.
void CalculatorWindow::ConnectHandlers() {
  connect(material_list_, &QComboBox::activated, this,
          &CalculatorWindow::cboMaterial_Click);
  connect(power_box_, &QComboBox::activated, this,
          &CalculatorWindow::cboPower_Click);
  for (QObject* watched : WatchedObjects()) watched->installEventFilter(this);
}

QList<QFont> CalculatorWindow::FontsLaidOutWhileBuilding() {
  return {QApplication::font(), ArialFont(kInputPoints)};
}

void CalculatorWindow::Load() {
  saved_ = SavedEntries{};
  SetThicknessText(NumberToText(saved_.SavedThickness));
  key_preview_ = true;
  for (const std::string_view name : MaterialCatalogue::MaterialNames()) {
    material_list_->addItem(QString::fromUtf8(name));
  }
  ChooseMaterial("ABS");
  for (const char* power : kPowerValues) power_box_->addItem(power);
  SetPowerText("240");
  CalcSpeed();
  hide();
  emit AboutAskedFor();
}

std::string CalculatorWindow::MaterialText() const {
  if (material_list_->currentIndex() < 0) return {};
  return material_list_->currentText().toStdString();
}

std::string CalculatorWindow::PowerText() const {
  return power_box_->currentText().toStdString();
}

std::string CalculatorWindow::ThicknessText() const {
  return thickness_box_->text().toStdString();
}

void CalculatorWindow::SetThicknessText(const std::string& text) {
  thickness_box_->setText(QString::fromUtf8(text));
}

void CalculatorWindow::SetResultText(const std::string& text) {
  ShowResult(text, {});
}

void CalculatorWindow::ShowResult(const std::string& text,
                                  const QString& cause) {
  const QString before = result_field_->text();
  result_field_->setText(QString::fromUtf8(text));
  accessibility::AnnounceNewText(result_field_, before, cause);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // An open list chooses its item on Enter before the key is delivered;
      // Qt then still delivers the key press to the list's box. That press
      // is the choice, already handled, not a second Enter.
      if (watched == material_list_->view() || watched == power_box_->view()) {
        list_chose_on_enter_ =
            IsEnterKey(static_cast<const QKeyEvent&>(*event));
      }
      break;
    case QEvent::KeyPress: {
      const bool chosen_in_list = std::exchange(list_chose_on_enter_, false);
      if (IsInput(watched)) {
        PreviewKeyPress(watched, static_cast<const QKeyEvent&>(*event),
                        chosen_in_list);
      }
      break;
    }
    case QEvent::FocusOut:
      // A click hands the focus over before the list sees the press, so the
      // thickness is checked before the list opens.
      if (watched == thickness_box_ &&
          static_cast<const QFocusEvent&>(*event).reason() ==
              Qt::MouseFocusReason &&
          IsList(QApplication::focusWidget())) {
        txtThickness_Validate();
      }
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void CalculatorWindow::PreviewKeyPress(QObject* watched, const QKeyEvent& key,
                                       bool chosen_in_list) {
  // A key a control ignores travels on to its parent: only its first
  // delivery, to the control with the focus, counts.
  if (watched != QApplication::focusWidget()) return;
  // Both neighbours of the thickness box in the tab order are lists.
  if (watched == thickness_box_ && IsTabKey(key)) txtThickness_Validate();
  if (!key_preview_ || (chosen_in_list && IsEnterKey(key))) return;
  if (const int key_ascii = KeyAscii(key)) Form_KeyPress(key_ascii);
}

bool CalculatorWindow::IsInput(const QObject* watched) const {
  return watched == material_list_ || watched == thickness_box_ ||
         watched == power_box_;
}

bool CalculatorWindow::IsList(const QWidget* widget) const {
  if (widget == nullptr) return false;
  return widget == material_list_ || widget == power_box_ ||
         material_list_->isAncestorOf(widget) ||
         power_box_->isAncestorOf(widget);
}

void CalculatorWindow::Form_KeyPress(int key_ascii) {
  if (key_ascii == kCarriageReturn) CalcSpeed();
}

// Leaving the thickness box for a list counts as Enter; the focus moves on
// whatever the calculation says.
void CalculatorWindow::txtThickness_Validate() {
  Form_KeyPress(kCarriageReturn);
}

void CalculatorWindow::cboMaterial_Click() {
  if (MaterialCatalogue::ThicknessUnitOf(MaterialText()) ==
      ThicknessUnit::Layers) {
    SetThicknessCaption(kLayersCaption);
    SetThicknessText(NumberToText(saved_.SavedLayers));
  } else {
    SetThicknessCaption(kInchesCaption);
    SetThicknessText(NumberToText(saved_.SavedThickness));
  }
  ClampPower();
  // Screen readers do not speak a material chosen in the closed list, by
  // key, letter or wheel: the result it leads to is announced with it, also
  // after a choice in the open list, which they spoke as it was made.
  CalcSpeed(material_list_->currentText());
}

// Only the materials cut above the common ceiling keep a higher power.
void CalculatorWindow::ClampPower() {
  if (!MaterialCatalogue::HasCommonPowerCeiling(MaterialText())) return;
  if (IsAboveCommonPowerCeiling(PowerText())) {
    SetPowerText(
        QString::fromStdString(MaterialCatalogue::CommonPowerCeilingText()));
  }
}

void CalculatorWindow::cboPower_Click() { CalcSpeed(); }

void CalculatorWindow::mnuFileExit_Click() { emit ExitAskedFor(); }

void CalculatorWindow::mnuHelpAbout_Click() { emit AboutAskedFor(); }

void CalculatorWindow::CalcSpeed(const QString& cause) {
  ResultForwardingView view(*this, [this, &cause](const std::string& text) {
    ShowResult(text, cause);
  });
  brevalon::CalcSpeed(view, saved_, messages_, formats_);
}

void CalculatorWindow::ChooseMaterial(const QString& name) {
  material_list_->setCurrentIndex(material_list_->findText(
      name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CalculatorWindow::SetThicknessCaption(const QString& caption) {
  thickness_caption_->setText(caption);
  // Renamed along with its caption, so a screen reader hears the new mode.
  accessibility::RenameAfterCaption(thickness_box_, *thickness_caption_);
}

// Keeps the list's chosen item in step with the text, so the arrow keys move
// on from the value shown.
void CalculatorWindow::SetPowerText(const QString& text) {
  power_box_->setCurrentIndex(
      power_box_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  power_box_->setEditText(text);
}

}  // namespace brevalon
