#pragma once
// The popup factory: a caller names a built-in kind, a title, a text and up
// to two callbacks; the factory takes a pooled copy of the message popup,
// fills in that kind's buttons, labels and back-key action and opens it.
// Every button and back-key action plays the touch sound and hides the
// popup before it calls the caller's action, so an action may open the next
// popup. Each call opens a new copy above the earlier ones.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "ui/framework/UISingleton.h"

class UIPopup;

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
  };
  static Hooks& hooks() {
    static Hooks h;
    return h;
  }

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

 private:
  void ApplyKind(UIPopup& popup, BuiltInType type, const Callback& confirm, const Callback& other,
                 int32_t ruby_count, const std::string& payment_icon);
  engine::Routine PopupRoutine(BuiltInType type, std::string title, std::string desc, Callback confirm,
                               Callback other);
};
