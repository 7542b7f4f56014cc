#pragma once
// The event triggers of the login (the shared "client_event_trigger"
// records), one per trigger id with absolute times, and the player's
// registered e-mail addresses by type, which the known trigger goes with.
// Rebuilt at every login. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <tsl/ordered_map.h>

#include "userdata/managers/progress/RTSEventTrigger.h"
#include "userdata/SharedDataManager.h"

struct UserEmail;

class EventTriggerManager_Client {
 public:
  static EventTriggerManager_Client& instace();

  // Reads the shared data store of the player data (none: no triggers).
  void Init();
  // The first record of an id wins; records without a row are skipped.
  void SetupTrigger(const Catalogue<ClientEventTrigger>& records);

  const tsl::ordered_map<int32_t, std::shared_ptr<RTSEventTrigger>>& dic_event_trigger() const {
    return _dic_event_trigger;
  }
  // None while there is no trigger.
  std::optional<std::vector<std::shared_ptr<RTSEventTrigger>>> list_event_trigger() const;
  std::shared_ptr<RTSEventTrigger> GetEventTrigger(int32_t type) const;
  // The player's address of that e-mail type; null without the player data or the row.
  static std::shared_ptr<UserEmail> GetUserEmail(int32_t type);

 private:
  tsl::ordered_map<int32_t, std::shared_ptr<RTSEventTrigger>> _dic_event_trigger;
};
