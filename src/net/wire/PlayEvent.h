#pragma once
// One input event of one member in one simulation frame, and its positional
// wire form: a head int (type * 16 + mask), then only the values the mask
// selects.

#include <cstdint>
#include <string>

#include "foundation/maths/IntVector2.h"
#include "net/wire/SyncConst.h"

class MsgPackWriter;
class MsgPackReader;
namespace wire {
class ByteCursor;
}

struct PlayEvent {
  int32_t type = 0;
  int32_t data_mask = 0;
  int32_t param_i = 0;
  float param_f = 0.0f;
  IntVector2 param_v;
  IntVector2 param_v2;
  // The frame the event applies to; only the recorder and the with-frame
  // form set it.
  int32_t frame = 0;

  void Pack(MsgPackWriter& w) const;
  // Reads exactly the values the head's mask selects; the other parameters
  // keep their values, except positions, which read as (0, 0) first.
  void Unpack(MsgPackReader& r);
  // The same straight from the bytes; false at a form Unpack would not
  // take without the token reader (see wire::ByteCursor).
  bool ReadRaw(wire::ByteCursor& c);
  // `frame` as an int before the same form (match logs).
  void PackWithFrame(MsgPackWriter& w) const;
  void UnpackWithFrame(MsgPackReader& r);

  // "{frame}\t{type}" then "\t{value}" per parameter the mask selects.
  std::string makeDebugString(std::string& builder) const;

  friend bool operator==(const PlayEvent&, const PlayEvent&) = default;
};
