// The achievements screen's rankings tab: the player's rank in each
// hero-win trophy line, and per line a ranking page loaded 20 players at a
// time as the list is scrolled to its end, up to 100.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefTrophy.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/achievements/AchievementKit.h"
#include "ui/screens/achievements/AchievementReplies.h"
#include "ui/screens/achievements/UIAchievement.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Detail.h"
#include "ui/screens/achievements/UIAchievement_Ranking_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/honor/TrophyData.h"
#include "userdata/league/RankingRecords.h"

using namespace AchievementKit;

namespace {

constexpr int32_t kWins = 3;
// A ref_id below this is not ordered as a hero: CompareTrophyRank looks at the tier ids first when
// either side has one.
constexpr int32_t kHeroIdsFrom = 1000;
constexpr int kRowPool = 1;

int32_t SortIndex(int32_t ref_id) {
  const RefActor* actor = RefRows::Probe<RefActor>(ref_id);
  // An id without an actor row counts as 99 and so lands behind the heroes with a lower index.
  return actor != nullptr ? actor->sort_index() : 99;
}

// The scroll content grows with its rows, so the list ends at its last one.
void FitContent(engine::GameObject* content, const engine::GameObject* row, size_t rows) {
  if (content == nullptr || row == nullptr) return;
  auto* rect = content->GetComponent<engine::RectTransform>();
  const auto* row_rect = row->GetComponent<engine::RectTransform>();
  if (rect == nullptr || row_rect == nullptr) return;
  const auto* column = content->GetComponent<engine::VerticalLayoutGroup>();
  const float gap = column != nullptr ? column->spacing : 0.0f;
  // Each row brings one gap, the last one too: 20 rows of 60 with a gap of 4 give 20 * 64 = 1280.
  // The height never drops below 1, even with no rows.
  const float height = static_cast<float>(rows) * (row_rect->size().y + gap);
  rect->SetSizeDelta({rect->sizeDelta().x, std::max(height, 1.0f)});
}

// Rows added or refilled: the list lays them out again.
void Relayout(engine::GameObject* content) {
  if (content == nullptr) return;
  if (auto* layout = content->GetComponent<engine::LayoutGroup>()) layout->SetDirty();
}

}  // namespace

float UIAchievement::Now() const { return static_cast<float>(engine().time().time()); }

// Expects TrophyID to be fresh, which RankingLines sees to. Two heroes with sort index 7 and 3
// come out as 3, 7. Equal indexes count as a tie, and the stable sort in OnTrophyRank then leaves
// them in map order.
bool UIAchievement::CompareTrophyRank(const UserTrophy& a, const UserTrophy& b) {
  if (a.trophy_type != kWins) return a.TrophyID() < b.TrophyID();
  if (a.ref_id == b.ref_id) return false;
  if (a.ref_id < kHeroIdsFrom || b.ref_id < kHeroIdsFrom) {
    if (a.TrophyID() != b.TrophyID()) return a.TrophyID() < b.TrophyID();
  }
  return SortIndex(a.ref_id) < SortIndex(b.ref_id);
}

// Collects the hero-win lines that have a row in the trophy table; without user data `out` ends up
// empty. The pointers are shared with the user data, so the updates made here show there too,
// although the method is const.
void UIAchievement::RankingLines(std::vector<std::shared_ptr<UserTrophy>>& out) const {
  out.clear();
  if (!UserDataManager::is_instance_created()) return;
  for (const auto& [key, trophy] : UserDataManager::instance().trophy_data_manager().TrophyMap()) {
    if (trophy == nullptr) continue;
    trophy->UpdateState();
    const RefTrophy* row = trophy->ref_trophy();
    if (row == nullptr || row->trophy_type != kWins) continue;
    // The sort reads this id, so it has to be stored before the line is handed out.
    trophy->SetTrophyID(row->id);
    out.push_back(trophy);
  }
}

// Gives row i, making it when i is just past the end. A call adds one row at most, so callers must
// go up one index at a time. Null means there is no template or the cache gave no row.
UIAchievement_Ranking_Item* UIAchievement::RankingRow(size_t i) {
  if (i < ranking_rows_.size()) return ranking_rows_[i];
  if (ranking_source == nullptr) return nullptr;
  engine::GameObject* parent = content_root[2] != nullptr ? content_root[2] : gameObject();
  UIAchievement_Ranking_Item* row = GameObjectCache::Make(*ranking_source, &parent->transform(), kRowPool);
  if (row != nullptr) ranking_rows_.push_back(row);
  return row;
}

