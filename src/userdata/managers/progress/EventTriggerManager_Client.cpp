/*
 * Turns the login's shared trigger records into a map by trigger id and answers lookups from it;
 * the e-mail lookup reads the player data directly.
 */
#include "userdata/managers/progress/EventTriggerManager_Client.h"

#include "userdata/UserDataManager.h"

EventTriggerManager_Client& EventTriggerManager_Client::instace() {
  static EventTriggerManager_Client manager;
  return manager;
}

void EventTriggerManager_Client::Init() {
  if (!UserDataManager::is_instance_created()) {
    // Drops the triggers of an earlier login, which would otherwise stay visible.
    _dic_event_trigger.clear();
    return;
  }
  SetupTrigger(UserDataManager::instance().shared_data_manager().dic_client_event_trigger);
}

void EventTriggerManager_Client::SetupTrigger(const Catalogue<ClientEventTrigger>& records) {
  _dic_event_trigger.clear();
  for (const auto& [key, record] : records) {
    // Duplicates are judged by the record's own id, not by the catalogue key.
    if (record == nullptr || _dic_event_trigger.contains(record->id)) continue;
    _dic_event_trigger.emplace(record->id, std::make_shared<RTSEventTrigger>(record));
  }
}

// The list shares ownership of the triggers, so a caller's copy outlives the next SetupTrigger.
std::optional<std::vector<std::shared_ptr<RTSEventTrigger>>> EventTriggerManager_Client::list_event_trigger() const {
  if (_dic_event_trigger.empty()) return std::nullopt;
  std::vector<std::shared_ptr<RTSEventTrigger>> list;
  for (const auto& [id, trigger] : _dic_event_trigger) list.push_back(trigger);
  return list;
}

// Despite its name, type is matched against the trigger id.
std::shared_ptr<RTSEventTrigger> EventTriggerManager_Client::GetEventTrigger(int32_t type) const {
  auto it = _dic_event_trigger.find(type);
  return it == _dic_event_trigger.end() ? nullptr : it->second;
}

std::shared_ptr<UserEmail> EventTriggerManager_Client::GetUserEmail(int32_t type) {
  if (!UserDataManager::is_instance_created()) return nullptr;
  for (const auto& [slot, email] : UserDataManager::instance().email_manager().dic_email()) {
    if (email != nullptr && email->email_type == type) return email;
  }
  return nullptr;
}
