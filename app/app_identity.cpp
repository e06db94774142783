/*
 * Joins AppIdentity's Major, Minor and Revision, each turned into text, with dots between them.
 */
#include "app/app_identity.h"

#include "engine/number_text.h"

namespace brevalon {

std::string AppVersionText() {
  return NumberToText(AppIdentity.Major) + "." +
         NumberToText(AppIdentity.Minor) + "." +
         NumberToText(AppIdentity.Revision);
}

}  // namespace brevalon
