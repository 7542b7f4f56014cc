#include "ui/screens/modes/challenge/UIChellengeModeRank.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "social/replays/ChallengeBestMatchManager.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/DragEventHandler.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/modes/challenge/ChallengeReplies.h"
#include "ui/screens/modes/challenge/ChallengeTimes.h"
#include "ui/screens/modes/challenge/UIChallengeModeInfo.h"
#include "ui/screens/modes/challenge/UIChallengeModeRank_Owner.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank_Desc.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank_Slot.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/modes/ChallengeModeData.h"

namespace {

constexpr int32_t kChallengeRanking = 20;
constexpr float kLongestRetry = 30.0f;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

}  // namespace

void UIChellengeModeRank::RankerInfo::Setup(float update_time, const std::vector<std::shared_ptr<Ranker>>& rankers) {
  next_update_itme = update_time;
  _list_rankers.insert(_list_rankers.end(), rankers.begin(), rankers.end());
}

void UIChallengeModeRank_Owner::Awake() {
  engine::GameObject& self = *gameObject();
  slot_item = PartLink::Own(slot_item, self);
  desc_item = PartLink::Own(desc_item, self);
}

void UIChallengeModeRank_Owner::ScrollCellIndex(int idx) {
  if (UIChellengeModeRank* rank = UIChellengeModeRank::instance()) rank->SetupCell(slot_item, desc_item, idx);
}

void UIChellengeModeRank_Slot::ScrollCellIndex(int idx) {
  if (UIChellengeModeRank* rank = UIChellengeModeRank::instance()) rank->SetupCell(this, challenge_desc, idx);
}

void UIChellengeModeRank::RegisterMessages() {
  static const bool registered = [] {
    engine::MessageRegistry& registry = engine::MessageRegistry::Instance();
    registry.Register<UIChallengeModeRank_Owner, int>("ScrollCellIndex", &UIChallengeModeRank_Owner::ScrollCellIndex);
    registry.Register<UIChellengeModeRank_Slot, int>("ScrollCellIndex", &UIChellengeModeRank_Slot::ScrollCellIndex);
    return true;
  }();
  (void)registered;
}

float UIChellengeModeRank::Now() const { return engine().time().time(); }

void UIChellengeModeRank::InitSingleton() {
  UISingleton<UIChellengeModeRank>::InitSingleton();
  RegisterMessages();
  gameObject()->SetActive(false);
}

void UIChellengeModeRank::InitUserData() {
  UISingleton<UIChellengeModeRank>::InitUserData();
  if (scroll_event != nullptr) scroll_event->Setup([this] { OnMoveScroll(); });
  _varuvezi_replay_version = static_cast<int>(RefMatchConfig::GetValue(Const::MatchConfig_ReplayRevision_Varuvezi));
}

void UIChellengeModeRank::Show() {
  if (background != nullptr) background->SnapScreen();
  Setup();
  UIBase::Show();
  _loop_offset = 0;
  // A page still on its way (the screen closed and opened again before its
  // reply) fills the cache; asking again would append the page twice.
  if (_rankers_info.list_rankers().empty() && !_net_call) RefreshRankItem();
  Sound(Const::UISound_Deck);
}

void UIChellengeModeRank::Setup() {
  if (const UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance()) {
    _current_hero_id = challenge->this_season_hero_id();
  }
  if (_rankers_info.remove(Now())) _rankers_info.RemoveRanker();
  if (img_loading != nullptr) img_loading->SetActive(false);
  if (const RefActor* hero = RefActor::GetActor(_current_hero_id, false)) {
    if (txt_title != nullptr) {
      txt_title->set_text(StringManager::FormatUIString("MODE_CHALLENGE_RANK_TITLE", {StringManager::GetName(hero->id)}));
    }
    if (icon_hero != nullptr) icon_hero->set_sprite(hero->icon);
  }
}

std::shared_ptr<const Ranker> UIChellengeModeRank::GetRanker(int index) const {
  const auto& rankers = _rankers_info.list_rankers();
  if (index < 0 || index >= static_cast<int>(rankers.size())) return nullptr;
  return rankers[static_cast<size_t>(index)];
}

void UIChellengeModeRank::AllRefreshTime() { _rankers_info.RefreshUpdateTime(Now()); }

void UIChellengeModeRank::RefreshRankItem() {
  const int cached = static_cast<int>(_rankers_info.list_rankers().size());
  if (cached > kMaxRankers - 1) return;
  if (img_loading != nullptr) img_loading->SetActive(true);
  _net_call = true;
  engine::Ref<UIChellengeModeRank> self(this);
  HttpClient::instance().RankingPoint(cached, cached + kPage - 1, kChallengeRanking, _current_hero_id,
                                      [self, cached](std::shared_ptr<MsgPackMessage> reply) {
                                        if (UIChellengeModeRank* screen = self.get()) screen->UpdateRanking(reply, cached);
                                      });
}

void UIChellengeModeRank::UpdateRanking(const std::shared_ptr<MsgPackMessage>& reply, int cached_before) {
  _net_call = false;
  if (reply == nullptr || reply->failed()) {
    engine::Log("UIChellengeModeRank UPdateRanking Failed ack.error_code : {0} ", reply != nullptr ? reply->error_code() : 0);
    if (img_loading != nullptr) img_loading->SetActive(false);
    AllRefreshTime();
    // The first page again, but only after a wait that grows with each failure.
    _retry_at = Now() + _retry_wait;
    _retry_wait = std::min(_retry_wait * 2.0f, kLongestRetry);
    return;
  }
  _retry_wait = 1.0f;
  _retry_at = 0.0f;
  ChallengeReplies::RankingPage page = ChallengeReplies::Ranking(*reply);
  _cur_my_rank = page.rank;
  _loop_offset = cached_before / kPage * kPage;
  _rankers_info.Setup(Now() + kCacheSeconds, page.rows.value_or(std::vector<std::shared_ptr<Ranker>>{}));
  RefreshLoop();
  SetupMyInfo();
  if (img_loading != nullptr) img_loading->SetActive(false);
}

