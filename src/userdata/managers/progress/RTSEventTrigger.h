#pragma once
// One server event trigger with its period made absolute: the record's
// "_tick" durations are counted from the moment the trigger is built, so
// the dates are fixed then and `isActive` follows the clock from there.

#include <memory>

#include "foundation/util/Util.h"

struct ClientEventTrigger;

class RTSEventTrigger {
 public:
  explicit RTSEventTrigger(std::shared_ptr<const ClientEventTrigger> event_trigger);

  const std::shared_ptr<const ClientEventTrigger>& event_trigger() const { return _event_trigger; }
  Util::DateTime begin_time() const { return _begin_time; }
  Util::DateTime end_time() const { return _end_time; }
  Util::Ticks remain_begin_time() const;
  Util::Ticks remain_end_time() const;
  // Begun (at most 0 s to the begin) and not ended (more than 0 s to the end).
  bool isActive() const;

 private:
  std::shared_ptr<const ClientEventTrigger> _event_trigger;
  Util::DateTime _begin_time{};
  Util::DateTime _end_time{};
};
