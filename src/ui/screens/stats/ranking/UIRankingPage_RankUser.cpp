/*
 * Loads a player ranking page by page, draws its rows and keeps the player's own row up to date.
 * ShowPage discards the list when the texts, the player's rank or league have changed, and asks
 * for page 0 if nothing is loaded. SendRequest records the ranking type in _local_index, which the
 * reply and the row setup read later. ParseMsg updates the player's row and the league page before
 * it judges the new rows, and UpdatePage appends those and refills the scroll view. A derived page
 * can change the request, the tab and the sorting.
 */
#include "ui/screens/stats/ranking/UIRankingPage_RankUser.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/RefCountryName.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildRecords.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRankingPage_MyLeague.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/league/SeasonSequence.h"
#include "userdata/league/LeagueData.h"
#include "userdata/sync/ClientSyncData.h"

namespace {

const UserLeague* League() { return UserDataManager::instance().league().get(); }
int32_t CurLeague() { return League() != nullptr ? League()->cur_league_ref_id : 0; }
// Without the screen the rank is -1, which differs from the 0 used for an unranked player.
int ScreenRank() { return UIRanking::instance() != nullptr ? UIRanking::instance()->cur_user_rank() : -1; }

// The ranking of the player's country: its content id, 0 without a row.
int32_t CountryRanking() {
  const auto& game = UserDataManager::instance().game_data();
  if (game == nullptr || RefDataManager::FindRefDataDic<RefCountryName>() == nullptr) return 0;
  const RefCountryName* row = RefDataManager::GetRefData<RefCountryName>(Util::MakeHashCode(game->user_cc));
  return row != nullptr ? row->ranking_content_id : 0;
}

}  // namespace

void UIRankingPage_RankUser::Start() {
  // The two source rows serve only as templates for the list's cells, so they are hidden
  // themselves.
  for (UIRanking_Item* source : {rank_slot_source, rank_slot_source_local}) {
    if (source != nullptr) source->gameObject()->SetActive(false);
  }
  if (const auto& regional = StatsHooks::Get().ui_brenlow; regional && regional()) RegionalRows();
  if (loop_scroll_rect == nullptr) return;
  if (auto* drag = loop_scroll_rect->gameObject()->GetComponent<DragEventHandler>()) {
    engine::Ref<UIRankingPage_RankUser> self(this);
    drag->Setup([self] {
      if (UIRankingPage_RankUser* page = self.get()) page->OnMoveScroll();
    });
  }
}

void UIRankingPage_RankUser::ShowPage() {
  UIRankingPageBase::ShowPage();
  // These shared values belong to the page now shown and are set before any of its rows are
  // filled.
  UIRanking_Item::selected_rank_tab = RankTab();
  UIRanking_Item::selected_scope = selected_local_index;
  // The reset has to come before the emptiness test below: it clears _rankers, and only an empty
  // list leads to a new request.
  if (UIRanking::text_revision != QText::RefString_Revision || _user_prev_rank != ScreenRank() ||
      _user_prev_leagu != CurLeague()) {
    ValidTimeOver();
  }
  engine::Ref<UIRankingPage_RankUser> self(this);
  UIRanking_Item::SetEvent([self](UIRanking_Item* item, int index) {
    if (UIRankingPage_RankUser* page = self.get()) page->SetupSlot(item, index);
  });
  if (!_rankers.empty()) return;
  // The rank and league are noted only when a load begins, so they describe the list held and not
  // the last time the page was shown.
  _user_prev_rank = ScreenRank();
  _user_prev_leagu = CurLeague();
  RequestUpdate(0);
}

void UIRankingPage_RankUser::RequestUpdate(int read_rank_index) {
  // Drops a repeated request for the same page unless the text revision has changed. After a reset
  // the index is -1, so page 0 gets through.
  if (read_rank_index == _to_load_index && UIRanking::text_revision == QText::RefString_Revision) return;
  UIRanking::text_revision = QText::RefString_Revision;
  ReadyToRequest();
  _to_load_index = read_rank_index;
  const bool country = selected_local_index == 1;
  SendRequest(country ? kTypeCountry : kTypeGlobal, country ? CountryRanking() : 0,
              country ? rank_slot_source_local : rank_slot_source);
}

