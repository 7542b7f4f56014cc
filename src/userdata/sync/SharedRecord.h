#pragma once
// Gives a plain table row class `T` (listing `msgpack_name` and
// `MsgPackFields`) its record type, so tables and replies can build it.

#include "foundation/RecordType.h"

template <class T>
struct TableRow {
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<T>(T::msgpack_name);
    return type;
  }
};
