// The battle-log service against a scripted game server: the list throttle
// and its merge, the replay fetch and its cache, the best-match query and
// its screen lock, and replies that are not what they should be.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "match/log/MatchLogRecorder.h"
#include "net/Base64.h"
#include "net/http/MessageID.h"
#include "net/constants/NetConst.h"
#include "net_client/ClientFixture.h"
#include "replay/UserMatchLogManager.h"

namespace {

using namespace std::chrono_literals;

// Drives UserMatchLogManager with a clock that moves only when a test sets it and a transport that
// stores requests instead of answering them. The table helpers build the JSON text that With()
// puts into a reply, and Answer() passes that reply to the oldest waiting callback. requests_
// keeps growing during a test while pending_ shrinks as replies are given, so an unchanged
// requests_ size shows that a query was served from the cache or throttled. The manager is created
// anew for each test, after the clock and transport are in place.
constexpr int32_t kOwnUser = 4242;
constexpr int32_t kOtherUser = 777;

Util::DateTime g_now = Util::DateTimeFromUnixTimestamp(1'800'000'000'000);
// The clock hook is a plain function that cannot capture the fixture, so the time it returns is a
// global.
Util::DateTime HeldNow() { return g_now; }

int64_t Millis(Util::DateTime t) { return Util::UnixTimestampFromDateTime(t); }

// A file that cannot be opened gives an empty vector and reports nothing here.
std::vector<uint8_t> FixtureLog() {
  std::ifstream file(std::string(TEST_DATA_DIR) + "/match_log/match_log_v4.bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A "log_list" table of entries (match id, event time); the second member
// text of each is absent.
std::string LogTable(const std::vector<std::pair<int64_t, Util::DateTime>>& rows, int32_t result = 1) {
  nlohmann::json table;
  // Rows are positional, so the values pushed below must follow this column order. Match ids
  // travel as text and times as milliseconds.
  table["c"] = {"match_id", "event_time", "user_id", "result", "member_0", "member_2"};
  table["r"] = nlohmann::json::array();
  for (const auto& [id, time] : rows) {
    table["r"].push_back({std::to_string(id), Millis(time), kOwnUser, result,
                          R"({"user_id":4242,"team_type":0,"role_type":0})",
                          R"({"user_id":9,"team_type":1,"role_type":0})"});
  }
  return table.dump();
}

// The log bytes are base64 text because JSON cannot carry raw binary. A `rows` above 1 repeats the
// same row, which makes a reply the manager must refuse.
std::string ReplayTable(int64_t match_id, const std::vector<uint8_t>& bytes, int rows = 1) {
  nlohmann::json table;
  table["c"] = {"user_id", "match_id", "replay_data"};
  table["r"] = nlohmann::json::array();
  for (int i = 0; i < rows; ++i) table["r"].push_back({kOwnUser, std::to_string(match_id), EncodeBase64(bytes)});
  return table.dump();
}

// Status 1 without a message stands for success in spite of the function's name; the failures in
// these tests use status 3 with a text.
std::shared_ptr<MsgPackMessage> Ok() { return MsgPackMessage::createFail(1, std::nullopt); }

class UserMatchLogManagerTest : public net_client_test::ClientFixture {
 protected:
  void SetUp() override {
    // Tests move the clock, so each one starts again from the same instant.
    g_now = Util::DateTimeFromUnixTimestamp(1'800'000'000'000);
    previous_clock_ = Util::SetUtcClock(&HeldNow);
    MatchLogRecorder::Install();
    // The session user decides which throttle applies: kOwnUser is the player's own list, any
    // other id is someone else's.
    Client().SetClientSession(kOwnUser, 1);
    // Requests are kept; each test answers them when it chooses.
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      requests_.push_back(request);
      pending_.push_back(std::move(on_reply));
    });
    UserMatchLogManager::InitSingleton();
  }
  void TearDown() override {
    UserMatchLogManager::DestroySingleton();
    MatchLogRecorder::Uninstall();
    Util::SetUtcClock(previous_clock_);
  }

  UserMatchLogManager& Manager() { return *UserMatchLogManager::instance(); }
  // Answers the oldest unanswered request.
  void Answer(std::shared_ptr<MsgPackMessage> reply) {
    ASSERT_FALSE(pending_.empty());
    // The callback is moved out and erased before it runs, because it may send another request,
    // and that would change pending_ during the call.
    HttpClient::Callback next = std::move(pending_.front());
    pending_.erase(pending_.begin());
    next(std::move(reply));
  }
  std::shared_ptr<MsgPackMessage> With(const char* key, const std::string& text) {
    auto reply = Ok();
    reply->put(key, MsgPackValue(text));
    return reply;
  }
  // Asks for the user's list; what the cache answers at once is returned,
  // a later answer lands in `listed_` too.
  std::vector<std::shared_ptr<UserMatchLog4>> List(int32_t user) {
    // Cleared first, so an empty result means that nothing was held to answer with, not that an
    // old answer is still there.
    listed_.clear();
    Manager().queryMatchLog(user, 5, [this](const auto& logs) { listed_ = logs; });
    return listed_;
  }

  Util::UtcClock previous_clock_ = nullptr;
  std::vector<std::shared_ptr<MsgPackMessage>> requests_;
  std::vector<HttpClient::Callback> pending_;
  std::vector<std::shared_ptr<UserMatchLog4>> listed_;
  engine::LogCapture log_;
};

// The own list may be asked again after a minute: at 59 seconds the cache answers, at 61 a second
// request goes out.
TEST_F(UserMatchLogManagerTest, ListIsThrottledMergedAndNewestFirst) {
  const Util::DateTime t0 = g_now;
  List(kOwnUser);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0]->getLong(NetConst::Message_ID), MessageID::MatchLog_Query3);
  EXPECT_EQ(requests_[0]->getLong("user_id"), kOwnUser);
  EXPECT_EQ(requests_[0]->getLong("limit"), 30);
  // With nothing held yet the query reaches back 33 days.
  EXPECT_EQ(requests_[0]->getDateTime("begin_time"), t0 - std::chrono::hours(24 * 33));
  Answer(With("log_list", LogTable({{1, t0 - 2h}, {2, t0 - 1h}})));

  g_now = t0 + 59s;
  auto cached = List(kOwnUser);
  EXPECT_EQ(requests_.size(), 1u);
  ASSERT_EQ(cached.size(), 2u);
  EXPECT_EQ(cached[0]->match_id, 2);  // newest first

  g_now = t0 + 61s;
  List(kOwnUser);
  ASSERT_EQ(requests_.size(), 2u);
  // Later queries start from the event time of the newest held entry, here match 2 at t0 - 1h, not
  // from the time of the last query.
  EXPECT_EQ(requests_[1]->getDateTime("begin_time"), t0 - 1h);
  // A known match id keeps the entry that came first.
  Answer(With("log_list", LogTable({{2, t0 - 1h}, {3, t0}}, 99)));
  auto merged = Manager().getCache(0, kOwnUser)->log_list();
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0]->match_id, 3);
  // Match 2 came back with result 99 in the second reply, yet the held entry still says 1.
  EXPECT_EQ(merged[1]->result, 1);

  // Another user's list waits ten minutes.
  g_now = t0;
  List(kOtherUser);
  Answer(With("log_list", LogTable({})));
  g_now = t0 + 9min;
  List(kOtherUser);
  // Three requests so far: two for the own list and one for this user, whose empty reply still
  // started the ten-minute wait.
  EXPECT_EQ(requests_.size(), 3u);
  g_now = t0 + 11min;
  List(kOtherUser);
  EXPECT_EQ(requests_.size(), 4u);
  // A failure answers the cache and leaves the times alone.
  listed_ = {nullptr};
  Answer(MsgPackMessage::createFail(3, std::string("busy")));
  EXPECT_TRUE(listed_.empty());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "query match log fail : busy"));
  List(kOtherUser);
  // The clock has not moved since the failed request, so this one goes out only because the
  // failure did not count as a query.
  EXPECT_EQ(requests_.size(), 5u);

  // A cleared user is asked again at once, from 33 days back.
  Manager().clearCache(kOwnUser);
  List(kOwnUser);
  ASSERT_EQ(requests_.size(), 6u);
  // Request 5 is still unanswered, but that does not hold this one back.
  EXPECT_EQ(requests_[5]->getDateTime("begin_time"), t0 + 11min - std::chrono::hours(24 * 33));
}

