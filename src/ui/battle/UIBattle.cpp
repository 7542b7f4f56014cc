/*
 * Runs the battle screen's life cycle: one-time setup, preparation for a match, the per-frame
 * update, and hiding. PrepareBattle borrows the player, grid and fog from the current match and
 * clears the selection and touch state left from before, so it has to run before input or
 * placement can do anything useful. Update then handles input and reports plays the match refused.
 * The small reset and alarm methods serve the input stages.
 */
#include "ui/battle/UIBattle.h"

#include <array>

#include "engine/Engine.h"
#include "engine/app/DeviceState.h"
#include "engine/scene/GameObject.h"
#include "match/brain/MatchBrain.h"
#include "match/stats/MatchFieldRecord.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchPresentation.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/UICardDrag.h"
#include "ui/battle/overlays/UIActorPreview.h"
#include "ui/battle/overlays/UIHeroSkillTarget.h"
#include "ui/framework/notice/UIInform.h"

namespace {

// Scales the scroll threshold with the screen: a width of 1080 pixels gives 36.
constexpr float kScrollThresholdDivisor = 30.0f;

}  // namespace

int32_t UIBattle::team_type() const { return _player_brain != nullptr ? _player_brain->team_type() : 0; }

float UIBattle::RealTime() const {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? static_cast<float>(e->time().realtimeSinceStartup()) : 0.0f;
}

float UIBattle::GameTime() const {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

void UIBattle::InitSingleton() {
  UISingleton<UIBattle>::InitSingleton();
  if (actor_preview != nullptr) actor_preview->Init();
  gameObject()->SetActive(false);
  if (card_drag != nullptr) card_drag->gameObject()->SetActive(false);
  _restore_zoom_time = 0.0f;
  const engine::Engine* e = engine::Engine::Current();
  if (e != nullptr) _scroll_threshold = static_cast<float>(e->screen().width) / kScrollThresholdDivisor;
}

void UIBattle::PrepareBattle() {
  MatchManager* match = MatchManager::instance();
  _player_brain = match != nullptr ? match->player() : nullptr;
  // These pointers belong to the match and are only borrowed. Without a match they become null,
  // and the placement tests then refuse.
  _domination = match != nullptr ? &match->domination() : nullptr;
  _match_fog = match != nullptr ? &match->match_fog() : nullptr;
  _drag_spawn_interval = RefMatchConfig::GetValue(Const::MatchConfig_DragSpawnInterval);
  if (actor_preview != nullptr) {
    actor_preview->Reset();
    actor_preview->Hide();
  }
  if (hero_skill_target != nullptr) hero_skill_target->Hide();
  _cur_card = nullptr;
  _cur_hero_skill = nullptr;
  _zoom = false;
  ResetTouchDown();
  HideAvailableMinePositions();
  _restore_zoom_time = 0.0f;
  // The time-out the device had comes back when the screen hides.
  if (!sleep_saved_) saved_sleep_timeout_ = engine::DeviceState::sleepTimeout();
  sleep_saved_ = true;
  engine::DeviceState::SetSleepTimeout(engine::DeviceState::kNeverSleep);
}

void UIBattle::Show() { UISingleton<UIBattle>::Show(); }

void UIBattle::Hide() {
  UISingleton<UIBattle>::Hide();
  // If nothing was saved, the device's setting is left alone.
  if (sleep_saved_) engine::DeviceState::SetSleepTimeout(saved_sleep_timeout_);
  sleep_saved_ = false;
}

namespace {

// A play the screen let go but the rules refused where they applied it
// (the cells taken meanwhile, the mana spent, the builders busy) says why,
// as a refused release does. The counts told so far are the screen's own:
// a new match's start from zero again.
void TellRefusedPlays(const MatchBrain& player) {
  static std::array<int32_t, MatchFieldRecord::kRefusalCount> told{};
  const MatchManager* match = MatchManager::instance();
  const auto& refused = player.field_record().plays_refused;
  for (size_t i = 0; i < refused.size(); ++i) {
    // Compares with the last count seen, and a drop is not fresh: after 3, a new match's 0 stays
    // silent and its first refusal, 1, is told. A jump from 1 to 3 within one frame gives a single
    // notice.
    const bool fresh = refused[i] > told[i];
    // Stored before the replay test, so refusals counted during a replay are not announced
    // afterwards.
    told[i] = refused[i];
    if (!fresh || match == nullptr || match->is_replay()) continue;
    MatchPresentation::current().PlayUISound(Const::UISound_Default_Alert);
    if (UIInform* inform = UIInform::instance()) {
      inform->Single(UIInform::Type_Warn, MatchFieldRecord::RefusalText(static_cast<MatchFieldRecord::Refusal>(i)));
    }
  }
}

}  // namespace

void UIBattle::Update() {
  ProcessInput_Normal();
  // Comes after input, so a refusal already counted while handling this frame's touches is told in
  // the same frame.
  if (_player_brain != nullptr) TellRefusedPlays(*_player_brain);
}

void UIBattle::SurrenderProcess() {
  if (MatchManager* match = MatchManager::instance()) match->AbandonMatch();
}

void UIBattle::OnClickReturn() {
  const MatchManager* match = MatchManager::instance();
  if (match != nullptr && match->is_rookie_battle() &&
      static_cast<int32_t>(RefClientConfig::GetFloat("trainning_league_can_use_return")) == 0) {
    return;
  }
  if (_player_brain == nullptr) return;
  _player_brain->ControlHero(Const::HeroSkillType_Return, Vector2f{}, 0);
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
}

void UIBattle::SetEndZoom(Vector2f center) {
  _last_zoom_center = center;
  // The restore becomes due 3 seconds after the zoom ends: ending at 12.0 sets 15.0. Stored in
  // real time, so the reader must compare it with RealTime, not GameTime.
  _restore_zoom_time = RealTime() + kZoomButtonRestoreDelay;
}

// The flag is inverted: true, for the result, hides the hand.
void UIBattle::SetMatchResultMode(bool b) { BattleHand::current().SetVisible(!b); }

void UIBattle::ResetSelectedCard() {
  _cur_card = nullptr;
  HidePreview();
}

// Also drops the record of what the touch went down on, so lifting the finger later cannot act on
// the old slot. The general pressed flag stays as it is.
void UIBattle::ResetSelectedSkill() {
  _cur_hero_skill = nullptr;
  _down_hero_skill_item = nullptr;
  _down_card_item = false;
  _down_hero_skill = false;
}

void UIBattle::ResetTouchDown() {
  _next_spawn_time = 0.0f;
  _down = false;
  _down_card_item = false;
  _check_drag = false;
}

void UIBattle::Alarm(std::string_view key) {
  // Only a view is kept, so the key's characters must outlive it; a string literal does.
  last_alarm_ = key;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Alert);
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(key));
}

void UIBattle::DeselectAll() { BattleHand::current().DeselectAll(); }
