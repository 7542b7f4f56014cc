#pragma once
// The file of system strings shipped with the application
// ("system_ui_string.bytes"): one MessagePack value in the array-of-records
// form of the object mapping, for records of the interface-text class. A
// wrong key, class, field count or field name makes the whole file
// unreadable.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SystemUIStringRecord {
  int32_t id = 0;
  std::string category;
  std::string ko, en, zhCN, zhTW, th, de, fr, ptPT, esES, ru, it, jp;

  // The rows are interface texts: they carry that class's name.
  static constexpr std::string_view msgpack_name = "RefUIString";
  static void MsgPackFields(auto& f) {
    f("id", &SystemUIStringRecord::id);
    f("category", &SystemUIStringRecord::category);
    f("ko", &SystemUIStringRecord::ko);
    f("en", &SystemUIStringRecord::en);
    f("zhCN", &SystemUIStringRecord::zhCN);
    f("zhTW", &SystemUIStringRecord::zhTW);
    f("th", &SystemUIStringRecord::th);
    f("de", &SystemUIStringRecord::de);
    f("fr", &SystemUIStringRecord::fr);
    f("ptPT", &SystemUIStringRecord::ptPT);
    f("esES", &SystemUIStringRecord::esES);
    f("ru", &SystemUIStringRecord::ru);
    f("it", &SystemUIStringRecord::it);
    f("jp", &SystemUIStringRecord::jp);
  }
};

namespace SystemUIStringFile {
// The rows in file order; a std::runtime_error for bytes that are not such a
// file.
std::vector<SystemUIStringRecord> Decode(std::span<const uint8_t> bytes);
std::vector<uint8_t> Encode(const std::vector<SystemUIStringRecord>& rows);
}  // namespace SystemUIStringFile

namespace SystemUIStringFile {
// The readable source of the shipped file: {"rows": [{"code": name, "ko":
// text, "en": text, ...}]}, each row's id the hash of its code name. A
// std::runtime_error for text that is not such a source.
std::vector<SystemUIStringRecord> FromJson(std::string_view json);
}  // namespace SystemUIStringFile
