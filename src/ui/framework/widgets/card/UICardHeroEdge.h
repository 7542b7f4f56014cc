#pragma once
// The hero edge: the honour frame a hero card or portrait earns by wins
// with that hero. Level 1 is no edge; from 2 the edge icon shows, from 4
// light effects and a frame animation by level ("edge1" at 4, "edge2" at
// 5, ...), from 5 an edge effect as well. Card slots, hero portraits and
// player items set it up and replay its animation when they appear.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AdditiveImage;
class Animator;
class GameObject;
class Image;
class RectMask2D;
}  // namespace engine
class RefHonorHeroEdge;
struct UserHonorHeroEdge;

class UICardHeroEdge : public engine::Component {
 public:
  engine::Image* icon_hero_edge = nullptr;
  // Entry level - 5 belongs to levels 5 and up.
  std::vector<engine::GameObject*> tr_hero_effect_edge;
  // Entry level - 4 belongs to levels 4 and up.
  std::vector<engine::GameObject*> tr_hero_effect_light;
  engine::Animator* ani_hero_edge = nullptr;
  // The frame's glow images; a scrolled list hands them its mask.
  std::vector<engine::AdditiveImage*> arr_additive;

  void Setup(int32_t frame_level);
  void Setup(const UserHonorHeroEdge* user_edge);
  void Setup(const RefHonorHeroEdge* hero_edge);
  void Disable_Object();
  void OnEdgeAnimation();
  bool is_active_ani() const { return _edge_level > 3; }
  void ChangeFrameState(bool active, int32_t edge_level);
  void ActiveObject(bool active);
  // Clips every glow image by that mask (none: unclipped again).
  void SetupAdditiveMask(const engine::RectMask2D* mask);

  int32_t edge_level() const { return _edge_level; }
  const std::string& str_ani_triger() const { return _str_ani_triger; }
  const RefHonorHeroEdge* ref_hero_edge() const { return _ref_hero_edge; }

 private:
  void ShowEffects(int32_t level);
  void HideEffects();

  const RefHonorHeroEdge* _ref_hero_edge = nullptr;
  int32_t _edge_level = 0;
  std::string _str_ani_triger;
};
