/*
 * Gives the root two callbacks that look the main screen up when called, so they do nothing while
 * there is no UIMain.
 */
#include "ui/screens/lobby/LobbyInstall.h"

#include "app/MainControl.h"
#include "app/MainControlHooks.h"
#include "ui/screens/lobby/UIMain.h"

namespace LobbyInstall {

void Fill(MainControlHooks& hooks) {
  hooks.hide_main = [](MainControl&) {
    if (UIMain* main = UIMain::instance()) main->Hide();
  };
  hooks.refresh_main_mask = [](MainControl&) {
    if (UIMain* main = UIMain::instance()) main->ReFreshMask();
  };
}

}  // namespace LobbyInstall