// Takes one of three ways: a new request once the window has passed, only fresh icons when nothing
// changed, or new texts on the held ranks when the language did. InitUserData sets the time to 0,
// so the first visit after a login sends the request.
void UIAchievement::SetupRankingList() {
  SetShown(page_ranking_detail, false);
  const int32_t language = StringManager::cur_language_type();
  if (Now() >= next_trophy_rank_time_) {
    ranking_language_ = language;
    // The rows go back to the cache before the request, so the tab is empty while it waits and
    // OnTrophyRank appends from row 0.
    for (UIAchievement_Ranking_Item* row : ranking_rows_) GameObjectCache::Delete(engine::Ref<engine::Transform>(&row->transform()));
    ranking_rows_.clear();
    Spinner(true);
    engine::Ref<UIAchievement> self(this);
    HttpClient::instance().TrophyRank([self](std::shared_ptr<MsgPackMessage> reply) {
      if (UIAchievement* screen = self.get()) screen->OnTrophyRank(reply);
    });
    return;
  }
  if (language == ranking_language_) {
    for (UIAchievement_Ranking_Item* row : ranking_rows_) row->RefreshIcon();
    return;
  }
  // The language changed inside the window: the texts again, no request.
  std::vector<std::shared_ptr<UserTrophy>> lines;
  RankingLines(lines);
  const auto& ranks = UserDataManager::instance().trophy_data_manager().TrophyRankMap();
  size_t filled = 0;
  for (const auto& trophy : lines) {
    const auto rank = ranks.find(trophy->getKey());
    if (rank == ranks.end()) continue;
    // `filled` moves on only for lines that have a rank, so the rows stay without gaps: with 10
    // lines and 2 unranked, rows 0 to 7 are filled and the rest hidden.
    if (UIAchievement_Ranking_Item* row = RankingRow(filled)) {
      row->Setup(trophy, rank->second);
      ++filled;
    }
  }
  for (size_t i = filled; i < ranking_rows_.size(); ++i) SetShown(ranking_rows_[i], false);
  ranking_language_ = language;
  Relayout(content_root[2]);
}

void UIAchievement::OnTrophyRank(const std::shared_ptr<MsgPackMessage>& reply) {
  Spinner(false);
  // A failure too starts the window: the tab stays empty until it passes.
  next_trophy_rank_time_ = Now() + kTrophyRankWindow;
  if (reply == nullptr || reply->failed()) {
    engine::LogWarning("TrophyRank failed");
    return;
  }
  // Must come before the lines and ranks are read: the code below looks only at the user data, not
  // at the reply.
  ApplySync(*reply);
  std::vector<std::shared_ptr<UserTrophy>> lines;
  RankingLines(lines);
  SetShown(tr_tap_noti[kTrophies], false);
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return CompareTrophyRank(*a, *b); });
  const auto& ranks = UserDataManager::instance().trophy_data_manager().TrophyRankMap();
  for (const auto& trophy : lines) {
    const auto rank = ranks.find(trophy->getKey());
    if (rank == ranks.end()) continue;
    // Asking for the index at the end makes RankingRow append a new row for each ranked line.
    if (UIAchievement_Ranking_Item* row = RankingRow(ranking_rows_.size())) row->Setup(trophy, rank->second);
  }
  Relayout(content_root[2]);
}

void UIAchievement::ShowRankingPage(int32_t trophy_ref_id, const std::string& title, std::shared_ptr<UserTrophy> trophy,
                                    std::shared_ptr<UserTrophyRank> rank) {
  SetShown(txt_title, false);
  SetShown(page_tab[kRankings], false);
  SetText(txt_detail_title, title);
  SetShown(txt_detail_title, true);
  SetShown(page_ranking_detail, true);
  if (UserDataManager::is_instance_created() && UserDataManager::instance().game_data() != nullptr) {
    const UserGameData& game = *UserDataManager::instance().game_data();
    SetText(txt_my_rank_level, StringManager::Format("Lv.{0}", {std::to_string(game.castle_level)}));
    SetText(txt_my_rank_name, game.name);
    SetText(txt_my_rank_country, RefCountryName::GetName(game.user_cc));
  }
  // A player without a rank is passed on as rank 0, and a missing trophy shows 0 wins.
  SetText(txt_my_rank, UIAchievement_Ranking_Item::RankText(rank != nullptr ? rank->rank : 0));
  SetText(txt_my_rank_wins, std::to_string(trophy != nullptr ? trophy->count : 0));
  // Zero means that no page has arrived yet and keeps CheckNextPage quiet until the first reply
  // sets a time.
  next_page_time_ = 0.0f;
  rank_pages_.clear();
  detail_trophy_ref_id_ = trophy_ref_id;
  // With the pages just cleared this hides the rows of the line shown before and forgets its last
  // row.
  RedrawDetailRows();
  if (scroll_ranking_detail != nullptr) {
    scroll_ranking_detail->StopMovement();
    scroll_ranking_detail->SetScrollOffset({0, 0});
  }
  SendRankingPoint(0);
}

