#pragma once
// The enlarged copy the hand lays over its selected slot: a full slot of the
// same kind, run on the same card, so it shows the same cost, gauges and
// state as the slot beneath, larger and with the card's name. While it
// covers a slot, that slot's own content hides; it shows again whenever the
// copy hides. Upgrade cards and the skills get no copy; an empty slot gets
// one only while the unlock board is open for it.

#include <array>
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}  // namespace engine

class UICardDeck_Item;

class UICardDeck_Item_Selected : public engine::Component {
 public:
  // One copy of each kind: units, buildings (the mine and camp too), spells,
  // the hero, and the empty slot the unlock board fills.
  enum class Kind { Character, Construct, Spell, Hero, Unlock };
  static constexpr int kKinds = 5;
  static constexpr float kScale = 1.3f;
  // How far above the covered slot the copy stands.
  static constexpr float kLift = 36.0f;

  // Set in the scene: the copy's own slot, and its name label.
  UICardDeck_Item* copy = nullptr;
  engine::Text* txt_name = nullptr;
  Kind kind = Kind::Character;

  // The copy a slot's card is shown in; false when it has none.
  static bool KindFor(const UICardDeck_Item& item, Kind& kind);
  // The slot a copy of that kind last covered; it outlives the copy's use.
  static UICardDeck_Item* selected_item(Kind kind) { return selected_items_[static_cast<size_t>(kind)]; }

  // Shown over `covered`, run on its card.
  void Setup(UICardDeck_Item& covered);
  // Hidden; the covered slot shows its own content again. Hiding a copy
  // never set up changes nothing.
  void Hide();
  // The slot covered now, none while hidden.
  UICardDeck_Item* item() const { return item_; }
  bool shown() const;
  // Follows the covered slot's card after a deck change (its binding moved).
  void Follow();

 private:
  UICardDeck_Item* item_ = nullptr;
  static inline std::array<UICardDeck_Item*, kKinds> selected_items_{};
};
