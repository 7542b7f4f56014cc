// The session's watch over its link: the link and the server's silence in
// every step, other members' drops, the reconnection and how its answer
// resumes the lockstep. Only granted frames and events decide the match:
// the connection state, the silence clock and the brains' online flags are
// this client's own and are read by nothing in the simulation.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "field/desync/SyncDebugger.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "match/brain/MatchBrain.h"
#include "match/session/MatchManager.h"
#include "match/services/MatchPresentation.h"
#include "match/server/MatchServerLink.h"
#include "match/session/TimeScaleControl.h"
#include "net/constants/NetConst.h"
#include "net/tcp/TcpMapPacketUtil.h"
#include "refdata/constants/GameConstMatch.h"

namespace {

using Error = NetConst::ErrorCode;
constexpr int32_t kTutorial = GameConst::MatchType::tutorial;
// Steps the catch-up adds to the server's lead before inputs go out again.
constexpr int32_t kSyncWaitMargin = 10;

}  // namespace

void MatchManager::setMatchStatus(int32_t status) {
  _match_status = status;
  ++_match_status_revision;
}

bool MatchManager::CheckTcpConnection() {
  if (!MatchServerLink::current().is_connected()) {
    _is_online = false;
    return false;
  }
  if (_match_type != kTutorial) {
    const double silence = RealTime() - _last_simulated_time;
    const bool silent = silence > static_cast<double>(_config_no_response_threshold);
    if (_is_wait_match_ready_ack && silent) {
      if (_match_status != NetConst::MatchStatus_WaitReadyAck) {
        setMatchStatus(NetConst::MatchStatus_WaitReadyAck);
        MatchPresentation::current().ShowNetworkError(_match_status);
      }
      return false;
    }
    if (!_is_wait_match_ready_ack && _opponent != nullptr && _opponent->is_online() && silent) {
      if (_match_status != NetConst::MatchStatus_ReponseTimeout) {
        setMatchStatus(NetConst::MatchStatus_ReponseTimeout);
        MatchPresentation::current().ShowNetworkError(_match_status);
      }
      return true;
    }
  }
  if (_match_status != NetConst::MatchStatus_Online) {
    setMatchStatus(NetConst::MatchStatus_Online);
    engine::Log("back to online");
  }
  return true;
}

void MatchManager::Process_Disconnected() {
  if (_is_wait_match_end_ack) {
    // No retry while the end answer is awaited: the match aborts at the
    // job service's next main-thread turn.
    if (AsyncJobManager* jobs = AsyncJobManager::instance()) {
      jobs->callOnMainThread(&MatchManager::AbortAfterEndWaitDrop);
    } else {
      AbortAfterEndWaitDrop();
    }
    return;
  }
  if (_is_match_over || !_is_match_started) return;
  const bool reconnecting = MatchServerLink::current().is_reconnecting();
  engine::Log("MatchManager.Disconnected from BattleServer : {}", reconnecting ? "True" : "False");
  if (reconnecting) return;
  _need_reconnect = true;
}

void MatchManager::AbortAfterEndWaitDrop() {
  // Only while the end answer is still awaited (it may have come in the
  // meantime), and once: several drops may be queued before the first runs.
  MatchManager* m = MatchManager::instance();
  if (m == nullptr || !m->_is_wait_match_end_ack) return;
  m->_is_wait_match_end_ack = false;
  m->ReconnectCallback(Error::MATCH_DISCONNECTED_AT_WAIT_MATCH_END, nullptr);
}

void MatchManager::TryReconnect_At_NetError() {
  if (_is_match_over) return;
  MatchServerLink::current().ForceClose();
  _need_reconnect = true;
  engine::LogError("TryReconnect_At_NetError");
}

void MatchManager::StartReconnect() {
  setMatchStatus(NetConst::MatchStatus_PlayerDisconnected);
  engine::Log("Disconnected");
  MatchPresentation::current().ShowNetworkError(_match_status);
  _is_wait_match_ready_ack = false;
  _need_reconnect = false;
  if (SyncDebugger::IsEnabled()) {
    SyncDebugger::GetWriter_For_Packet()
        .write("start reconnect", "frame", _frame, "reserved_frame", _reserved_frame, "wait_sync_remain_frame",
               _wait_sync_remain_frame)
        .writeLine();
  }
  // Last: a link without a server may call back at once.
  MatchServerLink::current().StartReconnect(_frame, _server_ip, _server_port, _match_id,
                                            _player != nullptr ? _player->member_id() : 0, *this);
}

void MatchManager::ReconnectProgress(int32_t try_count) { MatchPresentation::current().RefreshNetworkError(try_count); }

void MatchManager::ReconnectCallback(int32_t result, const TcpMapPacket* ack) {
  if (_player == nullptr) return;
  if (result != NetConst::Result_OK || ack == nullptr) {
    TimeScaleControl::setScale(0, 1.0f);
    if (result == Error::MATCH_RECONNECT_MAX_TRY_COUNT) {
      AbortMatch("ERROR_MATCH_RECONNECT_MAX_TRY_COUNT");
    } else {
      AbortMatch("ERROR_MATCH_RECONNECT_FAIL", result);
    }
    return;
  }
  _is_online = true;
  setMatchStatus(NetConst::MatchStatus_Online);
  _player->onReconnected();
  if (_offline_mode) {
    resumeOffline(*ack);
  } else {
    resumeOnline(*ack);
  }
}

