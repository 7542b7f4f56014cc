/*
 * Sets up the camera before the overlay and fog veil, which share one object, and hands out the
 * team colour's property id.
 */
#include "ui/battle/views/BattleView.h"

#include "ui/battle/views/BattlefieldOverlay.h"
#include "ui/battle/views/FieldCamera.h"
#include "ui/battle/views/FogVeil.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "refdata/constants/Const.h"

bool BattleView::Attach(engine::Engine& engine, const Field& field) {
  // Checked first, so a failure leaves no overlay object behind.
  if (FieldCamera::Create(engine, field) == nullptr) return false;
  engine::GameObject* overlay = engine.CreateGameObject("BattlefieldOverlay");
  overlay->AddComponent<BattlefieldOverlay>();
  overlay->AddComponent<FogVeil>();
  return true;
}

int32_t BattleView::TeamColorProperty() { return Const::Material_TeamColor; }
