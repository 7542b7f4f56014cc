#pragma once
// What the social screens ask of screens that belong to other features (the
// lobby menu and account bar, the private match, the profile, the ranking,
// the guild chat page, the partial gold purchase). Every entry may be
// empty: the call then does nothing, or answers as noted.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct UserMail;
struct CardItem;
class GuildMessageGuildshipMatch;
struct TeamRoomMember;
struct UserMatchLog4;
namespace engine {
class GameObject;
}

struct SocialHooks {
  // The regional edition (false when empty).
  std::function<bool()> ui_brenlow;
  // The lobby's current page (-1 when empty) and the lobby menu's tab press.
  std::function<int()> lobby_page;
  std::function<void(int)> menu_select;
  // The account bar: shown or hidden, greyed.
  std::function<void(bool)> account_show;
  std::function<void(bool)> account_grey;
  std::function<void(bool)> menu_grey;
  // The guild chat page: greyed, redrawn after the own guild changed.
  std::function<void(bool)> guild_page_grey;
  std::function<void()> guild_page_refresh;
  // The lobby's chat poll: polled again in that many seconds; the last seen
  // chat forgotten after leaving a guild.
  std::function<void(float)> chat_poll_in;
  std::function<void()> chat_forget_last;
  std::function<void()> open_private_match;
  // The 3v3 waiting room takes input (false when empty).
  std::function<bool()> waiting_room_live;
  // The pending friendship-match invitation's status (0 when empty) and its
  // answer screen.
  std::function<int()> friendship_status;
  std::function<void()> show_friendship_confirm;
  // The card-support request screen is open (false when empty).
  std::function<bool()> support_open;
  // The lobby castle's blurred backdrop.
  std::function<void(bool)> castle_blur;
  // The ranking screen: its ranks page's scope tab (0 when empty), whether
  // it is shown, its push aside.
  std::function<int()> ranking_scope_tab;
  std::function<bool()> ranking_active;
  std::function<void()> ranking_push_turn_on;
  // The profile of a member: (user id, name, points, the player's own).
  std::function<void(int32_t, const std::string&, int32_t, bool)> open_profile;
  // Whether the price can be paid now; when the player lacks gold the
  // purchase answers later through `paid`. Empty: payable now.
  std::function<bool(int32_t payment_type, int32_t amount, std::function<void()> paid)> check_purchase;

  // The lobby's social tab: the newest chat slot id and event time it holds
  // (0 and none when empty), its update after a send (newest values, next
  // poll), its rebuild after older chat came, its chat badge.
  std::function<int32_t()> chat_last_slot_id;
  std::function<int64_t()> chat_last_event_ms;
  std::function<void()> chat_update_last_value;
  std::function<void()> chat_update_succeeded;
  std::function<void()> chat_check_noti;
  // Screens the guild chat page opens: the emoticon choice, the card-support
  // answers, the guild-ship match request, the 3v3 waiting room.
  std::function<void()> open_emoticon_select;
  std::function<void()> open_support_response;
  std::function<void()> open_guildship_request;
  std::function<void()> show_waiting_room;
  // The chat cells: the card-support answers pushed aside while a profile
  // opens over them; an emoticon's sprite ("" without its data or asset,
  // shown as the empty look).
  std::function<void()> support_response_push;
  std::function<std::string(int32_t)> emoticon_sprite;
  // The wardrobe on a tab, calling back when it closes.
  std::function<void(int tab, std::function<void()> on_close)> open_wardrobe;

  // The mail screen: the lobby mail button's badge refreshed; the reward
  // fly-in of a claimed mail from the row's icon, calling `done` when it
  // ends (at once when empty); a guild mail's detail; the monthly VIP popup
  // of a VIP-piece mail.
  std::function<void()> mail_button_update;
  std::function<void(const UserMail&, std::function<void()> done)> mail_reward_fly;
  std::function<void(const std::shared_ptr<UserMail>&)> open_mail_detail;
  std::function<void(const std::shared_ptr<UserMail>&)> open_monthly_vip;

  // The notice page: a picture's address from its name (the name itself
  // when empty); the login notice closed after a link opened a lobby page.
  std::function<std::string(const std::string&)> notice_image_url;
  std::function<void()> close_login_notice;
  // The login notice's surroundings: the lobby's main screen is up; a
  // season-end, rank-up or card-pack presentation runs (the popup waits for
  // both); the shop tab's new-package effect on or off; the battle page's
  // hero skin shown or hidden after a delay.
  std::function<bool()> lobby_main_shown;
  std::function<bool()> lobby_presenting;
  std::function<void(bool)> shop_tab_effect;
  std::function<void(float delay, bool active)> battle_skin_delay;
  // A development build (false when empty): the friends page's developer row.
  std::function<bool()> development_build;

  // Card support: the lobby's support data fetched again at its next check;
  // the lobby's user-notification check; before a donation's reward data
  // changes, the account bar, card-pack and upgrade screens note what they
  // show; the donation reward's fly-in from `from` (start and end run at once
  // when empty).
  std::function<void()> support_refresh_now;
  std::function<void()> check_user_notify;
  std::function<void()> support_reward_prepare;
  std::function<void(int32_t reward_type, int32_t reward_ref_id, int32_t amount, engine::GameObject* from,
                     std::function<void()> start, std::function<void()> end)>
      support_reward_fly;

  // Guild-ship matches: the friendship waiting screen holds a room the
  // player opened (false when empty); it takes over a joined guild-ship
  // match with the hero card and the invitation; the early-access card ids.
  std::function<bool()> friendship_room_created;
  std::function<void(std::shared_ptr<CardItem>, std::shared_ptr<GuildMessageGuildshipMatch>)> show_guildship_join_waiting;
  std::function<std::vector<int32_t>()> early_access_ids;

  // The 3v3 waiting room: the id of the room the player sits in (0 when
  // empty), its live members in their places, whether its screen shows.
  std::function<int64_t()> waiting_room_id;
  std::function<std::vector<TeamRoomMember>()> waiting_room_members;
  std::function<bool()> waiting_room_screen_active;

  // Stored matches: a replay started (the lobby castle hidden, the search
  // screen's replay opening); a match's battle-log details (record, the
  // sharer's name, league points, rank); its statistics screen.
  std::function<void(const std::shared_ptr<UserMatchLog4>&)> start_replay;
  std::function<void(const std::shared_ptr<UserMatchLog4>&, const std::string&, int32_t, int32_t)> open_battle_log_info;
  std::function<void(const std::shared_ptr<UserMatchLog4>&)> open_battle_statistics;
  // The map tooltip: shown (false when empty), shown for a map beside a
  // picture, closed.
  std::function<bool()> map_info_shown;
  std::function<void(int32_t map_id, engine::GameObject* at)> map_info_show;
  std::function<void()> map_info_close;
  // The battle log of a user, focused on a match id (0 for none).
  std::function<void(int32_t user_id, int64_t match_id)> open_battle_log;
  // The profile screen: the player's own; another player's (name, points,
  // client id).
  std::function<void()> open_my_profile;
  std::function<void(const std::string&, int32_t, int32_t)> open_other_profile;
  // The match-over screen hidden when it shows.
  std::function<void()> hide_match_over;
  // The card-pack tooltip no longer told of touches (the help page hides
  // what it was shown over).
  std::function<void()> card_pack_info_untouch;
  // The side menu's notice badge counted again (after the notices were read).
  std::function<void()> notice_badge_update;

  static SocialHooks& Get() {
    static SocialHooks hooks;
    return hooks;
  }
};
