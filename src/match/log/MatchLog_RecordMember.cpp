/*
 * Starts a member's record from its brain and builds wrappers that either own their record or
 * address one in a shared log.
 */
#include "match/log/MatchLog_RecordMember.h"

#include "match/brain/MatchBrain.h"
#include "match/log/MatchLog_RecordRoom.h"

MatchLog_Player MatchLog_RecordMember::CreateRecord(const MatchBrain& brain) {
  MatchLog_Player p;
  p.client_id = brain.client_id();
  p.user_data = brain.user_data();
  p.deck_list = brain.deck_list();
  // No guild badge: the member descriptions of the battle-log entry carry it.
  p.summery = MatchLog_Summery::Create();
  // Comes after the summary is assigned, since replacing the summary would discard the reserved
  // room.
  ReserveRecordRoom(p);
  return p;
}

MatchLog_RecordMember::MatchLog_RecordMember(const MatchBrain& brain) : own_(CreateRecord(brain)) {}

MatchLog_RecordMember::MatchLog_RecordMember(std::shared_ptr<MatchLog> log, size_t index)
    : log_(std::move(log)), index_(index) {}
