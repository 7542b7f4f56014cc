/*
 * Fills one row of the versus screen from either of two sources: the live start record, or a
 * stored match's JSON description with its log. Both entry points write the name, icons and edge
 * themselves, then hand guild and grade to the same two setup methods, so these parts behave alike
 * live and in replay. Widget pointers are tested before use, so a layout may leave some unset. The
 * row keeps no state beyond its widgets, and the two static icon lookups can be called without a
 * row.
 */
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/log/MatchLog_Player.h"
#include "refdata/RefDataManager.h"
#include "refdata/account/RefGMAccount.h"
#include "refdata/guild/RefGuildImage.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "refdata/strings/PlayerName.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/team/UIWaitingRoom_Slot.h"
#include "userdata/match/MatchStartMember.h"

namespace {

constexpr const char* kRandomHero = "icon_card_hero_random";
constexpr const char* kNoPlayerIcon = "icon_profile_01";

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// Passes null through, so SetActive(ObjectOf(widget), ...) does nothing for an unset widget and
// callers need no test of their own.
engine::GameObject* ObjectOf(engine::Component* c) { return c != nullptr ? c->gameObject() : nullptr; }

// A guild image by its key; false when the row is missing.
bool SetGuildImage(engine::Image* image, int32_t key) {
  // An unset widget counts as a failure too; the caller then hides through ObjectOf, which has no
  // effect on null.
  if (image == nullptr) return false;
  const RefGuildImage* row =
      RefDataManager::ContainsRefData<RefGuildImage>(key) ? RefDataManager::GetRefData<RefGuildImage>(key) : nullptr;
  if (row == nullptr) return false;
  image->set_sprite(row->image);
  return true;
}

}  // namespace

std::string UIMatchStart_UserItem::GetHeroIcon(int32_t hero_ref_id, int32_t skin_id) {
  return UIWaitingRoom_Slot::GetHeroIcon(hero_ref_id, skin_id);
}

// Falls back in two cases: no row for the id, and a row whose icon text is empty.
std::string UIMatchStart_UserItem::PlayerIconOf(int32_t player_icon) {
  if (!RefDataManager::ContainsRefData<RefHonorPlayerIcon>(player_icon)) return kNoPlayerIcon;
  const RefHonorPlayerIcon* row = RefDataManager::GetRefData<RefHonorPlayerIcon>(player_icon);
  return row != nullptr && !row->icon.empty() ? row->icon : std::string(kNoPlayerIcon);
}

void UIMatchStart_UserItem::UpdateUserItem(const MatchStartMember& member, bool is_opponent) {
  if (txt_user_name != nullptr) txt_user_name->set_text(ShownPlayerName(member.user_data.name));
  if (img_player_icon != nullptr) img_player_icon->set_sprite(PlayerIconOf(member.player_icon));
  // The opponent's random choice stays a secret until the battle.
  int32_t edge = member.random_hero_edge;
  // Icon and edge start as the random pair and are replaced together below, so a hidden choice
  // cannot leak through the frame. With random_hero set, the opponent's row keeps the random pair
  // while the player's own row shows the first deck card. An empty deck keeps the random pair on
  // either side, and testing it first is what makes front() legal.
  std::string icon = kRandomHero;
  if (!member.array_deck.empty() && !(member.user_data.random_hero && is_opponent)) {
    icon = GetHeroIcon(member.array_deck.front().ref_id, member.array_deck.front().skin_id);
    edge = member.hero_edge;
  }
  if (img_hero_icon != nullptr) img_hero_icon->set_sprite(icon);
  if (hero_edge != nullptr) hero_edge->Setup(edge);
  SetupGuild(member.guild_data.guild_id, member.guild_data.name, member.guild_data.icon, member.guild_data.background);
  // A row is reused match after match: the grade is always set, so a
  // member without a guild never keeps the previous member's badge.
  SetupGrade(member.user_grade);
}

