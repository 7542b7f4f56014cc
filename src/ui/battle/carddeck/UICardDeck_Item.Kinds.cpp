// What the kind of card adds to a slot: a unit's count waiting in the deck,
// an upgrade card that is shown but never played, a locked slot, and the
// random spell that shows another spell after its arrival and each cast.

#include <random>
#include <string>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/FrameTime.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck.h"
#include "ui/battle/carddeck/UICardDeck_Item.h"
#include "ui/battle/carddeck/UICardDeck_Item_Selected.h"
#include "ui/framework/UIRandom.h"

namespace {

// The change shows its new picture this long after it starts, and ends this long after that.
constexpr float kChangeReveal = 0.8f;
constexpr float kChangeHold = 3.0f;

}  // namespace

void UICardDeck_Item::RefreshAmountInDeck() {
  if (txt_amount_in_deck == nullptr) return;
  const bool unit = slot.card != nullptr && slot.card->is_character() && deck_index >= 0;
  const int32_t amount = unit ? slot.card->amount_in_deck() : 0;
  const bool shown = unit && state_ != State_Unlocking && amount > 0;
  txt_amount_in_deck->gameObject()->SetActive(shown);
  if (shown) txt_amount_in_deck->set_text(fmt::format("x{}", amount));
}

// Locked slots and upgrade cards (which act by themselves once unlocked)
// are never played from the hand.
bool UICardDeck_Item::Playable() const {
  if (lock_event_) return false;
  return !(slot.card != nullptr && slot.card->is_artifact() && state_ == State_Available);
}

bool UICardDeck_Item::IgnoresPressWhileLocked() const {
  if (!lock_event_) return false;
  // Units and spells show their press; the other kinds ignore it.
  return slot.card == nullptr || !(slot.card->is_character() || slot.card->is_spell());
}

// The card's own row: once a spell is drawn, its current one is the drawn spell's.
bool UICardDeck_Item::is_random_spell() const {
  const RefActor* own = slot.card != nullptr ? slot.card->ref_real_card() : nullptr;
  return own != nullptr && own->id == Const::ActorID_Spell_Random;
}

void UICardDeck_Item::OnRegisterCardItem() {
  if (!is_random_spell()) return;
  prev_random_spell_id_ = 0;
  SelectNextRandomSpell(false);
}

void UICardDeck_Item::OnDropUseCardItem() {
  if (is_random_spell()) SelectNextRandomSpell(true);
}

// The next spell is drawn here, on the interface's own stream, and reaches
// every client as the player's input event; the card takes it when the
// event applies. Until the change shows, the slot keeps its old picture.
void UICardDeck_Item::SelectNextRandomSpell(bool is_use) {
  random_candidates_.clear();
  for (const RefActor* row : RefActor::getSpellList(hand_match::Challenge())) {
    if (row == nullptr || row->id == Const::ActorID_Spell_Seer || row->id == Const::ActorID_Spell_Random) continue;
    if (prev_random_spell_id_ != 0 && row->id == prev_random_spell_id_) continue;
    random_candidates_.push_back(row);
  }
  if (random_candidates_.empty()) {
    engine::LogError("random spell: no spell to draw");
    return;
  }
  std::uniform_int_distribution<size_t> pick(0, random_candidates_.size() - 1);
  const RefActor* chosen = random_candidates_[pick(UIRandom::Stream())];
  prev_random_spell_id_ = chosen->id;
  // A replay's log already holds the player's draws.
  MatchManager* match = MatchManager::instance();
  if (match != nullptr && match->player() != nullptr && !match->is_replay())
    match->player()->AddEvent_Selected_RandomSpell(deck_index, chosen->id, is_use);
  change_sprite_ = chosen->icon;
  // The copy runs on the same card: it keeps the old picture until the reveal too.
  if (icon != nullptr) ShowSpriteOnSpellCopy(icon->sprite());
  change_waits_unlock_ = !is_use && !hand_match::Challenge() && chosen->unlock_time > 0.0f;
  change_elapsed_ = 0.0f;
  change_running_ = true;
  change_shown_ = false;
  if (eff_change != nullptr) eff_change->SetActive(false);
  // A cast spell shows no level: the next one is not known yet.
  if (is_use && txt_level != nullptr && txt_level->transform().parent() != nullptr)
    txt_level->transform().parent()->gameObject()->SetActive(false);
}

void UICardDeck_Item::ShowSpriteOnSpellCopy(const std::string& sprite) {
  const UICardDeck* hand = UICardDeck::instance();
  if (hand == nullptr) return;
  UICardDeck_Item_Selected* copy = hand->selected_copies[static_cast<size_t>(UICardDeck_Item_Selected::Kind::Spell)];
  if (copy != nullptr && copy->copy != nullptr && copy->shown() && copy->item() == this) copy->copy->ShowSprite(sprite);
}

// The change of picture: after the unlock countdown's last second when it
// waits for it, the effect and its sound, the new picture 0.8 s later, the
// effect gone 3 s after that.
void UICardDeck_Item::StepRandomSpellChange(float dt) {
  if (!change_running_) return;
  if (change_waits_unlock_) {
    const int32_t frames = slot.card != nullptr ? slot.card->unlock_remain_frame() : 0;
    if (FrameTime::FrameToTime(frames) > 1.0f - 1e-4f) return;
    change_waits_unlock_ = false;
  }
  if (!change_shown_) {
    change_shown_ = true;
    if (eff_change != nullptr) eff_change->SetActive(true);
    MatchPresentation::current().PlayUISound(Const::UISound_Effect_ChangeSlot);
  }
  const float before = change_elapsed_;
  change_elapsed_ += dt;
  if (before < kChangeReveal && change_elapsed_ >= kChangeReveal) {
    ShowSprite(change_sprite_);
    ShowSpriteOnSpellCopy(change_sprite_);
  }
  if (change_elapsed_ < kChangeReveal + kChangeHold) return;
  if (eff_change != nullptr) eff_change->SetActive(false);
  change_running_ = false;
}
