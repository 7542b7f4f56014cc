/*
 * Codes integers of 0..32767 in one or two bytes, high byte first; the top bit of the first byte
 * marks the two-byte form.
 */
#include "net/NetUtil.h"

#include "engine/log/Log.h"

int NetUtil::ReadCompactU16(std::span<const uint8_t> buffer, int offset, int size, int& value) {
  if (size < 1 || offset < 0 || static_cast<size_t>(offset) >= buffer.size()) return 0;
  uint8_t b0 = buffer[static_cast<size_t>(offset)];
  if ((b0 & 0x80) == 0) {
    value = b0;
    return 1;
  }
  if (size < 2 || static_cast<size_t>(offset) + 1 >= buffer.size()) return 0;
  // Drops the marker bit and joins the halves: 0x81 0x2C gives (1 << 8) | 0x2C = 300.
  value = ((b0 & 0x7F) << 8) | buffer[static_cast<size_t>(offset) + 1];
  return 2;
}

int NetUtil::WriteCompactU16(std::vector<uint8_t>& stream, int value) {
  if (value > 32767) {
    engine::LogError("WriteCompactU16 fail : value > 32767");
    return 0;
  }
  if (value > 127) {
    stream.push_back(static_cast<uint8_t>((value >> 8) | 0x80));
    stream.push_back(static_cast<uint8_t>(value & 0xFF));
    return 2;
  }
  stream.push_back(static_cast<uint8_t>(value & 0xFF));
  return 1;
}
