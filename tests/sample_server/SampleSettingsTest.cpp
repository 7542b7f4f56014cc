// The player's e-mail addresses on the sample server: one of each kind,
// refused INVALID_PARAM unless it has the shape of an address, kept for
// the next login and in the store's parts.

#include <gtest/gtest.h>

#include <string>

#include "net/http/MessageID.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SampleSettings.h"

namespace {

using samplereply::Table;

std::shared_ptr<MsgPackMessage> Register(SampleAnswers& answers, int32_t type, const std::string& address) {
  MsgPackMessage request;
  request.put(NetConst::Message_ID, MsgPackValue(MessageID::RegistEmail));
  request.put("email_type", MsgPackValue(type));
  request.put("email_address", MsgPackValue(address));
  return answers.Call(request);
}

TEST(SampleSettingsTest, AnAddressIsTakenByItsShapeAndKeptOneOfEachKind) {
  struct Case {
    const char* address;
    bool taken;
  };
  const Case cases[] = {
      {"me@mail.com", true},       {"Name <me@mail.com>", true}, {"", false},
      {"me.mail.com", false},      {"@mail.com", false},         {"me@mail", false},
      {"me@mail.", false},         {"me@@mail.com", false},      {"me@ma il.com", false},
      {"me@mail.com\n", false},    {"Name <me@mail>", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SampleSettings::LooksLikeAddress(c.address), c.taken) << c.address;
  EXPECT_FALSE(SampleSettings::LooksLikeAddress(std::string(250, 'a') + "@b.cd"));

  SampleAnswers answers(PROJECT_DATA_DIR);
  answers.SetBaseUrl("https://127.0.0.1:4443");
  EXPECT_EQ(Register(answers, 1, "not an address")->error_code(), NetConst::ErrorCode::INVALID_PARAM);
  const auto kept = Register(answers, 1, "me@mail.com");
  ASSERT_TRUE(kept->succeeded());
  EXPECT_EQ(Table(*kept, "/user/email").at("r"), nlohmann::json::parse(R"([[1, "me@mail.com"]])"));
  ASSERT_TRUE(Register(answers, 1, "new@mail.com")->succeeded());
  ASSERT_TRUE(Register(answers, 2, "other@mail.com")->succeeded());
  MsgPackMessage login;
  login.put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
  EXPECT_EQ(Table(*answers.Call(login), "/user/email").at("r"),
            nlohmann::json::parse(R"([[1, "new@mail.com"], [2, "other@mail.com"]])"));

  // Stored and read back; a malformed kept address is refused, whole.
  const auto snapshot = answers.Snapshot();
  SampleAnswers restarted(PROJECT_DATA_DIR);
  restarted.Restore(snapshot);
  EXPECT_EQ(restarted.Snapshot().at("settings"), snapshot.at("settings"));
  EXPECT_THROW(restarted.Restore({{"settings", R"({"emails": [[1, "nope"]]})"}}), std::runtime_error);
  EXPECT_THROW(restarted.Restore({{"settings", R"({"emails": [[1]]})"}}), std::runtime_error);
  EXPECT_EQ(restarted.Snapshot().at("settings"), snapshot.at("settings"));
}

// A coupon's reward waits in the mailbox, and its claim pays it into the
// wallet; a coupon is used once, and the refusals carry the messages the
// coupon screen reads.
TEST(SampleSettingsTest, ACouponPutsItsRewardIntoTheMailboxOnceAndTheClaimPaysIt) {
  SampleAnswers answers(PROJECT_DATA_DIR);
  answers.SetBaseUrl("https://127.0.0.1:4443");
  auto call = [&](int32_t id, const char* field, MsgPackValue value) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    request.put(std::string_view(field), std::move(value));
    return answers.Call(request);
  };
  auto use = [&](const std::string& code) { return call(MessageID::UseCoupon, "value", MsgPackValue(code)); };
  struct Refused {
    const char* code;
    const char* message;
  };
  for (const Refused& r : {Refused{"NOPE", "not exists"}, Refused{"SAMPLE-LAUNCH", "unavailable period"}}) {
    const auto reply = use(r.code);
    EXPECT_TRUE(reply->failed());
    EXPECT_EQ(reply->error_message().value_or(""), r.message) << r.code;
  }
  ASSERT_TRUE(use("SAMPLE-GOLD")->succeeded());
  EXPECT_EQ(use("SAMPLE-GOLD")->error_message().value_or(""), "used coupon");
  const auto mails = Table(*call(MessageID::Mail_Query, "slot_id", MsgPackValue(int32_t{0})), "/user/mail");
  const auto& last = mails.at("r").back();
  EXPECT_EQ(last.at(3), 10);
  EXPECT_EQ(last.at(5), 500);
  const auto claimed = call(MessageID::Mail_Claim, "slot_id", MsgPackValue(last.at(0).get<int32_t>()));
  ASSERT_TRUE(claimed->succeeded());
  EXPECT_EQ(samplereply::Cell(Table(*claimed, "/user/game"), "gold"), "3000") << "the seed's 2500 and the coupon's 500";
  EXPECT_TRUE(call(MessageID::Mail_Claim, "slot_id", MsgPackValue(last.at(0).get<int32_t>()))->failed());
}

// The country: a code of two capitals is kept in the game row and opens
// the next change a wait later; a change before then is refused with the
// wait as its message, which the check answers too.
TEST(SampleSettingsTest, ACountryChangeIsKeptAndTheNextWaitsItsTime) {
  SampleAnswers answers(PROJECT_DATA_DIR);
  answers.SetBaseUrl("https://127.0.0.1:4443");
  auto change = [&](const std::string& cc) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(MessageID::CountryCodeChange));
    request.put("cc", MsgPackValue(cc));
    return answers.Call(request);
  };
  auto wait = [&] {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(MessageID::CountryCodeChangeCheck));
    return std::stoll(*answers.Call(request)->get("remain_tick")->Get<std::string>());
  };
  EXPECT_EQ(wait(), 0);
  for (const char* bad : {"", "kr", "KOR", "K1"}) {
    EXPECT_EQ(change(bad)->error_code(), NetConst::ErrorCode::INVALID_PARAM) << bad;
  }
  const auto changed = change("KR");
  ASSERT_TRUE(changed->succeeded());
  EXPECT_EQ(samplereply::Cell(Table(*changed, "/user/game"), "user_cc"), "KR");
  const int64_t waiting = wait();
  EXPECT_GT(waiting, SampleSettings::kCountryWaitMs - 60'000);
  const auto again = change("DE");
  EXPECT_EQ(again->error_code(), NetConst::ErrorCode::INVALID_CONDITION);
  EXPECT_LE(std::stoll(again->error_message().value_or("x")), waiting) << "the wait, in milliseconds";
  MsgPackMessage login;
  login.put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
  const auto logged = answers.Call(login);
  EXPECT_EQ(samplereply::Cell(Table(*logged, "/user/game"), "user_cc"), "KR");
  EXPECT_GT(samplereply::Cell(Table(*logged, "/user/system"), "next_cc_change_time").get<int64_t>(), 0);
}

}  // namespace
