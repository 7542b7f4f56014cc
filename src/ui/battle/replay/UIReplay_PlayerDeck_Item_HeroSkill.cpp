/*
 * Drives two replay slot widgets, one for a hero's active skill and one for the return, each
 * switching between a use face and a cancel face. SetupMatchData looks up the skill pointers that
 * the later steps read. CheckState picks the face, ChangeState shows and hides the objects for it,
 * and UpdateGauge draws the cool-down of whichever skill belongs to cur_state_. CheckNeedUpdate
 * and InputsMoved detect changes by comparing revisions, each with its own remembered values, so a
 * change noticed by one is still seen by the other.
 */
#include "ui/battle/replay/UIReplay_PlayerDeck_Item_HeroSkill.h"

#include <charconv>
#include <typeinfo>
#include <string>
#include <string_view>

#include "actors/BaseActor.h"
#include "actors/units/Hero.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Gauge.h"

namespace {

// Compared with the hero card's own state, which is numbered separately from this widget's State_
// values, where 1 means in the deck.
constexpr int32_t kHeroInField = 1;

void SetShown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// Passes a null part on as a null object, which SetShown then ignores, so callers need no check of
// their own.
template <typename T>
engine::GameObject* ObjectOf(T* part) {
  return part != nullptr ? part->gameObject() : nullptr;
}

// The skill at that place of the hero's skill array, or none (logged).
const MatchHeroSkill* SkillAt(const MatchCard_Hero* hero, int32_t index, bool expected) {
  if (hero == nullptr) return nullptr;
  const auto& skills = hero->skills();
  const MatchHeroSkill* skill =
      index >= 0 && static_cast<size_t>(index) < skills.size() ? skills[static_cast<size_t>(index)].get() : nullptr;
  // Only a skill the caller expects is worth a warning; the cancel skills are optional and are
  // looked up with expected false.
  if (skill == nullptr && expected) engine::LogWarning("replay panel: hero {0} has no skill {1}", hero->ref_id(), index);
  return skill;
}

// The countdown shows whole seconds from 1 up.
void ShowCoolDown(const MatchHeroSkill* skill, UICardDeck_Item_Gauge* gauge, engine::Text* countdown, bool now) {
  // Without a skill the gauge and the countdown keep whatever they showed before.
  if (skill == nullptr) return;
  if (gauge != nullptr) gauge->SetGauge(skill->cool_time_ratio(), now);
  if (countdown == nullptr) return;
  const int32_t seconds = skill->remain_cool_time_second();
  countdown->gameObject()->SetActive(seconds >= 1);
  if (seconds < 1) return;
  // The count changes once a second; the gauge moves every frame.
  char digits[16];
  // to_chars writes no terminator, so the length comes from the end pointer: 12 seconds gives two
  // characters. An int32_t needs at most 11, which fits the 16.
  const auto end = std::to_chars(digits, digits + sizeof digits, seconds).ptr;
  const std::string_view text(digits, static_cast<size_t>(end - digits));
  if (countdown->text() != text) countdown->assign_text(text);
}

// The -1 for a missing skill matches the starting value in the input structs, so an absent skill
// alone does not count as a change.
int32_t RevisionOf(const MatchHeroSkill* skill) { return skill != nullptr ? skill->revision() : -1; }

// Reports a change once: the new revision is stored in the caller's field, so the next call with
// the same revision returns false.
bool SkillMoved(const MatchHeroSkill* skill, int32_t& revision) {
  if (skill == nullptr || skill->revision() == revision) return false;
  revision = skill->revision();
  return true;
}

}  // namespace

// ---- the active skill ----

void UIReplay_PlayerDeck_Item_HeroSkill::SetupMatchData(const MatchCard* card) {
  UIReplay_PlayerDeck_Item_Base::SetupMatchData(card);
  // Null when the card is not a hero card; SkillAt then gives null for both skills and CheckState
  // stays at State_Hero_In_Deck.
  hero_card_ = dynamic_cast<const MatchCard_Hero*>(card);
  skill_ = SkillAt(hero_card_, Const::HeroSkillType_Active, true);
  cancel_skill_ = SkillAt(hero_card_, Const::HeroSkillType_CancelActive, false);
  skill_revision_ = skill_ != nullptr ? skill_->revision() : 0;
  cancelable_ = cancel_skill_ != nullptr;
  cancel_skill_revision_ = cancelable_ ? cancel_skill_->revision() : 0;
}

