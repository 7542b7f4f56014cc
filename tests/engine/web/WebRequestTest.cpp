/*
 * Runs Perform against local servers and checks both ways a request can end: a WebResponse,
 * whatever its status, or a thrown WebRequestError whose timed_out() tells a wait that ran out
 * from other failures. The fixture serves well-formed answers over a real HTTP server, while the
 * limits test feeds hand-written bytes through a raw server to produce stalls and oversized
 * bodies. Every request goes over the loopback interface.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/LoopbackHttpServer.h"
#include "support/RawLoopbackServer.h"

namespace {

using engine::Perform;
using engine::WebRequest;
using engine::WebRequestError;

class WebRequestTest : public ::testing::Test {
 protected:
  // The routes are registered before the server starts, so each test finds all of them in place
  // with its first request.
  void SetUp() override {
    auto& s = server_.server();
    s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content("hello " + req.get_param_value("name"), "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Sends the request's content type back as a header, so the client side can verify what it
      // sent.
      res.set_header("X-Type", req.get_header_value("Content-Type"));
      res.set_content(req.body, "application/octet-stream");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("not here", "text/plain");
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Much longer than the 200 ms that the time-out test allows, and still short enough to let
      // the server finish afterwards.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    s.Get("/bytes", [](const httplib::Request& req, httplib::Response& res) {
      std::string all = "0123456789";
      // cpp-httplib answers a Range header with 206 and the slice itself.
      res.set_content(all, "application/octet-stream");
      (void)req;
    });
    server_.Start();
  }

  testing_support::LoopbackHttpServer server_;
};

TEST_F(WebRequestTest, GetPostAndStatus) {
  WebRequest get;
  get.url = server_.BaseUrl() + "/hello?name=ann";
  auto r = Perform(get);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "hello ann");
  EXPECT_EQ(r.Header("content-type").value_or(""), "text/plain");

  WebRequest post;
  post.method = "POST";
  post.url = server_.BaseUrl() + "/echo";
  post.content_type = "application/octet-stream";
  // The body begins with a zero byte, so its length of 6 is given explicitly; it shows that bodies
  // are handled by length and not as C strings.
  post.body = std::string("\0\1\2bin", 6);
  r = Perform(post);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, post.body);
  // The handler set "X-Type", so finding it as "x-type" shows that the case of a header's name
  // does not matter to the lookup.
  EXPECT_EQ(r.Header("x-type").value_or(""), "application/octet-stream");

  // An error status is a response, not a failure.
  WebRequest missing;
  missing.url = server_.BaseUrl() + "/missing";
  r = Perform(missing);
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.body, "not here");
}

TEST_F(WebRequestTest, ChunksRangeAndAbort) {
  WebRequest big;
  big.url = server_.BaseUrl() + "/big";
  size_t total = 0;
  int chunks = 0;
  // Returning true asks for more data. The handler may be called any number of times, depending on
  // how the transfer is cut up, so only the total is checked exactly.
  big.on_chunk = [&](const char*, size_t n) {
    total += n;
    ++chunks;
    return true;
  };
  auto r = Perform(big);
  EXPECT_EQ(total, 100000u);
  EXPECT_GE(chunks, 1);
  // Data handed to on_chunk is not collected in the response as well.
  EXPECT_TRUE(r.body.empty());

  WebRequest ranged;
  ranged.url = server_.BaseUrl() + "/bytes";
  // Both ends are included: bytes 3 to 5 of "0123456789" are "345", three bytes and not two.
  ranged.range = std::make_pair<int64_t, int64_t>(3, 5);
  r = Perform(ranged);
  EXPECT_EQ(r.status, 206);
  EXPECT_EQ(r.body, "345");

  // Returning false stops the transfer, and the caller learns of it by an exception instead of a
  // partial response.
  big.on_chunk = [](const char*, size_t) { return false; };
  EXPECT_THROW(Perform(big), WebRequestError);
}

TEST_F(WebRequestTest, TransportFailures) {
  WebRequest slow;
  slow.url = server_.BaseUrl() + "/slow";
  slow.timeout = std::chrono::milliseconds(200);
  try {
    Perform(slow);
    FAIL() << "expected a time-out";
  } catch (const WebRequestError& e) {
    EXPECT_TRUE(e.timed_out());
  }

  // The port is read while the server still runs; once it stops nobody listens there, so the
  // connection is refused at once and must not count as a time-out.
  int closed_port = server_.port();
  server_.Stop();
  WebRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(closed_port) + "/hello";
  try {
    Perform(refused);
    FAIL() << "expected a connection failure";
  } catch (const WebRequestError& e) {
    EXPECT_FALSE(e.timed_out());
  }

  WebRequest bad_scheme;
  bad_scheme.url = "file:///etc/passwd";
  // libcurl can read file URLs itself, so this scheme has to be turned down explicitly.
  EXPECT_THROW(Perform(bad_scheme), WebRequestError);
}

// Servers that hang or flood: each request ends quickly with its own
// failure instead of blocking its thread or buffering without end.
TEST(WebRequestLimits, StalledAndOversizedAnswersFail) {
  const std::string kHead = "HTTP/1.1 200 OK\r\n";
  // One byte over the cap of 1024 set below. The chunked case announces the same length in hex,
  // 401, and the case that must succeed drops one character to land on 1024 exactly.
  const std::string over(1025, 'x');
  struct Case {
    const char* what;
    std::string scheme;
    std::string method;
    testing_support::RawLoopbackServer::Reply reply;
    bool timed_out;
    std::string error;  // part of the failure text; empty: succeeds
  } cases[] = {
      {"accepts and never answers", "http", "GET", {"", false}, true, "web request failed: no data for 1000 ms"},
      {"accepts and never shakes hands", "https", "GET", {"", false}, true, "web request failed: "},  // libcurl's text
      {"stalls mid-body", "http", "GET", {kHead + "Content-Length: 100\r\n\r\n0123456789", false}, true,
       "web request failed: no data for 1000 ms"},
      {"announces more than the cap", "http", "GET", {kHead + "Content-Length: 1025\r\n\r\n" + over, true}, false,
       "web request failed: the response is larger than 1024 bytes"},
      {"sends more than the cap without a length", "http", "GET",
       {kHead + "Connection: close\r\n\r\n" + over, true}, false,
       "web request failed: the response is larger than 1024 bytes"},
      {"sends more than the cap in chunks", "http", "GET",
       {kHead + "Transfer-Encoding: chunked\r\n\r\n401\r\n" + over + "\r\n0\r\n\r\n", true}, false,
       "web request failed: the response is larger than 1024 bytes"},
      {"sends the cap exactly without a length", "http", "GET",
       {kHead + "Connection: close\r\n\r\n" + over.substr(1), true}, false, ""},
      {"announces a large body to a HEAD request", "http", "HEAD",
       {kHead + "Content-Length: 1000000\r\n\r\n", true}, false, ""},
  };
  for (const Case& c : cases) {
    testing_support::RawLoopbackServer server([&c](const std::string&) { return c.reply; });
    WebRequest request;
    request.method = c.method;
    // The https case talks TLS to a server that never answers the handshake. That wait belongs to
    // connecting, so the connect time-out ends it, not the stall time-out.
    request.url = server.Url(c.scheme) + "/file";
    request.limits.connect_timeout = std::chrono::seconds(1);
    request.limits.stall_timeout = std::chrono::milliseconds(1000);
    request.limits.max_body_bytes = 1024;
    auto start = std::chrono::steady_clock::now();
    try {
      auto response = Perform(request);
      // Reaching this line means that nothing was thrown, which is right only for the cases with
      // an empty error text.
      EXPECT_TRUE(c.error.empty()) << c.what << ": no failure";
      EXPECT_EQ(response.status, 200) << c.what;
      // An answer to HEAD has no body, so the announced 1000000 bytes never arrive and must not
      // trip the cap.
      if (c.method == "GET") {
        EXPECT_EQ(response.body.size(), 1024u) << c.what;
      }
    } catch (const WebRequestError& e) {
      EXPECT_FALSE(c.error.empty()) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
      EXPECT_EQ(e.timed_out(), c.timed_out) << c.what << ": " << e.what();
    }
    // Waits of one second each, with room for a loaded machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << c.what;
  }
}

}  // namespace
