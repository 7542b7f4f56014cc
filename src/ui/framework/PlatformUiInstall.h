#pragma once
// Fills the platform adapters' interface hooks with what the interface
// framework has: the screen lock and loading indicator, "Ok" popups, the
// music mute, the consent popups and the replace-quest popup's request
// after its video. The screens' own hooks (rewards, the
// cash shop, the account choice) are filled by those screens.

void InstallPlatformUi();
