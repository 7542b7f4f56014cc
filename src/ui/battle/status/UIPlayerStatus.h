#pragma once
// The local player's own panel: the mana, counted up or down to each new
// value; the population against its limit; the castle tier with its frame,
// which plays its tier-up animation from the second tier on. It redraws
// only when the player's or the deck's change counter moved. Beside them:
// the player's grade badge (operators only), the emotion button, which
// opens and closes the emotion board and rests a second after each emotion
// sent, and the recording options' button.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "ui/framework/UISingleton.h"

class MatchBrain;
class NumberCount;

namespace engine {
class Animator;
class Button;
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
  engine::Button* emotion_button = nullptr;
  // Shown once the limit has reached the match's maximum population.
  engine::GameObject* txt_population_max = nullptr;
  // The grade badge's place in normal matches [0] and in 3v3 [1].
  std::array<engine::GameObject*, 2> tr_user_grade_pivot{};
  engine::Text* txt_user_grade = nullptr;
  engine::Image* icon_user_grade = nullptr;
  // Opens the recording options; optional.
  engine::Button* btn_record_mode = nullptr;

  // The card hand's population animation, which writes the new limit at its end.
  std::function<void()> play_increase_pop;

  void PrepareBattle() override;
  void Update() override;

  // The emotion button: the board closes when open, else opens (closing the battle menu).
  void OnClickEmotion();
  // An emotion was sent: the button rests for a second.
  void SetActivatgeEmotionBtn();
  static constexpr float kEmotionRestSeconds = 1.0f;
  void OnBtnRecordOption();
  void RecordOptionBtnEnabled(bool active_mode_btn);
  // Writes the population limit (the hand's animation calls it at its end).
  void RefreshPopuluation();
  IntFloat cur_populuation_max() const { return cur_populuation_max_; }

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
  void DrawLimit(IntFloat limit);
  void DrawGrade();

  MatchBrain* player_ = nullptr;
  int32_t brain_revision_ = -1;
  int32_t population_revision_ = -1;
  int32_t castle_tier_ = -1;
  int32_t mana_ = 0;
  int32_t tier_up_plays_ = 0;
  bool team_ = false;
  // Kept across matches: from the second one on a changed limit animates.
  IntFloat cur_populuation_max_;
  float emotion_rest_left_ = 0.0f;
};
