/*
 * Holds the guild search filter and tells whether an edited copy differs from it. Reading the
 * country fills in the default and keeps it, so even the compared option is taken by non-const
 * reference.
 */
#include "ui/screens/social/guild/GuildFindOption.h"

#include "engine/log/Log.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/strings/RefCountryName.h"
#include "ui/screens/social/guild/GuildScreenKit.h"

const RefCountryName* GuildFindOption::cc() {
  if (_cc == nullptr) _cc = GuildScreenKit::DefaultCountry();
  return _cc;
}

std::string GuildFindOption::cc_code() {
  if (const RefCountryName* row = cc()) return row->code;
  engine::LogWarning("guild search: no country row, sending {0}", GameConst::Guild::CC::cc_any);
  return std::string(GameConst::Guild::CC::cc_any);
}

void GuildFindOption::CheckChange(GuildFindOption& check_option) {
  // Countries compare by code, so an unset country equals an explicitly chosen default one.
  _change = name != check_option.name || min_user_count != check_option.min_user_count ||
            max_user_count != check_option.max_user_count || min_point != check_option.min_point ||
            cc_code() != check_option.cc_code() || able_to_join != check_option.able_to_join;
  // Copying leaves _change alone, so change() still reports the difference once the values match.
  if (_change) RefreshOption(check_option);
}

void GuildFindOption::RefreshOption(GuildFindOption& check_option) {
  name = check_option.name;
  min_user_count = check_option.min_user_count;
  max_user_count = check_option.max_user_count;
  min_point = check_option.min_point;
  _cc = check_option.cc();
  able_to_join = check_option.able_to_join;
}

void GuildFindOption::ResetOption() {
  name.clear();
  min_user_count = 1;
  max_user_count = 50;
  min_point = 0;
  // Null makes the next cc() ask for the default country again.
  _cc = nullptr;
  able_to_join = true;
}
