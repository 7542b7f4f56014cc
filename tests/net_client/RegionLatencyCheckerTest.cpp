// Region latency probes: the region list from the content servers, the
// passes, a probe against the relay in region mode (UTC held, so a round
// trip is exactly the delay the relay takes off), and what the match
// client sends of the results.

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "net/BattleAIConfig.h"
#include "net/NetUtil.h"
#include "net/NetworkReachability.h"
#include "net/http/ServerConfig.h"
#include "net/tcp/TcpMapPacket.h"
#include "net/client/RegionLatencyChecker.h"
#include "net/client/TcpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/TcpLinkFixture.h"
#include "userdata/LocalPref.h"

namespace {

using testing_support::LoopbackMatchRelay;
using namespace std::chrono_literals;

// Drives RegionLatencyChecker against two loopback servers: an HTTP server that hands out the
// region list and a relay that answers pings after scripted delays. Most tests set the delays and
// the list first, then call Login and the lobby entry, and read the entries the probes leave
// behind. The held clock, the CDN base, the server id and the reachability are process-wide, so
// the fixture sets or resets them around each test. The last test needs no server and feeds list
// text straight to the parser.
Util::DateTime held_utc;
Util::DateTime HeldUtc() { return held_utc; }

class RegionLatencyCheckerTest : public testing_support::TcpLinkFixture {
 protected:
  // The checker is created last, after the clock, the preferences, the HTTP server and the server
  // id are in place, so whatever it reads while starting up is already the test's own.
  RegionLatencyCheckerTest() : relay_(LoopbackMatchRelay::Mode::kRegionEcho) {
    held_utc = Util::DateTimeFromUnixTimestamp(1'800'000'000'000);
    previous_clock_ = Util::SetUtcClock(&HeldUtc);
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    // The file name is matched but not looked at, so every server id gets the same list. A request
    // is counted before the 404 is chosen, which lets a test count failed tries too.
    http_.server().Get(R"(/(primary|secondary)/ping_list/(.*)\.json)", [this](const httplib::Request& req,
                                                                           httplib::Response& res) {
      ++requests_;
      const bool primary = req.matches[1] == "primary";
      if (primary ? !primary_serves_ : !secondary_serves_) {
        res.status = 404;
        return;
      }
      res.set_content(list_, "application/json");
    });
    http_.Start();
    const std::string base = http_.BaseUrl();
    // The lambda copies base, since the constructor's local is gone by the time the checker asks
    // for an address.
    BattleAIDataFile::cdn_base = [base](bool primary) { return base + (primary ? "/primary" : "/secondary"); };
    ServerConfig::current().server_id = "live_1";
    checker_ = RegionLatencyChecker::InitSingleton(*engine_.CreateGameObject("Root"));
  }
  ~RegionLatencyCheckerTest() override {
    // Members are destroyed after this body runs, so the checker is torn down here while relay_
    // and http_ still exist. Destroy only queues the object; the next call empties the queue.
    engine_.Destroy(checker_->gameObject());
    engine_.DestroyQueuedNow();
    BattleAIDataFile::cdn_base = nullptr;
    ServerConfig::current() = ServerConfig{};
    InternetReachability::set(NetworkReachability::ReachableViaLocalAreaNetwork);
    Util::SetUtcClock(previous_clock_);
  }

