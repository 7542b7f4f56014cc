#include "net/TcpFrameWriter.h"

#include <exception>

#include "engine/Log.h"
#include "net/NetUtil.h"
#include "net/TcpMessage.h"

bool TcpFrameWriter::Append(const TcpMessage& m) {
  try {
    _write_buffer_single.clear();
    _id_bytes.clear();
    NetUtil::WriteCompactU16(_id_bytes, m.getID());
    _write_buffer_single.write(reinterpret_cast<const char*>(_id_bytes.data()), _id_bytes.size());
    m.Pack(_msgpack_writer);
  } catch (const std::exception& e) {
    engine::LogError("StartWrite Exception : {}", e.what());
    return false;
  }
  const int length = static_cast<int>(_write_buffer_single.size());
  const size_t mark = _write_buffer.size();
  if (NetUtil::WriteCompactU16(_write_buffer, length) == 0) {
    // The length cannot be framed, and a frame cut short would break the
    // stream for the peer.
    engine::LogError("TcpSocket: message {} of {} bytes is over a frame", m.getID(), length);
    _write_buffer.resize(mark);
    return false;
  }
  const auto* data = reinterpret_cast<const uint8_t*>(_write_buffer_single.data());
  _write_buffer.insert(_write_buffer.end(), data, data + length);
  return true;
}
