/*
 * Runs the shared request cycle of the ranking pages through three fields: a deadline, a request
 * mark and a parsed mark. RequestUpdate sets the request mark, Callback_RankListRecived parses the
 * reply, and the next Update applies it and clears both marks.
 */
#include "ui/screens/stats/ranking/UIRankingPageBase.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/constants/GameConstConfig.h"
#include "userdata/league/RankingRecords.h"

const UIRankingPageBase::CompareRanker UIRankingPageBase::compare_ranker{};

int UIRankingPageBase::CompareRanker::Compare(const Ranker& x, const Ranker& y) const {
  const auto champion = static_cast<int32_t>(RefCommonConfig::GetValue(GameConst::ConfigKey::id_champion_league));
  // A champion row of rank 50 sorts before rank 1 of another league, while two rows of other
  // leagues compare by rank alone.
  if (x.league_id != y.league_id) {
    if (x.league_id == champion) return -1;
    if (y.league_id == champion) return 1;
  }
  if (x.rank < y.rank) return -1;
  return x.rank > y.rank ? 1 : 0;
}

float UIRankingPageBase::Now() const { return engine().time().time(); }

void UIRankingPageBase::ShowPage() { gameObject()->SetActive(true); }

void UIRankingPageBase::HidePage() { gameObject()->SetActive(false); }

void UIRankingPageBase::Update() {
  // A deadline of 0 means none is set. The request mark stops an expired deadline from sending
  // again on every frame.
  if (!_requested_page && _next_update_ranking != 0.0f && Now() >= _next_update_ranking) {
    ValidTimeOver();
    RequestUpdate(0);
  }
  if (_update_ranking) {
    UpdatePage();
    UpdateComplete();
  }
}

void UIRankingPageBase::ReadyToRequest() {
  _next_update_ranking = 0.0f;
  _update_ranking = false;
  _requested_page = true;
}

void UIRankingPageBase::UpdateComplete() {
  _update_ranking = false;
  _requested_page = false;
}

bool UIRankingPageBase::ParseMsg(const MsgPackMessage&) { return false; }

void UIRankingPageBase::RequestUpdate(int) { ReadyToRequest(); }

void UIRankingPageBase::Callback_RankListRecived(int generation, const std::shared_ptr<MsgPackMessage>& reply) {
  // Returns without touching the marks, since they describe the newer request.
  if (generation != _generation) {
    engine::LogWarning("ranking reply of a list no longer shown dropped");
    return;
  }
  _update_ranking = reply != nullptr && ParseMsg(*reply);
  // Nothing will be applied, so the request mark is released here instead of in Update.
  if (!_update_ranking) UpdateComplete();
}

std::function<void(std::shared_ptr<MsgPackMessage>)> UIRankingPageBase::Callback() {
  engine::Ref<UIRankingPageBase> self(this);
  // Fixed when the completion is made, so call this after NewGeneration, not before.
  const int generation = _generation;
  return [self, generation](std::shared_ptr<MsgPackMessage> reply) {
    if (UIRankingPageBase* page = self.get()) page->Callback_RankListRecived(generation, reply);
  };
}
