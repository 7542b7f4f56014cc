/*
 * Posts bytes with HttpCall::Call to a loopback server and compares what the handler saw with the
 * reply the caller gets. The handler stores the request in the test's own strings, which are read
 * after Call returns; an error status must surface as an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/web/HttpCall.h"
#include "engine/log/Log.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackHttpServer.h"

namespace {

TEST(HttpCall, PostsOctetsAndReturnsTheReply) {
  testing_support::LoopbackHttpServer server;
  std::string seen_type, seen_body;
  server.server().Post("/echo", [&](const httplib::Request& req, httplib::Response& res) {
    seen_type = req.get_header_value("Content-Type");
    seen_body = req.body;
    res.set_content("reply:" + req.body, "application/octet-stream");
  });
  server.server().Post("/fail", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  server.Start();

  engine::LogCapture log;
  const std::vector<uint8_t> payload = {0, 1, 2, 255};
  auto reply = engine::HttpCall::Call(server.BaseUrl() + "/echo", payload);
  EXPECT_EQ(seen_type, "application/octet-stream");
  // The length is explicit because the first byte is zero and would end a plain literal.
  EXPECT_EQ(seen_body, std::string("\x00\x01\x02\xFF", 4));
  EXPECT_EQ(std::string(reply.begin(), reply.end()), "reply:" + seen_body);
  // "reply:" is 6 bytes and the payload 4, hence 10.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "HttpCall reply : 10 bytes"));

  EXPECT_THROW(engine::HttpCall::Call(server.BaseUrl() + "/fail", payload), engine::WebRequestError);
}

}  // namespace
