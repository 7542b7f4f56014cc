/*
 * Fills the rows with one team's members after a match, from live start data or from a replay's
 * log, points out the best player and tracks who is ready for a rematch. UpdateUsesInfo and
 * UpdateUserInfo_Replay each pick the team and hand its members to the rows by position. The live
 * path also keeps the team in _team, against which UpdateMvpMemberID checks its id, and leaves in
 * each filled row the client id and start data that the rematch calls work with. The replay path
 * takes the best player from the log instead.
 */
#include "ui/screens/match/result/UIMatchOver_WaitingRoom.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/log/MatchLog.h"
#include "match/online/TeamRoomScreens.h"
#include "refdata/strings/PlayerName.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/match/intro/UIMatchStart_UserItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}
// Switches the component's whole object. This overload lets text and image members be passed
// directly; a null one is skipped.
void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}

// Gives 0 while there is no game data. SetCommon compares the result with a row's user id to
// choose the banner.
int32_t UserId() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->user_id : 0;
}

// A member description's integer, `absent` when missing or of another kind.
int32_t JsonInt(const nlohmann::json& record, const char* key, int32_t absent) {
  // A record that is not a JSON object has no keys to find, so it yields absent too. So do 2.0 and
  // "2", since only integer numbers pass.
  const auto it = record.find(key);
  return it != record.end() && it->is_number_integer() ? it->get<int32_t>() : absent;
}

std::string JsonText(const nlohmann::json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Indexed by mvp_type, so the order matters. Raising total_mvp without adding a key here would
// leave a null pointer for WriteReasonBestPlayer to pass on.
constexpr const char* kBestPlayerReasons[UIMatchOver_WaitingRoom::total_mvp] = {
    "TEAM_MOD_BEST_PLAYER_DPS", "TEAM_MOD_BEST_PLAYER_HERO_TANK", "TEAM_MOD_BEST_PLAYER_HERO_KILL"};

}  // namespace

// ---- one row ----

void UIMatchOver_UserItem::ResetReady() {
  _is_ready = false;
  for (engine::GameObject* effect : tr_ready_effect) SetActive(effect, false);
  SetActive(txt_ready, false);
}

// The ready state is reset first, so a row used again does not keep the mark of an earlier
// rematch. Sprite 0 is the banner for the player's own row, 1 for the others. A row that is not
// the best leaves the shared marker where it stands.
void UIMatchOver_UserItem::SetCommon(int32_t user_id, const std::string& name, int32_t player_icon, bool best_player) {
  ResetReady();
  if (txt_user_name != nullptr) txt_user_name->set_text(name);
  if (img_banner != nullptr) img_banner->set_sprite(banners_sprite[user_id == UserId() ? 0 : 1]);
  if (img_profile_icon != nullptr) img_profile_icon->set_sprite(UIMatchStart_UserItem::PlayerIconOf(player_icon));
  if (best_player && tr_best_player != nullptr) {
    // The marker slides over this row; its height stays.
    engine::Transform& marker = tr_best_player->transform();
    const Vector3f at = marker.position();
    marker.SetPosition({gameObject()->transform().position().x, at.y, at.z});
  }
}

// Without a hero the icon is either hidden (hide_without) or set to the one for ids 0, 0; the edge
// stays as it was in both cases. The icon is switched on at the end because an earlier call may
// have hidden it.
void UIMatchOver_UserItem::SetHero(const BattleCardItem* hero, int32_t edge, bool hide_without) {
  if (hero == nullptr && hide_without) {
    SetActive(img_hero_icon, false);
    return;
  }
  if (img_hero_icon != nullptr) {
    img_hero_icon->set_sprite(hero != nullptr ? UIMatchStart_UserItem::GetHeroIcon(hero->ref_id, hero->skin_id)
                                              : UIMatchStart_UserItem::GetHeroIcon(0, 0));
  }
  if (hero != nullptr && hero_edge != nullptr) {
    hero_edge->Setup(edge);
    hero_edge->OnEdgeAnimation();
  }
  SetActive(img_hero_icon, true);
}

// Keeps a copy of the member for GetRematchMember. The pointer to the first deck card reaches into
// the argument and serves this call only.
void UIMatchOver_UserItem::Setup(const MatchStartMember& member, bool best_player) {
  _match_start_member = member;
  SetCommon(member.client_id, ShownPlayerName(member.user_data.name), member.player_icon, best_player);
  SetHero(member.array_deck.empty() ? nullptr : &member.array_deck.front(), member.hero_edge, true);
  _member_client_id = member.client_id;
}

