// The configuration steps that need no download: the internet check, the
// server choice and the status of a server without an id.

#include "engine/ui/text/Text.h"
#include "ui/framework/text/QText.h"
#include "net/NetworkReachability.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/startup/StartupFixture.h"
#include "ui/screens/startup/UISelectServer_Item.h"

namespace startuptest {
namespace {

// Runs three configuration steps as routines on the start-up screen and reads their outcome from a
// SubStepResult and the done flag. Each step takes its input from static state, such as the server
// list, the current server or the reachability, which the tests set before starting it. Steps that
// need the player stay unfinished until a list entry or popup button is tapped.
ServerConfig Server(const std::string& id, const std::string& name) {
  ServerConfig config;
  config.server_id = id;
  config.server_name_en = name;
  config.server_url = "https://" + id + ".example";
  return config;
}

TEST_F(StartupTest, OneServerIsTakenWithoutAListTwoAreListedOnEveryPass) {
  AppConfig::server_list = {Server("alpha", "Alpha")};
  UIStartup::SubStepResult result;
  auto done = Run(startup->selectServer(result));
  Frames(1);
  EXPECT_TRUE(*done);
  EXPECT_FALSE(result.failed());
  EXPECT_FALSE(Shown(screens.select_server->gameObject()));
  EXPECT_EQ(ServerConfig::current().server_id, "alpha");

  AppConfig::server_list = {Server("alpha", "Alpha"), Server("beta", "Beta")};
  // On the second pass beta is already the current server, and the list still comes up: an earlier
  // choice does not shorten the step.
  for (int pass = 0; pass < 2; ++pass) {
    done = Run(startup->selectServer(result));
    Frames(2);
    ASSERT_TRUE(Shown(screens.select_server->gameObject())) << pass;
    ASSERT_EQ(screens.select_server->item_list.size(), 2u);
    EXPECT_EQ(screens.select_server->item_list[0]->title->text(), "Alpha");
    EXPECT_FALSE(*done);
    Tap(*screens.select_server->item_list[1]->gameObject());
    Settle();
    EXPECT_TRUE(*done);
    EXPECT_FALSE(Shown(screens.select_server->gameObject()));
    EXPECT_EQ(ServerConfig::current().server_id, "beta");
    EXPECT_EQ(screens.select_server->title->text(), StringManager::FindSystemUIString("STARTUP_SELECT_SERVER_TITLE"));
  }
}

TEST_F(StartupTest, AServerWithoutAnIdCountsAsOpenWithoutAnyRequest) {
  // Name and address are filled in as for any other server, so the empty id alone decides the
  // outcome.
  ServerConfig::current() = Server("", "Local");
  ServerStatus::current().status = 2;
  UIStartup::SubStepResult result;
  auto done = Run(startup->checkServerStatus(result));
  Frames(1);
  EXPECT_TRUE(*done);
  EXPECT_FALSE(result.failed());
  EXPECT_EQ(ServerStatus::current().status, ServerStatus::kOpen);
}

TEST_F(StartupTest, NoNetworkShowsTheInternetPopupAndFails) {
  InternetReachability::set(NetworkReachability::NotReachable);
  UIStartup::SubStepResult result;
  // Preset to success, so the failure read at the end can only have been written by the step.
  result.setResult(true);
  auto done = Run(startup->checkInternet(result));
  Settle();
  EXPECT_EQ(PopupText(), StringManager::FindSystemUIString("INFO_INTERNET_CONNECTION_ERROR"));
  EXPECT_FALSE(*done);
  Tap(*OpenPopups().back()->button_list.front()->gameObject());
  Settle();
  EXPECT_TRUE(*done);
  EXPECT_TRUE(result.failed());
  // Reachability is static and the fixture's own code does not reset it, so later tests would
  // otherwise start without a network.
  InternetReachability::set(NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace startuptest
