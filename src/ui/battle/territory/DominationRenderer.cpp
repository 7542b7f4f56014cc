/*
 * Decides when a territory area is rebuilt, turns the finished build into a mesh and fades its
 * colour. Update calls Poll when the time is due, TryToUpdate starts the job, and OnCompleteUpdate
 * copies the job's arrays into the mesh. Show, Hide and the other colour calls only set a target,
 * which Update then approaches frame by frame. Reset has to come first, since it makes the render
 * components and gives the job its completion callback.
 */
#include "ui/battle/territory/DominationRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/ColorMath.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/rendering/RenderIds.h"
#include "engine/scene/Routine.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/MeshRenderer.h"
#include "match/territory/DominationData.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/ConstCodes.h"

namespace {

constexpr int32_t kColorId = engine::RenderIds::PropertyToID("_Color");
constexpr int32_t kMainTexId = engine::RenderIds::PropertyToID("_MainTex");

// Holds the renderer by reference: a renderer destroyed during the wait is
// left alone.
engine::Routine BlinkRoutine(engine::Ref<DominationRenderer> renderer) {
  co_await engine::WaitForSeconds(DominationRenderer::kBlinkSeconds);
  DominationRenderer* r = renderer.get();
  // Only a target that is still the blink colour is replaced, so a Hide or ShowMaxAlpha made
  // during the wait stands.
  if (r != nullptr && r->target_color() == DominationRenderer::kColorBlink) r->Show();
}

}  // namespace

DominationRenderer::DominationRenderer() : _data(std::make_unique<DominationRendererData>()) {}

DominationRenderer::~DominationRenderer() {
  // A build still posted owns the job until its completion.
  if (_data->AbandonToPendingBuild()) (void)_data.release();
}

void DominationRenderer::Init() {
  _mf = GetComponent<engine::MeshFilter>();
  if (_mf == nullptr) _mf = gameObject()->AddComponent<engine::MeshFilter>();
  _mr = GetComponent<engine::MeshRenderer>();
  if (_mr == nullptr) _mr = gameObject()->AddComponent<engine::MeshRenderer>();
  _mr->GetPropertyBlock(_property_block);
  _cur_color = _target_color = kColorHide;
  _property_block.SetColor(kColorId, _cur_color);
  _property_block.SetTexture(kMainTexId, sprite.texture);
  _mr->SetPropertyBlock(_property_block);
}

void DominationRenderer::Reset() {
  // A null mesh filter means Init has not run yet, so later resets reuse the same components.
  if (_mf == nullptr) Init();
  const MatchManager* match = MatchManager::instance();
  _domination = match != nullptr ? &match->domination() : nullptr;
  _revision = 0;
  _next_update_time = 0.0f;
  _data->Init(sprite, render_type, [this] { OnCompleteUpdate(); });
  _cur_color = _target_color = kColorHide;
  UpdateColor();
  if (render_type == Const::DominationRenderType_Spell) {
    // _next_update_time stays 0 on this branch, so Update never polls for the spell area.
    TryToUpdate(0);
  } else {
    // 0 means no polling: a reset at the clock's very start polls too.
    _next_update_time = std::max(engine().time().time(), std::numeric_limits<float>::min());
  }
}

void DominationRenderer::TryToUpdate(int target_revision) {
  // A request made during a build is dropped with _revision left as it was, so a later Poll still
  // sees the difference and asks again.
  if (_updating) return;
  _updating = true;
  _revision = target_revision;
  _data->Start();
}

void DominationRenderer::OnCompleteUpdate() {
  // Cleared ahead of the validity check, or an empty result would block every later build.
  _updating = false;
  // An empty result leaves the last mesh shown.
  if (!_data->isValid() || _mf == nullptr) return;
  if (_mf->mesh() == nullptr) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->MarkDynamic();
    _mf->set_mesh(std::move(mesh));
  }
  engine::Mesh& mesh = *_mf->mesh();
  // The old triangles go first, so they cannot index into a shorter new vertex list.
  mesh.Clear();
  mesh.SetVertices(_data->verts());
  mesh.SetUVs(_data->uvs());
  mesh.SetTriangles(_data->indices());
}

void DominationRenderer::BlinkArea(engine::Component* host) {
  (host != nullptr ? host : this)->StartCoroutine(BlinkRoutine(engine::Ref<DominationRenderer>(this)));
  _target_color = kColorBlink;
}

void DominationRenderer::UpdateColor() {
  if (_mr == nullptr) return;
  _property_block.SetColor(kColorId, _cur_color);
  _mr->SetPropertyBlock(_property_block);
  _mr->set_enabled(_cur_color.a != 0.0f);
}

void DominationRenderer::Update() {
  const float now = engine().time().time();
  if (_next_update_time != 0.0f && now >= _next_update_time) Poll(now);
  if (!engine::ApproximatelyEqual(_target_color, _cur_color)) {
    // Each frame covers a share of the remaining distance, so the fade slows near its end: with a
    // frame of 0.02 s the share is 0.06, and alpha goes from 0 to 0.036 on the way to 0.6.
    _cur_color = engine::LerpColor(_cur_color, _target_color, 3.0f * engine().time().deltaTime());
    UpdateColor();
  }
}

void DominationRenderer::Poll(float now) {
  if (render_type == Const::DominationRenderType_Camp) {
    _next_update_time = now + kCampPollSeconds;
    // The camp area is rebuilt without comparing revisions, so -1 is only a placeholder.
    TryToUpdate(-1);
    return;
  }
  // Set before the checks below, so a missing match or player is tried again after the interval
  // and not every frame.
  _next_update_time = now + kPollSeconds;
  const MatchManager* match = MatchManager::instance();
  if (match == nullptr || match->player() == nullptr || _domination == nullptr) return;
  const int target = _domination->GetRevision(match->player()->team_type());
  if (target != _revision) TryToUpdate(target);
}

void DominationRenderer::OnDestroy() {
  if (_mf != nullptr) _mf->set_mesh(nullptr);
}