  // The port is written as a quoted string, because the parser refuses a bare number: "8080" is
  // read, 8080 fails the list.
  static std::string Region(const std::string& name, int port) {
    return R"({"region":")" + name + R"(","server":"127.0.0.1","port":")" + std::to_string(port) + R"("})";
  }
  void ServeList(const std::vector<std::string>& regions) {
    list_ = R"({"list":[)";
    for (size_t i = 0; i < regions.size(); ++i) list_ += (i ? "," : "") + regions[i];
    list_ += "]}";
  }
  // Logs in and waits for the list to load (or fail).
  void Login() {
    // Login can run twice in one test, so the wait is for a request newer than this count. A list
    // with a bad entry never starts the checker; there the second wait ends through the regions
    // read before that entry.
    const int before = requests_;
    checker_->onLogin();
    RunUntil([&] { return requests_ > before; });
    RunUntil([&] { return checker_->started() || !checker_->regions().empty(); }, std::chrono::seconds(2));
  }
  // Enters the lobby; frames until the probes started by the first pass end.
  void FirstPass() {
    checker_->onLoadComplete();
    // The count is also zero before the pass begins, so waiting for zero alone would return at
    // once. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return checker_->running_probes() > 0; }));
    ASSERT_TRUE(RunUntil([&] { return checker_->running_probes() == 0; }));
  }
  // Type 0 is the entry filled on the local network, type 1 the one filled on carrier data. A
  // region index past the list throws.
  const RegionLatency::Latency& Entry(size_t region, int type = 0) const {
    return checker_->regions().at(region)->latency[type];
  }
  // The relay gives up its port when the function returns, which leaves a number nobody listens
  // on.
  static int ClosedPort() {
    LoopbackMatchRelay gone;
    return gone.port();
  }

