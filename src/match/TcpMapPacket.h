#pragma once
// A key-value match-server message (the start record, the ready message
// and its answer, the end answers). Values are read by key and kind; a
// missing key or another kind reads as the kind's empty value.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "match/MatchStartMember.h"

class TcpMapPacket {
 public:
  using Value = std::variant<int32_t, int64_t, std::string, std::vector<int32_t>, std::vector<std::string>,
                             std::vector<MatchStartMember>>;

  int32_t msg_id = 0;

  explicit TcpMapPacket(int32_t id = 0) : msg_id(id) {}

  void put(const std::string& key, Value value) { values_[key] = std::move(value); }
  bool contains(const std::string& key) const { return values_.count(key) != 0; }

  template <class T>
  T get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return T{};
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return T{};
  }
  // The int under "result".
  int32_t getResult() const { return get<int32_t>("result"); }

 private:
  std::map<std::string, Value> values_;
};
