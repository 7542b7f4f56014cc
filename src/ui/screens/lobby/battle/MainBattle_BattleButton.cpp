/*
 * Runs the start panel: it gates and launches the ranked start, opens the 3v3 and guard screens,
 * and draws the guard counter. InitMainBattle records how many guards a season change added; the
 * counter leaves them out until ResetPGEffet has been called and the next RefreshPenaltyGuard
 * plays the gain animation. That animation reports back through OnAnimationProcess, which draws
 * the full count. Other screens are reached by name through LobbyHooks.
 */
#include "ui/screens/lobby/battle/MainBattle_BattleButton.h"

#include <algorithm>
#include <string>

#include "app/MainControl.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/log/Log.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "ui/screens/lobby/battletab/SelectBattleType.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int kForcedUpdateCode = 3;

// Null while the league data is not there; callers then count the daily and season guards as 0.
const RefLeague* CurrentLeague() {
  const auto& league = UserDataManager::instance().league();
  return league != nullptr ? league->cur_ref_league() : nullptr;
}

void PlaySound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// The fallback is static because the function returns a reference, which must outlive the call.
const std::string& GreyMaterial() {
  static const std::string fallback = "RTS/Grayscale";
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : fallback;
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

}  // namespace

void MainBattle_BattleButton::InitMainBattle() {
  MainBattleBase::InitMainBattle();
  season_end_bonus_guard = 0;
  const auto& coin = UserDataManager::instance().coin();
  known_guards = coin != nullptr ? coin->penalty_guard : 0;
  if (UserDataManager::instance().IsChangeSeason(UserDataManager::kLeague)) {
    engine::LogError("change_penalty_guard");
    if (const RefLeague* league = CurrentLeague()) season_end_bonus_guard = league->on_season_change_penalty_guard;
  }
  // Everything above runs at each call, the shift below only once: it is relative to the current
  // position, so a second pass would lower the buttons by 70 instead of 35.
  if (_init) return;
  _init = true;
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return;
  const engine::Screen& screen = engine->screen();
  // The height test also keeps the division from a zero. 1080 x 1920 gives 0.5625 and stays as it
  // is; 1080 x 2340 gives about 0.46 and is shifted.
  if (screen.height <= 0 || static_cast<float>(screen.width) / static_cast<float>(screen.height) >= kTallScreenAspect) {
    return;
  }
  for (engine::RectTransform* root : rt_btns_root) {
    const Vector2f at = root->anchoredPosition();
    root->SetAnchoredPosition({at.x, at.y - kTallScreenShift});
  }
}

void MainBattle_BattleButton::UpdateMainBattle() {
  Show();
  if (txt_1v1_battle != nullptr) txt_1v1_battle->set_text(StringManager::FindUIString("BATTLE_TEXT_1v1"));
  if (txt_3v3_battle != nullptr) txt_3v3_battle->set_text(StringManager::FindUIString("MATCH_TYPE_TEAM"));
  RefreshPenaltyGuard();
  RefreshMatchSchedule();
}

// Returns at the first check that blocks, so at most one of them stops a tap. Without a popup root
// the later checks are skipped and the start goes ahead.
bool MainBattle_BattleButton::StartBlocked() {
  if (MainControl* control = MainControl::instance(); control != nullptr && control->needChooseAccount()) {
    // Read before the bind result is processed, so the decision rests on the state at the tap. A
    // silent process does not block; the remaining checks still run.
    const bool silent = control->needChooseAccountButSilentProcess();
    control->checkNProcessBindAccountResult();
    if (!silent) return true;
  }
  UIPopupRoot* popups = UIPopupRoot::instance();
  if (popups == nullptr) return false;
  if (popups->CheckInduceUpdates_Client(std::string(Const::Update_RenewBattle), kForcedUpdateCode)) return true;
  const auto& game = UserDataManager::instance().game_data();
  if (game != nullptr && popups->ExptionActorsPopup(game->hero)) return true;
  return popups->CheckFullWinnerCardPack();
}

