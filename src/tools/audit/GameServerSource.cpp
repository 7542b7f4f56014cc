/*
 * Builds the audit list through a chain of requests over one Exchange: the ranking pages, then for
 * each ranker the best match, the match's log entry and the replay data, which is saved to a file.
 * Each step builds a message, posts it and checks the reply with Succeeded before reading it. A
 * failed step costs a page or a ranker's match, not the whole list. Entries drives the chain and
 * does its set-up before the first request.
 */
#include "tools/audit/GameServerSource.h"

#include <chrono>
#include <exception>
#include <map>
#include <set>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "replay/MatchLogFile.h"
#include "replay/UserMatchLogManager.h"
#include "social/replays/ChallengeBestMatchManager.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/sync/ClientSyncData.h"

namespace GameServerSource {

namespace {

// Folds three outcomes into false, namely no reply, a reply that reports failure and one whose
// result cannot be read, so callers need a single test before they use the reply.
bool Succeeded(const std::shared_ptr<MsgPackMessage>& reply) {
  if (reply == nullptr) return false;
  try {
    return reply->succeeded();
  } catch (const std::exception&) {
    return false;  // no usable "result"
  }
}

std::vector<std::shared_ptr<Ranker>> Rankers(const Exchange& post, int32_t hero) {
  std::vector<std::shared_ptr<Ranker>> rankers;
  // Strictly one page after the other: each starts where the last ended.
  for (int page = 0; page < kPages; ++page) {
    // Counted from the rows kept so far, not from the page number. A failed page adds nothing, so
    // the next round asks for the same range again and uses up one of the kPages rounds.
    const auto start = static_cast<int32_t>(rankers.size());
    auto request = MsgPackMessage::createReq(MessageID::RankingPoint);
    request->put("start", MsgPackValue(start));
    // The stop position is inclusive: the first request covers 0 to 19, and after 20 kept rows the
    // next covers 20 to 39.
    request->put("stop", MsgPackValue(start + kPageSize - 1));
    request->put("type", MsgPackValue(kChallengeRanking));
    request->put("ref_id", MsgPackValue(hero));
    const std::shared_ptr<MsgPackMessage> reply = post(std::move(request));
    if (!Succeeded(reply)) {
      engine::LogError("Replay_Check get rank failed");
      continue;
    }
    try {
      if (auto rows = ClientSyncData::GetSyncDataMulti<Ranker>("ranking", *reply)) {
        for (auto& r : *rows) {
          if (r != nullptr) rankers.push_back(std::move(r));
        }
      }
    } catch (const std::exception& e) {
      engine::LogError("Replay_Check get rank failed : {0}", e.what());
    }
  }
  return rankers;
}

// Null stands alike for a failed request, a reply without "best_match" and one that does not read;
// the caller leaves the ranker out in each case.
std::shared_ptr<ChallengeModeBestMatch> BestMatch(const Exchange& post, int32_t hero, int32_t user_id) {
  auto request = MsgPackMessage::createReq(MessageID::ChallengeMode_BestMatch);
  request->put("user_id", MsgPackValue(user_id));
  request->put("ref_id", MsgPackValue(hero));
  const std::shared_ptr<MsgPackMessage> reply = post(std::move(request));
  if (!Succeeded(reply)) return nullptr;
  try {
    const MsgPackValue* value = reply->get("best_match");
    return value != nullptr ? value->AsRecord<ChallengeModeBestMatch>() : nullptr;
  } catch (const std::exception& e) {
    engine::LogError("best_match not read : {0}", e.what());
    return nullptr;
  }
}

// The match's log when it can be replayed here.
std::shared_ptr<UserMatchLog4> MatchLogEntry(const Exchange& post, const Options& o, int32_t user_id,
                                             int64_t match_id) {
  auto request = MsgPackMessage::createReq(MessageID::MatchLog_Query3_byMatchID);
  request->put("user_id", MsgPackValue(user_id));
  request->put("match_id", MsgPackValue(match_id));
  const std::shared_ptr<MsgPackMessage> reply = post(std::move(request));
  if (!Succeeded(reply)) {
    engine::LogWarning("match log of {0} not fetched", match_id);
    return nullptr;
  }
  const std::vector<std::shared_ptr<UserMatchLog4>> logs = UserMatchLogManager::ReadLogList(*reply);
  for (const std::shared_ptr<UserMatchLog4>& log : logs) {
    // The reply may hold other matches as well, so the wanted one is picked by its id.
    if (log == nullptr || log->match_id != match_id) continue;
    // A given can_replay replaces the log's own rule; the two are not combined.
    const bool replayable = o.can_replay ? o.can_replay(*log) : log->canReplay();
    if (!replayable) {
      engine::LogWarning("is_replay_available false, id: {0}", match_id);
      return nullptr;
    }
    return log;
  }
  engine::LogWarning("no log of match {0} among the {1} sent", match_id, logs.size());
  return nullptr;
}

// The replay written to `file`; false (logged) when it did not come or read.
bool FetchReplay(const Exchange& post, int32_t user_id, int64_t match_id, const std::filesystem::path& file) {
  auto request = MsgPackMessage::createReq(MessageID::MatchLog_QueryReplay);
  request->put("user_id", MsgPackValue(user_id));
  request->put("match_id", MsgPackValue(match_id));
  request->put("request_method", MsgPackValue(int32_t{0}));
  const std::shared_ptr<MsgPackMessage> reply = post(std::move(request));
  // Each step passes null on, so a failed request, an unreadable reply and a replay without a log
  // all end in the one error below.
  std::shared_ptr<UserMatchLogReplay> replay = Succeeded(reply) ? UserMatchLogManager::ReadReplay(*reply) : nullptr;
  std::shared_ptr<MatchLog> log = replay != nullptr ? replay->match_log() : nullptr;
  std::string error;
  if (log == nullptr) {
    engine::LogError("ERROR_LOAD_REPLAY match_id : {0}", match_id);
    return false;
  }
  // Stored through MatchLogFile, the same class FolderSource loads its logs with.
  if (!MatchLogFile::Save(file, *log, error)) {
    engine::LogError("match log {0} not written : {1}", file.string(), error);
    return false;
  }
  return true;
}

}  // namespace

Exchange HttpExchange(std::string url, std::string ca_file) {
  // The strings are moved into the closure, so the returned function does not depend on the
  // caller's arguments. Each call builds its own WebRequest, with nothing carried over from the
  // one before.
  return [url = std::move(url), ca_file = std::move(ca_file)](std::shared_ptr<MsgPackMessage> request) {
    try {
      engine::WebRequest web;
      web.method = "POST";
      web.url = url;
      web.content_type = "application/octet-stream";
      web.ca_file = ca_file;
      web.timeout = std::chrono::seconds(30);
      const std::vector<uint8_t> bytes = request->Write();
      web.body.assign(bytes.begin(), bytes.end());
      const engine::WebResponse response = engine::Perform(web);
      // Any status but 200 becomes a failed reply, other 2xx codes included.
      if (response.status != 200) {
        return MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_STATUS,
                                          "status " + std::to_string(response.status));
      }
      const std::vector<uint8_t> body(response.body.begin(), response.body.end());
      std::shared_ptr<MsgPackMessage> reply = MsgPackMessage::Read(body);
      // Read may give null; it is replaced by a failed reply, so that this exchange keeps to the
      // rule that a failure comes back as a message.
      if (reply != nullptr) return reply;
      return MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC,
                                        std::string("unreadable reply"));
    } catch (const std::exception& e) {
      engine::LogError("game server : {0}", e.what());
      return MsgPackMessage::createFail(NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_WEB, std::string(e.what()));
    }
  };
}