// Name, icon and edge come from the JSON record, the hero from the first deck card in the log,
// which may be null. Unlike Setup, this stores no member and no client id in the row.
void UIMatchOver_UserItem::SetupReplay(const nlohmann::json& member, const MatchLog_Player* log, bool best_player) {
  SetCommon(JsonInt(member, "user_id", 0), ShownPlayerName(JsonText(member, "user_name")), JsonInt(member, "player_icon", 0), best_player);
  const BattleCardItem* hero =
      log != nullptr && log->deck_list.has_value() && !log->deck_list->empty() ? &log->deck_list->front() : nullptr;
  // A replayed row without a deck keeps its icon shown, on the empty hero.
  SetHero(hero, JsonInt(member, "hero_edge", 0), false);
}

// Entering and leaving share this path, but only entering plays the animation; leaving just hides
// the label and effects.
void UIMatchOver_UserItem::SetRematchState(bool enter_room) {
  if (txt_ready != nullptr) {
    txt_ready->set_text(StringManager::FindUIString("TEAM_MOD_PARTY_WAITING_READY"));
    txt_ready->gameObject()->SetActive(enter_room);
  }
  for (engine::GameObject* effect : tr_ready_effect) SetActive(effect, enter_room);
  _is_ready = enter_room;
  if (enter_room && animator_ready != nullptr) animator_ready->Play("MatchOver_3vs3_Ready");
}

void UIMatchOver_UserItem::OnAnimationChangeIdle() {
  if (animator_ready != nullptr) animator_ready->Play("MatchOver_3vs3_Ready_Idle");
}

// ---- the panel ----

std::optional<std::vector<MatchStartMember>> UIMatchOver_WaitingRoom::GetMyTemMember(
    const std::optional<std::vector<MatchStartMember>>& start_members, int32_t team_type) {
  // The two empty results differ: with no start members the panel is hidden here, while a list
  // with nobody in team_type leaves the hiding to the caller.
  if (!start_members.has_value() || start_members->empty()) {
    gameObject()->SetActive(false);
    return std::nullopt;
  }
  std::vector<MatchStartMember> team;
  for (const MatchStartMember& m : *start_members) {
    if (m.user_data.team_type == team_type) team.push_back(m);
  }
  if (team.empty()) return std::nullopt;
  return team;
}

std::vector<nlohmann::json> UIMatchOver_WaitingRoom::GetMyTemMember_Replay(const UserMatchLog4& log,
                                                                           int32_t team_type) const {
  std::vector<nlohmann::json> team;
  for (const nlohmann::json& m : log.getMembers()) {
    // A member without a team type counts as -1 and so is left out for any team numbered 0 or
    // above.
    if (JsonInt(m, "team_type", -1) == team_type) team.push_back(m);
  }
  return team;
}

void UIMatchOver_WaitingRoom::UpdateUsesInfo(const std::optional<std::vector<MatchStartMember>>& start_members,
                                             int32_t team_type) {
  const std::optional<std::vector<MatchStartMember>> team = GetMyTemMember(start_members, team_type);
  // Stored before the early return, so a missing team also empties _team, and the next
  // UpdateMvpMemberID resets its id to -1.
  _team = team.value_or(std::vector<MatchStartMember>{});
  if (!team.has_value()) {
    gameObject()->SetActive(false);
    SetActive(tr_bestPlayer_base, false);
    return;
  }
  bool any_best = false;
  for (size_t i = 0; i < users_item.size(); ++i) {
    if (users_item[i] == nullptr) continue;
    if (i >= team->size()) {
      users_item[i]->gameObject()->SetActive(false);
      break;
    }
    const bool best = (*team)[i].user_data.member_id == _mvp_member_id;
    any_best = any_best || best;
    users_item[i]->gameObject()->SetActive(true);
    users_item[i]->Setup((*team)[i], best);
  }
  WriteReasonBestPlayer(_mvp_type);
  // Depends on the rows filled, not on the id alone: if the best player is in the other team, no
  // row matches and the base stays hidden.
  SetActive(tr_bestPlayer_base, any_best);
}