// Both ends are included: start 20 asks for 20 to 39. The line asked for comes from
// detail_trophy_ref_id_, so that must be set first.
void UIAchievement::SendRankingPoint(int32_t start) {
  // One request at a time, since requested_start_ can remember only one start. A call made
  // meanwhile is dropped, not queued.
  if (ranking_in_flight_) return;
  const int32_t stop = start + rank_count_per_request - 1;
  engine::Log("--- ShowRankingPage :Min {0} Max {1}", start, stop);
  Spinner(true);
  ranking_in_flight_ = true;
  requested_start_ = start;
  engine::Ref<UIAchievement> self(this);
  HttpClient::instance().RankingPoint(start, stop, GameConst::Ranking::Type::User::hero, detail_trophy_ref_id_,
                                      [self](std::shared_ptr<MsgPackMessage> reply) {
                                        if (UIAchievement* screen = self.get()) screen->Callback_RankingPoint(reply);
                                      });
}

void UIAchievement::Callback_RankingPoint(const std::shared_ptr<MsgPackMessage>& reply) {
  // Cleared before the failure check, or one failed reply would block all later pages. A failed
  // later page is asked for again by CheckNextPage, which has already set its next time; after a
  // failed first page that time is still 0 and nothing is asked.
  ranking_in_flight_ = false;
  Spinner(false);
  if (reply == nullptr || reply->failed()) {
    engine::LogWarning("RankingPoint failed");
    return;
  }
  AchievementReplies::RankingPage page = AchievementReplies::Ranking(*reply, requested_start_);
  // Has to be worked out before the rows are moved away below.
  const bool short_first = page.start == 0 && page.rows.size() < 7;
  // Stored by start, so a partial page that is asked for again replaces its old rows and does not
  // repeat them.
  rank_pages_[page.start] = std::move(page.rows);
  // A first page of 5 players that arrives at second 100 allows the next request at 160, a full
  // one at 101.
  next_page_time_ = Now() + (short_first ? kShortFirstPageWait : kPageGap);
  RedrawDetailRows();
}

// Draws all held pages anew. A player's row is fixed by the page start plus the place in the page,
// so entry 3 of the page at 20 goes to row 23. Rows are made as needed and stay in detail_rows_
// for the next line.
void UIAchievement::RedrawDetailRows() {
  for (UIAchievement_Ranking_Detail* row : detail_rows_) SetShown(row, false);
  last_detail_row_ = nullptr;
  engine::GameObject* parent = content_root[3] != nullptr ? content_root[3] : gameObject();
  size_t shown = 0;
  for (const auto& [start, rows] : rank_pages_) {
    for (size_t i = 0; i < rows.size(); ++i) {
      const size_t at = static_cast<size_t>(std::max(start, 0)) + i;
      while (at >= detail_rows_.size() && ranking_detail_source != nullptr) {
        UIAchievement_Ranking_Detail* row = GameObjectCache::Make(*ranking_detail_source, &parent->transform(), kRowPool);
        if (row == nullptr) break;
        SetShown(row, false);
        detail_rows_.push_back(row);
      }
      if (at >= detail_rows_.size()) break;
      detail_rows_[at]->Setup(rows[i]);
      // Pages come in the order they were first stored, so this ends on the last filled row of the
      // newest one, which CheckNextPage watches.
      last_detail_row_ = detail_rows_[at];
      shown = std::max(shown, at + 1);
    }
  }
  FitContent(content_root[3], ranking_detail_source != nullptr ? ranking_detail_source->gameObject() : nullptr, shown);
  Relayout(content_root[3]);
}

// Pages of 20, 20 and 13 give 2, so 40 to 59 are asked for again and can fill up. Five full pages
// reach 100 / 20 and give -1; no pages give 0. This counts on the pages being stored in rising
// order from 0.
int UIAchievement::GetNextPage(const PageMap& pages) {
  int full = 0;
  for (const auto& [start, rows] : pages) {
    if (static_cast<int>(rows.size()) < rank_count_per_request) return full;
    if (++full >= show_max_rank / rank_count_per_request) return -1;
  }
  return full;
}

void UIAchievement::CheckNextPage() {
  if (last_detail_row_ == nullptr || tr_refresh_line == nullptr || next_page_time_ == 0.0f || Now() < next_page_time_) return;
  if (page_ranking_detail == nullptr || !page_ranking_detail->activeInHierarchy()) return;
  // The last row is still at or below the refresh line, so the list has not been scrolled to its
  // end.
  if (last_detail_row_->transform().position().y <= tr_refresh_line->position().y) return;
  engine::Log("---------- Refresh Page !!! -----------");
  const int next = GetNextPage(rank_pages_);
  if (next != -1) SendRankingPoint(next * rank_count_per_request);
  // Set also when there is nothing left to ask for, so a list resting at its end is checked once a
  // second and not each frame. The reply later puts its own time here.
  next_page_time_ = Now() + kPageGap;
}

void UIAchievement::Update() { CheckNextPage(); }

// Only switches the view back. The pages and rows stay until ShowRankingPage clears them, and
// CheckNextPage stops because the detail page is no longer active.
void UIAchievement::OnBtnBack() {
  SetShown(page_ranking_detail, false);
  SetShown(txt_detail_title, false);
  SetShown(txt_title, true);
  SetShown(page_tab[kRankings], true);
}
