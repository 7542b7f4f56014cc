#pragma once
// The board of expressions the emotion button opens: the hero's preset
// lines, the player's equipped emoticons and the block option. A chosen
// expression reaches the match only as the local player's emotion input;
// the button then stays locked for a second, so a player sends at most one
// expression a second. The block option (a device preference) hides the
// other side's expressions until the match is left.

#include <cstdint>
#include <vector>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class EmoticonInfo;
class UIEmotion_Item;
class MatchBrain;

class UIEmotionBoard : public UISingleton<UIEmotionBoard> {
 public:
  static constexpr float kLockSeconds = 1.0f;
  // Kinds of the emotion input: a hero line, an equipped emoticon.
  static constexpr int32_t kPresetEmotion = 1;
  static constexpr int32_t kUnitEmoticon = 2;
  // Expression numbers are below 100 (the input packs kind × 100 + number).
  static constexpr int32_t kMaxExpression = 99;
  static constexpr int32_t kPresetCount = 8;

  // Set in the scene.
  engine::Image* img_check_emotion_block = nullptr;
  // One holder per equipped emoticon slot, in slot order.
  std::vector<UIEmotion_Item*> new_emoticon;
  engine::GameObject* tr_new_root = nullptr;
  // The preset buttons' texts, line n at n - 1.
  std::vector<engine::Text*> txt_lines;

  // The board with its buttons, hidden, over the hand of a battle canvas.
  static UIEmotionBoard* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  void PrepareBattle() override;

  // The local player whose input a choice becomes; none sends nothing.
  void Bind(MatchBrain* player) { player_ = player; }

  void Show() override;
  void OnClose();
  // Preset line `index`; the board closes after any choice.
  void OnBtnEmotion(int32_t index);
  // The emoticon of equipped slot `index`; nothing for an empty slot.
  void OnBtnUnitEmotion(int32_t index);
  void OnBtnEmotionBlock();
  // The block option off again and the emoticon row rebuilt at the next
  // opening: when the match is left.
  void InitEmotionBlock();

  // True when the choice went to the match.
  bool OnSelectEmotion(int32_t emotion_id) { return Send(kPresetEmotion, emotion_id); }
  bool OnSelectEmoticon(int32_t emoticon_id) { return Send(kUnitEmoticon, emoticon_id); }
  bool locked() const;
  static bool blocked();
  int32_t emoticons_shown() const { return emoticons_shown_; }

 private:
  bool Send(int32_t kind, int32_t id);
  void SetupEmoticon();
  void DrawLines();
  static float Now();

  MatchBrain* player_ = nullptr;
  float unlock_time_ = -1.0f;
  bool new_emoticon_init_ = false;
  int32_t emoticons_shown_ = 0;
};
