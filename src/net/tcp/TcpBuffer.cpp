#include "net/tcp/TcpBuffer.h"

#include <cstring>
#include <span>

#include "engine/log/Log.h"
#include "net/NetUtil.h"
#include "net/tcp/TcpMessageFactory.h"

void TcpBuffer::Compact() {
  if (begin == 0) return;
  const int remain = end - begin;
  if (remain > 0) std::memmove(buffer.data(), buffer.data() + begin, static_cast<size_t>(remain));
  begin = 0;
  end = remain;
}

bool TcpBuffer::ParseFrames(std::vector<TcpMessage*>& out) {
  const std::span<const uint8_t> bytes(buffer.data(), static_cast<size_t>(end));
  while (begin < end) {
    int length = 0;
    const int length_bytes = NetUtil::ReadCompactU16(bytes, begin, end - begin, length);
    if (length_bytes == 0) break;
    if (end - begin < length_bytes + length) break;  // the rest of the frame is still on its way
    TcpMessage* m = TcpMessageFactory::ParseMessage(bytes, begin + length_bytes, length);
    if (m == nullptr) {
      engine::Log("fail ProcessSinglePacket");
      return false;
    }
    out.push_back(m);
    // Bytes a body leaves unread are skipped: the next frame starts here.
    begin += length_bytes + length;
  }
  if (begin == end) begin = end = 0;
  return true;
}
