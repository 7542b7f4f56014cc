/*
 * Keeps one actor's bubbles in step with the user data. Setup binds the actor and draws at once;
 * from then on LateUpdate moves the row and compares a stored revision with the current one,
 * rebuilding the list when they differ. Bubbles are made through GameObjectCache from the root's
 * template and handed back by Clear, with list_quest_ as the record of what the row holds.
 */
#include "ui/screens/quests/bubbles/CastleQuestRow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "refdata/quests/RefQuest.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "ui/screens/quests/bubbles/UIActorQuestRoot.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace {
constexpr int kBubblePool = 2;
constexpr float kBubbleGap = 64.0f;

int32_t QuestRevision() {
  return UserDataManager::is_instance_created() ? UserDataManager::instance().quest_revision() : 0;
}
}  // namespace

void CastleQuestRow::Setup(int32_t actor_ref_id, engine::GameObject* actor) {
  actor_ref_id_ = actor_ref_id;
  actor_ = engine::Ref<engine::GameObject>(actor);
  // Stored before the list is built, so the first LateUpdate does not build the same bubbles
  // again.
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

namespace {
Vector2f Centre(const engine::RectTransform& rect) {
  const auto c = rect.GetWorldCorners();
  return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}
}  // namespace

// Interface rows are placed by their anchored position: the row moves by
// the distance from its drawn centre to the actor's (in the row's scale).
void CastleQuestRow::UpdatePosition() {
  engine::GameObject* actor = actor_.get();
  if (actor == nullptr) return;
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  const auto* target = actor->GetComponent<engine::RectTransform>();
  if (rect == nullptr || target == nullptr) {
    transform().SetPosition(actor->transform().position() + pos_offset);
    return;
  }
  const auto corners = rect->GetWorldCorners();
  const float drawn = corners[2].x - corners[0].x;
  // Drawn width over nominal width: a row 100 wide drawn 50 wide has scale 0.5, so a drawn
  // distance of 30 becomes 60 anchored units. A zero width falls back to 1 instead of dividing by
  // zero.
  const float scale = drawn > 0.0f && rect->size().x > 0.0f ? drawn / rect->size().x : 1.0f;
  const Vector2f from = Centre(*rect);
  const Vector2f to = Centre(*target);
  const Vector2f at = rect->anchoredPosition();
  // The offset is added after the division, in anchored units. On the next frame the centres
  // differ by exactly that offset, the two terms cancel, and the row rests instead of drifting.
  rect->SetAnchoredPosition({at.x + (to.x - from.x) / scale + pos_offset.x, at.y + (to.y - from.y) / scale + pos_offset.y});
}

void CastleQuestRow::Clear() {
  for (UIActorQuest* bubble : list_quest_) GameObjectCache::Delete(&bubble->transform());
  list_quest_.clear();
}

void CastleQuestRow::UpdateQuestList() {
  // Runs ahead of the guards, so a missing root or missing user data leaves an empty row, not
  // stale bubbles.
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
    // Side by side in the row, the first on the actor's centre line.
    if (auto* rect = bubble->gameObject()->GetComponent<engine::RectTransform>()) {
      // Counts the bubbles already placed, giving x = 0, 64, 128; a skipped quest leaves no gap.
      rect->SetAnchoredPosition({kBubbleGap * static_cast<float>(list_quest_.size()), 0.0f});
    }
    bubble->Setup(nullptr, quest, !list_quest_.empty());
    list_quest_.push_back(bubble);
  }
}
