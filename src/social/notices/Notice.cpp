/*
 * Unpacks a notice's MessagePack payload, a map from language to a map of texts, and works out
 * from its "detail_url" where the notice's detail leads. Parsing is lazy: the first `payload_data`
 * call fills the cached payload, the detail URL and its index. All the readers draw on one token
 * stream, so they must take tokens in exactly the order they were packed. The index reflects the
 * language in force when `UpdateUIIndex` last ran.
 */
#include "social/notices/Notice.h"

#include <array>
#include <cctype>
#include <exception>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackErrors.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "refdata/constants/GameConstGuild.h"
#include "refdata/strings/StringManager.h"

namespace {

// The header of a map; nil gives 0 pairs.
uint32_t ReadMapHeader(MsgPackReader& reader) {
  const MsgPackToken& t = reader.Take();
  if (t.kind == MsgPackTokenKind::Nil) return 0;
  if (t.kind != MsgPackTokenKind::MapHeader) throw MsgPackFormatError("notice payload: is not map header");
  const uint32_t pairs = t.size;
  reader.CheckCount(pairs);
  return pairs;
}

std::string ReadText(MsgPackReader& reader) {
  const MsgPackToken& t = reader.Take();
  // Nil is refused here, though it passes for an empty map, and the exception gives up the whole
  // payload.
  if (t.kind != MsgPackTokenKind::String) throw MsgPackFormatError("notice payload: is not string");
  return std::string(t.Text());
}

}  // namespace

NoticeContent NoticeContent::Create(MsgPackReader& reader) {
  NoticeContent content;
  content.Unpack(reader);
  return content;
}

void NoticeContent::Unpack(MsgPackReader& reader) {
  for (uint32_t i = ReadMapHeader(reader); i > 0; --i) {
    // The key is read in its own statement because an assignment evaluates its right side first;
    // in one expression the value would be taken before the key. A repeated key keeps the last
    // text.
    std::string key = ReadText(reader);
    _data_map[std::move(key)] = ReadText(reader);
  }
}

const std::string* NoticeContent::get(std::string_view key) const {
  auto it = _data_map.find(std::string(key));
  return it != _data_map.end() ? &it->second : nullptr;
}

std::shared_ptr<NoticePayload> NoticePayload::Create(MsgPackReader& reader) {
  auto payload = std::make_shared<NoticePayload>();
  payload->Unpack(reader);
  return payload;
}

void NoticePayload::Unpack(MsgPackReader& reader) {
  for (uint32_t i = ReadMapHeader(reader); i > 0; --i) {
    std::string language = ReadText(reader);
    // A repeated language replaces the earlier content as a whole; the two are not merged.
    content_map_[std::move(language)] = NoticeContent::Create(reader);
  }
}

// The fallback to "en" depends on the language being absent: an entry that is present but empty
// still wins. Null when neither exists.
const NoticeContent* NoticePayload::current_content() const {
  auto it = content_map_.find(std::string(StringManager::cur_language_postfix()));
  if (it == content_map_.end()) it = content_map_.find("en");
  return it != content_map_.end() ? &it->second : nullptr;
}

const NoticePayload* Notice::payload_data() const {
  if (_payload_data == nullptr) ParseData();
  return _payload_data.get();
}

void Notice::ParseData() const {
  if (payload != nullptr && !payload->data.empty()) {
    try {
      MsgPackReader reader(payload->data);
      // Assigned only once the whole payload has been read, so a failure leaves no half-filled
      // content and the index below comes out as -1.
      _payload_data = NoticePayload::Create(reader);
    } catch (const std::exception& e) {
      engine::LogError("notice payload not read : id[{0}] : {1}", id, e.what());
    }
  }
  UpdateUIIndex();
}

void Notice::UpdateUIIndex() const {
  // Reset first, so each early return means "no target". `_detail_url` is not touched in that
  // case, so go by the index before using it.
  _detail_index = -1;
  const NoticeContent* content = _payload_data != nullptr ? _payload_data->current_content() : nullptr;
  const std::string* url = content != nullptr ? content->get("detail_url") : nullptr;
  if (url == nullptr || url->empty()) return;
  _detail_url = *url;
  _detail_index = GetDirectUI_Index(*url);
}

int32_t Notice::GetDirectUI_Index(std::string_view text) {
  if (IsAbsoluteUri(text)) return GameConst::Notice_DirectUI_Index::ui_index_url;
  // Position gives the index: "castle" is 1 and "single" is 5, so reordering the words changes the
  // results. The match is exact and case-sensitive, and no keyword holds a colon, so none can pass
  // as a URI above.
  static constexpr std::array<std::string_view, 5> kKeywords = {"castle", "shop", "social", "battle", "single"};
  for (size_t i = 0; i < kKeywords.size(); ++i) {
    if (text == kKeywords[i]) return static_cast<int32_t>(i) + 1;
  }
  return -1;
}

bool Notice::IsAbsoluteUri(std::string_view text) {
  // scheme ":" rest, the scheme a letter followed by letters, digits, "+", "-" or ".".
  const size_t colon = text.find(':');
  // Needs text on both sides of the colon: "a:b" can pass, ":b" and "a:" cannot.
  if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) return false;
  if (std::isalpha(static_cast<unsigned char>(text[0])) == 0) return false;
  for (size_t i = 1; i < colon; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c) == 0 && c != '+' && c != '-' && c != '.') return false;
  }
  // White space anywhere rules the text out, so "a: b" is no URI. The cast matters because isspace
  // is undefined for negative char values.
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) != 0) return false;
  }
  return true;
}