void UIReplay_PlayerDeck_Item_HeroSkill::SetupBasic(const MatchCard* card) {
  const RefActor* row = card != nullptr ? card->ref_card() : nullptr;
  if (row == nullptr) return;
  if (image_icon != nullptr) image_icon->set_sprite(row->skill_icon);
  // The gauge draws over its own image, which needs the same sprite as the icon.
  if (gauge_cooltime_use != nullptr && gauge_cooltime_use->target != nullptr) gauge_cooltime_use->target->set_sprite(row->skill_icon);
}

// Without its skill the widget stays as for a hero in the deck.
int32_t UIReplay_PlayerDeck_Item_HeroSkill::CheckState() const {
  if (hero_card_ == nullptr || skill_ == nullptr || hero_card_->state() != kHeroInField) return State_Hero_In_Deck;
  const BaseActor* actor = player_ != nullptr ? player_->hero_actor() : nullptr;
  // A hero still deploying or already returning shows the same face as one in the deck, although
  // its card says it is in the field.
  if (actor == nullptr || actor->is_deploying() || actor->is_returning()) return State_Hero_In_Deck;
  // The cast is kept for the actor at that address while its class stays
  // (a pooled actor may come back at the same address).
  const std::type_info* type = &typeid(*actor);
  // The dynamic_cast runs only when the address or the class differs from the last look, since
  // CheckState is called repeatedly. The cached fields are mutable because CheckState is const.
  if (actor != cast_actor_ || type != cast_type_) {
    cast_actor_ = actor;
    cast_type_ = type;
    cast_hero_ = dynamic_cast<const Hero*>(actor);
  }
  // Offering the cancel takes both a cancel skill on the card and the hero's present consent;
  // otherwise the use face stays.
  if (cancelable_ && cast_hero_ != nullptr && cast_hero_->can_cancel_active_skill()) return State_Cancel;
  return State_Use;
}

bool UIReplay_PlayerDeck_Item_HeroSkill::CheckNeedUpdate() {
  bool moved = UIReplay_PlayerDeck_Item_Base::CheckNeedUpdate();
  // SkillMoved stands left of the || so that it runs even when something has already moved;
  // swapped, the short circuit would leave the stored revision behind and report the same change
  // again later.
  moved = SkillMoved(skill_, skill_revision_) || moved;
  if (cancelable_) moved = SkillMoved(cancel_skill_, cancel_skill_revision_) || moved;
  return moved;
}

bool UIReplay_PlayerDeck_Item_HeroSkill::InputsMoved() {
  // The state starts at -1 while CheckState gives 1 to 3, so the first comparison always reports a
  // change.
  const SkillInputs now{CheckState(), RevisionOf(skill_), RevisionOf(cancel_skill_)};
  if (now == skill_inputs_) return false;
  skill_inputs_ = now;
  return true;
}

void UIReplay_PlayerDeck_Item_HeroSkill::ChangeState(int32_t state) {
  // Any other state leaves the objects as they are.
  if (state != State_Hero_In_Deck && state != State_Use && state != State_Cancel) return;
  const bool cancel = state == State_Cancel;
  const std::string material = state == State_Hero_In_Deck ? UICardDeck_Item::GreyBright() : std::string();
  SetShown(ObjectOf(image_icon), !cancel);
  if (image_icon != nullptr) image_icon->set_materialName(material);
  if (gauge_cooltime_use != nullptr && gauge_cooltime_use->target != nullptr) {
    gauge_cooltime_use->target->gameObject()->SetActive(!cancel);
    gauge_cooltime_use->target->set_materialName(material);
  }
  SetShown(ObjectOf(cancel_icon), cancel);
  if (gauge_cooltime_cancel != nullptr && gauge_cooltime_cancel->target != nullptr) {
    gauge_cooltime_cancel->target->gameObject()->SetActive(cancel);
  }
  SetShown(tr_use, !cancel);
  SetShown(tr_cancel, cancel);
}