// The callback's first argument tells the stage: 1 when a request is sent, 2 when its reply has
// been handled, 0 when the cache answers. The first part of this test therefore sees 1, 2, 0.
TEST_F(UserMatchLogManagerTest, ReplayIsFetchedOnceAndHandedToItsEntry) {
  List(kOwnUser);
  Answer(With("log_list", LogTable({{41, g_now}})));

  std::vector<std::pair<int32_t, std::shared_ptr<UserMatchLogReplay>>> states;
  auto record = [&states](int32_t state, std::shared_ptr<UserMatchLogReplay> replay) {
    states.emplace_back(state, std::move(replay));
  };
  Manager().queryReplayData(kOwnUser, 41, 1, record);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states[0].first, 1);
  EXPECT_EQ(requests_.back()->getLong("request_method"), 1);
  Answer(With("replay_data", ReplayTable(41, FixtureLog())));
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1].first, 2);
  ASSERT_NE(states[1].second, nullptr);
  EXPECT_NE(states[1].second->match_log(), nullptr);
  // The cached entry now holds its replay; the next ask is the cache's.
  EXPECT_EQ(Manager().getCache(0, kOwnUser)->log_list()[0]->replay_data, states[1].second);
  // Counted just before the repeated ask, which must not add a request.
  const size_t sent = requests_.size();
  Manager().queryReplayData(kOwnUser, 41, 0, record);
  EXPECT_EQ(requests_.size(), sent);
  EXPECT_EQ(states.back().first, 0);
  EXPECT_EQ(states.back().second, states[1].second);

  // A failure: 1, then 2 with none.
  states.clear();
  Manager().queryReplayData(kOwnUser, 42, 0, record);
  Answer(MsgPackMessage::createFail(3, std::string("gone")));
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states[1].first, 2);
  EXPECT_EQ(states[1].second, nullptr);

  // A truncated log reads as none, and is not parsed again.
  std::vector<uint8_t> cut = FixtureLog();
  // The base64 and the table stay valid, so a replay object is still handed over; the damage shows
  // only when match_log() parses the bytes.
  cut.resize(cut.size() / 2);
  states.clear();
  Manager().queryReplayData(kOwnUser, 43, 0, record);
  Answer(With("replay_data", ReplayTable(43, cut)));
  ASSERT_NE(states[1].second, nullptr);
  EXPECT_EQ(states[1].second->match_log(), nullptr);
  states[1].second->replay_data->data = FixtureLog();
  EXPECT_EQ(states[1].second->match_log(), nullptr);
}

