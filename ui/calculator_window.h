#ifndef BREVALON_UI_CALCULATOR_WINDOW_H_
#define BREVALON_UI_CALCULATOR_WINDOW_H_

#include <QFont>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <string>

#include "engine/calculator_view.h"
#include "engine/saved_entry.h"
#include "ui/qt_message_service.h"
#include "ui/qt_number_format.h"

class QAction;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;

namespace brevalon {

class BackgroundPicture;
class SortedComboBox;

// The main window: the three inputs of a calculation and its result.
// Constructing it builds the window as designed; Load then fills the lists,
// sets the defaults and computes the first result. It knows no other
// window: the About box and the end of the application are requests.
class CalculatorWindow : public QMainWindow, public CalculatorView {
  Q_OBJECT

 public:
  // Messages without a title of their own carry `application_title`.
  explicit CalculatorWindow(const QString& application_title,
                            QWidget* parent = nullptr);
  ~CalculatorWindow() override;

  // The start-up sequence; its last step hides the window and asks for the
  // About box.
  void Load();

  // The fonts that building the window lays text out in: the application's
  // font, in which Qt's line edits lay out their first, empty text, and the
  // inputs' face, which they get next. Finding a face is the slowest part of
  // building the window; resolving these first, each on its own, lets a
  // caller cut the work into short steps.
  static QList<QFont> FontsLaidOutWhileBuilding();

  // Whether typed keys reach Form_KeyPress before the control they are for.
  bool KeyPreview() const { return key_preview_; }
  const SavedEntries& Saved() const { return saved_; }

  // CalculatorView
  std::string MaterialText() const override;
  std::string PowerText() const override;
  std::string ThicknessText() const override;
  void SetThicknessText(const std::string& text) override;
  void SetResultText(const std::string& text) override;

 signals:
  // Help, About, and the end of Load.
  void AboutAskedFor();
  // File, Exit.
  void ExitAskedFor();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void TieCaptionsToControls();
  void BuildMenus();
  void SetTabOrder();
  void ConnectHandlers();
  // The inputs, whose keys and focus the window watches, and the lists'
  // drop-down views.
  QList<QObject*> WatchedObjects() const;
  QLabel* AddCaption(const char* name, const QString& text, const QRect& box,
                     double points);

  void Form_KeyPress(int key_ascii);
  void txtThickness_Validate();
  void cboMaterial_Click();
  void cboPower_Click();
  void mnuFileExit_Click();
  void mnuHelpAbout_Click();

  void PreviewKeyPress(QObject* watched, const QKeyEvent& key,
                       bool chosen_in_list);
  bool IsInput(const QObject* watched) const;
  bool IsList(const QWidget* widget) const;
  // Runs the calculation; its result is announced after `cause`, what the
  // user did that screen readers did not say, where there is one.
  void CalcSpeed(const QString& cause = {});
  void ShowResult(const std::string& text, const QString& cause);
  void ChooseMaterial(const QString& name);
  void SetThicknessCaption(const QString& caption);
  void SetPowerText(const QString& text);
  void ClampPower();

  QWidget* client_ = nullptr;
  BackgroundPicture* background_ = nullptr;
  QLabel* material_caption_ = nullptr;
  QLabel* thickness_caption_ = nullptr;
  QLabel* power_caption_ = nullptr;
  QLabel* result_caption_ = nullptr;
  QLabel* heading_ = nullptr;
  SortedComboBox* material_list_ = nullptr;
  QLineEdit* thickness_box_ = nullptr;
  QComboBox* power_box_ = nullptr;
  QLabel* result_field_ = nullptr;
  QMenu* file_menu_ = nullptr;
  QAction* exit_item_ = nullptr;
  QMenu* help_menu_ = nullptr;
  QAction* about_item_ = nullptr;

  bool key_preview_ = false;
  // Set while the Enter that chose an item in an open list is on its way
  // to the list's box.
  bool list_chose_on_enter_ = false;
  SavedEntries saved_;
  QtMessageService messages_;
  QtNumberFormat formats_;
};

}  // namespace brevalon

#endif  // BREVALON_UI_CALCULATOR_WINDOW_H_
