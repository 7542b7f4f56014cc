#pragma once
// One territory area of the local player on the battlefield (building,
// unit, spell or camp placement), drawn as a band mesh tinted by a colour
// that fades towards its target. The unit and building areas rebuild when
// the local side's territory revision changes (polled ten times a second),
// the camp area every quarter second, the spell area once per reset; one
// build at a time, on worker 1.

#include <memory>

#include "engine/Color.h"
#include "engine/scene/Component.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "ui/battle/territory/DominationRendererData.h"

class DominationData;

namespace engine {
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class DominationRenderer : public engine::Component {
 public:
  static constexpr engine::Color kColorBlink{2.0f, 2.0f, 2.0f, 1.0f};
  static constexpr engine::Color kColorHide{1.0f, 1.0f, 1.0f, 0.0f};
  static constexpr engine::Color kColorShow{1.0f, 1.0f, 1.0f, 0.6f};
  static constexpr engine::Color kColorMax{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr float kPollSeconds = 0.1f;
  static constexpr float kCampPollSeconds = 0.25f;
  static constexpr float kBlinkSeconds = 0.5f;

  DominationRenderer();
  ~DominationRenderer() override;

  void Reset();
  void TryToUpdate(int target_revision);
  void OnCompleteUpdate();
  // The blink runs on `host` (the application's root component, so that it
  // goes on while this object is hidden); none runs it on this component.
  void BlinkArea(engine::Component* host = nullptr);
  void Show() { _target_color = kColorShow; }
  void Hide() { _target_color = kColorHide; }
  void ShowMaxAlpha() { _target_color = kColorMax; }
  void set_target_color(engine::Color c) { _target_color = c; }
  void UpdateColor();
  void Update() override;
  void OnDestroy() override;

  engine::Color cur_color() const { return _cur_color; }
  engine::Color target_color() const { return _target_color; }
  bool updating() const { return _updating; }
  int revision() const { return _revision; }
  DominationRendererData& data() { return *_data; }

  // Set in the scene.
  DominationSprite sprite;
  int render_type = 0;

 private:
  void Init();
  void Poll(float now);

  engine::MeshFilter* _mf = nullptr;
  engine::MeshRenderer* _mr = nullptr;
  std::unique_ptr<DominationRendererData> _data;
  int _revision = 0;
  const DominationData* _domination = nullptr;
  bool _updating = false;
  float _next_update_time = 0.0f;
  engine::MaterialPropertyBlock _property_block;
  engine::Color _cur_color{};
  engine::Color _target_color{};
};
