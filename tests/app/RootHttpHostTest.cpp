// The root's side of the game-server client: the login and the account
// binding carry the social sign-in's ids.

#include <gtest/gtest.h>

#include "app/RootHttpHost.h"
#include "app/platform/PlatformFixture.h"
#include "net/http/MessageID.h"
#include "social/signin/SocialControl.h"

namespace {

class RootHttpHostTest : public platform_test::PlatformFixture {
 protected:
  RootHttpHostTest() { HttpClient::SetHost(&host_); }
  // The client holds only a pointer to host_, so it is cleared here, before the member is
  // destroyed.
  ~RootHttpHostTest() override { HttpClient::SetHost(nullptr); }
  // Reads the latest request, so one must have been sent. Strings come back in quotes and a
  // missing value as null, which keeps an empty id apart from none.
  std::string Text(const char* key) const { return ValueText(*sent_.back().request->get(key)); }
  RootHttpHost host_;
};

TEST_F(RootHttpHostTest, TheLoginCarriesTheSignInIds) {
  HttpClient::instance().Login([](auto) {});
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_.back().request->getLong("pid_type"), 2);  // before the sign-in exists too
  // Without a sign-in the two ids differ: pid is an empty string, while fb_id is null.
  EXPECT_EQ(Text("pid"), "\"\"");
  EXPECT_EQ(Text("fb_id"), "null");

  SocialControl& social = SocialControl::InitSingleton(*engine_.CreateGameObject("MainControl"));
  platform::SignIn::SetPrimaryAuthentication(true, true, "Ann", "g-1234567890");
  platform::SignIn::SetFacebookSignedIn(true);
  platform::SignIn::SetFacebookTokenUserId("1000123456789");
  social.LoginPrimary(nullptr);
  // The sign-in finishes only once the queued work has run; a login sent earlier could still lack
  // the ids.
  Drain();
  ASSERT_TRUE(social.is_primary_active());
  HttpClient::instance().Login([](auto) {});
  EXPECT_EQ(sent_.back().request->getLong("pid_type"), 2);
  EXPECT_EQ(Text("pid"), "\"g-1234567890\"");
  EXPECT_EQ(Text("fb_id"), "\"1000123456789\"");
}

}  // namespace
