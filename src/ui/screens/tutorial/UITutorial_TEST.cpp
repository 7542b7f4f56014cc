/*
 * Plays the tutorial script one sub step at a time, using a main and a sub step index as the
 * position. ApplyRoutine shows the sub step at that position and runs its hooks. NextSubStep
 * starts AdvanceRoutine, which moves the position on or, past the last main step, sends the final
 * save. The two routines share _waiting: it is true while a sub step is being applied, and an
 * advance holds until it drops. Jumps go through SetStep, which stops the running routines first,
 * so a routine meant for the new position has to be started after it.
 */
#include "ui/screens/tutorial/UITutorial_TEST.h"

#include <any>
#include <memory>

#include "app/MainControl.h"
#include "app/platform/TapjoyManager.h"
#include "engine/NameHash.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "match/session/MatchManager.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "engine/ui/widgets/Button.h"
#include "match/brain/MatchBrain.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/tutorial/UITutorialHandler.h"
#include "ui/screens/tutorial/TutorialHookList.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/TutorialSaves.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_QuestItem.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/sync/SyncData.h"

const int32_t UITutorial_TEST::tutorial_unit_set_stun_id = engine::NameHash("tutorial.unit.stus");

namespace {

// Accepts null, so optional scene references can be passed without a check at the call.
void SetShown(engine::Transform* t, bool shown) {
  if (t != nullptr) t->gameObject()->SetActive(shown);
}

void Funnel(std::string_view name) {
  if (TutorialHooks::Get().funnel_event) TutorialHooks::Get().funnel_event(name);
}

// The test buttons: a development build on a server entry that allows them.
bool TestButtonsAllowed() { return ServerConfig::current().skip_tutorial && TutorialHooks::DevelopmentBuild(); }

void Attribution(std::string_view token) {
  if (TutorialHooks::Get().attribution_event) TutorialHooks::Get().attribution_event(token);
}

// Every hook of the list, registered once in the engine's message registry
// under its own name.
void RegisterHooks() {
  // A function-local static runs its initializer on the first call only, so a second director
  // passing through InitSingleton does not register the hooks again.
  static const bool registered = [] {
    engine::MessageRegistry& registry = engine::MessageRegistry::Instance();
#define TUTORIAL_REGISTER(name, kind) registry.Register<UITutorial_TEST>(#name, &UITutorial_TEST::name);
    // The macro stringizes the method name as the registry key, and RaiseEvent looks hooks up by
    // that same string. Renaming a method in the list therefore also changes the name the script
    // has to use.
    TUTORIAL_HOOKS(TUTORIAL_REGISTER)
#undef TUTORIAL_REGISTER
    return true;
  }();
  (void)registered;
}

// A scene path from `root`: its own name first or not, then children by name.
engine::GameObject* FollowPath(engine::GameObject& root, std::string_view path) {
  // With a root named "Canvas", both "Canvas/Panel/Ok" and "Panel/Ok" lead to the same object. An
  // empty path gives the root itself, and a part without a matching child gives null.
  engine::GameObject* at = &root;
  bool first = true;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Only the very first part may stand for the root. In "Canvas/Canvas" the second part is
    // already looked up among the children.
    if (first && part == root.name()) {
      first = false;
      continue;
    }
    first = false;
    engine::GameObject* next = nullptr;
    // The loop ends at the first match, so among siblings of the same name the one with the lowest
    // index wins.
    for (int i = 0; i < at->childCount() && next == nullptr; ++i) {
      if (at->GetChild(i)->name() == part) next = at->GetChild(i);
    }
    if (next == nullptr) return nullptr;
    at = next;
  }
  return at;
}

}  // namespace

