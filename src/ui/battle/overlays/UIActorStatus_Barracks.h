#pragma once
// A barracks' bar: over the common gauge, the queue of its training slot
// (up to five cards, the first with its training gauge). No rule of the bar
// registry creates it (the registry holds no template for it); it is built
// and kept ready for a barracks that gets one.

#include <cstdint>
#include <vector>

#include "foundation/maths/FloatVector.h"
#include "ui/battle/overlays/UIActorStatus.h"

class Barracks;
class MatchCardBuild_Slot;

// One place of the queue: the queued card's icon, and for the card in
// training its gauge.
class UIActorStatus_Barracks_BuildItem : public engine::Component {
 public:
  engine::Image* icon = nullptr;
  engine::GameObject* gauge_root = nullptr;
  engine::Image* gauge = nullptr;
  // Preferred sizes of the first place and of the later ones.
  Vector2f size_active{56, 56};
  Vector2f size_reserved{40, 40};

  void Awake() override;
  void Setup(int32_t id);
  void SetSlot(MatchCardBuild_Slot* slot);
  void Update() override;
  void UpdateState();
  int32_t id() const { return _id; }

 private:
  int32_t _id = 0;
  MatchCardBuild_Slot* _slot = nullptr;
  int32_t _revision = -1;
};

class UIActorStatus_Barracks : public UIActorStatus {
 public:
  engine::GameObject* build_root = nullptr;
  UIActorStatus_Barracks_BuildItem* item_source = nullptr;
  engine::GameObject* selected = nullptr;

  void Awake() override;
  void Setup(BaseActor* actor) override;
  void Update() override;
  void UpdateStatus() override;
  void SetupBuildQueue();
  void UpdateSlots();
  void UpdateOpponentDeckWatcher() {}

  const std::vector<UIActorStatus_Barracks_BuildItem*>& build_queue() const { return _build_queue; }

 private:
  Barracks* _barracks = nullptr;
  MatchCardBuild_Slot* _slot = nullptr;
  int32_t _slot_revision = -1;
  int32_t _queue_revision = -1;
  std::vector<UIActorStatus_Barracks_BuildItem*> _build_queue;
};
