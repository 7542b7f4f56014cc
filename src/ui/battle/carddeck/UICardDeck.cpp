/*
 * Mirrors the local player's deck onto the on-screen slots and keeps the one selection that the
 * battle screen reads through selected(). PrepareBattle has to run first: it clears what the last
 * match left, then lays out and binds the slots. From then on Update compares the deck's revision
 * with the bound one, calls Bind on a difference and refreshes the slots and their enlarged
 * copies. Bind compares each slot before and after to find new cards, which fly in, appear at once
 * or wait for a reveal. Taps either change cur_selected_ or open a board through callbacks, and
 * random_slot_index_ links a random draw to its slot.
 */
#include "ui/battle/carddeck/UICardDeck.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/config/RefClientConfig.h"
#include "ui/battle/status/UIOpponentDeck.h"
#include "ui/battle/status/UIPlayerStatus.h"
#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Routine.h"
#include "actors/BaseActor.h"
#include "actors/buildings/TownHall.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"
#include "ui/battle/carddeck/UICardDeck_Item_RandomEffect.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/battle/panels/UICardDeck_Item_Tooltip.h"
#include "ui/battle/carddeck/UICardDeck_Return.h"
#include "ui/battle/carddeck/UICardDeck_Upgrade.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

constexpr int kDeckSlots = MatchCardDeck::kSlotCount;
// Bind tests positions in `items` against both constants, so the deck's slot count and the hand's
// must stay equal or cards would land on the mine and camp positions.
static_assert(kDeckSlots == UICardDeck::kDeckSlotCount);
constexpr int kHeroSlot = UICardDeck::kHeroItem;
constexpr int kSkillSlot = UICardDeck::kSkillItem;

// A deck card of a kind the hand has a slot for (unit, building, spell,
// upgrade card); any other gets none, logged.
MatchCard* KnownKind(MatchCard* card) {
  // Null passes straight through, so an empty deck slot stays empty without a log line.
  if (card == nullptr || card->is_character() || card->is_spell() || card->is_building() || card->is_artifact())
    return card;
  const RefActor* row = card->ref_card();
  engine::LogError("unknown deck item : {0}", row != nullptr ? row->type : 0);
  return nullptr;
}

// A rookie battle may bar the seer: its slot shows the card but plays nothing.
bool RookieSeerLocked() {
  const MatchManager* match = MatchManager::instance();
  // The setting is a float cut down to an integer, so 0 and fractions such as 0.5 both bar the
  // seer, while 1 allows it.
  return match != nullptr && match->is_rookie_battle() &&
         static_cast<int32_t>(RefClientConfig::GetFloat("trainning_league_can_use_scan")) == 0;
}

}  // namespace

UICardDeck::~UICardDeck() {
  // Uninstalls only itself: if another hand has been installed in the meantime, that one stays
  // current.
  if (&BattleHand::current() == this) BattleHand::Install(nullptr);
}

void UICardDeck::InitSingleton() {
  UISingleton<UICardDeck>::InitSingleton();
  if (tooltip != nullptr) {
    tooltip->InitSingleton();
    tooltip->InitUserData();
  }
}

// Resets the hand for a new match. The order matters: the old selection, timers and flights go
// first, then the configured slot count is read, and Bind comes last because it depends on that
// count and on the reset revision.
void UICardDeck::PrepareBattle() {
  DeselectAll();
  increase_pop_left_ = 0.0f;
  ready_left_ = 0.0f;
  if (tooltip != nullptr) tooltip->PrepareBattle();
  // A negative revision marks the next Bind as the first of the match, so the opening hand is
  // placed without flights or reveals.
  bound_revision_ = -1;
  // No random card is on its way at the start (a fresh 0 would send the
  // next one's presentation to slot 0).
  random_slot_index_ = -1;
  pending_reveal_ = nullptr;
  // Flights of the last match end here, telling no slot of this one.
  for (auto& [ref_id, fly] : dic_temp_move_obj_) {
    (void)ref_id;
    // The reference may no longer give an object when the flight has already ended; only one that
    // is still there needs its callback cleared and its object deleted.
    if (UIMoveToObj* live = fly.get()) {
      live->SetCallback(nullptr, {});
      GameObjectCache::Delete(engine::Ref<engine::Transform>(&live->transform()));
    }
  }
  dic_temp_move_obj_.clear();
  if (random_effect != nullptr) random_effect->Stop();
  // The clamp keeps later loops inside the deck part of `items`: a configured 12 becomes 8, and -1
  // becomes 0.
  config_deck_count_ =
      std::clamp(static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_DeckCount)), 0, kDeckSlots);
  for (UICardDeck_Item* item : items) item->Prepare();
  if (upgrade != nullptr) upgrade->Init();
  if (btn_return != nullptr) btn_return->Init();
  const int32_t type = hand_match::Type();
  if (castle_info_root != nullptr)
    castle_info_root->SetActive(type == hand_match::kChallenge || type == hand_match::kSingle);
  RefreshCastleHpGauge();
  ApplyLayout();
  BindTeamPanels();
  Bind();
}

