/*
 * Does two separate jobs: it ties actors to pooled rows, and it asks the server to start quests on
 * a timer. Update leads to StartPass, which changes the quest locally, marks its slot and sends
 * the request; OnStartReply removes the mark and then either sets a wait or applies the reply.
 * Both ends meet in in_flight_ and backoff_, keyed by slot id. InitUserData has to run first,
 * because it arms the timer.
 */
#include "ui/screens/quests/bubbles/UIActorQuestRoot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/quests/RefQuest.h"
#include "ui/battle/overlays/UIActorQuest.h"
#include "ui/screens/quests/bubbles/CastleQuestRow.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/quests/UserQuest.h"

namespace {
constexpr int kRowPool = 3;
}

void UIActorQuestRoot::InitSingleton() {
  UISingleton<UIActorQuestRoot>::InitSingleton();
  if (row_source != nullptr) row_source->gameObject()->SetActive(false);
  if (row_item_source != nullptr) row_item_source->gameObject()->SetActive(false);
  // Zero means disarmed: Update returns at once until InitUserData sets a real time.
  next_update_time_ = 0.0f;
}

void UIActorQuestRoot::InitUserData() {
  UISingleton<UIActorQuestRoot>::InitUserData();
  in_flight_.clear();
  backoff_.clear();
  next_update_time_ = engine().time().time() + kPassInterval;
}

void UIActorQuestRoot::Update() {
  if (next_update_time_ <= 0.0f) return;
  const float now = engine().time().time();
  if (now < next_update_time_) return;
  // Counted from now, not from the missed due time, so a long stall gives one pass and no burst:
  // due at 5.0 but run at 8.2, the next is at 9.2.
  next_update_time_ = now + kPassInterval;
  StartPass();
}

void UIActorQuestRoot::Add(int32_t actor_ref_id, engine::GameObject* actor) {
  // A second Add for the same actor is ignored; the row keeps its first ref id until Remove.
  if (actor == nullptr || row_source == nullptr || dic_row_.contains(actor)) return;
  CastleQuestRow* row = GameObjectCache::Make(*row_source, &transform(), kRowPool);
  if (row == nullptr) return;
  row->gameObject()->SetActive(true);
  row->Setup(actor_ref_id, actor);
  dic_row_.emplace(actor, row);
}

void UIActorQuestRoot::Remove(engine::GameObject* actor) {
  auto it = dic_row_.find(actor);
  if (it == dic_row_.end()) return;
  CastleQuestRow* row = it->second;
  dic_row_.erase(it);
  // The bubbles are cached objects of their own, so they go back before the row that parents them.
  row->Clear();
  GameObjectCache::Delete(&row->transform());
}

void UIActorQuestRoot::RemoveAll_ActorRow() {
  for (auto& [actor, row] : dic_row_) {
    row->Clear();
    GameObjectCache::Delete(&row->transform());
  }
  dic_row_.clear();
}

// No quest starts while the tutorial's quests remain.
void UIActorQuestRoot::StartPass() {
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  const auto& tutorial = data.tutorial();
  if (tutorial == nullptr || !tutorial->is_all_quest_completed()) return;
  const float now = engine().time().time();
  for (const auto& [slot_id, quest] : data.quest_manager().dic_quest()) {
    if (quest == nullptr || in_flight_.contains(quest->slot_id)) continue;
    if (auto b = backoff_.find(quest->slot_id); b != backoff_.end() && now < b->second.next_try) continue;
    // The order matters: next_ref_quest is read only after ChooseNextQuest has reported a pick.
    if (!quest->can_renew() || !data.ChooseNextQuest(*quest) || quest->next_ref_quest() == nullptr) continue;
    const int32_t ref_id = quest->next_ref_quest()->id;
    // Shown as the new quest before the server answers.
    quest->ref_id = ref_id;
    quest->UpdateRevision();  // its reference row is looked up at each read
    // Marked before the request goes out, so even an immediate reply finds the mark to erase.
    in_flight_.insert(quest->slot_id);
    engine::Ref<UIActorQuestRoot> self(this);
    const int32_t id = quest->slot_id;
    HttpClient::instance().Quest_Start(id, ref_id, quest->next_renew_seq(), [self, id, ref_id](std::shared_ptr<MsgPackMessage> reply) {
      // If this layer is gone by then, the reply is still applied to the user data; only the slot
      // bookkeeping is dropped.
      if (UIActorQuestRoot* root = self.get()) {
        root->OnStartReply(id, ref_id, reply);
      } else if (reply != nullptr && UserDataManager::is_instance_created()) {
        UserDataManager::instance().PostProcess_Quest_Start(*reply);
      }
    });
  }
}

void UIActorQuestRoot::OnStartReply(int32_t slot_id, int32_t ref_id, const std::shared_ptr<MsgPackMessage>& reply) {
  in_flight_.erase(slot_id);
  UserDataManager& data = UserDataManager::instance();
  if (reply == nullptr || reply->failed()) {
    if (reply != nullptr) data.PostProcess_Quest_Start(*reply);
    Backoff& b = backoff_[slot_id];
    // Failures 0 to 5 give 1, 2, 4, 8, 16 and 32 seconds; from 6 on the shift gives 64, cut to 60.
    // Capping the exponent keeps the shift in range however long the failures go on.
    const float wait = std::min(kMaxBackoff, static_cast<float>(1 << std::min(b.failures, 6)));
    ++b.failures;
    b.next_try = engine().time().time() + wait;
    b.wait = wait;
    return;
  }
  backoff_.erase(slot_id);
  data.PostProcess_Quest_Start(*reply);
  std::shared_ptr<UserQuest> quest;
  for (const auto& [id, q] : data.quest_manager().dic_quest()) {
    // Looked up after the reply is applied and matched on the record's own slot id, not on the map
    // key.
    if (q != nullptr && q->slot_id == slot_id) quest = q;
  }
  // The quest asked for, by its id: the sync may have replaced the record.
  const RefQuest* row = RefDataManager::GetRefData<RefQuest>(ref_id);
  engine::Log("Start Quest - SlotID: {0} RefID: {1} {2}", slot_id, ref_id, row != nullptr ? row->name() : std::string());
  if (quest != nullptr) quest->next_ref_quest(nullptr);
}
