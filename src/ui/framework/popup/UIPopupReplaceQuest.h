#pragma once
// Offers to replace one of the player's quests by another, for free while
// free replacements are left, or by watching a rewarded video once its
// cool-down has run out. Both buttons count down once a second while they
// are unavailable.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/framework/UIBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class BackButtonHandler;
class MsgPackMessage;
class RefQuest;
class UIBlurredBackground;
struct UserQuest;

class UIPopupReplaceQuest : public UIBase {
 public:
  static constexpr int32_t kPayFree = 0;
  static constexpr int32_t kPayAd = 1;
  static constexpr int32_t kRewardQuestReplace = 3;

  // What stands between the popup and the services it reaches, each with
  // its default: the game-server client, the video adapter and the quest
  // detail screen (not built yet: nothing). The player data is read and
  // written directly.
  struct Hooks {
    std::function<void(int32_t slot_id, int32_t ref_id, int32_t seq, int32_t pay_type,
                       std::function<void(std::shared_ptr<MsgPackMessage>)>)>
        quest_renew_now;
    std::function<void(int32_t reward_kind, std::function<void()> cancel)> show_video;
    std::function<void()> hide_quest_detail;
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

  UIBlurredBackground* background = nullptr;
  engine::Text* text_title = nullptr;
  engine::Text* text_desc = nullptr;
  engine::Text* text_btn_free = nullptr;
  engine::Text* text_btn_ad = nullptr;
  engine::Button* btn_close = nullptr;
  engine::Button* btn_replace_free = nullptr;
  engine::Button* btn_replace_ad = nullptr;

  using UIBase::Show;
  void Show(std::shared_ptr<UserQuest> user_quest);
  void Setup(std::shared_ptr<UserQuest> user_quest);
  void RefreshState();
  void RefreshADInfo();
  void OnClickClose();
  void Hide() override;
  void OnBtnReplaceQuestFree();
  void OnBtnReplaceQuestAd();
  void SendRenewMsg();
  void SetBackButtonHandler(std::function<void()> action);
  void Update() override;

  // A button is greyed when every image under it uses the grayscale material.
  static bool IsGreyed(const engine::Button& button);

 private:
  void Replace(int32_t pay_type);
  static void SetButtonState(engine::Button* button, bool usable);
  float Now() const;

  BackButtonHandler* backbutton_handler = nullptr;
  std::shared_ptr<UserQuest> _user_quest;
  const RefQuest* _next_ref_quest = nullptr;
  int32_t _next_seq = 0;
  float _next_update_time = 0.0f;
  float _next_refresh_ad_time = 0.0f;
};