// The hook list expands to one comparison per hook, giving the argument kind the hook was listed
// with, or nullopt for a name that is not in the list.
std::optional<TutorialHookArg> TutorialHookSignature(std::string_view name) {
#define TUTORIAL_SIGNATURE(hook, kind) \
  if (name == #hook) return TutorialHookArg::kind;
  TUTORIAL_HOOKS(TUTORIAL_SIGNATURE)
#undef TUTORIAL_SIGNATURE
  return std::nullopt;
}

// ---- start-up and binding ----

void UITutorial_TEST::InitSingleton() {
  UISingleton<UITutorial_TEST>::InitSingleton();
  // Registration has to come before any sub step is applied, because RaiseEvent can only deliver
  // to names already in the registry.
  RegisterHooks();
  production_manager.ClearEffect();
  message_manager.ClearMessage();
  if (quest_item != nullptr) quest_item->Disable();
  gameObject()->SetActive(false);
  SetShown(tr_messaeg_background, false);
  SetShown(tr_btnRematch, false);
}

// Call this while no sub step is being applied: ApplyRoutine keeps a pointer into
// array_tutorial_main_step across its delays, and replacing the script would leave that pointer
// dangling.
void UITutorial_TEST::BindScript(TutorialScript script, engine::GameObject& root) {
  array_tutorial_main_step = std::move(script);
  // An empty path means the step has no target and gives null quietly. A path that leads nowhere
  // also gives null, but with a warning, so one missing object does not stop the rest from being
  // bound.
  const auto find = [&root](const std::string& path) -> engine::Transform* {
    if (path.empty()) return nullptr;
    engine::GameObject* o = FollowPath(root, path);
    if (o == nullptr) engine::LogWarning("tutorial target {0} is not in the scene", path);
    return o != nullptr ? &o->transform() : nullptr;
  };
  for (TutorialMainStep& main : array_tutorial_main_step) {
    for (TutorialSubStep& sub : main.sub_step) {
      sub.tr_target = find(sub.tr_target_path);
      sub.array_active_target.clear();
      for (const std::string& path : sub.array_active_target_paths) {
        // Unresolved paths are left out rather than stored as null, so indexes can differ from
        // those of the path list: if the second of three paths is missing, the third target sits
        // at index 1.
        if (engine::Transform* t = find(path)) sub.array_active_target.push_back(t);
      }
    }
  }
}

// ---- queries ----

const TutorialSubStep* UITutorial_TEST::GetCurrentSubStep() const {
  // The main index is -1 once the tutorial is finished and equals the script's size while the
  // final save is under way. Both give null here, so callers have to check the result.
  if (_cur_main_step_index < 0 || _cur_main_step_index >= static_cast<int>(array_tutorial_main_step.size())) return nullptr;
  const TutorialMainStep& main = array_tutorial_main_step[static_cast<size_t>(_cur_main_step_index)];
  if (_cur_sub_step_index < 0 || _cur_sub_step_index >= static_cast<int>(main.sub_step.size())) return nullptr;
  return &main.sub_step[static_cast<size_t>(_cur_sub_step_index)];
}

TutorialSubStep* UITutorial_TEST::GetCurrentSubStep() {
  return const_cast<TutorialSubStep*>(static_cast<const UITutorial_TEST*>(this)->GetCurrentSubStep());
}

// Gives the 1-based position counted over all sub steps. With main steps of 3 and 4 sub steps,
// main 1 and sub 2 give 3 + 2 + 1 = 6. A finished tutorial gives -1, and a position past the
// script gives the total, 7.
int UITutorial_TEST::GetStepOrder() const {
  if (_complete_main_step_index == -1 || _cur_main_step_index < 0) return -1;
  int order = 0;
  const int mains = static_cast<int>(array_tutorial_main_step.size());
  if (_cur_main_step_index >= mains) {
    for (const TutorialMainStep& m : array_tutorial_main_step) order += static_cast<int>(m.sub_step.size());
    return order;
  }
  for (int m = 0; m < _cur_main_step_index; ++m) order += static_cast<int>(array_tutorial_main_step[m].sub_step.size());
  return order + _cur_sub_step_index + 1;
}

// ---- showing and the stages ----

void UITutorial_TEST::Show() {
  UISingleton<UITutorial_TEST>::Show();
  // Mixing the record with nullptr in the conditional yields a temporary shared_ptr, which the
  // const reference keeps alive until the end of this method.
  const std::shared_ptr<UserTutorial>& tutorial =
      UserDataManager::is_instance_created() ? UserDataManager::instance().tutorial() : nullptr;
  // No record: nothing to resume, the tutorial counts as done.
  const int s = tutorial != nullptr ? tutorial->step_seq : -1;
  _cur_main_step_index = 0;
  _cur_sub_step_index = 0;
  _complete_main_step_index = s;
  if (tutorial == nullptr) engine::LogError("tutorial: the player data holds no tutorial record; the tutorial counts as done");
  if (s == -1) {
    _complete_tutorial = true;
    _waiting = false;
    _cur_main_step_index = -1;
    gameObject()->SetActive(false);
    return;
  }
  _complete_tutorial = false;
  // A stored 9 is lowered to 6 and resumes at main step 7. A stored 4 resumes at main step 5, the
  // one after the last completed. A stored 2 falls to the last branch and starts over at 0.
  if (s > kLastResumedStage) {
    _complete_main_step_index = kLastResumedStage;
    SetStep(kCompleteStage, 0);
  } else if (s >= 3) {
    SetStep(s + 1, 0);
  } else {
    // Progress within the first battles is not kept.
    _complete_main_step_index = 0;
    SetStep(0, 0);
    if (TestButtonsAllowed()) {
      if (UITargetLock* lock = UITargetLock::instance(); lock != nullptr && lock->btn_skip != nullptr) {
        lock->btn_skip->gameObject()->SetActive(true);
      }
    }
  }
  if (_complete_main_step_index == 0) {
    if (UserDataManager::is_instance_created()) UserDataManager::instance().ChangeHero(kStarterHero);
    if (SoundControl* sound = SoundControl::instance()) sound->StopBGM();
    Funnel("Tutorial_Step0_Ready");
    // The stored flag limits the attribution event to the first start on this device's
    // preferences, while the funnel event above is sent on every start from the beginning.
    if (LocalPref::getIntPrivate(Const::PrefID_Funnel_Tutorial_Start, 0) == 0) {
      Attribution(TutorialSaves::start_event_token);
      LocalPref::setIntPrivate(Const::PrefID_Funnel_Tutorial_Start, 1);
    }
  }
  TutorialHooks::Run("UIMenu.Hide");
  if (UITargetLock* lock = UITargetLock::instance()) lock->ScreenLock();
  // This has to come after the SetStep calls above, since SetStep stops every routine of the
  // director.
  StartCoroutine(StartRoutine());
}

engine::Routine UITutorial_TEST::StartRoutine() {
  co_await engine::WaitUntil([] { return TutorialHooks::Ask("UIMainBattle.Active") != 0; });
  // Show leaves the completed stage at 3 or more for a resumed player, so the step is applied once
  // the main battle screen is active. A player starting over has 0 here and is held, so main step
  // 0 needs another call to be applied.
  co_await engine::WaitUntil([this] { return _complete_main_step_index > 2; });
  StartApply();
}

// Only moves the position; nothing is shown until StartApply runs. Clearing _waiting matters
// because ApplyRoutine may have been stopped halfway with the flag still true, and the next
// advance would then wait for good.
void UITutorial_TEST::SetStep(int main_step, int sub_step) {
  ClearTutorialUI();
  _cur_main_step_index = main_step;
  _cur_sub_step_index = sub_step;
  _waiting = false;
}

void UITutorial_TEST::UpdateCurrentStep() {
  ClearTutorialUI();
  StartApply();
}

void UITutorial_TEST::StartApply() {
  if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
  StartCoroutine(ApplyRoutine());
}

// Moves to the start of the next main step without applying it. From main step 0 this gives main
// step 1, which GetTutorialBattleIndex reports as battle 0.
void UITutorial_TEST::PrepareTutorialBattle() {
  if (UIPlayerStatus* status = UIPlayerStatus::instance()) status->gameObject()->SetActive(true);
  SetStep(_cur_main_step_index + 1, 0);
}

void UITutorial_TEST::ClearTutorialUI() {
  // This reaches only routines started on the director itself. Those running on RootHost() survive
  // it and depend on the _epoch change below to notice the reset.
  StopAllCoroutines();
  ++_epoch;
  production_manager.ClearEffect();
  message_manager.ClearMessage();
  TargetLockDisable();
}

void UITutorial_TEST::TargetLockDisable() {
  if (UITargetLock* lock = UITargetLock::instance()) lock->Disable();
}

void UITutorial_TEST::SetGamePause(bool active) {
  if (MatchManager* match = MatchManager::instance()) match->SetPauseGame(active);
}

void UITutorial_TEST::ShowTooltipOption(bool active) {
  // The preference is written even when no card deck exists, so the choice is kept although there
  // is no tooltip to update yet.
  LocalPref::setBoolPrivate(Const::PrefID_ShowBattle_Tooltip, active);
  if (UICardDeck* hand = UICardDeck::instance(); hand != nullptr && hand->tooltip != nullptr) {
    hand->tooltip->set_battle_tooltip_option(active);
  }
}

void UITutorial_TEST::CallTapjoyTrackEvent(std::string key) {
  if (TapjoyManager* offers = TapjoyManager::instance()) offers->TrackEvent(TapjoyManager::TrackType::Tutorial, key, 0, 0);
}

void UITutorial_TEST::CallTapjoyTrackEventForce(std::string key, int force_id) {
  if (TapjoyManager* offers = TapjoyManager::instance()) {
    offers->TrackEvent(TapjoyManager::TrackType::Tutorial, key, 0, force_id);
  }
}

// ---- applying a sub step ----

void UITutorial_TEST::RaiseEvent(const TutorialScriptEvent& event) {
  const engine::MessageRegistry& registry = engine::MessageRegistry::Instance();
  for (const TutorialHookCall& call : event) {
    std::any argument;
    // A call without an argument leaves the any empty. Otherwise the any holds exactly the type
    // stored in the variant, with no conversion.
    std::visit(
        [&argument](const auto& v) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) argument = v;
        },
        call.argument);
    ++_hooks_run;
    // An unknown name is logged and the remaining calls of the event still run. It has been
    // counted in _hooks_run by then.
    if (!registry.Deliver(*this, call.name, argument)) engine::LogError("tutorial hook {0} is not known", call.name);
  }
}

