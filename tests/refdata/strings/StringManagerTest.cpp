// The display language, the lookups with their fallbacks, and the system
// strings with the file that overrides them.

#include <gtest/gtest.h>
#include <msgpack.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "engine/app/Application.h"
#include "foundation/util/Util.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/strings/StringManager.h"
#include "refdata/strings/SystemUIStringFile.h"

namespace {

using engine::SystemLanguage;
using reftest::LoadFresh;

// Drives StringManager through its static interface, so the tests share one process-wide state
// that the fixture wipes before and after each of them. Hash turns a code name into the decimal id
// a table row carries, which lets tests splice rows into the JSON given to LoadFresh. Row and
// HandFile serve the binary file instead: the first feeds SystemUIStringFile::Encode, the second
// packs the cells itself and so can also write headers that must be refused. A test then sets a
// language and checks which cell a lookup returns.
std::string Hash(std::string_view code) { return std::to_string(Util::MakeHashCode(code)); }

// Every test starts undecided, on an English device, with nothing stored.
class StringManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  // Reset leaves the language undecided, so English is set afterwards to give whatever runs next
  // in this process a fixed language.
  void TearDown() override {
    Reset();
    StringManager::set_cur_language_type(StringManager::EN);
  }
  static void Reset() {
    StringManager::ResetLanguage();
    StringManager::SetStoredLanguageHook({});
    StringManager::ClearSystemUIStrings();
    engine::Application::SetSystemLanguage(SystemLanguage::English);
    RefDataManager::Clear();
  }
  // Builds a table of one row, keyed by the support code. Columns "en","de" with values "YES",""
  // give {"c":["id","en","de"],"r":[[<hash>,"YES",""]]}, so both arguments need the same number of
  // cells.
  static void LoadSupport(const std::string& cells_json_columns, const std::string& cells_json_values) {
    LoadFresh({{"RefUIString", R"({"c":["id",)" + cells_json_columns + R"(],"r":[[)" +
                                   Hash("CHECK_LANGUAGE_SUPPORT_NEW") + "," + cells_json_values + "]]}"}});
  }
};

TEST_F(StringManagerTest, DeviceLanguageDecidesUnlessAPreferenceIsStored) {
  struct Case {
    SystemLanguage device;
    std::optional<int32_t> stored;
    StringManager::LanguageType expected;
  };
  const Case cases[] = {
      {SystemLanguage::German, std::nullopt, StringManager::DE},
      {SystemLanguage::Chinese, std::nullopt, StringManager::EN},  // no script variant
      {SystemLanguage::ChineseTraditional, std::nullopt, StringManager::ZH_TW},
      {SystemLanguage::Other, std::nullopt, StringManager::EN},
      {SystemLanguage::Korean, 4, StringManager::TH},
  };
  for (const Case& c : cases) {
    // The first read of the language fixes it, so each case has to undo the decision of the one
    // before.
    Reset();
    engine::Application::SetSystemLanguage(c.device);
    // Without a stored value the empty hook from Reset stays. The last case stores 4, which wins
    // over the Korean device and gives Thai.
    if (c.stored) StringManager::SetStoredLanguageHook([v = *c.stored] { return std::optional<int32_t>(v); });
    EXPECT_EQ(StringManager::cur_language_type(), c.expected) << static_cast<int>(c.device);
    // Decided once: a later device change does not move it.
    engine::Application::SetSystemLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(StringManager::cur_language_type(), c.expected);
  }
}

