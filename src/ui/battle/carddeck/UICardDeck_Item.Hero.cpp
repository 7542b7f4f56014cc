// The hero's slots: the hero (faded while in the field, greyed with its
// revival seconds while dead, its health gauge cut into its parts), its
// active skill (or the cancel of it), and the map focus.

#include <string>

#include "actors/BaseActor.h"
#include "actors/units/Hero.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/cards/MatchHeroSkill_AttackCount.h"
#include "match/cards/MatchHeroSkill_Stackable.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/constants/Const.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"

namespace {

constexpr float kInFieldAlpha = 0.35f;

// Null when there is no player, no actor, or the actor is not a Hero.
const Hero* HeroActor(const MatchBrain* player) {
  return player != nullptr ? dynamic_cast<const Hero*>(player->hero_actor()) : nullptr;
}

}  // namespace

// What the actor does that no counter tells: deploying, returning, on its
// way to use its skill, able to cancel it.
int32_t UICardDeck_Item::HeroActorFlags(const MatchBrain* player) const {
  // A card other than the hero's reports 0, so the hero's doings never show in its flags; skill
  // slots pass on.
  if (slot.kind == BattleHand::SlotKind::Card && hero_card() == nullptr) return 0;
  const BaseActor* actor = player != nullptr ? player->hero_actor() : nullptr;
  if (actor == nullptr) return 0;
  const Hero* hero = dynamic_cast<const Hero*>(actor);
  // Bit 1 marks that an actor exists, which keeps an idle hero (1) apart from none (0). A
  // deploying hero gives 1 + 2 = 3; bits 8 and 16 need the actor to be a Hero.
  return 1 | (actor->is_deploying() ? 2 : 0) | (actor->is_returning() ? 4 : 0) |
         (hero != nullptr && hero->is_moving_for_use_active_skill() ? 8 : 0) |
         (hero != nullptr && hero->can_cancel_active_skill() ? 16 : 0);
}

// Doubles as the test for a hero slot: null for skill slots and for all other cards.
const MatchCard_Hero* UICardDeck_Item::hero_card() const {
  return slot.kind == BattleHand::SlotKind::Card ? dynamic_cast<const MatchCard_Hero*>(slot.card) : nullptr;
}

void UICardDeck_Item::RefreshHeroSlot(const MatchBrain* player, bool fresh) {
  const MatchCard_Hero* hero = hero_card();
  if (hero == nullptr) return;
  const BaseActor* actor = player != nullptr ? player->hero_actor() : nullptr;
  hero_state_ = hero->state();
  // The card's state is InField during deployment too, so the actor is asked to tell the two
  // apart. Both count as in the field below.
  if (hero_state_ == Const::HeroState_InField && actor != nullptr && actor->is_deploying()) hero_state_ = kHeroDeploying;
  const bool in_field = hero_state_ == Const::HeroState_InField || hero_state_ == kHeroDeploying;
  const bool dead = hero_state_ == Const::HeroState_OnDeck_Dead;
  if (canvas_group != nullptr) canvas_group->set_alpha(in_field ? kInFieldAlpha : 1.0f);
  // The empty name takes the grey off again once the hero is no longer dead.
  if (icon != nullptr) icon->set_materialName(dead ? GreyBright() : std::string());
  if (gauge_root != nullptr) gauge_root->SetActive(!dead);
  // Only takes the permission away; outside the field the slot keeps the value it already had.
  if (in_field) slot.interactable = false;
  if (gauge_hp != nullptr) gauge_hp->SetGauge(hero->hp_ratio(), fresh);
  const RefActorBasePower* power = hero->ref_base_power();
  // Without a power row the gauge gets 0 parts and so no lines.
  RefreshHpGrid(power != nullptr ? power->hp_grid : 0);
}

// The health gauge cut into `parts` equal parts by parts - 1 lines; the
// lines are kept and shown again rather than made anew.
void UICardDeck_Item::RefreshHpGrid(int32_t parts) {
  if (gauge_grid_root == nullptr) return;
  const int32_t lines = parts > 1 ? parts - 1 : 0;
  // The line count alone decides whether the grid is laid out again; 0 and 1 parts both mean no
  // lines.
  if (lines == shown_grid_lines_) return;
  shown_grid_lines_ = lines;
  ++grid_rebuilds_;
  auto* root = gauge_grid_root->GetComponent<engine::RectTransform>();
  const float width = root != nullptr ? root->rect().width : 0.0f;
  const float height = root != nullptr ? root->rect().height : 0.0f;
  for (size_t i = 0; i < grid_lines_.size(); ++i) grid_lines_[i]->SetActive(static_cast<int32_t>(i) < lines);
  for (int32_t i = 0; i < lines; ++i) {
    if (static_cast<size_t>(i) >= grid_lines_.size()) {
      engine::GameObject* line = engine::GameObject::Create("GridLine", gauge_grid_root);
      line->AddComponent<engine::RectTransform>();
      line->AddComponent<engine::Image>()->set_color({0.0f, 0.0f, 0.0f, 1.0f});
      grid_lines_.push_back(line);
    }
    auto* rect = grid_lines_[static_cast<size_t>(i)]->GetComponent<engine::RectTransform>();
    rect->SetSize({1.0f, height});
    // Steps one part at a time from minus half the width: a width of 100 in 4 parts puts the lines
    // at -25, 0 and 25.
    rect->SetAnchoredPosition({-width * 0.5f + width / static_cast<float>(parts) * static_cast<float>(i + 1), 0.0f});
  }
}

