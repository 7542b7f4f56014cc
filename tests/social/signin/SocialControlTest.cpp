// The social sign-in over the platform's fake: the remembered refusal of
// the game-services sign-in, the Facebook login, profile and friend pages,
// the sign-outs whose state lags, and what reaches the log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "refdata/constants/ConstKeys.h"
#include "social/signin/SignInFixture.h"
#include "userdata/LocalPref.h"

namespace socialtest {
namespace {

using platform::SignIn;

// Matches the start of a recorded call, so "graph" finds any Graph request and arguments after the
// given text are ignored. The record is cleared when the fixture is built, so a negative check
// covers the whole test up to that point.
bool Called(const std::string& call) {
  for (const auto& c : SignIn::calls()) {
    if (c.starts_with(call)) return true;
  }
  return false;
}

class SocialControlTest : public SignInFixtureOf<SocialFixture> {
 protected:
  // LoginPrimary and its one answer.
  bool LoginPrimary() {
    // Answers are counted rather than flagged, so that a callback that runs twice is noticed.
    int answers = 0;
    bool result = false;
    Social().LoginPrimary([&](bool ok) { result = ok, ++answers; });
    EXPECT_TRUE(Frames([&] { return answers > 0; }));
    // The condition is never true, so this simply runs frames for 30 ms to give a second answer
    // time to arrive. The false it returns is expected and ignored.
    Frames([] { return false; }, std::chrono::milliseconds(30));
    EXPECT_EQ(answers, 1);
    return result;
  }
  // Hides the base fixture's Frames and adds a time limit. It returns false when the limit passes
  // first, so callers that need the condition have to check the result.
  bool Frames(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    return RunUntil(done, limit);
  }
  void LoginFacebook() {
    int answers = 0;
    // Used for cancelled and failed logins too: the callback carries no result, so tests read the
    // outcome from the control's state afterwards.
    Social().LoginFacebook([&] { ++answers; });
    ASSERT_TRUE(Frames([&] { return answers > 0; }));
    Frames([] { return false; }, std::chrono::milliseconds(30));
    EXPECT_EQ(answers, 1);
  }
};

TEST_F(SocialControlTest, ARememberedRefusalAnswersFalseWithoutAskingThePlatform) {
  LocalPref::setBool(Const::PrefID_GooglePlayLogin_Denied, true);
  // The platform would accept this user, so the false answer below can only come from the stored
  // refusal.
  SignIn::SetPrimaryAuthentication(true, true, "Ann", "g-1234567890");
  engine::LogCapture log;
  EXPECT_FALSE(LoginPrimary());
  EXPECT_FALSE(Called("authenticate primary"));
  EXPECT_FALSE(Social().primary_user_name());
  EXPECT_FALSE(Social().primary_user_id());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "google play login fail : (previously denied)"));
}

TEST_F(SocialControlTest, ThePlatformsAnswerOrItsSignedInUserDecides) {
  struct Case {
    bool answer;
    bool authenticated;
    bool signed_in;
  };
  // The second case is the telling one: the platform answers false but has a signed-in user, and
  // that counts as signed in. Only the third case, with neither, fails.
  for (const Case& c : {Case{true, true, true}, Case{false, true, true}, Case{false, false, false}}) {
    // Cleared in every round, since a stored refusal would end the sign-in before the platform is
    // asked and hide what the case tests.
    LocalPref::setBool(Const::PrefID_GooglePlayLogin_Denied, false);
    SignIn::SetPrimaryAuthentication(c.answer, c.authenticated, "Ann", "g-1234567890");
    EXPECT_EQ(LoginPrimary(), c.signed_in);
    EXPECT_EQ(Social().is_primary_active(), c.signed_in);
    // One control lives through all three rounds, so the last round also shows that a failed
    // sign-in clears the id and name left by the earlier ones.
    EXPECT_EQ(Social().primary_user_id().value_or("none"), c.signed_in ? "g-1234567890" : "none");
    EXPECT_EQ(Social().primary_user_name().value_or("none"), c.signed_in ? "Ann" : "none");
    // A failure is remembered: the next automatic sign-in does not ask.
    EXPECT_EQ(LocalPref::getBool(Const::PrefID_GooglePlayLogin_Denied, false), !c.signed_in);
    EXPECT_EQ(SocialControl::primary_user_type(), 2);
  }
}

