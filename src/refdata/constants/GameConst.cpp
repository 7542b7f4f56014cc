/*
 * Forwards league text lookups to find_string, so the result is empty until an owner installs it.
 */
#include "refdata/constants/GameConst.h"

#include "refdata/constants/ConstServices.h"

namespace GameConst {

namespace {
constexpr int32_t kLeagueStringType = 12;
}  // namespace

std::string GetLeagueString(int32_t type) {
  return ConstServices::find_string(kLeagueStringType, type);
}

}  // namespace GameConst