std::vector<AuditEntry> Entries(const Exchange& post, const Options& o) {
  // The log reader and the record types are registered here, ahead of the requests whose replies
  // hold such records.
  UserMatchLogReplay::SetLogReader(&MatchLogRecorder::ReadLog);
  ChallengeBestMatchManager::RegisterTypes();
  std::error_code ec;
  std::filesystem::create_directories(o.log_folder, ec);
  std::vector<AuditEntry> entries;
  std::set<int64_t> taken;
  for (const std::shared_ptr<Ranker>& r : Rankers(post, o.hero)) {
    const std::shared_ptr<ChallengeModeBestMatch> best = BestMatch(post, o.hero, r->user_id);
    // A match id of 0 counts as no best match.
    if (best == nullptr || best->best_match_id == 0) continue;
    // insert().second is false for an id already in the set, so the ranker met first in the
    // ranking keeps the match.
    if (!taken.insert(best->best_match_id).second) continue;
    AuditEntry e;
    e.rank = r->rank;
    e.user_id = r->user_id;
    e.user_name = r->name;
    e.match_id = best->best_match_id;
    if (MatchLogEntry(post, o, r->user_id, e.match_id) != nullptr) {
      // The path is set before the fetch and stays set when the fetch fails. An empty log_file
      // thus means no replayable log, while a path without a file means the replay data did not
      // come.
      e.log_file = o.log_folder / (std::to_string(e.match_id) + ".log");
      // Removed before the fetch: if that failed, an old file of the same name would be replayed
      // as if it had just arrived.
      std::filesystem::remove(e.log_file, ec);  // none from an earlier audit
      FetchReplay(post, r->user_id, e.match_id, e.log_file);
    }
    // The entry is pushed only afterwards, hence the + 1.
    engine::Log("total_count : {0}", entries.size() + 1);
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace GameServerSource
