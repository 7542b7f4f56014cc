/*
 * Loads the guild ranking in pages and appends each one to a single growing list shown by the
 * scroll view. RequestUpdate asks for the rows after those already held, ParseMsg puts the reply's
 * rows into _new_ranks, and UpdatePage moves them to _rankers and refills the view. Dragging to
 * the end asks for the next page. Rows are drawn by index through SetupGuildInfo, so _rankers has
 * to match the count given to the scroll view.
 */
#include "ui/screens/stats/ranking/UIRankingPage_RankClan.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/RefCountryName.h"
#include "social/guild/GuildRanker.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/ranking/UIRankingPage_Ranks.h"
#include "userdata/sync/ClientSyncData.h"

namespace {

// The ranking of the local country (the player's guild's, else the
// player's): its content id, 101 without a row.
int32_t CountryRanking() {
  const std::string cc = UIRankingPage_Ranks::GetLocalCC(true);
  if (RefDataManager::FindRefDataDic<RefCountryName>() == nullptr) return UIRankingPage_RankClan::kDefaultCountryRanking;
  // Country rows are keyed by the hash of the country code, not by the code itself.
  const RefCountryName* row = RefDataManager::GetRefData<RefCountryName>(Util::MakeHashCode(cc));
  return row != nullptr ? row->ranking_content_id : UIRankingPage_RankClan::kDefaultCountryRanking;
}

}  // namespace

void UIRankingPage_RankClan::Start() {
  if (loop_scroll_rect == nullptr) return;
  if (auto* drag = loop_scroll_rect->gameObject()->GetComponent<DragEventHandler>()) {
    // The handler tests an engine::Ref before each use, so a drag reported after the page is gone
    // does nothing.
    engine::Ref<UIRankingPage_RankClan> self(this);
    drag->Setup([self] {
      if (UIRankingPage_RankClan* page = self.get()) page->OnMoveScroll();
    });
  }
}

void UIRankingPage_RankClan::ShowPage() {
  UIRankingPageBase::ShowPage();
  if (const auto& set_event = StatsHooks::Get().set_guild_row_event) {
    engine::Ref<UIRankingPage_RankClan> self(this);
    set_event([self](engine::GameObject& row, int index) {
      if (UIRankingPage_RankClan* page = self.get()) page->SetupGuildInfo(row, index);
    });
  }
  // A list that is still loaded is kept when the page is shown again; ValidTimeOver empties it,
  // which makes this test ask for page 0.
  if (_rankers.empty()) RequestUpdate(0);
}

void UIRankingPage_RankClan::RequestUpdate(int read_rank_index) {
  ReadyToRequest();
  const bool country = selected_local_index == 1;
  _local_index = country ? kTypeCountry : kTypeGlobal;
  const int32_t ref_id = country ? CountryRanking() : 0;
  _to_load_index = read_rank_index;
  // The range follows from the rows held, not from the page index, and both ends are inclusive:
  // with 20 rows held it is 20 to 39. After a short page of 15 the next range would start at 15,
  // leaving no gap.
  const auto start = static_cast<int32_t>(_rankers.size());
  const int32_t stop = start + GetCoutOfPerRequest() - 1;
  engine::LogWarning("Request New Rank From {0} to {1} - index : {2}", start, stop, _read_rank_page_index);
  HttpClient::instance().Guild_Info_Ranking(start, stop, _local_index, ref_id, Callback());
}

// True means that new rows wait in _new_ranks. Unreadable rows are logged and then treated like an
// empty reply.
bool UIRankingPage_RankClan::ParseMsg(const MsgPackMessage& reply) {
  if (reply.failed()) {
    engine::LogWarning("Recive Failed");
    return false;
  }
  try {
    _new_ranks = ClientSyncData::GetSyncDataMulti<GuildRanker>("ranking", reply)
                     .value_or(std::vector<std::shared_ptr<GuildRanker>>{});
  } catch (const std::exception& e) {
    engine::LogError("guild ranking rows unreadable : {0}", e.what());
    _new_ranks.clear();
  }
  std::erase(_new_ranks, nullptr);
  if (!_new_ranks.empty()) return true;
  engine::Log("Recive Rank, But Not exist! > Rank Update Breaked");
  // No rows came for this page, so the step made by RequestUpdate is taken back, for example from
  // 3 to 2.
  --_to_load_index;
  return false;
}

void UIRankingPage_RankClan::UpdatePage() {
  _rankers.insert(_rankers.end(), _new_ranks.begin(), _new_ranks.end());
  _new_ranks.clear();
  _read_rank_page_index = _to_load_index;
  const auto rows = static_cast<int>(_rankers.size());
  // The view opens at the first row of the new page: page 2 gives row 40. If that lies past the
  // end, it opens ten rows before the end, so page 3 with 45 rows gives 35 instead of 60.
  int offset = _to_load_index * GetCoutOfPerRequest();
  if (offset > rows) offset = std::max(rows - 10, 0);
  if (loop_scroll_rect == nullptr) return;
  loop_scroll_rect->totalCount = rows;
  loop_scroll_rect->RefillCells(offset);
}

void UIRankingPage_RankClan::UpdateComplete() {
  UIRankingPageBase::UpdateComplete();
  // Each call moves the expiry of the whole list, older pages included, to 300 seconds from now.
  _next_update_ranking = Now() + kExpireSeconds;
}

void UIRankingPage_RankClan::ValidTimeOver() {
  _read_rank_page_index = 0;
  _rankers.clear();
  _next_update_ranking = 0.0f;
  _new_ranks.clear();
  _to_load_index = -1;
  NewGeneration();
}

// Only the cells are cleared; _rankers keeps its rows.
void UIRankingPage_RankClan::RefreshItem() {
  if (loop_scroll_rect == nullptr) return;
  loop_scroll_rect->totalCount = 0;
  loop_scroll_rect->RefillCells(0);
}

void UIRankingPage_RankClan::OnMoveScroll() {
  if (_requested_page || loop_scroll_rect == nullptr || _rankers.empty()) return;
  // A list that fits the viewport cannot scroll, so it counts as being at its end.
  const bool at_end = loop_scroll_rect->maxOffset().y <= 0.0f || loop_scroll_rect->verticalNormalizedPosition() <= 0.001f;
  // With 100 rows in pages of 20 the indexes run from 0 to 4: page 3 still asks for page 4, and
  // page 4 asks for nothing.
  if (at_end && _read_rank_page_index < MaxPageIndex() - 1) RequestUpdate(_read_rank_page_index + 1);
}

void UIRankingPage_RankClan::SetupGuildInfo(engine::GameObject& guild_item, int index) {
  // A cell may be given an index the list does not have; it is hidden instead of reading past the
  // end.
  if (index < 0 || static_cast<size_t>(index) >= _rankers.size()) {
    guild_item.SetActive(false);
    return;
  }
  if (const auto& setup = StatsHooks::Get().setup_guild_row) setup(guild_item, _rankers[static_cast<size_t>(index)]);
}