TEST_F(UserMatchLogManagerTest, BestMatchHoldsTheLockAndAnswersHeldEntriesTwice) {
  std::vector<bool> lock;
  Manager().SetScreenLock([&lock](bool show) { lock.push_back(show); });
  std::vector<std::shared_ptr<UserMatchLog4>> got;
  auto record = [&got](std::shared_ptr<UserMatchLog4> entry) { got.push_back(std::move(entry)); };
  // A positive answer needs both parts: the entry's table under "log_result" and "query_result"
  // set to true.
  auto found = [&](int64_t id) {
    auto reply = With("log_result", LogTable({{id, g_now}}));
    reply->put("query_result", MsgPackValue(true));
    return reply;
  };

  Manager().queryMatchLog_Challenge(kOtherUser, 8, record);
  EXPECT_EQ(lock, (std::vector<bool>{true}));
  EXPECT_TRUE(got.empty());
  Answer(found(8));
  EXPECT_EQ(lock, (std::vector<bool>{true, false}));
  ASSERT_EQ(got.size(), 1u);
  std::shared_ptr<UserMatchLog4> held = got[0];

  // Held: answered at once, then again with the fresh entry; the held one stays.
  Manager().queryMatchLog_Challenge(kOtherUser, 8, record);
  ASSERT_EQ(got.size(), 2u);
  // Compares pointers: the first answer is the very object handed out before.
  EXPECT_EQ(got[1], held);
  Answer(found(8));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NE(got[2], held);
  // The fresh entry went to the callback only, so the map still holds one.
  EXPECT_EQ(Manager().best_match_count(), 1u);

  // "query_result" false and failures answer none.
  Manager().queryMatchLog_Challenge(kOtherUser, 9, record);
  // This reply has no "query_result" key at all, which reads the same as false.
  Answer(Ok());
  EXPECT_EQ(got.back(), nullptr);
  Manager().queryMatchLog_Challenge(kOtherUser, 9, record);
  Answer(MsgPackMessage::createFail(3, std::string("no")));
  EXPECT_EQ(got.back(), nullptr);

  // Fifty held entries: the next query starts from an empty map.
  for (int64_t id = 100; Manager().best_match_count() < 50; ++id) {
    Manager().queryMatchLog_Challenge(kOtherUser, id, nullptr);
    Answer(found(id));
  }
  got.clear();
  // Match 8 was held, so it would have been answered at once; silence shows that the map is
  // emptied before the lookup.
  Manager().queryMatchLog_Challenge(kOtherUser, 8, record);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(Manager().best_match_count(), 0u);
}

