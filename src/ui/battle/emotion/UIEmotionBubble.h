#pragma once
// A player's speech bubble: one of the hero's preset lines with the hero's
// picture, over that player's town hall (1v1), for a few seconds. A new
// line on an open bubble replaces the one shown and restarts its time.
// It reads the match and never writes to it.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine
class BaseActor;
class HeroSkin_Pivot;
class MatchBrain;
class QTextMeshPro;

class UIEmotionBubble : public engine::Component {
 public:
  static constexpr int32_t kFirstLine = 1;
  static constexpr int32_t kLastLine = 8;
  // The lines of the hero a still hidden random hero speaks.
  static constexpr int32_t kHiddenHeroId = 999;
  // Localised string type of line n is kLineStringBase + n.
  static constexpr int32_t kLineStringBase = 20;

  // Set in the scene.
  engine::GameObject* tr_pivot = nullptr;
  engine::GameObject* tr_new_pivot = nullptr;  // optional
  engine::GameObject* tr_arrow = nullptr;      // optional: the next arrow of scripted lines
  engine::Image* img_hero = nullptr;
  engine::Text* txt_speech_normal = nullptr;
  QTextMeshPro* txt_speech = nullptr;          // the rich text of NPC lines
  HeroSkin_Pivot* hero_skin = nullptr;         // optional: the hero's skin model
  engine::Animator* animator_bubble = nullptr;
  Vector2f offset{0, 0};

  // Line `speech_index` of the brain's hero, closing after `show_time` s.
  void Setup(const MatchBrain& brain, int32_t speech_index, float show_time);
  // The same in a 3v3 team row, where the bubble stays in its place.
  void SetupTeamMatch(const MatchBrain& brain, int32_t speech_index, float show_time);
  // Line 0 (the text kept), then the script's text when it has one.
  void SetupTutorialMessage(const MatchBrain& brain, const std::string& hero_script, float show_time);
  // An NPC's line revealed character by character; -1 keeps it open.
  void SetupNPC(const std::string& img_npc, Vector2f img_offset, const std::string& npc_speech, float show_time);
  // Closes now, with its sound.
  void HideNPCSpeech();
  void ShowNextArrow(bool b);
  // The bubble closes on its next frame (a touch for a card).
  void HideNpcSpeechNow();
  // Leaves the team set-up behind (the result screen, a new match).
  void ResetTeamEmotion();
  // Open and not already closing.
  bool IsOpen() const;
  void Update() override;
  // Over the followed actor's status position plus the offset.
  virtual void UpdatePosition();

  // The hero whose lines the brain speaks: 999 for the other side's random
  // hero until it is revealed.
  static int32_t SpeakingHero(const MatchBrain& brain);
  static std::string LineText(int32_t hero_id, int32_t speech_index);

  float next_hide_time() const { return next_hide_time_; }
  const BaseActor* actor() const { return actor_; }
  int32_t speaking_hero() const { return hero_id_; }

 private:
  static float Now();
  void Close();
  void DrawPicture(const MatchBrain& brain);
  void CaptureDefaultOffset();
  void Open(float show_time);

  const BaseActor* actor_ = nullptr;
  float next_hide_time_ = 0.0f;
  int32_t hero_id_ = 0;
  bool init_team_match_ = false;
  bool init_ = false;
  Vector2f default_img_offset_{0, 0};
};
