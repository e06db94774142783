#ifndef BREVALON_UI_ACCESSIBILITY_ACCESSIBILITY_H_
#define BREVALON_UI_ACCESSIBILITY_ACCESSIBILITY_H_

class QComboBox;
class QLabel;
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
// shows through AnnounceNewText is told to the user wherever the focus is.
void ReadLabelAsStatus(QLabel* label);
// A drop-down list whose text cannot be typed in, read with its chosen item
// as its text; each new choice is told as a change of that text.
void ReadChoiceAsText(QComboBox* box);
// Has screen readers meet the window's controls afresh each time it shows.
void IntroduceControlsOnEachShow(QWidget* window);

// Tells assistive technology that the label's text has just changed from
// `before`. A status that shows a new text has it announced.
void AnnounceNewText(QLabel* label, const QString& before);

}  // namespace brevalon::accessibility

#endif  // BREVALON_UI_ACCESSIBILITY_ACCESSIBILITY_H_
