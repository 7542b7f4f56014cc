/*
 * Gives the tutorial tests a complete world for each test: user data from a login, the director
 * with its lock, and hooks that record into members instead of reaching other screens. Requests go
 * to an in-process answer table whose reply is handed back before the transport returns. A test
 * usually stores a progress, calls Show on the director, drives it with calls and frames, and then
 * reads the director, the lock or the request log. SetUp installs several process-wide hooks and
 * singletons, and TearDown has to clear them so that nothing reaches the next test.
 */
#pragma once
// The tutorial's director and touch lock built by code on the sample popup
// root, the sample player logged in on the sample server's answer table
// (in process, its bytes written and read back as the wire would), and a
// test script of 8 main steps in place of the shipped one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "foundation/util/Util.h"
#include "refdata/RefTablesFixture.h"
#include "engine/scene/GameObject.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/SampleAnswers.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/screens/tutorial/TutorialHooks.h"
#include "ui/screens/tutorial/TutorialSamples.h"
#include "ui/screens/tutorial/TutorialSaves.h"
#include "ui/screens/tutorial/TutorialScriptLoader.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"

namespace tutorialtest {

// Eight main steps: the lobby's (five sub steps, 2 and 4 the re-entries),
// three battles, and the four after them; sub steps wait for a click
// unless they go on by themselves.
inline const char* kTestScript = R"({"main_steps": [
 {"main_step": 0, "sub_step": [{"ref_desc": "l0", "next_subStep": true}, {"ref_desc": "l1"}, {"ref_desc": "l2"},
                               {"ref_desc": "l3"}, {"ref_desc": "l4"}]},
 {"main_step": 1, "sub_step": [{"ref_desc": "b1.0"}, {"ref_desc": "b1.1", "end_delay": 1.0}, {"ref_desc": "b1.2"}]},
 {"main_step": 2, "sub_step": [{"ref_desc": "b2.0"}]},
 {"main_step": 3, "sub_step": [{"ref_desc": "b3.0"}, {"ref_desc": "b3.1"}]},
 {"main_step": 4, "sub_step": [{"ref_desc": "p4.0"}]},
 {"main_step": 5, "sub_step": [{"ref_desc": "p5.0"}]},
 {"main_step": 6, "sub_step": [{"ref_desc": "p6.0"}]},
 {"main_step": 7, "sub_step": [{"ref_desc": "end.0"}, {"ref_desc": "end.1"}]}]})";

// The path is appended as it stands, so it must begin with a slash.
inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// The interface strings with the sample server's own rows added, and the
// reference strings (the tutorial's texts among them).
inline std::vector<RefDataTableText> Strings() {
  nlohmann::ordered_json table = nlohmann::ordered_json::parse(ReadData("/refdata/RefUIString.json"));
  const nlohmann::ordered_json sample = nlohmann::ordered_json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    // A row starts with four values, the hashed code, a marker and the text twice. The loop below
    // fills it with empty strings up to the number of columns in "c", so with six columns two are
    // added.
    nlohmann::ordered_json row = {Util::MakeHashCode(code), "sample", text, text};
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  // The table is turned back into text only after the sample rows are in it.
  return {{"RefUIString", table.dump()}, {"RefString", ReadData("/refdata/RefString.json")}};
}