bool MatchManager::IsResumableFrame(int32_t frame, const char* key) {
  // A frame past the longest match would leave the catch-up waiting, and
  // this player's inputs unsent, for the rest of the match.
  if (frame >= 0 && frame <= longest_frames_) return true;
  if (frame < 0) {
    engine::LogError("reconnect ack : \"{}\" {} is before the match's start", key, frame);
  } else {
    engine::LogError("reconnect ack : \"{}\" {} is beyond the longest match ({} frames)", key, frame, longest_frames_);
  }
  TimeScaleControl::setScale(0, 1.0f);
  AbortMatch("ERROR_MATCH_RECONNECT_FAIL", Error::MATCH_JOIN_FAIL);
  return false;
}

void MatchManager::resumeOffline(const TcpMapPacket& ack) {
  const int32_t ack_frame = TcpMapPacketUtil::ReadInt(ack, "frame", "reconnect ack").value_or(_reserved_frame);
  const int32_t offline_frame = ack.contains("offline_frame")
                                    ? TcpMapPacketUtil::ReadInt(ack, "offline_frame", "reconnect ack").value_or(0)
                                    : 0;
  if (!IsResumableFrame(ack_frame, "frame") || !IsResumableFrame(offline_frame, "offline_frame")) return;
  if (ack_frame < _reserved_frame) {
    // The server lost the reports since its frame: each brain files them
    // again, in member-id order.
    std::vector<SyncFrameMember> members;
    for (MatchBrain* brain : _brains) {
      if (auto m = brain->makeSyncReqForSinglePlayResend(ack_frame, _reserved_frame)) members.push_back(std::move(*m));
    }
    if (!members.empty()) {
      SyncReq_SinglePlay req;
      req.setup(_reserved_frame, std::move(members));
      MatchServerLink::current().SyncReqSinglePlay(req);
      engine::Log("resend sync packet for single play : ack.frame:{0} reserved_Frame:{1}", ack_frame, _reserved_frame);
    }
  }
  if (offline_frame > 0) _wait_sync_remain_frame = offline_frame;
  engine::Log("reconnected frame:{0} reserved_frame:{1} ack.frame:{2} ack.offline_frame:{3}", _frame, _reserved_frame,
              ack_frame, offline_frame);
}

void MatchManager::resumeOnline(const TcpMapPacket& ack) {
  const std::optional<int32_t> ack_frame = TcpMapPacketUtil::ReadInt(ack, "frame", "reconnect ack");
  if (!ack_frame) {
    // Without the server's frame there is nothing to resume from.
    TimeScaleControl::setScale(0, 1.0f);
    AbortMatch("ERROR_MATCH_RECONNECT_FAIL", Error::MATCH_JOIN_FAIL);
    return;
  }
  if (!IsResumableFrame(*ack_frame, "frame")) return;
  if (ack.contains("member_sync_list")) {
    std::vector<SyncFrameMember> list;
    try {
      list = ack.get<std::vector<SyncFrameMember>>("member_sync_list");
    } catch (const std::exception& e) {
      engine::LogError("reconnect ack : unreadable member_sync_list : {}", e.what());
      list.clear();
    }
    // Entry k is member k's frames: one naming another member would hand
    // them to the wrong player, so it is dropped.
    for (size_t k = 0; k < list.size(); ++k) {
      if (k >= _brains.size() || list[k].member_id != static_cast<int32_t>(k)) {
        engine::LogError("reconnect ack : member_sync_list entry {} names member {}", k, list[k].member_id);
        continue;
      }
      const auto ahead = std::find_if(list[k].frame_list.begin(), list[k].frame_list.end(),
                                      [this](const SyncFrame& f) { return f.frame > longest_frames_; });
      if (ahead != list[k].frame_list.end() && !AcceptGrant(ahead->frame)) continue;
      _brains[k]->reserveSync(list[k]);
    }
  }
  const int32_t before = _reserved_frame;
  engine::Log("reconnected frame:{0} reserved_frame:{1} ack.frame:{2}", _frame, _reserved_frame, *ack_frame);
  // A server frame behind this client would make the counter negative, and
  // inputs go out only at 0: never again. The catch-up waits at least none.
  _wait_sync_remain_frame = std::clamp(*ack_frame - _frame + kSyncWaitMargin, 0, longest_frames_ + kSyncWaitMargin);
  _reserved_frame = *ack_frame;
  if (SyncDebugger::IsEnabled()) {
    SyncDebugger::GetWriter_For_Packet()
        .write("reconnect", "prev_reserved_frame", before, "frame", _frame, "ack.frame", *ack_frame,
               "wait_sync_remain_frame", _wait_sync_remain_frame)
        .writeLine();
  }
}

void MatchManager::ProcessPacket_MatchStatus(const MatchStatus& packet) {
  if (!_start_game) return;
  for (const MatchMemberStatus& status : packet.member_status_list) {
    MatchBrain* brain = getBrain(status.member_id);
    if (brain == nullptr) {
      engine::LogError("MatchStatus names no member : {}", status.member_id);
      continue;
    }
    if (brain->updateMatchStatus(status) && brain != _player) informMemberDisconnected(brain);
  }
}

void MatchManager::informMemberDisconnected(MatchBrain* brain) {
  if (brain->is_online()) {
    MatchPresentation::current().Noti(0, -1, "", "BATTLE_NET_OPPONENT_RECONNECTED");
  } else {
    MatchPresentation::current().Noti(1, -1, "", "BATTLE_NET_ERROR_OPPONENT_DISCONNECTED");
  }
}