void UITutorial_TEST::ApplyTargetLock(TutorialSubStep& step) {
  UITargetLock* lock = UITargetLock::instance();
  if (lock == nullptr) return;
  using T = TutorialSubStep::TargeType;
  lock->SetTarget(step.tr_target);
  engine::Transform* center = lock->tr_center;
  if (center != nullptr) {
    // The scale is read after SetTarget and multiplied, so the factors apply to whatever size the
    // marker has at that point. A scale of (2, 1, 1) becomes (4, 1, 1) for the battle start
    // button.
    const Vector3f s = center->localScale();
    switch (step.target_type) {
      case T::Slot_Hero: center->SetLocalScale({s.x * 1.5f, s.y * 1.5f, s.z * 1.5f}); break;
      case T::UnlockCard_SelectFrame: center->SetLocalScale({s.x * 1.5f, s.y * 1.8f, 1.0f}); break;
      case T::BattleStart_Button: center->SetLocalScale({s.x * 2.0f, s.y, 1.0f}); break;
      default: break;
    }
  }
  if (step.target_type == T::Slot_Camp || step.target_type == T::Slot_Mine) lock->SetTargetSecond(step.tr_target);
}

// The target is looked up before the start delay, then come the start hooks, the locks, the
// presentation, the end delay and the end hooks. With delays of 0.5 and 1 second, the end hooks
// run no earlier than 1.5 seconds in.
engine::Routine UITutorial_TEST::ApplyRoutine() {
  TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr) co_return;
  // A sub step being applied takes no target click.
  _waiting = true;
  SearchTargetByTargetType(*step);
  if (step->start_delay > 0.0f) co_await engine::WaitForSeconds(step->start_delay);
  RaiseEvent(step->OnStepStart);
  if (step->target_lock) ApplyTargetLock(*step);
  if (step->screen_lock) {
    if (UITargetLock* lock = UITargetLock::instance()) lock->ScreenLock();
  }
  switch (step->step_type) {
    case TutorialSubStep::StepType::Production: production_manager.SetUpEffect(*step); break;
    case TutorialSubStep::StepType::Message: message_manager.ShowMessageBox(*step); break;
    case TutorialSubStep::StepType::None: break;
  }
  if (step->end_delay > 0.0f) co_await engine::WaitForSeconds(step->end_delay);
  // Cleared before the end hooks, so that an advance already waiting in AdvanceRoutine, or one
  // requested by those hooks, can go ahead.
  _waiting = false;
  _prev_target_obj = nullptr;
  RaiseEvent(step->OnStepEnd);
  // Without this flag the sub step stays current until something else calls NextSubStep. If an end
  // hook has called it too, the script still advances only once, because the first AdvanceRoutine
  // to run stops the other.
  if (step->next_subStep) NextSubStep();
}

