/*
 * Fills and opens the popup for one shared match. Show keeps the record, then sets the heading,
 * match type, play time, player rows, map and result, and makes the popup visible near the end, so
 * a record refused by SetMatchType does not open it. The player rows are drawn by
 * UIBattleLog_Item_Player, the same class the log rows use. The kept record and map row serve the
 * minimap button later.
 */
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/history/UIBattleLog_Info.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/RefDataManager.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/history/HistoryHooks.h"
#include "ui/screens/history/UIBattleLog_Item.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

std::string Ui(std::string_view key) { return StringManager::FindUIString(key); }

void SetText(engine::Text* t, const std::string& s) {
  if (t != nullptr) t->set_text(s);
}

// Gives 0 for a missing key, a non-integer value or a member that is not an object, so get cannot
// throw here.
int32_t Int(const nlohmann::json& m, const char* key) {
  if (!m.is_object()) return 0;
  auto it = m.find(key);
  return it != m.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

void Active(engine::Component* c, bool on) {
  if (c != nullptr) c->gameObject()->SetActive(on);
}

void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

}  // namespace

std::string HistoryUIFrame(int index) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  const auto sprite = icons != nullptr ? icons->GetUIFrame(index) : nullptr;
  // The built name also covers a manager that has no sprite for the index: 5 gives ui_frame_5.
  return sprite != nullptr ? sprite->name : "ui_frame_" + std::to_string(index);
}

void UIBattleLog_Info::InitSingleton() {
  UISingleton::InitSingleton();
  gameObject()->SetActive(false);
}

