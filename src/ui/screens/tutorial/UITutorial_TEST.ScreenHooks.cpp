// The tutorial's hooks on screens: the battle HUD's parts, the lobby's
// animations and the waits for a lobby screen or popup, the focus on a
// collection card and the card-pack reveal, the two tutorial quests and
// the rename offer. Screens of other features are reached by name through
// TutorialHooks.
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "actors/BaseActor.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/UIBattle.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/overlays/UIActorStatus.h"
#include "ui/battle/territory/FieldDomination.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/battle/status/UIMatchStatus.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/widgets/tutorial/UITutorialHandler.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/TutorialSaves.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_QuestItem.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

#include "userdata/UserDataManager.h"

namespace {

// Shows, hides and greys parts of the battle HUD, and runs the waits that carry the tutorial
// across lobby screens. HUD parts are reached through their singletons with null checks, while
// screens of other features are asked or told by a string name that may end in an index. Waits are
// coroutines that poll until a screen answers as expected and then call NextSubStep, so the step
// moves on from inside them. The current main and sub step indices are the shared state: they
// choose what is visible and tell blinking effects when to stop. Routines started on RootHost()
// are the ones meant to outlast a sub step.
constexpr float kPollSeconds = 0.1f;

void SetShown(engine::Component* c, bool shown) {
  if (c != nullptr) c->gameObject()->SetActive(shown);
}

// The opponent town hall's bar among the actors' bars.
UIActorStatus* OpponentHallBar() {
  const UIActorStatusRoot* root = UIActorStatusRoot::instance();
  if (root == nullptr) return nullptr;
  for (const auto& [actor, bar] : root->item_dic_status()) {
    // The reference id alone would fit a town hall of either side, so the team is tested too, with
    // 1 as the opponent. The first bar that passes is returned, and entries with a null actor or
    // bar are skipped.
    if (actor != nullptr && bar != nullptr && actor->ref_id() == Const::ActorID_TownHall && actor->team_type() == 1) return bar;
  }
  return nullptr;
}

// A missing hand, a negative index and one past the end give null, and so does an empty entry,
// which makes one null test enough for callers.
UICardDeck_Item* HandItem(int index) {
  const UICardDeck* hand = UICardDeck::instance();
  return hand != nullptr && index >= 0 && index < static_cast<int>(hand->items.size()) ? hand->items[index] : nullptr;
}

}  // namespace

// ---- the battle HUD ----

bool UITutorial_TEST::BuiltinBoardShown(int main_step, int sub_step) const { return !(main_step == 1 && sub_step <= 8); }

void UITutorial_TEST::BottomUISetActive(bool active) {
  if (UICardDeck* hand = UICardDeck::instance()) {
    hand->gameObject()->SetActive(active);
    // Asking for the UI to be active is not enough to show the built-in row: in main step 1 it
    // stays hidden through sub step 8 and appears from sub step 9. Both indices must be current
    // before this call.
    hand->ShowBuiltinRow(active && BuiltinBoardShown(_cur_main_step_index, _cur_sub_step_index));
  }
}

void UITutorial_TEST::SetActiveSkillButton(bool active) { SetShown(HandItem(UICardDeck::kSkillItem), active); }

// The marker is switched off but left on the object. SetTargetTutorialHandler sets t_enabled back
// to true when it meets an existing marker.
void UITutorial_TEST::SetDisableSkillButtonTutorialHandler() {
  UICardDeck_Item* skill = HandItem(UICardDeck::kSkillItem);
  if (skill == nullptr) return;
  if (auto* marker = skill->gameObject()->GetComponent<UITutorialHandler>()) marker->t_enabled = false;
}

// Stops the button and greys its look as two separate matters: disabling the button blocks the
// click, while the face and the mana gauge each need the grey material set by name. Each part is
// optional and skipped when null.
void UITutorial_TEST::DisableUpgradeButton() {
  UICardDeck* hand = UICardDeck::instance();
  if (hand == nullptr || hand->upgrade == nullptr) return;
  UICardDeck_Upgrade& upgrade = *hand->upgrade;
  if (upgrade.ps_available != nullptr) upgrade.ps_available->SetActive(false);
  if (auto* button = upgrade.gameObject()->GetComponent<engine::Button>()) button->set_enabled(false);
  const std::string grey = UICardDeck_Item::GreyBright();
  if (upgrade.face != nullptr) upgrade.face->set_materialName(grey);
  if (upgrade.gauge_mana != nullptr && upgrade.gauge_mana->target != nullptr) upgrade.gauge_mana->target->set_materialName(grey);
}

