/*
 * Checks how JSON tables, with column names under "c" and rows under "r", become typed records.
 * Each record type declares its fields once, and the reader matches columns to them by name and
 * converts each cell according to the field's C++ type. Most tests send a single cell through the
 * whole path with a helper and look at the resulting field. Odd scalar cells mostly fall back to a
 * default value, while a wrong structure raises TableFormatError.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "foundation/maths/IntFloat.h"
#include "net/tables/UpdateInfo.h"

namespace {

// A byte payload as the player data declares one.
struct Payload {
  // Marks the type as raw bytes: its cell is a Base64 string decoded into data, not a nested
  // table.
  static constexpr bool kBytePayload = true;
  std::vector<uint8_t> data;
};

struct Slot {
  int32_t slot_id = 0;
  int32_t level = 7;  // a constructor value that a missing column keeps
  std::string name;
  int64_t big = 0;
  bool flag = false;
  float ratio = 0.0f;
  // Fixed point with four decimals: a cell of 0.3 is stored as the integer 3000.
  IntFloat speed;
  uint8_t small = 0;
  int16_t mid = 0;
  Util::DateTime when{};
  std::vector<int32_t> ids;
  std::vector<int64_t> longs;
  std::shared_ptr<Payload> payload;

  // The function-local static is built on the first call and shared afterwards, so the returned
  // reference stays valid. Field names double as column names, so renaming a member here unbinds
  // its column.
  static const RecordType& Type() {
    using Self = Slot;
    static const RecordType type = RecordType::Of<Self>("Slot", {
        RECORD_FIELD(slot_id), RECORD_FIELD(level), RECORD_FIELD(name), RECORD_FIELD(big),
        RECORD_FIELD(flag), RECORD_FIELD(ratio), RECORD_FIELD(speed), RECORD_FIELD(small),
        RECORD_FIELD(mid), RECORD_FIELD(when), RECORD_FIELD(ids), RECORD_FIELD(longs),
        RECORD_FIELD(payload),
    });
    return type;
  }
};

struct Holder {
  int32_t id = 0;
  // A nested table of one row goes into a single pointer, one of any row count into the vector.
  std::shared_ptr<Slot> one;
  std::vector<std::shared_ptr<Slot>> many;

  static const RecordType& Type() {
    using Self = Holder;
    static const RecordType type =
        RecordType::Of<Self>("Holder", {RECORD_FIELD(id), RECORD_FIELD(one), RECORD_FIELD(many)});
    return type;
  }
};

// A record declared once for the object mapping reads from tables as well.
struct Listed {
  int32_t card_id = 0;
  std::string title;
  // The visitor f receives each column name with its member pointer; the last test builds a
  // RecordType from these same calls.
  static void MsgPackFields(auto& f) {
    f("card_id", &Listed::card_id);
    f("title", &Listed::title);
  }
};

std::vector<std::shared_ptr<Slot>> Read(const std::string& text) {
  return UpdateInfo::GetUpdateData<Slot>(ParseTableText(text));
}

// One cell of one column, read into a fresh Slot.
Slot Cell(const std::string& column, const std::string& cell) {
  // The cell is pasted in as raw JSON, so a string cell needs its own quotes. Cell("slot_id",
  // "12") reads {"c":["slot_id"],"r":[[12]]}.
  auto rows = Read(R"({"c":[")" + column + R"("],"r":[[)" + cell + "]]}");
  // EXPECT is used because gtest's ASSERT macros need a function returning void; at(0) then throws
  // if no row came back.
  EXPECT_EQ(rows.size(), 1u);
  return *rows.at(0);
}

TEST(TableReader, BindsColumnsByNameAndIgnoresTheRest) {
  auto rows = Read(R"({"c":["slot_id","unknown","name"],"r":[[3,"x","a"],[4,"y","b"]]})");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->slot_id, 3);
  EXPECT_EQ(rows[0]->name, "a");
  // No column names level, so the constructor's 7 survives.
  EXPECT_EQ(rows[0]->level, 7);
  EXPECT_EQ(rows[1]->slot_id, 4);
  // The later of two columns of one name wins.
  EXPECT_EQ(Read(R"({"c":["slot_id","slot_id"],"r":[[1,2]]})")[0]->slot_id, 2);
  // No "r": no rows.
  EXPECT_TRUE(Read(R"({"c":["slot_id"]})").empty());
}

TEST(TableReader, ShortRowReadsAsEmptyCells) {
  auto rows = Read(R"({"c":["slot_id","name","flag","when","ids","level"],"r":[[5]]})");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->name, "");
  EXPECT_FALSE(rows[0]->flag);
  EXPECT_EQ(rows[0]->when, Util::timestamp_origin);
  EXPECT_TRUE(rows[0]->ids.empty());
  EXPECT_EQ(rows[0]->level, 0);  // a bound column with a missing cell reads as 0
}

TEST(TableReader, IntegerCells) {
  // Fractions are cut toward zero, in strings as well, and cells that hold no number give 0.
  // Values too wide for the field keep their low bits: 4294967297 is 2^32 + 1 and becomes 1, just
  // as 257 becomes 1 in eight bits.
  struct Case {
    const char* cell;
    int32_t expected;
  } cases[] = {{"12", 12}, {R"("12")", 12}, {R"("1.9")", 1}, {R"("abc")", 0}, {"-2.7", -2},
               {"null", 0}, {"true", 0}, {"4294967297", 1}};
  for (const auto& c : cases) EXPECT_EQ(Cell("slot_id", c.cell).slot_id, c.expected) << c.cell;
  EXPECT_EQ(Cell("small", "257").small, 1);
  EXPECT_EQ(Cell("mid", "65537").mid, 1);
}

TEST(TableReader, Int64Cells) {
  // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would return
  // a neighbouring number.
  EXPECT_EQ(Cell("big", R"("9007199254740993")").big, 9007199254740993LL);
  EXPECT_EQ(Cell("big", "123456789012345").big, 123456789012345LL);
  // Unlike 32-bit fields, a 64-bit field takes whole integers only: an exponent, a fraction or
  // trailing letters give 0 instead of a truncated value.
  EXPECT_EQ(Cell("big", "1e5").big, 0);
  EXPECT_EQ(Cell("big", "1.5").big, 0);
  EXPECT_EQ(Cell("big", R"("12x")").big, 0);
}

TEST(TableReader, BoolCells) {
  // The number 0 reads as true. Of the cells tried, only false, "false", the empty string and null
  // are false, and letter case does not matter.
  struct Case {
    const char* cell;
    bool expected;
  } cases[] = {{"true", true},    {R"("TRUE")", true},  {R"("1")", true}, {"0", true},
               {"false", false},  {R"("false")", false}, {R"("")", false}, {"null", false}};
  for (const auto& c : cases) EXPECT_EQ(Cell("flag", c.cell).flag, c.expected) << c.cell;
}

TEST(TableReader, TimeFloatAndFixedPointCells) {
  EXPECT_EQ(Cell("when", "0").when, Util::timestamp_origin);
  // Times count milliseconds from the origin: 86,400,000 ms are 24 hours.
  EXPECT_EQ(Cell("when", "86400000").when, Util::timestamp_origin + std::chrono::hours(24));
  EXPECT_EQ(Cell("when", R"("86400000")").when, Util::timestamp_origin + std::chrono::hours(24));
  EXPECT_FLOAT_EQ(Cell("ratio", "0.25").ratio, 0.25f);
  // 0.3 in single precision, rounded half to even at four decimals.
  EXPECT_EQ(Cell("speed", "0.3").speed.value, 3000);
}

TEST(TableReader, ListCells) {
  EXPECT_EQ(Cell("ids", R"([1,"2",3.9])").ids, (std::vector<int32_t>{1, 2, 3}));
  // A scalar where a list belongs gives an empty list, not an error.
  EXPECT_TRUE(Cell("ids", "5").ids.empty());
  // List elements follow a looser rule than a single 64-bit cell: 1.9 is cut to 1 here, where 1.5
  // gave 0 above.
  EXPECT_EQ(Cell("longs", R"([1.9,"12345678901",null])").longs, (std::vector<int64_t>{1, 12345678901LL, 0}));
}

TEST(TableReader, PayloadCells) {
  auto slot = Cell("payload", R"("aGk=")");
  ASSERT_TRUE(slot.payload);
  EXPECT_EQ(slot.payload->data, (std::vector<uint8_t>{'h', 'i'}));
  // The asterisk is outside the Base64 alphabet, and damaged payloads are an error, not empty
  // data.
  EXPECT_THROW(Cell("payload", R"("a*k=")"), TableFormatError);
}

TEST(TableReader, NestedRecords) {
  engine::LogCapture log;
  auto table = ParseTableText(R"({"c":["id","one","many"],"r":[
      [1, {"c":["slot_id"],"r":[[9]]}, {"c":["slot_id"],"r":[[1],[2]]}],
      [2, {"c":["slot_id"],"r":[[1],[2]]}, null],
      [3, null]]})");
  auto rows = UpdateInfo::GetUpdateData<Holder>(table);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_TRUE(rows[0]->one);
  EXPECT_EQ(rows[0]->one->slot_id, 9);
  ASSERT_EQ(rows[0]->many.size(), 2u);
  EXPECT_EQ(rows[0]->many[1]->slot_id, 2);
  // Two rows for a single-record field leave it null and log a warning; the first row is not
  // picked, and the other rows still load.
  EXPECT_FALSE(rows[1]->one);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "not single data - class[Slot], count[2]"));
  EXPECT_FALSE(rows[2]->one);
  EXPECT_THROW(UpdateInfo::GetUpdateData<Holder>(ParseTableText(R"({"c":["one"],"r":[["text"]]})")),
               TableFormatError);
}

TEST(TableReader, MalformedTablesThrow) {
  // In order: no object at the top, "c" not a list, a column name that is no string, a row that is
  // no list, a list in an integer cell, and an object in a string cell.
  const char* bad[] = {R"([1,2])", R"({"c":"slot_id"})", R"({"c":[1],"r":[]})", R"({"c":["slot_id"],"r":[5]})",
                       R"({"c":["slot_id"],"r":[[[1]]]})", R"({"c":["name"],"r":[[{"a":1}]]})"};
  for (const char* text : bad) EXPECT_THROW(Read(text), TableFormatError) << text;
  EXPECT_THROW(ParseTableText(R"({"c":["slot_id"],"r":[[1)"), TableFormatError);
}

TEST(TableReader, RecordDeclaredForTheObjectMapping) {
  static const RecordType type = RecordTypeFromMsgPackFields<Listed>("Listed");
  auto records = UpdateInfo::GetUpdateData(type, ParseTableText(R"({"c":["title","card_id"],"r":[["t",4]]})"));
  ASSERT_EQ(records.size(), 1u);
  // Records come back as untyped pointers, so the cast is valid only because type was built for
  // Listed. The columns arrive in another order than declared, which shows that names decide.
  auto* listed = static_cast<Listed*>(records[0].get());
  EXPECT_EQ(listed->card_id, 4);
  EXPECT_EQ(listed->title, "t");
}

}  // namespace
