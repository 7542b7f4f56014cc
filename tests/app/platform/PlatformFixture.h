/*
 * Gives each platform test a fresh world and keeps a record of what the adapters did to it. The
 * constructor resets the fakes, fills in the settings, installs the interface hooks and an HTTP
 * transport that answers within the call, then loads the texts. A test acts, calls Drain() to let
 * queued events arrive, and reads the recorded members. The hooks and the transport point at the
 * fixture, so the destructor takes them out before those members die.
 */
#pragma once
// An engine on a manual clock with the device preferences, a game-server
// client whose requests are kept and answered by a script, every platform
// fake reset, and the interface hooks recording what they were asked.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/PlatformSettings.h"
#include "app/platform/PlatformUi.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/app/Application.h"
#include "engine/app/DeviceState.h"
#include "net/http/MsgPackMessage.h"
#include "net/constants/NetConst.h"
#include "net/client/HttpClient.h"
#include "platform/AndroidBridge.h"
#include "platform/Attribution.h"
#include "platform/CommunitySdk.h"
#include "platform/LocalNotifications.h"
#include "platform/Offerwall.h"
#include "platform/PlatformEvents.h"
#include "platform/PushService.h"
#include "platform/SignIn.h"
#include "platform/Store.h"
#include "platform/VideoAds.h"
#include "platform/VideoCapture.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/RefUIString.h"
#include "refdata/strings/StringManager.h"
#include "support/EngineJobsFixture.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"

