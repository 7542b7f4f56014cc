#include "app/MainControl.h"
#include "match/session/MatchManager.h"
#include "match/session/TimeScaleControl.h"
#include "net/client/HttpClient.h"

// Every return to start-up (logout, withdrawal, a lost session, maintenance,
// a device link, an account switch) comes here; the services made at
// start-up stay, only the start-up sequence runs again.
void MainControl::MoveToStartup() {
  const MainControlHooks& h = hooks();
  TimeScaleControl::reset();
  Run(h.clear_tutorial_ui);
  if (h.field_active && h.field_active()) {
    if (MatchManager* match = MatchManager::instance()) match->ClearMatch();
    Run(h.leave_battle_screens);
  }
  Run(h.hide_open_screens);
  Run(h.leave_replay);
  Run(h.leave_waiting_room);
  Run(h.hide_screen_lock);
  Run(h.hide_radial_blur);
  Run(h.hide_main);
  Run(h.launch);
  Run(h.disable_castle_blur);
  Run(h.field_input_to_castle);
  Run(h.refresh_main_mask);
  _bind_account_found_by_user_id = false;
  _binding_account = false;
  _bind_account_has_old_data = false;
  _bind_hint = 0;
  _old_user_data.reset();
  if (HttpClient* client = HttpClient::instance_if_any()) client->setOffline();
}