// Outside a live team match the list stays empty, and passing it on is still necessary: that is
// what makes BindAllies hide both panels.
void UICardDeck::BindTeamPanels() {
  const MatchManager* match = MatchManager::instance();
  MatchBrain* player = match != nullptr ? match->player() : nullptr;
  std::vector<MatchBrain*> team;
  const bool live_team = player != nullptr && match->match_type() == hand_match::kTeam && !match->is_replay();
  if (live_team) match->getMyTeamBrains(player->team_type(), team);
  BindAllies(team, player);
}

// Packs the allies without gaps: for a team of A, the player and B, panel 0 gets A and panel 1
// gets B. A panel missing from the scene still uses up its ally, so the others keep their places.
void UICardDeck::BindAllies(const std::vector<MatchBrain*>& team, const MatchBrain* player) {
  size_t panel = 0;
  for (MatchBrain* member : team) {
    if (member == player || member == nullptr || panel >= arr_team_deck.size()) continue;
    if (arr_team_deck[panel] != nullptr) arr_team_deck[panel]->InitBattle(member, hand_match::kTeam);
    ++panel;
  }
  // Panels without an ally (every other match) hide.
  for (; panel < arr_team_deck.size(); ++panel) {
    if (arr_team_deck[panel] != nullptr) arr_team_deck[panel]->InitBattle(nullptr, hand_match::kTeam);
  }
}

// Rebuilds the slots from the deck. With no deck yet it returns before touching bound_revision_,
// so the bind that finally succeeds still counts as the first.
void UICardDeck::Bind() {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const MatchCardDeck* deck = player != nullptr ? player->card_deck() : nullptr;
  if (deck == nullptr) return;
  const bool first = bound_revision_ < 0;
  bound_revision_ = deck->deck_revision();
  for (size_t i = 0; i < items.size(); ++i) {
    BattleHand::Slot& slot = items[i]->slot;
    // Both states must be read before the slot is cleared below, since they decide whether the
    // card is new and whether it replaced the random button.
    const bool was_empty = items[i]->empty();
    const bool was_random_btn = items[i]->is_random_btn();
    slot = {};
    items[i]->BindSkills(nullptr, nullptr);
    const int index = static_cast<int>(i);
    // A deck_index of -1 marks a slot that is no deck slot; OnClickItem ignores taps on such a
    // slot while it is empty. BindDefaultSpell sets its own value afterwards.
    items[i]->deck_index = index < kDeckSlots ? index : -1;
    // Tested ahead of the ranges below: this position is past them all and would otherwise reach
    // the last branch and be bound as a map-focus slot.
    if (index == kDefaultSpellItem) {
      BindDefaultSpell(*deck);
      if (!first && was_empty && slot.card != nullptr) OnCardArrived(*items[i], false);
    } else if (index < kDeckSlots) {
      // Slots past the configured count are not the hand's.
      slot.card = index < config_deck_count_ ? KnownKind(deck->card(index)) : nullptr;
      // Only an empty slot that gained a card counts as an arrival. A card replaced directly by
      // another one changes without a flight.
      if (!first && was_empty && slot.card != nullptr) OnCardArrived(*items[i], was_random_btn);
      if (index == kDefaultSpellDeckIndex) DrawSeerLock(*items[i]);
    } else if (index < kDeckSlots + 2) {
      // Positions 8 and 9 map to built-in cards 0 and 1.
      slot.card = deck->builtin_cards()[i - kDeckSlots].get();
    } else if (index == kHeroSlot) {
      slot.card = deck->hero();
    } else if (MatchCard_Hero* hero = index == kSkillSlot ? deck->hero() : nullptr) {
      // The skill slot carries a skill and no card, so code reading slot.card must expect null
      // here and go by slot.kind.
      slot.kind = SlotKind::HeroSkill;
      slot.skill = hero->skill(Const::HeroSkillType_Active);
      items[i]->BindSkills(slot.skill, hero->skill(Const::HeroSkillType_CancelActive));
      const RefActor* row = hero->ref_card();
      if (items[i]->icon != nullptr && row != nullptr) items[i]->icon->set_sprite(row->skill_icon);
    } else if (MatchCard_Hero* hero = deck->hero()) {
      // A skill slot without a hero also falls through to this test, but the hero is null here as
      // well, so it simply stays cleared.
      slot.kind = SlotKind::FocusMap;
      slot.skill = hero->skill(Const::HeroSkillType_FocusMap);
      items[i]->BindSkills(slot.skill, nullptr);
      if (items[i]->icon != nullptr) items[i]->icon->set_sprite("icon_focus_map");
    }
  }
  // A slot whose card left the hand is no longer selected.
  if (cur_selected_ != nullptr && cur_selected_->empty()) DeselectAll();
  // The copies stand for slots whose contents were just rewritten, so they are brought up to date
  // after the loop and after any deselection.
  for (UICardDeck_Item_Selected* copy : selected_copies) {
    if (copy != nullptr) copy->Follow();
  }
  // The steps below react to a change in the hand, which the opening deal is not.
  if (first) return;
  FollowUnlockBoard();
  HoldFirstEmpty();
}