namespace platform_test {

// The constructor loads these for all tests. An adapter that looks up a further text needs its id
// here or an AddUIString call in the test.
inline constexpr const char* kTextIds[] = {
    "ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_TITLE", "ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_DESC",
    "ERROR_PURCHASE_CANNOT_COMPLETE_ALL_STEP_BUTTON", "POPUP_REPAY_TITLE", "POPUP_REPAY_DESC", "SHOP_CASHSHOP_TAB_RUBY",
    "SHOP_MONTH_VIP1", "SKIN_EMOTICON_TITLE", "ERROR_AD_TITLE", "ERROR_AD_DESC", "POPUP_COMMON_TITLE",
    "ERROR_SERVER_AD_ONLY_WIFI", "UI_OPTION_ACCOUNT_TITLE", "BIND_ACCOUNT_SUCCESS_NEED_RELOGIN",
    "BIND_ACCOUNT_SUCCESS"};

// The request is shared rather than copied out, so a test can still read its fields after the
// reply was handled.
struct SentRequest {
  int32_t message_id = 0;
  std::shared_ptr<MsgPackMessage> request;
};

class PlatformFixture : public testing_support::EngineJobsFixture {
 protected:
  PlatformFixture() {
    ResetFakes();
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine::DeviceState::Reset();
    // The preferences live on a game object, so the engine of the base fixture has to exist first.
    LocalPref::InitSingleton(*engine_.CreateGameObject("LocalPref"));
    PlatformSettings::current() = PlatformSettings{};
    PlatformSettings& settings = PlatformSettings::current();
    settings.offerwall_sdk_key = "TEST-OFFERWALL-KEY";
    settings.revenue_event_token = "TESTREV";
    settings.battle_count_tokens = {"TOK1", "TOK2", "TOK3", "TOK4", "TOK5"};
    settings.community_client_id = "TEST-CLIENT-ID";
    settings.community_client_secret = "TEST-SECRET";
    InstallUi();
    // The reply is delivered before the send returns, so no frame has to pass between a request
    // and its callback. reply_result_ is read at each request and may change between two of them.
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      sent_.push_back({static_cast<int32_t>(request->getLong(NetConst::Message_ID)), request});
      auto reply = std::make_shared<MsgPackMessage>();
      reply->put(NetConst::Message_Result, MsgPackValue(int32_t{reply_result_}));
      // Runs after the result code is in place and just before delivery, so a script can add to a
      // reply that already has its result.
      if (reply_with_) reply_with_(*request, *reply);
      on_reply(reply);
    });
    HttpClient::instance();
    // Each text the adapters look up reads as its own id.
    for (const char* id : kTextIds) AddUIString(id, id);
  }
  ~PlatformFixture() override {
    HttpClient::SetTransport(nullptr);
    // Takes out all reference rows, including those that derived fixtures wrote straight into the
    // tables.
    RefDataManager::Clear();
    PlatformUi::current() = PlatformUi{};
    PlatformSettings::current() = PlatformSettings{};
    UserDataManager::DestroyInstance();
    engine::Application::SetSystemLanguage(engine::SystemLanguage::English);
    engine::DeviceState::Reset();
    ResetFakes();
  }

  // Run at both ends of a test, since the fakes keep static state. A new platform fake has to be
  // added here, or what one test leaves in it shows up in the next.
  static void ResetFakes() {
    platform::PlatformEvents::Clear();
    platform::LocalNotifications::Reset();
    platform::PushService::Reset();
    platform::SignIn::Reset();
    platform::AndroidBridge::Reset();
    platform::VideoCapture::Reset();
    platform::Store::Reset();
    platform::VideoAds::Reset();
    platform::Offerwall::Reset();
    platform::Attribution::Reset();
    platform::Facebook::Reset();
    platform::CommunitySdk::Reset();
  }

  // The hooks only record. Nothing is confirmed by itself: a test runs the stored action when it
  // wants the player to press a button.
  void InstallUi() {
    PlatformUi& ui = PlatformUi::current();
    ui.show_lock = [this] { ++lock_depth_; ui_.push_back("lock"); };
    // Hiding drops the depth to zero instead of counting down, so two shows followed by one hide
    // leave the screen unlocked.
    ui.hide_lock = [this] { lock_depth_ = 0; ui_.push_back("unlock"); };
    ui.ok_popup = [this](const std::string& title, const std::string& text, PlatformUi::Action confirm) {
      popups_.push_back(title + "/" + text);
      popup_confirms_.push_back(std::move(confirm));
    };
    // The action is dropped here, so popups_ and popup_confirms_ can run out of step. After one
    // such popup and one plain one, popups_[1] goes with popup_confirms_[0].
    ui.ok_popup_button = [this](const std::string& title, const std::string& text, const std::string& button,
                                PlatformUi::Action) { popups_.push_back(title + "/" + text + "/" + button); };
    ui.set_mute_bgm = [this](bool mute) { ui_.push_back(mute ? "mute" : "unmute"); };
    ui.show_consent_popup = [this](int type, PlatformUi::Action yes, PlatformUi::Action no) {
      ui_.push_back("consent " + std::to_string(type));
      // Only the latest consent popup is kept; a second one replaces both actions.
      consent_yes_ = std::move(yes);
      consent_no_ = std::move(no);
    };
    ui.show_consent_warn = [this](int type) { ui_.push_back("warn " + std::to_string(type)); };
    ui.winner_cardpack_send_reduce_key = [this] { rewards_.push_back("winner"); };
    ui.quest_send_complete_double = [this] { rewards_.push_back("quest double"); };
    ui.send_quest_replace = [this] { rewards_.push_back("quest replace"); };
    ui.lucky_spin_succeeded = [this] { rewards_.push_back("lucky spin"); };
    ui.lucky_spin_btn_off = [this] { ui_.push_back("spin button off"); };
    ui.quest_enable_reward_buttons = [this] { ui_.push_back("quest buttons on"); };
  }

  // Frames until the platform events are all handled.
  void Drain(int frames = 3) {
    // Each round hands out the queued events and then runs one frame, so an event raised during a
    // frame is taken in the next round. A longer chain of events needs a higher count.
    for (int i = 0; i < frames; ++i) {
      platform::PlatformEvents::Drain();
      engine_.Tick(1.0 / 60.0);
    }
  }

  std::vector<int32_t> SentIds() const {
    std::vector<int32_t> ids;
    for (const SentRequest& sent : sent_) ids.push_back(sent.message_id);
    return ids;
  }

  void LogIn() {
    HttpClient::instance().Login([](auto) {});
    // Drops what the login itself sent, so that SentIds() starts with the test's own requests.
    sent_.clear();
  }

  // Rows are keyed by the hash of the code, so adding a code again replaces its text, the default
  // from kTextIds included. Only the English column is filled, which matches the system language
  // set in the constructor.
  static void AddUIString(std::string_view code, const std::string& text) {
    auto row = std::make_shared<RefUIString>();
    row->id = Util::MakeHashCode(code);
    row->en = text;
    RefDataManager::ref_datas()[std::string(RefUIString::Type().name)][row->id] = row;
  }

  static void SetClientConfig(std::string_view name, float value) {
    auto row = std::make_shared<RefClientConfig>();
    row->id = Util::MakeHashCode(name);
    row->n_value = value;
    RefDataManager::ref_datas()[std::string(RefClientConfig::Type().name)][row->id] = row;
  }

  // The player data in memory, as a login would leave it (the manager hands
  // out its record slots read-only; they are plain members).
  static UserGameData& SetGameData(int32_t user_id, int32_t castle_level = 1) {
    auto data = std::make_shared<UserGameData>();
    data->user_id = user_id;
    data->castle_level = castle_level;
    const_cast<std::shared_ptr<UserGameData>&>(UserDataManager::instance().game_data()) = data;
    return *data;
  }

  int32_t reply_result_ = 1;
  // May stay empty, in which case a reply carries nothing but the result code.
  std::function<void(const MsgPackMessage& request, MsgPackMessage& reply)> reply_with_;
  std::vector<SentRequest> sent_;
  std::vector<std::string> ui_;
  std::vector<std::string> popups_;
  std::vector<PlatformUi::Action> popup_confirms_;
  std::vector<std::string> rewards_;
  PlatformUi::Action consent_yes_, consent_no_;
  int lock_depth_ = 0;
};

}  // namespace platform_test