UITutorial_TEST::BattleUiFlags UITutorial_TEST::BattleUiFlagsFor(int main_step, int sub_step) const {
  switch (main_step) {
    case 1: return {false, false, false, false};
    case 2: return {true, false, false, false};
    // Sub steps 16 to 20, both ends included, drop the second flag; 15 and 21 keep it.
    case 3: return sub_step >= 16 && sub_step <= 20 ? BattleUiFlags{true, false, false, false}
                                                    : BattleUiFlags{true, true, false, false};
    // Main steps other than 1 to 3 show everything, and that includes -1, the value
    // OnClickTargetButton treats as no running step.
    default: return {true, true, true, true};
  }
}

// Visibility is worked out from the current step indices, so these must be set first. Parts that
// do not exist yet are passed over and keep their state, so the call has to be repeated once they
// appear.
void UITutorial_TEST::SetUpBattleUI() {
  const BattleUiFlags f = BattleUiFlagsFor(_cur_main_step_index, _cur_sub_step_index);
  SetShown(UIPlayerStatus::instance(), f.mine);
  UICardDeck* hand = UICardDeck::instance();
  // This follows the flag alone, whereas BottomUISetActive uses BuiltinBoardShown. For main step
  // 1, sub step 9, this call hides the row and BottomUISetActive(true) shows it, so the later of
  // the two calls decides.
  if (hand != nullptr) hand->ShowBuiltinRow(f.mine);
  SetShown(hand != nullptr ? hand->default_spell_item() : nullptr, f.seel);
  SetShown(hand != nullptr ? hand->btn_return : nullptr, f.skill_return);
  if (hand != nullptr) SetShown(hand->upgrade, f.upgrade);
  if (hand != nullptr) SetShown(hand->img_builtinBoad_base, f.upgrade);
  const UIMatchStatus* bar = UIMatchStatus::instance();
  // The label's parent is what gets toggled, so whatever else sits in that block goes with the
  // name. It shares its flag with the return button.
  const engine::Transform* name_block = bar != nullptr && bar->opponent_name != nullptr ? bar->opponent_name->transform().parent() : nullptr;
  if (name_block != nullptr) name_block->gameObject()->SetActive(f.skill_return);
}

void UITutorial_TEST::SetActiveActorStatusRoot(bool active) { SetShown(UIActorStatusRoot::instance(), active); }

void UITutorial_TEST::ShowCardTooltip(int index) {
  UICardDeck* hand = UICardDeck::instance();
  const UICardDeck_Item* item = hand != nullptr ? hand->GetDeckItem(index) : nullptr;
  // A non-null item can only have come from a hand that exists, so the hand is not tested again
  // here.
  if (item != nullptr && hand->tooltip != nullptr) hand->tooltip->Setup(*item);
}

void UITutorial_TEST::HideCardDeckTooltip() {
  UICardDeck* hand = UICardDeck::instance();
  if (hand != nullptr && hand->tooltip != nullptr) hand->tooltip->StartHide();
}

// The index becomes the tail of the hook's name: 2 runs "UIUnlockBoard.SetupTabIndex.2". The other
// hooks that take a number build their names the same way, so a name registered elsewhere must
// match to the letter.
void UITutorial_TEST::SetUnlockBoardTabIndex(int index) {
  TutorialHooks::Run("UIUnlockBoard.SetupTabIndex." + std::to_string(index));
}

void UITutorial_TEST::ResetSelectedSkill() {
  if (UIBattle* battle = UIBattle::instance()) battle->ResetSelectedSkill();
}

// Locks the screen first, then drops the card selection in both places that hold one, the battle
// UI and the hand, so that the two do not disagree.
void UITutorial_TEST::SpawnLock() {
  if (UITargetLock* lock = UITargetLock::instance()) lock->ScreenLock();
  if (UIBattle* battle = UIBattle::instance()) battle->ResetSelectedCard();
  if (UICardDeck* hand = UICardDeck::instance()) hand->DeselectAll();
}

void UITutorial_TEST::ShowNewUnitAppear(int ref_id) {
  TutorialHooks::Run("UINewUnitAppear.SetupActorData." + std::to_string(ref_id));
}