// Works out whether the deck has an entry just past the configured slots. With 6 configured slots
// and 7 deck entries, this slot takes index 6; with 6 entries there is no room, so it gets -1, no
// card, and is hidden.
void UICardDeck::BindDefaultSpell(const MatchCardDeck& deck) {
  UICardDeck_Item& item = *items[kDefaultSpellItem];
  item.tower_slot = true;
  const MatchManager* match = MatchManager::instance();
  const bool map_3v3 = match != nullptr && match->is_3v3_map_style();
  // The deck reaches past its slots: the default spell's place (or the
  // tower slot while it holds nothing). Never on a team-style map.
  const bool room = !map_3v3 && config_deck_count_ < static_cast<int32_t>(deck.cards().size());
  item.deck_index = room ? config_deck_count_ : -1;
  item.slot.card = room ? KnownKind(deck.card(config_deck_count_)) : nullptr;
  if (item.deck_index == kDefaultSpellDeckIndex) DrawSeerLock(item);
  item.gameObject()->SetActive(room);
}

// Called on each bind with the result either way, so a lock left from an earlier card is lifted
// once the slot holds another card or none.
void UICardDeck::DrawSeerLock(UICardDeck_Item& item) {
  const MatchCard* card = item.slot.card;
  item.SetLockEvent(card != nullptr && card->ref_id() == Const::ActorID_Spell_Seer && RookieSeerLocked());
}

// The null test matters because default_spell_item() is itself null in a short hand, and two nulls
// would compare equal. The index test excludes the slot while it is hidden for lack of room.
bool UICardDeck::IsTowerSlot(const UICardDeck_Item* item) const {
  return item != nullptr && item == default_spell_item() && item->deck_index >= 0 && item->empty();
}

// Counts the filled slots and holds the next empty one on a non-zero even count in the casual
// random mode: 2 or 4 cards hold it, while 0, 1 or 3 do not. A full hand has nothing to hold,
// though the unlock copy may still be hidden.
void UICardDeck::HoldFirstEmpty() {
  int32_t count = 0;
  for (int32_t i = 0; i < config_deck_count_; ++i) count += items[static_cast<size_t>(i)]->empty() ? 0 : 1;
  const bool hold = UICardDeck_Item::CasualRandomMode() && count % 2 == 0 && count != 0;
  if (hold && item_selected_unlock != nullptr) item_selected_unlock->Hide();
  UICardDeck_Item* first_empty = GetFirstEmptySlot();
  if (first_empty == nullptr) return;
  // The reveal of the drawn card lets it go (UICardDeck_Item_RandomEffect).
  if (random_slot_index_ != -1 || hold) first_empty->update_lock = true;
}

// Ends the hold set by HoldFirstEmpty, but only in the casual random mode; in other modes the
// slots' locks are left as they are.
void UICardDeck::OnTownHallUpgraded() {
  // The empty slot's copy shows the new tier's frame.
  if (item_selected_unlock != nullptr && item_selected_unlock->shown()) {
    item_selected_unlock->Setup(*item_selected_unlock->item());
  }
  // The gauge is shown only in these two kinds of match, so the others skip the work.
  const int32_t type = hand_match::Type();
  if (type == hand_match::kChallenge || type == hand_match::kSingle) RefreshCastleHpGauge();
  if (upgrade != nullptr) upgrade->RefreshUpgradeCost(false);
  if (!UICardDeck_Item::CasualRandomMode()) return;
  if (UICardDeck_Item* first_empty = GetFirstEmptySlot()) first_empty->update_lock = false;
}

