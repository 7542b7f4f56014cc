#include "ui/screens/quests/bubbles/CastleQuestRow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "refdata/quests/RefQuest.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace {
constexpr int kBubblePool = 2;

int32_t QuestRevision() {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().quest_revision() : 0;
}
}  // namespace

void CastleQuestRow::Setup(int32_t actor_ref_id, engine::GameObject* actor) {
  actor_ref_id_ = actor_ref_id;
  actor_ = engine::Ref<engine::GameObject>(actor);
  quest_revision_ = QuestRevision();
  UpdatePosition();
  UpdateQuestList();
}

void CastleQuestRow::LateUpdate() {
  if (actor_.get() == nullptr) return;
  UpdatePosition();
  const int32_t revision = QuestRevision();
  if (revision == quest_revision_) return;
  quest_revision_ = revision;
  UpdateQuestList();
}

void CastleQuestRow::UpdatePosition() {
  if (engine::GameObject* actor = actor_.get()) transform().SetPosition(actor->transform().position() + pos_offset);
}

void CastleQuestRow::Clear() {
  for (UIActorQuest* bubble : list_quest_) GameObjectCache::Delete(&bubble->transform());
  list_quest_.clear();
}

void CastleQuestRow::UpdateQuestList() {
  Clear();
  const UIActorQuestRoot* root = UIActorQuestRoot::instance();
  if (root == nullptr || root->row_item_source == nullptr || !UserDataManager::is_instance_created()) return;
  for (const auto& [slot, quest] : UserDataManager::instance().quest_manager().dic_quest()) {
    if (quest == nullptr || quest->slot_id == kHiddenSlot) continue;
    const RefQuest* row = quest->ref_data();
    if (row == nullptr || row->client_id != actor_ref_id_) continue;
    if (!quest->is_proceeding() && !quest->is_complete()) continue;
    UIActorQuest* bubble = GameObjectCache::Make(*root->row_item_source, &transform(), kBubblePool);
    if (bubble == nullptr) continue;
    bubble->Setup(nullptr, quest, !list_quest_.empty());
    list_quest_.push_back(bubble);
  }
}
