#pragma once
// Fills what the layers below ask of the start-up screens: the root's logo
// and launch (MainControlHooks) and the account choice of the binding
// (PlatformUi).

struct MainControlHooks;

namespace StartupInstall {

void Fill(MainControlHooks& hooks);
// The account choice, for the platform interface.
void InstallPlatformUi();

}  // namespace StartupInstall
