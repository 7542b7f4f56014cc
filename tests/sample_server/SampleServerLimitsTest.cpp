// The sample server's bounds on one client, over its own sockets: a body
// past the cap is refused with 413 (or cut by the connection gate) and never
// held in memory, a body of no
// stated length (chunked) is refused unread, calls without end keep its
// record of calls bounded, and a call with a field of the wrong kind or
// range is refused with INVALID_PARAM naming the field.

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/net/SampleGameServer.h"
#include "tools/sample_server/net/SampleRequestCheck.h"
#include "tools/sample_server/net/SampleServerLimits.h"

namespace {

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0;
  size_t resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

class SampleServerLimitsTest : public ::testing::Test {
 protected:
  SampleServerLimitsTest() : server(PROJECT_DATA_DIR) { server.Start(); }

  std::unique_ptr<httplib::SSLClient> Client() {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    client->enable_server_certificate_verification(false);
    client->set_write_timeout(120, 0);
    client->set_read_timeout(120, 0);
    return client;
  }

  // A game call's reply over the wire.
  std::shared_ptr<MsgPackMessage> Post(const MsgPackMessage& request) {
    const std::vector<uint8_t> bytes = request.Write();
    auto reply = Client()->Post("/game", std::string(bytes.begin(), bytes.end()), "application/octet-stream");
    if (!reply || reply->status != 200) return nullptr;
    return MsgPackMessage::Read({reinterpret_cast<const uint8_t*>(reply->body.data()), reply->body.size()});
  }

  static MsgPackMessage Request(int32_t id) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    return request;
  }

  SampleGameServer server;
};

TEST_F(SampleServerLimitsTest, A200MegabyteBodyIsRefusedWith413WhileTheServersMemoryStaysBounded) {
  constexpr size_t kBody = 200u * 1024 * 1024;
  // The server's resident memory may grow by this much at most while the
  // body streams in (buffers of the sockets and the TLS layer).
  constexpr size_t kBound = 32u * 1024 * 1024;
  const std::string slice(64 * 1024, 'x');
  const size_t before = ResidentBytes();
  auto client = Client();
  auto reply = client->Post(
      "/game", kBody,
      [&](size_t, size_t length, httplib::DataSink& sink) { return sink.write(slice.data(), std::min(length, slice.size())); },
      "application/octet-stream");
  // Refused with 413, or cut by the gate in front once it brings more than
  // a request may: either way it is never read whole.
  if (reply) {
    EXPECT_EQ(reply->status, 413);
  }
  const size_t after = ResidentBytes();
  const size_t growth = after > before ? after - before : 0;
  RecordProperty("resident_growth_bytes", std::to_string(growth));
#if defined(__SANITIZE_THREAD__)
  // The thread checker keeps shadow memory for every byte the sockets touch:
  // resident memory there says nothing about the server's own buffers.
  (void)kBound;
#else
  EXPECT_LT(growth, kBound);
#endif
  // One byte past the cap is refused the same way; the server answers on.
  auto over = client->Post("/game", std::string(SampleServerLimits::kMaxBodyBytes + 1, 'x'), "application/octet-stream");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 413);
  auto login = Post(Request(MessageID::Login));
  ASSERT_NE(login, nullptr);
  EXPECT_TRUE(login->succeeded());
}

TEST_F(SampleServerLimitsTest, ABodyOfNoStatedLengthIsRefused) {
  const std::string slice(64 * 1024, 'x');
  size_t sent = 0;
  auto reply = Client()->Post(
      "/game",
      [&](size_t, httplib::DataSink& sink) {
        if (sent >= 4 * SampleServerLimits::kMaxBodyBytes) {
          sink.done();
          return true;
        }
        sent += slice.size();
        return sink.write(slice.data(), slice.size());
      },
      "application/octet-stream");
  // The server answers 411 at once and closes without reading: a client
  // still sending sees its connection end instead.
  if (reply) {
    EXPECT_EQ(reply->status, 411);
  }
  auto login = Post(Request(MessageID::Login));
  ASSERT_NE(login, nullptr) << "the server answers on";
  EXPECT_TRUE(login->succeeded());
}

// A client calling on and on with calls near the body's cap: the server
// records the latest calls up to its bound, never every one, and the
// latest is kept.
TEST_F(SampleServerLimitsTest, CallsWithoutEndKeepTheServersRecordOfThemBounded) {
  MsgPackMessage big = Request(MessageID::Mail_Query);
  const std::string text(SampleRequestCheck::kMaxTextBytes - 16, 'x');
  for (int i = 0; i < 14; ++i) big.put(std::string_view("note_" + std::to_string(i)), MsgPackValue(text));
  const size_t each = big.Write().size();
  ASSERT_LT(each, SampleServerLimits::kMaxBodyBytes);
  const size_t calls = SampleAnswers::kRecordedRequestBytes / each * 2 + 2;
  for (size_t i = 0; i < calls; ++i) {
    auto reply = Post(big);
    ASSERT_NE(reply, nullptr) << i;
    EXPECT_TRUE(reply->succeeded());
  }
  MsgPackMessage last = Request(MessageID::Mail_Query);
  last.put(std::string_view("slot_id"), MsgPackValue(int32_t{7}));
  ASSERT_NE(Post(last), nullptr);
  const auto recorded = server.answers().requests();
  size_t bytes = 0;
  for (const auto& call : recorded) bytes += call->Write().size();
  EXPECT_LE(bytes, SampleAnswers::kRecordedRequestBytes);
  EXPECT_LT(recorded.size(), calls);
  ASSERT_FALSE(recorded.empty());
  EXPECT_EQ(recorded.back()->getLong("slot_id"), 7);
}

TEST_F(SampleServerLimitsTest, FieldsOfTheWrongKindOrRangeAreRefusedByName) {
  struct Case {
    const char* field;
    MsgPackValue value;
    const char* error;
  };
  const Case cases[] = {
      {"slot_id", MsgPackValue("three"), "slot_id must be a number"},
      {"count", MsgPackValue(int32_t{-1}), "count must be from 0 to 1000000"},
      {"guild_id", MsgPackValue(int32_t{-5}), "guild_id must be at least 0"},
      {"accept", MsgPackValue(int32_t{1}), "accept must be true or false"},
      {"data", MsgPackValue(int32_t{1}), "data must be a text or a flag"},
      {"message", MsgPackValue(std::string(SampleRequestCheck::kMaxTextBytes + 1, 'x')), "a text is longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    MsgPackMessage request = Request(MessageID::Mail_Claim);
    request.put(std::string_view(c.field), c.value);
    auto reply = Post(request);
    ASSERT_NE(reply, nullptr) << c.field;
    EXPECT_EQ(reply->error_code(), NetConst::ErrorCode::INVALID_PARAM) << c.field;
    EXPECT_EQ(reply->error_message().value_or(""), c.error);
  }
  // A call without an operation is refused too; a well-formed one passes.
  MsgPackMessage nameless;
  nameless.put(std::string_view("slot_id"), MsgPackValue(int32_t{1}));
  EXPECT_EQ(Post(nameless)->error_message().value_or(""), "message_id is missing");
  MsgPackMessage fine = Request(MessageID::Mail_Query);
  fine.put(std::string_view("slot_id"), MsgPackValue(int32_t{1}));
  EXPECT_TRUE(Post(fine)->succeeded());
}

}  // namespace
