#pragma once
// The popup factory: a caller names a built-in kind, a title, a text and up
// to two callbacks; the factory takes a pooled copy of the message popup,
// fills in that kind's buttons, labels and back-key action and opens it.
// Every button and back-key action plays the touch sound and hides the
// popup before it calls the caller's action, so an action may open the next
// popup. Each call opens a new copy above the earlier ones.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "foundation/maths/FloatVector.h"
#include "ui/framework/UISingleton.h"

struct EventTreasureClientData;
class MsgPackMessage;
class RefAttendanceRewards;
class RefHonorStoryMission;
class UINotiBanner;
class UIPopup;
class UIPopupReplaceQuest;
class UITargetState;
struct UserAttendanceSlot;
struct UserHonorPlayerIconMission;
struct UserTrophy;
struct UserQuest;
struct UserQuestDailyCastleSlot;

class UIPopupRoot : public UISingleton<UIPopupRoot> {
 public:
  enum class BuiltInType : int32_t {
    Ok = 0,
    YesNo = 1,
    Surrender = 2,
    ConfirmRuby = 3,
    Battle_Disconnected = 4,
    ConnectError = 5,
    ServerMaintenance = 6,
    NeedUpdate = 7,
    Review_1 = 8,
    Review_2 = 9,
    AndroidPermission_Need = 10,
    AndroidPermission_Denied = 11,
    AndroidPermission_DeniedPermanently = 12,
    ConnectAccountFail = 13,
    ConfirmOpenURL = 14,
    ConfirmPayment = 15,
    MakeGuild = 16,
    InvitationTo_joinGuild = 17,
    ConfirmDownload = 18,
  };
  static constexpr int kKindCount = 19;
  using Callback = std::function<void(UIPopup&)>;

  // Forward hooks of screens not built yet; each does nothing until set.
  struct Hooks {
    // Whether the tutorial still has steps to run; rewinding it to main
    // step 0, sub-step 2 with its overlays cleared (kind 4).
    std::function<bool()> tutorial_running;
    std::function<void()> rewind_tutorial;
    // Closing the selection screen of team matches (kind 17).
    std::function<void()> close_team_match_selection;

    // Banners and labels.
    std::function<bool()> upgrade_complete_active;   // the upgrade-complete screen is open
    std::function<bool()> recording_match_all;       // the HUD's recording option key_index_match_all

    // Prompts.
    std::function<void(int tab)> bottom_menu_tab;      // the main menu's bottom tab
    std::function<void(float position)> cash_shop_scroll;  // normalised vertical scroll of the shop
    // The partial-buy price calculator; without it no partial buy is offered.
    std::function<int32_t(int64_t gold)> ruby_price_of_gold;
    // Whether the player can pay the rubies; on no it has offered the ruby
    // shortage prompt with `shortage` as its other action.
    std::function<bool(int32_t ruby_price, std::function<void()> shortage)> can_pay_ruby;
    std::function<void()> open_winner_card_pack;     // the battle page's player panel
    // A match-reward slot's reward (false: no slot) and the unpack keys;
    // unset, the player data is read.
    std::function<bool(int32_t slot_id, int32_t& reward_ref_id, int32_t& reward_type)> reward_slot;
    std::function<int64_t()> unpack_key_count;
    std::function<void()> show_rankup;
    std::function<void()> options_feedback;          // the options screen on its feedback page
    // Whether the player data marks the hero as excepted; unset, the player
    // data is asked.
    std::function<bool(int32_t hero_ref_id)> is_excepted_actor;
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

  enum class InduceUpdatesType : int32_t { NetCall = 0, ClientCall = 1 };
  // The app's own store page, opened when the configuration names no
  // review address (a setting of the build).
  static inline std::string store_page_url = "market://details?id=com.ordovane.game";

  // Set on the scene object.
  UIPopup* popup_source = nullptr;
  UIPopup* popup_review_source = nullptr;
  // Button faces by index; 0, 1 and 2 are used.
  std::vector<std::string> button_sprites;

  void InitSingleton() override;
  UIPopup* SpawnPopup(BuiltInType type, const std::string& title, const std::string& desc, Callback confirm,
                      Callback other, int32_t ruby_count = 0, uint8_t popup_type = 0,
                      const std::string& payment_icon = {});
  // Runs until the popup was answered and has closed (or its copy went back
  // to the pool by a dismissal that answers nothing); a caller's routine
  // can wait for it.
  engine::RoutineHandle SpawnPopupCoroutine(BuiltInType type, const std::string& title, const std::string& desc,
                                            Callback confirm, Callback other);
  void PrepareBattle() override;

