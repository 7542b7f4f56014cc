#pragma once
// The fixed-layout match-server messages of the lockstep: inputs up, grants
// down, offline reports, pings, heartbeats and the members' link status.
// Each writes or reads bare positional values; a message that only travels
// one way keeps the base's unsupported-method answer for the other.

#include <cstdint>
#include <utility>
#include <vector>

#include "net/wire/PlayEvent.h"
#include "net/wire/SyncFrame.h"
#include "net/tcp/TcpMessage.h"
#include "net/tcp/TcpMessageID.h"
#include "net/wire/WireRaw.h"
#include "net/wire/WireRead.h"

// 9: the local member's queued events, online. Write-only.
class SyncReq final : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::SyncReq;
  int32_t member_id = 0;
  std::vector<PlayEvent> event_list;

  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "SyncReq"; }
  void Pack(MsgPackWriter& w) const override;
  using TcpMessage::Unpack;
  void Reset() override {
    member_id = 0;
    event_list.clear();
  }

  // The body straight into a frame (TcpFrameWriter.h), the bytes Pack writes.
  bool AppendFrame(TcpFrameWriter& w) const override;
  size_t MostRawBodyBytes() const {
    return wire::raw::kMaxInt + wire::raw::kMaxArrayHeader + event_list.size() * wire::raw::kMaxPlayEvent;
  }
  uint8_t* WriteRawBody(uint8_t* out) const {
    // Locals, not members, across the byte stores (see wire::raw::Event).
    const PlayEvent* e = event_list.data();
    const PlayEvent* const last = e + event_list.size();
    out = wire::raw::Int(out, member_id);
    out = wire::raw::ArrayHeader(out, static_cast<uint32_t>(last - e));
    for (; e != last; ++e) out = wire::raw::Event(out, *e);
    return out;
  }
};

// 10: the frame up to which the server grants simulation, with every
// member's events filed by frame. Read-only; each read reuses the records
// (and their storage) of the earlier ones.
class SyncAck : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::SyncAck;
  SyncAck() = default;
  SyncAck(int32_t frame_, std::vector<SyncFrameMember> members_) : frame(frame_), members(std::move(members_)) {}

  int32_t frame = 0;
  std::vector<SyncFrameMember> members;

  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "SyncAck"; }
  using TcpMessage::Pack;
  void Unpack(MsgPackReader& r) override;
  // frame, member count, members, straight from the bytes.
  bool ReadRawBody(const uint8_t* data, size_t size) override;
  void Reset() override {
    frame = 0;
    wire::KeepAsSpare(members, spare_members_.items);
  }

 private:
  wire::SpareRecords<SyncFrameMember> spare_members_;
};

// 11: offline (and after a reconnect), the members' frames since their last
// report. Write-only.
class SyncReq_SinglePlay : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::SyncReq_SinglePlay;
  int32_t frame = 0;
  std::vector<SyncFrameMember> members;

  // Stores the frame and takes the list as a new one.
  void setup(int32_t frame_, std::vector<SyncFrameMember> members_) {
    frame = frame_;
    members = std::move(members_);
  }

  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "SyncReq_SinglePlay"; }
  void Pack(MsgPackWriter& w) const override;
  using TcpMessage::Unpack;
  void Reset() override {
    frame = 0;
    members.clear();
  }
};

// 12 and 13: member id and the requester's Unix milliseconds, echoed back.
class PingReq : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::PingReq;
  int32_t member_id = 0;
  int64_t time = 0;

  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "PingReq"; }
  void Pack(MsgPackWriter& w) const override;
  void Unpack(MsgPackReader& r) override;
  void Reset() override {
    member_id = 0;
    time = 0;
  }
};

class PingAck : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::PingAck;
  int32_t member_id = 0;
  int64_t time = 0;

  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "PingAck"; }
  void Pack(MsgPackWriter& w) const override;
  void Unpack(MsgPackReader& r) override;
  void Reset() override {
    member_id = 0;
    time = 0;
  }
};

// 4 and 5: empty bodies.
class HeartBeatReq final : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::HeartBeatReq;
  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "HeartBeatReq"; }
  void Pack(MsgPackWriter& w) const override { (void)w; }
  using TcpMessage::Unpack;

  bool AppendFrame(TcpFrameWriter& w) const override;
  static constexpr size_t MostRawBodyBytes() { return 0; }
  uint8_t* WriteRawBody(uint8_t* out) const { return out; }
};

class HeartBeatAck : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::HeartBeatAck;
  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "HeartBeatAck"; }
  using TcpMessage::Pack;
  void Unpack(MsgPackReader& r) override { (void)r; }
};

struct MatchMemberStatus {
  int32_t member_id = 0;
  int32_t latency = 0;
  bool is_online = false;

  friend bool operator==(const MatchMemberStatus&, const MatchMemberStatus&) = default;
};

// 18: every member's latency and whether it is online. Read-only.
class MatchStatus : public TcpMessage {
 public:
  static constexpr int32_t id = TcpMessageID::MatchStatus;
  std::vector<MatchMemberStatus> member_status_list;

  int32_t getID() const override { return id; }
  const char* ClassName() const override { return "MatchStatus"; }
  using TcpMessage::Pack;
  void Unpack(MsgPackReader& r) override;
  void Reset() override { member_status_list.clear(); }
};
