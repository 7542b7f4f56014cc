// The consent step: the country's rules from the server, the Korean terms in
// both variants, the GDPR panel with its age gate, and the answers the login
// carries.

#include <chrono>

#include "engine/ui/text/Text.h"
#include "foundation/json/JsonObject.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/text/QBigText.h"
#include "ui/screens/startup/StartupFixture.h"
#include "ui/screens/startup/UIStartup_DateItem.h"

namespace startuptest {
namespace {

// Runs the consent step against a scripted reply to message 16 and checks what the player sees,
// what is stored and what the login later sends. Begin sets the policy type, transfer status and
// language, starts checkLicense and runs enough frames for the panel to appear. The tests then tap
// marks and confirm, and step frames to cross the panel's waiting times. GdprTest builds on the
// same reply with policy type 2 and adds the age gate.
class ConsentTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    // The lambda reads policy_type when the request arrives, not when it is installed, so Begin
    // can still change it after SetUp. Other message ids get a bare result of 1.
    answer = [this](int64_t id, const MsgPackMessage&) {
      if (id != 16) return Reply(1);
      auto reply = Reply(1);
      reply->put("cc", MsgPackValue(std::string("KR")));
      reply->put("privacy_policy_type", MsgPackValue(int32_t{policy_type}));
      reply->put("privacy_policy_revision", MsgPackValue(int32_t{3}));
      reply->put("check_undersixteen", MsgPackValue(int32_t{1}));
      reply->put("undersixteen_ad_config", MsgPackValue(int32_t{0}));
      reply->put("targeting_ad_config", MsgPackValue(int32_t{0}));
      // Of another kind: read as its default.
      reply->put("random_ad_rerequest_count", MsgPackValue(std::string("x")));
      return reply;
    };
  }
  void TearDown() override {
    // The language is static state that would carry over into the next test, as Begin may have
    // switched it to Korean.
    StringManager::set_cur_language_type(StringManager::EN);
    StartupTest::TearDown();
  }
  // The consent step under way: the reply read and the panel up.
  std::shared_ptr<bool> Begin(int type, int transfer_status, StringManager::LanguageType language) {
    policy_type = type;
    StringManager::set_cur_language_type(language);
    // The configuration has to be in place before checkLicense starts below. Status 2 brings up
    // the extra item row of the Korean panel, status 0 the basic terms without it.
    AppConfig::custom_config =
        JsonObject(R"({"app_transfer":{"status":)" + std::to_string(transfer_status) +
                   R"(,"transfer_date":"2026-03-01 00:00:00"}})");
    auto done = Run(startup->checkLicense(result));
    // A frame is 0.02 s, so this is 0.4 s: enough for the reply and the panel, but well short of
    // the two-second waits tested below.
    Frames(20);
    return done;
  }
  bool Mark(int i) const { return startup->icon_check_new[static_cast<size_t>(i)]->activeSelf(); }
  // A cleared mark is an inactive object, so the tap goes to its parent, the button around it.
  void TapMark(int i) { Tap(*Box(startup->icon_check_new[static_cast<size_t>(i)])); }
  void TapConfirm() { Tap(*Child(*startup->tr_new_agreement_base, "Confirm")); }

  int policy_type = 1;
  // A member rather than a local of Begin, because the step may still be running and writing to it
  // after Begin has returned.
  UIStartup::SubStepResult result;
};

TEST_F(ConsentTest, KoreanTermsPassAtOnceForAnyOtherLanguage) {
  auto done = Begin(1, 0, StringManager::EN);
  EXPECT_TRUE(*done);
  EXPECT_FALSE(result.failed());
  EXPECT_FALSE(Shown(startup->tr_new_agreement));
  EXPECT_EQ(AppConfig::privacy_policy_revision, 3);
  // The reply holds the string "x" for this count; the wrong kind gives 0 and does not fail the
  // step.
  EXPECT_EQ(AppConfig::random_ad_rerequest_count, 0);
}

TEST_F(ConsentTest, AFailedConsentRequestShowsTheConfigFailure) {
  answer = [](int64_t, const MsgPackMessage&) { return Reply(NetConst::ErrorCode::INVALID_PARAM); };
  auto done = Run(startup->checkLicense(result));
  Settle();
  EXPECT_EQ(PopupText(), StringManager::FindSystemUIString("STARTUP_FAIL_LOAD_CONFIG"));
  // The step waits on this popup, so it ends, as failed, only after the button is tapped.
  Tap(*OpenPopups().back()->button_list.front()->gameObject());
  Settle();
  EXPECT_TRUE(*done);
  EXPECT_TRUE(result.failed());
}

