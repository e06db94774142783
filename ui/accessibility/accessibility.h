#ifndef BREVALON_UI_ACCESSIBILITY_ACCESSIBILITY_H_
#define BREVALON_UI_ACCESSIBILITY_ACCESSIBILITY_H_

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenuBar;
class QString;
class QWidget;

// How the windows have assistive technology read their widgets where Qt's
// own accessibles fall short. This folder's README names, for each reading,
// the gap it closes and when it can go.
//
// Qt settles how a widget is read the first time the widget tells assistive
// technology anything, as setting its text does: mark a widget right after
// creating it.
namespace brevalon::accessibility {

// A plain-text label read as a text, by character, word and shown line,
// named by the text it shows.
void ReadLabelAsText(QLabel* label);
// A label that shows the window's news, read as a status; each new text it
// shows through AnnounceNewText is told to the user wherever the focus is,
// and its emptying as `said_when_empty`.
void ReadLabelAsStatus(QLabel* label, const QString& said_when_empty);
// A drop-down list whose text cannot be typed in, read with its chosen item
// as its text; each new choice is told as a change of that text, which
// screen readers do not speak on their own: where the user should hear of a
// choice, the news it leads to says it (AnnounceNewText's `cause`).
void ReadChoiceAsText(QComboBox* box);
// A drop-down list whose text can be typed in, read as Qt reads it (its
// text in its line edit) but named by its caption, where Qt's own is named
// by its text (on Unix), and with its line edit found where it is on the
// screen.
void NameEditableChoiceByCaption(QComboBox* box);
// A line edit read with its whole text as one run of text attributes, so
// that a screen reader speaks the whole value as the box takes the focus.
void ReadLineEditWhole(QLineEdit* edit);
// Names each menu of the menu bar as its title reads, without the access
// key's mark, and has it announced by that name as it opens. Call it once
// the menus are added.
void NameMenusAfterTitles(QMenuBar* bar);
// Has screen readers told that the dialog opens, each time it shows, with
// its description.
void TellWhenDialogOpens(QDialog* dialog);
// Has screen readers meet the window's controls afresh each time it shows.
void IntroduceControlsOnEachShow(QWidget* window);
// Names `control` after `caption`, whose text has just changed, so that a
// screen reader reads the control by its new caption.
void RenameAfterCaption(QWidget* control, const QLabel& caption);

// Tells assistive technology that the label's text has just changed from
// `before`. A status that shows a new text has it announced, after `cause`
// where the change has one the user did not hear of ("Rubber, 1,940").
void AnnounceNewText(QLabel* label, const QString& before,
                     const QString& cause);

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_ACCESSIBILITY_H_
