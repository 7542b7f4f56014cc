#include "ui/screens/startup/StartupInstall.h"

#include "app/MainControl.h"
#include "app/MainControlHooks.h"
#include "app/platform/PlatformUi.h"
#include "ui/screens/startup/UIChooseAccount.h"
#include "ui/screens/startup/UIStartup.h"

namespace StartupInstall {

void Fill(MainControlHooks& hooks) {
  hooks.show_logo = [](MainControl&) {
    if (UIStartup* startup = UIStartup::instance()) startup->ShowLogo();
  };
  hooks.logo_active = [] {
    UIStartup* startup = UIStartup::instance();
    return startup != nullptr && startup->logo_active();
  };
  hooks.launch = [](MainControl&) {
    if (UIStartup* startup = UIStartup::instance()) startup->Launch();
  };
}

// The choice runs on the root: the popup's own object goes inactive at the
// end of its close, which would stop a routine it hosted before its answer.
void InstallPlatformUi() {
  PlatformUi::current().show_choose_account = [](int old_pid_type, std::shared_ptr<UserGameData> old_data,
                                                 int current_pid_type, std::shared_ptr<UserGameData> current_data,
                                                 std::function<void(int)> choose) {
    UIChooseAccount* screen = UIChooseAccount::instance();
    MainControl* root = MainControl::instance();
    if (screen == nullptr || root == nullptr) return;
    root->StartCoroutine(screen->Show(old_pid_type, std::move(old_data), current_pid_type, std::move(current_data),
                                      std::move(choose)));
  };
}

}  // namespace StartupInstall
