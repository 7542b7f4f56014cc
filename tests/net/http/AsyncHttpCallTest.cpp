/*
 * Sends real HTTP requests to a loopback server through two layers: GET jobs that are polled until
 * done and handed back with Delete, and game calls that post a MsgPack message and answer through
 * a callback. The server's handlers reply with whatever the test has put in the fixture's members
 * and store the last posted body there. They run on the server's threads and take no lock, so a
 * test sets those members before a request and reads the stored body after the reply. RunUntil
 * drives the engine until a job or reply is there.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "engine/log/Log.h"
#include "net/http/AsyncHttpCall.h"
#include "net/http/AsyncHttpCall_Native.h"
#include "net/constants/NetConst.h"
#include "support/EngineJobsFixture.h"
#include "support/LoopbackHttpServer.h"

namespace {

// Each test gets its own server and members, so a status, delay or body set by one test does not
// reach another.
class HttpJobs : public testing_support::EngineJobsFixture {
 protected:
  HttpJobs() {
    auto& s = server_.server();
    s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      std::string out;
      for (const auto& [k, v] : req.params) out += k + "=" + v + ";";
      res.set_content(out, "text/plain");
    });
    // The body is read when the request is served, so a test can change it between two requests.
    s.Get("/body", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content(next_body_, "application/octet-stream");
    });
    // The brackets make a request without the header show up as a visible [] in the reply.
    s.Get("/kind", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("[" + req.get_header_value("Content-Type") + "]", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such file", "text/plain");
    });
    s.Post("/game", [this](const httplib::Request& req, httplib::Response& res) {
      // Holds back the answer on the server's side, while the client's engine keeps running.
      if (post_delay_.count() > 0) std::this_thread::sleep_for(post_delay_);
      last_post_ = req.body;
      res.status = post_status_;
      res.set_content(post_reply_, "application/octet-stream");
    });
    server_.Start();
  }
  // The handlers write into the members below; stop them first.
  ~HttpJobs() override { server_.Stop(); }

  // Returns a finished job that the caller still has to Delete. Until then its result can be read
  // and the pool can't give it to another request.
  AsyncHttpCall_Native* Get(const std::string& path, std::optional<std::vector<std::string>> params = std::nullopt) {
    AsyncHttpCall_Native* job = AsyncHttpCall_Native::Start(server_.BaseUrl() + path, nullptr, std::move(params));
    EXPECT_TRUE(RunUntil([job] { return job->IsDone(); }));
    return job;
  }

  // Makes one game call and waits for its answer. Failures arrive as a reply too, so callers can
  // read error_code from the result. The callback writes to a local variable by reference, which
  // is why the wait has to come before the return.
  std::shared_ptr<MsgPackMessage> Post(bool check_timeout = false, const std::string& url = "") {
    std::shared_ptr<MsgPackMessage> reply;
    // PostReplies looks for this 9 in the body that the server received.
    auto request = MsgPackMessage::createReq(9);
    AsyncHttpCall::Call(url.empty() ? server_.BaseUrl() + "/game" : url, request, check_timeout,
                        [&reply](std::shared_ptr<MsgPackMessage> r) { reply = std::move(r); });
    EXPECT_TRUE(RunUntil([&reply] { return reply != nullptr; }));
    return reply;
  }

  testing_support::LoopbackHttpServer server_;
  std::string next_body_;
  std::string last_post_;
  int post_status_ = 200;
  std::chrono::milliseconds post_delay_{0};
  std::string post_reply_;
};

// The list alternates names and values. The space becomes %20 while the ampersand in 1&2 goes out
// as it stands. Three entries make one pair, and the last name, having no value, is left out. No
// list and an empty list both give no question mark.
TEST_F(HttpJobs, QueryParameters) {
  struct Case {
    std::optional<std::vector<std::string>> params;
    std::string query;
  } cases[] = {{std::vector<std::string>{"a", "x y", "b", "1&2"}, "?a=x%20y&b=1&2"},
               {std::nullopt, ""},
               {std::vector<std::string>{}, ""},
               {std::vector<std::string>{"a", "1", "b"}, "?a=1"}};
  for (auto& c : cases) {
    AsyncHttpCall_Native* started = Get("/echo", c.params);
    // Read after the request has finished, so the job has to keep its parameters until Delete.
    EXPECT_EQ(started->MakeGetParam(), c.query);
    EXPECT_TRUE(started->IsSuccess());
    started->Delete();
  }
}

// Cuts the text at read_length, because a reused buffer can be longer than the body it now holds.
std::string BodyOf(const AsyncHttpCall_Native& job) {
  return std::string(reinterpret_cast<const char*>(job.ack_data().data()), static_cast<size_t>(job.read_length()));
}

// A text GET names its kind; the pooled job that serves the next plain GET
// names none.
TEST_F(HttpJobs, ATextGetNamesItsKindAndThePooledJobForgetsIt) {
  AsyncHttpCall_Native* text = AsyncHttpCall_Native::StartText(server_.BaseUrl() + "/kind", "text/plain; charset=UTF-8");
  ASSERT_TRUE(RunUntil([text] { return text->IsDone(); }));
  EXPECT_EQ(BodyOf(*text), "[text/plain; charset=UTF-8]");
  // The job has to be back in the pool before the next Get, or that request would be served by
  // another job and prove nothing.
  text->Delete();
  AsyncHttpCall_Native* plain = Get("/kind");
  EXPECT_EQ(BodyOf(*plain), "[]");
  plain->Delete();
}

TEST_F(HttpJobs, BodiesAcrossReuseAndErrors) {
  // 10000 bytes are two full blocks and 1808 bytes of a third, so the blocks have to be joined
  // correctly.
  next_body_ = std::string(10000, 'x');  // several 4096-byte blocks
  AsyncHttpCall_Native* job = Get("/body");
  EXPECT_EQ(job->read_length(), 10000);
  job->Delete();
  next_body_ = "short";
  job = Get("/body");  // the same pooled job, its buffer still longer
  // An ASSERT, since the next line builds a range from this length.
  ASSERT_EQ(job->read_length(), 5);
  EXPECT_EQ(std::string(job->ack_data().begin(), job->ack_data().begin() + job->read_length()), "short");
  job->Delete();

  job = Get("/missing");
  EXPECT_FALSE(job->IsSuccess());
  // For an error status the message is the body the server sent.
  EXPECT_EQ(job->error_message(), "no such file");
  job->Delete();
}

TEST_F(HttpJobs, PostReplies) {
  // Despite the name of createFail, a message with result 1 reads as succeeded.
  auto ok = MsgPackMessage::createFail(1, std::nullopt);
  auto bytes = ok->Write();
  post_reply_.assign(bytes.begin(), bytes.end());
  auto reply = Post();
  EXPECT_TRUE(reply->succeeded());
  auto sent = MsgPackMessage::Read(std::span(reinterpret_cast<const uint8_t*>(last_post_.data()), last_post_.size()));
  EXPECT_EQ(sent->getLong(NetConst::Message_ID), 9);

  post_reply_.clear();  // 200 with no body is no message
  EXPECT_EQ(Post()->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC);

  // 204 is a success in HTTP, but a game call takes it as a status failure. The reply body is
  // still empty from the step above, so the message is too.
  post_status_ = 204;
  reply = Post();
  EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_STATUS);
  EXPECT_EQ(reply->error_message(), "");

  post_status_ = 500;
  post_reply_ = "down";
  reply = Post();
  EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_STATUS);
  EXPECT_EQ(reply->error_message(), "down");
}

// Every reader asks for the result first: a server reply whose "result" is
// not an int32 arrives as one the client made itself.
TEST_F(HttpJobs, ReplyWithoutAnInt32ResultIsUnreadable) {
  // The int64 is 2 to the power 40, out of range for an int32. The float and the text both spell
  // 1, the value for success, so accepting them by conversion would turn a bad reply into a good
  // one.
  struct Case {
    const char* what;
    std::optional<MsgPackValue> result;
  } cases[] = {{"absent", std::nullopt},
               {"int64", MsgPackValue(int64_t{1} << 40)},
               {"float", MsgPackValue(1.0f)},
               {"text", MsgPackValue("1")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MsgPackMessage sent;
    if (c.result) sent.put(NetConst::Message_Result, *c.result);
    sent.put("sync_data", MsgPackValue("kept out"));
    auto bytes = sent.Write();
    post_reply_.assign(bytes.begin(), bytes.end());
    auto reply = Post();
    EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_ETC);
    // The whole message is replaced, not just its result: the other fields the server sent are
    // gone.
    EXPECT_FALSE(reply->contains("sync_data"));
  }
}

TEST_F(HttpJobs, ConnectionFailureIsAWebFailure) {
  // Taken before Stop, so that the call goes to a port where the server no longer listens. The
  // destructor calls Stop again, so a second call has to be harmless.
  int port = server_.port();
  server_.Stop();
  engine::LogCapture log;
  auto reply = Post(true, "http://127.0.0.1:" + std::to_string(port) + "/game");
  EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_WEB);
}

// A call with the time-out gives up after 10 seconds without an answer.
TEST_F(HttpJobs, TimeOutIsAWebFailure) {
  // One second more than the time-out, so the answer would come too late. The lower bound of 9500
  // ms below leaves half a second for timer slack and still catches a call that fails at once for
  // another reason.
  post_delay_ = std::chrono::milliseconds(11000);
  auto start = std::chrono::steady_clock::now();
  auto reply = Post(true);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::HTTP_CALL_FAIL_EXCEPTION_WEB);
  EXPECT_GE(waited, std::chrono::milliseconds(9500));
}

}  // namespace