void UICardDeck::OnTownHallUpgradeStart(TownHall& hall, int32_t tier) {
  (void)tier;
  hall.SpawnUpgradeEffect();
  if (upgrade != nullptr) upgrade->RefreshUpgradeCost(true);
}

void UICardDeck::RefreshLevelInfo() {
  // The selected slot's label lies in its content, hidden under its copy.
  for (UICardDeck_Item* item : items) item->RefreshLevelInfo();
  for (UICardDeck_Item_Selected* copy : selected_copies) {
    if (copy != nullptr && copy->copy != nullptr) copy->copy->RefreshLevelInfo();
  }
}

// Writes both the label and the gauge: 750 of 1000 hit points gives a percentage of 75. A maximum
// of 0 yields 0 instead of a division by zero, and without a hall the last values stay on screen.
void UICardDeck::RefreshCastleHpGauge() {
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  const BaseActor* hall = player != nullptr ? player->town_hall_actor() : nullptr;
  if (hall == nullptr) return;
  const float max = static_cast<float>(hall->hp_max());
  const float percent = max > 0.0f ? static_cast<float>(hall->hp()) / max * 100.0f : 0.0f;
  if (text_castle_hp != nullptr) text_castle_hp->set_text(NumberFormat::Format(percent, "F1") + "%");
  if (gauge_castle_hp != nullptr) gauge_castle_hp->set_fillAmount(hall->hp_ratio());
}

void UICardDeck::OnHitCastle() {
  if (animator_hit_castle != nullptr) animator_hit_castle->SetTrigger(engine::NameHash("hit_castle"));
}

void UICardDeck::StartAttentionEffect(int32_t type) {
  // Besides ignoring unknown types, this keeps kMineItem + type on the mine or the camp when it is
  // used as an index below.
  if (type != 0 && type != 1) return;
  engine::Animator* shake = type == 0 ? animator_mine_item : animator_camp_item;
  if (shake != nullptr) shake->SetTrigger(engine::NameHash("error"));
  // The copy over the selected built-in slot shakes with it.
  const UICardDeck_Item_Selected* copy = selected_copies[static_cast<size_t>(UICardDeck_Item_Selected::Kind::Construct)];
  if (copy != nullptr && copy->shown() && cur_selected_ == items[static_cast<size_t>(kMineItem + type)] &&
      animator_select_construct != nullptr) {
    animator_select_construct->SetTrigger(engine::NameHash("error"));
  }
}

// Looks only at slots that are both configured and shown by the layout: with 6 configured and 4
// shown, an empty slot 4 or 5 does not keep the board open. The default spell slot is not
// searched.
void UICardDeck::FollowUnlockBoard() {
  if (!BoardShown()) return;
  UICardDeck_Item* next = nullptr;
  for (int32_t i = 0; i < config_deck_count_ && i < layout_.deck_slots && next == nullptr; ++i) {
    if (items[static_cast<size_t>(i)]->empty()) next = items[static_cast<size_t>(i)];
  }
  if (next != nullptr) {
    SelectUnlock(next);
    return;
  }
  DeselectAll();
  if (close_unlock_board) close_unlock_board();
}

void UICardDeck::PlayUIAnimation(int32_t index) {
  // SetVisible may have switched the hand off; asking for an animation brings it back.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (index == 2) {
    if (animator_hand != nullptr) animator_hand->SetTrigger(engine::NameHash("match_over"));
    cur_selected_ = nullptr;
    HideAllSelected();
  } else if (index == 1) {
    if (animator_hand != nullptr) animator_hand->SetTrigger(engine::NameHash("start"));
    // A replay plays its log: it tells the match nothing.
    const MatchManager* match = MatchManager::instance();
    // Update counts this down and then sends the ready message. A new PrepareBattle sets it to 0,
    // which drops a message not yet sent.
    if (match != nullptr && !match->is_replay()) ready_left_ = kReadyDelaySeconds;
  }
}

namespace {

constexpr int32_t kSkillActive = engine::NameHash("active");

// Waits in real time, so a slowed or paused game clock does not stretch the delay. The animator
// and the skill slot are looked up after the wait, so the routine uses what the hand holds by
// then.
engine::Routine SkillUIAnimationLater(UICardDeck* deck, float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  if (deck->animator_hero_skill != nullptr) {
    deck->animator_hero_skill->SetTrigger(kSkillActive);
    deck->animator_hero_skill->Play("active");
  }
  UICardDeck_Item* skill = deck->items.size() > static_cast<size_t>(UICardDeck::kSkillItem)
                               ? deck->items[static_cast<size_t>(UICardDeck::kSkillItem)]
                               : nullptr;
  if (skill != nullptr && skill->eff_able_skill != nullptr) skill->eff_able_skill->SetActive(true);
}

}  // namespace

