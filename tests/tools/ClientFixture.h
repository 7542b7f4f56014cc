/*
 * Gives each test a running server and, once Start is called, a client that moves only when the
 * test runs frames. Frame is the common step: it advances the session and then the automatic
 * player, if there is one, and FramesUntil repeats it until a condition holds. Tests read the
 * outcome from the client's screens and popups and from the requests the server has recorded. Much
 * of the client's state is process-wide, so TearDown takes the client down first and then resets
 * that state for the next test.
 */
#pragma once
// The client as game_client runs it (tools/client), against the sample game
// server run in process on the loopback interface, with a fresh device
// folder per test. The player's taps come from the client's own player, or
// from the test through the screen driver.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "app/config/AppConfig.h"
#include "app/config/CDNConfig.h"
#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "net/NetworkReachability.h"
#include "net/constants/NetConst.h"
#include "net/http/HttpSettings.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "net/client/ServerStatus.h"
#include "refdata/RefDataManager.h"
#include "refdata/strings/StringManager.h"
#include "support/ScreenDriver.h"
#include "tools/client/ClientPlayer.h"
#include "tools/client/ClientScreens.h"
#include "tools/client/ClientSession.h"
#include "tools/sample_server/net/SampleGameServer.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/LocalPref.h"

namespace clienttest {

// The server writes its certificate only to a path here, so the text is obtained by writing the
// file and reading it back. The file stays in place afterwards.
inline std::string PemOf(const SampleGameServer& server, const std::filesystem::path& file) {
  server.WriteAuthorityPem(file.string());
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// SetUp starts the server but no client. Until a test calls Start, session is null and Frame,
// Driver and whatever builds on them must not be used.
class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the name, so the folder is emptied before use.
    dir_ = std::filesystem::temp_directory_path() / ("client-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    server = std::make_unique<SampleGameServer>(PROJECT_DATA_DIR);
    server->Start();
    ca_ = dir_ / "ca.pem";
    server->WriteAuthorityPem(ca_.string());
    // Copied before a client exists, so TearDown can put back whatever the test changes.
    saved_http_ = HttpSettings::current();
    engine::Application::ClearOpenedURLs();
  }
  void TearDown() override {
    // The player was built on the session's engine, so it goes first; the session goes before the
    // servers it talks to are stopped.
    player.reset();
    session.reset();
    if (server) server->Stop();
    if (other) other->Stop();
    HttpSettings::current() = saved_http_;
    CDNConfig::SetBuiltInBases("https://cdn-a.ordovane.net", "https://cdn-b.ordovane.net");
    AppConfig::Reset();
    ServerConfig::current() = ServerConfig{};
    ServerStatus::current() = ServerStatus{};
    RefDataManager::Clear();
    StringManager::ClearSystemUIStrings();
    StringManager::set_cur_language_type(StringManager::EN);
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code e;
    std::filesystem::remove_all(dir_, e);
  }

  // A client on the sample server; the player taps through when asked to.
  void Start(bool player_taps = true, bool wait_for_network = true, const std::string& language = "en") {
    ClientSession::Setup setup;
    setup.data_folder = PROJECT_DATA_DIR;
    setup.server = server->BaseUrl();
    setup.ca_file = ca_.string();
    setup.device_folder = dir_ / "device";
    setup.language = language;
    setup.wait_for_network = wait_for_network;
    session = std::make_unique<ClientSession>(setup);
    // Made after the session because it needs the session's engine. Without a player, Frame
    // advances the session alone and the test does the tapping.
    if (player_taps) player = std::make_unique<ClientPlayer>(session->engine(), false);
  }
  // Trusts a second server's authority too.
  void TrustAlso(const SampleGameServer& second) {
    // Both certificates go into the one file, replacing its content, so the first server stays
    // trusted along with the second.
    const std::string both = PemOf(*server, dir_ / "a.pem") + PemOf(second, dir_ / "b.pem");
    std::ofstream(ca_) << both;
    HttpSettings::current().ca_file = ca_.string();
  }
  void Frame() {
    session->Frame(ClientSession::kFrameSeconds);
    // The player steps after the session, so it acts on the frame just run.
    if (player) player->Step();
  }
  // Frames until the condition holds, at most `limit`; the frames it took.
  int FramesUntil(const std::function<bool()>& condition, int limit, bool real_time = false) {
    // The condition is tested before each frame, so one that already holds returns 0 and runs
    // none. With a limit of 3 it is tested before the first, second and third frame.
    for (int i = 0; i < limit; ++i) {
      if (condition()) return i;
      Frame();
      // Frames otherwise run as fast as they can; the pause lets wall-clock time pass, at least
      // one second over 200 frames.
      if (real_time) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Marks the test as failed but does not stop it; the caller gets the limit back.
    ADD_FAILURE() << "the condition never held in " << limit << " frames";
    return limit;
  }
  bool Showing(const std::string& name) const {
    for (const std::string& shown : ClientScreens::Shown()) {
      if (shown == name) return true;
    }
    return false;
  }
  static UIPopup* TopPopup() {
    UIPopupRoot* popups = UIPopupRoot::instance();
    if (popups == nullptr) return nullptr;
    // Goes from the last child to the first, so the popup added last is found first. The root's
    // two source popups are skipped even when active.
    for (int i = popups->gameObject()->childCount() - 1; i >= 0; --i) {
      engine::GameObject* child = popups->gameObject()->GetChild(i);
      auto* popup = child->GetComponent<UIPopup>();
      if (popup != nullptr && child->activeSelf() && popup != popups->popup_source &&
          popup != popups->popup_review_source) {
        return popup;
      }
    }
    return nullptr;
  }
  // An empty result means either that no popup is up or that its text is empty.
  static std::string PopupText() {
    UIPopup* popup = TopPopup();
    return popup != nullptr ? popup->text_desc->text() : std::string();
  }
  // The screen driver on the client's engine, for taps and pictures.
  screen_test::ScreenDriver Driver() { return screen_test::ScreenDriver(session->engine(), ClientSession::kFrameSeconds); }
  // Taps the newest popup's button once the popup takes input (its
  // opening has ended).
  void TapPopupButton(const std::string& label) {
    for (int i = 0; i < 40; ++i) Frame();
    UIPopup* popup = TopPopup();
    ASSERT_NE(popup, nullptr);
    for (UIPopup_Button* button : popup->button_list) {
      // The label must match the button's whole text, in the language the client was started with.
      if (button->button_text->text() == label) {
        Driver().Tap(Driver().Centre(*button->gameObject()));
        return;
      }
    }
    FAIL() << "no button " << label;
  }
  // Counts in the first server's record only; requests to other are not included.
  int Requests(int64_t id) const {
    int n = 0;
    for (const auto& r : server->answers().requests()) n += r->getLong(NetConst::Message_ID) == id ? 1 : 0;
    return n;
  }
  // Keeps overwriting the match, so the latest one remains; null if there was none.
  std::shared_ptr<MsgPackMessage> LastRequest(int64_t id) const {
    std::shared_ptr<MsgPackMessage> last;
    for (const auto& r : server->answers().requests()) {
      if (r->getLong(NetConst::Message_ID) == id) last = r;
    }
    return last;
  }

  std::unique_ptr<SampleGameServer> server;
  // Stays null unless a test creates a second server; TearDown stops it if so.
  std::unique_ptr<SampleGameServer> other;
  std::unique_ptr<ClientSession> session;
  std::unique_ptr<ClientPlayer> player;
  std::filesystem::path dir_;
  std::filesystem::path ca_;
  HttpSettings saved_http_;
};

}  // namespace clienttest