TEST_F(StringManagerTest, ValidationKeepsOnlyOfferedLanguagesAndStoresNothing) {
  int stored_reads = 0;
  // The hook counts its calls and finds nothing stored, so the device language decides. It refers
  // to a local, and the Reset further down drops it before that local goes away.
  StringManager::SetStoredLanguageHook([&stored_reads] {
    ++stored_reads;
    return std::optional<int32_t>();
  });
  engine::Application::SetSystemLanguage(SystemLanguage::German);
  LoadSupport(R"("en","de")", R"("YES","YES")");
  EXPECT_EQ(StringManager::cur_language_type(), StringManager::DE);
  StringManager::validateCurrentLanguageType();
  EXPECT_EQ(StringManager::cur_language_type(), StringManager::DE);

  LoadSupport(R"("en","de")", R"("YES","")");  // German not offered: no fallback to en's YES
  StringManager::validateCurrentLanguageType();
  EXPECT_EQ(StringManager::cur_language_type(), StringManager::EN);

  // Stored Thai still goes through the validation; no row at all forces English.
  Reset();
  // Reset also emptied the tables, so the support row is gone when the validation runs below.
  StringManager::SetStoredLanguageHook([] { return std::optional<int32_t>(4); });
  EXPECT_EQ(StringManager::cur_language_type(), StringManager::TH);
  StringManager::validateCurrentLanguageType();
  EXPECT_EQ(StringManager::cur_language_type(), StringManager::EN);
  // The counting hook ran once, for the first read of the language. Neither validation asked it
  // again, and the Thai part used a hook of its own.
  EXPECT_EQ(stored_reads, 1);
}

TEST_F(StringManagerTest, LanguagePropertiesAndWriterModulo) {
  struct Case {
    int32_t written;
    int32_t lcid;
    std::string_view postfix;
  };
  // A remainder keeps its sign in C++, so -1 % 12 is still -1 and does not wrap round to the last
  // language; it has to read as English.
  const Case cases[] = {{StringManager::PT_PT, 2070, "ptPT"}, {StringManager::EN, 1033, "en"},
                        {StringManager::ZH_TW, 1028, "zhTW"}, {13, 1033, "en"} /* 13 % 12 = EN */,
                        {-1, 1033, "en"}};
  for (const Case& c : cases) {
    StringManager::set_cur_language_type(c.written);
    EXPECT_EQ(StringManager::cur_lcid(), c.lcid) << c.written;
    EXPECT_EQ(StringManager::cur_language_postfix(), c.postfix) << c.written;
  }
  // The language name is itself a UI string, found by a code that ends in the language. The table
  // has just an English column, so the Chinese setting gets the English cell.
  LoadFresh({{"RefUIString", R"({"c":["id","en"],"r":[[)" + Hash("LANG_NAME_ZH_CN") + R"(,"Chinese"]]})"}});
  StringManager::set_cur_language_type(StringManager::ZH_CN);
  EXPECT_EQ(StringManager::cur_language_name(), "Chinese");
}

TEST_F(StringManagerTest, LookupsFallBackToEnglishAndNeverFail) {
  LoadFresh({{"RefUIString", R"({"c":["id","en","th"],"r":[[)" + Hash("BTN") + R"(,"Button",""]]})"},
             {"RefString", R"({"c":["type","id","en","ko"],"r":[[41,7,"Ranked 7",""],[40,2,"Trophy 2",""],
                                [44,1,"Icon mission",""],[200,5,"tip a",""],[201,6,"x",""],[200,9,"tip b",""]]})"}});
  // Thai meets both kinds of gap: RefUIString has a Thai column with an empty cell, while
  // RefString has no Thai column at all.
  StringManager::set_cur_language_type(StringManager::TH);
  EXPECT_EQ(StringManager::FindUIString("BTN"), "Button");
  EXPECT_EQ(StringManager::FindUIString_en("BTN"), "Button");
  EXPECT_EQ(StringManager::FindUIString("MISSING"), "");
  // With 3 the name comes from type 41 under the second argument, row 41,7. With 2, on the next
  // line, it comes from type 40 under the first argument, row 40,2, and the 7 plays no part.
  EXPECT_EQ(StringManager::GetTrophyName(3, 7), "Ranked 7");
  EXPECT_EQ(StringManager::GetTrophyName(2, 7), "Trophy 2");
  // The argument counts from zero and the rows from one: 0 finds row 44,1.
  EXPECT_EQ(StringManager::GetPlayerIconMissionTitle(0), "Icon mission");
  // Gives the ids of one type in row order; the row of type 201 between them is left out.
  EXPECT_EQ(StringManager::GetStringGroupID(200), (std::vector<int32_t>{5, 9}));
}