TEST_F(ConsentTest, AgreeToAllSetsTheFourMarksAndClearingOneLeavesIt) {
  auto done = Begin(1, 2, StringManager::KO);
  ASSERT_TRUE(Shown(startup->tr_new_agreement_base));
  EXPECT_TRUE(Shown(startup->tr_item[1]));
  // No address of the texts is configured: the panel shows the error text.
  EXPECT_EQ(startup->text_guide_desc[0]->item_list.front()->text(), "error occured..");
  // Marks 0 to 3 are the single consents and 4 is agree-to-all. Tapping 4 from the clear state
  // sets all five.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Mark(i)) << i;
  TapMark(4);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Mark(i)) << i;
  TapMark(2);
  EXPECT_FALSE(Mark(2));
  // Clearing a single consent does not recompute mark 4. Confirm still succeeds, because mark 2 is
  // the push choice and not a required consent.
  EXPECT_TRUE(Mark(4));
  TapConfirm();
  EXPECT_EQ(startup->text_new_agreement_result->text(), StringManager::FindUIString("TERMS_AGREE_ALL"));
  EXPECT_FALSE(*done);
  Frames(60);
  EXPECT_TRUE(*done);
  EXPECT_FALSE(Shown(startup->tr_new_agreement));
  EXPECT_TRUE(LocalPref::getBool(Const::PrefID_NewPrivacyPolicy_ZELT, false));
  EXPECT_TRUE(LocalPref::getBool(Const::PrefID_NewMobilePolicy_ZELT, false));
  // Each default passed in these four reads is the opposite of the expected value, so a preference
  // that was never written fails the check too.
  EXPECT_FALSE(LocalPref::getBool(Const::PrefID_Receive_Push, true));
  EXPECT_TRUE(LocalPref::getBool(Const::PrefID_Receive_Push_Night, false));
}

TEST_F(ConsentTest, ARequiredConsentLeftOutShowsTheErrorAndKeepsTheList) {
  auto done = Begin(1, 2, StringManager::KO);
  TapMark(0);
  // Mark 1, a required consent, stays clear while the optional push mark 2 is set, so the test can
  // tell a refused confirm from a lost push choice.
  TapMark(2);
  TapConfirm();
  EXPECT_EQ(startup->text_new_agreement_result->text(), StringManager::FindUIString("TERMS_AGREE_ERROR"));
  EXPECT_TRUE(Shown(startup->tr_new_agreement_complete));
  Frames(110);  // 2.2 s
  EXPECT_FALSE(Shown(startup->tr_new_agreement_complete));
  EXPECT_TRUE(Shown(startup->tr_new_agreement_base));
  EXPECT_FALSE(*done);
  // The push choices are kept even so.
  EXPECT_TRUE(LocalPref::getBool(Const::PrefID_Receive_Push, false));
}

TEST_F(ConsentTest, TheBasicTermsCompleteTwoSecondsAfterBothConsents) {
  auto done = Begin(1, 0, StringManager::KO);
  EXPECT_FALSE(Shown(startup->tr_item[1]));
  TapMark(0);
  EXPECT_FALSE(Mark(4));
  TapMark(1);
  // Without the extra row the two required consents are the whole list, so setting the second one
  // also sets agree-to-all without a tap on it.
  EXPECT_TRUE(Mark(4));
  TapConfirm();
  EXPECT_FALSE(Shown(startup->tr_new_agreement_base));
  EXPECT_TRUE(Shown(startup->tr_new_agreement_complete));
  // 90 frames are 1.8 s, just before the two-second end; the 20 after them reach 2.2 s, just past
  // it.
  Frames(90);
  EXPECT_FALSE(*done);
  Frames(20);
  EXPECT_TRUE(*done);
  EXPECT_FALSE(Shown(startup->tr_new_agreement));
  // The next pass goes straight through.
  auto again = Begin(1, 0, StringManager::KO);
  EXPECT_TRUE(*again);
}

TEST_F(ConsentTest, TheDetailLinksOpenOnlyHttpsAddresses) {
  Begin(1, 2, StringManager::KO);
  startup->OnBtnNewPrivacyPolicyDetail_ZELT(0);  // not configured: empty
  startup->OnBtnNewPrivacyPolicyDetail_ZELT(7);
  startup->OnBtnPrivacyPolicyDetail();
  // The fixture empties the list of opened addresses in SetUp, so the single entry comes from the
  // last call, and the two calls before it opened nothing.
  ASSERT_EQ(engine::Application::openedURLs().size(), 1u);
  EXPECT_EQ(engine::Application::openedURLs()[0], UIStartup::privacy_policy_page);
}

// Taps for the GDPR panel, which the tests reach by passing policy type 2 to Begin. Confirm is
// judged by whether its button is interactable.
class GdprTest : public ConsentTest {
 protected:
  void Agree() { Tap(*Box(startup->icon_gdpr_check)); }
  void UnderSixteen() { Tap(*Box(startup->icon_gdpr_age16)); }
  bool CanConfirm() const { return startup->btn_gdpr_confirm->interactable(); }
  // Index counts list entries from zero, so month index 4 is May. Any row name other than "Year"
  // means the month row. A failed ASSERT in here ends only this helper, not the test that called
  // it.
  void Pick(const char* row, int index) {
    Tap(*Child(*(std::string(row) == "Year" ? startup->tr_item_age_desc1 : startup->tr_item_age_desc2), "Pick"));
    Settle();
    ASSERT_TRUE(Shown(startup->tr_drop_down_root));
    Tap(*startup->_date_list.at(static_cast<size_t>(index))->gameObject());
    Settle();
  }
};

