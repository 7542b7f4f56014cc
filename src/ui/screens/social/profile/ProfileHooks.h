#pragma once
// What the profile screens ask of screens of other features (the detail
// screens they open, the lobby's menu and castle, the friendship-match
// screens, the guild information). Every entry may be empty: the call then
// does nothing, or answers as noted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct CardItem;
struct Profile;

struct ProfileHooks {
  // Detail screens a profile opens over itself.
  std::function<void(int32_t castle_level)> castle_info;
  std::function<void(std::shared_ptr<CardItem>)> card_info;
  std::function<void(std::shared_ptr<Profile>)> season_record;
  std::function<void()> season_record_push;
  // The honour-icon screen: the own icons (null) or the shown player's.
  std::function<void(std::shared_ptr<Profile>)> honor_shop;
  std::function<void(int32_t user_id)> battle_log;
  // The battle log is shown (false when empty), and its closing.
  std::function<bool()> battle_log_shown;
  std::function<void()> battle_log_close;
  // The friendship-match proposal: its friend data (the profile, the guild's
  // name and the member's push token), then its opening (user id, name, a
  // guild-mate proposal); whether its waiting screen is up (false when empty).
  std::function<void(std::shared_ptr<Profile>, const std::string& guild, const std::string& token)> friendship_setup;
  std::function<void(int32_t user_id, const std::string& name, bool guild)> friendship_request;
  std::function<bool()> friendship_waiting_shown;
  // The guild information of a guild; `loaded` runs once it has loaded.
  std::function<void(int32_t guild_id, std::function<void()> loaded)> guild_info;
  // The guild information lies on the screen stack (false when empty) and
  // refills its cells after a profile closed.
  std::function<bool()> guild_info_stacked;
  std::function<void()> guild_info_refill;
  // The lobby: its current tab pressed again, the castle's backdrop taken
  // away when the castle view shows (only when none of the ranking, deck
  // and quest screens is up), the social page's account bar.
  std::function<void()> menu_press_current;
  std::function<void()> castle_backdrop_off;
  std::function<void()> social_account_refresh;
  // The castle information has a new basic skill to show (false when empty).
  std::function<bool()> skill_new_noti;
  // The guild chat is polled again at once.
  std::function<void()> chat_poll_now;
  // The quick menu's list (ranking 2, achievement ranking 1) put on the
  // screen stack before the profile or the battle log opens over it.
  std::function<void(int init_class)> lister_push_turn_on;
  // The deck's early-access heroes list this one (false when empty).
  std::function<bool(int32_t hero)> early_access;
  // An update of the app is needed before the honour icons (false when empty).
  std::function<bool()> update_needed_for_icons;

  static ProfileHooks& Get() {
    static ProfileHooks hooks;
    return hooks;
  }
};
