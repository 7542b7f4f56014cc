#pragma once
// A pooled copy of an icon flying to where it is received: along a quadratic
// curve in the destination's parent space, its scale and size blending
// towards the destination's, then a message by name to a receiver after a
// short wait, and back to the pool. The flight starts slowly and accelerates
// (time to the power 1.5); a moving destination is followed.

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

class UIMoveToObj : public engine::Component {
 public:
  static constexpr float _aspect_ratio_Min = 0.74f;
  static constexpr float _aspect_ratio_Max = 0.76f;
  static constexpr const char* kArrivalTrigger = "moveicon_complete";

  // What a screen fills once and reuses for every copy it launches.
  struct MovetoParam {
    engine::Image* obj_base = nullptr;
    engine::Transform* dest_tr = nullptr;
    float speed = 1.0f;
    float gravity_x = 0.0f;
    float gravity_y = 0.0f;
    float scale_pivot = 0.5f;  // half of the copy's
    engine::GameObject* callback_obj = nullptr;
    std::string callback_name;
    float start_delay_time = 0.0f;
    float destroy_delay_time = 0.0f;
    bool block_scaleing = false;

    // Null when nothing can fly; callers then skip the flight.
    UIMoveToObj* CreateMoveFader() const;
    UIMoveToObj* CreateMoveFaderByCopy(engine::Transform* base_tr) const;
    UIMoveToObj* CreateMoveFaderByAttach(engine::Transform* base_tr) const;
    // The message at once, without a flight.
    void CreateFailForceCallback() const;
    void SetupMoveObj(UIMoveToObj& mfader, engine::Transform& base_tr) const;
  };

  engine::Transform* dest_pos = nullptr;
  Vector3f start_pos{};
  Vector3f force{};
  float speed = 1.0f;
  float scale_pivot = 1.0f;
  float start_delay_time = 0.0f;
  float destroy_delay = 0.0f;
  bool block_scaleing = false;

  void SetCallback(engine::GameObject* obj, std::string methord);
  void StartMove();

  bool arrived() const { return destroy; }
  // Who is told of the arrival (none once told).
  engine::GameObject* callback_object() const { return obj_callback.get(); }

  void Update() override;
  void OnDestroy() override;

 private:
  void Step(float dt);
  void Arrive();
  void SendCallback();

  engine::Ref<engine::GameObject> obj_callback;
  std::string callback_name;
  bool move_start = false;
  float ratio = 0.0f;
  std::array<Vector3f, 2> positions{};
  std::array<Vector3f, 2> temp_scale{};
  std::array<Vector3f, 3> scale{};
  std::array<Vector2f, 3> temp_size{};
  bool destroy = false;
  engine::RectTransform* rect_ = nullptr;
};
