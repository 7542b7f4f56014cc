#pragma once
// Notices as the game server sends them: payload bytes of contents by
// language, and query replies listing the records.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/msgpack/MsgPackWriter.h"
#include "social/RecordReplies.h"
#include "social/SocialServerFixture.h"
#include "social/notices/NoticeManager.h"
#include "userdata/sync/BinaryData.h"

namespace socialtest {

using NoticeTexts = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;

// The payload: a map of language -> (map of key -> text).
inline std::vector<uint8_t> NoticePayloadBytes(const NoticeTexts& languages) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  w.WriteMapHeader(languages.size());
  for (const auto& [language, texts] : languages) {
    w.WriteString(language);
    w.WriteMapHeader(texts.size());
    for (const auto& [key, text] : texts) {
      w.WriteString(key);
      w.WriteString(text);
    }
  }
  return {reinterpret_cast<const uint8_t*>(out.data()), reinterpret_cast<const uint8_t*>(out.data()) + out.size()};
}

// A notice starting and ending at these offsets (ms) from the held start.
inline std::shared_ptr<Notice> MakeNotice(int32_t id, int32_t type, int64_t start_ms, int64_t end_ms,
                                          std::vector<uint8_t> payload = {}) {
  auto notice = std::make_shared<Notice>();
  notice->id = id;
  notice->type = type;
  notice->start_time = Util::DateTimeFromUnixTimestamp(kStartMs + start_ms);
  notice->end_time = Util::DateTimeFromUnixTimestamp(kStartMs + end_ms);
  notice->filter = "f";
  notice->payload = std::make_shared<BinaryData>();
  notice->payload->data = std::move(payload);
  return notice;
}

// A body in English.
inline std::vector<uint8_t> EnglishBody(const std::string& body) { return NoticePayloadBytes({{"en", {{"body", body}}}}); }

inline std::shared_ptr<MsgPackMessage> NoticesReply(const std::vector<std::shared_ptr<Notice>>& notices) {
  NoticeManager::RegisterTypes();
  BinaryData::RegisterTypes();
  return RecordReply({{"notices", RecordList(notices)}});
}

}  // namespace socialtest