  LoopbackMatchRelay relay_;
  testing_support::LoopbackHttpServer http_;
  std::string list_;
  // Atomic because the HTTP handler runs on a server thread while the test reads the count between
  // frames.
  std::atomic<int> requests_{0};
  std::atomic<bool> primary_serves_{true};
  std::atomic<bool> secondary_serves_{true};
  RegionLatencyChecker* checker_ = nullptr;
  Util::UtcClock previous_clock_ = nullptr;
};

TEST_F(RegionLatencyCheckerTest, AFirstPassMeasuresEveryRegion) {
  // Five answers with the lowest in second place and the highest in third, so min 35, max 60 and
  // last 41 are three different samples and can't be mistaken for one another.
  relay_.SetPingDelays({40, 35, 60, 38, 41});
  ServeList({Region("kr", relay_.port()), Region("gone", ClosedPort())});
  Login();
  ASSERT_TRUE(checker_->started());
  ASSERT_EQ(checker_->regions().size(), 2u);

  checker_->onLoadComplete();
  const double entered = engine_.time().realtimeSinceStartup();
  // Stops just short of the 2 second mark, so a pass that starts too early is caught before the
  // wait that follows.
  RunUntil([&] { return engine_.time().realtimeSinceStartup() >= entered + 1.9; });
  EXPECT_EQ(checker_->running_probes(), 0);  // dormant for 2 s after the lobby
  ASSERT_TRUE(RunUntil([&] { return checker_->running_probes() > 0; }));
  EXPECT_GE(engine_.time().realtimeSinceStartup(), entered + 2.0);
  // Both regions are probed side by side, the unreachable one included.
  EXPECT_EQ(checker_->running_probes(), 2);
  ASSERT_TRUE(RunUntil([&] { return checker_->running_probes() == 0; }));

  EXPECT_EQ(relay_.count(0, TcpMessageID::PingReq), 5);
  const auto& kr = Entry(0);
  EXPECT_EQ(kr.min, 35);
  EXPECT_EQ(kr.max, 60);
  EXPECT_EQ(kr.last, 41);
  EXPECT_EQ(kr.next_check_time, held_utc + 60min);
  const auto& gone = Entry(1);  // a closed port fails the probe
  EXPECT_EQ(gone.min, -1);
  EXPECT_EQ(gone.last, -1);
  EXPECT_EQ(gone.next_check_time, held_utc + 5min);
  EXPECT_EQ(Entry(0, 1).min, -1);  // the other network's entry is untouched

  // Sent in list order.
  const auto snap = checker_->grabLatencies(0);
  ASSERT_EQ(snap.size(), 2u);
  EXPECT_EQ(snap[0], (MatchRegionLatency{NetUtil::MakeHashCode("kr"), 35, 60, 41}));
  EXPECT_EQ(snap[1].region_hash_id, NetUtil::MakeHashCode("gone"));
}

TEST_F(RegionLatencyCheckerTest, ASlowMinimumIsMeasuredAgainSoon) {
  struct Case {
    int delay;
    std::chrono::minutes next;
  };
  // Only a minimum above 600 counts as slow, so 601 is due in 5 minutes and 600 in 60. The order
  // matters: 600 must be the value left in the preferences for the restart checks after the loop.
  for (const Case c : {Case{601, 5min}, Case{600, 60min}}) {
    SCOPED_TRACE(c.delay);
    relay_.SetPingDelays({c.delay});
    ServeList({Region("kr", relay_.port())});
    Login();
    FirstPass();
    EXPECT_EQ(Entry(0).min, c.delay);
    EXPECT_EQ(Entry(0).next_check_time, held_utc + c.next);
    // The default is -2 because -1 already means "not measured", so a key that was never written
    // can't pass for a stored entry.
    EXPECT_EQ(LocalPref::getInt(NetUtil::MakeHashCode("127.0.0.1:0:min"), -2), c.delay);
  }
  // Stored slow: due at once after a restart, whatever its stored time.
  RegionLatency restarted("kr", "127.0.0.1", relay_.port());
  EXPECT_EQ(restarted.latency[0].min, 600);
  EXPECT_EQ(restarted.latency[0].next_check_time, held_utc + 60min);
  // Only the minimum is changed. The stored time still lies 60 minutes ahead, yet the new entry is
  // due now.
  LocalPref::setInt(NetUtil::MakeHashCode("127.0.0.1:0:min"), 601);
  RegionLatency slow("kr", "127.0.0.1", relay_.port());
  EXPECT_EQ(slow.latency[0].next_check_time, held_utc);
}

TEST_F(RegionLatencyCheckerTest, FourAnswersOfFiveFailTheProbe) {
  // The second argument limits the relay to four answers. Four good samples of 30 are thrown away:
  // the entry stays at -1 and is due in 5 minutes, like an unreachable region.
  relay_.SetPingDelays({30}, 4);
  ServeList({Region("kr", relay_.port())});
  Login();
  FirstPass();
  EXPECT_EQ(Entry(0).min, -1);
  EXPECT_EQ(Entry(0).max, -1);
  EXPECT_EQ(Entry(0).next_check_time, held_utc + 5min);
}

TEST_F(RegionLatencyCheckerTest, OnCarrierDataOnlyThatNetworksEntriesAreMeasuredAndSent) {
  InternetReachability::set(NetworkReachability::ReachableViaCarrierDataNetwork);
  relay_.SetPingDelays({70});
  ServeList({Region("kr", relay_.port())});
  Login();
  FirstPass();
  EXPECT_EQ(Entry(0, 1).min, 70);
  EXPECT_EQ(Entry(0, 0).min, -1);

  // The match client connected over carrier data sends the type-1 set.
  LoopbackMatchRelay match;
  TcpClient* client = TcpClient::InitSingleton();
  std::optional<int> result;
  client->ConnectToServer("127.0.0.1", match.port(), 5, 6, [&](int r) { result = r; });
  ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
  ASSERT_EQ(result, 1);
  client->LoginReq(1, 2, 3);
  ASSERT_TRUE(RunUntil([&] { return match.count(0, TcpMessageID::LoginReq) == 1; }));
  // The relay keeps every message it got, so others are skipped. The wait above made sure there is
  // exactly one LoginReq, so the checks run once.
  for (const auto& f : match.received(0)) {
    if (f.id != TcpMessageID::LoginReq) continue;
    TcpMapPacket login(1);
    MsgPackReader reader(f.body);
    login.Unpack(reader);
    const auto sent = login.get<std::vector<MatchRegionLatency>>("latencies");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (MatchRegionLatency{NetUtil::MakeHashCode("kr"), 70, 70, 70}));
  }
  // Takes the client down while the local relay it is connected to is still alive.
  engine_.Destroy(client->gameObject());
  engine_.DestroyQueuedNow();
}

