#include "support/LoopbackMatchRelay.h"

#include <asio.hpp>

#include <bit>
#include <cstring>
#include <deque>
#include <future>
#include <stdexcept>
#include <string>

#include "foundation/msgpack/MsgPackWriter.h"

namespace testing_support {

struct LoopbackMatchRelay::Io {
  asio::io_context context;
  asio::ip::tcp::acceptor acceptor{context};
  asio::steady_timer tick_timer{context};
};

class LoopbackMatchRelay::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(LoopbackMatchRelay& relay, asio::ip::tcp::socket socket, int member)
      : relay_(relay), socket_(std::move(socket)), timer_(relay.io_->context), member_(member) {
    socket_.set_option(asio::ip::tcp::no_delay(true));
  }
  void Start() { Read(); }
  void SetFaults(const Faults& f) {
    faults_ = f;
    if (!f.stop_reading && !reading_) Read();
    Write();
  }
  void Queue(std::vector<uint8_t> bytes) {
    if (faults_.drop_next > 0) {
      --faults_.drop_next;
      return;
    }
    const auto when = std::chrono::steady_clock::now() + faults_.delay;
    if (faults_.cut_at > 0 && faults_.cut_at < static_cast<int>(bytes.size())) {
      std::vector<uint8_t> rest(bytes.begin() + faults_.cut_at, bytes.end());
      bytes.resize(static_cast<size_t>(faults_.cut_at));
      out_.push_back({std::move(bytes), when});
      out_.push_back({std::move(rest), when + std::chrono::milliseconds(30)});
    } else {
      out_.push_back({std::move(bytes), when});
    }
    Write();
  }
  void Close(bool reset) {
    if (!socket_.is_open()) return;
    asio::error_code ignored;
    if (reset) socket_.set_option(asio::socket_base::linger(true, 0), ignored);
    else socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    timer_.cancel();
    relay_.Ended(member_);
  }

 private:
  struct Chunk {
    std::vector<uint8_t> bytes;
    std::chrono::steady_clock::time_point when;
  };

  void Read() {
    if (faults_.stop_reading || !socket_.is_open()) return;
    reading_ = true;
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code e, size_t n) {
      self->reading_ = false;
      if (e) {
        if (e != asio::error::operation_aborted) self->Close(false);
        return;
      }
      self->inbound_.insert(self->inbound_.end(), self->buffer_, self->buffer_ + n);
      self->relay_.AddBytes(self->member_, self->buffer_, n);
      self->Split();
      self->Read();
    });
  }
  // The relay's own framing of what the client sent.
  void Split() {
    for (;;) {
      if (inbound_.empty()) return;
      size_t lb = (inbound_[0] & 0x80) ? 2 : 1;
      if (inbound_.size() < lb) return;
      const size_t length = lb == 1 ? inbound_[0] : (((inbound_[0] & 0x7f) << 8) | inbound_[1]);
      if (inbound_.size() < lb + length) return;
      std::vector<uint8_t> payload(inbound_.begin() + lb, inbound_.begin() + lb + length);
      inbound_.erase(inbound_.begin(), inbound_.begin() + lb + length);
      Frame f;
      size_t ib = 0;
      if (!payload.empty()) {
        ib = (payload[0] & 0x80) ? 2 : 1;
        f.id = ib == 1 ? payload[0] : (((payload[0] & 0x7f) << 8) | (payload.size() > 1 ? payload[1] : 0));
      }
      f.body.assign(payload.begin() + static_cast<long>(std::min(ib, payload.size())), payload.end());
      relay_.OnFrame(member_, f);
    }
  }
  void Write() {
    if (writing_ || out_.empty() || faults_.stall || !socket_.is_open()) return;
    Chunk& c = out_.front();
    const auto now = std::chrono::steady_clock::now();
    if (now < c.when) {
      writing_ = true;
      timer_.expires_at(c.when);
      timer_.async_wait([self = shared_from_this()](asio::error_code) {
        self->writing_ = false;
        self->Write();
      });
      return;
    }
    const size_t n = faults_.one_byte_writes ? 1 : c.bytes.size();
    auto piece = std::make_shared<std::vector<uint8_t>>(c.bytes.begin(), c.bytes.begin() + static_cast<long>(n));
    c.bytes.erase(c.bytes.begin(), c.bytes.begin() + static_cast<long>(n));
    if (c.bytes.empty()) {
      out_.pop_front();
    } else if (faults_.one_byte_writes) {
      // A pause between bytes, so the client sees them in separate reads.
      c.when = now + std::chrono::milliseconds(2);
    }
    relay_.AddSent(member_, *piece);
    writing_ = true;
    asio::async_write(socket_, asio::buffer(*piece), [self = shared_from_this(), piece](asio::error_code e, size_t) {
      self->writing_ = false;
      if (!e) self->Write();
    });
  }

  LoopbackMatchRelay& relay_;
  asio::ip::tcp::socket socket_;
  asio::steady_timer timer_;
  int member_;
  Faults faults_;
  uint8_t buffer_[4096];
  std::vector<uint8_t> inbound_;
  std::deque<Chunk> out_;
  bool reading_ = false;
  bool writing_ = false;
};

