// The deck view's card slots over the frames: the local team's cards show
// their unlock time and their spells' cool-down (the other side's never),
// the random spell follows its current draw, and an icon its animation
// left out of place is put back.

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardDeck.h"
#include "match/cards/MatchCard_Spell.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/status/UIOpponentDeck.h"

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kHalf{1, 1, 1, 0.5f};

// Whole seconds, halves rounded up as the label shows them.
std::string Seconds(float seconds) { return std::to_string(std::lround(seconds)); }

// Writes only on a change, since this is called from per-frame code, and accepts a label that is
// not set.
void SetText(engine::Text* label, const std::string& text) {
  if (label != nullptr && label->text() != text) label->set_text(text);
}

}  // namespace

bool UIOpponentDeck::LocalTeam() const { return brain_ != nullptr && brain_->isMyTeam(); }

// Falls back to 0 when no engine is current, so callers get a fixed time instead of a null access.
float UIOpponentDeck::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}

// Binds a slot to a card when DrawSlot draws its face. The old state is wiped first, so nothing
// from the previous card, such as a pending unlock, carries over. Both teams get the icon and the
// position check; only the local team goes on to the revisions and the unlock time.
void UIOpponentDeck::SetupCard(int32_t i, const MatchCard& card) {
  const auto at = static_cast<size_t>(i);
  engine::Image* icon = slot_icons[at];
  // The card's own face: neither its draw nor its skin.
  const RefActor* row = card.ref_real_card();
  if (icon != nullptr && row != nullptr && icon->sprite() != row->icon) icon->set_sprite(row->icon);
  SlotState& state = slot_state_[at];
  state = {};
  state.card = &card;
  SetText(slot_unlock_sec[at], "");
  if (slots[at] != nullptr && slots[at]->activeInHierarchy()) {
    if (slot_animators[at] != nullptr) slot_animators[at]->set_enabled(true);
    state.check_position_at = Now() + kPositionCheckSeconds;
  }
  if (!LocalTeam()) return;
  const MatchCardDeck* deck = brain_->card_deck();
  state.deck_revision = deck != nullptr ? deck->deck_revision() : -1;
  state.card_revision = card.revision();
  if (slot_cooltime[at] != nullptr) slot_cooltime[at]->set_fillAmount(0.0f);
  RefreshUnlockTime(i);
}

// Runs once a frame for each drawn slot. While the unlock count runs it returns early, as that
// count and the cool-down share one label. After that, the spell parts are refreshed only when
// CheckUpdate sees a new revision.
void UIOpponentDeck::UpdateSlot(int32_t i) {
  const auto at = static_cast<size_t>(i);
  SlotState& state = slot_state_[at];
  // Zero means no check is armed; CheckPosition resets it, so each binding gets at most one.
  if (state.check_position_at > 0.0f && Now() >= state.check_position_at) CheckPosition(i);
  if (state.card == nullptr) return;
  if (state.unlock_pending) {
    RefreshUnlockTime(i);
    return;
  }
  if (!CheckUpdate(i)) return;
  if (dynamic_cast<const MatchCard_Spell*>(state.card) != nullptr) RefreshCooltime(i);
  // The random spell's icon changes only when its draw does; the stored id avoids setting the
  // sprite again on other revisions.
  if (state.card->ref_id() == Const::ActorID_Spell_Random && state.card->ReplaceActor_ID() != state.replace_card_id) {
    state.replace_card_id = state.card->ReplaceActor_ID();
    const RefActor* drawn = state.card->ref_card();
    if (slot_icons[at] != nullptr && drawn != nullptr) slot_icons[at]->set_sprite(drawn->icon);
  }
}

// unlock_pending keeps UpdateSlot calling this each frame. The call that finds no frames left
// clears the flag, restores the full colour and empties the label, so the count ends by itself.
void UIOpponentDeck::RefreshUnlockTime(int32_t i) {
  const auto at = static_cast<size_t>(i);
  SlotState& state = slot_state_[at];
  const int32_t frames = state.card != nullptr ? state.card->unlock_remain_frame() : 0;
  engine::Image* icon = slot_icons[at];
  state.unlock_pending = frames > 0;
  if (icon != nullptr) icon->set_color(frames > 0 ? kHalf : kWhite);
  SetText(slot_unlock_sec[at], frames > 0 ? Seconds(FrameTime::FrameToTime(frames)) : std::string());
}

void UIOpponentDeck::RefreshCooltime(int32_t i) {
  const auto at = static_cast<size_t>(i);
  const auto* spell = dynamic_cast<const MatchCard_Spell*>(slot_state_[at].card);
  if (spell == nullptr) return;
  const bool ready = spell->CanUse();
  SetText(slot_unlock_sec[at], ready ? std::string() : std::to_string(spell->remain_cool_time_second()));
  // The cover is the complement of the ratio: a ratio of 0.25 fills 0.75 of it.
  if (slot_cooltime[at] != nullptr) slot_cooltime[at]->set_fillAmount(ready ? 0.0f : 1.0f - spell->cool_time_ratio());
}

// Only the local team's slots track their card.
bool UIOpponentDeck::CheckUpdate(int32_t i) {
  SlotState& state = slot_state_[static_cast<size_t>(i)];
  // LocalTeam also proves that brain_ is set, so the deck lookup below needs no check of its own.
  if (state.card == nullptr || state.card_revision < 0 || !LocalTeam()) return false;
  const MatchCardDeck* deck = brain_->card_deck();
  const int32_t deck_revision = deck != nullptr ? deck->revision() : -1;
  if (state.card->revision() == state.card_revision && deck_revision == state.deck_revision) return false;
  state.card_revision = state.card->revision();
  state.deck_revision = deck_revision;
  return true;
}

void UIOpponentDeck::CheckPosition(int32_t i) {
  const auto at = static_cast<size_t>(i);
  slot_state_[at].check_position_at = 0.0f;
  engine::Image* icon = slot_icons[at];
  if (icon == nullptr) return;
  const Vector3f p = icon->transform().localPosition();
  if (p.x == 0.0f && p.y == 0.0f && p.z == 0.0f) return;
  // The animator goes off first, since a running one could write its own pose over the reset.
  // SetupCard turns it on again when it next binds a card to the active slot.
  if (slot_animators[at] != nullptr) slot_animators[at]->set_enabled(false);
  icon->transform().SetLocalPosition({0, 0, 0});
  icon->transform().SetLocalScale({1, 1, 1});
}
