#include "ui/qt_message_service.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "app/app_identity.h"

namespace brevalon {
QtMessageService::QtMessageService(QWidget* owner) : owner_(owner) {}

void QtMessageService::ShowMessage(const std::string& prompt, MessageIcon icon,
                                   const std::optional<std::string>& title) {
  QMessageBox box(owner_);
  box.setWindowTitle(title ? QString::fromUtf8(*title)
                           : QString::fromUtf8(AppIdentity.Title));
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