namespace {
// A missing key and a value of another type both give the default: "3" or 3.5 under the key reads
// as absent. The type is tested before get, which would throw on a string.
int32_t JsonInt(const nlohmann::json& record, const char* key, int32_t absent) {
  const auto it = record.find(key);
  return it != record.end() && it->is_number_integer() ? it->get<int32_t>() : absent;
}
std::string JsonText(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// The log may be null, or lack its user data or deck. Without a hero card the random icon is shown
// even for the player's own row, while name, guild, edge and grade still come from the
// description.
void UIMatchStart_UserItem::UpdateUserItem_Replay(const nlohmann::json& member, const MatchLog_Player* log,
                                                  bool is_opponent) {
  if (txt_user_name != nullptr) txt_user_name->set_text(JsonText(member, "user_name"));
  if (img_player_icon != nullptr) img_player_icon->set_sprite(PlayerIconOf(JsonInt(member, "player_icon", 0)));
  const bool random = log != nullptr && log->user_data.has_value() && log->user_data->random_hero;
  // Points into the log's own deck without a copy, so it is good only while the log lives; here it
  // is not kept past the call.
  const BattleCardItem* hero =
      log != nullptr && log->deck_list.has_value() && !log->deck_list->empty() ? &log->deck_list->front() : nullptr;
  std::string icon = kRandomHero;
  if (hero != nullptr && !(random && is_opponent)) icon = GetHeroIcon(hero->ref_id, hero->skin_id);
  if (img_hero_icon != nullptr) img_hero_icon->set_sprite(icon);
  if (hero_edge != nullptr) hero_edge->Setup(JsonInt(member, "hero_edge", 0));
  SetupGuild(JsonInt(member, "guild_id", 0), JsonText(member, "guild_name"), JsonInt(member, "guild_icon", 0),
             JsonInt(member, "guild_background", 0));
  SetupGrade(JsonInt(member, "user_grade", 0));
}

void UIMatchStart_UserItem::SetupGuild(int32_t guild_id, const std::string& guild_name, int32_t guild_icon,
                                       int32_t guild_background) {
  // Id 0 means no guild. The three widgets are then hidden and keep their old text and sprites,
  // which the next guild overwrites.
  const bool guild = guild_id != 0;
  SetActive(ObjectOf(txt_guild_name), guild);
  SetActive(ObjectOf(img_guild_icon), guild);
  SetActive(ObjectOf(img_guild_flag), guild);
  if (!guild) return;
  if (txt_guild_name != nullptr) txt_guild_name->set_text(guild_name);
  // The widget was switched on above because an earlier fill may have hidden it; it goes off again
  // if its image row is missing. Symbol and flag are judged separately: with only the symbol's row
  // missing, the name and flag still show.
  if (!SetGuildImage(img_guild_icon, RefGuildImage::GetKey_Guild_Symbol(guild_icon))) {
    SetActive(ObjectOf(img_guild_icon), false);
  }
  if (!SetGuildImage(img_guild_flag, RefGuildImage::GetKey_Guild_Back(guild_background))) {
    SetActive(ObjectOf(img_guild_flag), false);
  }
}

// The root and the image are both required, the grade text is optional. Whether a grade is an
// operator's is decided only by a RefGMAccount row existing under that number; for other grades
// the whole badge is hidden.
void UIMatchStart_UserItem::SetupGrade(int32_t user_grade) {
  if (tr_grade_root == nullptr || img_user_grade == nullptr) return;
  const RefGMAccount* row = RefDataManager::ContainsRefData<RefGMAccount>(user_grade)
                                ? RefDataManager::GetRefData<RefGMAccount>(user_grade)
                                : nullptr;
  tr_grade_root->SetActive(row != nullptr);
  if (row == nullptr) return;
  img_user_grade->set_sprite(row->grade_icon);
  if (txt_user_grade != nullptr) txt_user_grade->set_text(StringManager::FindUIString(row->grade_name));
}
