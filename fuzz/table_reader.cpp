// Feeds arbitrary bytes, as JSON table text, to the table reader with a
// record of every field kind. Malformed tables must end in TableFormatError,
// never a crash or a read past the end. The row-by-row reader must agree with
// the whole read: the same number of records, or both refusing (it refuses
// alone only a table naming one of its lists twice).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundation/maths/IntFloat.h"
#include "net/tables/UpdateInfo.h"
#include "userdata/sync/BinaryData.h"

namespace {

struct Inner {
  int32_t id = 0;
  std::string text;
  static const RecordType& Type() {
    using Self = Inner;
    static const RecordType type = RecordType::Of<Self>("Inner", {RECORD_FIELD(id), RECORD_FIELD(text)});
    return type;
  }
};

struct AllKinds {
  int32_t i32 = 0;
  uint32_t u32 = 0;
  int16_t i16 = 0;
  uint8_t u8 = 0;
  int64_t i64 = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s;
  Util::DateTime t{};
  IntFloat x;
  std::vector<int32_t> ia;
  std::vector<int64_t> la;
  std::vector<std::string> sa;
  std::shared_ptr<BinaryData> bin;
  std::shared_ptr<Inner> one;
  std::vector<std::shared_ptr<Inner>> many;

  static const RecordType& Type() {
    using Self = AllKinds;
    static const RecordType type = RecordType::Of<Self>("AllKinds", {
        RECORD_FIELD(i32), RECORD_FIELD(u32), RECORD_FIELD(i16), RECORD_FIELD(u8), RECORD_FIELD(i64),
        RECORD_FIELD(f), RECORD_FIELD(d), RECORD_FIELD(b), RECORD_FIELD(s), RECORD_FIELD(t), RECORD_FIELD(x),
        RECORD_FIELD(ia), RECORD_FIELD(la), RECORD_FIELD(sa), RECORD_FIELD(bin), RECORD_FIELD(one),
        RECORD_FIELD(many),
    });
    return type;
  }
};

// True when the table object names its column or row list more than once. The
// whole read keeps the last list it meets; the row-by-row read has handed rows
// over before it meets the repeat, so it refuses such a table, possibly with
// the error of a bad cell in an earlier list rather than the repeat itself.
bool NamesAListTwice(std::string_view text) {
  int columns = 0;
  int rows = 0;
  try {
    const nlohmann::json parsed = nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& value) {
      if (event == nlohmann::json::parse_event_t::key && depth == 1 && value.is_string()) {
        if (value == "c") ++columns;
        if (value == "r") ++rows;
      }
      return true;
    });
    (void)parsed;
  } catch (const nlohmann::json::exception&) {
  }
  return columns > 1 || rows > 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::SetLogHandler([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  long whole = -1;
  try {
    whole = static_cast<long>(UpdateInfo::GetUpdateData<AllKinds>(ParseTableText(text)).size());
  } catch (const TableFormatError&) {
  }
  long streamed = 0;
  bool named_twice = false;
  try {
    UpdateInfo::ReadRows(AllKinds::Type(), text, [&streamed](std::shared_ptr<void>, const nlohmann::json&) { ++streamed; });
  } catch (const TableFormatError& e) {
    streamed = -1;
    named_twice = std::string_view(e.what()).ends_with("given twice");
  }
  if (streamed != whole && !(streamed == -1 && (named_twice || NamesAListTwice(text)))) __builtin_trap();
  return 0;
}
