/*
 * Converts system string rows to and from MessagePack bytes. Both directions register the record
 * type before any row is read or packed.
 */
#include "refdata/SystemUIStringFile.h"

#include <stdexcept>

#include "foundation/MsgPackReader.h"
#include "foundation/MsgPackReflectionCache.h"
#include "foundation/MsgPackUtil.h"

namespace SystemUIStringFile {

namespace {
void Register() { MsgPackReflectionCache::Register<SystemUIStringRecord>(); }
}  // namespace

std::vector<SystemUIStringRecord> Decode(std::span<const uint8_t> bytes) {
  Register();
  MsgPackReader reader(bytes);
  std::vector<SystemUIStringRecord> rows;
  // A failed unpack becomes an exception, so the caller never gets a partly filled list.
  if (!MsgPackUtil::UnpackArray(reader, rows)) throw std::runtime_error("system strings: no rows");
  return rows;
}

std::vector<uint8_t> Encode(const std::vector<SystemUIStringRecord>& rows) {
  Register();
  msgpack::sbuffer buffer;
  MsgPackUtil::Pack(buffer, rows);
  const auto* data = reinterpret_cast<const uint8_t*>(buffer.data());
  // Copies the bytes out, since the buffer frees its memory on return.
  return {data, data + buffer.size()};
}

}  // namespace SystemUIStringFile