  // ---- banners and floating labels ----
  UINotiBanner* banner_source = nullptr;
  UITargetState* target_source = nullptr;
  int story_noti_count() const { return _story_noti_count; }
  // A hero-story banner has hidden.
  void LowerStoryNotiCount() {
    if (_story_noti_count > 0) --_story_noti_count;
  }
  int quest_noti_count() const { return _quest_noti_count; }
  // The banners wait seconds before they show, and a sync may replace the
  // player's records meanwhile: a banner keeps its record alive, and a
  // reference row is looked up again by its key (gone: no banner).
  void SpawnNotiBanner(std::shared_ptr<const UserQuest> quest, float delay);
  void SpawnNotiBanner(std::shared_ptr<const UserTrophy> trophy, float delay);
  void SpawnNotiBanner(const RefAttendanceRewards* reward, int32_t product_type, float delay);
  void SpawnNotiBanner(std::shared_ptr<const UserAttendanceSlot> slot, float delay);
  void SpawnNotiBanner(const std::shared_ptr<UserHonorPlayerIconMission>& mission, float delay);
  void SpawnNotiBanner(const RefHonorStoryMission* mission, float delay);
  void SpawnNotiBanner(std::shared_ptr<const EventTreasureClientData> data, int32_t amount, float delay);
  void SpawnNotiBanner(const std::string& coin_sprite, int32_t amount, float delay);
  void SpawnNotiBanner(std::shared_ptr<const UserQuestDailyCastleSlot> slot, float delay);
  UINotiBanner* SpawnNotiBanner_Waiting(UserQuest* quest);
  void SetNextUnlockTime(float seconds);
  void SpawnTargetState(const std::string& title, const std::string& text, Vector2f position, uint8_t state);
  UITargetState* FindTargetState(const std::string& text) const;
  // The 1-based place of the mission among its hero's chapter (see .cpp).
  static int StoryMissionSequence(const RefHonorStoryMission& mission);

  // ---- shortage, card-pack and guild prompts ----
  UIPopupReplaceQuest* popup_replace_quest = nullptr;
  int check_full_winner_cardpack() const { return _check_full_winner_cardpack; }
  void SpawnNotEnoughRuby(Callback other);
  void SpawnnotEnoughGold();
  UIPopup* SpawnPopupPartialBuy(int32_t payment_type, int32_t amount, std::function<void()> confirm,
                                std::function<void()> other);
  void BuyPartialItem(int32_t product_type, int32_t shop_item_id, int32_t product_count);
  bool CheckFullWinnerCardPack();
  void SpawnTojoinGuild();
  void ShowReplaceQuestPopup(const std::shared_ptr<UserQuest>& user_quest);
  void SendQuestReplace();
  void ShowRankupPopup();

  // ---- review and update prompts ----
  void ShowReviewPopup();
  UIPopup* SpawnReviewPopup(uint8_t step);
  UIPopup* SpanwPopupInduceUpdates(int32_t code, InduceUpdatesType type);
  bool CheckInduceUpdates_Client(const std::string& feature_key, int32_t code);
  bool ExptionActorsPopup(int32_t hero_ref_id);
  // Only https addresses and the store's own scheme leave the game; any
  // other address is refused and logged. True when opened.
  static bool OpenOutsideURL(const std::string& url);

 private:
  void ApplyKind(UIPopup& popup, BuiltInType type, const Callback& confirm, const Callback& other,
                 int32_t ruby_count, const std::string& payment_icon);
  // A pooled copy of the template of that look under the root, inactive,
  // without buttons; null without a template.
  UIPopup* MakePopupCopy(uint8_t popup_type);
  UINotiBanner* MakeBanner(int show_animation);  // -1 off, 0 untouched, 1 on
  engine::Routine DelayedBanner(float delay, int show_animation, std::function<void(UINotiBanner&)> show);
  engine::Routine StoryBanner(int32_t mission_key, float delay);
  engine::Routine TargetStateRoutine(std::string title, std::string text, Vector2f position, uint8_t state);
  engine::Routine ReviewRoutine();

  float _next_unlock_time = 0.0f;
  int _story_noti_count = 0;
  int _quest_noti_count = 0;
  int _check_full_winner_cardpack = 0;
  std::map<std::string, UITargetState*, std::less<>> _item_map;
  std::vector<int32_t> _list_view_popup_id;
  engine::Routine PopupRoutine(BuiltInType type, std::string title, std::string desc, Callback confirm,
                               Callback other);
};
