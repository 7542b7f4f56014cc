/*
 * Builds one block per past season, each with its rows of players, from a single overview reply.
 * ShowPage first lets SeasonCheck clear init when the league season changed, then requests new
 * data or keeps the blocks it has. Callback_Overview filters the records and UpdateSeasonInfo
 * turns them into blocks taken from GameObjectCache. A block's own button leads to the detail
 * screen for its season.
 */
#include "ui/screens/stats/ranking/UIRankingPage_HOF.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/stats/ranking/UIHallOfFameDetail.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/league/SeasonProfiles.h"
#include "userdata/sync/ClientSyncData.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// A column whose children were just made or shown lays them out again now:
// the copies come in at their template's place.
void Relayout(engine::Transform* column) {
  if (column == nullptr) return;
  if (auto* rect = column->gameObject()->GetComponent<engine::RectTransform>()) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

std::string SeasonTitle(const SeasonSequence& season) {
  return StringManager::Format(StringManager::FindUIString("LEAGUE_SEASON_INFO"),
                               {std::to_string(season.year), std::to_string(season.seq)});
}

}  // namespace

// ---- a season block ----

void UIRankingPage_HOFUser_Season::Awake() {
  engine::GameObject& self = *gameObject();
  // A block is copied from a template, so its links are resolved again against this object before
  // they are used.
  user_source = PartLink::Own(user_source, self);
  txt_season = PartLink::Own(txt_season, self);
  btn_detail = PartLink::Own(btn_detail, self);
  if (btn_detail != nullptr) {
    // Cleared first so that a click runs one handler, the one bound to this block.
    btn_detail->RemoveAllListeners();
    btn_detail->AddListener([this] { OnBtnRankerDetail(); });
  }
  if (user_root != nullptr) {
    engine::GameObject* own = PartLink::OwnObject(user_root->gameObject(), self);
    user_root = own != nullptr ? &own->transform() : nullptr;
  }
}

void UIRankingPage_HOFUser_Season::Setup(const std::shared_ptr<SeasonHonorRank>& record) {
  if (record == nullptr) return;
  _season_honor_rank = record;
  SetText(txt_season, record->season_seq != nullptr ? SeasonTitle(*record->season_seq) : std::string());
  if (user_source != nullptr) {
    user_source->gameObject()->SetActive(false);
    // The template row doubles as row 0, so copies are made from the second player on.
    if (_user_list.empty()) _user_list.push_back(user_source);
  }
  size_t i = 0;
  // Rows are reused between calls: with 5 rows present and 3 players, rows 0 to 2 are filled and
  // rows 3 and 4 are hidden by the loop below. With 7 players, two more copies are made.
  for (; i < record->array_ranker.size(); ++i) {
    if (_user_list.size() < i + 1) {
      // Without a template or a parent no row can be added, so the players beyond the existing
      // rows are left out.
      if (user_source == nullptr || user_root == nullptr) break;
      _user_list.push_back(GameObjectCache::Make(*user_source, user_root, UIRankingPage_HOFUser::kPoolType));
    }
    _user_list[i]->Setup_HallofFrame(record->array_ranker[i]);
    _user_list[i]->gameObject()->SetActive(true);
  }
  for (; i < _user_list.size(); ++i) _user_list[i]->gameObject()->SetActive(false);
  gameObject()->SetActive(true);
  Relayout(user_root);
}

void UIRankingPage_HOFUser_Season::OnBtnRankerDetail() {
  if (_season_honor_rank == nullptr || _season_honor_rank->season_seq == nullptr) return;
  // Pushed aside first, so a detail that fails at once brings it back.
  if (UIRanking* screen = UIRanking::instance()) screen->PushTurnOn();
  if (UIHallOfFameDetail* detail = UIHallOfFameDetail::instance()) detail->Show(_season_honor_rank->season_seq);
}

// ---- the player hall of fame ----

void UIRankingPage_HOFUser::WriteRemainTime() {
  const UIRanking* screen = UIRanking::instance();
  // The screen reports a negative time before its first reply and after the season's end; both
  // show as zero. Whole seconds are cut, not rounded, so 57500 ms shows as 57 seconds.
  const int64_t remain = screen != nullptr ? std::max<int64_t>(screen->SeasonRemainTime(), 0) : 0;
  SetText(txt_remain_season_time, StringManager::Format(StringManager::FindUIString("LEAGUE_SEASON_REMAIN"),
                                                        {StringManager::MakeTimeSpanString(static_cast<int32_t>(remain / 1000))}));
}

