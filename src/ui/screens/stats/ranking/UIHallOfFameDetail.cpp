/*
 * Fills a scroll list with the ranked players of one season and keeps them for the next opening.
 * Show decides whether the season changed, then Setup either requests through RefreshRanker or
 * redraws through RefreshPage. Callback_Detail turns a reply into _list_season_ranker, and the
 * scroll list's cells read that same vector by index through SetupSlot.
 */
#include "ui/screens/stats/ranking/UIHallOfFameDetail.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/stats/ranking/UIRanking_Item.h"
#include "userdata/league/SeasonProfiles.h"
#include "userdata/sync/ClientSyncData.h"

void UIHallOfFameDetail::InitSingleton() {
  UISingleton<UIHallOfFameDetail>::InitSingleton();
  gameObject()->SetActive(false);
  if (tr_loading != nullptr) tr_loading->SetActive(false);
}

void UIHallOfFameDetail::Show(const std::shared_ptr<SeasonSequence>& season_seq) {
  if (season_seq == nullptr) return;
  if (background != nullptr) background->SnapScreen();
  // Compared before _current_seq is overwritten below, otherwise the new season would equal itself
  // and no request would go out. Year and sequence both count: season 3 of one year is not season
  // 3 of the next.
  _refresh = !_has_season || season_seq->seq != _current_seq.seq || season_seq->year != _current_seq.year;
  if (_refresh) {
    _current_seq = *season_seq;
    _has_season = true;
  }
  UIBase::Show();
  Setup();
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Deck, 1);
}

void UIHallOfFameDetail::Setup() {
  // The row handler belongs to the UIRanking_Item class, not to this screen, so it can outlive it.
  // The Ref is resolved at each call and turns the handler into a no-op once the screen is gone.
  engine::Ref<UIHallOfFameDetail> self(this);
  UIRanking_Item::SetEvent([self](UIRanking_Item* item, int index) {
    if (UIHallOfFameDetail* detail = self.get()) detail->SetupSlot(item, index);
  });
  if (_refresh) {
    RefreshRanker();
  } else {
    RefreshPage();
  }
  if (txt_season_seq != nullptr) {
    txt_season_seq->set_text(StringManager::Format(StringManager::FindUIString("LEAGUE_SEASON_INFO"),
                                                   {std::to_string(_current_seq.year), std::to_string(_current_seq.seq)}));
  }
}

void UIHallOfFameDetail::RefreshRanker() {
  if (tr_loading != nullptr) tr_loading->SetActive(true);
  _list_season_ranker.clear();
  // With season 3 asked as generation 1 and season 4 as generation 2, only a reply carrying 2 is
  // still accepted.
  const int generation = ++_generation;
  engine::Ref<UIHallOfFameDetail> self(this);
  HttpClient::instance().SeasonHonorRank_GetDetail(_current_seq, [self, generation](std::shared_ptr<MsgPackMessage> reply) {
    if (UIHallOfFameDetail* detail = self.get()) detail->Callback_Detail(generation, reply);
  });
}

void UIHallOfFameDetail::Callback_Detail(int generation, const std::shared_ptr<MsgPackMessage>& reply) {
  // Tested before the loading mark is touched, because the mark now belongs to the newer request.
  if (generation != _generation) {
    engine::LogWarning("hall of fame detail of an earlier season dropped");
    return;
  }
  if (tr_loading != nullptr) tr_loading->SetActive(false);
  if (reply == nullptr || reply->failed()) {
    engine::Log("SeasonHonorRank_GetDetail ack.failed _current_seq.year : {0}, _current_seq.seq : {1}", _current_seq.year,
                _current_seq.seq);
    // Closed as the close button does, so the ranking screen comes back.
    OnBtnClose();
    return;
  }
  std::shared_ptr<SeasonHonorRank> record;
  // An exception leaves the record null, so unreadable data ends in the same branch as missing
  // data.
  try {
    record = ClientSyncData::GetSyncDataSingle<SeasonHonorRank>("data", *reply);
  } catch (const std::exception& e) {
    engine::LogError("hall of fame detail unreadable : {0}", e.what());
  }
  if (record == nullptr) {
    engine::Log("honor_rank == null");
    return;
  }
  for (const auto& row : record->array_ranker) {
    // Null rows are left out here, so list indexes run without gaps and SetupSlot need not test
    // the entry.
    if (row != nullptr) _list_season_ranker.push_back(row);
  }
  if (record->season_seq == nullptr || (record->season_seq->seq != _current_seq.seq || record->season_seq->year != _current_seq.year)) {
    engine::Log("honor_rank.season_seq.seq != _current_seq.seq && honor_rank.season_seq.year != _current_seq.year");
  }
  RefreshPage();
}

void UIHallOfFameDetail::RefreshPage() {
  if (loopscrollrect == nullptr) return;
  loopscrollrect->totalCount = static_cast<int>(_list_season_ranker.size());
  loopscrollrect->RefillCells(0);
}

void UIHallOfFameDetail::SetupSlot(UIRanking_Item* item, int index) {
  if (item == nullptr) return;
  // RefreshRanker empties the vector while the scroll list still holds its old count, so a cell
  // may ask for a row that is gone. The sign is tested first because a negative index would become
  // a huge size_t.
  if (index < 0 || static_cast<size_t>(index) >= _list_season_ranker.size()) {
    item->gameObject()->SetActive(false);
    return;
  }
  item->Setup_HallofFrame(_list_season_ranker[static_cast<size_t>(index)]);
}

void UIHallOfFameDetail::OnBtnClose() {
  TurnOnManager::Show_UI();
  Hide();
}
