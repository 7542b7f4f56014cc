/*
 * Keeps a line of quest markers standing over one actor. Update moves the row each frame but
 * rebuilds the markers only when the user data's quest revision differs from the stored one. A
 * rebuild gives the old markers back to the object cache, so pointers taken from list_quest() must
 * not be kept across it.
 */
#include "ui/battle/overlays/UIActorRow.h"

#include "actors/BaseActor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "field/Field.h"
#include "refdata/quests/RefQuest.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace {
constexpr int kMarkerPool = 1;

int32_t QuestRevision() {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().quest_revision() : 0;
}
}  // namespace

void UIActorRow::Setup(BaseActor* actor) {
  actor_ = actor;
  // Stored before the list is built, so the first Update does not build the same list again.
  quest_revision_ = QuestRevision();
  UpdatePosition();
  UpdateQuestList();
}

void UIActorRow::Update() {
  if (actor_ == nullptr) return;
  UpdatePosition();
  const int32_t revision = QuestRevision();
  if (revision == quest_revision_) return;
  quest_revision_ = revision;
  UpdateQuestList();
}

void UIActorRow::UpdatePosition() {
  if (actor_ == nullptr) return;
  const Vector2f at = actor_->status_position();
  const Vector3f local{at.x, at.y, 0.0f};
  const Field* field = Field::instance();
  // The status position is read in the field's space, else in the space of the actor's parent,
  // else as a world position.
  const engine::Transform* space = field != nullptr ? &field->transform() : actor_->transform().parent();
  const Vector3f world = space != nullptr ? space->TransformPoint(local) : local;
  transform().SetPosition(world + pos_offset);
}

void UIActorRow::UpdateQuestList() {
  for (UIActorQuest* marker : list_quest_) GameObjectCache::Delete(&marker->transform());
  list_quest_.clear();
  if (actor_ == nullptr || item_source == nullptr || !UserDataManager::is_instance_created()) return;
  for (const std::shared_ptr<UserQuest>& quest : UserDataManager::instance().quest_list()) {
    if (quest == nullptr || quest->slot_id == kHiddenSlot) continue;
    const RefQuest* row = quest->ref_data();
    if (row == nullptr || row->client_id != actor_->ref_id()) continue;
    if (!quest->is_proceeding() && !quest->is_complete()) continue;
    UIActorQuest* marker = GameObjectCache::Make(*item_source, &transform(), kMarkerPool);
    if (marker == nullptr) continue;
    // The list is still empty for the first marker accepted, so only that one gets false; the push
    // has to come after Setup.
    marker->Setup(actor_, quest, !list_quest_.empty());
    list_quest_.push_back(marker);
  }
}
