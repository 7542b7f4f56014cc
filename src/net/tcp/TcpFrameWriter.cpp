#include "net/tcp/TcpFrameWriter.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace {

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

}  // namespace

void TcpFrameWriter::Grow(size_t end) { _write_buffer.resize(std::max(end, 2 * _write_buffer.size())); }

bool TcpFrameWriter::AppendPacked(const TcpMessage& m) {
  const int id = m.getID();
  try {
    _write_buffer_single.clear();
    m.Pack(_msgpack_writer);
  } catch (const std::exception& e) {
    engine::LogError("StartWrite Exception : {}", e.what());
    return false;
  }
  const size_t body = _write_buffer_single.size();
  const size_t length = CompactSize(id) + body;
  if (id < 0 || id > kMaxFrameLength || length > static_cast<size_t>(kMaxFrameLength)) {
    // The length cannot be framed, and a frame cut short would break the
    // stream for the peer.
    engine::LogError("WriteCompactU16 fail : value > 32767");
    engine::LogError("TcpSocket: message {} of {} bytes is over a frame", id, length);
    return false;
  }
  const size_t end = _size + CompactSize(static_cast<int>(length)) + length;
  if (end > _write_buffer.size()) Grow(end);
  uint8_t* out = PutCompact(_write_buffer.data() + _size, static_cast<int>(length));
  out = PutCompact(out, id);
  if (body != 0) std::memcpy(out, _write_buffer_single.data(), body);
  _size = end;
  return true;
}
