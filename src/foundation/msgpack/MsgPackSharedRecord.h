#pragma once
// A record field held by pointer (a nested record that may be absent): nil
// for no record, else the record's own object form. Include it where a
// record with such a field is registered.

#include <memory>

#include "foundation/msgpack/MsgPackTraits.h"

template <MsgPackRecord R>
struct MsgPackTraits<std::shared_ptr<R>> {
  static void Pack(MsgPackWriter& w, const std::shared_ptr<R>& v) {
    if (v == nullptr) {
      w.WriteNil();
      return;
    }
    MsgPackTraits<R>::Pack(w, *v);
  }
  static void Unpack(MsgPackReader& r, std::shared_ptr<R>& out) {
    const MsgPackToken* t = r.Peek();
    if (t != nullptr && t->IsNil()) {
      r.Read();
      out.reset();
      return;
    }
    if (out == nullptr) out = std::make_shared<R>();
    MsgPackTraits<R>::Unpack(r, *out);
  }
};
