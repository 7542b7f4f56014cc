#pragma once
// A notice of the game server: an announcement (types 1, 2, 4) or a
// real-time line set (type 3), with a payload of texts per language. The
// texts are shown as they came, never interpreted; the link target is
// worked out from the content's "detail_url".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "foundation/msgpack/MsgPackSharedRecord.h"
#include "foundation/util/Util.h"
#include "userdata/sync/BinaryData.h"

class MsgPackReader;

// One language's texts: "title", "body", "image_url", "detail_url", "detail_btn_text".
class NoticeContent {
 public:
  // A map of text keys to text values; anything else throws MsgPackFormatError.
  static NoticeContent Create(MsgPackReader& reader);
  void Unpack(MsgPackReader& reader);

  const std::string* get(std::string_view key) const;
  bool contains(std::string_view key) const { return get(key) != nullptr; }
  void set(std::string key, std::string value) { _data_map[std::move(key)] = std::move(value); }

 private:
  tsl::ordered_map<std::string, std::string> _data_map;
};

// The contents by language postfix ("en", "de", ...).
class NoticePayload {
 public:
  // A map of language postfixes to contents (nil reads as none); anything
  // else throws MsgPackFormatError.
  static std::shared_ptr<NoticePayload> Create(MsgPackReader& reader);
  void Unpack(MsgPackReader& reader);

  // The current language's content, else the English one; null without either.
  const NoticeContent* current_content() const;
  const tsl::ordered_map<std::string, NoticeContent>& content_map() const { return content_map_; }
  tsl::ordered_map<std::string, NoticeContent>& content_map() { return content_map_; }

 private:
  tsl::ordered_map<std::string, NoticeContent> content_map_;
};

class Notice {
 public:
  int32_t id = 0;
  int32_t type = 0;
  Util::DateTime start_time{};
  Util::DateTime end_time{};
  // The server's filter text; not interpreted here.
  std::string filter;
  std::shared_ptr<BinaryData> payload;

  static constexpr std::string_view msgpack_name = "Notice";
  static void MsgPackFields(auto& f) {
    f("id", &Notice::id);
    f("type", &Notice::type);
    f("start_time", &Notice::start_time);
    f("end_time", &Notice::end_time);
    f("filter", &Notice::filter);
    f("payload", &Notice::payload);
  }

  // The unpacked payload; null when there is none or it cannot be read
  // (logged; the next access tries again). Each attempt works the link out.
  const NoticePayload* payload_data() const;
  int32_t detail_index() const {
    payload_data();
    return _detail_index;
  }
  const std::string& detail_url() const {
    payload_data();
    return _detail_url;
  }

  // The link index of a "detail_url" text: 0 for an absolute URI, 1 to 5
  // for the lobby keywords (case matters), -1 for anything else.
  static int32_t GetDirectUI_Index(std::string_view text);
  static bool IsAbsoluteUri(std::string_view text);

 private:
  void ParseData() const;
  void UpdateUIIndex() const;

  mutable std::shared_ptr<NoticePayload> _payload_data;
  mutable int32_t _detail_index = -1;
  mutable std::string _detail_url;
};