void UITutorial_TEST::HideUnitAppear() { TutorialHooks::Run("UINewUnitAppear.Hide"); }

void UITutorial_TEST::BlinkOpponentHpBar() { StartCoroutine(HpBarBlink()); }

engine::Routine UITutorial_TEST::HpBarBlink() {
  // The blink belongs to the sub step that started it and ends once the index differs. The test
  // comes after each wait, so the blink can outlast the step by up to 0.75 seconds.
  const int sub = _cur_sub_step_index;
  UIActorStatus* bar = OpponentHallBar();
  if (bar == nullptr) {
    engine::LogError("opponent town_hall status is null!");
    co_return;
  }
  if (bar->hp_gauge != nullptr) bar->hp_gauge->set_fillAmount(1.0f);
  while (_cur_sub_step_index == sub) {
    // The gauge flips on each pass, so one full blink takes two waits, 1.5 seconds.
    if (bar->gauge_root != nullptr) bar->gauge_root->SetActive(!bar->gauge_root->activeSelf());
    co_await engine::WaitForSeconds(0.75f);
  }
  // The loop can stop in either half of a blink, so the gauge is put into a fixed state, hidden,
  // at the end.
  if (bar->gauge_root != nullptr) bar->gauge_root->SetActive(false);
}

void UITutorial_TEST::BlinkFieldDomination() { StartCoroutine(DominationBlink()); }

engine::Routine UITutorial_TEST::DominationBlink() {
  const int sub = _cur_sub_step_index;
  while (true) {
    if (FieldDomination* territory = FieldDomination::instance()) territory->ResetForTutorial();
    // The test stands after the reset, so a change of sub step is followed by one last reset
    // before the routine ends. That leaves the territory in its reset state instead of wherever
    // the last second took it.
    if (_cur_sub_step_index != sub) co_return;
    co_await engine::WaitForSeconds(1.0f);
  }
}

// ---- the lobby ----

void UITutorial_TEST::PlayMainBattleTutorialAnimation(int index) {
  TutorialHooks::Run("UIMainBattle.PlayTimeLine." + std::to_string(index));
}

void UITutorial_TEST::ShowCurMilestoneItem(int index) {
  TutorialHooks::Run("MilestonePage.ShowCurMilestoneItem." + std::to_string(index));
}

void UITutorial_TEST::ProduceBattleStatButton() {
  engine::Transform* start = nullptr;
  if (TutorialHooks::Get().find_target) {
    // The search goes by type here, so a blank sub step is enough as the second argument.
    start = TutorialHooks::Get().find_target(TutorialSubStep::TargeType::UIMainBattle_BattleStart, TutorialSubStep{});
  }
  engine::Transform* effect = production_manager.Effect(ProductionManager::focus_normal);
  // Both the button and the effect are needed; if either is missing, nothing is changed, not even
  // tr_step_target.
  if (start == nullptr || effect == nullptr) return;
  production_manager.tr_step_target = start;
  effect->SetPosition(start->position());
  effect->gameObject()->SetActive(true);
}

void UITutorial_TEST::WaitTurnOnStartButton() { StartCoroutine(StartButtonWait()); }

engine::Routine UITutorial_TEST::StartButtonWait() {
  // The two waits add up to about 0.3 seconds before the step advances.
  co_await engine::WaitForSeconds(0.1f);
  co_await engine::WaitForSeconds(0.2f);
  NextSubStep();
}

void UITutorial_TEST::WaitOpenMainBattle() { StartCoroutine(MainBattleWait()); }

// The conditions are waited for in order, not tested together: the search screen closed, the main
// battle screen active, then in place. The search screen is asked about once more at the end, as
// it may have opened again during the waits before.
engine::Routine UITutorial_TEST::MainBattleWait() {
  co_await engine::WaitForSeconds(1.0f);
  // The lock comes after the first second and before the polling, so the player cannot tap on
  // while screens change.
  if (UITargetLock* lock = UITargetLock::instance()) lock->ScreenLock();
  while (TutorialHooks::Ask("UISearchOpponent.Active") != 0) co_await engine::WaitForSeconds(kPollSeconds);
  while (TutorialHooks::Ask("UIMainBattle.Active") == 0) co_await engine::WaitForSeconds(kPollSeconds);
  while (TutorialHooks::Ask("UIMainBattle.InPlace", 1) == 0) co_await engine::WaitForSeconds(kPollSeconds);
  while (TutorialHooks::Ask("UISearchOpponent.Active") != 0) co_await engine::WaitForSeconds(kPollSeconds);
  NextSubStep();
}

