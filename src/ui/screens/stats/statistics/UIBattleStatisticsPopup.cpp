/*
 * Fills the popup's pages with per-member figures and shows one page at a time. ShowPage turns
 * every page off, sets the title and calls the chosen page's Setup, which fills the slots and
 * turns that page's own object back on. All three Setups deal the members out through Walk; the
 * two mana pages first scan every member of both teams for the largest total and hand that one
 * maximum to each slot they fill. A member without a log counts as 0 in these totals.
 */
#include "ui/screens/stats/statistics/UIBattleStatisticsPopup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLog_Player.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/screens/stats/slots/UIUserSlotBase.h"
#include "ui/screens/stats/statistics/StatisticsGraphs.h"
#include "userdata/battlelog/UserMatchLog4.h"

namespace {

// Null when the record has no log. The result is borrowed: the local shared_ptr ends with this
// call, so the pointer is good only while something else keeps the log alive.
const MatchLog_Player* LogOf(const UserMatchLog4& record, const nlohmann::json& member) {
  const std::shared_ptr<MatchLog> log = record.getMatchLog();
  return log != nullptr ? log->GetTeamMemberByUserID(MemberKeys::Int(member, "user_id")) : nullptr;
}

int32_t Get(const IntMap& map, int32_t key) {
  auto it = map.find(key);
  return it != map.end() ? it->second : 0;
}

// Each member into the next slot of its side, with its log.
template <typename Slot, typename Fill>
void Walk(const UserMatchLog4& record, int32_t team, std::vector<Slot*>& own, std::vector<Slot*>& other, Fill fill) {
  // Each side has its own counter, so team types 1, 2, 1 seen from team 1 go to own[0], other[0],
  // own[1].
  size_t mine = 0;
  size_t theirs = 0;
  for (const nlohmann::json& member : record.getMembers()) {
    const bool ours = MemberKeys::Int(member, "team_type") == team;
    std::vector<Slot*>& slots = ours ? own : other;
    size_t& next = ours ? mine : theirs;
    // A full side skips only this member; the loop goes on because the other side may still have
    // room.
    if (next >= slots.size()) continue;
    // A null slot still uses up its index, so the members after it keep their positions.
    if (Slot* slot = slots[next++]) fill(*slot, member, LogOf(record, member));
  }
}

int32_t PlaceUse(const MatchLog_Player* player) {
  if (player == nullptr) return 0;
  int32_t sum = 0;
  // Only keys 1 to 3 count, and an absent key adds 0: {1: 10, 3: 5} gives 15.
  for (int32_t key = 1; key <= 3; ++key) sum += Get(player->summery.mana_spent_type, key);
  return sum;
}

}  // namespace

void UIBattleStatisticsPopup_KillCount::Setup(const UserMatchLog4& match_log, int32_t player_team_type) {
  Walk(match_log, player_team_type, player_team, opponent_team,
       [](UIUserSlot_KillCount& slot, const nlohmann::json& member, const MatchLog_Player* player) {
         slot.Setup(member, player);
       });
  gameObject()->SetActive(true);
}

int32_t UIBattleStatisticsPopup_UsingMana::FirstMinutesUse(const UserMatchLog4& match_log, int32_t user_id) {
  const std::shared_ptr<MatchLog> log = match_log.getMatchLog();
  const MatchLog_Player* player = log != nullptr ? log->GetTeamMemberByUserID(user_id) : nullptr;
  if (player == nullptr) return 0;
  int32_t sum = 0;
  // Both ends are included, so six entries are added: {0: 3, 5: 4, 6: 9} gives 7, with minute 6
  // left out.
  for (int32_t minute = 0; minute <= 5; ++minute) sum += Get(player->summery.mana_spent_timeline, minute);
  return sum;
}

void UIBattleStatisticsPopup_UsingMana::Setup(const UserMatchLog4& match_log, int32_t player_team_type) {
  int32_t biggest = 0;
  // The maximum has to be known before the first slot is filled, hence a separate pass over the
  // members.
  for (const nlohmann::json& member : match_log.getMembers()) {
    biggest = std::max(biggest, FirstMinutesUse(match_log, MemberKeys::Int(member, "user_id")));
  }
  Walk(match_log, player_team_type, player_team, opponent_team,
       [biggest](UIUserSlot_UseMana& slot, const nlohmann::json& member, const MatchLog_Player* player) {
         slot.Setup(member, player, biggest);
         MarkRowForLayout(slot.divgauge_my.trArea);
       });
  gameObject()->SetActive(true);
}

void UIBattleStatisticsPopup_PlaceOfUsingMana::Setup(const UserMatchLog4& match_log, int32_t player_team_type) {
  int32_t biggest = 0;
  for (const nlohmann::json& member : match_log.getMembers()) biggest = std::max(biggest, PlaceUse(LogOf(match_log, member)));
  Walk(match_log, player_team_type, player_team, opponent_team,
       [biggest](UIUserSlot_PlaceOfUsingMana& slot, const nlohmann::json& member, const MatchLog_Player* player) {
         slot.Setup(member, player, biggest);
         MarkRowForLayout(slot.divgauge_my.segments);
       });
  gameObject()->SetActive(true);
}

void UIBattleStatisticsPopup::InitSingleton() {
  UISingleton::InitSingleton();
  gameObject()->SetActive(false);
}

void UIBattleStatisticsPopup::ShowPage(const std::shared_ptr<UserMatchLog4>& match_log, int32_t player_team_type,
                                       int32_t index) {
  // Refused calls return before anything is changed, so a popup already open keeps its page. With
  // three pages the valid indices are 0 to 2.
  if (pages.empty() || index < 0 || index >= static_cast<int32_t>(pages.size()) || match_log == nullptr) return;
  for (UIBattleStatisticsPopup_page* page : pages) {
    if (page != nullptr) page->gameObject()->SetActive(false);
  }
  const char* title = index == 0 ? "STATISTICS_HERO_KILL_DEATH" : index == 1 ? "STATISTICS_USE_MANA" : "STATISTICS_WHERE_USE_MANA";
  if (txt_title != nullptr) txt_title->set_text(StringManager::FindUIString(title));
  // A page entry may be null. The page activates itself inside Setup, so a new page type has to do
  // the same in its override or it stays hidden.
  if (UIBattleStatisticsPopup_page* page = pages[static_cast<size_t>(index)]) page->Setup(*match_log, player_team_type);
  if (background != nullptr) background->SnapScreen();
  UIBase::Show();
}

void UIBattleStatisticsPopup::OnBtnClose() { Hide(); }