void UICardDeck::StartSkillUIAnimation(float delay) { StartCoroutine(SkillUIAnimationLater(this, delay)); }

void UICardDeck::HideSkillReadyEffect() {
  // The size test guards the index below for a hand built with fewer slots than the full set.
  if (items.size() <= static_cast<size_t>(kSkillItem)) return;
  UICardDeck_Item* skill = items[static_cast<size_t>(kSkillItem)];
  if (skill != nullptr && skill->eff_able_skill != nullptr) skill->eff_able_skill->SetActive(false);
}

void UICardDeck::PlayIncreasePop() {
  if (animator_pop != nullptr) animator_pop->SetTrigger(engine::NameHash("increase_pop"));
  // A second call during the animation starts the half second again, so the count is refreshed
  // once, after the last one.
  increase_pop_left_ = kIncreasePopSeconds;
}

// The two countdowns run before the player is checked, so the ready message goes out even while
// there is no player or deck to show.
void UICardDeck::Update() {
  if (ready_left_ > 0.0f) {
    ready_left_ -= engine().time().deltaTime();
    // Fires once per countdown: a step from 0.01 to -0.006 sends the message, and the outer test
    // fails from the next frame on.
    if (ready_left_ <= 0.0f && send_match_ready) send_match_ready();
  }
  if (increase_pop_left_ > 0.0f) {
    increase_pop_left_ -= engine().time().deltaTime();
    if (increase_pop_left_ <= 0.0f) {
      if (UIPlayerStatus* status = UIPlayerStatus::instance()) status->RefreshPopuluation();
    }
  }
  const MatchManager* match = MatchManager::instance();
  const MatchBrain* player = match != nullptr ? match->player() : nullptr;
  if (player == nullptr || player->card_deck() == nullptr) return;
  // A card that replaced the random button was made in the last frame's rebuild.
  if (UICardDeck_Item* reveal = pending_reveal_) {
    // Cleared first, so each queued reveal is tried a single time, whether or not ShowRandomEffect
    // accepts it.
    pending_reveal_ = nullptr;
    ShowRandomEffect(*reveal, true);
  }
  // Must stay below the reveal above: a card that Bind queues now is then shown in the next Update
  // and not in the frame that rebuilt it.
  if (player->card_deck()->deck_revision() != bound_revision_) Bind();
  for (UICardDeck_Item* item : items) item->Refresh();
  for (UICardDeck_Item_Selected* copy : selected_copies) {
    if (copy != nullptr && copy->shown()) copy->copy->Refresh();
  }
  if (item_selected_unlock != nullptr && item_selected_unlock->shown()) item_selected_unlock->copy->Refresh();
  DeselectHeroInField();
}

// A hero that went to the field (or is deploying) is no longer a choice:
// the selection and its enlarged copy go. The copy stands for the slot, so
// either being selected counts.
void UICardDeck::DeselectHeroInField() {
  // A selected hero skill or map focus has another slot kind and is left alone here, so the skill
  // can stay selected while its hero is in the field.
  const UICardDeck_Item* selected = cur_selected_;
  if (selected == nullptr || selected->slot.kind != SlotKind::Card) return;
  if (dynamic_cast<const MatchCard_Hero*>(selected->slot.card) == nullptr) return;
  const int32_t state = selected->hero_state();
  if (state == Const::HeroState_InField || state == UICardDeck_Item::kHeroDeploying) DeselectAll();
}

// From level 4 on everything is locked. Below that, a required id of 101 leaves only slots holding
// card 101 open; the skill and map-focus slots have no card, so they are locked too.
bool UICardDeck::Locked(const UICardDeck_Item& item) const {
  if (tutorial_lock_level_ > 3) return true;
  const MatchCard* card = item.slot.card;
  return tutorial_enable_unit_ != 0 && (card == nullptr || card->ref_id() != tutorial_enable_unit_);
}