TEST_F(UserMatchLogManagerTest, MalformedRepliesAreLoggedAndAnswered) {
  struct Case {
    const char* name;
    std::shared_ptr<MsgPackMessage> reply;
  };
  // These replies carry the success status, so what must be caught is their content.
  auto not_text = Ok();
  not_text->put("log_list", MsgPackValue(int32_t{5}));
  auto bad_base64 = Ok();
  bad_base64->put("replay_data", MsgPackValue(std::string(R"({"c":["match_id","replay_data"],"r":[["1","@@@"]]})")));
  auto bad_json = With("log_list", "{not json");
  for (const Case& c : {Case{"not text", not_text}, Case{"bad json", bad_json}}) {
    SCOPED_TRACE(c.name);
    // The clock stands still between the cases, so clearing the cache makes sure that each case
    // sends a request for Answer() to serve.
    Manager().clearCache(kOwnUser);
    listed_ = {nullptr};
    Manager().queryMatchLog(kOwnUser, 0, [this](const auto& logs) { listed_ = logs; });
    Answer(c.reply);
    EXPECT_TRUE(listed_.empty());
  }
  for (const Case& c : {Case{"bad base64", bad_base64}, Case{"two rows", With("replay_data", ReplayTable(5, {1}, 2))}}) {
    SCOPED_TRACE(c.name);
    // Both start at values that the expected outcome does not have, so the callback must have run
    // to change them.
    int last_state = -1;
    bool none = false;
    Manager().queryReplayData(kOwnUser, 5, 0, [&](int32_t state, std::shared_ptr<UserMatchLogReplay> replay) {
      last_state = state;
      none = replay == nullptr;
    });
    // Both cases ask for match 5; the second sends its own request because the first left no
    // replay in the cache.
    Answer(c.reply);
    EXPECT_EQ(last_state, 2);
    EXPECT_TRUE(none);
  }
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "match log reply : log_list is not a table text"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kError, "match log reply : replay_data holds 2 rows where one belongs"));

  // A member text that is not JSON is skipped like an absent one.
  UserMatchLog4 entry;
  // An array is valid JSON but not an object, so this text is dropped and user 3 is the only
  // member left.
  entry.setMember(0, "[1,2]");
  entry.setMember(1, R"({"user_id":3})");
  ASSERT_EQ(entry.getMembers().size(), 1u);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::kWarning, "match log member description is not a JSON object : [1,2]"));
}

}  // namespace
