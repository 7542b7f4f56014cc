#include "ui/battle/views/BattleViews.h"

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/battle/territory/DominationRenderer.h"
#include "field/Field.h"
#include "ui/battle/territory/FieldDomination.h"
#include "ui/battle/fog/FogRenderer.h"
#include "ui/battle/fog/FogSystem.h"
#include "foundation/jobs/AsyncJobManager.h"

BattleViews::BattleViews(engine::Engine& engine, Field& field) : field_(&field) {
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
    renderer->render_type = type;
    domination_->renderers[static_cast<size_t>(type)] = renderer;
  }
  field.fog_system = fog_;
  field.domination = domination_;
}

BattleViews::~BattleViews() {
  WaitIdle();
  if (Field::instance() == field_) {
    field_->fog_system = nullptr;
    field_->domination = nullptr;
  }
  if (owns_jobs_) AsyncJobManager::DestroySingleton();
}

bool BattleViews::Busy() const { return fog_->fog_updating() || domination_->IsUpdating(); }

void BattleViews::WaitIdle() const {
  AsyncJobManager* jobs = AsyncJobManager::instance();
  if (jobs == nullptr) return;
  while (Busy()) {
    jobs->Update();
    if (Busy()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}
