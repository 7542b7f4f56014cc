#pragma once
// The start-up screens on the sample popup root (PopupTestFixture.h), with
// the preference store, a game-server client whose calls the test answers,
// and a fixed time zone. The steps are run as routines on the start-up
// screen; everything else is reached by taps through the engine's input.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/AppConfig.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/client/ServerStatus.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "platform/DeviceTimeZone.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/startup/StartupSamples.h"
#include "ui/screens/startup/UIChooseAccount.h"
#include "ui/screens/startup/UICBT_Noti.h"
#include "ui/screens/startup/UISelectServer.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/LocalPref.h"

namespace startuptest {

class StartupTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    platform::DeviceTimeZone::SetFixedOffset(std::chrono::seconds(0));
    AppConfig::Reset();
    ServerConfig::current() = ServerConfig{};
    ServerStatus::current() = ServerStatus{};
    UIStartup::hooks() = {};
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    screens = StartupSamples::BuildStartupScreens(*ui_root);
    for (UISingletonBase* screen : std::initializer_list<UISingletonBase*>{
             screens.startup, screens.select_server, screens.choose_account, screens.cbt_noti}) {
      screen->InitSingleton();
    }
    startup = screens.startup;
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      sent.push_back(request);
      const int64_t id = request->getLong(NetConst::Message_ID);
      on_reply(answer ? answer(id, *request) : Reply(1));
    });
    engine::Application::ClearOpenedURLs();
  }
  void TearDown() override {
    HttpClient::SetTransport(nullptr);
    UIStartup::hooks() = {};
    platform::DeviceTimeZone::SetFixedOffset(std::nullopt);
    AppConfig::Reset();
    uitest::PopupTest::TearDown();
  }

  static std::shared_ptr<MsgPackMessage> Reply(int32_t result) {
    auto reply = std::make_shared<MsgPackMessage>();
    reply->put(NetConst::Message_Result, MsgPackValue(result));
    return reply;
  }
  // Starts a routine on the start-up screen; `done` turns true at its end.
  std::shared_ptr<bool> Run(engine::Routine routine) {
    auto done = std::make_shared<bool>(false);
    // The screen hosts the steps: it is up while the chain runs.
    startup->Show();
    startup->StartCoroutine(Finish(std::move(routine), done));
    return done;
  }
  static engine::Routine Finish(engine::Routine routine, std::shared_ptr<bool> done) {
    co_await std::move(routine);
    *done = true;
  }
  bool Shown(const engine::GameObject* o) const { return o != nullptr && o->activeInHierarchy(); }
  // The child of `parent` named `name`.
  static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
      if (parent.GetChild(i)->name() == name) return parent.GetChild(i);
    }
    return nullptr;
  }
  // The button that holds a check mark.
  static engine::GameObject* Box(engine::GameObject* mark) { return mark->parent(); }
  // The text of the newest open popup ("" when none).
  std::string PopupText() const {
    std::vector<UIPopup*> open = OpenPopups();
    return open.empty() ? std::string() : open.back()->text_desc->text();
  }
  // Taps the newest popup's button with that label.
  void TapPopupButton(const std::string& label) {
    std::vector<UIPopup*> open = OpenPopups();
    ASSERT_FALSE(open.empty());
    for (UIPopup_Button* button : open.back()->button_list) {
      if (button->button_text->text() == label) {
        Tap(*button->gameObject());
        return;
      }
    }
    FAIL() << "no button " << label;
  }
  int SentCount(int64_t message_id) const {
    int n = 0;
    for (const auto& r : sent) n += r->getLong(NetConst::Message_ID) == message_id ? 1 : 0;
    return n;
  }

  StartupSamples::Screens screens;
  UIStartup* startup = nullptr;
  std::function<std::shared_ptr<MsgPackMessage>(int64_t id, const MsgPackMessage& request)> answer;
  std::vector<std::shared_ptr<MsgPackMessage>> sent;
};

}  // namespace startuptest
