// The sample server's answer table, without the network: the files it
// serves with its own address put in, what it refuses to serve, and the
// calls it answers.

#include <gtest/gtest.h>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataBundle.h"
#include "tools/sample_server/SampleAnswers.h"

namespace {

class SampleAnswersTest : public ::testing::Test {
 protected:
  SampleAnswersTest() : answers(PROJECT_DATA_DIR) { answers.SetBaseUrl("https://127.0.0.1:4443"); }
  static MsgPackMessage Request(int32_t id) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    return request;
  }
  SampleAnswers answers;
};

TEST_F(SampleAnswersTest, FilesCarryTheServersAddressAndNothingOutsideItsFoldersIsServed) {
  auto config = answers.Get("cdn/config/android_1.0.0.json", {});
  ASSERT_TRUE(config.has_value());
  EXPECT_NE(config->body.find("\"gameserver_url\": \"https://127.0.0.1:4443\""), std::string::npos);
  EXPECT_EQ(config->content_type, "application/json");
  for (const char* path : {"cdn/../login.json", "login.json", "/etc/passwd", "cdn/config/missing.json", "texts/..\\x"}) {
    EXPECT_FALSE(answers.Get(path, {}).has_value()) << path;
  }
  answers.Refuse("texts/push.txt");
  EXPECT_FALSE(answers.Get("texts/push.txt", {}).has_value());
  answers.SetFile("texts/push.txt", "at {base}");
  EXPECT_FALSE(answers.Get("texts/push.txt", {}).has_value());
  answers.ClearOverrides();
  answers.SetFile("texts/push.txt", "at {base}");
  EXPECT_EQ(answers.Get("texts/push.txt", {})->body, "at https://127.0.0.1:4443");
}

TEST_F(SampleAnswersTest, TheReferenceDataNamesItsRevisionAndServesItsBundle) {
  auto revision = answers.Get("refdata", {{"name", "revision"}});
  ASSERT_TRUE(revision.has_value());
  EXPECT_EQ(ReadRevisionBytes({reinterpret_cast<const uint8_t*>(revision->body.data()), revision->body.size()}),
            SampleAnswers::kRefDataRevision);
  auto bundle = answers.Get("refdata", {{"name", "all_in_one"}});
  ASSERT_TRUE(bundle.has_value());
  // The sample's own rows are in it, with the server's address.
  EXPECT_NE(bundle->body.find("https://127.0.0.1:4443/texts/gdpr_policy.txt"), std::string::npos);
  EXPECT_FALSE(answers.Get("refdata", {{"name", "other"}}).has_value());
  EXPECT_FALSE(answers.Get("refdata", {}).has_value());
}

TEST_F(SampleAnswersTest, CallsAreAnsweredFromTheDataAndTheRestSucceedWithNothingToSync) {
  auto consent = answers.Call(Request(MessageID::CheckLicense));
  EXPECT_EQ(consent->getLong("privacy_policy_type"), 2);
  answers.SetConsent("korean");
  EXPECT_EQ(answers.Call(Request(MessageID::CheckLicense))->getLong("privacy_policy_type"), 1);
  auto login = answers.Call(Request(MessageID::Login));
  EXPECT_EQ(login->getLong("result"), 1);
  EXPECT_EQ(login->getLong("client_id"), 7001);
  EXPECT_TRUE(login->contains(NetConst::Message_SyncData));
  auto match = answers.Call(Request(MessageID::Match_Request));
  EXPECT_EQ(match->getLong("bot_id"), 1);
  auto other = answers.Call(Request(MessageID::Mail_Query));
  EXPECT_EQ(other->getLong("result"), 1);
  EXPECT_EQ(answers.requests().size(), 5u);
}

}  // namespace
