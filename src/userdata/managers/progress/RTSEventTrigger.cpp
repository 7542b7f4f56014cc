/*
 * Fixes a server trigger's relative begin and end counts as dates on construction, then answers
 * how long remains to each and whether now lies between them.
 */
#include "userdata/managers/progress/RTSEventTrigger.h"

#include "userdata/SharedCatalogueRows.h"
#include "userdata/sync/DueTime.h"

RTSEventTrigger::RTSEventTrigger(std::shared_ptr<const ClientEventTrigger> event_trigger)
    : _event_trigger(std::move(event_trigger)) {
  // Without a record both dates keep the same default, so the trigger is not active: one date
  // cannot be reached and still lie ahead.
  if (_event_trigger == nullptr) return;
  // Saturating: a server count beyond the calendar pins the date instead of
  // failing the login.
  _begin_time = DueTime::FromNow(_event_trigger->begin_time_tick);
  _end_time = DueTime::FromNow(_event_trigger->end_time_tick);
}

Util::Ticks RTSEventTrigger::remain_begin_time() const { return DueTime::Remain(_begin_time); }

Util::Ticks RTSEventTrigger::remain_end_time() const { return DueTime::Remain(_end_time); }

bool RTSEventTrigger::isActive() const {
  return remain_begin_time() <= Util::Ticks::zero() && remain_end_time() > Util::Ticks::zero();
}
