#pragma once
// What the platform adapters ask of the interface and of the screens above
// them: the screen lock, popups, music, the consent popups and the screens'
// reward and shop operations. The application layer cannot call screens
// itself, so the interface fills these in when it installs itself; an empty
// entry does nothing (the cash-shop, lobby, reward and quest screens are not
// built yet, and a host without them runs every adapter safely).

#include <functional>
#include <memory>
#include <string>

struct UserGameData;

struct PlatformUi {
  using Action = std::function<void()>;

  // UIScreenLock together with UINetworkLoading.
  Action show_lock;
  Action hide_lock;
  // An "Ok" popup with a title and text (UI string ids already looked up);
  // `confirm` may be empty.
  std::function<void(const std::string& title, const std::string& text, Action confirm)> ok_popup;
  // An "Ok" popup with its own button text.
  std::function<void(const std::string& title, const std::string& text, const std::string& button, Action confirm)>
      ok_popup_button;
  std::function<void(bool mute)> set_mute_bgm;
  // UIPopupGDPR_TargetAD.Show and UIPopupGDPR_Warn.Show, by type value.
  std::function<void(int type, Action yes, Action no)> show_consent_popup;
  std::function<void(int type)> show_consent_warn;

  // ---- rewards of a watched video ----
  Action winner_cardpack_send_reduce_key;  // UIWinnerCardpack.SendReduceKey
  Action quest_send_complete_double;       // UIQuestInfoDetail_2.SendQuestComplete(true)
  Action send_quest_replace;               // UIPopupRoot.SendQuestReplace
  Action lucky_spin_succeeded;             // UILuckySpin.SucceededAdView
  Action lucky_spin_btn_off;               // UILuckySpin.BtnState(false)
  Action quest_enable_reward_buttons;      // btn_reward and btn_reward_double

  // ---- cash shop ----
  // UICashShop.SendShop_Purchase: sends the receipt to the server and
  // calls `on_reply` with the outcome. `slot` is -1 for a purchase that an
  // earlier run left open. Each purchase has its own reply.
  std::function<void(const std::string& platform, const std::string& product_id, const std::string& receipt,
                     int slot, std::function<void(bool granted)> on_reply)>
      send_shop_purchase;
  Action open_billing_help;           // the mail screen's billing help form
  Action reset_data_load;             // UICashShop.ResetDataLoad
  Action multipack_cancel_purchase;   // when the multi-pack screen is active
  Action monthly_enable;              // EnableEffect and BtnEnable on the monthly screen, when active

  // ---- account binding ----
  // UINetworkLoading alone.
  Action show_network_loading;
  Action hide_network_loading;
  Action reset_client_account;  // UIMain.ResetClient_Account
  // UIChooseAccount.Show: both accounts; `choose` gets 1 (keep the old one)
  // or 2 (keep the current one).
  std::function<void(int old_pid_type, std::shared_ptr<UserGameData> old_game_data, int current_pid_type,
                     std::shared_ptr<UserGameData> current_game_data, std::function<void(int)> choose)>
      show_choose_account;

  static PlatformUi& current();
};