// Picks the state first, then derives the offered skill, the permission to press and the look from
// it. A slot with no bound skill counts as in the deck: grey and not interactable.
void UICardDeck_Item::RefreshSkillSlot(const MatchBrain* player) {
  if (slot.kind == BattleHand::SlotKind::Card) return;
  MatchHeroSkill* skill = bound_skill_;
  int32_t state = skill == nullptr ? kSkillInDeck : kSkillUse;
  if (slot.kind == BattleHand::SlotKind::HeroSkill && skill != nullptr) state = HeroSkillState(player);
  // The map focus has no stacks; it borrows this state to turn grey while a whole second of
  // cool-down remains.
  if (slot.kind == BattleHand::SlotKind::FocusMap && skill != nullptr && skill->remain_cool_time_second() >= 1)
    state = kSkillNoStack;
  // Must be stored before RefreshSkillGauge runs, which reads it.
  skill_state_ = state;
  // The cancel face offers the cancel skill; the battle screen orders what the slot offers.
  MatchHeroSkill* current = state == kSkillCancel && cancel_skill_ != nullptr ? cancel_skill_ : skill;
  slot.skill = current;
  slot.interactable = state == kSkillUse || state == kSkillCancel;
  const bool grey = state == kSkillInDeck || state == kSkillWillUse || state == kSkillNoStack;
  if (icon != nullptr) {
    icon->gameObject()->SetActive(state != kSkillCancel);
    icon->set_materialName(grey ? GreyBright() : std::string());
  }
  if (cancel_icon != nullptr) cancel_icon->gameObject()->SetActive(state == kSkillCancel);
  // Gets the skill now on offer, so the cancel face shows the cancel skill's cool-down, not the
  // bound one's.
  RefreshSkillGauge(current);
}

// The first match wins: not ready in the field, then on the way to use the skill, then cancelling,
// then stacks. Cool-down plays no part here; the gauge and the glow show it.
int32_t UICardDeck_Item::HeroSkillState(const MatchBrain* player) const {
  const auto* hero = player != nullptr ? player->hero() : nullptr;
  const BaseActor* actor = player != nullptr ? player->hero_actor() : nullptr;
  if (hero == nullptr || hero->state() != Const::HeroState_InField || actor == nullptr || actor->is_deploying() ||
      actor->is_returning())
    return kSkillInDeck;
  const Hero* hero_actor = HeroActor(player);
  if (hero_actor == nullptr) return kSkillInDeck;
  if (hero_actor->is_moving_for_use_active_skill()) return kSkillWillUse;
  // With a cancel skill bound the answer is settled here, without looking at stacks.
  if (cancel_skill_ != nullptr) return hero_actor->can_cancel_active_skill() ? kSkillCancel : kSkillUse;
  // The cast gives null for a skill that does not stack, which then counts as usable.
  const auto* stack = dynamic_cast<const MatchHeroSkill_Stackable*>(hero_actor->skill_active());
  return stack != nullptr && stack->stack_count() == 0 ? kSkillNoStack : kSkillUse;
}

// The cool-down gauge and seconds; a stackable skill's stacks; the ready
// glow once the skill may be used.
void UICardDeck_Item::RefreshSkillGauge(const MatchHeroSkill* skill) {
  // While the hero is on its way to use the skill, the gauge, texts and glow stay as last drawn.
  if (skill == nullptr || skill_state_ == kSkillWillUse) return;
  if (gauge_cooltime != nullptr) {
    gauge_cooltime->gameObject()->SetActive(true);
    gauge_cooltime->SetGauge(skill->cool_time_ratio(), false);
  }
  const int32_t seconds = skill->remain_cool_time_second();
  if (txt_remain_time != nullptr) {
    // The number is hidden below one second, so a 0 is never shown.
    txt_remain_time->gameObject()->SetActive(seconds >= 1);
    if (seconds >= 1) txt_remain_time->set_text(std::to_string(seconds));
  }
  const auto* stack = dynamic_cast<const MatchHeroSkill_Stackable*>(skill);
  const bool plain = stack == nullptr && dynamic_cast<const MatchHeroSkill_AttackCount*>(skill) == nullptr;
  if (txt_stack_count != nullptr) {
    txt_stack_count->gameObject()->SetActive(stack != nullptr);
    if (stack != nullptr) txt_stack_count->set_text(std::to_string(stack->stack_count()));
  }
  if (eff_able_skill == nullptr || skill_state_ == kSkillCancel) return;
  const auto* count = dynamic_cast<const MatchHeroSkill_AttackCount*>(skill);
  if (stack != nullptr) {
    // One stack is enough, even during a cool-down: 1 stack with 5 seconds left still glows.
    eff_able_skill->SetActive(stack->stack_count() >= 1);
  } else if (count != nullptr) {
    // Charged by attacks: glowing once the count is full.
    eff_able_skill->SetActive(count->current_count() >= count->max_count());
  } else if (plain || seconds >= 1) {
    // A skill with neither stacks nor an attack count goes by time alone: dark at 3 seconds, lit
    // at 0.
    eff_able_skill->SetActive(seconds < 1);
  }
}
