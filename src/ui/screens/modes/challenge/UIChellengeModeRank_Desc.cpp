#include "ui/screens/modes/challenge/UIChellengeModeRank_Desc.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "replay/UserMatchLogManager.h"
#include "social/replays/ChallengeBestMatchManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/modes/ModesHooks.h"
#include "ui/screens/modes/challenge/UIChellengeModeRank.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "userdata/league/RankingRecords.h"

namespace {

void Loading(bool on) {
  if (UINetworkLoading* loading = UINetworkLoading::instance()) on ? loading->Show() : loading->Hide();
}

bool Replayable(const std::shared_ptr<UserMatchLog4>& log) { return log != nullptr && log->canReplay(); }

}  // namespace

// A row's copy of the panel starts hidden, so it is set up before it
// wakes: its parts are its own from the first call that reaches them (or
// the template's pictures would take the row's deck).
void UIChellengeModeRank_Desc::OwnParts() {
  engine::GameObject& self = *gameObject();
  for (engine::Image*& icon : icon_unit) icon = PartLink::Own(icon, self);
  ae = PartLink::Own(ae, self);
  for (engine::GameObject*& group : tr_btn_root) group = PartLink::OwnObject(group, self);
  btn_play = PartLink::Own(btn_play, self);
}

void UIChellengeModeRank_Desc::Awake() {
  OwnParts();
  engine::GameObject& self = *gameObject();
  for (engine::Button* button : self.GetComponentsInChildren<engine::Button>(true)) {
    const std::string& name = button->gameObject()->name();
    if (name != "Play" && name != "Profile") continue;
    button->RemoveAllListeners();
    if (name == "Play") {
      button->AddListener([this] { OnBtnPlay(); });
    } else {
      button->AddListener([this] { OnBtnProfile(); });
    }
  }
}

bool UIChellengeModeRank_Desc::Setup(std::shared_ptr<ChallengeModeBestMatch> best_match, std::shared_ptr<const Ranker> ranker) {
  OwnParts();
  _best_match = std::move(best_match);
  _ranker = std::move(ranker);
  _call_get_log = false;
  if (_best_match == nullptr || _ranker == nullptr || _best_match->array_unlock_card_ref_id.empty()) return false;
  const auto& ids = _best_match->array_unlock_card_ref_id;
  if (icon_unit.size() != ids.size()) engine::Log("icon_unit.Length != unit_ref_id.Length");
  for (size_t i = 0; i < icon_unit.size() && i < ids.size(); ++i) {
    const RefActor* actor = RefActor::GetActor(ids[i], false);
    if (actor != nullptr && icon_unit[i] != nullptr) icon_unit[i]->set_sprite(actor->icon);
  }
  const UIChellengeModeRank* rank = UIChellengeModeRank::instance();
  const bool old_revision = rank == nullptr || rank->varuvezi_replay_version() < 1;
  if (tr_btn_root[0] != nullptr) tr_btn_root[0]->SetActive(old_revision);
  if (tr_btn_root[1] != nullptr) tr_btn_root[1]->SetActive(!old_revision);
  SetMatchLog();
  return true;
}

void UIChellengeModeRank_Desc::SetMatchLog() {
  _call_get_log = true;
  if (btn_play != nullptr) btn_play->set_interactable(false);
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr) {
    _call_get_log = false;
    return;
  }
  engine::Ref<UIChellengeModeRank_Desc> self(this);
  const std::shared_ptr<ChallengeModeBestMatch> asked = _best_match;
  logs->queryMatchLog_Challenge(_ranker->user_id, _best_match->best_match_id,
                                [self, asked](std::shared_ptr<UserMatchLog4> entry) {
                                  UIChellengeModeRank_Desc* desc = self.get();
                                  if (desc == nullptr || desc->_best_match != asked) return;
                                  desc->_user_match_log = std::move(entry);
                                  desc->_call_get_log = false;
                                  if (desc->btn_play != nullptr) desc->btn_play->set_interactable(Replayable(desc->_user_match_log));
                                });
}

void UIChellengeModeRank_Desc::Show() {
  gameObject()->SetActive(true);
  // Drawn over the rows below it while it is open.
  if (engine::Transform* cell = transform().parent()) cell->SetAsLastSibling();
  if (ae != nullptr) ae->Expand(false);
}

void UIChellengeModeRank_Desc::Hide() {
  if (ae != nullptr) ae->Collapse(false);
  gameObject()->SetActive(false);
}

void UIChellengeModeRank_Desc::ResetReplay() {
  _best_match.reset();
  _user_match_log.reset();
  _ranker.reset();
  gameObject()->SetActive(false);
}

void UIChellengeModeRank_Desc::StartReplay() {
  if (const auto& start = ModesHooks::Get().start_replay) start(_user_match_log);
}

void UIChellengeModeRank_Desc::OnBtnPlay() {
  if (_call_get_log) return;
  if (!Replayable(_user_match_log)) {
    engine::LogError("null == _user_match_log || !_user_match_log.is_replay_available");
    return;
  }
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  if (_user_match_log->getMatchLog() != nullptr) {
    StartReplay();
    return;
  }
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr || _ranker == nullptr || _best_match == nullptr) return;
  engine::Ref<UIChellengeModeRank_Desc> self(this);
  const std::shared_ptr<UserMatchLog4> record = _user_match_log;
  logs->queryReplayData(_ranker->user_id, _best_match->best_match_id, 0,
                        [self, record](int32_t step, std::shared_ptr<UserMatchLogReplay> replay) {
                          if (step == 1) {
                            Loading(true);
                            return;
                          }
                          if (step == 2) Loading(false);
                          UIChellengeModeRank_Desc* desc = self.get();
                          if (replay == nullptr || replay->match_log() == nullptr) {
                            if (desc != nullptr && desc->btn_play != nullptr) desc->btn_play->set_interactable(Replayable(record));
                            if (UIInform* inform = UIInform::instance()) {
                              inform->Single(UIInform::Type_Warn, StringManager::FindUIString("ERROR_LOAD_REPLAY"));
                            }
                            return;
                          }
                          record->replay_data = replay;
                          if (desc != nullptr && desc->_user_match_log == record) desc->StartReplay();
                        });
}

void UIChellengeModeRank_Desc::OnBtnProfile() {
  if (_ranker == nullptr) return;
  if (UIChellengeModeRank* rank = UIChellengeModeRank::instance()) rank->PushTurnOn();
  if (const auto& open = ModesHooks::Get().open_profile) {
    open(_ranker->user_id, _ranker->name, _ranker->point, _ranker->user_id == HttpClient::instance().ClientID());
  }
}
