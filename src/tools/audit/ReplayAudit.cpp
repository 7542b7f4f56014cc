/*
 * Audits the entered matches against a saved list of those already checked. Run first collects the
 * logs that still need a replay and replays them in one batch, then walks the entries again in the
 * same order, pairing each replayed one with the next verdict and updating its row. The rows live
 * in `_dic_check_data`, while `_check_order` holds the same keys in order of insertion and decides
 * the order of the file. Entries and the saved list have to be in place before Run, which leaves
 * out rows already marked as checked.
 */
#include "tools/audit/ReplayAudit.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "engine/log/Log.h"
#include "tools/audit/QXmlHelper.h"
#include "tools/audit/SendMail.h"

namespace {

constexpr const char* kMailTitle = "Varuvezi Hack User";

}  // namespace

std::filesystem::path ReplayAudit::ListFile(const std::filesystem::path& drop, const std::string& server_name,
                                            int32_t season_year, int32_t season_seq) {
  std::string name;
  // The cast keeps `isalnum` defined for negative chars, and the 0x80 test limits the name to
  // ASCII whatever the locale. "EU 1!" with 2024 and 3 gives "EU1_y_2024,s_3.xml".
  for (char c : server_name) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80) name += c;
    else if (c == '_' || c == '-') name += c;
  }
  if (name.empty()) name = "server";
  return drop / fmt::format("{0}_y_{1},s_{2}.xml", name, season_year, season_seq);
}

std::string ReplayAudit::MailBody(const CheckUserInfo& info, const std::string& error) {
  std::string body = fmt::format("id : {0}, match_id : {1}, user_name : {2}, play_time : {3}, hack : {4}", info.user_id,
                                 info.match_id, info.user_name, info.battle_time, info.hack_data ? "True" : "False");
  if (!error.empty()) body += ", error : " + error;
  return body;
}

// Match ids stay unique here, so no two entries share a key and Run can't change a later entry's
// row while it handles an earlier one.
bool ReplayAudit::AddEntry(AuditEntry entry) {
  for (const AuditEntry& e : _entries) {
    if (e.match_id == entry.match_id) return false;
  }
  _entries.push_back(std::move(entry));
  return true;
}

void ReplayAudit::LoadUserData() {
  const auto saved = QXmlHelper::LoadValue_List<CheckUserInfo>(list_file);
  if (!saved.has_value()) return;
  for (const CheckUserInfo& row : *saved) {
    const Key key{row.user_id, row.match_id};
    // A key repeated in the file keeps its first place in the order, but its last row wins.
    if (_dic_check_data.count(key) == 0) _check_order.push_back(key);
    _dic_check_data[key] = row;
  }
}

void ReplayAudit::SaveUserData() {
  if (_check_order.empty()) return;
  std::vector<CheckUserInfo> rows;
  rows.reserve(_check_order.size());
  // `at` throws for a key without a row, so a key goes into `_check_order` only together with its
  // row in the map.
  for (const Key& k : _check_order) rows.push_back(_dic_check_data.at(k));
  QXmlHelper::SaveValue_List(rows, list_file);
}

void ReplayAudit::Report(const CheckUserInfo& info, const std::string& error) {
  if (mail == nullptr) return;
  // The future is kept because destroying one from `std::async` waits for its task, which would
  // hold up the audit at each mail.
  _mails.push_back(mail->Send(kMailTitle, MailBody(info, error)));
}

void ReplayAudit::ResetLog() {
  _dic_check_data.clear();
  _check_order.clear();
  _errored.clear();
}

// A ranker due for a replay that the stop kept from starting.
bool ReplayAudit::Unreplayed(const CheckUserInfo& info, const AuditEntry& e, const std::vector<ReplayVerdict>& verdicts,
                             size_t next_verdict) const {
  if (stop == nullptr || !stop->load() || info.check || e.log_file.empty()) return false;
  // A verdict still at its defaults, neither loaded nor with an error, counts as never started,
  // and so does one missing from the end. Without a stop, Run books the same verdict as an error.
  if (next_verdict >= verdicts.size()) return true;
  const ReplayVerdict& v = verdicts[next_verdict];
  return !v.loaded && v.error.empty();
}

