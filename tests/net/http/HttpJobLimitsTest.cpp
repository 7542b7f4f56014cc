/*
 * Points GET jobs and game calls at servers that hang, stall or send too much, and checks that the
 * client's own limits end them with a known text. The fixture shortens the shared HttpSettings for
 * the length of a test. One table of bad servers feeds both kinds of request, so both have to
 * report the same text for the same fault. The last test changes the settings while a job is under
 * way.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "net/http/AsyncHttpCall.h"
#include "net/http/AsyncHttpCall_Native.h"
#include "net/http/HttpSettings.h"
#include "net/constants/NetConst.h"
#include "support/EngineJobsFixture.h"
#include "support/RawLoopbackServer.h"

namespace {

using testing_support::RawLoopbackServer;

// Short limits, so that a hanging server costs a test one second.
class HttpJobLimits : public testing_support::EngineJobsFixture {
 protected:
  // The copy is made in the initialiser list, before the body changes anything. The loop goes over
  // pointers so that it writes to the shared settings and not to copies of them.
  HttpJobLimits() : saved_(HttpSettings::current()) {
    for (engine::WebRequestLimits* limits : {&HttpSettings::current().download, &HttpSettings::current().game_call}) {
      limits->connect_timeout = std::chrono::seconds(1);
      limits->stall_timeout = std::chrono::seconds(1);
      limits->max_body_bytes = 1024;
    }
  }
  // The settings outlive the fixture, so without this the short limits would apply to later tests
  // in the same process.
  ~HttpJobLimits() override { HttpSettings::current() = saved_; }

  HttpSettings saved_;
};

struct Misbehaviour {
  const char* what;
  RawLoopbackServer::Reply reply;
  const char* error;
};

// One byte over the cap of 1024. It has to stay above the table, which uses it while being
// initialised: objects in one source file are initialised in the order they are defined.
const std::string kOver(1025, 'x');
// The 1000 ms in the texts is the stall limit of one second, and 1024 is the body cap, so changing
// the fixture's limits means changing these texts. The stalling server promises 100 bytes and
// sends 10. Of the two oversized replies, one gives itself away in its header, while the other
// names no length and can be caught only by counting what arrives.
const Misbehaviour kMisbehaviours[] = {
    {"accepts and never answers", {"", false}, "web request failed: no data for 1000 ms"},
    {"stalls mid-body", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789", false},
     "web request failed: no data for 1000 ms"},
    {"announces more than the cap", {"HTTP/1.1 200 OK\r\nContent-Length: 1025\r\n\r\n" + kOver, true},
     "web request failed: the response is larger than 1024 bytes"},
    {"sends more than the cap without a length", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + kOver, true},
     "web request failed: the response is larger than 1024 bytes"},
};

// Each GET job ends, failed, with the web request's text; no more than the
// cap was ever buffered.
TEST_F(HttpJobLimits, DownloadsFailCleanly) {
  for (const Misbehaviour& m : kMisbehaviours) {
    RawLoopbackServer server([&m](const std::string&) { return m.reply; });
    engine::LogCapture log;
    AsyncHttpCall_Native* job = AsyncHttpCall_Native::Start(server.Url() + "/file", nullptr, std::nullopt);
    // Five seconds is well above the limits of one second, so a limit that doesn't work fails the
    // test instead of hanging it.
    ASSERT_TRUE(RunUntil([job] { return job->IsDone(); }, std::chrono::seconds(5))) << m.what;
    EXPECT_FALSE(job->IsSuccess()) << m.what;
    EXPECT_EQ(job->error_message(), m.error) << m.what;
    EXPECT_LE(job->read_length(), 1024) << m.what;
    job->Delete();
  }
}

// Each game-server call ends with a reply of result 71 (a web failure)
// carrying the same text, whether or not the call asked for its time-out.
TEST_F(HttpJobLimits, GameCallsFailAsWebFailures) {
  for (const Misbehaviour& m : kMisbehaviours) {
    RawLoopbackServer server([&m](const std::string&) { return m.reply; });
    engine::LogCapture log;
    std::shared_ptr<MsgPackMessage> reply;
    AsyncHttpCall::Call(server.Url() + "/game", MsgPackMessage::createReq(9), false,
                        [&reply](std::shared_ptr<MsgPackMessage> r) { reply = std::move(r); });
    ASSERT_TRUE(RunUntil([&reply] { return reply != nullptr; }, std::chrono::seconds(5))) << m.what;
    EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_WEB) << m.what;
    EXPECT_EQ(reply->error_message(), m.error) << m.what;
  }
}

// A job keeps the limits it started with; later changes are for later jobs.
TEST_F(HttpJobLimits, JobsTakeTheLimitsAtTheirStart) {
  RawLoopbackServer server([](const std::string&) {
    return RawLoopbackServer::Reply{"HTTP/1.1 200 OK\r\nContent-Length: 2000\r\n\r\n" + std::string(2000, 'y'), true};
  });
  AsyncHttpCall_Native* job = AsyncHttpCall_Native::Start(server.Url() + "/file", nullptr, std::nullopt);
  // Raised after Start but before the wait. The body of 2000 bytes lies between the two caps: the
  // running job must still fail at 1024, and the next one must pass at 4096.
  HttpSettings::current().download.max_body_bytes = 4096;
  ASSERT_TRUE(RunUntil([job] { return job->IsDone(); }, std::chrono::seconds(5)));
  EXPECT_FALSE(job->IsSuccess());
  job->Delete();

  // Started after the first job went back to the pool, so even a reused job has to read the
  // settings afresh.
  job = AsyncHttpCall_Native::Start(server.Url() + "/file", nullptr, std::nullopt);
  ASSERT_TRUE(RunUntil([job] { return job->IsDone(); }, std::chrono::seconds(5)));
  EXPECT_TRUE(job->IsSuccess());
  EXPECT_EQ(job->read_length(), 2000);
  job->Delete();
}

}  // namespace
