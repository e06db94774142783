#include "ui/qt_message_service.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "app/app_identity.h"

namespace brevalon {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtMessageService::QtMessageService(QWidget* owner) : owner_(owner) {}

void QtMessageService::ShowMessage(const std::string& prompt, MessageIcon icon,
                                   const std::optional<std::string>& title) {
  QMessageBox box(owner_);
  box.setWindowTitle(title ? FromUtf8(*title) : FromUtf8(AppIdentity.Title));
  // The prompts carry material names and typed numbers; none is markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(FromUtf8(prompt));
  box.setIcon(icon == MessageIcon::Warning ? QMessageBox::Warning
                                           : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  // Some desktop styles put a tick on the button; the box has a plain OK.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  box.exec();
}

}  // namespace brevalon
