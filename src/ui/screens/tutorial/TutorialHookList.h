/*
 * Holds the hooks as an X-macro: TUTORIAL_HOOKS(X) writes X once per hook, so a user passes a
 * two-parameter macro and gets a table, a switch or registrations from the same rows. A macro
 * building {#name, TutorialHookArg::kind} turns X(SetGamePause, Bool) into {"SetGamePause",
 * TutorialHookArg::Bool}, which is why a kind must be spelled like an enumerator of the enum
 * below. The list is one logical line: each row but the last ends in a backslash, and group labels
 * use the block form because a line comment would swallow all rows after it. A new hook is one new
 * row.
 */
#pragma once
// Every operation of the director that a script step may call, by its
// exact name (misspellings included: the script binds these names), with
// the kind of its one constant argument. One list serves the script loader
// (which refuses any other name or argument kind) and the director's
// registration in the engine's message registry.
//
// X(name, kind): kind is None, Int, Float, Bool or String.

#define TUTORIAL_HOOKS(X)                        \
  /* flow */                                     \
  X(NextSubStep, None)                           \
  X(CompleteCurrentStage, None)                  \
  X(CompleteTutorial, None)                      \
  X(ShowRankUp, None)                            \
  X(SetGamePause, Bool)                          \
  X(ShowTooltipOption, Bool)                     \
  X(CallTapjoyTrackEvent, String)                \
  X(ClearTutorialUI, None)                       \
  X(ClearEffect, None)                           \
  X(ClearMessage, None)                          \
  X(TargetLockDisable, None)                     \
  /* targets and pointer */                      \
  X(MoveFingerToTarget, None)                    \
  X(TargetEnable, Bool)                          \
  X(TargetActiveTurnOn, Float)                   \
  X(TargetActiveTurnOff, Float)                  \
  /* effects */                                  \
  X(SetEffectFieldTarget, Int)                   \
  X(ClearSelectEffect, Int)                      \
  X(OffCircleFade, None)                         \
  /* field locks */                              \
  X(TouchLockOthersField, None)                  \
  X(TouchLockOthersFieldInputData, None)         \
  X(TouchLockOthersStage3Zuzi, None)             \
  X(TouchLockLupineBerserker, None)              \
  X(TouchLockOthersFieldCenterRight, None)       \
  X(TouchLockOthersFieldCenter, None)            \
  X(TouchLockOthersFieldLeft, None)              \
  X(TouchLockOthersFieldCenterDown, None)        \
  X(TouchLockOthersFieldHalf, Bool)              \
  /* battle */                                   \
  X(SetHalfHpOpponentAllBuilding, None)          \
  X(AddBuffHpActors, Int)                        \
  X(AddCureActorList, Int)                       \
  X(SetRefillManaActive, Bool)                   \
  X(StartCheckSpawnFunnel, None)                 \
  X(StunOpponentAllActors, None)                 \
  X(StunFieldActors, Int)                        \
  X(StunFieldActorsWhileCurStep, Int)            \
  X(ResotreStunFieldActors, Int)                 \
  X(RestoreSturnAllActors, None)                 \
  X(RestoreStunOpponentActors, None)             \
  X(RemoveOpponentHeroBuff, None)                \
  X(UseOpponentHeroSkill, None)                  \
  X(CommandReturnOpponent, None)                 \
  X(ResetOpponentSpawnTime, Int)                 \
  X(CheckTierUpgrading, None)                    \
  X(SetTownHallUpgradeTime, Float)               \
  X(CheckOpponentUnitCount, Int)                 \
  X(CheckPlayerUnitCount, Int)                   \
  X(WaitSpawnUnit, None)                         \
  X(CheckSpawnCount, Int)                        \
  X(WaitUnlockCard, Int)                         \
  X(SetSlotCardUnlockTimeWhileCurStep, Int)      \
  X(UnlockSlotTimeControl, Int)                  \
  X(ProduceZoomOpponentActor, Int)               \
  X(PreviewActor, None)                          \
  X(SelectHeroCard, None)                        \
  /* battle HUD */                               \
  X(BottomUISetActive, Bool)                     \
  X(SetActiveSkillButton, Bool)                  \
  X(SetDisableSkillButtonTutorialHandler, None)  \
  X(DisableUpgradeButton, None)                  \
  X(SetUpBattleUI, None)                         \
  X(SetActiveActorStatusRoot, Bool)              \
  X(ShowCardTooltip, Int)                        \
  X(HideCardDeckTooltip, None)                   \
  X(SetUnlockBoardTabIndex, Int)                 \
  X(ResetSelectedSkill, None)                    \
  X(SpawnLock, None)                             \
  X(ShowNewUnitAppear, Int)                      \
  X(HideUnitAppear, None)                        \
  X(BlinkOpponentHpBar, None)                    \
  X(BlinkFieldDomination, None)                  \
  /* lobby and popups */                         \
  X(PlayMainBattleTutorialAnimation, Int)        \
  X(ShowCurMilestoneItem, Int)                   \
  X(ProduceBattleStatButton, None)               \
  X(WaitTurnOnStartButton, None)                 \
  X(WaitOpenMainBattle, None)                    \
  X(WaitMilestonePageSetting, None)              \
  X(SelectUIDeckItem, None)                      \
  X(WaitClickingCardPackItem, None)              \
  X(HideQuestInfoDetail, None)                   \
  X(PrepareTutorialQuest, None)                  \
  X(ShowQuestItem, Int)                          \
  X(DisableQuestItem, None)                      \
  X(ShowRename, None)                            \
  X(ShowTournamentReward, None)

#include <optional>
#include <string_view>

// Kind of a hook's constant argument, with enumerators spelled as in the second column of the list
// so that an expansion can paste them after the enum's name. None is a real answer, for a hook
// that takes no argument, and differs from the empty optional that stands for an unlisted name. A
// caller has to test the optional first: "NextSubStep" gives None, "SetGamePause" gives Bool,
// while "RestoreStunFieldActors" gives an empty optional, because the listed spelling is
// "ResotreStunFieldActors". A new kind needs an enumerator here before a row can use it.
enum class TutorialHookArg { None, Int, Float, Bool, String };

// The argument kind of a hook, none when the name is not a hook.
std::optional<TutorialHookArg> TutorialHookSignature(std::string_view name);
