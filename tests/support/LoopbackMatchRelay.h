#pragma once
// A match relay on 127.0.0.1 for tests of the match-server link. It runs on
// its own thread and holds no simulation. Every connection is a member
// (0, 1 ... in accept order); what each member sends is recorded frame by
// frame, and its inputs (the events of its SyncReq messages) are kept until
// the next `Tick`, which grants one frame to everyone: a single SyncAck
// holding every member's events since the last tick, scripted members'
// included, sent alike to all.
//
// The relay frames and codes the lockstep records itself, from the wire
// layout, instead of calling the client's codec: a fault in the codec shows
// as a difference. Map packets and pings go through the codec.
//
// Modes: a match relay that answers heartbeats; a region server that echoes
// each PingReq as a PingAck whose time is a set delay earlier (so a held
// clock measures exactly that delay); a silent region server.
//
// Faults are set per connection: delay, dropped messages, close, reset,
// stall (nothing more is written), stop reading, one-byte writes, frames cut
// in two, and raw bytes.

//
// The relay's bodies, and the sockets, are in LoopbackMatchRelay.cpp: a test
// that holds a relay does not compile the network library's code again.

#include <msgpack.hpp>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "net/tcp/TcpMessage.h"

namespace testing_support {

class LoopbackMatchRelay {
 public:
  enum class Mode { kMatch, kRegionEcho, kRegionSilent };

  // An input event as the relay decoded it.
  struct Event {
    int32_t type = 0;
    int32_t mask = 0;
    int32_t param_i = 0;
    float param_f = 0;
    int32_t vx = 0, vy = 0, v2x = 0, v2y = 0;
    friend bool operator==(const Event&, const Event&) = default;
  };
  // One frame a member sent: its id and its body bytes.
  struct Frame {
    int id = 0;
    std::vector<uint8_t> body;
  };
  struct Faults {
    std::chrono::milliseconds delay{0};  // every write waits this long
    int drop_next = 0;                   // outgoing messages swallowed
    bool stall = false;                  // nothing more is written
    bool stop_reading = false;           // nothing more is read
    bool one_byte_writes = false;        // every byte its own write
    int cut_at = 0;                      // frames go out in two parts, cut here
  };

  explicit LoopbackMatchRelay(Mode mode = Mode::kMatch, bool tick_every_100ms = false);
  LoopbackMatchRelay(const LoopbackMatchRelay&) = delete;
  LoopbackMatchRelay& operator=(const LoopbackMatchRelay&) = delete;
  ~LoopbackMatchRelay();

  int port() const { return port_; }
  // Region mode: the delays of the answers, in turn (the last one repeats),
  // and how many pings of a connection are answered at all (-1: every one).
  void SetPingDelays(std::vector<int> delays_ms, int answer_count = -1);

  // ---- what happened (any thread) ----
  int connections() const;
  std::vector<Frame> received(int member) const;
  int count(int member, int id) const;
  // Whether the member's connection has ended (closed by either side).
  bool ended(int member) const;
  int64_t bytes_received(int member) const;
  // Every byte the member sent, in order.
  std::vector<uint8_t> raw_received(int member) const;
  // Every byte written to the member, in order.
  std::vector<uint8_t> sent_bytes(int member) const;
  // The grants so far.
  int granted_frame() const;
  // Every grant, frame 1 first: each member's events in it.
  using Granted = std::map<int, std::vector<Event>>;
  std::vector<Granted> grants() const;

