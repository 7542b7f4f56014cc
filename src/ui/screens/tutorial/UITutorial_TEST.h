#pragma once
// The tutorial director: an overlay that plays the tutorial script over the
// lobby and the tutorial battles one sub step at a time, saves the
// player's progress on the game server as one number (the step sequence,
// -1 when finished) and tells the rest of the client whether the tutorial
// still runs. Driven by its own routines, by clicks on the targets it
// marks, by the hooks the script's events call (UITutorial_TEST.Hooks.cpp,
// .BattleHooks.cpp, .ScreenHooks.cpp) and by fixed calls from the lobby,
// the match screens and the match manager (through TutorialHooks).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"
#include "ui/screens/tutorial/TutorialPresentation.h"
#include "ui/screens/tutorial/TutorialScript.h"

class MsgPackMessage;
class UITutorial_QuestItem;
class MatchBrain_Tutorial_Player;
class MatchBrain_Tutorial_AI;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UITutorial_TEST : public UISingleton<UITutorial_TEST> {
 public:
  // The buff id of the tutorial's stun.
  static const int32_t tutorial_unit_set_stun_id;
  // The stored progress above which every restart resumes at main step 7.
  static constexpr int32_t kLastResumedStage = 6;
  static constexpr int32_t kCompleteStage = 7;
  static constexpr int32_t kStarterHero = 1003;

  // Scene references.
  TutorialScript array_tutorial_main_step;
  MessageBoxManager message_manager;
  ProductionManager production_manager;
  engine::Transform* tr_messaeg_background = nullptr;
  UITutorial_QuestItem* quest_item = nullptr;
  engine::Transform* tr_btnRematch = nullptr;

  void InitSingleton() override;
  void Show() override;
  void Update() override;

  // Resolves the script's target paths in the scene (from `root`).
  void BindScript(TutorialScript script, engine::GameObject& root);

  // ---- queries ----
  bool IsRemainTutorialStep() const { return _complete_main_step_index != -1; }
  int GetStageIndex() const { return _cur_main_step_index; }
  int GetCompleteStepIndex() const { return _complete_main_step_index; }
  int GetTutorialBattleIndex() const { return _cur_main_step_index - 1; }
  int cur_sub_step_index() const { return _cur_sub_step_index; }
  TutorialSubStep* GetCurrentSubStep();
  const TutorialSubStep* GetCurrentSubStep() const;
  int GetStepOrder() const;
  bool complete_tutorial() const { return _complete_tutorial; }
  bool waiting() const { return _waiting; }
  bool spawn_unit() const { return _spawn_unit; }
  // The final save failed and waits for the player's retry.
  bool final_save_pending() const { return _final_save_pending; }

  // ---- commands ----
  void SetStep(int main_step, int sub_step);
  void UpdateCurrentStep();
  void NextSubStep();
  void RenewCurrentMainStep() { _cur_main_step_index = _complete_main_step_index; }
  void PrepareTutorialBattle();
  void CompleteCurrentStage();
  void CompleteTutorial();
  void ShowRankUp();
  void SelectStage(int stage_index);
  void SkipTutorial();
  void OnBtnRematch();
  void ClearTutorialUI();
  void SetGamePause(bool active);
  void ShowTooltipOption(bool active);
  void CallTapjoyTrackEvent(std::string key);
  void CallTapjoyTrackEventForce(std::string key, int force_id);
  // The calls of the match result screen after a tutorial battle.
  void OnMatchWon();
  void OnMatchLost();
  // The account reset: back to the start, hidden, handlers re-enabled.
  void ResetToStart();
  // The skip routine's end: the director marked finished.
  void MarkFinished();
  // Takes the other director's place in the script (stage, sub step, the
  // stored stage, finished or not): a battle played in an engine of its own
  // has a director of its own, handed the progress at the start and handing
  // it back at the end. Routines and what is shown stay as they are.
  void TakeProgressFrom(const UITutorial_TEST& other);

  // ---- targets and pointer ----
  void SearchTargetByTargetType(TutorialSubStep& sub_step);
  void SetTargetTutorialHandler(engine::GameObject* target_object);
  void SetTutorialHandler_EventTrigger(engine::GameObject* target_object);
  void OnClickTargetButton(engine::GameObject* target_obj);
  void MoveFingerToTarget();
  void TargetEnable(bool enabled);
  void TargetActiveTurnOn(float delay);
  void TargetActiveTurnOff(float delay);

  // ---- effects and locks ----
  void ClearEffect() { production_manager.ClearEffect(); }
  void ClearMessage() { message_manager.ClearMessage(); }
  void SetEffectFieldTarget(int effect_index);
  void ClearSelectEffect(int index) { production_manager.ClearEffect(index); }
  void OffCircleFade();
  void TargetLockDisable();
  void TouchLockOthersField();
  void TouchLockOthersFieldInputData();
  void TouchLockOthersStage3Zuzi();
  void TouchLockLupineBerserker();
  void TouchLockOthersFieldCenterRight();
  void TouchLockOthersFieldCenter();
  void TouchLockOthersFieldLeft();
  void TouchLockOthersFieldCenterDown();
  void TouchLockOthersFieldHalf(bool left);

