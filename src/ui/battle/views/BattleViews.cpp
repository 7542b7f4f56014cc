/*
 * Builds the fog and territory objects, then forwards the field's notices to them. The constructor
 * wires the components and registers with the field; the destructor undoes this once no build is
 * in flight. WaitIdle drives the job service from the calling thread until both views report they
 * are done.
 */
#include "ui/battle/views/BattleViews.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "field/Field.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "ui/battle/fog/FogRenderer.h"
#include "ui/battle/fog/FogSystem.h"
#include "ui/battle/territory/DominationRenderer.h"
#include "ui/battle/territory/FieldDomination.h"

BattleViews::BattleViews(engine::Engine& engine, Field& field) : field_(&field) {
  // A service that already runs is shared and left running; only one started here is stopped by
  // the destructor.
  if (AsyncJobManager::instance() == nullptr) {
    AsyncJobManager::InitSingleton();
    owns_jobs_ = true;
  }
  engine::GameObject* fog_object = engine.CreateGameObject("FogSystem");
  fog_object->AddComponent<engine::RectTransform>();
  fog_ = fog_object->AddComponent<FogSystem>();
  fog_renderer_ = fog_object->AddComponent<FogRenderer>();
  fog_->fog_renderer = fog_renderer_;
  engine::GameObject* territory = engine.CreateGameObject("FieldDomination", field.gameObject());
  domination_ = territory->AddComponent<FieldDomination>();
  for (int type = 0; type < FieldDomination::kRenderTypes; ++type) {
    auto* renderer = engine.CreateGameObject("DominationRenderer", territory)->AddComponent<DominationRenderer>();
    // The type equals the renderer's place in the array, which is the order FieldDomination
    // expects.
    renderer->render_type = type;
    domination_->renderers[static_cast<size_t>(type)] = renderer;
  }
  // Comes last because the field's notices use fog_ and domination_ without a null check.
  field.set_views(this);
}

BattleViews::~BattleViews() {
  // Must precede both unplugging and stopping the service, since a build in flight still needs its
  // view and the job service.
  WaitIdle();
  // The pointer is compared with the live field before it is used, as that field may already be
  // gone; views plugged in by someone else since then stay.
  if (Field::instance() == field_ && &field_->views() == this) field_->set_views(nullptr);
  if (owns_jobs_) AsyncJobManager::DestroySingleton();
}

void BattleViews::InstallForHeadlessRuns() {
  HeadlessViews::InstallMaker([](engine::Engine& engine, Field& field) -> std::unique_ptr<HeadlessViews> {
    return std::make_unique<BattleViews>(engine, field);
  });
}

bool BattleViews::Busy() const { return fog_->fog_updating() || domination_->IsUpdating(); }

void BattleViews::WaitIdle() const {
  AsyncJobManager* jobs = AsyncJobManager::instance();
  // With no service there is nothing to pump, so this returns even if a view is still busy.
  if (jobs == nullptr) return;
  while (Busy()) {
    jobs->Update();
    // Asked again after the update, so a build that has just completed costs no extra sleep.
    if (Busy()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

void BattleViews::OnFieldPurged() { domination_->Reset(); }

void BattleViews::OnFieldReset() { fog_->Init(); }

void BattleViews::OnFieldHidden() {
  fog_->Clear();
  domination_->Clear();
}

void BattleViews::OnFieldStepped() { domination_->doStep(); }

void BattleViews::OnMatchFogUpdated() {
  fog_->OnMatchFogUpdated();
  domination_->OnMatchFogUpdated();
}

// Only the fog is cleared here; the territory is cleared when the field is hidden.
void BattleViews::OnMatchCleared() { fog_->Clear(); }

void BattleViews::ApplyFog(engine::Transform& effect) { fog_->applyFogForEffect(effect); }

void BattleViews::OnMineOccupied(Mine& mine) { domination_->OnOccupied(&mine); }

void BattleViews::OnMineUnoccupied(Mine& mine) { domination_->OnUnoccupied(&mine); }

void BattleViews::BlinkTerritory() { domination_->BlinkArea(); }
