#pragma once
// The local player's own panel: the mana, counted up or down to each new
// value; the population against its limit; the castle tier with its frame,
// which plays its tier-up animation from the second tier on. It redraws
// only when the player's or the deck's change counter moved.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "ui/framework/UISingleton.h"

class MatchBrain;
class NumberCount;

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UIPlayerStatus : public UISingleton<UIPlayerStatus> {
 public:
  // Set in the scene.
  engine::Text* txt_mana = nullptr;
  NumberCount* nc_mana = nullptr;
  engine::GameObject* population_base = nullptr;
  engine::Text* txt_population = nullptr;
  engine::Text* txt_population_max_count = nullptr;
  engine::Text* txt_tier = nullptr;
  engine::Image* base_tier = nullptr;
  engine::Image* base_tier_before = nullptr;
  engine::Animator* animator_tier = nullptr;
  std::vector<std::string> frame_tier;  // tier n at n - 1
  // The normal mana and population block, and the compact one of a 3v3 match.
  engine::GameObject* normal_root = nullptr;
  engine::GameObject* root_3v3 = nullptr;
  engine::Text* txt_mana_3v3 = nullptr;
  NumberCount* nc_mana_3v3 = nullptr;
  engine::Text* txt_popula_3v3 = nullptr;
  engine::Text* txt_popula_3v3_max = nullptr;
  // Opens the emotion board.
  engine::GameObject* btn_emotion = nullptr;

  void PrepareBattle() override;
  void Update() override;

  // The font of the population and its limit: smaller from a limit of 100.
  static int PopulationFont(IntFloat limit) { return static_cast<int>(limit) > 99 ? 20 : 26; }
  // The 3v3 block's: 18 below a limit of 100, else 14; its limit in 10.
  static int PopulationFont3v3(IntFloat limit) { return static_cast<int>(limit) < 100 ? 18 : 14; }
  static constexpr int kLimitFont3v3 = 10;
  int32_t tier_up_plays() const { return tier_up_plays_; }
  int32_t mana_shown() const { return mana_; }

  static UIPlayerStatus* Build(engine::GameObject& canvas);

 private:
  void DrawMana();
  void DrawTier();
  void DrawPopulation();

  MatchBrain* player_ = nullptr;
  int32_t brain_revision_ = -1;
  int32_t population_revision_ = -1;
  int32_t castle_tier_ = -1;
  int32_t mana_ = 0;
  int32_t tier_up_plays_ = 0;
  bool team_ = false;
};
