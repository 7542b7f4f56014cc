#pragma once
// The placement preview: while a card is held over the battlefield, an
// actor of the card in preview mode stands on the spot the battle screen
// snapped to, with the card's name (and level in ranked and training
// matches) above it and rings for its attack reach, its inner no-attack
// zone and, for a structure, the territory it would claim. The battle
// screen judges the spot; the preview shows the verdict through the
// actor's can-spawn and cannot-spawn looks, one frame later.
//
// The preview actor has id 0 and team 0 and never enters the field's actor
// lists: it is drawn, never simulated.

#include "engine/scene/Component.h"
#include "foundation/maths/IntVector2.h"
#include "foundation/rvo/Vector2.h"

class ActorData;
class BaseActor;
class DominationData;
class MatchCard;
class RefActor;

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class UIActorPreview : public engine::Component {
 public:
  static constexpr int32_t kRankedMatch = 1;
  static constexpr int32_t kTrainingMatch = 4;
  static constexpr int32_t kChallengeMatch = 8;

  // Set in the scene.
  engine::RectTransform* domination_range = nullptr;
  engine::RectTransform* sight_range = nullptr;
  engine::RectTransform* none_attack_range = nullptr;
  engine::RectTransform* attack_range = nullptr;
  engine::Text* txt_name = nullptr;

  void Init();
  void Show();
  void Hide();
  void Setup(MatchCard& card, ActorData* data_source);
  void UpdatePosition(RVO::Vector2 pos, IntVector2 cell_pos, bool enable);
  void Reset();
  void Update() override;

  bool is_visible() const { return visible; }
  const RefActor* ref_data() const { return _ref_data; }
  BaseActor* preview_actor() const { return _preview_actor; }
  RVO::Vector2 target_position() const { return target_pos; }
  bool target_verdict() const { return target_enable; }

 private:
  void SetUpName(const MatchCard& card, int32_t match_type);
  void SetUpRings(const MatchCard& card, int32_t match_type);
  void SizeRing(engine::RectTransform* ring, float radius_cells) const;

  MatchCard* _card = nullptr;
  const RefActor* _ref_data = nullptr;
  BaseActor* _preview_actor = nullptr;
  bool update_enable = false;
  RVO::Vector2 target_pos;
  bool target_enable = true;
  engine::GameObject* go = nullptr;
  const DominationData* _domination = nullptr;
  bool visible = true;
};