TEST_F(StringManagerTest, BuiltInSystemStringsFallBackToTheirEnglishCell) {
  StringManager::initLegacy();
  EXPECT_EQ(StringManager::system_ui_string().size(), 26u);
  StringManager::set_cur_language_type(StringManager::JP);
  EXPECT_EQ(StringManager::FindSystemUIString("STARTUP_CONNECTING"), "Connecting...");
  StringManager::set_cur_language_type(StringManager::KO);
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_TITLE"), "종료");
  // The capture has to exist before the failing lookup, or the warning would be missed.
  engine::LogCapture log;
  EXPECT_EQ(StringManager::FindSystemUIString(12345), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, "can't find string : 12345"));
  StringManager::AddSystemUIString("QUIT_TITLE", "x", "y");  // a caller's mistake: logged, first kept
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_TITLE"), "종료");
}

SystemUIStringRecord Row(std::string_view code, std::string en, std::string de = "") {
  SystemUIStringRecord r;
  r.id = Util::MakeHashCode(code);
  r.en = std::move(en);
  r.de = std::move(de);
  return r;
}

// The 26 built-ins plus one new id make 27, since QUIT_DESC replaces its entry and the two NEW_ONE
// rows share an id. Among file rows the later one wins, unlike AddSystemUIString, which keeps the
// first.
TEST_F(StringManagerTest, FileRowsReplaceBuiltInsWholeAndAddNewOnes) {
  StringManager::initLegacy();
  const auto bytes = SystemUIStringFile::Encode(
      {Row("QUIT_DESC", "Quit now?", "Beenden?"), Row("NEW_ONE", "first"), Row("NEW_ONE", "second")});
  ASSERT_TRUE(StringManager::ApplySystemUIStringFile(bytes));
  StringManager::set_cur_language_type(StringManager::DE);
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_DESC"), "Beenden?");
  StringManager::set_cur_language_type(StringManager::KO);
  // Its absent Korean cell falls back to its own English, not the built-in Korean.
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_DESC"), "Quit now?");
  EXPECT_EQ(StringManager::FindSystemUIString("NEW_ONE"), "second");
  EXPECT_EQ(StringManager::system_ui_string().size(), 27u);
}

// A hand-written file: the three pairs with `fields` as the field hashes.
std::vector<uint8_t> HandFile(int32_t class_hash, const std::vector<std::string>& fields, bool with_row) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> p(buffer);
  p.pack_map(3);
  p.pack(Util::MakeHashCode("custom_class_array_name"));
  p.pack(class_hash);
  p.pack(Util::MakeHashCode("custom_class_array_fields"));
  p.pack_array(static_cast<uint32_t>(fields.size()));
  for (const auto& f : fields) p.pack(Util::MakeHashCode(f));
  p.pack(Util::MakeHashCode("custom_class_array_datas"));
  // Without a row the array is still written but empty, which makes a well-formed file that
  // changes nothing.
  p.pack_array(with_row ? 1 : 0);
  if (with_row) {
    p.pack_array(static_cast<uint32_t>(fields.size()));
    // The id goes into the first cell whatever the names say, so a caller that wants a valid row
    // must put "id" first in the fields. The other cells all get "bad", which shows up in a lookup
    // if the row is applied.
    p.pack(Util::MakeHashCode("QUIT_DESC"));
    for (size_t i = 1; i < fields.size(); ++i) p.pack("bad");
  }
  const auto* data = reinterpret_cast<const uint8_t*>(buffer.data());
  return {data, data + buffer.size()};
}

