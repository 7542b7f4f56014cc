/*
 * Converts system string records between three forms: packed bytes to rows, rows to packed bytes,
 * and readable JSON to rows. Decode and Encode both register the record class before they use the
 * object mapping, so neither depends on the other having run first, and FromJson builds rows that
 * Encode can pack.
 */
#include "refdata/strings/SystemUIStringFile.h"

#include <stdexcept>

#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackReflectionCache.h"
#include "foundation/msgpack/MsgPackUtil.h"
#include "foundation/util/Util.h"

#include <nlohmann/json.hpp>

namespace SystemUIStringFile {

namespace {
void Register() { MsgPackReflectionCache::Register<SystemUIStringRecord>(); }
}  // namespace

std::vector<SystemUIStringRecord> Decode(std::span<const uint8_t> bytes) {
  Register();
  MsgPackReader reader(bytes);
  std::vector<SystemUIStringRecord> rows;
  if (!MsgPackUtil::UnpackArray(reader, rows)) throw std::runtime_error("system strings: no rows");
  return rows;
}

std::vector<uint8_t> Encode(const std::vector<SystemUIStringRecord>& rows) {
  Register();
  msgpack::sbuffer buffer;
  MsgPackUtil::Pack(buffer, rows);
  const auto* data = reinterpret_cast<const uint8_t*>(buffer.data());
  // Copies the bytes out, because the buffer frees its memory on return.
  return {data, data + buffer.size()};
}

}  // namespace SystemUIStringFile

namespace SystemUIStringFile {

std::vector<SystemUIStringRecord> FromJson(std::string_view json) {
  const nlohmann::json doc = nlohmann::json::parse(json);
  std::vector<SystemUIStringRecord> rows;
  for (const auto& row : doc.at("rows")) {
    SystemUIStringRecord r;
    // The code name is required: at() throws when it is absent.
    r.id = Util::MakeHashCode(row.at("code").get<std::string>());
    // An absent column leaves its text empty, while a present one that is not a string throws.
    const auto cell = [&row](const char* name, std::string& out) {
      if (row.contains(name)) out = row.at(name).get<std::string>();
    };
    cell("category", r.category);
    cell("ko", r.ko);
    cell("en", r.en);
    cell("zhCN", r.zhCN);
    cell("zhTW", r.zhTW);
    cell("th", r.th);
    cell("de", r.de);
    cell("fr", r.fr);
    cell("ptPT", r.ptPT);
    cell("esES", r.esES);
    cell("ru", r.ru);
    cell("it", r.it);
    cell("jp", r.jp);
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace SystemUIStringFile