AuditOutcome ReplayAudit::Run() {
  AuditOutcome out;
  // The rankers to replay, taken in ranking order.
  std::vector<size_t> todo;
  std::vector<std::filesystem::path> logs;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const AuditEntry& e = _entries[i];
    const Key key{e.user_id, e.match_id};
    if (_dic_check_data.count(key) == 0) {
      CheckUserInfo info;
      info.Setup(e.rank, e.user_name, e.user_id, e.match_id);
      _dic_check_data[key] = info;
      _check_order.push_back(key);
    }
    if (_dic_check_data[key].check) continue;
    if (e.log_file.empty()) continue;
    todo.push_back(i);
    logs.push_back(e.log_file);
  }
  if (progress) progress("total_count : " + std::to_string(_entries.size()));
  AuditWorkers replayers = workers;
  // Set on the copy, so `workers` keeps its own setting from run to run.
  if (replayers.stop == nullptr) replayers.stop = stop;
  const std::vector<ReplayVerdict> verdicts = replay ? replay(logs) : replayers.Run(logs);
  size_t next_verdict = 0;
  bool just_saved = false;
  for (size_t i = 0; i < _entries.size(); ++i) {
    const AuditEntry& e = _entries[i];
    const Key key{e.user_id, e.match_id};
    CheckUserInfo& info = _dic_check_data[key];
    if (Unreplayed(info, e, verdicts, next_verdict)) {
      engine::LogWarning("[replay_audit] stopped before rank {0}", e.rank);
      break;
    }
    ++_current_play_count;
    if (progress) progress("current_play_count : " + std::to_string(_current_play_count));
    ++out.taken;
    just_saved = false;
    if (info.check) {
      ++out.skipped;
      engine::Log("[replay_audit] rank {0} user {1} match {2}: checked before", e.rank, e.user_id, e.match_id);
      continue;
    }
    if (e.log_file.empty()) {
      engine::LogWarning("is_replay_available false, id: {0}", e.match_id);
      continue;
    }
    const ReplayVerdict v = next_verdict < verdicts.size() ? verdicts[next_verdict] : ReplayVerdict{};
    // Moves on only for entries that passed the same two tests as in the first loop. A test added
    // to one loop alone would hand later rankers the wrong verdict.
    ++next_verdict;
    std::string error;
    if (!v.loaded || !v.error.empty()) {
      error = v.error.empty() ? "the replay did not load" : v.error;
      _errored[key] = true;
      ++out.errored;
      engine::LogError("[replay_audit] rank {0} user {1} match {2}: {3}", e.rank, e.user_id, e.match_id, error);
    } else {
      info.SetTime(v.elapsed_sec);
      info.check = true;
      ++out.checked;
      // A row that came flagged from the saved list stays flagged and isn't counted again.
      if (v.flagged && !info.hack_data) {
        info.hack_data = true;
        ++out.flagged;
        engine::LogError("hack data... match_id : {0}, user_id : {1}, replay_remain_time : {2}", e.match_id,
                         e.user_id, v.remain_at_fall);
      }
      engine::Log("[replay_audit] rank {0} user {1} match {2}: {3}", e.rank, e.user_id, e.match_id,
                  info.hack_data ? "flagged" : "reproduced");
    }
    Report(info, error);
    // Rankers left by `continue` don't reach this test: if the third was checked before, the first
    // save comes at count 6 or at the end.
    if (_current_play_count % 3 == 0) {
      SaveUserData();
      out.saves.push_back(_current_play_count);
      just_saved = true;
    }
  }
  if (!just_saved) {
    SaveUserData();
    out.saves.push_back(0);
  }
  // Mails finish within their own time limit.
  for (std::future<bool>& m : _mails) m.wait();
  _mails.clear();
  return out;
}