void UITutorial_TEST::UpdateTestButtons() {
  UITargetLock* lock = UITargetLock::instance();
  const int m = _cur_main_step_index;
  const bool battle = m >= 1 && m <= 3;
  if (lock != nullptr) {
    SetShown(lock->tr_select_root, m == 0);
    if (lock->btn_skip != nullptr) lock->btn_skip->gameObject()->SetActive(m == 0 || m > 3);
    SetShown(lock->tr_rematch, battle);
  }
  // The director's own rematch button appears only while the lock overlay is hidden, since the
  // overlay carries a rematch button of its own.
  SetShown(tr_btnRematch, battle && (lock == nullptr || !lock->gameObject()->activeSelf()));
}

void UITutorial_TEST::NextSubStep() {
  // A finished tutorial stays finished: the presentations that advance it
  // also run outside it.
  if (_cur_main_step_index < 0 && !IsRemainTutorialStep()) return;
  if (TestButtonsAllowed()) UpdateTestButtons();
  if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
  StartCoroutine(AdvanceRoutine());
}

engine::Routine UITutorial_TEST::AdvanceRoutine() {
  // Several calls in one frame: the first to run next frame advances and
  // stops the others.
  co_await engine::NextFrame{};
  co_await engine::WaitUntil([this] { return !_waiting; });
  _waiting = true;
  const int mains = static_cast<int>(array_tutorial_main_step.size());
  const int subs = _cur_main_step_index >= 0 && _cur_main_step_index < mains
                       ? static_cast<int>(array_tutorial_main_step[static_cast<size_t>(_cur_main_step_index)].sub_step.size())
                       : 0;
  // In a main step with 3 sub steps, sub 1 moves to 2, and sub 2 moves to sub 0 of the next main
  // step. A main index of -1 counts as having no sub steps and moves to main step 0.
  if (_cur_sub_step_index < subs - 1) {
    ++_cur_sub_step_index;
  } else {
    ++_cur_main_step_index;
    _cur_sub_step_index = 0;
  }
  if (_cur_main_step_index >= 0 && _cur_main_step_index < mains) {
    // The order matters: stopping after StartApply would also end the routine that was just
    // started.
    StopAllCoroutines();
    StartApply();
    co_return;
  }
  // The main index now lies one past the script and stays there until the save is answered, so
  // GetCurrentSubStep gives null while IsRemainTutorialStep still reports a running tutorial.
  engine::Log("tutorial exit!");
  ClearTutorialUI();
  SaveFinal();
}

