// The device preferences over a real device store on disk: what a frame
// writes, what a restart reads back, which account's map a private access
// reaches, and stored texts that cannot be read.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "net/Base64.h"
#include "net/http/MsgPackMessage.h"
#include "userdata/LocalPref.h"

namespace {

namespace fs = std::filesystem;

// The account the hook reports.
struct FakeAccount {
  bool online = false;
  std::string url;
  int32_t client_id = 0;
};
// Global because the hook is a plain function and can carry no state of its own. Assigning to it
// acts as a login or logout, which the next access sees without setting the hook again.
FakeAccount account;
LocalPrefAccount CurrentAccount() { return {account.online, account.url, account.client_id}; }

constexpr int32_t kKey = 1234;
constexpr int32_t kOther = 5678;

// Runs LocalPref against real files in a temporary directory. Changes are written by Frame, Stored
// looks at the raw text in the device store, and Restart shows what a new engine reads back from
// disk.
class LocalPrefOnDisk : public ::testing::Test {
 public:
  LocalPrefOnDisk() {
    // The process id keeps test processes running side by side out of each other's files, and
    // remove_all drops anything left under the same name.
    dir_ = fs::temp_directory_path() / ("local_pref_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    account = FakeAccount{};
    LocalPref::SetAccountHook(&CurrentAccount);
    Start();
  }
  ~LocalPrefOnDisk() override {
    // The engine goes first, so the directory is deleted only when nothing uses it any more.
    engine_.reset();
    LocalPref::SetAccountHook(nullptr);
    fs::remove_all(dir_);
  }

  void Start() {
    engine::EngineOptions options;
    options.persistent_root = dir_;
    engine_ = std::make_unique<engine::Engine>(options);
    LocalPref::InitSingleton(*engine_->CreateGameObject("LocalPref"));
  }
  // The engine goes and a new one reads the same files.
  void Restart() {
    // Without this reset, Start would build the new engine while the old one was still alive,
    // since an assignment destroys the old object last.
    engine_.reset();
    Start();
  }
  void Frame() { engine_->Tick(1.0 / 60.0); }
  std::string Stored(std::string_view key) { return engine_->deviceStore().GetString(key); }
  void Login(const std::string& url, int32_t id) { account = FakeAccount{true, url, id}; }

  fs::path dir_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(LocalPrefOnDisk, EdgeCasesAcrossFramesAndRestarts) {
  using Util::DateTimeFromUnixTimestamp;
  struct Case {
    const char* what;
    std::function<void(LocalPrefOnDisk&)> run;
  } cases[] = {
      {"an int is read back at once, written on the next frame, and read after a restart",
       [](LocalPrefOnDisk& t) {
         LocalPref::setInt(kKey, 5);
         EXPECT_EQ(LocalPref::getInt(kKey, 0), 5);
         // Nothing is in the store until the frame ends, so a change made just before a crash
         // would be lost.
         EXPECT_EQ(t.Stored(LocalPref::kSharedKey), "");
         t.Frame();
         std::string written = t.Stored(LocalPref::kSharedKey);
         EXPECT_NE(written, "");
         t.Frame();
         // A frame without changes leaves the stored text as it was.
         EXPECT_EQ(t.Stored(LocalPref::kSharedKey), written);
         t.Restart();
         EXPECT_EQ(LocalPref::getInt(kKey, 0), 5);
       }},
      {"bool true is the int 1; only 1 reads as true",
       [](LocalPrefOnDisk&) {
         LocalPref::setBool(kKey, true);
         EXPECT_EQ(LocalPref::getInt(kKey, 0), 1);
         LocalPref::setInt(kKey, 2);
         // The default is true, so the false result comes from the stored 2 and not from a missing
         // key.
         EXPECT_FALSE(LocalPref::getBool(kKey, true));
       }},
      {"a small date comes back after a restart, shared and private (32-bit on the wire)",
       [](LocalPrefOnDisk& t) {
         const Util::DateTime one_second = DateTimeFromUnixTimestamp(1000);
         LocalPref::setDateTime(kKey, one_second);
         LocalPref::setDateTimePrivate(kKey, one_second);
         t.Frame();
         t.Restart();
         EXPECT_EQ(LocalPref::getDateTime(kKey, {}), one_second);
         EXPECT_EQ(LocalPref::getDateTimePrivate(kKey, {}), one_second);
         // The date is held as its plain Unix seconds, which is why the int getter can read the
         // same key. A value as small as 1000 is packed in fewer than 64 bits, and the date
         // getters have to accept that.
         EXPECT_EQ(LocalPref::getInt(kKey, 0), 1000);
       }},
      {"absent keys give the default",
       [](LocalPrefOnDisk&) {
         EXPECT_EQ(LocalPref::getString(kKey, "fallback"), "fallback");
         EXPECT_FALSE(LocalPref::contains(kKey));
       }},
      {"a value of another kind gives the default, with a warning",
       [](LocalPrefOnDisk&) {
         engine::LogCapture log;
         LocalPref::setString(kKey, "text");
         EXPECT_EQ(LocalPref::getInt(kKey, 7), 7);
         EXPECT_EQ(LocalPref::getDateTime(kKey, DateTimeFromUnixTimestamp(5)), DateTimeFromUnixTimestamp(5));
         LocalPref::setFloat(kOther, 1.5f);
         EXPECT_EQ(LocalPref::getString(kOther, "d"), "d");
         EXPECT_EQ(LocalPref::getFloat(kOther, 0.0f), 1.5f);
         // One warning for each mismatched read: int from text, date from text, and text from
         // float. The matching float read adds none.
         EXPECT_EQ(log.texts(engine::LogLevel::kWarning).size(), 3u);
       }},
      {"a removal alone reaches the device",
       [](LocalPrefOnDisk& t) {
         LocalPref::setInt(kKey, 1);
         t.Frame();
         // The frame above has already written the value, so the removal is the only pending
         // change and must cause a write by itself.
         LocalPref::remove(kKey);
         t.Frame();
         t.Restart();
         EXPECT_FALSE(LocalPref::contains(kKey));
       }},
      {"before login private values go to the not-logged-in map",
       [](LocalPrefOnDisk& t) {
         engine::LogCapture log;
         LocalPref::setIntPrivate(kKey, 3);
         t.Frame();
         EXPECT_EQ(LocalPref::private_key(), LocalPref::kPrivateNullKey);
         EXPECT_NE(t.Stored(LocalPref::kPrivateNullKey), "");
         EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "can't make private key : not online"));
       }},
      {"each account has its own private map, and comes back to it",
       [](LocalPrefOnDisk& t) {
         t.Login("https://a.test", 1);
         LocalPref::setIntPrivate(kKey, 11);
         t.Frame();
         // The url and the id both select the map: neither the same url with id 2 nor another url
         // with id 1 sees the value of the first account.
         t.Login("https://a.test", 2);
         EXPECT_FALSE(LocalPref::containsPrivate(kKey));
         t.Login("https://b.test", 1);
         EXPECT_FALSE(LocalPref::containsPrivate(kKey));
         t.Login("https://a.test", 1);
         EXPECT_EQ(LocalPref::getIntPrivate(kKey, 0), 11);
         EXPECT_EQ(LocalPref::private_key(), LocalPref::MakePrivateKey("https://a.test", 1));
       }},
      {"switching accounts within a frame keeps the old account's change",
       [](LocalPrefOnDisk& t) {
         t.Login("https://a.test", 1);
         LocalPref::setIntPrivate(kKey, 21);
         // No frame runs between the two logins, so the first account's change is still unwritten
         // when its map is left. It must be kept under its own key, neither dropped nor written
         // into the second account's map.
         t.Login("https://a.test", 2);
         LocalPref::setIntPrivate(kKey, 22);
         t.Frame();
         t.Restart();
         t.Login("https://a.test", 1);
         EXPECT_EQ(LocalPref::getIntPrivate(kKey, 0), 21);
         t.Login("https://a.test", 2);
         EXPECT_EQ(LocalPref::getIntPrivate(kKey, 0), 22);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The store is emptied and saved before the restart, so the new engine reads no values from
    // the previous case. The account is reset too, and each case starts logged out.
    engine_->deviceStore().DeleteAll();
    engine_->deviceStore().Save();
    account = FakeAccount{};
    Restart();
    c.run(*this);
  }
}

TEST_F(LocalPrefOnDisk, UnreadableStoredTextStartsEmpty) {
  MsgPackMessage other;
  other.put(kKey, MsgPackValue(int32_t{1}));
  std::vector<uint8_t> truncated = other.Write();
  truncated.pop_back();
  // Each text fails at a later stage: the first is not base64, the second decodes to bytes that
  // are no map, and the third is a real message with its last byte cut off.
  const std::string texts[] = {"not base64!", EncodeBase64(std::vector<uint8_t>{1, 2, 3}), EncodeBase64(truncated)};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    engine_->deviceStore().SetString(LocalPref::kSharedKey, text);
    engine_->deviceStore().Save();
    Restart();
    // The capture starts after the restart and still sees the error, so the stored text is read on
    // first access, not when the singleton is created.
    engine::LogCapture log;
    EXPECT_FALSE(LocalPref::contains(kKey));
    EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 1u);
    // The next change writes a good map over it.
    LocalPref::setInt(kKey, 9);
    Frame();
    Restart();
    // The value survives another restart, so one unreadable text does not block later writes.
    EXPECT_EQ(LocalPref::getInt(kKey, 0), 9);
  }
}

TEST(LocalPrefKey, AccountHashIs28CharactersOfTheUrlAndId) {
  std::string key = LocalPref::MakePrivateKey("https://gs.test", 42);
  // The hashed text is the url, a dot and the id. Changing that form would give every account a
  // new key and leave its saved private values out of reach.
  EXPECT_EQ(key, std::string(LocalPref::kPrivatePrefix) + Util::ComputeHash("https://gs.test.42"));
  EXPECT_EQ(key.size(), LocalPref::kPrivatePrefix.size() + 28);
  // The search starts behind the prefix, so only the hash has to be free of these three
  // characters.
  EXPECT_EQ(key.find_first_of("/+=", LocalPref::kPrivatePrefix.size()), std::string::npos);
}

}  // namespace
