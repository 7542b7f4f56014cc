#pragma once
// Calling the sample server's answers in process: a request of a message id
// and its named fields, as the client's request builder puts them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"

namespace samplecall {

inline void Put(MsgPackMessage&) {}
template <class V, class... Rest>
void Put(MsgPackMessage& request, const char* name, V value, Rest... rest) {
  request.put(std::string_view(name), MsgPackValue(value));
  Put(request, rest...);
}

template <class... Fields>
std::shared_ptr<MsgPackMessage> Call(SampleAnswers& answers, int32_t id, Fields... fields) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(id));
  Put(request, fields...);
  return answers.Call(request);
}

// A list of numbers, as the client sends "slot_list".
inline MsgPackValue Ints(std::vector<int32_t> values) {
  auto list = std::make_shared<MsgPackArray>();
  list->kind = MsgPackValue(int32_t{}).storage().index();
  for (int32_t v : values) list->items.emplace_back(v);
  return MsgPackValue(std::move(list));
}

}  // namespace samplecall