void UIReplay_PlayerDeck_Item_HeroSkill::UpdateGauge(bool update_now) {
  // Both faces write to the same countdown label, so only the skill of the current face may be
  // drawn.
  if (cur_state_ == State_Cancel) {
    ShowCoolDown(cancel_skill_, gauge_cooltime_cancel, txt_unlock_remain_time, update_now);
  } else {
    ShowCoolDown(skill_, gauge_cooltime_use, txt_unlock_remain_time, update_now);
  }
}

// ---- the return ----

void UIReplay_PlayerDeck_Return::Setup(const MatchCard* card) {
  UIReplay_PlayerDeck_Item_Base::Setup(card);
  return_cost_revision_ = player_ != nullptr ? player_->return_cost_revision() : 0;
}

void UIReplay_PlayerDeck_Return::SetupMatchData(const MatchCard* card) {
  UIReplay_PlayerDeck_Item_Base::SetupMatchData(card);
  // Forgets the last count, so that a revision counted for an earlier setup cannot pass for this
  // one.
  counted_revision_ = -1;
  const auto* hero = dynamic_cast<const MatchCard_Hero*>(card);
  skill_ = SkillAt(hero, Const::HeroSkillType_Return, true);
  cancel_skill_ = SkillAt(hero, Const::HeroSkillType_CancelReturn, false);
  skill_revision_ = skill_ != nullptr ? skill_->revision() : 0;
  cancel_revision_ = cancel_skill_ != nullptr ? cancel_skill_->revision() : 0;
}

int32_t UIReplay_PlayerDeck_Return::CheckState() const {
  // With 5 counted and the revision still 5, the return face stays without a walk; at 6 the units
  // are asked again. On the cancel face the walk is made on every call, which is how the end of
  // the return is noticed.
  if (player_ == nullptr) return State_Return;
  // Units start returning only through the return, which moves the
  // return-cost revision: while the button offers the return and that
  // revision stands, no unit can be called back yet. That saves a walk over
  // the team's units each frame (the member's mana moves every frame).
  if (cur_state_ == State_Return && counted_revision_ == player_->return_cost_revision()) return State_Return;
  counted_revision_ = player_->return_cost_revision();
  return player_->HasUnitsToCancelReturn() ? State_Cancel : State_Return;
}

bool UIReplay_PlayerDeck_Return::CheckNeedUpdate() {
  bool moved = UIReplay_PlayerDeck_Item_Base::CheckNeedUpdate();
  moved = SkillMoved(skill_, skill_revision_) || moved;
  moved = SkillMoved(cancel_skill_, cancel_revision_) || moved;
  // The return cost belongs to the member and not to a skill, so its revision is followed
  // separately here.
  if (player_ != nullptr && player_->return_cost_revision() != return_cost_revision_) {
    return_cost_revision_ = player_->return_cost_revision();
    moved = true;
  }
  return moved;
}

bool UIReplay_PlayerDeck_Return::InputsMoved() {
  const ReturnInputs now{RevisionOf(skill_), RevisionOf(cancel_skill_),
                         player_ != nullptr ? player_->return_cost_revision() : -1};
  const bool moved = !(now == return_inputs_);
  // Stored even when the cancel face forces a true result, so the comparison is up to date once
  // the return face is back.
  return_inputs_ = now;
  return moved || cur_state_ == State_Cancel;
}

void UIReplay_PlayerDeck_Return::ChangeState(int32_t state) {
  if (state != State_Return && state != State_Cancel) return;
  SetShown(tr_use, state == State_Return);
  SetShown(tr_cancel, state == State_Cancel);
}

void UIReplay_PlayerDeck_Return::UpdateGauge(bool update_now) {
  if (cur_state_ == State_Cancel) {
    ShowCoolDown(cancel_skill_, gauge_cancel, txt_unlock_remain_time, update_now);
  } else {
    ShowCoolDown(skill_, gauge_use, txt_unlock_remain_time, update_now);
  }
}
