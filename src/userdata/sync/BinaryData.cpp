/*
 * Writes a byte payload as a key and a binary, and reads the pair back in the same order.
 */
#include "userdata/sync/BinaryData.h"

#include "foundation/msgpack/MsgPackUtil.h"
#include "foundation/util/Util.h"

const int32_t BinaryData::id_data = Util::MakeHashCode("data");

void BinaryData::RegisterTypes() { MsgPackReflectionCache::Register<BinaryData>(); }

void BinaryData::Pack(MsgPackWriter& writer) const {
  writer.WriteInt(id_data);
  writer.WriteBinary(data);
}

void BinaryData::Unpack(MsgPackReader& reader) {
  reader.Read();  // the field key, whatever it is
  const MsgPackToken& token = reader.Read();
  if (token.kind == MsgPackTokenKind::Nil) {
    data.clear();
    return;
  }
  // Thrown before data is touched, so a token of the wrong kind leaves the earlier bytes in place.
  if (token.kind != MsgPackTokenKind::Binary) throw MsgPackFormatError("BinaryData : not a binary - " + token.FormatName());
  data.assign(token.data, token.data + token.size);
}