TEST_F(RegionLatencyCheckerTest, WithoutInternetAPassDoesNothing) {
  InternetReachability::set(NetworkReachability::NotReachable);
  ServeList({Region("kr", relay_.port())});
  Login();
  checker_->onLoadComplete();
  // Goes past the 2 second dormancy, so it is the missing network and not the lobby delay that
  // holds the pass back.
  clock_.Advance(3);
  Settle(10);
  EXPECT_EQ(checker_->running_probes(), 0);
  EXPECT_EQ(relay_.connections(), 0);
}

TEST_F(RegionLatencyCheckerTest, TheListComesFromTheSecondaryWhenThePrimaryFails) {
  primary_serves_ = false;
  ServeList({Region("kr", relay_.port())});
  Login();
  ASSERT_TRUE(RunUntil([&] { return checker_->started(); }));
  // One request for the primary's 404 and one for the secondary.
  EXPECT_EQ(requests_, 2);
  EXPECT_EQ(checker_->regions().size(), 1u);
}

TEST_F(RegionLatencyCheckerTest, ABadListKeepsTheRegionsBeforeItAndRunsNoPass) {
  engine::LogCapture log;
  // 65536 is one above the highest port. "kr" comes before it and stays, "eu" comes after it and
  // is never read.
  ServeList({Region("kr", relay_.port()), R"({"region":"us","server":"127.0.0.1","port":"65536"})",
             Region("eu", relay_.port())});
  Login();
  EXPECT_FALSE(checker_->started());
  ASSERT_EQ(checker_->regions().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::kError, "port"));
  checker_->onLoadComplete();
  clock_.Advance(3);
  Settle(10);
  EXPECT_EQ(checker_->running_probes(), 0);
  EXPECT_EQ(checker_->grabLatencies(0).size(), 1u);
}

TEST_F(RegionLatencyCheckerTest, AServerIdThatCouldLeaveItsFolderLoadsNothing) {
  ServeList({Region("kr", relay_.port())});
  // The id becomes part of the list's path. An empty id, separators, a parent folder, a query mark
  // and an escaped slash must all be refused before a request goes out.
  for (const char* id : {"", "a/b", "a\\b", "..", "a?b", "a%2Fb"}) {
    SCOPED_TRACE(id);
    ServerConfig::current().server_id = id;
    checker_->onLogin();
    Settle(10);
    EXPECT_EQ(requests_, 0);
    EXPECT_FALSE(checker_->started());
  }
}

struct ParsedRegion {
  std::string region, server;
  int port;
};

// The parser hands the pointer through untouched, so it must be the address of a ParsedRegion
// vector, as the cast is unchecked.
void Collect(void* out, const std::string& region, const std::string& server, int port) {
  static_cast<std::vector<ParsedRegion>*>(out)->push_back({region, server, port});
}

TEST(RegionListTest, EntriesAreReadInOrderAndABadOneStopsTheList) {
  struct Case {
    const char* json;
    // Counts entries delivered before a failure too: with a good entry followed by one without a
    // region, one is added and the parse still throws.
    size_t added;
    bool fails;
  };
  const Case cases[] = {
      {R"({"list":[{"region":"a","server":"h","port":"1"},{"region":"b","server":"h","port":"65535"}]})", 2, false},
      {R"({"list":[]})", 0, false},
      {R"({"list":[{"region":"a","server":"h","port":"0"}]})", 0, true},
      {R"({"list":[{"region":"a","server":"h","port":"1x"}]})", 0, true},
      {R"({"list":[{"region":"a","server":"h","port":"-5"}]})", 0, true},
      {R"({"list":[{"region":"a","server":"h","port":8080}]})", 0, true},
      {R"({"list":[{"region":"a","server":"h","port":"80"},{"server":"h","port":"80"}]})", 1, true},
      {R"({"list":{}})", 0, true},
      {R"([1,2])", 0, true},
      {R"({"list":[)", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<ParsedRegion> out;
    bool failed = false;
    try {
      RegionLatencyChecker::parseRegionList(c.json, &out, &Collect);
    } catch (const std::runtime_error&) {
      failed = true;
    }
    EXPECT_EQ(failed, c.fails);
    EXPECT_EQ(out.size(), c.added);
  }
}

}  // namespace