void UIRankingPage_RankUser::SendRequest(int32_t type, int32_t ref_id, UIRanking_Item* source) {
  // The range starts at the number of rows held and includes both ends; with 20 rows held and 20
  // per request it would be 20 to 39.
  const auto start = static_cast<int32_t>(_rankers.size());
  const int32_t stop = start + CoutOfPerRequest() - 1;
  // The type is stored before the request goes out because ParseMsg, SetupMyInf and SetupSlot use
  // it to tell which ranking the rows belong to.
  _local_index = type;
  // The template is switched along with the type, so the next refill builds cells of the matching
  // kind.
  if (loop_scroll_rect != nullptr && source != nullptr) loop_scroll_rect->cell_template = source->gameObject();
  HttpClient::instance().RankingPoint(start, stop, type, ref_id, Callback());
}

void UIRankingPage_RankUser::RegionalRows() {
  for (UIRanking_Item* row : {my_rank, my_rank_local, rank_slot_source, rank_slot_source_local}) {
    if (row == nullptr) continue;
    if (row->txt_locale != nullptr) row->txt_locale->gameObject()->SetActive(false);
    if (row->image_flag_rank == nullptr) continue;
    auto* place = row->image_flag_rank->gameObject()->GetComponent<engine::RectTransform>();
    // With the country text hidden, the flag is centred vertically on its anchor; its horizontal
    // place is kept.
    if (place != nullptr) place->SetAnchoredPosition({place->anchoredPosition().x, 0.0f});
  }
}

bool UIRankingPage_RankUser::ParseMsg(const MsgPackMessage& reply) {
  if (reply.failed()) {
    engine::LogWarning("Recive Failed");
    return false;
  }
  try {
    _new_ranks = ClientSyncData::GetSyncDataMulti<Ranker>("ranking", reply).value_or(std::vector<std::shared_ptr<Ranker>>{});
  } catch (const std::exception& e) {
    engine::LogError("ranking rows unreadable : {0}", e.what());
    _new_ranks.clear();
  }
  // The player's own rank is handled before the rows are checked, so it is shown even when the
  // page turns out to be empty.
  const auto rank = static_cast<int32_t>(reply.getLong("rank"));
  _my_rank_received = rank;
  SetupMyInf(rank);
  const RefLeague* league = League() != nullptr ? League()->cur_ref_league() : nullptr;
  // Only a global ranking in a league shown by rank may change the screen's rank; a country or
  // league reply carries a rank of another list, and 0 means none.
  if (rank != 0 && league != nullptr && league->view_as_rank && _local_index == kTypeGlobal && ScreenRank() != rank) {
    if (UIRanking* screen = UIRanking::instance()) screen->set_cur_user_rank(rank);
  }
  if (my_league_page != nullptr) {
    // An unreadable season stays null and does not stop the reply; the league page still gets the
    // rank.
    std::shared_ptr<SeasonSequence> season;
    try {
      season = ClientSyncData::GetSyncDataSingle<SeasonSequence>("season_seq", reply);
    } catch (const std::exception& e) {
      engine::LogError("ranking season unreadable : {0}", e.what());
    }
    my_league_page->OnRankReply(rank, season.get(), _local_index);
  }
  // A row tied with the last loaded one shares its rank across the break.
  if (!_rankers.empty()) {
    const Ranker& last = *_rankers.back();
    // The loop ends at the first row with different points. If the last loaded row has rank 19 and
    // 500 points and the new rows have 500, 500 and 480, the first two get rank 19 and the third
    // keeps its own.
    for (const auto& row : _new_ranks) {
      if (row == nullptr || row->point != last.point) break;
      row->rank = last.rank;
    }
  }
  // Null rows are removed here because the sort in UpdatePage dereferences each row.
  std::erase(_new_ranks, nullptr);
  if (!_new_ranks.empty()) return true;
  engine::Log("Recive Rank, But Not exist! > Rank Update Breaked");
  // Stepping back lets the guard in RequestUpdate accept this page again: after an empty page 3
  // the index is 2, so asking for 3 is no repeat.
  --_to_load_index;
  return false;
}

