#pragma once
// One guild of the tables the guild search and the guild rankings receive:
// read with the table reader, held by those screens, not by the store.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/RecordType.h"

struct GuildRanker {
  int32_t rank = 0;
  int32_t guild_id = 0;
  int32_t point = 0;
  std::string name;
  int32_t icon = 0;
  int32_t background = 0;
  int32_t member_cur_count = 0;
  int32_t member_max_count = 0;
  std::string slogan;
  std::string cc;

  static constexpr std::string_view msgpack_name = "GuildRanker";
  static void MsgPackFields(auto& f) {
    f("rank", &GuildRanker::rank);
    f("guild_id", &GuildRanker::guild_id);
    f("point", &GuildRanker::point);
    f("name", &GuildRanker::name);
    f("icon", &GuildRanker::icon);
    f("background", &GuildRanker::background);
    f("member_cur_count", &GuildRanker::member_cur_count);
    f("member_max_count", &GuildRanker::member_max_count);
    f("slogan", &GuildRanker::slogan);
    f("cc", &GuildRanker::cc);
  }
  static const RecordType& Type() {
    static const RecordType type = RecordTypeFromMsgPackFields<GuildRanker>(msgpack_name);
    return type;
  }
};
