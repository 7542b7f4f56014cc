/*
 * Queues events as pooled records and applies them to the quests in progress in timed passes. The
 * AddEvent overloads fill a record from Pop and queue it through Append; Update runs ProcessEvents
 * once kPassInterval has gone by, or on its next call after a MatchEnd record. A pass shows the
 * queued records in order to each proceeding quest, then returns them to the pool.
 */
#include "match/progress/PerformQuest.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "match/progress/QuestRules.h"
#include "match/services/MatchProgression.h"
#include "userdata/quests/UserQuest.h"
#include "userdata/UserDataManager.h"

namespace {
PerformQuest* g_instance = nullptr;
// Records made up front: a match's posts come from the pool.
constexpr size_t kPoolReserved = 64;
}  // namespace

PerformQuest* PerformQuest::instance() {
  if (g_instance != nullptr) return g_instance;
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return nullptr;
  g_instance = engine->CreateGameObject("PerformQuest")->AddComponent<PerformQuest>();
  // Sets aside room for pointers; the records themselves are made in Pop when the pool is empty.
  g_instance->pool_.reserve(kPoolReserved);
  g_instance->_event_list.reserve(kPoolReserved);
  g_instance->_event_list_in_perform.reserve(kPoolReserved);
  return g_instance;
}

void PerformQuest::DestroyInstance() {
  if (g_instance != nullptr) engine::GameObject::Destroy(g_instance->gameObject());
  // Cleared at once, so the next instance() call builds a new object; the destructor's comparison
  // then protects that one.
  g_instance = nullptr;
}

PerformQuest::~PerformQuest() {
  if (g_instance == this) g_instance = nullptr;
}

PerformQuestRecord* PerformQuest::Pop() {
  PerformQuestRecord* record = nullptr;
  if (pool_.empty()) {
    // owned_ keeps the records alive while the other lists hold plain pointers, which stay valid
    // as owned_ grows.
    owned_.push_back(std::make_shared<PerformQuestRecord>());
    record = owned_.back().get();
  } else {
    record = pool_.back();
    pool_.pop_back();
  }
  record->Reset();
  return record;
}

void PerformQuest::Append(PerformQuestRecord* record) {
  // Perform is walking _event_list during a pass, and growing it could invalidate that loop, so
  // new records wait in a second list.
  if (_process_event) {
    _event_list_in_perform.push_back(record);
    return;
  }
  _event_list.push_back(record);
  // A time of 0 makes the next Update run a pass without waiting out the interval.
  if (record->type == MatchEnd) _next_process_time = 0.0;
}

void PerformQuest::AddEvent(const PerformQuestEvent& e) {
  PerformQuestRecord* record = Pop();
  QuestRules::FromMatch(e, *record);
  Append(record);
}

void PerformQuest::AddEvent(int32_t type, int32_t param_i) {
  PerformQuestRecord* record = Pop();
  record->type = type;
  record->param_i = param_i;
  Append(record);
}

void PerformQuest::AddEvent(const RefQuest& completed_quest) {
  PerformQuestRecord* record = Pop();
  record->type = CompleteQuest;
  // Only the address is stored, so the quest data must outlive the pass that reads it.
  record->ref_quest = &completed_quest;
  Append(record);
}

void PerformQuest::Update() {
  const double now = engine().time().realtimeSinceStartup();
  if (now < _next_process_time) return;
  _next_process_time = now + kPassInterval;
  if (!_event_list.empty()) ProcessEvents();
}

void PerformQuest::ProcessEvents() {
  _process_event = true;
  // A set quest_source replaces the user's own quest list, even when it returns nothing.
  std::vector<UserQuest*> quests = quest_source != nullptr ? quest_source() : std::vector<UserQuest*>{};
  if (quest_source == nullptr && UserDataManager::is_instance_created()) {
    for (const auto& q : UserDataManager::instance().quest_list()) quests.push_back(q.get());
  }
  for (UserQuest* quest : quests) {
    if (quest != nullptr && quest->is_proceeding()) Perform(*quest);
  }
  // Records go back only after all quests have seen them; Pop could otherwise reset one still in
  // use.
  for (PerformQuestRecord* record : _event_list) pool_.push_back(record);
  _event_list.clear();
  _process_event = false;
  // Events held back during this pass become the next pass's queue, in the order they arrived.
  _event_list.insert(_event_list.end(), _event_list_in_perform.begin(), _event_list_in_perform.end());
  _event_list_in_perform.clear();
}

void PerformQuest::Perform(UserQuest& quest) {
  for (const PerformQuestRecord* record : _event_list) {
    // A quest that reached its goal is no longer in progress.
    if (!quest.is_proceeding()) return;
    QuestRules::Apply(quest, *record);
  }
}
