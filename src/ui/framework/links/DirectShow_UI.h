#pragma once
// Links from notices and mails to places of the lobby: a link kind number
// becomes the action that opens that place (a main-menu page, the ranking
// or achievement screen on a tab, a game mode, the lucky spin, the battle
// log, the card management). The kind comes from outside (a notice's
// data): a kind without an action opens nothing and says so.
//
// The screens reached are called through hooks, which do nothing until
// those screens install them. Main thread only.

#include <cstdint>
#include <functional>
#include <map>

enum class DirectShowUI_TYPE : int32_t {
  TYPE_CASTLE_PAGE = 0,
  TYPE_SHOP_PAGE = 1,
  TYPE_SOCIAL_PAGE = 2,
  TYPE_BATTLE_PAGE = 3,
  TYPE_GAMEMODE_PAGE = 4,
  TYPE_RANKING = 5,
  TYPE_RANKING_LEAGUE_INFO = 6,
  TYPE_ACHIVEMENT_HONORICON = 7,
  TYPE_ACHIVEMENT_STORY = 8,
  TYPE_GAMEMODE_TRANING = 9,
  TYPE_GAMEMODE_PRACTICE = 10,
  TYPE_GAMEMODE_CHALLENGE = 11,
  TYPE_LUCKY_SPIN = 12,
  TYPE_REPLAY = 13,
  TYPE_BEST_REPLAY = 14,
  TYPE_UI_CARD_DECK = 15,
  TYPE_END = 16,
};

class DirectShow_UI {
 public:
  struct Hooks {
    std::function<void(int page)> menu_select;            // the main menu's page button
    std::function<int()> menu_current_page;                // its selected page
    std::function<void(int tab)> ranking_show_tab;         // show the ranking screen, then the tab
    std::function<bool()> achievement_active;              // the achievement screen's object is active
    std::function<void()> achievement_show;
    std::function<void(int tab)> achievement_tab;
    std::function<void(int mode)> game_mode_button;        // the game-mode page's mode button
    std::function<void()> cash_shop_lucky_spin;
    std::function<void(int32_t client_id, int64_t match_id)> battle_log_show;
    std::function<void()> battle_log_delay_best_replay;
    std::function<void()> side_menu_management_castle;
    std::function<int32_t()> client_id;                    // the game-server client's id
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

  static void Init();
  static bool ShowUI(int show_type, const std::function<void()>& end_callback);
  // Notice links count kinds from 1.
  static bool ShowUI_From_Notice(int index, const std::function<void()>& end_callback);

  static void MovePage(int index);
  static void ShowUI_Ranking(int index);
  static void ShowUI_Achivement_Tap(int index);
  static void ShowUI_GameMode_UI(int index);
  static void ShowUI_LuckySpin();
  static void ShowUI_Replay_UI(int tap_index);
  static void ShowUI_CardDeck();

  static size_t action_count() { return _dic_call_show_ui.size(); }

 private:
  static inline std::map<int32_t, std::function<void()>> _dic_call_show_ui;
};