// Resolves a tap in stages: first the copy over the empty slot, then an enlarged copy turned into
// the slot it covers, then the touch checks, then empty slots, and only at the end the selection
// itself.
void UICardDeck::OnClickItem(UICardDeck_Item* item) {
  // A tap on the empty slot's copy closes the board it stands for.
  if (item_selected_unlock != nullptr && item != nullptr && item == item_selected_unlock->copy) {
    if (tutorial_lock_level_ > 2) return;
    if (BoardShown() && close_unlock_board) close_unlock_board();
    item_selected_unlock->Hide();
    return;
  }
  // A tap on the copy is a tap on the slot it covers.
  for (UICardDeck_Item_Selected* copy : selected_copies) {
    if (copy != nullptr && item != nullptr && item == copy->copy) item = copy->item();
  }
  if (item == nullptr || !UICardDeck_Item::TouchAllowed(*item)) return;
  // Empty deck slots lead to the unlock path before the tutorial's card lock is checked;
  // SelectUnlock applies its own level limit.
  if (item->empty()) {
    if (item->deck_index >= 0) OnClickUnlock(item);
    return;
  }
  // The tutorial's lock: not even the touch sound. A slot that cannot be
  // played (a dead hero, a locked or unlocking card) takes no tap either.
  if (Locked(*item) || !item->slot.interactable) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  // Closed before the new copy is set up: OnCloseUnlockBoard hides all copies, so closing the
  // board later could take the new one down with it.
  if (BoardShown() && close_unlock_board) close_unlock_board();
  // Has to be compared before DeselectAll, which clears cur_selected_; otherwise a second tap
  // would select the slot again instead of releasing it.
  const bool again = item == cur_selected_;
  DeselectAll();
  if (again) return;
  cur_selected_ = item;
  item->SetSelected(true);
  UICardDeck_Item_Selected::Kind kind{};
  // A slot for which KindFor finds no kind is still selected, just without an enlarged copy.
  if (UICardDeck_Item_Selected::KindFor(*item, kind)) {
    if (UICardDeck_Item_Selected* copy = selected_copies[static_cast<size_t>(kind)]) copy->Setup(*item);
  }
}

void UICardDeck::OnClickUnlock(UICardDeck_Item* item) {
  if (item == nullptr || !item->slot.interactable) return;
  MatchPresentation::current().PlayUISound(Const::UISound_Default_Touch01);
  if (item->is_random_btn() && UICardDeck_Item::CasualRandomMode()) {
    // The random button draws in place: the next slot holds its picture
    // until the drawn card is shown.
    random_slot_index_ = item->deck_index;
    // With the button in slot 2, slot 3 is held if it is empty. For the last configured slot, the
    // bound is tested first, so no slot beyond the configured ones is touched.
    const size_t next = static_cast<size_t>(item->deck_index) + 1;
    if (static_cast<int32_t>(next) < config_deck_count_ && items[next]->empty()) items[next]->update_lock = true;
    return;
  }
  SelectUnlock(item);
}

// Shared by taps and by FollowUnlockBoard when an open board moves on. DeselectAll comes first
// because it also hides the unlock copy, which is then set up over the new slot.
void UICardDeck::SelectUnlock(UICardDeck_Item* item) {
  if (tutorial_lock_level_ > 2 || item == nullptr) return;
  DeselectAll();
  if (item_selected_unlock != nullptr) item_selected_unlock->Setup(*item);
  if (IsTowerSlot(item)) {
    if (open_tower_board) open_tower_board(item->deck_index);
    return;
  }
  if (open_unlock_board) open_unlock_board(item->deck_index);
}

// Hiding the copies is enough: SelectUnlock already cleared cur_selected_ when it opened the
// board.
void UICardDeck::OnCloseUnlockBoard() { HideAllSelected(); }

// Chooses how a new card appears: a reveal left to the next Update, an immediate placement, or a
// flight. Callers pass a slot that already holds its card.
void UICardDeck::OnCardArrived(UICardDeck_Item& item, bool was_random_btn) {
  // The casual mode's random button turned into its card: revealed in place.
  if (was_random_btn) {
    pending_reveal_ = &item;
    return;
  }
  const int32_t type = hand_match::Type();
  // Challenge and single-player hands are dealt, not filled: no flight.
  if (type == hand_match::kChallenge || type == hand_match::kSingle) {
    item.OnRegisterCardItem();
    return;
  }
  StartAddEffect(item);
}