TEST_F(StringManagerTest, MalformedFilesAreRejectedWhole) {
  const std::vector<std::string> all = {"id", "category", "ko", "en", "zhCN", "zhTW", "th",
                                        "de", "fr", "ptPT", "esES", "ru", "it", "jp"};
  std::vector<std::string> thirteen(all.begin(), all.end() - 1);
  std::vector<std::string> unknown = all;
  unknown.back() = "kr";
  // Walking backwards and stopping one short leaves out "id", which is then put back in front: id,
  // jp, it, and so on down to category.
  std::vector<std::string> reordered(all.rbegin(), all.rend() - 1);
  reordered.insert(reordered.begin(), "id");
  StringManager::initLegacy();
  // The same header with all fields and no row is accepted, so the refusals below come from what
  // each file changes.
  ASSERT_TRUE(StringManager::ApplySystemUIStringFile(HandFile(Util::MakeHashCode("RefUIString"), all, false)));

  const std::vector<std::vector<uint8_t>> bad = {
      HandFile(Util::MakeHashCode("RefUIString"), thirteen, true),
      HandFile(Util::MakeHashCode("RefUIString"), unknown, true),
      HandFile(Util::MakeHashCode("RefString"), all, true),
      {0x93, 0x01},  // cut short
      {},
  };
  for (const auto& bytes : bad) {
    // A new capture for each file, so that one file's error cannot stand in for another's.
    engine::LogCapture log;
    EXPECT_FALSE(StringManager::ApplySystemUIStringFile(bytes));
    EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
  }
  // Three of the refused files carry a QUIT_DESC row, so a partly applied one would show here as
  // "bad" or as another count.
  EXPECT_EQ(StringManager::system_ui_string().size(), 26u);
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_DESC"), "Are you sure want to quit Ordovane");
  // Fields in another order are read by their names.
  ASSERT_TRUE(StringManager::ApplySystemUIStringFile(HandFile(Util::MakeHashCode("RefUIString"), reordered, true)));
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_DESC"), "bad");
}

class Host : public engine::Component {};

TEST_F(StringManagerTest, StartUpRoutineReadsTheShippedFileOrKeepsTheBuiltIns) {
  const auto folder = std::filesystem::temp_directory_path() / "i47_system_strings";
  std::filesystem::create_directories(folder);
  {
    const auto bytes = SystemUIStringFile::Encode({Row("QUIT_TITLE", "Leave")});
    // The stream is a temporary, closed and flushed at the end of this statement, before the
    // routine opens the file.
    std::ofstream(folder / "system_ui_string.bytes", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string previous = engine::Application::streamingAssetsPath();
  engine::Engine engine;
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();

  engine::Application::SetStreamingAssetsPath(folder.string());
  // With a local folder the routine is done when StartCoroutine returns, so the lookup needs no
  // tick.
  host->StartCoroutine(StringManager::InitSystemUIString());
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_TITLE"), "Leave");

  // Drops "Leave", so that the "Quit" below can only come from the built-ins the routine puts in
  // itself; initLegacy is not called here.
  StringManager::ClearSystemUIStrings();
  engine::Application::SetStreamingAssetsPath((folder / "missing").string());
  engine::LogCapture log;
  host->StartCoroutine(StringManager::InitSystemUIString());
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_TITLE"), "Quit");
  EXPECT_FALSE(log.texts(engine::LogLevel::kError).empty());
  engine::Application::SetStreamingAssetsPath(previous);
  std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

TEST_F(StringManagerTest, TheShippedFileIsItsReadableSourcePacked) {
  std::ifstream json_in(std::string(PROJECT_DATA_DIR) + "/system_ui_string.json");
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string json((std::istreambuf_iterator<char>(json_in)), std::istreambuf_iterator<char>());
  std::ifstream bytes_in(std::string(PROJECT_DATA_DIR) + "/system_ui_string.bytes", std::ios::binary);
  const std::vector<uint8_t> shipped((std::istreambuf_iterator<char>(bytes_in)), std::istreambuf_iterator<char>());
  // Compares byte for byte, so any edit of the JSON that changes the encoding needs the packed
  // file written again.
  EXPECT_EQ(SystemUIStringFile::Encode(SystemUIStringFile::FromJson(json)), shipped)
      << "run pack_system_strings data/system_ui_string.json data/system_ui_string.bytes";

  StringManager::initLegacy();
  ASSERT_TRUE(StringManager::ApplySystemUIStringFile(shipped));
  StringManager::set_cur_language_type(StringManager::JP);
  EXPECT_EQ(StringManager::FindSystemUIString("QUIT_TITLE"), "終了");
  // Still 26: the shipped file names no id that the built-ins lack.
  EXPECT_EQ(StringManager::system_ui_string().size(), 26u);
}

}  // namespace