TEST_F(SocialControlTest, SignOutsCallBackOnceThePlatformReportsIt) {
  SignIn::SetPrimaryAuthentication(true, true, "Ann", "g-1234567890");
  EXPECT_TRUE(LoginPrimary());
  bool out = false;
  // The control drops its own flag and id at once, while the callback waits for the platform. Code
  // that needs the platform to be signed out has to wait for the callback and not look at
  // is_primary_active.
  Social().LogoutPrimary([&] { out = true; });
  EXPECT_FALSE(Social().is_primary_active());
  EXPECT_FALSE(Social().primary_user_id());
  EXPECT_TRUE(SignIn::primaryActive());  // the platform's state lags
  ASSERT_TRUE(Frames([&] { return out; }));
  EXPECT_FALSE(SignIn::primaryActive());

  LoadFriends(2);
  out = false;
  Social().LogoutFacebook([&] { out = true; });
  EXPECT_FALSE(Social().facebook_user_id());
  EXPECT_FALSE(Social().is_facebook_friends_loaded());
  // The callback must not run inside LogoutFacebook, although the id and the loaded flag are
  // already cleared by now.
  EXPECT_FALSE(out);
  ASSERT_TRUE(Frames([&] { return out; }));
  EXPECT_FALSE(SocialControl::is_facebook_logged_in());
  EXPECT_EQ(Social().facebook_friends().size(), 2u);  // kept until the next load
}

TEST_F(SocialControlTest, ALostPlatformSignInClearsTheActiveFlag) {
  SignIn::SetPrimaryAuthentication(true, true, "Ann", "g-1234567890");
  EXPECT_TRUE(LoginPrimary());
  // While the platform is still signed in, the check must leave the flag alone. Without this step,
  // a check that always cleared the flag would pass the test.
  Social().checkPrimaryLoginStatus();
  EXPECT_TRUE(Social().is_primary_active());
  // The platform loses the sign-in without an event, so the control learns of it only through the
  // next checkPrimaryLoginStatus.
  SignIn::SetPrimaryActive(false);
  Social().checkPrimaryLoginStatus();
  EXPECT_FALSE(Social().is_primary_active());
}

TEST_F(SocialControlTest, AnExistingFacebookLoginOpensNoDialogAndReloadsProfileAndFriends) {
  SignIn::SetFacebookSignedIn(true);
  SignIn::SetFacebookTokenUserId("1000123456789");
  SignIn::SetGraphPage("me?fields=picture,name", "",
                       {{"name", "Me <i>"}, {"picture", {{"data", {{"url", "https://pic.test/me"}}}}}});
  SetFriendPages(3);
  LoginFacebook();
  // With a login already there, LoginFacebook skips the dialog and goes straight to the profile
  // and friend requests checked below.
  EXPECT_FALSE(Called("login facebook"));
  EXPECT_TRUE(Called("graph me?fields=picture,name"));
  EXPECT_TRUE(Called(std::string("graph ") + kFriendsQuery));
  EXPECT_EQ(Social().facebook_user_id().value_or(""), "1000123456789");
  EXPECT_EQ(Social().facebook_user_name(), "Me <i>");
  EXPECT_EQ(Social().facebook_picture_url(), "https://pic.test/me");
  EXPECT_TRUE(Social().is_facebook_friends_loaded());
  EXPECT_EQ(Social().facebook_friends().size(), 3u);
}

TEST_F(SocialControlTest, TheLoginDialogAndItsCancel) {
  SignIn::SetFacebookTokenUserId("1000123456789");
  SignIn::SetFacebookLoginResult(false);
  engine::LogCapture log;
  LoginFacebook();
  EXPECT_TRUE(Called("login facebook public_profile email user_friends"));
  // The token's user id is set on the platform even though the dialog was cancelled, so the
  // control must go by the login result before it takes the id.
  EXPECT_FALSE(Social().facebook_user_id());
  EXPECT_FALSE(Social().is_facebook_friends_loaded());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "User cancelled login"));

  SignIn::SetFacebookLoginResult(true);
  // Only friend pages are set, so the profile request fails with "unknown query". The login still
  // loads the friends and calls back: a profile error does not stop the chain.
  SetFriendPages(1);
  LoginFacebook();
  EXPECT_EQ(Social().facebook_user_id().value_or(""), "1000123456789");
  EXPECT_TRUE(Social().is_facebook_friends_loaded());
  // A profile error keeps the name and picture it had.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "unknown query"));
  EXPECT_EQ(Social().facebook_user_name(), "");

  // So does a profile whose fields are of another kind.
  SignIn::SetGraphPage("me?fields=picture,name", "", {{"name", "Me"}, {"picture", "https://pic.test/me"}});
  LoginFacebook();
  EXPECT_EQ(Social().facebook_user_name(), "Me");
  // Now both fields are of the wrong kind. The name keeps the "Me" of the previous login, and the
  // picture address stays empty because no good one was ever read.
  SignIn::SetGraphPage("me?fields=picture,name", "", {{"name", 5}, {"picture", {{"data", 1}}}});
  LoginFacebook();
  EXPECT_EQ(Social().facebook_user_name(), "Me");
  EXPECT_EQ(Social().facebook_picture_url(), "");
}