// Needs a card in the slot, since its reference data is read without a null test. The slot is told
// that the effect begins, and OnAddEffectCompleted is the counterpart, called by the flight or
// directly when no flight can be made.
void UICardDeck::StartAddEffect(UICardDeck_Item& item) {
  item.OnStartAddEffect();
  // A reveal still under way ends: the slot it covered shows its card again.
  if (random_effect != nullptr) random_effect->Stop();
  move_param.destroy_delay_time = 0.0f;
  move_param.callback_name = "OnAddEffectCompleted";
  move_param.obj_base = add_effect_source;
  move_param.dest_tr = &item.transform();
  move_param.callback_obj = item.gameObject();
  item.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  UIMoveToObj* fly = move_param.CreateMoveFader();
  if (fly == nullptr) {
    // Nothing can fly: the card lands at once rather than leave its slot empty.
    item.OnAddEffectCompleted();
    return;
  }
  // From where the card was picked, bending by the flight's gravity.
  engine::Transform* parent = item.transform().parent();
  // The picked position is in world space while the slot's is local to its parent, so it is
  // converted before the two are subtracted. Without a parent, it is used as it is.
  const Vector3f start = parent != nullptr ? parent->InverseTransformPoint(pos_unlock_pos_) : pos_unlock_pos_;
  const Vector3f dest = item.transform().localPosition();
  fly->start_pos = start;
  fly->transform().SetLocalPosition(start);
  // Bends sideways towards the slot but vertically away from it. From (0, 100) to (40, 20) with
  // both gravities at 0.5, x is 0 + 40 * 0.5 = 20 and y is 100 + 80 * 0.5 = 140, above the start.
  fly->force = {start.x + (dest.x - start.x) * move_param.gravity_x, start.y - (dest.y - start.y) * move_param.gravity_y,
                start.z};
  const MatchCard* card = item.slot.card;
  const RefActor* row = card->ref_card();
  if (auto* image = fly->gameObject()->GetComponent<engine::Image>()) {
    // A card still counted as random flies under the random picture, so its identity is not given
    // away before the reveal.
    image->set_sprite(random_slot_index_ != -1 ? std::string("icon_card_random") : row != nullptr ? row->icon : std::string());
  }
  const int32_t ref_id = card->ref_id();
  // Flights are kept by card id, one entry each, so an earlier flight of the same card must be
  // dealt with before the new one takes its entry.
  if (UIMoveToObj* other = temp_move_obj(ref_id)) {
    // The earlier flight of this card goes on to this slot; the slot it
    // was bound for shows its card at once instead of waiting for nothing.
    engine::GameObject* bound = other->callback_object();
    other->SetCallback(item.gameObject(), "OnAddEffectCompleted");
    RemoveTempMoveObj(ref_id);
    // When the earlier flight was already bound for this slot, nothing is completed early, because
    // this slot is still waiting for its card.
    if (bound != nullptr && bound != item.gameObject()) {
      if (auto* slot = bound->GetComponent<UICardDeck_Item>()) slot->OnAddEffectCompleted();
    }
  }
  // Recorded before the start, so temp_move_obj already finds the flight when it begins to move.
  dic_temp_move_obj_[ref_id] = engine::Ref<UIMoveToObj>(fly);
  fly->StartMove();
}

// Gives null both for a card with no entry and for an entry whose flight object no longer exists.
UIMoveToObj* UICardDeck::temp_move_obj(int32_t ref_id) const {
  auto it = dic_temp_move_obj_.find(ref_id);
  return it != dic_temp_move_obj_.end() ? it->second.get() : nullptr;
}

// Starts the reveal only if the first slot holding this card is the one the draw was made for.
// With the same card in slots 1 and 4 and a draw for slot 4, the search stops at 1 and nothing is
// revealed.
void UICardDeck::ShowRandomEffect(UICardDeck_Item& slot, bool unlock_slot) {
  int32_t index = -1;
  const int32_t ref_id = slot.slot.card != nullptr ? slot.slot.card->ref_id() : 0;
  for (int32_t i = 0; i < kDeckSlots && index < 0 && static_cast<size_t>(i) < items.size(); ++i) {
    const MatchCard* card = items[static_cast<size_t>(i)]->slot.card;
    if (card != nullptr && card->ref_id() == ref_id) index = i;
  }
  // The separate test for -1 is needed because the search also gives -1 when no slot matches, and
  // the two would otherwise count as equal.
  if (random_slot_index_ == -1 || index != random_slot_index_) return;
  bool casual_option = false;
  // Applies the same even-count rule as HoldFirstEmpty, but not to a reveal in place: Update
  // passes true for unlock_slot, so the option stays false there.
  if (UICardDeck_Item::CasualRandomMode() && !unlock_slot) {
    int32_t count = 0;
    for (int32_t i = 0; i < config_deck_count_; ++i) count += items[static_cast<size_t>(i)]->empty() ? 0 : 1;
    casual_option = count % 2 == 0 && count != 0;
  }
  if (random_effect != nullptr) {
    random_effect->transform().SetPosition(slot.transform().position());
    random_effect->Setup(slot, casual_option);
  }
  // The draw is used up even when the hand has no reveal effect, so a repeated call returns early
  // and HoldFirstEmpty stops holding a slot for it.
  random_slot_index_ = -1;
}