// The transport and the hooks capture this object, and the test framework creates a new one for
// each test. They must therefore be cleared in TearDown, before the members they use are
// destroyed.
class TutorialTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    uitest::PopupTest::SetUp();
    reftest::LoadFresh(Strings());
    quiet_ = std::make_unique<engine::LogCapture>();
    LocalPref::InitSingleton(*engine.CreateGameObject("LocalPref"));
    LocalPref::SetAccountHook([] { return LocalPrefAccount{true, "http://tutorial.test", 7001}; });
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    answers->SetNewPlayer(true);
    HttpClient::SetTransport([this](const std::string&, std::shared_ptr<MsgPackMessage> request, bool,
                                    HttpClient::Callback on_reply) {
      // The reply is encoded and decoded again, so a test sees only what survives the message
      // format.
      const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
      on_reply(MsgPackMessage::Read(bytes));
    });
    Login();
    screens = TutorialSamples::Build(*ui_root, "");
    TutorialScriptLoad load = LoadTutorialScript(kTestScript);
    // The script is moved from the load result just below, so a failed load has to stop here
    // first.
    ASSERT_TRUE(load.ok()) << load.error;
    Director().BindScript(std::move(load.script), *ui_root);
    Director().InitSingleton();
    Lock().InitSingleton();
    // Only the battle page's state is answered. For any other name the caller gets back its own
    // value for an absent answer.
    TutorialHooks::Get().ask = [this](std::string_view name, int absent) {
      if (name == "UIMainBattle.Active") return battle_page_active ? 1 : 0;
      return absent;
    };
    TutorialHooks::Get().attribution_event = [this](std::string_view token) { attribution.emplace_back(token); };
    // No popup is opened. The retry function is kept, empty until one is offered, and a test calls
    // it in place of the player.
    TutorialHooks::Get().retry_popup = [this](std::function<void()> retry) { retry_offered = std::move(retry); };
    skip_was = ServerConfig::current().skip_tutorial;
    ServerConfig::current().skip_tutorial = false;
  }
  void TearDown() override {
    ServerConfig::current().skip_tutorial = skip_was;
    // Drops a stage save that a test left waiting for its retry, while the transport is still
    // installed.
    TutorialSaves::Supersede();
    TutorialHooks::Get() = {};
    HttpClient::SetTransport(nullptr);
    UserDataManager::DestroyInstance();
    LocalPref::SetAccountHook(nullptr);
    uitest::PopupTest::TearDown();
  }
  // The login calls the answer table directly instead of going through HttpClient, but still takes
  // the reply through its bytes.
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  UITutorial_TEST& Director() { return *screens.director; }
  UITargetLock& Lock() { return *screens.lock; }
  // Changes the client's record only, not the server's, and needs a login to have created that
  // record. Tests call Show afterwards so that the director takes it up.
  void SetStored(int32_t step_seq) { UserDataManager::instance().tutorial()->step_seq = step_seq; }
  std::vector<std::shared_ptr<MsgPackMessage>> Sent(int32_t message_id) const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : answers->requests()) {
      if (r->getLong(NetConst::Message_ID) == message_id) out.push_back(r);
    }
    return out;
  }
  // Lists the saves in the order they were sent. Refused attempts are included, so a save refused
  // once and then taken appears twice.
  std::vector<int64_t> SavedSeqs() const {
    std::vector<int64_t> seqs;
    for (const auto& r : Sent(MessageID::TutorialStepSequence_Save)) seqs.push_back(r->getLong("seq"));
    return seqs;
  }
  // Refuses the next `n` saves with an error; the ones after succeed.
  void RefuseSaves(int n) {
    // The count is held through a shared pointer, so the handler can lower it from a const call
    // and copies of the handler share it.
    auto left = std::make_shared<int>(n);
    answers->SetOverride(MessageID::TutorialStepSequence_Save, [left](const MsgPackMessage&) -> std::shared_ptr<MsgPackMessage> {
      // A null result leaves the request to the table's normal answer. With n = 2, two saves are
      // refused and the third is answered as usual.
      if (*left <= 0) return nullptr;
      --*left;
      return MsgPackMessage::createFail(500, std::string("refused"));
    });
  }
  // One frame is 0.02 s, so 50 of them make a second of delay.
  void Step(int frames = 1) { Frames(frames); }

  std::unique_ptr<engine::LogCapture> quiet_;
  std::unique_ptr<SampleAnswers> answers;
  TutorialSamples::Screens screens;
  screen_test::ScreenDriver ui{engine};
  bool battle_page_active = true;
  std::vector<std::string> attribution;
  std::function<void()> retry_offered;
  bool skip_was = false;
};

}  // namespace tutorialtest
