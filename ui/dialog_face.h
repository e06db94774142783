#ifndef BREVALON_UI_DIALOG_FACE_H_
#define BREVALON_UI_DIALOG_FACE_H_

#include <QFont>
#include <QStringList>

namespace brevalon {

// The About box's sans serif faces in order of preference, the classic
// dialog face first; where one is missing, the next one stands in for it.
QStringList DialogFamilies();

// The families an About box font names: the first of DialogFamilies() that
// is installed, alone, which is the face Qt would settle on for the whole
// list; the whole list where none is installed.
QStringList InstalledDialogFamilies();

// `font` in the dialog face at `points` (as pixels at 96 dots per inch), in
// its regular form.
QFont DialogFace(QFont font, double points);

}  // namespace brevalon

#endif  // BREVALON_UI_DIALOG_FACE_H_