  // ---- battle hooks ----
  void SetHalfHpOpponentAllBuilding();
  void AddBuffHpActors(int ref_id);
  void AddCureActorList(int ref_id);
  void SetRefillManaActive(bool active);
  void StartCheckSpawnFunnel();
  void StunOpponentAllActors();
  void StunFieldActors(int ref_id);
  void StunFieldActorsWhileCurStep(int ref_id);
  void ResotreStunFieldActors(int ref_id);
  void RestoreSturnAllActors();
  void RestoreStunOpponentActors();
  void RemoveOpponentHeroBuff();
  void UseOpponentHeroSkill();
  void CommandReturnOpponent();
  void ResetOpponentSpawnTime(int spawn_delay_time);
  void CheckTierUpgrading();
  void SetTownHallUpgradeTime(float time);
  void CheckOpponentUnitCount(int condition_count);
  void CheckPlayerUnitCount(int condition_count);
  void WaitSpawnUnit();
  void CheckSpawnCount(int need_spawn_count);
  void WaitUnlockCard(int slot_index);
  void SetSlotCardUnlockTimeWhileCurStep(int slot_index);
  void UnlockSlotTimeControl(int slot_index);
  void ProduceZoomOpponentActor(int ref_id);
  void PreviewActor();
  void SelectHeroCard() {}

  // ---- screen and HUD hooks ----
  void BottomUISetActive(bool active);
  void SetActiveSkillButton(bool active);
  void SetDisableSkillButtonTutorialHandler();
  void DisableUpgradeButton();
  void SetUpBattleUI();
  void SetActiveActorStatusRoot(bool active);
  void ShowCardTooltip(int index);
  void HideCardDeckTooltip();
  void SetUnlockBoardTabIndex(int index);
  void ResetSelectedSkill();
  void SpawnLock();
  void ShowNewUnitAppear(int ref_id);
  void HideUnitAppear();
  void BlinkOpponentHpBar();
  void BlinkFieldDomination();
  void PlayMainBattleTutorialAnimation(int index);
  // The milestone road's first page shows its node container (hidden while
  // the tutorial runs) and plays the node's appearance.
  void ShowCurMilestoneItem(int index);
  void ProduceBattleStatButton();
  void WaitTurnOnStartButton();
  void WaitOpenMainBattle();
  void WaitMilestonePageSetting();
  void SelectUIDeckItem();
  void WaitClickingCardPackItem();
  void HideQuestInfoDetail();
  void PrepareTutorialQuest();
  void ShowQuestItem(int need_spawn_count);
  void DisableQuestItem();
  void ShowRename();
  void ShowTournamentReward() {}

  // The flags SetUpBattleUI picks by main step (exposed for its callers).
  struct BattleUiFlags {
    bool mine, upgrade, seel, skill_return;
  };
  BattleUiFlags BattleUiFlagsFor(int main_step, int sub_step) const;
  // Whether the built-in board shows with the deck board.
  bool BuiltinBoardShown(int main_step, int sub_step) const;
  bool result_quest() const { return _result_quest; }

  // Counts the hooks run while a step was being applied (lockstep check in
  // tests: battle hooks must act only between steps of the simulation).
  int hooks_run() const { return _hooks_run; }

 private:
  void RaiseEvent(const TutorialScriptEvent& event);
  engine::Routine StartRoutine();
  engine::Routine ApplyRoutine();
  engine::Routine AdvanceRoutine();
  engine::Routine PointerRoutine(Vector3f from, Vector3f to);
  engine::Routine TargetActiveRoutine(TutorialSubStep* step, float delay, bool shown);
  engine::Routine RankUpRoutine();
  void StartApply();
  void SaveFinal();
  void OnFinalSaved(const std::shared_ptr<MsgPackMessage>& reply);
  void UpdateTestButtons();
  void ApplyTargetLock(TutorialSubStep& step);
  engine::Transform* FindBattleTarget(TutorialSubStep& step);

  // Battle hook helpers.
  engine::Routine StunUpkeep(int ref_id);
  engine::Routine UnitCountWait(int team, int condition_count);
  engine::Routine SpawnWatch(int ref_id, int need);
  engine::Routine SpawnWait(int ref_id, int need);
  engine::Routine UpgradeTimeWait(float time);
  engine::Routine UnlockWait(int slot_index);
  engine::Routine UnlockPin(int slot_index, TutorialSubStep* step);
  engine::Routine UnlockCap(int slot_index, int seconds);
  engine::Routine Preview(TutorialSubStep* step);
  engine::Routine DespawnGhost(class BaseActor* actor);
  engine::Routine HpBarBlink();
  engine::Routine DominationBlink();
  engine::Routine StartButtonWait();
  engine::Routine MainBattleWait();
  engine::Routine MilestoneWait();
  engine::Routine DeckItemSelect(TutorialSubStep* step);
  engine::Routine CardPackFollow();
  engine::Routine QuestPrepare();
  engine::Routine QuestStart(int slot_id, int ref_id);
  engine::Routine RenameOffer();
  void AddStun(class BaseActor* actor);
  void RemoveStun(class BaseActor* actor);
  MatchBrain_Tutorial_Player* TutorialPlayer() const;
  MatchBrain_Tutorial_AI* TutorialOpponent() const;
  // The host of routines that outlive a sub step.
  engine::Component* RootHost() const;

  int _cur_main_step_index = 0;
  int _cur_sub_step_index = 0;
  // Until Show reads the player's record nothing is left to play.
  int _complete_main_step_index = -1;
  bool _waiting = false;
  bool _spawn_unit = false;
  bool _complete_tutorial = false;
  engine::GameObject* _prev_target_obj = nullptr;
  bool _result_quest = false;
  bool _final_save_pending = false;
  bool _applying = false;
  int _hooks_run = 0;
  // Stops a routine that outlives its sub step (on the root host) once the
  // director resets or ends: bumped by ClearTutorialUI and the completion.
  int _epoch = 0;
};
