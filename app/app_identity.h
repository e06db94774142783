#ifndef BREVALON_APP_APP_IDENTITY_H_
#define BREVALON_APP_APP_IDENTITY_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "app/build_identity.h"

namespace brevalon {

// The application's identity, fixed when the program is built.
struct AppIdentityRecord {
  std::string_view Title;
  std::int16_t Major;
  std::int16_t Minor;
  std::int16_t Revision;
};

inline constexpr AppIdentityRecord AppIdentity{
    BREVALON_TITLE, BREVALON_VERSION_MAJOR, BREVALON_VERSION_MINOR,
    BREVALON_VERSION_REVISION};

// The version as the user reads it: Major.Minor.Revision, "1.1.1".
std::string AppVersionText();

}  // namespace brevalon

#endif  // BREVALON_APP_APP_IDENTITY_H_
