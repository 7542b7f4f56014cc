#pragma once
// An interface with the sample popup root, the back-button manager and the
// pointer path, on a manual clock; texts from the sample interface strings.
// Everything is reached by taps and keys through the engine's input.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/app/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/strings/StringManager.h"
#include "support/ScreenDriver.h"
#include "ui/framework/UISingleton.h"
#include "ui/framework/back/BackButtonManager.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"

namespace uitest {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.clock = &clock;
    return o;
  }
  void SetUp() override {
    UISingletonFactory::Clear();
    engine::Application::ClearQuitRequest();
    StringManager::set_cur_language_type(StringManager::EN);
    StringManager::ClearSystemUIStrings();
    StringManager::initLegacy();
    reftest::LoadFresh({{"RefUIString", ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefUIString.json")}});
    events = &engine::EventSystem::Ensure();
    ui_root = PopupSamples::BuildUIRoot(engine.screen().width, engine.screen().height);
    popups = PopupSamples::BuildPopupRoot(*ui_root);
    UISingletonBase::InitSingletons(*ui_root);
    BackButtonManager::InitSingleton(*engine.CreateGameObject("Back"));
  }
  void TearDown() override {
    UISingletonFactory::Clear();
    UIPopupRoot::hooks() = {};
    engine::Application::ClearQuitRequest();
    StringManager::ClearSystemUIStrings();
    RefDataManager::Clear();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(0.02);
  }
  // Long enough for an open or a close to finish.
  void Settle() { Frames(40); }

  static Vector2f Centre(const engine::GameObject& o) {
    const auto corners = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // The screen test driver's tap: down a frame, up a frame.
  void Tap(const engine::GameObject& o) { screen_test::ScreenDriver(engine).Tap(o); }
  void Back() {
    engine.input().PressKey(engine::KeyCode::Escape);
    Frames(1);
    engine.input().ReleaseKey(engine::KeyCode::Escape);
    Frames(1);
  }
  // A popup whose answers go into the log.
  UIPopup* Open(UIPopupRoot::BuiltInType type, const std::string& title = "Title", int32_t ruby = 0,
                uint8_t look = 0, const std::string& icon = {}) {
    return popups->SpawnPopup(
        type, title, "Text", [this](UIPopup&) { log.push_back("confirm"); },
        [this](UIPopup&) { log.push_back("other"); }, ruby, look, icon);
  }
  std::vector<std::string> Labels(const UIPopup& p) const;
  std::vector<std::string> Faces(const UIPopup& p) const;
  // Open copies under the popup root, oldest first.
  std::vector<UIPopup*> OpenPopups() const {
    std::vector<UIPopup*> open;
    for (int i = 0; i < popups->gameObject()->childCount(); ++i) {
      engine::GameObject* child = popups->gameObject()->GetChild(i);
      auto* p = child->GetComponent<UIPopup>();
      if (p != nullptr && child->activeSelf() && p != popups->popup_source && p != popups->popup_review_source) {
        open.push_back(p);
      }
    }
    return open;
  }

  engine::ManualClock clock;
  engine::Engine engine;
  engine::EventSystem* events = nullptr;
  engine::GameObject* ui_root = nullptr;
  UIPopupRoot* popups = nullptr;
  std::vector<std::string> log;
};

}  // namespace uitest
