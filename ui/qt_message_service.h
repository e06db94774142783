#ifndef BREVALON_UI_QT_MESSAGE_SERVICE_H_
#define BREVALON_UI_QT_MESSAGE_SERVICE_H_

#include <QPointer>
#include <QWidget>
#include <optional>
#include <string>

#include "engine/message_service.h"

namespace brevalon {

// The calculation's messages as modal Qt message boxes over `owner`; a
// message without a title of its own carries `default_title`.
class QtMessageService : public MessageService {
 public:
  QtMessageService(QWidget* owner, std::string default_title);

  void ShowMessage(const std::string& prompt, MessageIcon icon,
                   const std::optional<std::string>& title) override;

 private:
  QPointer<QWidget> owner_;
  std::string default_title_;
};

}  // namespace brevalon

#endif  // BREVALON_UI_QT_MESSAGE_SERVICE_H_
