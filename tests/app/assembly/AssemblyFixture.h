#pragma once
// The client as the program assembles it: the assembly installed, the root
// created and run through its start-up on a manual clock, with the sample
// reference strings (plus a test's own rows) and, where a test needs
// replies, the loopback game server as the game server. Frames run until
// something has happened, bounded in real time.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/MainControl.h"
#include "app/assembly/ClientAssembly.h"
#include "engine/time/Clock.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/app/DeviceState.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/Util.h"
#include "net/http/ServerConfig.h"
#include "net/client/HttpClient.h"
#include "refdata/RefTablesFixture.h"
#include "refdata/strings/StringManager.h"
#include "support/LoopbackGameServer.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"

namespace assembly_test {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The sample RefUIString table with rows of code -> English text added.
inline std::string UIStringsWith(const std::map<std::string, std::string>& rows) {
  std::string json = ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefUIString.json");
  const size_t end = json.rfind(']');
  std::string extra;
  for (const auto& [code, en] : rows) {
    extra += ",\n[" + std::to_string(Util::MakeHashCode(code)) + ", \"test\", \"\", \"" + en +
             "\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"]";
  }
  json.insert(end, extra);
  return json;
}

class AssemblyTest : public ::testing::Test {
 protected:
  AssemblyTest() : engine(Options()) {}
  engine::EngineOptions Options() {
    dir = std::filesystem::temp_directory_path() / ("assembly-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::EngineOptions o;
    o.clock = &clock;
    o.persistent_root = dir / "persistent";
    o.cache_root = dir / "cache";
    return o;
  }
  void SetUp() override {
    engine::DeviceState::Reset();
    StringManager::set_cur_language_type(StringManager::EN);
    assembly = &ClientAssembly::Install(engine, PROJECT_DATA_DIR);
    // The start-up chain is the start-up screen's tests' (it would fetch
    // the remote configuration); these start the root only.
    assembly->hooks().launch = nullptr;
  }
  void TearDown() override {
    // No call may be in flight when the job service goes: its pooled call
    // would never come back. A poll due in the answering frames sends one
    // more: answer again until a round sends nothing.
    for (int round = 0; round < 10; ++round) {
      const size_t sent = server.requests().size();
      AnswerEveryCall();
      if (server.requests().size() == sent) break;
    }
    HttpClient::SetTransport(nullptr);
    ServerConfig::current() = ServerConfig{};
    ClientAssembly::Uninstall();
    StringManager::ClearSystemUIStrings();
    RefDataManager::Clear();
    std::error_code e;
    std::filesystem::remove_all(dir, e);
  }

  // Creates the root and runs its start-up to the launch; its game-server
  // client then talks to the loopback server.
  MainControl* StartRoot() {
    root = engine.CreateGameObject("MainControl")->AddComponent<MainControl>();
    for (int i = 0; i < 300 && root->startup_state() < 3; ++i) engine.Tick(1.0 / 60.0);
    EXPECT_EQ(root->startup_state(), 3);
    ServerConfig::current().server_url = server.BaseUrl();
    HttpClient::instance().prepareServerUrl(nullptr);
    return root;
  }
  // Frames until the loopback server has answered every request and the
  // answers have reached their callbacks.
  void AnswerEveryCall() {
    RunUntil([this] { return server.answered() >= static_cast<int>(server.requests().size()); });
    for (int i = 0; i < 30; ++i) {
      engine.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void UseUIStrings(const std::map<std::string, std::string>& rows) {
    reftest::LoadTables({{"RefUIString", UIStringsWith(rows)}});
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(1.0 / 60.0);
  }
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // A login, then the records of `user` (the members of "/user") as the
  // server's sync data.
  static void Login(const std::string& user) {
    UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})")));
    UserDataManager::instance().SyncData(
        logintest::PackNode(nlohmann::ordered_json::parse(R"({"/user":)" + user + "}")).get());
  }
  // A reply with `result` whose sync data holds the members of "/user".
  static std::shared_ptr<MsgPackMessage> SyncReply(int32_t result, const std::string& user) {
    MsgPackMessage reply;
    reply.put("result", MsgPackValue(result));
    reply.put("sync_data", logintest::PackValue("sync_data", nlohmann::ordered_json::parse(R"({"/user":)" + user + "}")));
    return MsgPackMessage::Read(reply.Write());
  }

  // Open popup copies under the popup root, oldest first.
  static std::vector<UIPopup*> OpenPopups() {
    std::vector<UIPopup*> open;
    UIPopupRoot* popups = UIPopupRoot::instance();
    for (int i = 0; popups != nullptr && i < popups->gameObject()->childCount(); ++i) {
      engine::GameObject* child = popups->gameObject()->GetChild(i);
      auto* p = child->GetComponent<UIPopup>();
      if (p != nullptr && child->activeSelf() && p != popups->popup_source && p != popups->popup_review_source) {
        open.push_back(p);
      }
    }
    return open;
  }
  // Active notices under the notice layer.
  static std::vector<UIInform_Item*> Notices() {
    std::vector<UIInform_Item*> shown;
    UIInform* inform = UIInform::instance();
    for (int i = 0; inform != nullptr && i < inform->gameObject()->childCount(); ++i) {
      engine::GameObject* child = inform->gameObject()->GetChild(i);
      if (child->activeSelf() && child->GetComponent<UIInform_Item>() != nullptr) {
        shown.push_back(child->GetComponent<UIInform_Item>());
      }
    }
    return shown;
  }

  std::filesystem::path dir;
  engine::ManualClock clock;
  engine::Engine engine;
  ClientAssembly* assembly = nullptr;
  MainControl* root = nullptr;
  testing_support::LoopbackGameServer server;
};

}  // namespace assembly_test