void UIBattleLog_Info::Show(const std::shared_ptr<UserMatchLog4>& match_log, const std::string& user_name, int32_t point,
                            int32_t rank) {
  if (match_log == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  user_match_log_ = match_log;
  SetText(txt_title, StringManager::Format(Ui("GUILD_REPLAY_TITLE"), {user_name}));
  // Switched off first because SetMatchType turns it on just for a ranked match with a known
  // league and for type 12; otherwise the emblem of the previous match would stay.
  if (tr_league_icon != nullptr) tr_league_icon->SetActive(false);
  if (!SetMatchType(match_log->match_type, point, rank)) return;
  // 125 seconds give 02:05 and a negative time gives 00:00. Minutes do not roll over into hours,
  // so 3725 gives 62:05.
  const int32_t seconds = std::max(0, match_log->elapsed_sec);
  SetText(txt_play_time, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
  SetPlayers();
  ref_match_map_ = RefDataManager::FindRefDataDic<RefMatchMap>() != nullptr
                       ? RefDataManager::GetRefData<RefMatchMap>(match_log->map_id)
                       : nullptr;
  if (icon_map_banner != nullptr) {
    icon_map_banner->set_sprite(ref_match_map_ != nullptr ? ref_match_map_->icon : std::string());
    // The test reads the sprite back, so a missing map row and a row with an empty icon both hide
    // the banner and tr_noti.
    const bool banner = !icon_map_banner->sprite().empty();
    icon_map_banner->gameObject()->SetActive(banner);
    if (tr_noti != nullptr) tr_noti->SetActive(banner);
  }
  if (ref_match_map_ != nullptr) SetText(txt_map_name, StringManager::GetMatchMapName(match_log->map_id));
  SetResult();
  UIBattleLog::MapTooltipListen(true);
  UIBase::Show();
  // Started after UIBase::Show, when the popup has been made visible; SetPlayers has by then given
  // the hero frames their levels.
  for (UIBattleLog_Item_Player* player : arr_players) {
    if (player != nullptr) player->OnFrameAni();
  }
}

bool UIBattleLog_Info::SetMatchType(int32_t match_type, int32_t point, int32_t rank) {
  switch (match_type) {
    case 1: {
      SetText(txt_match_type, Ui("MATCH_TYPE_RANKED"));
      const RefLeague* league = nullptr;
      if (RefDataManager::FindRefDataDic<RefLeague>() != nullptr) {
        // A rank of 1 or more selects the league named in the config, whatever the points; below
        // that the points choose it. Rank 7 with 1200 points gives the configured league, rank 0
        // with 1200 gives GetLeague(1200).
        league = rank < 1 ? RefLeague::GetLeague(point)
                          : RefLeague::GetLeagueID(static_cast<int32_t>(
                                RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league)));
      }
      if (league != nullptr && tr_league_icon != nullptr) {
        // Type 12 switches off every icon but the first, so the first three are switched on again
        // here; the fourth is left to SetLeagueImages.
        for (size_t i = 0; i < arr_league_icons.size() && i < 3; ++i) Active(arr_league_icons[i], true);
        tr_league_icon->SetActive(true);
        SetLeagueImages(*league);
      }
      return true;
    }
    case 2: SetText(txt_match_type, Ui("MATCH_TYPE_CASUAL")); return true;
    case 3: return false;
    case 4: SetText(txt_match_type, Ui("MATCH_TYPE_TRAINING")); return true;
    case 5:
      SetText(txt_match_type, Ui("MATCH_TYPE_FRIENDSHIP") + "(" + Ui("PRIVATE_MATCH_RULE_NORMAL") + ")");
      return true;
    case 6: SetText(txt_match_type, Ui("PRIVATE_MATCH_RULE_NORMAL")); return true;
    case 7: SetText(txt_match_type, Ui("PRIVATE_MATCH_RULE_CASUAL")); return true;
    case 8: SetText(txt_match_type, Ui("MODE_CHALLENGE_TITLE")); return true;
    case 9: SetText(txt_match_type, Ui("MODE_PRACTIC_FIRST_TITLE")); return true;
    case 10:
    case 11: SetText(txt_match_type, Ui("GUILD_MATCH_TITLE")); return true;
    case 12:
      SetText(txt_match_type, Ui("MATCH_TYPE_TEAM"));
      if (tr_league_icon != nullptr) tr_league_icon->SetActive(true);
      for (size_t i = 1; i < arr_league_icons.size(); ++i) Active(arr_league_icons[i], false);
      if (!arr_league_icons.empty() && arr_league_icons[0] != nullptr) {
        const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
        const auto sprite = icons != nullptr ? icons->GetIconEtc(0) : nullptr;
        arr_league_icons[0]->set_sprite(sprite != nullptr ? sprite->name : std::string("icon_team_match"));
        Active(arr_league_icons[0], true);
      }
      return true;
    default: return true;
  }
}

// The league's icon, both swords, and its division numeral shown only when it has one.
void UIBattleLog_Info::SetLeagueImages(const RefLeague& league) {
  // An index past the end gives null, which SetSprite and Active both accept, so a shorter icon
  // list is allowed.
  const auto image = [this](size_t i) { return i < arr_league_icons.size() ? arr_league_icons[i] : nullptr; };
  SetSprite(image(0), league.icon_sprite());
  SetSprite(image(1), league.icon_sprite_sword());
  SetSprite(image(2), league.icon_sprite_sword());
  const auto numeral = league.icon_sprite_sub_id();
  SetSprite(image(3), numeral);
  Active(image(3), numeral != nullptr);
}

// Interleaves the two teams: the owner's team takes slots 0, 2, 4 and the other 1, 3, 5, each in
// stored order. With the owner in team 1, members of teams 1, 1, 2, 2 land in slots 0, 2, 1, 3. A
// member without a slot is still counted.
void UIBattleLog_Info::SetPlayers() {
  const UserMatchLog4& log = *user_match_log_;
  const nlohmann::json* owner = log.getMemberByUserID(log.user_id);
  const int32_t team = owner != nullptr ? Int(*owner, "team_type") : 0;
  size_t even = 0;
  size_t odd = 1;
  int walked = 0;
  // In stored order; the walk ends at the first slot without a member.
  for (const nlohmann::json& member : log.getMembersUntilMissing()) {
    ++walked;
    size_t& next = Int(member, "team_type") == team ? even : odd;
    if (next < arr_players.size() && arr_players[next] != nullptr) arr_players[next]->Setup(member, log);
    next += 2;
  }
  // Truncates: four members show two pairs, three show one.
  const int pairs = static_cast<int>(walked * 0.5);
  for (size_t k = 0; k < tr_player_root.size(); ++k) {
    if (tr_player_root[k] != nullptr) tr_player_root[k]->SetActive(static_cast<int>(k) < pairs);
  }
  if (tr_vs != nullptr && tr_player_root.size() > 1) {
    // With two or more pairs the object moves to the second row, the middle one of three;
    // otherwise to the first. Passing false keeps its local placement under the new parent.
    engine::GameObject* parent = pairs > 1 ? tr_player_root[1] : tr_player_root[0];
    if (parent != nullptr) tr_vs->transform().SetParent(&parent->transform(), false);
  }
}

// Side 0 is the record owner's, matching the even player slots. A draw gives both sides frame 5; a
// win gives frame 1 to the owner and 2 to the other side, and any other value swaps them.
void UIBattleLog_Info::SetResult() {
  const int32_t result = user_match_log_->result;
  const auto side = [this](size_t i, const std::string& text, int frame) {
    if (i < txt_player_result.size()) SetText(txt_player_result[i], text);
    if (i < arr_player_result_base.size() && arr_player_result_base[i] != nullptr) {
      arr_player_result_base[i]->set_sprite(HistoryUIFrame(frame));
    }
  };
  if (result == -1) {
    side(0, Ui("BATTLE_RESULT_DRAW"), 5);
    side(1, Ui("BATTLE_RESULT_DRAW"), 5);
    return;
  }
  const bool won = result == 1;
  side(0, Ui(won ? "BATTLE_RESULT_VICTORY" : "BATTLE_RESULT_DEFEAT"), won ? 1 : 2);
  side(1, Ui(won ? "BATTLE_RESULT_DEFEAT" : "BATTLE_RESULT_VICTORY"), won ? 2 : 1);
}

void UIBattleLog_Info::OnBtnClose() {
  UIBattleLog::MapTooltipListen(false);
  if (const auto& close = HistoryHooks::Get().map_tooltip_close) close();
  Hide();
}

// The tooltip needs all three: a known map, the record for its map id, and tr_noti as the place to
// attach to.
void UIBattleLog_Info::OnBtnMiniMap() {
  if (ref_match_map_ == nullptr || user_match_log_ == nullptr || tr_noti == nullptr) return;
  if (const auto& toggle = HistoryHooks::Get().map_tooltip_toggle) {
    toggle(user_match_log_->map_id, tr_noti->GetComponent<engine::RectTransform>());
  }
}
