/*
 * Builds a replay log from a finished match's report and returns it as packed bytes. Members go in
 * first, since events are then filed under them by position; the outcome, when there is one, is
 * added last and may correct the frame count.
 */
#include "tools/sample_server/match/SampleMatchLog.h"

#include <msgpack.hpp>

#include "foundation/msgpack/MsgPackWriter.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLog_Player.h"
#include "tools/sample_server/match/SampleMatchRoom.h"

namespace SampleMatchLog {

std::vector<uint8_t> Pack(const SampleMatchServer::Report& report, int32_t revision) {
  MatchLog log;
  log.ref_data_revision = revision;
  log.match_id = report.match_id;
  log.match_type = report.match_type;
  log.server_id = 1;
  log.elapsed_frame = report.frames;
  log.training_field = report.map_id;
  for (const MatchStartMember& m : report.members) {
    MatchLog_Player p;
    p.client_id = m.client_id;
    p.user_data = m.user_data;
    p.deck_list = m.array_deck;
    p.guild_data = m.guild_data;
    // Client id 0 marks a computer's seat, whose bot settings belong to the log as a whole.
    if (m.client_id == 0) {
      log.training_ai_bot_id = m.bot_id;
      log.training_ai_difficulty = m.bot_difficulty;
    }
    log.members.push_back(std::move(p));
  }
  for (const SampleMatchServer::PlayedEvent& e : report.events) {
    // A member id is an index into the list built above; an event outside it is skipped.
    if (e.member_id >= 0 && e.member_id < static_cast<int32_t>(log.members.size())) {
      log.members[static_cast<size_t>(e.member_id)].RecordPlayEvent(e.event, e.frame);
    }
  }
  // The outcome as the end answers gave it, and the frame the players
  // agreed on: the clock may have granted more before every member had
  // ended.
  if (!report.outcome.results.empty()) {
    // Replaces the count taken from the report. A disputed or surrendered match has no agreed
    // frame and keeps that count.
    if (report.outcome.frame) log.elapsed_frame = *report.outcome.frame;
    log.setResults(sample_match_outcome::FirstAnswer(report.outcome),
                   SampleMatchRoom::SecondAnswer(report.members.size(), report.settled));
  }
  msgpack::sbuffer b;
  MsgPackWriter w(b);
  log.Pack(w);
  return std::vector<uint8_t>(b.data(), b.data() + b.size());
}

}  // namespace SampleMatchLog
