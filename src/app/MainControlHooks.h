#pragma once
// What the root's start-up and its return to start-up ask of the layers
// above it (screens, sound, the start-up sequence) and of services built
// later: one table of hooks, each empty one doing nothing. The interface
// layer fills its entries when it installs itself.

#include <cstdint>
#include <functional>
#include <string>

class MainControl;
class MsgPackMessage;

struct MainControlHooks {
  using Step = std::function<void(MainControl&)>;

  // ---- creation ----
  // The start-up call of every screen below the UI root.
  Step startup_singletons;

  // ---- start-up, group 0 ----
  Step init_user_data;
  Step init_sound;
  Step init_tcp_client;
  Step init_match_starter;
  Step init_match_reconnecter;
  Step init_social_control;
  Step init_web_image_cache;

  // ---- start-up, group 1 ----
  Step init_back_button_manager;
  Step init_ai_data_file_manager;
  Step init_push;
  Step init_region_latency_checker;
  // Registers every screen under the UI root.
  Step init_uis;
  Step show_logo;

  // ---- start-up, group 2 ----
  // The start-up screen's logo is still shown; none: it never was.
  std::function<bool()> logo_active;
  // Starts (again) the start-up sequence of the start-up screen.
  Step launch;

  // ---- return to start-up, in the order it runs them ----
  // The tutorial director's overlay, when it has a step left.
  Step clear_tutorial_ui;
  // The battlefield is active (a match or replay is shown).
  std::function<bool()> field_active;
  // Hides the battlefield and the battle screens, resets the zoom and
  // selects the lobby's first page.
  Step leave_battle_screens;
  // Hides the search, rename, match-over, rank-up, season-end and deck
  // screens that are active.
  Step hide_open_screens;
  // Stops and hides the replay screen when it is active.
  Step leave_replay;
  // Leaves the 3v3 waiting room shown in the social screen.
  Step leave_waiting_room;
  // The screen lock and the network-loading indicator.
  Step hide_screen_lock;
  Step hide_radial_blur;
  Step hide_main;
  Step disable_castle_blur;
  Step field_input_to_castle;
  Step refresh_main_mask;

  // ---- popups and life cycle ----
  // An "Ok" popup with a title and text; `confirm` runs when it is confirmed.
  // False when no popup opened (so `confirm` will never run).
  std::function<bool(const std::string& title, const std::string& text, std::function<void()> confirm)> spawn_ok_popup;
  std::function<bool()> is_progress_purchase;
  std::function<void()> clear_local_notifications;
  std::function<void()> refresh_all_local_push;

  // ---- the game-server client's reply triage ----
  // The server's own text of a refused request (result 200), as a notice.
  std::function<void(const MsgPackMessage& reply)> show_error_notice;
  // The update prompt of a refused protocol date (results 1000-1099).
  std::function<void(int32_t code)> show_update_popup;
};