void UIChellengeModeRank::CollapseCurrent() {
  if (_current_desc != nullptr) _current_desc->Hide();
  _current_slot = nullptr;
  _current_desc = nullptr;
}

void UIChellengeModeRank::RefreshLoop() {
  CollapseCurrent();
  if (loopscroll == nullptr) return;
  loopscroll->totalCount = static_cast<int>(_rankers_info.list_rankers().size());
  loopscroll->RefillCells(_loop_offset);
}

void UIChellengeModeRank::SetupMyInfo() {
  if (txt_name != nullptr && UserDataManager::is_instance_created()) txt_name->set_text(UserDataManager::instance().player_name());
  // An unknown rank (-1) keeps the text, as on the challenge screen.
  if (txt_rank != nullptr && _cur_my_rank != -1) {
    txt_rank->set_text(RefLeague::GetChampionsLeaguePointString(rank_font_size, _cur_my_rank));
  }
  UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance();
  if (challenge != nullptr) challenge->set_my_rank(_cur_my_rank);
  if (txt_best_time != nullptr) {
    const auto score = challenge != nullptr ? challenge->this_season_hero_score() : nullptr;
    txt_best_time->set_text(ChallengeTimes::BestTime(score != nullptr ? score->cur_season_highest_score : 0, frame_font_size));
  }
}

void UIChellengeModeRank::Update() {
  if (_net_call || !_rankers_info.remove(Now()) || Now() < _retry_at) return;
  _rankers_info.RemoveRanker();
  _loop_offset = 0;
  RefreshRankItem();
}

void UIChellengeModeRank::OnMoveScroll() {
  const auto count = static_cast<int>(_rankers_info.list_rankers().size());
  if (count > kMaxRankers - 1 || count == 0 || _net_call || loopscroll == nullptr) return;
  // The next page once the drag has ended at the list's end: nothing below
  // the viewport (0 is the bottom).
  const bool at_end = loopscroll->maxOffset().y <= 0.0f || loopscroll->verticalNormalizedPosition() <= 0.001f;
  if (at_end) RefreshRankItem();
}

void UIChellengeModeRank::SetupCell(UIChellengeModeRank_Slot* slot, UIChellengeModeRank_Desc* desc, int idx) {
  if (slot == nullptr) return;
  std::shared_ptr<const Ranker> ranker = GetRanker(idx);
  if (ranker == nullptr) {
    slot->gameObject()->SetActive(false);
    return;
  }
  slot->Setup(std::move(ranker), slot_frame_font_size);
  slot->SetupClickEvent([slot, desc] {
    if (UIChellengeModeRank* rank = UIChellengeModeRank::instance()) rank->OnClickSlotItem(slot, desc);
  });
}

void UIChellengeModeRank::OnClickSlotItem(UIChellengeModeRank_Slot* slot, UIChellengeModeRank_Desc* desc) {
  Sound(Const::UISound_Default_Touch01);
  if (slot == nullptr) return;
  if (slot == _current_slot) {
    CollapseCurrent();
    return;
  }
  CollapseCurrent();
  _current_slot = slot;
  _current_desc = desc;
  const std::shared_ptr<const Ranker> ranker = slot->user_ranker();
  if (ranker == nullptr) return;
  if (!ChallengeBestMatchManager::has_instance()) ChallengeBestMatchManager::InitSingleton();
  engine::Ref<UIChellengeModeRank> self(this);
  engine::Ref<UIChellengeModeRank_Slot> asked(slot);
  ChallengeBestMatchManager::instance().GetBestMatch(
      _current_hero_id, ranker->user_id, ranker->point, [self, asked](std::shared_ptr<ChallengeModeBestMatch> match) {
        UIChellengeModeRank* screen = self.get();
        if (screen == nullptr || asked.get() == nullptr || screen->_current_slot != asked.get()) return;
        UIChellengeModeRank_Desc* desc = screen->_current_desc;
        if (match == nullptr || match->array_unlock_card_ref_id.empty() || desc == nullptr) {
          screen->_current_slot = nullptr;
          screen->_current_desc = nullptr;
          engine::Log("UIChellengeModeRank OnClickSlotItem match == null || match.array_unlock_card_ref_id == null");
          return;
        }
        if (desc->Setup(match, screen->_current_slot->user_ranker())) {
          desc->Show();
        } else {
          screen->_current_slot = nullptr;
          screen->_current_desc = nullptr;
          engine::Log("UIChellengeModeRank OnClickSlotItem succeeded == false");
        }
      });
}

void UIChellengeModeRank::OnBtnClose() {
  Sound(Const::UISound_Default_Touch01);
  Hide();
  TurnOnManager::Show_UI();
  if (UIChallengeModeInfo* challenge = UIChallengeModeInfo::instance()) challenge->ButtonTouchDelay();
}

void UIChellengeModeRank::Hide() {
  CollapseCurrent();
  if (popup_animation != nullptr) popup_animation->ResetCloseTween();
  UIBase::Hide();
}