void UITutorial_TEST::WaitMilestonePageSetting() { RootHost()->StartCoroutine(MilestoneWait()); }

engine::Routine UITutorial_TEST::MilestoneWait() {
  // Outlives the sub step, but not the director's reset or end.
  const int epoch = _epoch;
  // The epoch is compared after each wait, because a reset can happen during one; a routine from
  // before the reset then leaves without advancing the new run.
  while (TutorialHooks::Ask("MainBattle_Milestone.HasTutorialTarget") == 0) {
    co_await engine::WaitForSeconds(kPollSeconds);
    if (_epoch != epoch) co_return;
  }
  co_await engine::WaitForSeconds(kPollSeconds);
  // One more wait has passed since the loop, so the epoch is tested again. Without this, a reset
  // in that last interval would still push the step forward.
  if (_epoch == epoch) NextSubStep();
}

void UITutorial_TEST::SelectUIDeckItem() {
  TutorialSubStep* step = GetCurrentSubStep();
  if (step != nullptr) StartCoroutine(DeckItemSelect(step));
}

engine::Routine UITutorial_TEST::DeckItemSelect(TutorialSubStep* step) {
  while (TutorialHooks::Ask("UIDeck.Active") == 0) co_await engine::WaitForSeconds(kPollSeconds);
  // The tab is opened before the search, since the card looked for below may exist only once its
  // tab is showing.
  TutorialHooks::Run("UIDeck.OnTab.2");
  engine::Transform* item = nullptr;
  // The card may not be built yet, so the search is repeated each poll interval until it gives a
  // transform. The code below relies on item not being null.
  while (true) {
    if (TutorialHooks::Get().find_target) item = TutorialHooks::Get().find_target(TutorialSubStep::TargeType::UIDeck_Card, *step);
    if (item != nullptr) break;
    co_await engine::WaitForSeconds(kPollSeconds);
  }
  if (TutorialHooks::Ask("UserCard.Level." + std::to_string(step->str_id), 1) > 1) {
    // Upgraded already: on to the step after the upgrade.
    ClearTutorialUI();
    // The jump writes the indices directly instead of calling NextSubStep, so the old step's UI is
    // cleared beforehand, and _waiting is dropped before StartApply runs the new step. The return
    // then keeps the old step's target from being set up over it.
    _cur_main_step_index = 5;
    _cur_sub_step_index = 8;
    _waiting = false;
    StartApply();
    co_return;
  }
  // SearchTargetByTargetType skips this target type, so the target is stored here.
  // OnClickTargetButton compares the clicked object with tr_target and would refuse the card
  // without it.
  step->tr_target = item;
  SetTargetTutorialHandler(item->gameObject());
  // The step itself is changed, and before SetUpEffect, which is handed that step.
  step->prod_type = TutorialSubStep::ProductionType::FocusNormal_CicleFade;
  production_manager.SetUpEffect(*step);
  if (UITargetLock* lock = UITargetLock::instance()) lock->SetTarget(item);
}

void UITutorial_TEST::WaitClickingCardPackItem() { StartCoroutine(CardPackFollow()); }

engine::Routine UITutorial_TEST::CardPackFollow() {
  // Both must hold before moving on: the slot's info is shown and there is at least one unpack
  // key. The wait goes on while either is missing.
  while (TutorialHooks::Ask("UIWinnerCardpack.FirstSlotInfoShown") == 0 || TutorialHooks::Ask("UserGameData.unpack_key") <= 0) {
    co_await engine::WaitForSeconds(kPollSeconds);
  }
  while (TutorialHooks::Ask("UIOpenCardPack.Active") == 0) co_await engine::WaitForSeconds(kPollSeconds);
  co_await engine::WaitForSeconds(1.0f);
  production_manager.tr_step_target = nullptr;
  while (TutorialHooks::Ask("UIOpenCardPack.Active") != 0) {
    engine::Transform* card = nullptr;
    // The card is searched for again on each pass, so the marker follows when another card takes
    // its place.
    if (TutorialHooks::Get().find_target) card = TutorialHooks::Get().find_target(TutorialSubStep::TargeType::OpenCardPackItem, TutorialSubStep{});
    engine::Transform* marker = production_manager.Effect(ProductionManager::focus_normal);
    if (card != nullptr && marker != nullptr) {
      marker->gameObject()->SetActive(true);
      // The position is the local one of the card's parent, copied without conversion, so the
      // marker lands right only if its own parent shares that frame.
      if (card->parent() != nullptr) marker->SetLocalPosition(card->parent()->localPosition());
    } else {
      // With no card to point at, the effect is cleared, and a later pass turns the marker on
      // again once one is found.
      production_manager.ClearEffect();
    }
    co_await engine::WaitForSeconds(kPollSeconds);
  }
  // The loop may end with the marker still on, so it is cleared before the next sub step sets up
  // its own effects.
  production_manager.ClearEffect();
  NextSubStep();
}

