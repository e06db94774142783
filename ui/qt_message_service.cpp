#include "ui/qt_message_service.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QString>
#include <utility>

#include "ui/accessibility/accessibility.h"

namespace brevalon {
QtMessageService::QtMessageService(QWidget* owner, std::string default_title)
    : owner_(owner), default_title_(std::move(default_title)) {}

void QtMessageService::ShowMessage(const std::string& prompt, MessageIcon icon,
                                   const std::optional<std::string>& title) {
  QMessageBox box(owner_);
  accessibility::TellWhenDialogOpens(&box);
  box.setWindowTitle(QString::fromStdString(title.value_or(default_title_)));
  // The prompts carry material names and typed numbers; none is markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromUtf8(prompt));
  box.setIcon(icon == MessageIcon::Warning ? QMessageBox::Warning
                                           : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  // Some desktop styles put a tick on the button; the box has a plain OK.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

}  // namespace brevalon
