/*
 * Shows a barracks' training queue as a row of pooled items above the common status gauge. Setup
 * resets the bar and makes the items once, and UpdateStatus adopts the build slot and passes it to
 * them when the bar holds none yet. From then on the bar and each item compare the slot's revision
 * with the one they last saw, and redraw when it differs. The bar decides which places are
 * visible, while an item draws its own icon and gauge.
 */
#include "ui/battle/overlays/UIActorStatus_Barracks.h"

#include "actors/buildings/Barracks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCardBuild_Slot.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/framework/popup/PartLink.h"

namespace {
constexpr int kItemPool = 1;
constexpr int32_t kOtherTeam = 1;
}  // namespace

void UIActorStatus_Barracks_BuildItem::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  gauge_root = PartLink::OwnObject(gauge_root, self);
  gauge = PartLink::Own(gauge, self);
}

// The id is the item's index in the queue. Place 0 takes size_active (56 by 56 by default), later
// places take size_reserved (40 by 40).
void UIActorStatus_Barracks_BuildItem::Setup(int32_t id) {
  _id = id;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>()) rect->SetSize(id == 0 ? size_active : size_reserved);
  if (gauge_root != nullptr) gauge_root->SetActive(false);
}

void UIActorStatus_Barracks_BuildItem::SetSlot(MatchCardBuild_Slot* slot) {
  _slot = slot;
  // The revision is stored before drawing, so the next Update does not draw the same state again.
  _revision = slot != nullptr ? slot->revision() : -1;
  UpdateState();
}

void UIActorStatus_Barracks_BuildItem::Update() {
  if (_slot == nullptr || _slot->revision() == _revision) return;
  _revision = _slot->revision();
  UpdateState();
}

void UIActorStatus_Barracks_BuildItem::UpdateState() {
  // The id is checked against the queue length before indexing: with two cards queued, ids 0 and 1
  // have one and id 2 does not.
  const bool queued = _slot != nullptr && _id < static_cast<int32_t>(_slot->build_queue().size());
  if (queued && icon != nullptr) {
    const MatchCard* card = _slot->build_queue()[static_cast<size_t>(_id)];
    const RefActor* row = card != nullptr ? card->ref_card() : nullptr;
    if (row != nullptr) icon->set_sprite(row->icon);
  }
  // Training needs place 0 and a current build card, so a queue whose first card has not started
  // shows no gauge.
  const bool training = queued && _id == 0 && _slot->cur_build_card() != nullptr;
  if (gauge_root != nullptr) gauge_root->SetActive(training);
  if (training && gauge != nullptr) gauge->set_fillAmount(_slot->build_amount_ratio());
}

void UIActorStatus_Barracks::Awake() {
  UIActorStatus::Awake();
  engine::GameObject& self = *gameObject();
  build_root = PartLink::OwnObject(build_root, self);
  selected = PartLink::OwnObject(selected, self);
}

void UIActorStatus_Barracks::Setup(BaseActor* actor) {
  // Null for an actor of another type; the slot then stays null too, and the updates stop after
  // their base class part.
  _barracks = dynamic_cast<Barracks*>(actor);
  UIActorStatus::Setup(actor);
  _slot = _barracks != nullptr ? _barracks->build_slot() : nullptr;
  _slot_revision = -1;
  _queue_revision = -1;
  SetupBuildQueue();
  SetActive(build_root, false);
  SetActive(selected, false);
}

// Once per bar: the five places of the queue, hidden.
void UIActorStatus_Barracks::SetupBuildQueue() {
  // A non-empty list means the items were made by an earlier Setup; they are reused rather than
  // made again.
  if (!_build_queue.empty() || item_source == nullptr || build_root == nullptr) return;
  for (int32_t i = 0; i < Const::MaxTrainingQueue; ++i) {
    UIActorStatus_Barracks_BuildItem* item = GameObjectCache::Make(*item_source, &build_root->transform(), kItemPool);
    if (item == nullptr) continue;
    item->Setup(i);
    item->gameObject()->SetActive(false);
    _build_queue.push_back(item);
  }
}

void UIActorStatus_Barracks::UpdateStatus() {
  UIActorStatus::UpdateStatus();
  if (_slot != nullptr) {
    SetActive(selected, false);
    return;
  }
  if (_barracks == nullptr || _barracks->build_slot() == nullptr) return;
  _slot = _barracks->build_slot();
  _slot_revision = _slot->revision();
  // This reveals the queue when the slot is adopted; for the other team, Update sets the
  // visibility again on each call.
  if (_barracks->IsFogRevealed()) SetActive(build_root, true);
  for (UIActorStatus_Barracks_BuildItem* item : _build_queue) item->SetSlot(_slot);
  UpdateSlots();
}

void UIActorStatus_Barracks::UpdateSlots() {
  const size_t queued = _slot != nullptr ? _slot->build_queue().size() : 0;
  // With three cards queued, items 0 to 2 show and the rest hide; with no slot the count is 0 and
  // the whole row hides.
  for (size_t i = 0; i < _build_queue.size(); ++i) _build_queue[i]->gameObject()->SetActive(i < queued);
}

void UIActorStatus_Barracks::Update() {
  UIActorStatus::Update();
  if (_barracks == nullptr) return;
  if (_slot != nullptr && _slot->revision() != _slot_revision) {
    _slot_revision = _slot->revision();
    UpdateSlots();
  }
  // The other side's queue shows only where this side sees.
  if (_barracks->team_type() != kOtherTeam) return;
  const bool seen = _barracks->IsFogRevealed();
  SetActive(build_root, seen);
  if (seen && _slot != nullptr) _queue_revision = _slot->queue_revision();
}
