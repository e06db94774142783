#ifndef BREVALON_ENGINE_MESSAGE_SERVICE_H_
#define BREVALON_ENGINE_MESSAGE_SERVICE_H_

#include <optional>
#include <string>

namespace brevalon {

enum class MessageIcon { None, Warning };

// The modal message box with one OK button.
class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows `prompt` and returns when the user has closed the box. Without a
  // title the box carries the application title.
  virtual void ShowMessage(const std::string& prompt, MessageIcon icon,
                           const std::optional<std::string>& title) = 0;
};

}  // namespace brevalon

#endif  // BREVALON_ENGINE_MESSAGE_SERVICE_H_