void MainBattle_BattleButton::OnBtnStart1v1Battle() {
  if (StartBlocked()) return;
  UserDataManager& data = UserDataManager::instance();
  UIMainBattle* page = UIMainBattle::instance();
  // An early-access hero is swapped for 0, the random hero, before the search opens.
  if (page != nullptr && data.game_data() != nullptr && page->IsEarlyAccessHero(data.game_data()->hero)) {
    data.ChangeHero(0);
  }
  // Disabled only after the gate has passed, so a blocked start leaves the button usable.
  if (btn_start != nullptr) btn_start->set_interactable(false);
  LobbyHooks::Close("UIPenaltyGuardInfo");
  PlaySound(Const::UISound_Default_Touch01);
  // The search screen opens a ranked match (type 1) and drives the start.
  LobbyHooks::Run("UISearchOpponent.StartOpenAnimation.Ranked");
  if (page != nullptr) page->DelayActiveSkin(0.15f, false);
}

void MainBattle_BattleButton::OnBtnTeamMatch() {
  PlaySound(Const::UISound_CardOpen);
  LobbyHooks::Close("UIPenaltyGuardInfo");
  LobbyHooks::Show("UISelectTeamMatch");
  if (UIMainBattle* page = UIMainBattle::instance()) page->DelayActiveSkin(0.0f, false);
}

void MainBattle_BattleButton::OnBtnPenaltyGuardInfo() {
  if (LobbyHooks::Shown("UIPenaltyGuardInfo")) return;
  // The info follows touches on its own (touch-down and drag) once shown.
  LobbyHooks::Run("UIPenaltyGuardInfo.ShowPenaltyGuard");
}

void MainBattle_BattleButton::RefreshPenaltyGuard() {
  // After ResetPGEffet this call only drops the held-back bonus and starts the animation, leaving
  // the old number on screen. Setting the flag again lets the call from OnAnimationProcess fall
  // through and draw the new one.
  if (!_show_pg_update) {
    season_end_bonus_guard = 0;
    last_pg_trigger = "get_point";
    if (animator_penalty_guard != nullptr) animator_penalty_guard->SetTrigger(engine::NameHash("get_point"));
    _show_pg_update = true;
    return;
  }
  const auto& coin = UserDataManager::instance().coin();
  const int guards = coin != nullptr ? coin->penalty_guard : 0;
  const RefLeague* league = CurrentLeague();
  const int daily = league != nullptr ? league->on_date_change_penalty_guard : 0;
  // Hidden when nothing is left to show beyond the held-back bonus and the league gives no daily
  // guards. With a daily grant the counter stays, even at 0.
  if (guards == season_end_bonus_guard && daily < 1) {
    SetActive(tr_penalty_guard, false);
    return;
  }
  SetActive(tr_penalty_guard, true);
  // With 5 guards, 2 of them from the season change, this shows 3 first and 5 once the bonus is
  // cleared.
  if (text_penalty_guard != nullptr) text_penalty_guard->set_text(std::to_string(guards - season_end_bonus_guard));
  SetGuardGrey(guards < 1);
}

// Grey stops the animator and hides the glow as well; an empty material name takes the icon off
// the grey material.
void MainBattle_BattleButton::SetGuardGrey(bool grey) {
  if (animator_penalty_guard != nullptr) animator_penalty_guard->set_enabled(!grey);
  const std::string material = grey ? GreyMaterial() : std::string();
  if (icon_penalty_guard != nullptr) icon_penalty_guard->set_materialName(material);
  // Texts draw their grey through their colour.
  const engine::Color colour = grey ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  if (text_count_x != nullptr) text_count_x->set_color(colour);
  if (text_penalty_guard != nullptr) text_penalty_guard->set_color(colour);
  for (engine::GameObject* effect : penalty_guard_effects) SetActive(effect, !grey);
}

// Index 1 is the moment in the gain animation when the number changes; other indices are ignored.
void MainBattle_BattleButton::OnAnimationProcess(int index) {
  if (index != 1) return;
  RefreshPenaltyGuard();
  PlaySound(Const::UISound_PenaltyGuardGet);
}

void MainBattle_BattleButton::RefreshMatchSchedule() {
  if (select_battle_type != nullptr) select_battle_type->RefreshMatchSchedule();
}