  // ---- driving it ----
  // Grants the next frame to every connected member.
  void Tick();
  // Inputs go to the member their SyncReq names instead of the member of
  // the connection: a client that reconnects comes back on a new
  // connection as the same member. Members 0 .. count-1 are in every
  // grant, connections no longer count. Before the first connection.
  void KeyInputsBySender(int count);
  // A member without a client: its events go into the next grant.
  void AddScriptedMember(int member_id);
  void ScriptEvents(int member_id, std::vector<Event> events);
  // A message through the codec's own writer (map packets, pings).
  void SendMessage(int member, const TcpMessage& message);
  // A frame of the given id and body, framed by the relay.
  void SendFrame(int member, int id, const std::vector<uint8_t>& body);
  // Bytes as they stand, however malformed.
  void SendRaw(int member, std::vector<uint8_t> bytes);
  // MatchStatus (18), coded by the relay: (member, latency, online) each.
  struct Status {
    int32_t member_id;
    int32_t latency;
    bool is_online;
  };
  void SendMatchStatus(int member, const std::vector<Status>& list);
  void SendPingReq(int member, int32_t member_id, int64_t time);
  // Answers every frame of `request_id` with `reply` (built on the relay
  // thread from the request).
  void ReplyTo(int request_id, std::function<void(int member, const Frame& request)> reply);

  void SetFaults(int member, Faults faults);
  // Graceful close, or a reset (linger 0).
  void Close(int member, bool reset = false);

  // ---- the relay's own coding of the lockstep records ----
  static std::vector<uint8_t> Compact(int v);
  static void PackFloat32(msgpack::sbuffer& b, float f);
  static void PackEvent(msgpack::sbuffer& b, const Event& e);
  // A SyncReq body as the relay reads it: member id, then the events.
  static std::pair<int32_t, std::vector<Event>> DecodeSyncReq(const std::vector<uint8_t>& body);

  // Positional values of a body, read with the library's own unpacker.
  class Reader {
   public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    msgpack::object_handle Next();
    int32_t Int();
    int64_t Long();
    float Float();
    // Array headers come alone in a positional body: read the header bytes.
    uint32_t ArrayHeader();
    Event ReadEvent();
    bool done() const { return offset_ == bytes_.size(); }

   private:
    const std::vector<uint8_t>& bytes_;
    size_t offset_ = 0;
  };

  // The SyncAck body the relay builds for a grant: the frame, then each
  // member's one frame of events.
  static std::vector<uint8_t> EncodeSyncAck(int32_t frame, const std::map<int, std::vector<Event>>& members);

 private:
  struct Record {
    std::vector<Frame> frames;
    std::vector<uint8_t> raw;
    std::vector<uint8_t> sent;
    int64_t bytes = 0;
    bool ended = false;
  };

  class Connection;
  // The relay thread's event loop, acceptor and tick timer.
  struct Io;

  // Runs `f` on the relay thread and waits for it.
  void Run(std::function<void()> f);
  Connection* At(int member);
  void Accept();
  void AutoTick();
  void Grant();
  void SendFrame(int member, int id, const std::vector<uint8_t>& body, bool from_test_thread);
  void OnFrame(int member, const Frame& f);
  void AddBytes(int member, const uint8_t* data, size_t n);
  void AddSent(int member, const std::vector<uint8_t>& bytes);
  void Ended(int member);

 public:
  // SyncReq bodies the relay could not read.
  int bad_sync_reqs() const;
  // From inside a `ReplyTo` function (relay thread): queue a reply frame.
  void ReplyFrame(int member, int id, const std::vector<uint8_t>& body) { SendFrame(member, id, body, false); }

 private:
  Mode mode_;
  std::unique_ptr<Io> io_;
  std::thread thread_;
  int port_ = 0;

  // Relay thread only.
  std::vector<std::shared_ptr<Connection>> connections_;
  std::map<int, std::vector<Event>> pending_;
  std::map<int, std::vector<Event>> scripted_;
  std::map<int, std::function<void(int, const Frame&)>> replies_;
  std::vector<int> ping_delays_ms_;
  int ping_answer_count_ = -1;
  std::map<int, int> answered_;
  bool by_sender_ = false;

  mutable std::mutex mutex_;
  std::vector<Record> records_;
  int granted_frame_ = 0;
  std::vector<Granted> history_;
  int bad_sync_reqs_ = 0;
};

}  // namespace testing_support
