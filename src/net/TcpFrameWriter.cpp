#include "net/TcpFrameWriter.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "engine/Log.h"
#include "net/TcpMessage.h"

namespace {

constexpr int kMaxCompact = 32767;

// The compact form of NetUtil::WriteCompactU16, written in place: a frame
// costs one buffer growth instead of a push per byte.
uint8_t* PutCompact(uint8_t* out, int value) {
  if (value > 127) {
    *out++ = static_cast<uint8_t>((value >> 8) | 0x80);
    *out++ = static_cast<uint8_t>(value & 0xFF);
    return out;
  }
  *out++ = static_cast<uint8_t>(value);
  return out;
}

int CompactSize(int value) { return value > 127 ? 2 : 1; }

}  // namespace

bool TcpFrameWriter::Append(const TcpMessage& m) {
  const int id = m.getID();
  if (id < 0 || id > kMaxCompact) return AppendPacked(m, id);
  // First the body the message writes itself, straight into the batch. It
  // may use this much room past the frame's head: the per-step records of a
  // frame's size fit in it.
  constexpr size_t kRawRoom = 1024;
  const size_t id_bytes = static_cast<size_t>(CompactSize(id));
  const size_t room = _size + 2 + id_bytes + kRawRoom;
  if (room > _write_buffer.size()) _write_buffer.resize(std::max(room, 2 * _write_buffer.size()));
  // The body goes after a one-byte length; the rare body over 126 bytes
  // moves up one for the second length byte.
  uint8_t* start = _write_buffer.data() + _size;
  uint8_t* body = start + 1 + id_bytes;
  const uint8_t* end = m.WriteRawBody(body, kRawRoom);
  if (end == nullptr) return AppendPacked(m, id);
  const size_t body_size = static_cast<size_t>(end - body);
  const size_t length = id_bytes + body_size;
  const size_t length_bytes = static_cast<size_t>(CompactSize(static_cast<int>(length)));
  if (length_bytes == 2) std::memmove(body + 1, body, body_size);
  PutCompact(PutCompact(start, static_cast<int>(length)), id);
  _size += length_bytes + length;
  return true;
}

bool TcpFrameWriter::AppendPacked(const TcpMessage& m, int id) {
  try {
    _write_buffer_single.clear();
    m.Pack(_msgpack_writer);
  } catch (const std::exception& e) {
    engine::LogError("StartWrite Exception : {}", e.what());
    return false;
  }
  const size_t body = _write_buffer_single.size();
  const size_t length = static_cast<size_t>(CompactSize(id)) + body;
  if (id < 0 || id > kMaxCompact || length > static_cast<size_t>(kMaxCompact)) {
    // The length cannot be framed, and a frame cut short would break the
    // stream for the peer.
    engine::LogError("WriteCompactU16 fail : value > 32767");
    engine::LogError("TcpSocket: message {} of {} bytes is over a frame", id, length);
    return false;
  }
  const size_t end = _size + static_cast<size_t>(CompactSize(static_cast<int>(length))) + length;
  if (end > _write_buffer.size()) _write_buffer.resize(std::max(end, 2 * _write_buffer.size()));
  uint8_t* out = PutCompact(_write_buffer.data() + _size, static_cast<int>(length));
  out = PutCompact(out, id);
  if (body != 0) std::memcpy(out, _write_buffer_single.data(), body);
  _size = end;
  return true;
}