TEST_F(SocialControlTest, ThreePagesFillTheMapAndTheLoadEndsAfterTheLast) {
  SignIn::SetFacebookSignedIn(true);
  // Seven friends in pages of three make pages of 3, 3 and 1, so the map holds 3, 6 and then 7
  // entries.
  SetFriendPages(7, 3);
  bool done = false;
  Social().LoadFacebookFriends([&] { done = true; });
  // Each drain of the platform's answers takes one page in.
  for (size_t held : {3u, 6u}) {
    // Drained by hand instead of through frames, so the state between two pages can be seen.
    // Taking in a page asks for the next one, whose answer waits for the next drain.
    platform::PlatformEvents::Drain();
    EXPECT_EQ(Social().facebook_friends().size(), held);
    EXPECT_FALSE(Social().is_facebook_friends_loaded());
    EXPECT_FALSE(done);
  }
  platform::PlatformEvents::Drain();
  EXPECT_TRUE(done);
  EXPECT_TRUE(Social().is_facebook_friends_loaded());
  ASSERT_EQ(Social().facebook_friends().size(), 7u);
  EXPECT_EQ(Social().facebook_friends().begin()->second.name, "Friend 0");
  EXPECT_EQ(Social().facebook_friends().at("fb6").picture_url, "https://pic.test/fb6");
}

TEST_F(SocialControlTest, EntriesWithAMissingOrWrongFieldAreSkippedAndAnErrorPageEndsTheLoad) {
  SignIn::SetFacebookSignedIn(true);
  // Four entries are unusable: fb2 has no picture, one id is a number, fb4's picture is text and
  // one entry is no object. The id fb1 comes twice, and the later entry replaces the earlier,
  // which leaves one friend.
  json entries = json::array({GraphFriend("fb1", "Ann"), {{"id", "fb2"}, {"name", "Bo"}},
                              {{"id", 3}, {"name", "Cy"}, {"picture", {{"data", {{"url", "u"}}}}}},
                              {{"id", "fb4"}, {"name", "Di"}, {"picture", "u"}}, "not an entry",
                              GraphFriend("fb1", "Ann again")});
  SignIn::SetGraphPage(kFriendsQuery, "", GraphPage(entries, "page-2"));
  SignIn::SetGraphPage("page-2", "(#4) Application request limit reached", json::object());
  engine::LogCapture log;
  bool done = false;
  Social().LoadFacebookFriends([&] { done = true; });
  ASSERT_TRUE(Frames([&] { return done; }));
  ASSERT_EQ(Social().facebook_friends().size(), 1u);
  EXPECT_EQ(Social().facebook_friends().at("fb1").name, "Ann again");
  // Four skipped entries and the failed second page make at least five error lines.
  EXPECT_GE(log.texts(engine::LogLevel::kError).size(), 5u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "(#4) Application request limit reached"));
  // An error page ends the load like a last page: the callback runs, the friends read so far stay
  // and the flag is set. The flag therefore does not promise a complete list.
  EXPECT_TRUE(Social().is_facebook_friends_loaded());
}

TEST_F(SocialControlTest, ALoadWhileLoggedOutEmptiesTheMapAndKeepsTheFlag) {
  LoadFriends(2);
  SignIn::SetFacebookSignedIn(false);
  bool done = false;
  Social().LoadFacebookFriends([&] { done = true; });
  // No frame has run, so the callback came from inside LoadFacebookFriends. Callers must be ready
  // for that when logged out.
  EXPECT_TRUE(done);
  EXPECT_TRUE(Social().facebook_friends().empty());
  // The flag is left over from the first load while the map is now empty, so a set flag does not
  // mean that there are friends to show.
  EXPECT_TRUE(Social().is_facebook_friends_loaded());
}

