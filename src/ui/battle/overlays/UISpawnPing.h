#pragma once
// Team pings: a mark on a spot of the battlefield that a team mate (or the
// player) sent, shown for a number of simulation frames with a sound, and,
// while the spot lies outside the battle screen, an indicator at the left
// or right screen edge pointing toward it.
//
// The root (UISpawnPingRoot) keeps the live marks; each mark (UISpawnPing)
// lives under the battlefield and owns its edge indicator (UISpawnPingSide),
// which lives under the battle screen. They draw only.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/maths/FloatVector.h"
#include "foundation/rvo/Vector2.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class UISpawnPingSide : public engine::Component {
 public:
  // Set in the scene: what carries the indicator's icon.
  engine::Transform* tr_icon_pivot = nullptr;

  void setPivotScale(Vector3f scale);
};

class UISpawnPing : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 0.1f;
  static constexpr float kEdgeInset = 25.0f;

  // Set in the scene: seconds shown before the removal starts, and how
  // long the removal takes before the mark goes back to the pool.
  float show_time = 3.0f;
  float remove_time = 0.3f;
  int32_t sound_ping = 0;

  void SetPingPos(RVO::Vector2 new_pos, int32_t flag_index);
  // The removal's end (index 1) returns the mark and its indicator.
  void OnAnimationProcess(int32_t index);
  void RemoveSidePing();
  void Update() override;
  void OnDestroy() override;

  int32_t delete_frame() const { return _delete_frame; }
  int32_t flag_index() const { return _flag_index; }
  bool removing() const { return remove_at_ >= 0.0f; }
  UISpawnPingSide* side_ping() const { return _side_ping; }

 private:
  void EdgeCheck();

  int32_t _delete_frame = 0;
  int32_t _flag_index = -1;
  engine::RectTransform* _ui_battle_rectTransform = nullptr;
  engine::RectTransform* _rt_side_ping = nullptr;
  UISpawnPingSide* _side_ping = nullptr;
  float _next_refresh = 0.0f;
  // Game time at which the removal ends; negative while none runs.
  float remove_at_ = -1.0f;
};

class UISpawnPingRoot : public UISingleton<UISpawnPingRoot> {
 public:
  // Set in the scene: looks 0 and 1 of the marks and of their indicators.
  std::array<UISpawnPing*, 2> item_ping_source{};
  std::array<UISpawnPingSide*, 2> item_ping_side_source{};
  // Where indicators go (the battle screen); set by the host.
  engine::RectTransform* side_parent = nullptr;

  void InitSingleton() override;
  void PrepareBattle() override;
  void RemoveAll();
  // Look 1 for flag 1, look 0 for anything else.
  void SpawnPing(RVO::Vector2 new_pos, int32_t flag_type);
  void DeletePing(UISpawnPing* item);
  UISpawnPingSide* MakeSidePing(int32_t flag_index);

  const std::vector<UISpawnPing*>& pings() const { return _list_spawn_ping; }

 private:
  std::vector<UISpawnPing*> _list_spawn_ping;
};