bool UICardDeck::IsDirectingRandom() const { return random_effect != nullptr && random_effect->running(); }

UICardDeck_Item_Selected* UICardDeck::shown_copy() const {
  for (UICardDeck_Item_Selected* copy : selected_copies) {
    if (copy != nullptr && copy->shown()) return copy;
  }
  return nullptr;
}

// With 6 configured slots, 0 to 5 give deck slots, 6 gives the default spell slot and 7 gives
// null. The equality is tested first, so with 8 configured slots index 8 means the default spell
// and not the mine.
UICardDeck_Item* UICardDeck::GetDeckItem(int32_t index) const {
  if (index == config_deck_count_) return default_spell_item();
  return index >= 0 && index < config_deck_count_ && static_cast<size_t>(index) < items.size()
             ? items[static_cast<size_t>(index)]
             : nullptr;
}

// Goes by the configured count alone, so it can return a slot the layout does not show, unlike the
// search in FollowUnlockBoard.
UICardDeck_Item* UICardDeck::GetFirstEmptySlot() const {
  for (int32_t i = 0; i < config_deck_count_ && static_cast<size_t>(i) < items.size(); ++i) {
    if (items[static_cast<size_t>(i)]->empty()) return items[static_cast<size_t>(i)];
  }
  return nullptr;
}

std::vector<UICardDeck_Item*> UICardDeck::GetEmptySlotList() const {
  std::vector<UICardDeck_Item*> list;
  for (int32_t i = 0; i < config_deck_count_ && static_cast<size_t>(i) < items.size(); ++i) {
    if (items[static_cast<size_t>(i)]->empty()) list.push_back(items[static_cast<size_t>(i)]);
  }
  return list;
}

// Covers the configured slots only: a card in the default spell slot gives -1, and of duplicates
// the lowest index wins.
int32_t UICardDeck::GetSlotIndex(int32_t card_ref_id) const {
  for (size_t i = 0; i < items.size() && static_cast<int32_t>(i) < config_deck_count_; ++i) {
    const MatchCard* card = items[i]->slot.card;
    if (card != nullptr && card->ref_id() == card_ref_id) return static_cast<int32_t>(i);
  }
  return -1;
}

// Points into the item's own slot, which Bind rewrites in place, so a pointer kept across frames
// may show another card or none.
const BattleHand::Slot* UICardDeck::selected() const { return cur_selected_ != nullptr ? &cur_selected_->slot : nullptr; }

// Takes the hits in the order given and lets the first one on the hand decide. If that slot is
// empty the answer is null, without looking at hits further down the list.
const BattleHand::Slot* UICardDeck::FindRaycastHit(const std::vector<engine::RaycastResult>& hits) const {
  for (const engine::RaycastResult& hit : hits) {
    // The copy stands over its slot: a drag from it is a drag from the slot.
    for (const UICardDeck_Item_Selected* copy : selected_copies) {
      if (copy != nullptr && copy->shown() && hit.gameObject == copy->gameObject())
        return copy->item()->empty() ? nullptr : &copy->item()->slot;
    }
    for (const UICardDeck_Item* item : items) {
      if (hit.gameObject == item->gameObject()) return item->empty() ? nullptr : &item->slot;
    }
  }
  return nullptr;
}

void UICardDeck::DeselectAll() {
  cur_selected_ = nullptr;
  // Clears the mark on every slot and not just the current one, so no slot stays marked if it
  // differs from cur_selected_.
  for (UICardDeck_Item* item : items) item->SetSelected(false);
  HideAllSelected();
}

void UICardDeck::HideAllSelected() {
  for (UICardDeck_Item_Selected* copy : selected_copies) {
    if (copy != nullptr) copy->Hide();
  }
  if (item_selected_unlock != nullptr) item_selected_unlock->Hide();
}

void UICardDeck::DeselectFocusMap() {
  if (cur_selected_ != nullptr && cur_selected_->slot.kind == SlotKind::FocusMap) DeselectAll();
}

void UICardDeck::SetVisible(bool visible) { gameObject()->SetActive(visible); }

void UICardDeck::OnDropUseCardItem(int32_t slot_index) {
  // Goes through GetDeckItem, so an index equal to the configured count reaches the default spell
  // slot, and an index with no slot is ignored.
  if (UICardDeck_Item* item = GetDeckItem(slot_index)) item->OnDropUseCardItem();
}