TEST_F(SocialControlTest, OverlappingLoadsCallEachCallerOnce) {
  SignIn::SetFacebookSignedIn(true);
  SetFriendPages(5, 2);
  int first = 0;
  int second = 0;
  Social().LoadFacebookFriends([&] { ++first; });
  // Started before the first load has had any answer, so the pages of both loads arrive mixed.
  // Neither may take over or drop the other's callback.
  Social().LoadFacebookFriends([&] { ++second; });
  ASSERT_TRUE(Frames([&] { return first > 0 && second > 0; }));
  // Runs on for 50 ms so that a repeated callback would show up in the counts.
  Frames([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  // Both loads bring the same five ids, and a map keyed by id holds each of them once.
  EXPECT_EQ(Social().facebook_friends().size(), 5u);

  int profile_a = 0;
  int profile_b = 0;
  // No profile page is set in this test, so both requests end in an error. Each caller must still
  // be called exactly once.
  Social().LoadFacebookProfile([&] { ++profile_a; });
  Social().LoadFacebookProfile([&] { ++profile_b; });
  ASSERT_TRUE(Frames([&] { return profile_a > 0 && profile_b > 0; }));
  Frames([] { return false; }, std::chrono::milliseconds(50));
  EXPECT_EQ(profile_a, 1);
  EXPECT_EQ(profile_b, 1);
}

TEST_F(SocialControlTest, TheSdkStartReadsAnExistingLoginAndTheLogHoldsNoIdInFull) {
  const std::string facebook_id = "1000123456789";
  const std::string google_id = "g-9876543210";
  SignIn::SetFacebookSignedIn(true);
  SignIn::SetFacebookTokenUserId(facebook_id);
  engine::LogCapture log;
  // Creating the control starts the Facebook SDK. The id awaited next comes from that start, as
  // nothing has called LoginFacebook yet.
  Social();
  ASSERT_TRUE(Frames([&] { return Social().facebook_user_id().has_value(); }));
  EXPECT_EQ(*Social().facebook_user_id(), facebook_id);
  EXPECT_TRUE(Called("activate facebook"));
  SignIn::SetPrimaryAuthentication(true, true, "Ann", google_id);
  EXPECT_TRUE(LoginPrimary());
  SetFriendPages(1);
  LoginFacebook();
  // Guards against an empty pass: without it the checks on the log would also succeed if no id
  // were logged at all. The two ids end differently, so "...6789" can only come from the Facebook
  // one.
  bool seen_masked = false;
  for (engine::LogLevel level : {engine::LogLevel::kInfo, engine::LogLevel::kWarning, engine::LogLevel::kError}) {
    for (const std::string& line : log.texts(level)) {
      EXPECT_EQ(line.find(facebook_id), std::string::npos) << line;
      EXPECT_EQ(line.find(google_id), std::string::npos) << line;
      seen_masked = seen_masked || line.find("...6789") != std::string::npos;
    }
  }
  EXPECT_TRUE(seen_masked);
  // For an id this short, the last four characters would be the whole id, so only stars are shown.
  EXPECT_EQ(SocialControl::MaskedId("abc"), "****");
}

TEST_F(SocialControlTest, AFailedSdkStartLeavesNoId) {
  SignIn::SetFacebookInitResult(false);
  // A login exists on the platform, so the missing id below is due to the failed start and not to
  // a signed-out user.
  SignIn::SetFacebookSignedIn(true);
  engine::LogCapture log;
  Social();
  // A failed start has no callback to wait for, so the log line marks the moment when the answer
  // has been handled.
  ASSERT_TRUE(Frames([&] { return log.Contains(engine::LogLevel::kInfo, "Failed to Initialize the Facebook SDK"); }));
  EXPECT_FALSE(Social().facebook_user_id());
  EXPECT_FALSE(Called("activate facebook"));
}

TEST_F(SocialControlTest, InvitableFriendsAreAskedOnlyWhenLoggedIn) {
  bool done = false;
  Social().LoadInvitableFriends([&] { done = true; });
  EXPECT_TRUE(done);
  // Logged out, the callback runs at once and no Graph request of any kind goes out.
  EXPECT_FALSE(Called("graph"));
  SignIn::SetFacebookSignedIn(true);
  done = false;
  Social().LoadInvitableFriends([&] { done = true; });
  ASSERT_TRUE(Frames([&] { return done; }));
  EXPECT_TRUE(Called("graph me/friends?fields=friends{invitable_friends{id,name,picture}}"));
}

}  // namespace
}  // namespace socialtest