void UITutorial_TEST::HideQuestInfoDetail() { TutorialHooks::Run("UIQuestInfoDetail_2.Hide"); }

// ---- the tutorial quests ----

void UITutorial_TEST::PrepareTutorialQuest() {
  _result_quest = false;
  RootHost()->StartCoroutine(QuestPrepare());
}

engine::Routine UITutorial_TEST::QuestPrepare() {
  RootHost()->StartCoroutine(QuestStart(1, 300));
  // The two starts share _result_quest, so the second must wait for the first. The flag rises
  // after a failed start as well, so the second quest is requested either way.
  co_await engine::WaitUntil([this] { return _result_quest; });
  _result_quest = false;
  RootHost()->StartCoroutine(QuestStart(3, 203));
}

engine::Routine UITutorial_TEST::QuestStart(int slot_id, int ref_id) {
  _result_quest = false;
  // Shared with the reply: the routine may be gone when it comes.
  auto answer = std::make_shared<int>(0);  // 0 waiting, 1 done, 2 failed
  // The callback captures only the shared answer and not the director, so a late reply writes to
  // memory that still exists.
  HttpClient::instance().Quest_Start(slot_id, ref_id, 10, [answer](std::shared_ptr<MsgPackMessage> reply) {
    const bool ok = ReplyText::Succeeded(reply);
    // The player data's own handling: the sync data applied, a failure logged.
    if (reply != nullptr && UserDataManager::is_instance_created()) {
      UserDataManager::instance().PostProcess_Quest_Start(*reply);
    }
    *answer = ok ? 1 : 2;
  });
  engine::WaitUntil answered([answer] { return *answer != 0; });
  co_await answered;
  if (*answer == 2) engine::LogError("start quest fail : slot_id:{0} ref_id:{1}", slot_id, ref_id);
  // Set on success and failure alike, since QuestPrepare waits on this flag with no time limit and
  // would otherwise hang after a failed start.
  _result_quest = true;
}

void UITutorial_TEST::ShowQuestItem(int need_spawn_count) {
  const TutorialSubStep* step = GetCurrentSubStep();
  if (step == nullptr || quest_item == nullptr) return;
  // The first field position places the item; a step without positions falls back to the default
  // vector.
  const Vector2f at = step->array_target_fieldPos.empty() ? Vector2f{} : step->array_target_fieldPos[0];
  quest_item->SetupQuest(step->str_id, need_spawn_count, {at.x, at.y, 0.0f});
}

void UITutorial_TEST::DisableQuestItem() {
  if (quest_item != nullptr) quest_item->HideQuestItem();
}

// ---- the rename offer ----

void UITutorial_TEST::ShowRename() { StartCoroutine(RenameOffer()); }

engine::Routine UITutorial_TEST::RenameOffer() {
  // The offer is made only for a count above 1; with 1 or less the routine goes straight to the
  // lock and the next sub step.
  if (TutorialHooks::Ask("UserGameData.rename_count") > 1) {
    TutorialHooks::Run("UIRename.ShowTutorial");
    // The loop below ends as soon as the screen answers that it is not shown, so it gets two
    // frames to come up first. Asked at once, it could look closed already.
    co_await engine::EndOfFrame{};
    co_await engine::EndOfFrame{};
    while (TutorialHooks::Ask("UIRename.Shown") != 0) co_await engine::NextFrame{};
  }
  // Reached with or without the offer, so the next sub step starts from a locked screen in both
  // cases.
  if (UITargetLock* lock = UITargetLock::instance()) lock->ScreenLock();
  NextSubStep();
}