void UIRankingPage_HOFUser::ShowPage() {
  _next_update_time = Now() + 1.0f;
  // Must run before init is read, because a changed season clears it and so forces the request
  // below.
  SeasonCheck();
  if (init) {
    if (txt_remain_season_time != nullptr) txt_remain_season_time->gameObject()->SetActive(_list_season_honor_rank.empty());
  } else {
    if (season_source != nullptr) season_source->gameObject()->SetActive(false);
    RefreshseasonData();
  }
  // Covers a language change: the records are still held, so the blocks are only written again.
  // While a request is running this is skipped, as its reply will build them.
  if (!_call_net && (!init || _languaue_type != static_cast<int32_t>(StringManager::cur_language_type()))) {
    UpdateSeasonInfo();
  }
  WriteRemainTime();
  UIRankingPageBase::ShowPage();
}

// Replaces the base Update without calling it, so the base's deadline and apply steps do not run
// for this page. The countdown is rewritten about once a second, and only while its text is
// switched on.
void UIRankingPage_HOFUser::Update() {
  if (txt_remain_season_time == nullptr || !txt_remain_season_time->gameObject()->activeSelf()) return;
  if (Now() < _next_update_time) return;
  _next_update_time = Now() + 1.0f;
  WriteRemainTime();
}

void UIRankingPage_HOFUser::SeasonCheck() {
  const auto& league = UserDataManager::instance().league();
  const int year = league != nullptr ? league->cur_season_year : 0;
  // No league data counts as 0 and 0, which still differs from the initial -1 and -1, so the first
  // showing makes a request either way.
  const int seq = league != nullptr ? league->cur_season_seq : 0;
  if (year == _season_year && seq == _season_seq) return;
  _season_year = year;
  _season_seq = seq;
  init = false;
}

void UIRankingPage_HOFUser::RefreshseasonData() {
  _list_season_honor_rank.clear();
  // The old blocks go back at once, leaving the page without blocks until the reply is in.
  RemoveItem();
  _call_net = true;
  // Showing the page again before the reply sends a second request, and only the reply to the
  // latest is used.
  const int generation = ++_overview_generation;
  engine::Ref<UIRankingPage_HOFUser> self(this);
  HttpClient::instance().SeasonHonorRank_GetOverview([self, generation](std::shared_ptr<MsgPackMessage> reply) {
    if (UIRankingPage_HOFUser* page = self.get()) page->Callback_Overview(generation, reply);
  });
}

void UIRankingPage_HOFUser::Callback_Overview(int generation, const std::shared_ptr<MsgPackMessage>& reply) {
  if (generation != _overview_generation) {
    engine::LogWarning("hall of fame overview of an earlier request dropped");
    return;
  }
  if (reply == nullptr || reply->failed()) {
    engine::Log("SeasonHonorRank_GetOverview ack.failed");
    // Forgets the season so that SeasonCheck sees a change at the next ShowPage and the request is
    // repeated.
    _season_year = -1;
    _season_seq = -1;
    return;
  }
  // Stays without a value when the data is missing or parsing throws. That differs from an empty
  // array, which is a valid answer and still completes the build.
  std::optional<std::vector<std::shared_ptr<SeasonHonorRank>>> records;
  try {
    records = ClientSyncData::GetSyncDataMulti<SeasonHonorRank>("data_array", *reply);
  } catch (const std::exception& e) {
    engine::LogError("hall of fame overview unreadable : {0}", e.what());
  }
  if (!records.has_value()) {
    engine::Log("array_honor_rank == null");
  } else {
    for (const auto& record : *records) {
      // Seasons without players get no block. If none is left, UpdateSeasonInfo shows the
      // remaining time instead.
      if (record != nullptr && !record->array_ranker.empty()) _list_season_honor_rank.push_back(record);
    }
    UpdateSeasonInfo();
  }
  _call_net = false;
}

void UIRankingPage_HOFUser::UpdateSeasonInfo() {
  // Remembers the language the titles were written in; ShowPage compares it to decide on a
  // rewrite.
  _languaue_type = static_cast<int32_t>(StringManager::cur_language_type());
  for (size_t i = 0; i < _list_season_honor_rank.size(); ++i) {
    // Existing blocks are set up again in place and copies are made only for the shortfall, so a
    // language change creates no new ones.
    if (_season_list.size() < i + 1) {
      if (season_source == nullptr || content_root == nullptr) break;
      _season_list.push_back(GameObjectCache::Make(*season_source, content_root, kPoolType));
    }
    _season_list[i]->Setup(_list_season_honor_rank[i]);
  }
  Relayout(content_root);
  init = true;
  if (txt_remain_season_time != nullptr) txt_remain_season_time->gameObject()->SetActive(_list_season_honor_rank.empty());
}

void UIRankingPage_HOFUser::RemoveItem() {
  // The blocks are handed to the cache, so the pointers must not be used afterwards and the list
  // is cleared with them.
  for (UIRankingPage_HOFUser_Season* block : _season_list) GameObjectCache::Delete(&block->transform());
  _season_list.clear();
}

void UIRankingPage_HOFUser::OnBtnShowDetail() {
  // The qualified call bypasses the overload that takes a season, so no season is chosen here.
  if (UIHallOfFameDetail* detail = UIHallOfFameDetail::instance()) detail->UIBase::Show();
}