LoopbackMatchRelay::LoopbackMatchRelay(Mode mode, bool tick_every_100ms) : mode_(mode), io_(std::make_unique<Io>()) {
  asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
  io_->acceptor.open(endpoint.protocol());
  io_->acceptor.set_option(asio::socket_base::reuse_address(true));
  io_->acceptor.bind(endpoint);
  io_->acceptor.listen();
  port_ = io_->acceptor.local_endpoint().port();
  Accept();
  if (tick_every_100ms) AutoTick();
  thread_ = std::thread([this] { io_->context.run(); });
}

LoopbackMatchRelay::~LoopbackMatchRelay() {
  Run([this] {
    asio::error_code ignored;
    io_->acceptor.close(ignored);
    io_->tick_timer.cancel();
    for (auto& c : connections_) c->Close(false);
  });
  io_->context.stop();
  thread_.join();
}

void LoopbackMatchRelay::SetPingDelays(std::vector<int> delays_ms, int answer_count) {
  Run([this, delays_ms = std::move(delays_ms), answer_count] {
    ping_delays_ms_ = delays_ms;
    ping_answer_count_ = answer_count;
  });
}

// ---- what happened ----

int LoopbackMatchRelay::connections() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return static_cast<int>(records_.size());
}
std::vector<LoopbackMatchRelay::Frame> LoopbackMatchRelay::received(int member) const {
  std::lock_guard<std::mutex> hold(mutex_);
  return member >= 0 && member < static_cast<int>(records_.size()) ? records_[member].frames : std::vector<Frame>{};
}
int LoopbackMatchRelay::count(int member, int id) const {
  int n = 0;
  for (const Frame& f : received(member)) n += f.id == id;
  return n;
}
bool LoopbackMatchRelay::ended(int member) const {
  std::lock_guard<std::mutex> hold(mutex_);
  return member >= 0 && member < static_cast<int>(records_.size()) && records_[member].ended;
}
int64_t LoopbackMatchRelay::bytes_received(int member) const {
  std::lock_guard<std::mutex> hold(mutex_);
  return member >= 0 && member < static_cast<int>(records_.size()) ? records_[member].bytes : 0;
}
std::vector<uint8_t> LoopbackMatchRelay::raw_received(int member) const {
  std::lock_guard<std::mutex> hold(mutex_);
  return member >= 0 && member < static_cast<int>(records_.size()) ? records_[member].raw : std::vector<uint8_t>{};
}
std::vector<uint8_t> LoopbackMatchRelay::sent_bytes(int member) const {
  std::lock_guard<std::mutex> hold(mutex_);
  return member >= 0 && member < static_cast<int>(records_.size()) ? records_[member].sent : std::vector<uint8_t>{};
}
int LoopbackMatchRelay::granted_frame() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return granted_frame_;
}
std::vector<LoopbackMatchRelay::Granted> LoopbackMatchRelay::grants() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return history_;
}
int LoopbackMatchRelay::bad_sync_reqs() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return bad_sync_reqs_;
}