// ---- saving ----

void UITutorial_TEST::SaveFinal() {
  // Reached from AdvanceRoutine and again from the retry popup. Nothing is marked finished locally
  // before OnFinalSaved has seen a successful reply.
  TutorialSaves::Supersede();
  // The reply finds the director anew: it may be gone by then.
  HttpClient::instance().SaveTutorialStepSequence(-1, [](std::shared_ptr<MsgPackMessage> reply) {
    if (UITutorial_TEST* director = instance()) director->OnFinalSaved(reply);
  });
}

void UITutorial_TEST::OnFinalSaved(const std::shared_ptr<MsgPackMessage>& reply) {
  if (!ReplyText::Succeeded(reply)) {
    // The director stays on its last step, still running, until a retry
    // is answered; the player is offered one.
    engine::LogError("tutorial final save failed: {0}", ReplyText::ErrorMessage(reply));
    _final_save_pending = true;
    if (TutorialHooks::Get().retry_popup) {
      TutorialHooks::Get().retry_popup([] {
        if (UITutorial_TEST* director = instance()) director->SaveFinal();
      });
    }
    StopAllCoroutines();
    return;
  }
  _final_save_pending = false;
  // These first two hooks run while IsRemainTutorialStep is still true. The ones from the league
  // reset onwards see the tutorial as finished, so moving a call across the assignments changes
  // what it observes.
  TutorialHooks::Run("GameServices.CompleteTutorialAchievement");
  TutorialHooks::Run("UIMenu.RefreshAfterTutorial");
  Funnel("Tutorial_Step4_End");
  _complete_main_step_index = -1;
  _cur_main_step_index = -1;
  _complete_tutorial = true;
  _waiting = false;
  // ClearTutorialUI is not called on this path, so the routines on the root host have to be told
  // to end here.
  ++_epoch;
  TutorialHooks::Run("UIRankUp.ResetLeague");
  TutorialSaves::ApplySync(*reply);
  TutorialHooks::Run("UIShopNotice.CheckAtLogin");
  TutorialHooks::Run("UIMenu.Refresh");
  TutorialHooks::Run("UISearchOpponent.SetEnabledBaseUI.On");
  Attribution(TutorialSaves::complete_event_token);
  TutorialHooks::Run("UIMainBattle.RefreshPage");
  TutorialHooks::Run("UIMainBattle.UpdateQuestInfo");
  SetUpBattleUI();
  SetActiveSkillButton(true);
  if (UIActorStatusRoot* bars = UIActorStatusRoot::instance()) bars->gameObject()->SetActive(true);
  ProduceBattleStatButton();
  StopAllCoroutines();
}

