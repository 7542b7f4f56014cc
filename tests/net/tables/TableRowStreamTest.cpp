// Reading table text row by row: the same records and errors as reading the
// parsed text whole, with each row handed over as soon as it is parsed.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "net/tables/UpdateInfo.h"

namespace {

struct Part {
  int32_t id = 0;
  static const RecordType& Type() {
    using Self = Part;
    static const RecordType type = RecordType::Of<Self>("Part", {RECORD_FIELD(id)});
    return type;
  }
};

struct Line {
  int32_t id = 0;
  int32_t level = 7;
  std::string name;
  std::vector<int32_t> ids;
  std::vector<std::shared_ptr<Part>> parts;

  static const RecordType& Type() {
    using Self = Line;
    static const RecordType type = RecordType::Of<Self>(
        "Line", {RECORD_FIELD(id), RECORD_FIELD(level), RECORD_FIELD(name), RECORD_FIELD(ids), RECORD_FIELD(parts)});
    return type;
  }

  std::string Show() const {
    std::string parts_text;
    for (const auto& p : parts) parts_text += fmt::format("{};", p->id);
    return fmt::format("{}/{}/{}/{}/{}", id, level, name, fmt::join(ids, ","), parts_text);
  }
};

// The records as text, or the error.
std::string Whole(const std::string& text) {
  try {
    std::string out;
    for (const auto& line : UpdateInfo::GetUpdateData<Line>(ParseTableText(text))) out += line->Show() + "|";
    return out;
  } catch (const TableFormatError& e) {
    return std::string("error: ") + e.what();
  }
}

std::string Streamed(const std::string& text) {
  try {
    std::string out;
    UpdateInfo::ReadRows(Line::Type(), text, [&out](std::shared_ptr<void> record, const nlohmann::json&) {
      out += static_cast<Line*>(record.get())->Show() + "|";
    });
    return out;
  } catch (const TableFormatError& e) {
    return std::string("error: ") + e.what();
  }
}

TEST(TableRowStream, ReadsAsTheWholeTextReads) {
  for (const char* text : {
           R"({"c":["id","name"],"r":[[1,"a"],[2,"b"]]})",
           R"({"r":[[1,"a"],[2,"b"]],"c":["name","id"]})",  // rows before their columns
           R"({"x":[[9]],"c":["id","ids"],"r":[[],[3,[4,5]],[6]]})",
           R"({"c":["id","parts"],"r":[[1,{"c":["id"],"r":[[10],[11]]}],[2,null]]})",
           R"({"c":["id","id"],"r":[[1,2]]})",
           R"({"c":["id"]})",
           R"({"r":[[1]]})",
           R"({})",
           // malformed tables fail with the whole reader's message
           R"({"c":["id"],"r":[[1],5]})",
           R"({"c":["id"],"r":{"a":[1]}})",
           R"({"c":"id","r":[[1]]})",
           R"({"c":[1],"r":[[1]]})",
           R"({"c":["name"],"r":[[[1]]]})",
           R"([{"c":["id"],"r":[[1]]}])",
           R"({"c":["id"],"r":[[1],[2])",
           R"(5)",
       }) {
    EXPECT_EQ(Streamed(text), Whole(text)) << text;
  }
}

TEST(TableRowStream, NamingAListTwiceIsAnError) {
  EXPECT_EQ(Streamed(R"({"c":["id"],"r":[[1]],"r":[[2]]})"), "error: table member \"r\" given twice");
  EXPECT_EQ(Streamed(R"({"c":["id"],"c":["name"],"r":[]})"), "error: table member \"c\" given twice");
}

// Rows go out one by one while the text is parsed: a text cut short after
// two rows has handed over those two before it fails.
TEST(TableRowStream, RowsAreHandedOverAsTheyAreParsed) {
  std::vector<int32_t> ids;
  std::optional<std::string> error;
  try {
    UpdateInfo::ReadRows(Line::Type(), R"({"c":["id"],"r":[[1],[2],[3)", [&ids](std::shared_ptr<void> record, const nlohmann::json& columns) {
      EXPECT_EQ(columns, nlohmann::json::array({"id"}));
      ids.push_back(static_cast<Line*>(record.get())->id);
    });
  } catch (const TableFormatError& e) {
    error = e.what();
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(error, "table text is not JSON");
}

}  // namespace