// ---- driving it ----

void LoopbackMatchRelay::Tick() {
  Run([this] { Grant(); });
}
void LoopbackMatchRelay::KeyInputsBySender(int count) {
  Run([this, count] {
    by_sender_ = true;
    for (int m = 0; m < count; ++m) pending_[m];
  });
}
void LoopbackMatchRelay::AddScriptedMember(int member_id) {
  Run([this, member_id] { scripted_[member_id]; });
}
void LoopbackMatchRelay::ScriptEvents(int member_id, std::vector<Event> events) {
  Run([this, member_id, events = std::move(events)] {
    auto& list = scripted_[member_id];
    list.insert(list.end(), events.begin(), events.end());
  });
}
void LoopbackMatchRelay::SendMessage(int member, const TcpMessage& message) {
  msgpack::sbuffer body;
  MsgPackWriter w(body);
  message.Pack(w);
  SendFrame(member, message.getID(), std::vector<uint8_t>(body.data(), body.data() + body.size()));
}
void LoopbackMatchRelay::SendFrame(int member, int id, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> payload = Compact(id);
  payload.insert(payload.end(), body.begin(), body.end());
  std::vector<uint8_t> frame = Compact(static_cast<int>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  SendRaw(member, std::move(frame));
}
void LoopbackMatchRelay::SendRaw(int member, std::vector<uint8_t> bytes) {
  Run([this, member, bytes = std::move(bytes)] {
    if (auto* c = At(member)) c->Queue(bytes);
  });
}
void LoopbackMatchRelay::SendMatchStatus(int member, const std::vector<Status>& list) {
  msgpack::sbuffer b;
  msgpack::packer<msgpack::sbuffer> p(b);
  p.pack_array(static_cast<uint32_t>(list.size()));
  for (const Status& s : list) {
    p.pack(s.member_id);
    p.pack(s.latency);
    p.pack(s.is_online);
  }
  SendFrame(member, 18, std::vector<uint8_t>(b.data(), b.data() + b.size()));
}
void LoopbackMatchRelay::SendPingReq(int member, int32_t member_id, int64_t time) {
  msgpack::sbuffer b;
  msgpack::packer<msgpack::sbuffer> p(b);
  p.pack(member_id);
  p.pack(time);
  SendFrame(member, 12, std::vector<uint8_t>(b.data(), b.data() + b.size()));
}
void LoopbackMatchRelay::ReplyTo(int request_id, std::function<void(int member, const Frame& request)> reply) {
  Run([this, request_id, reply = std::move(reply)] { replies_[request_id] = reply; });
}
void LoopbackMatchRelay::SetFaults(int member, Faults faults) {
  Run([this, member, faults] {
    if (auto* c = At(member)) c->SetFaults(faults);
  });
}
void LoopbackMatchRelay::Close(int member, bool reset) {
  Run([this, member, reset] {
    if (auto* c = At(member)) c->Close(reset);
  });
}

// ---- the relay's own coding of the lockstep records ----

std::vector<uint8_t> LoopbackMatchRelay::Compact(int v) {
  if (v > 127) return {static_cast<uint8_t>((v >> 8) | 0x80), static_cast<uint8_t>(v & 0xFF)};
  return {static_cast<uint8_t>(v)};
}
void LoopbackMatchRelay::PackFloat32(msgpack::sbuffer& b, float f) {
  const uint32_t bits = std::bit_cast<uint32_t>(f);
  const char bytes[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
                         static_cast<char>(bits >> 8), static_cast<char>(bits)};
  b.write(bytes, 5);
}
void LoopbackMatchRelay::PackEvent(msgpack::sbuffer& b, const Event& e) {
  msgpack::packer<msgpack::sbuffer> p(b);
  p.pack(e.type * 16 + e.mask);
  if (e.mask & 1) p.pack(e.param_i);
  if (e.mask & 2) PackFloat32(b, e.param_f);
  if (e.mask & 4) {
    p.pack(e.vx);
    p.pack(e.vy);
  }
  if (e.mask & 8) {
    p.pack(e.v2x);
    p.pack(e.v2y);
  }
}
std::pair<int32_t, std::vector<LoopbackMatchRelay::Event>> LoopbackMatchRelay::DecodeSyncReq(
    const std::vector<uint8_t>& body) {
  Reader r(body);
  const int32_t member = r.Int();
  const uint32_t n = r.ArrayHeader();
  std::vector<Event> events;
  for (uint32_t i = 0; i < n; ++i) events.push_back(r.ReadEvent());
  return {member, events};
}
std::vector<uint8_t> LoopbackMatchRelay::EncodeSyncAck(int32_t frame, const std::map<int, std::vector<Event>>& members) {
  msgpack::sbuffer b;
  msgpack::packer<msgpack::sbuffer> p(b);
  p.pack(frame);
  p.pack_array(static_cast<uint32_t>(members.size()));
  for (const auto& [member, events] : members) {
    p.pack(member);
    p.pack_array(1);
    p.pack(frame);
    p.pack_array(static_cast<uint32_t>(events.size()));
    for (const Event& e : events) PackEvent(b, e);
  }
  return std::vector<uint8_t>(b.data(), b.data() + b.size());
}

msgpack::object_handle LoopbackMatchRelay::Reader::Next() {
  return msgpack::unpack(reinterpret_cast<const char*>(bytes_.data()), bytes_.size(), offset_);
}
int32_t LoopbackMatchRelay::Reader::Int() { return Next().get().as<int32_t>(); }
int64_t LoopbackMatchRelay::Reader::Long() { return Next().get().as<int64_t>(); }
float LoopbackMatchRelay::Reader::Float() {
  if (offset_ >= bytes_.size() || bytes_[offset_] != 0xca) throw std::runtime_error("not a float 32");
  return Next().get().as<float>();
}
uint32_t LoopbackMatchRelay::Reader::ArrayHeader() {
  if (offset_ >= bytes_.size()) throw std::runtime_error("no array header");
  const uint8_t b = bytes_[offset_];
  if ((b & 0xf0) == 0x90) {
    ++offset_;
    return b & 0x0f;
  }
  if (b == 0xdc && offset_ + 3 <= bytes_.size()) {
    const uint32_t n = (bytes_[offset_ + 1] << 8) | bytes_[offset_ + 2];
    offset_ += 3;
    return n;
  }
  throw std::runtime_error("not an array header");
}
LoopbackMatchRelay::Event LoopbackMatchRelay::Reader::ReadEvent() {
  Event e;
  const int32_t head = Int();
  e.type = head >> 4;
  e.mask = head & 15;
  if (e.mask & 1) e.param_i = Int();
  if (e.mask & 2) e.param_f = Float();
  if (e.mask & 4) {
    e.vx = Int();
    e.vy = Int();
  }
  if (e.mask & 8) {
    e.v2x = Int();
    e.v2y = Int();
  }
  return e;
}

// ---- the relay thread ----

void LoopbackMatchRelay::Run(std::function<void()> f) {
  std::promise<void> done;
  asio::post(io_->context, [&] {
    f();
    done.set_value();
  });
  done.get_future().wait();
}

LoopbackMatchRelay::Connection* LoopbackMatchRelay::At(int member) {
  return member >= 0 && member < static_cast<int>(connections_.size()) ? connections_[member].get() : nullptr;
}

void LoopbackMatchRelay::Accept() {
  io_->acceptor.async_accept([this](asio::error_code e, asio::ip::tcp::socket socket) {
    if (e) return;
    int member = 0;
    {
      std::lock_guard<std::mutex> hold(mutex_);
      member = static_cast<int>(records_.size());
      records_.emplace_back();
    }
    auto c = std::make_shared<Connection>(*this, std::move(socket), member);
    connections_.push_back(c);
    if (!by_sender_) pending_[member];
    c->Start();
    Accept();
  });
}

void LoopbackMatchRelay::AutoTick() {
  io_->tick_timer.expires_after(std::chrono::milliseconds(100));
  io_->tick_timer.async_wait([this](asio::error_code e) {
    if (e) return;
    Grant();
    AutoTick();
  });
}

void LoopbackMatchRelay::Grant() {
  std::map<int, std::vector<Event>> members;
  for (auto& [member, events] : pending_) members[member] = std::move(events);
  for (auto& [member, events] : scripted_) members[member] = std::move(events);
  for (auto& [member, events] : pending_) events.clear();
  for (auto& [member, events] : scripted_) events.clear();
  int32_t frame = 0;
  {
    std::lock_guard<std::mutex> hold(mutex_);
    frame = ++granted_frame_;
    history_.push_back(members);
  }
  const std::vector<uint8_t> body = EncodeSyncAck(frame, members);
  for (int m = 0; m < static_cast<int>(connections_.size()); ++m) SendFrame(m, 10, body, false);
}

void LoopbackMatchRelay::SendFrame(int member, int id, const std::vector<uint8_t>& body, bool /*from_test_thread*/) {
  std::vector<uint8_t> payload = Compact(id);
  payload.insert(payload.end(), body.begin(), body.end());
  std::vector<uint8_t> frame = Compact(static_cast<int>(payload.size()));
  frame.insert(frame.end(), payload.begin(), payload.end());
  if (auto* c = At(member)) c->Queue(std::move(frame));
}

void LoopbackMatchRelay::OnFrame(int member, const Frame& f) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    records_[member].frames.push_back(f);
  }
  if (mode_ == Mode::kRegionSilent) return;
  if (mode_ == Mode::kRegionEcho) {
    if (f.id != 12) return;
    Reader r(f.body);
    const int32_t member_id = r.Int();
    const int64_t time = r.Long();
    int& answered = answered_[member];
    if (ping_answer_count_ >= 0 && answered >= ping_answer_count_) return;
    const int delay = ping_delays_ms_.empty()
                          ? 0
                          : ping_delays_ms_[std::min(static_cast<size_t>(answered), ping_delays_ms_.size() - 1)];
    ++answered;
    msgpack::sbuffer b;
    msgpack::packer<msgpack::sbuffer> p(b);
    p.pack(member_id);
    p.pack(time - delay);
    SendFrame(member, 13, std::vector<uint8_t>(b.data(), b.data() + b.size()), false);
    return;
  }
  if (f.id == 4) SendFrame(member, 5, {}, false);  // a live server acks heartbeats
  if (f.id == 9) {
    try {
      auto [member_id, events] = DecodeSyncReq(f.body);
      if (by_sender_ && pending_.count(member_id) == 0) throw std::runtime_error("no such member");
      auto& list = pending_[by_sender_ ? member_id : member];
      list.insert(list.end(), events.begin(), events.end());
    } catch (const std::exception&) {
      std::lock_guard<std::mutex> hold(mutex_);
      ++bad_sync_reqs_;
    }
  }
  if (auto it = replies_.find(f.id); it != replies_.end()) it->second(member, f);
}

void LoopbackMatchRelay::AddBytes(int member, const uint8_t* data, size_t n) {
  std::lock_guard<std::mutex> hold(mutex_);
  records_[member].bytes += static_cast<int64_t>(n);
  records_[member].raw.insert(records_[member].raw.end(), data, data + n);
}
void LoopbackMatchRelay::AddSent(int member, const std::vector<uint8_t>& bytes) {
  std::lock_guard<std::mutex> hold(mutex_);
  records_[member].sent.insert(records_[member].sent.end(), bytes.begin(), bytes.end());
}
void LoopbackMatchRelay::Ended(int member) {
  std::lock_guard<std::mutex> hold(mutex_);
  records_[member].ended = true;
}

}  // namespace testing_support