// Stores the current main step as completed. Saving 3 makes a later Show resume at main step 4,
// whereas saving 1 or 2 still restarts from 0. Unlike ClearTutorialUI, this stops no routines and
// leaves _epoch alone.
void UITutorial_TEST::CompleteCurrentStage() {
  production_manager.ClearEffect();
  message_manager.ClearMessage();
  TargetLockDisable();
  _complete_main_step_index = _cur_main_step_index;
  TutorialSaves::SaveStage(_complete_main_step_index);
}

void UITutorial_TEST::CompleteTutorial() {
  StopAllCoroutines();
  _waiting = false;
  // This flag says that the playable part is over. IsRemainTutorialStep stays true until the final
  // save succeeds, because the completed stage becomes 7 here and not -1.
  _complete_tutorial = true;
  SetStep(kCompleteStage, 0);
  CompleteCurrentStage();
  NextSubStep();
}

void UITutorial_TEST::ShowRankUp() {
  StopAllCoroutines();
  _waiting = false;
  _complete_tutorial = true;
  StartCoroutine(RankUpRoutine());
}

engine::Routine UITutorial_TEST::RankUpRoutine() {
  if (UITargetLock* lock = UITargetLock::instance()) lock->ScreenLock();
  while (TutorialHooks::Ask("UISearchOpponent.Active") != 0) co_await engine::WaitForSeconds(0.1f);
  co_await engine::WaitForSeconds(0.3f);
  // After this call the routine first waits for the rank-up screen to become active and only then
  // for it to close. Without the first wait, the second could pass before the screen had opened.
  TutorialHooks::Run("UIRankUp.PresentTutorial");
  while (TutorialHooks::Ask("UIRankUp.Active") == 0) co_await engine::WaitForSeconds(0.1f);
  TargetLockDisable();
  while (TutorialHooks::Ask("UIRankUp.Active") != 0) co_await engine::NextFrame{};
  PlayMainBattleTutorialAnimation(3);
  // Locks the screen again before advancing, because the advance takes effect a frame later at the
  // earliest.
  if (UITargetLock* lock = UITargetLock::instance()) lock->ScreenLock();
  NextSubStep();
}