TEST_F(GdprTest, ANewRevisionOnTheServerShowsThePanelAgain) {
  LocalPref::setBool(Const::PrefID_GDPR_PrivacyPolicy, true);
  LocalPref::setInt(Const::PrefID_GDPR_PrivacyPolicy_Revision, 3);
  EXPECT_TRUE(*Begin(2, 0, StringManager::EN));
  EXPECT_FALSE(Shown(startup->tr_gdpr_agreement));
  // The server's revision is 3. A stored 3 passes without the panel, while a stored 2 brings it
  // back although the agreement flag is still true.
  LocalPref::setInt(Const::PrefID_GDPR_PrivacyPolicy_Revision, 2);
  EXPECT_FALSE(*Begin(2, 0, StringManager::EN));
  EXPECT_TRUE(Shown(startup->tr_gdpr_agreement));
}

TEST_F(GdprTest, UnderSixteenHoldsConfirmUntilYearAndMonthAreBothPicked) {
  auto done = Begin(2, 0, StringManager::EN);
  ASSERT_TRUE(Shown(startup->tr_item_age16));
  EXPECT_FALSE(CanConfirm());
  Agree();
  EXPECT_TRUE(CanConfirm());
  UnderSixteen();
  EXPECT_FALSE(CanConfirm());
  EXPECT_TRUE(Shown(startup->tr_item_age_desc1));
  EXPECT_EQ(startup->txt_year->text(), "yyyy");

  Tap(*Child(*startup->tr_item_age_desc1, "Pick"));
  Settle();
  // The years end with this one: 17 of them, ascending.
  const int year = static_cast<int>(
      std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(Util::UtcNow())}.year());
  ASSERT_EQ(startup->_date_list.size(), 17u);
  // The list runs from year - 16 to year, so entry 10, tapped below, is year - 16 + 10 = year - 6.
  EXPECT_EQ(startup->_date_list.front()->value(), year - 16);
  EXPECT_EQ(startup->_date_list.back()->value(), year);
  Tap(*startup->_date_list[10]->gameObject());
  Settle();
  EXPECT_FALSE(Shown(startup->tr_drop_down_root));
  EXPECT_EQ(startup->txt_year->text(), std::to_string(year - 6));
  // The year alone is not enough: confirm stays locked until the month is picked as well.
  EXPECT_FALSE(CanConfirm());
  Pick("Month", 4);
  EXPECT_EQ(startup->txt_month->text(), "5");
  EXPECT_TRUE(CanConfirm());

  Tap(*startup->btn_gdpr_confirm->gameObject());
  Frames(10);
  EXPECT_TRUE(*done);
  EXPECT_FALSE(Shown(startup->tr_gdpr_agreement));
  const Util::DateTime birthday = LocalPref::getDateTime(Const::PrefID_GDPR_PrivacyPolicy_BirthDay, Util::UtcNow());
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(birthday)};
  // Only a year and a month are asked for, so the birthday is stored as the first of the month.
  EXPECT_EQ(day, std::chrono::year(year - 6) / std::chrono::May / 1);
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_GDPR_PrivacyPolicy_UnderSixteen, 0), 1);
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_GDPR_RandomAddViewCount, 0), -1);

  // The login carries the six answers.
  HttpClient::instance().Login(nullptr);
  // The fixture's transport records each request in order, so the login is the last one; the check
  // keeps back() off an empty list.
  ASSERT_FALSE(sent.empty());
  const MsgPackMessage& login = *sent.back();
  EXPECT_EQ(login.getLong("privacy_policy_revision"), 3);
  // No push choice is tapped in this test, and both still go out as 1.
  EXPECT_EQ(login.getLong("push"), 1);
  EXPECT_EQ(login.getLong("nighttime_push"), 1);
  EXPECT_EQ(login.getLong("under_sixteen"), 1);
  EXPECT_EQ(login.getLong("birth_day"), Util::UnixTimestampFromDateTime(birthday));
  EXPECT_EQ(login.getLong("targeting_ad"), 0);
}

// Clearing the under-16 mark gives confirm back only with the agreement.
TEST_F(GdprTest, ClearingUnderSixteenDoesNotConfirmWithoutTheAgreement) {
  Begin(2, 0, StringManager::EN);
  UnderSixteen();
  // The second tap clears the mark again. That hides the birthday rows, but confirm stays locked
  // because the agreement is still missing.
  UnderSixteen();
  EXPECT_FALSE(Shown(startup->tr_item_age_desc1));
  EXPECT_FALSE(CanConfirm());
  Agree();
  EXPECT_TRUE(CanConfirm());
}

}  // namespace
}  // namespace startuptest
