#pragma once
// The records of the object mapping a reply carries as a list under a key:
// none when the key is absent or null; a value that is no list, or entries
// of another class, are logged and left out.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"
#include "net/http/MsgPackMessage.h"

template <MsgPackRecord T>
std::vector<std::shared_ptr<T>> ReplyRecords(const MsgPackMessage& reply, std::string_view key) {
  std::vector<std::shared_ptr<T>> records;
  const MsgPackValue* value = reply.get(key);
  if (value == nullptr || value->IsNull()) return records;
  const MsgPackArray* array = value->AsArray();
  if (array == nullptr) {
    engine::LogError("{0} is not a list : {1}", key, value->KindName());
    return records;
  }
  for (const MsgPackValue& item : array->items) {
    const auto* ref = item.Get<MsgPackRecordRef>();
    if (ref == nullptr || ref->entry == nullptr || ref->entry->type != typeid(T) || ref->object == nullptr) {
      engine::LogError("{0} entry is not a {1} : {2}", key, T::msgpack_name, item.KindName());
      continue;
    }
    records.push_back(std::static_pointer_cast<T>(ref->object));
  }
  return records;
}
