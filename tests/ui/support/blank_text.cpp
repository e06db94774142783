/*
 * Blanks a control's text while a BlankText lives and puts it back in the destructor, testing the
 * control's type in the same order both times: label, button, line edit, combo box, then menu bar.
 * The constructor saves what it clears into text_, index_ or menus_, and the destructor writes
 * exactly those back; a widget of any other type is left as it is.
 */
#include "tests/ui/support/blank_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace brevalon::testing {

BlankText::BlankText(QWidget* control) : control_(control) {
  if (auto* label = qobject_cast<QLabel*>(control)) {
    text_ = label->text();
    label->setText(QString());
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    text_ = button->text();
    button->setText(QString());
  } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
    text_ = box->text();
    box->setText(QString());
  } else if (auto* list = qobject_cast<QComboBox*>(control)) {
    // The index is saved before clearing because clearing changes it; an editable list keeps its
    // item and only has its edit text emptied, while a fixed list shows nothing through index -1.
    index_ = list->currentIndex();
    text_ = list->currentText();
    list->isEditable() ? list->setEditText(QString())
                       : list->setCurrentIndex(-1);
  } else if (auto* bar = qobject_cast<QMenuBar*>(control)) {
    for (QAction* menu : bar->actions()) {
      menus_ << menu->text();
      menu->setText(QString());
    }
  }
}

BlankText::~BlankText() {
  if (auto* label = qobject_cast<QLabel*>(control_)) {
    label->setText(text_);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control_)) {
    button->setText(text_);
  } else if (auto* box = qobject_cast<QLineEdit*>(control_)) {
    box->setText(text_);
  } else if (auto* list = qobject_cast<QComboBox*>(control_)) {
    // The index goes back first because selecting an item rewrites an editable list's edit text;
    // the saved edit text is then laid over it.
    list->setCurrentIndex(index_);
    if (list->isEditable()) list->setEditText(text_);
  } else if (auto* bar = qobject_cast<QMenuBar*>(control_)) {
    // Menu titles go back by position, so the bar must hold the same actions in the same order as
    // when the constructor ran.
    for (int i = 0; i < menus_.size(); ++i) {
      bar->actions().at(i)->setText(menus_.at(i));
    }
  }
}

}  // namespace brevalon::testing
