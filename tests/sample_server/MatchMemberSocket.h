#pragma once
// A match-link member for tests of the sample match server: a blocking
// socket it polls, sending through the client's codec and keeping what it
// reads frame by frame (grants decoded), with a heartbeat every 100 ms.

#include <asio.hpp>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/msgpack/MsgPackReader.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/LockstepMessages.h"
#include "tools/sample_server/match/MemberMessages.h"

namespace match_member_socket {

namespace mm = member_messages;
using Clock = std::chrono::steady_clock;
constexpr double kWait = 10.0;

inline TcpMapPacket Packet(int32_t id, std::initializer_list<std::pair<const char*, int64_t>> entries) {
  TcpMapPacket p(id);
  for (const auto& [key, value] : entries) {
    if (value > INT32_MAX) {
      p.put(key, value);
    } else {
      p.put(key, static_cast<int32_t>(value));
    }
  }
  return p;
}

// A member on a blocking socket that it polls: what it sends goes through
// the client's codec, what it reads is kept frame by frame.
class Member {
 public:
  explicit Member(int port) : socket_(io_) {
    socket_.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
    socket_.non_blocking(true);
  }
  void Send(const TcpMessage& m) { SendRaw(mm::FrameOf(m)); }
  void SendRaw(const std::vector<uint8_t>& bytes) {
    asio::error_code e;
    socket_.non_blocking(false);
    asio::write(socket_, asio::buffer(bytes), e);
    socket_.non_blocking(true);
  }
  void Input(int32_t member_id, int events = 1) {
    SyncReq req;
    req.member_id = member_id;
    for (int i = 0; i < events; ++i) {
      PlayEvent e;
      e.type = 6;  // an emotion
      e.data_mask = 1;
      e.param_i = i + 1;
      req.event_list.push_back(e);
    }
    Send(req);
  }
  // Reads what has arrived, with a heartbeat every 100 ms as a client's
  // link keeps; false once the server closed the link.
  bool Pump() {
    if (heartbeats_ && Clock::now() - last_beat_ > std::chrono::milliseconds(100)) {
      last_beat_ = Clock::now();
      Send(HeartBeatReq());
    }
    uint8_t buffer[4096];
    for (;;) {
      asio::error_code e;
      const size_t n = socket_.read_some(asio::buffer(buffer), e);
      if (e == asio::error::would_block) break;
      if (e) {
        closed_ = true;
        break;
      }
      pending_.insert(pending_.end(), buffer, buffer + n);
    }
    mm::TakeFrames(pending_, frames_);
    for (const mm::Frame& f : frames_) {
      if (f.id != TcpMessageID::SyncAck) continue;
      MsgPackReader r(f.body);
      SyncAck ack;
      ack.Unpack(r);
      grants_.push_back(ack);
    }
    seen_.insert(seen_.end(), frames_.begin(), frames_.end());
    frames_.clear();
    return !closed_;
  }
  // The first frame of `id` not taken yet, waiting for it.
  std::optional<mm::Frame> Take(int32_t id, double seconds = kWait) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      Pump();
      for (auto it = seen_.begin(); it != seen_.end(); ++it) {
        if (it->id != id) continue;
        mm::Frame f = *it;
        seen_.erase(it);
        return f;
      }
      if (closed_ || Clock::now() > until) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  std::optional<TcpMapPacket> TakePacket(int32_t id, double seconds = kWait) {
    auto f = Take(id, seconds);
    if (!f) return std::nullopt;
    return mm::ReadMapPacket(id, f->body);
  }
  int32_t granted() const { return grants_.empty() ? 0 : grants_.back().frame; }
  const std::vector<SyncAck>& grants() const { return grants_; }
  // Waits until the grants reach `frame`.
  bool WaitGrant(int32_t frame, double seconds = kWait) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (granted() < frame) {
      if (!Pump() || Clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // Waits until the server closes the link.
  bool WaitClosed(double seconds = kWait) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Pump()) {
      if (Clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  void Close() {
    asio::error_code e;
    socket_.close(e);
  }
  void StopHeartbeats() { heartbeats_ = false; }

 private:
  asio::io_context io_;
  asio::ip::tcp::socket socket_;
  std::vector<uint8_t> pending_;
  std::vector<mm::Frame> frames_;
  std::vector<mm::Frame> seen_;
  std::vector<SyncAck> grants_;
  bool closed_ = false;
  bool heartbeats_ = true;
  Clock::time_point last_beat_ = Clock::now();
};

inline int32_t ResultOf(const std::optional<TcpMapPacket>& p) { return p ? p->get<int32_t>("result") : -1; }


}  // namespace match_member_socket
