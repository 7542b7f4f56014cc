// What the triage does with each kind of reply before the caller's callback:
// which replies reach the caller, which popups and notices open, and which
// three calls bypass it.
#include <gtest/gtest.h>

#include "net/constants/NetConst.h"
#include "net_client/ClientFixture.h"
#include "userdata/ErrorCodeParam.h"

namespace {

using namespace net_client_test;
using Code = NetConst::ErrorCode;

// Posts calls whose replies are scripted through reply_ and checks what the recording host saw:
// popups, notices and whether the caller's callback ran. CheckSession serves as the ordinary call
// that goes through the triage, while the last test uses the three calls that skip it. A popup
// stays open from one call to the next until ConfirmPopup, so tests confirm it before they expect
// a new one. The replies are handled within the call, which is why the checks can follow it
// directly.
class ReplyTriage : public ClientFixture {
 protected:
  ReplyTriage() { ScriptReplies(); }
};

// Puts any value under the result key, so a case can send a result of a type other than int32.
std::shared_ptr<MsgPackMessage> WithResult(MsgPackValue result) {
  auto reply = std::make_shared<MsgPackMessage>();
  reply->put(NetConst::Message_Result, std::move(result));
  return reply;
}

std::shared_ptr<MsgPackMessage> ErrorText() {
  auto reply = MsgPackMessage::createFail(Code::OUTPUT_UI_STRING, "err_code_text");
  auto params = std::make_shared<ErrorCodeParam>();
  // The two arrays run in parallel: the text at an index is read by the type at the same index,
  // here "3600" as a remaining time in seconds.
  params->array_param = {"3600"};
  params->array_param_type = {Code::ParamType::remain_time_sec};
  reply->put(NetConst::Message_ErrorParams, MsgPackValue::Record(params));
  return reply;
}

TEST_F(ReplyTriage, EachResultReachesTheCallerOrAPopup) {
  // Result 71 takes the most settings. The status is reloaded only with a configured server and
  // can_reload; then a closed server shows maintenance, an unreadable status counts as a lost
  // session, and an open one passes 71 to the caller. Without a reload the caller gets 71 as well.
  struct Case {
    const char* what;
    std::function<std::shared_ptr<MsgPackMessage>()> reply;
    int times = 1;              // replies in a row
    std::string server_id;      // of the configured server
    bool can_reload = false;
    bool status_loaded = true;
    int status = ServerStatus::kOpen;
    int callbacks = 0;          // expected
    int session_lost = 0;
    int maintenance = 0;
    std::vector<int32_t> update_popups = {};
    int error_notices = 0;
    // Only an int32 is taken as a result. A missing one, an int64 1 and a float 1.0 all read as
    // 72, not as success.
    int32_t code_seen = 0;      // the result the caller reads, when it is called
  } cases[] = {
      {"success", [] { return Result(1); }, 1, "", false, true, 1, 1, 0, 0, {}, 0, 1},
      {"session lost, twice: one popup", [] { return Result(6); }, 2, "", false, true, 1, 0, 1, 0, {}, 0, 0},
      {"maintenance", [] { return Result(19); }, 1, "", false, true, 1, 0, 0, 1, {}, 0, 0},
      {"lost connection, no configured server", [] { return Result(71); }, 1, "", true, true, 1, 1, 0, 0, {}, 0, 71},
      {"lost connection, server open", [] { return Result(71); }, 1, "gs", true, true, 1, 1, 0, 0, {}, 0, 71},
      {"lost connection, server closed", [] { return Result(71); }, 1, "gs", true, true, 2, 0, 0, 1, {}, 0, 0},
      {"lost connection, status unreadable", [] { return Result(71); }, 1, "gs", true, false, 1, 0, 1, 0, {}, 0, 0},
      {"lost connection, no status reload", [] { return Result(71); }, 1, "gs", false, true, 1, 1, 0, 0, {}, 0, 71},
      {"protocol date 1000", [] { return Result(1000); }, 1, "", false, true, 1, 1, 0, 0, {1000}, 0, 1000},
      {"protocol date 1099", [] { return Result(1099); }, 1, "", false, true, 1, 1, 0, 0, {1099}, 0, 1099},
      {"1100 is no protocol date", [] { return Result(1100); }, 1, "", false, true, 1, 1, 0, 0, {}, 0, 1100},
      {"server text with parameters", ErrorText, 1, "", false, true, 1, 1, 0, 0, {}, 1, 200},
      {"other failure", [] { return Result(11); }, 1, "", false, true, 1, 1, 0, 0, {}, 0, 11},
      {"no result", [] { return std::make_shared<MsgPackMessage>(); }, 1, "", false, true, 1, 1, 0, 0, {}, 0, 72},
      {"int64 result", [] { return WithResult(MsgPackValue(int64_t{1})); }, 1, "", false, true, 1, 1, 0, 0, {}, 0,
       72},
      {"float result", [] { return WithResult(MsgPackValue(1.0f)); }, 1, "", false, true, 1, 1, 0, 0, {}, 0, 72},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh host sets all counters back to zero, so each case's numbers stand alone.
    host_ = RecordingHost{};
    host_.can_reload = c.can_reload;
    host_.status_loaded = c.status_loaded;
    host_.status = c.status;
    ServerConfig::current().server_id = c.server_id;
    // A case with a closed server may leave its status behind in this shared object.
    ServerStatus::current().status = ServerStatus::kOpen;
    // Closes a popup left open by the case before, which would otherwise keep this one's from
    // opening.
    Client().ConfirmPopup();
    reply_ = c.reply;
    int callbacks = 0;
    int32_t seen = 0;
    for (int i = 0; i < c.times; ++i) {
      Client().CheckSession([&](std::shared_ptr<MsgPackMessage> reply) {
        ++callbacks;
        seen = HttpClient::ResultCode(*reply);
      });
    }
    EXPECT_EQ(callbacks, c.callbacks);
    if (c.callbacks > 0) {
      EXPECT_EQ(seen, c.code_seen);
    }
    EXPECT_EQ(host_.session_lost, c.session_lost);
    EXPECT_EQ(host_.maintenance, c.maintenance);
    EXPECT_EQ(host_.update_popups, c.update_popups);
    EXPECT_EQ(host_.error_notices, c.error_notices);
  }
}

TEST_F(ReplyTriage, PopupOpensAgainOnlyAfterItWasConfirmed) {
  // The maintenance popup opens first, so the session-lost reply after it opens none and the sum
  // stays 1. Once confirmed, the same reply does open its popup, which also shows that the first
  // one was for maintenance.
  reply_ = [] { return Result(19); };
  Client().CheckSession(nullptr);
  reply_ = [] { return Result(6); };
  Client().CheckSession(nullptr);
  EXPECT_EQ(host_.maintenance + host_.session_lost, 1);
  Client().ConfirmPopup();
  Client().CheckSession(nullptr);
  EXPECT_EQ(host_.session_lost, 1);
}

TEST_F(ReplyTriage, MaintenanceReplyFillsTheServerStatus) {
  reply_ = [] {
    auto reply = Result(19);
    reply->put("maintenance_end_time", MsgPackValue("2026-12-28 15:30:00"));
    reply->put("maintenance_url", MsgPackValue("https://notice.test"));
    reply->put("maintenance_message_ko", MsgPackValue("ko text"));
    reply->put("maintenance_message_en", MsgPackValue("en text"));
    return reply;
  };
  Client().CheckSession(nullptr);
  const ServerStatus& status = ServerStatus::current();
  ASSERT_TRUE(status.maintenance_end_time.has_value());
  // The text is read as UTC: 15:30 on that day is 1798471800 seconds after the epoch, here in
  // milliseconds.
  EXPECT_EQ(Util::UnixTimestampFromDateTime(*status.maintenance_end_time), int64_t{1798471800000});
  EXPECT_EQ(status.current_maintenance_message_content("ko").msg, "ko text");
  // There is no "de" text, so the English one is used.
  EXPECT_EQ(status.current_maintenance_message_content("de").msg, "en text");
  EXPECT_EQ(status.current_maintenance_message_content("de").url, "https://notice.test");

  // JSON contents win; an unreadable end time gives none; no language and
  // no "en" entry give empty texts.
  reply_ = [] {
    auto reply = Result(19);
    reply->put("maintenance_end_time", MsgPackValue("soon"));
    reply->put("maintenance_message_contents", MsgPackValue(R"({"ja": {"url": "u", "msg": "ja text"}})"));
    return reply;
  };
  Client().ConfirmPopup();
  // Started after the first reply, so the warning checked below comes from the second.
  engine::LogCapture log;
  Client().CheckSession(nullptr);
  EXPECT_FALSE(status.maintenance_end_time.has_value());
  EXPECT_EQ(status.current_maintenance_message_content("ja").msg, "ja text");
  // The first reply had a "ko" text. It is gone now, so a new reply replaces the earlier texts
  // instead of adding to them.
  EXPECT_EQ(status.current_maintenance_message_content("ko").msg, "");
  EXPECT_FALSE(log.texts(engine::LogLevel::kWarning).empty());
}

TEST_F(ReplyTriage, LoginRoomCreationAndPingBypassIt) {
  // These are the two codes that the triage keeps from the caller in the table above. Here each of
  // the three callbacks must get the code, and no popup may open.
  for (int32_t code : {6, 19}) {
    SCOPED_TRACE(code);
    reply_ = [code] { return Result(code); };
    std::vector<int32_t> seen;
    auto record = [&seen](std::shared_ptr<MsgPackMessage> reply) { seen.push_back(HttpClient::ResultCode(*reply)); };
    Client().Login(record);
    Client().RequestCreateRoom(12, 7, record);
    Client().Match_Ping("https://ping.test/ping", 1, int64_t{99}, record);
    EXPECT_EQ(seen, (std::vector<int32_t>{code, code, code}));
    EXPECT_EQ(host_.session_lost + host_.maintenance, 0);
  }
}

}  // namespace
