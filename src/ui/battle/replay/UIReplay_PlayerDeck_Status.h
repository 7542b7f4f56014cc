#pragma once
// A replayed member's mana, tier and population, redrawn only when the
// member's or its deck's revision moved; the mana counts up or down to its
// new value.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/maths/IntFloat.h"

class MatchBrain;
class MatchCardDeck;
class NumberCount;
namespace engine {
class Text;
}

class UIReplay_PlayerDeck_Status : public engine::Component {
 public:
  engine::Text* txt_mana = nullptr;
  engine::Text* txt_boost = nullptr;
  engine::Text* txt_population = nullptr;
  engine::Text* txt_population_max = nullptr;
  engine::Text* txt_tier = nullptr;

  void Setup(const MatchBrain* brain);
  void Update() override;
  // A panel that drives the status calls Follow from its own pass instead.
  void DriveFromPanel();
  void Follow();
  int32_t shown_mana() const { return mana_; }

 private:
  void RefreshBrain();
  void RefreshDeck();

  const MatchBrain* player_ = nullptr;
  const MatchCardDeck* card_deck_ = nullptr;
  NumberCount* nc_mana_ = nullptr;
  bool driven_by_panel_ = false;
  int32_t brain_revision_ = -1;
  int32_t population_revision_ = -1;
  int32_t mana_ = 0;
  int32_t tier_ = 0;
  bool population_shown_ = false;
  IntFloat shown_population_;
  IntFloat shown_population_max_;
  // The population's text, composed in place.
  std::string population_text_;
};