void UIRankingPage_RankUser::UpdatePage() {
  _rankers.insert(_rankers.end(), _new_ranks.begin(), _new_ranks.end());
  // The whole list is sorted, not just the new page, since a new row may belong above older ones.
  // The stable sort keeps rows that compare equal in their order of arrival.
  if (ChampionsFirst()) {
    std::stable_sort(_rankers.begin(), _rankers.end(),
                     [](const auto& x, const auto& y) { return compare_ranker(*x, *y); });
  }
  _new_ranks.clear();
  _read_rank_page_index = _to_load_index;
  const auto rows = static_cast<int>(_rankers.size());
  int offset = _to_load_index * CoutOfPerRequest();
  // Past the end, the view opens ten rows before the last: offset 60 with 45 rows becomes 35, and
  // fewer than ten rows give 0.
  if (offset > rows) offset = std::max(rows - 10, 0);
  if (loop_scroll_rect == nullptr) return;
  loop_scroll_rect->totalCount = rows;
  loop_scroll_rect->RefillCells(offset);
}

void UIRankingPage_RankUser::UpdateComplete() {
  UIRankingPageBase::UpdateComplete();
  _next_update_ranking = Now() + kExpireSeconds;
}

// Forgets rows, pending rows and page indexes together, so the next request starts again from row
// 0.
void UIRankingPage_RankUser::ValidTimeOver() {
  _read_rank_page_index = 0;
  _rankers.clear();
  _next_update_ranking = 0.0f;
  _new_ranks.clear();
  _to_load_index = -1;
  NewGeneration();
}

void UIRankingPage_RankUser::RefreshItem() {
  if (loop_scroll_rect == nullptr) return;
  loop_scroll_rect->totalCount = 0;
  loop_scroll_rect->RefillCells(0);
}

void UIRankingPage_RankUser::OnMoveScroll() {
  if (_requested_page || loop_scroll_rect == nullptr || _rankers.empty()) return;
  // At the list's end: nothing below the viewport (0 is the bottom).
  const bool at_end = loop_scroll_rect->maxOffset().y <= 0.0f || loop_scroll_rect->verticalNormalizedPosition() <= 0.001f;
  // Page indexes start at 0, so the last one allowed is MaxPageIndex() - 1. While a request is
  // pending, the test above keeps further drags from asking twice.
  if (at_end && _read_rank_page_index < MaxPageIndex() - 1) RequestUpdate(_read_rank_page_index + 1);
}

std::shared_ptr<Ranker> UIRankingPage_RankUser::GetRanker(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _rankers.size()) return nullptr;
  return _rankers[static_cast<size_t>(index)];
}

void UIRankingPage_RankUser::SetupSlot(UIRanking_Item* item, int index) {
  if (item == nullptr) return;
  // The row is held by a shared pointer while the cell is filled, and an index outside the list
  // gives null, which hides the cell.
  std::shared_ptr<Ranker> row = GetRanker(index);
  if (row == nullptr) {
    item->gameObject()->SetActive(false);
    return;
  }
  if (_local_index == 1 || _local_index == 2 || _local_index == kTypeCountry) item->SetUp(row);
}

void UIRankingPage_RankUser::SetupMyInf(int rank) {
  // Both rows must exist, since one is shown and the other hidden on each reply.
  if (my_rank == nullptr || my_rank_local == nullptr) return;
  const bool global = _local_index == kTypeGlobal;
  my_rank->gameObject()->SetActive(global);
  my_rank_local->gameObject()->SetActive(!global);
  (global ? my_rank : my_rank_local)->SetUp(MakeMyInfo(rank));
}

// Builds the player's row from local data, so it exists even when the player is not among the
// loaded rows. Only the rank comes from the reply; without game data the name, country and level
// keep the defaults of Ranker.
std::shared_ptr<Ranker> UIRankingPage_RankUser::MakeMyInfo(int rank) const {
  auto me = std::make_shared<Ranker>();
  const UserDataManager& data = UserDataManager::instance();
  me->league_id = CurLeague();
  me->rank = rank;
  if (const auto& game = data.game_data()) {
    me->user_id = game->user_id;
    me->castle_level = game->castle_level;
    me->name = game->name;
    me->cc = game->user_cc;
    me->player_icon = game->player_icon;
  }
  me->point = League() != nullptr ? League()->cur_point : 0;
  // The joined guild's name; empty outside a guild or without its record.
  const auto& guilds = SocialData::guild_data_manager_ptr();
  if (guilds != nullptr && guilds->User_Guild() != nullptr && guilds->User_Guild()->IsGuildMember()) {
    if (const auto joined = guilds->join_guild()) me->guild_name = joined->name;
  }
  me->user_grade = HttpClient::instance().user_grade();
  return me;
}