void UIMatchOver_WaitingRoom::UpdateUserInfo_Replay(const UserMatchLog4& log, int32_t team_type) {
  const std::vector<nlohmann::json> team = GetMyTemMember_Replay(log, team_type);
  if (team.empty()) {
    gameObject()->SetActive(false);
    SetActive(tr_bestPlayer_base, false);
    return;
  }
  const nlohmann::json* record = log.getTeam(team_type);
  // The replay overwrites both best player fields from the team's record; -1 stands for a missing
  // record or key, and as a type it gives an empty reason.
  _mvp_member_id = record != nullptr ? JsonInt(*record, "mvp_member_id", -1) : -1;
  _mvp_type = record != nullptr ? JsonInt(*record, "mvp_type", -1) : -1;
  // This local keeps the log alive through the loop, where member_log is a raw pointer obtained
  // from it.
  const std::shared_ptr<MatchLog> match_log = log.getMatchLog();
  bool any_best = false;
  for (size_t i = 0; i < users_item.size(); ++i) {
    if (users_item[i] == nullptr) continue;
    if (i >= team.size()) {
      users_item[i]->gameObject()->SetActive(false);
      break;
    }
    const MatchLog_Player* member_log =
        match_log != nullptr ? match_log->GetTeamMemberByUserID(JsonInt(team[i], "user_id", 0)) : nullptr;
    // The JSON member is looked up by user id, but the best player is named by member id, so the
    // match goes through the log's user data. A member without a log entry is never the best.
    const bool best = member_log != nullptr && member_log->user_data.has_value() &&
                      member_log->user_data->member_id == _mvp_member_id;
    any_best = any_best || best;
    users_item[i]->gameObject()->SetActive(true);
    users_item[i]->SetupReplay(team[i], member_log, best);
  }
  WriteReasonBestPlayer(_mvp_type);
  SetActive(tr_bestPlayer_base, any_best);
}

void UIMatchOver_WaitingRoom::UpdateMvpMemberID(int32_t member_id) {
  // An id from outside the team leaves the stored one unchanged, so news about the other team's
  // best player has no effect here. The rows are not redrawn: a new id shows at the next
  // UpdateUsesInfo, which reads it.
  const bool in_team = std::any_of(_team.begin(), _team.end(),
                                   [member_id](const MatchStartMember& m) { return m.user_data.member_id == member_id; });
  if (_team.empty()) {
    _mvp_member_id = -1;
  } else if (in_team) {
    _mvp_member_id = member_id;
  }
}

// A type outside 0 to total_mvp - 1 clears the text, so the reason from an earlier match does not
// stay.
void UIMatchOver_WaitingRoom::WriteReasonBestPlayer(int32_t mvp_type) {
  if (txt_reason_bestPlayer == nullptr) return;
  txt_reason_bestPlayer->set_text(mvp_type >= 0 && mvp_type < total_mvp
                                      ? StringManager::FindUIString(kBestPlayerReasons[mvp_type])
                                      : std::string());
}

// Takes the list of those already in the room and only adds ready marks: a row whose member is not
// in it keeps its state.
void UIMatchOver_WaitingRoom::EnterRematchRoomAck(const std::vector<TeamRoomMember>& infos) {
  for (UIMatchOver_UserItem* row : users_item) {
    if (row == nullptr) continue;
    const bool entered = std::any_of(infos.begin(), infos.end(), [row](const TeamRoomMember& info) {
      return info.member_id == row->member_client_id();
    });
    if (entered) row->SetRematchState(true);
  }
}

// One member came in: the first row with the id is marked and the search ends. An id with no row
// changes nothing.
void UIMatchOver_WaitingRoom::EnterRematchRoomInfo(const TeamRoomMember& info) {
  for (UIMatchOver_UserItem* row : users_item) {
    if (row != nullptr && row->member_client_id() == info.member_id) {
      row->SetRematchState(true);
      return;
    }
  }
}

void UIMatchOver_WaitingRoom::LeaveRematchRoomInfo(int32_t member_id) {
  for (UIMatchOver_UserItem* row : users_item) {
    if (row != nullptr && row->member_client_id() == member_id) {
      row->SetRematchState(false);
      return;
    }
  }
}

// Gives one entry per row, nullopt for a null row or one without a member, so that indexes in the
// result match those in users_item.
std::vector<std::optional<MatchStartMember>> UIMatchOver_WaitingRoom::GetRematchMember() const {
  std::vector<std::optional<MatchStartMember>> members;
  for (const UIMatchOver_UserItem* row : users_item) {
    const MatchStartMember* member = row != nullptr ? row->match_start_member() : nullptr;
    members.push_back(member != nullptr ? std::optional<MatchStartMember>(*member) : std::nullopt);
  }
  return members;
}