void UITutorial_TEST::SelectStage(int stage_index) {
  TutorialSaves::Supersede();
  HttpClient::instance().SaveTutorialStepSequence(stage_index, [stage_index](std::shared_ptr<MsgPackMessage> reply) {
    UITutorial_TEST* director = instance();
    // On a failed reply the director keeps its position and its stage as they were.
    if (director == nullptr || !ReplyText::Succeeded(reply)) return;
    director->StopAllCoroutines();
    TutorialSaves::ApplyTutorialRecord(*reply);
    director->_complete_main_step_index = stage_index;
    director->production_manager.ClearEffect();
    // The script returns to the third sub step of main step 0 whichever stage was picked;
    // stage_index only sets the stored progress.
    director->SetStep(0, 2);
    director->StartApply();
  });
}

void UITutorial_TEST::SkipTutorial() {
  TutorialHooks::Run("UIMenu.Show");
  PrepareTutorialQuest();
  SetActiveSkillButton(true);
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  TutorialSaves::Supersede();
  TutorialHooks::Run("UIMenu.SkipTutorial");
}

void UITutorial_TEST::MarkFinished() {
  _complete_tutorial = true;
  _complete_main_step_index = -1;
  // Copies the completed stage into the main index, so it has to follow the assignment of -1
  // above. With both at -1, later NextSubStep calls return at once.
  RenewCurrentMainStep();
  ClearTutorialUI();
  SetStep(-1, 0);
  gameObject()->SetActive(false);
}

// Only the indexes are taken over, not the script, so both directors need to be bound to the same
// script for the position to mean the same sub step.
void UITutorial_TEST::TakeProgressFrom(const UITutorial_TEST& other) {
  _cur_main_step_index = other._cur_main_step_index;
  _cur_sub_step_index = other._cur_sub_step_index;
  _complete_main_step_index = other._complete_main_step_index;
  _complete_tutorial = other._complete_tutorial;
  _spawn_unit = other._spawn_unit;
  _final_save_pending = other._final_save_pending;
  _waiting = false;
  // The remembered target object belongs to this director's earlier position, so it is dropped
  // rather than carried over.
  _prev_target_obj = nullptr;
}

void UITutorial_TEST::OnBtnRematch() {
  if (!IsRemainTutorialStep()) return;
  MatchManager* match = MatchManager::instance();
  // Without a tutorial opponent the button does nothing, which keeps it from ending an ordinary
  // match.
  if (match == nullptr || TutorialOpponent() == nullptr) return;
  match->opponent()->TrySurrenderMatch();
}

void UITutorial_TEST::OnMatchWon() {
  ShowTooltipOption(true);
  StopAllCoroutines();
  // Has to run before the stage is read below, since it sets the completed stage. After main step
  // 2 the event sent is "Tutorial_Step2_End".
  CompleteCurrentStage();
  const int stage = _complete_main_step_index;
  if (stage >= 1 && stage <= 3) Funnel("Tutorial_Step" + std::to_string(stage) + "_End");
  // After the third battle the position also moves one sub step on, without applying it.
  if (stage == 3) ++_cur_sub_step_index;
}

void UITutorial_TEST::OnMatchLost() {
  StopAllCoroutines();
  // A loss returns to the fifth sub step of main step 0 and saves nothing. Applying that sub step
  // is left to a later call.
  SetStep(0, 4);
}

void UITutorial_TEST::ResetToStart() {
  // The completed stage is not touched here; it changes when Show next reads the player's record.
  SetStep(0, 0);
  ClearTutorialUI();
  gameObject()->SetActive(false);
  UITutorialHandler::ResetHandler();
}

engine::Component* UITutorial_TEST::RootHost() const {
  if (TutorialHooks::Get().root_host) {
    if (engine::Component* host = TutorialHooks::Get().root_host()) return host;
  }
  // With no host hook, or one that returns null, the director hosts these routines itself, and
  // StopAllCoroutines then ends them along with its own.
  return const_cast<UITutorial_TEST*>(this);
}

void UITutorial_TEST::Update() { production_manager.UpdateEffect(); }
