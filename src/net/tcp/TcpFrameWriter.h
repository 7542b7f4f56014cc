#pragma once
// Turns outgoing messages into frames, one batch at a time, in buffers kept
// from batch to batch: a warm writer allocates nothing per message beyond
// what a message's own body needs.
//
// The per-step records (SyncReq, HeartBeatReq) write their bodies straight
// into the batch. Their classes are final and their writers inline, so a
// frame of one costs one virtual call when it comes as a TcpMessage (as in
// the socket's write list) and none when the caller holds the record itself.

#include <concepts>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include <msgpack.hpp>

#include "foundation/msgpack/MsgPackWriter.h"
#include "net/tcp/TcpMessage.h"

// A record that writes its own body: a final class with a fixed id, the most
// bytes its body can take, and a writer of exactly the bytes its Pack writes.
template <class M>
concept DirectFrameBody = std::is_final_v<M> && requires(const M& m, uint8_t* out) {
  { M::id } -> std::convertible_to<int32_t>;
  { m.MostRawBodyBytes() } -> std::convertible_to<size_t>;
  { m.WriteRawBody(out) } -> std::same_as<uint8_t*>;
};

class TcpFrameWriter {
 public:
  // What a frame carries after its length: the id and the body.
  static constexpr int kMaxFrameLength = 32767;

  TcpFrameWriter() = default;
  TcpFrameWriter(const TcpFrameWriter&) = delete;
  TcpFrameWriter& operator=(const TcpFrameWriter&) = delete;

  // Starts a new batch.
  void clear() { _size = 0; }
  // Appends one frame: compact length, compact id, body. False, with the
  // batch unchanged, when the body fails to write or the id and body are
  // over 32767 bytes (a length a frame cannot carry); both are logged.
  bool Append(const TcpMessage& m) { return m.AppendFrame(*this); }
  // The same for a record the caller holds as itself: no virtual call.
  template <DirectFrameBody M>
  bool Append(const M& m) {
    return AppendDirect(m);
  }
  // The body written by the record itself, frame head and body under one
  // room check; a body that might not fit a frame goes the packed way.
  template <DirectFrameBody M>
  bool AppendDirect(const M& m);
  // The body packed by the message's general writer, then copied in.
  [[gnu::noinline]] bool AppendPacked(const TcpMessage& m);

  std::span<const uint8_t> bytes() const { return {_write_buffer.data(), _size}; }

 private:
  static constexpr size_t CompactSize(int value) { return value > 127 ? 2 : 1; }
  // Room for `end` bytes of batch; the storage only grows.
  [[gnu::noinline]] void Grow(size_t end);

  // The batch's storage only grows; `_size` bytes of it are the batch, so a
  // frame is written in place without resizing (and zeroing) the vector.
  std::vector<uint8_t> _write_buffer;
  size_t _size = 0;
  msgpack::sbuffer _write_buffer_single;
  MsgPackWriter _msgpack_writer{_write_buffer_single};
};

template <DirectFrameBody M>
bool TcpFrameWriter::AppendDirect(const M& m) {
  constexpr int id = M::id;
  static_assert(id >= 0 && id <= kMaxFrameLength, "a fixed id fits the compact form");
  constexpr size_t id_bytes = CompactSize(id);
  const size_t most = m.MostRawBodyBytes();
  if (most > static_cast<size_t>(kMaxFrameLength) - id_bytes) return AppendPacked(m);
  const size_t room = _size + 2 + id_bytes + most;
  if (room > _write_buffer.size()) Grow(room);
  // The body goes after a one-byte length; the rare body over 126 bytes
  // moves up one for the second length byte.
  uint8_t* start = _write_buffer.data() + _size;
  uint8_t* body = start + 1 + id_bytes;
  const uint8_t* end = m.WriteRawBody(body);
  const size_t body_size = static_cast<size_t>(end - body);
  const size_t length = id_bytes + body_size;
  uint8_t* head = start;
  if (length > 127) {
    std::memmove(body + 1, body, body_size);
    *head++ = static_cast<uint8_t>((length >> 8) | 0x80);
    *head++ = static_cast<uint8_t>(length & 0xFF);
  } else {
    *head++ = static_cast<uint8_t>(length);
  }
  if constexpr (id_bytes == 2) {
    *head++ = static_cast<uint8_t>((id >> 8) | 0x80);
    *head = static_cast<uint8_t>(id & 0xFF);
  } else {
    *head = static_cast<uint8_t>(id);
  }
  _size += static_cast<size_t>(head + 1 - start) + body_size;
  return true;
}
