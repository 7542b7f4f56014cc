/*
 * Drives the real spin screen end to end: taps go through the UI, requests travel over HTTP to a
 * loopback server, and replies come back through the sync data into the screen. `SetUp` leaves the
 * player logged in and the hooks installed, but the screen closed, so a test can still change the
 * roulette row or the server's reply before `Open`. A test then usually taps the shown button,
 * calls `Await` for the reply and `SpinToEnd` for the wheel and fly-in. Engine frames advance only
 * inside the helpers that tick, and what the spin asks of the lobby piles up in the recording
 * fields for the test to compare.
 */
#pragma once
// The lucky spin on the sample popup root with the screen lock, against the
// loopback game server answering as the sample server does (the sample
// player's wheel of eight slots, a free spin left, three spins towards a
// bonus every five); a test replaces one reply with `Answer` or `Refuse`.
// The spin's hooks record what it asks of the lobby: count-ups, icons for
// the castle tab, videos, sounds, banners.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/jobs/AsyncJobManager.h"
#include "foundation/util/Util.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "net/http/ServerConfig.h"
#include "net_client/ClientFixture.h"
#include "refdata/RefTablesFixture.h"
#include "support/LoopbackGameServer.h"
#include "support/ScreenDriver.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "tools/sample_server/SampleAnswers.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/events/EventHooks.h"
#include "ui/screens/events/EventSamples.h"
#include "ui/screens/events/spin/LuckySpinRules.h"
#include "ui/screens/events/spin/UILuckySpin.h"
#include "ui/screens/events/spin/UILuckySpin_item.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/events/RouletteAttendanceData.h"

namespace spintest {

using json = nlohmann::ordered_json;

// The path is appended without a separator, so it has to begin with a slash.
inline std::string ReadData(const std::string& path) { return uitest::ReadFile(std::string(PROJECT_DATA_DIR) + path); }

// Adds the sample server's strings to the shipped string table, so that codes found only there
// resolve too. Each new row begins with the hash of its code, and the same text fills both text
// cells.
inline RefDataTableText UiStrings() {
  json table = json::parse(ReadData("/refdata/RefUIString.json"));
  const json sample = json::parse(ReadData("/sample_server/refdata_rows.json"))["RefUIString"];
  for (const auto& [code, text] : sample.items()) {
    json row = {Util::MakeHashCode(code), "sample", text, text};
    // Rows are matched to the columns by position, so a new row is padded to the full width: with
    // ten columns, four cells are filled and six empty ones follow.
    for (size_t i = row.size(); i < table["c"].size(); ++i) row.push_back("");
    table["r"].push_back(row);
  }
  return {"RefUIString", table.dump()};
}

class LuckySpinTest : public uitest::PopupTest {
 protected:
  struct Count {
    int32_t type;
    std::vector<int32_t> steps;
    std::vector<int64_t> totals;
  };
  // An empty component whose only use is to give the `routine_host` hook something to return.
  struct testing_host : engine::Component {};

  // The order matters. The tables are loaded before the screens are built, the sample answers
  // exist before `Login` asks them for a reply, and the spin reads its user data last, when both
  // the tables and the player's record are in place. A test that replaces either one afterwards
  // has to call `InitUserData` again.
  void SetUp() override {
    uitest::PopupTest::SetUp();
    AsyncJobManager::InitSingleton();
    quiet_ = std::make_unique<engine::LogCapture>();
    reftest::LoadFresh({UiStrings(), {"RefRoulette", ReadData("/refdata/RefRoulette.json")},
                        {"RefRouletteBoardByWeight", ReadData("/refdata/RefRouletteBoardByWeight.json")},
                        {"RefRouletteBonus", ReadData("/refdata/RefRouletteBonus.json")},
                        {"RefActor", ReadData("/refdata/RefActor.json")}, {"RefString", ReadData("/refdata/RefString.json")}});
    PopupSamples::BuildScreenLock(*ui_root)->GetComponent<UIScreenLock>()->InitSingleton();
    ui.Get("NetworkLoading").GetComponent<UINetworkLoading>()->InitSingleton();  // hidden until asked for
    screens = EventSamples::Build(*ui_root);
    spin().InitSingleton();
    UserDataManager::DestroyInstance();
    UserDataManager::instance().Init();
    answers = std::make_unique<SampleAnswers>(PROJECT_DATA_DIR);
    Login();
    game.SetAnswer(MessageID::RouletteConsume, [this](const MsgPackMessage& r) { return answers->Call(r); });
    // Starts from a default configuration, so that no setting from an earlier test survives beside
    // the loopback address.
    ServerConfig::current() = ServerConfig{};
    ServerConfig::current().server_url = game.BaseUrl();
    HttpClient::SetHost(&host);
    HttpClient::instance().prepareServerUrl(nullptr);
    InstallHooks();
    spin().InitUserData();
  }
  void TearDown() override {
    // Lets the server finish every request it has received, because its handler uses `answers` and
    // the client may still be waiting for the reply. The wait gives up after the default limit
    // without failing the test.
    RunUntil([&] { return game.answered() == static_cast<int>(game.requests().size()); });
    // The hooks capture this fixture and its icons, so they are cleared before the fixture goes
    // away.
    EventHooks::Get() = {};
    HttpClient::SetHost(nullptr);
    ServerConfig::current() = ServerConfig{};
    UserDataManager::DestroyInstance();
    quiet_.reset();
    AsyncJobManager::DestroySingleton();
    uitest::PopupTest::TearDown();
  }

  UILuckySpin& spin() { return *screens.lucky_spin; }

  void InstallHooks() {
    EventHooks& h = EventHooks::Get();
    host_object = engine.CreateGameObject("LobbyHost");
    auto* routine_host = host_object->AddComponent<testing_host>();
    h.routine_host = [routine_host]() -> engine::Component* { return routine_host; };
    // Where icons land: the account bar's gold and ruby and the castle tab.
    engine::GameObject* bar = WidgetSamples::Rect("Bar", ui_root, {0, 700}, {900, 80});
    gold_icon = WidgetSamples::Panel("Gold", bar, {-300, 0}, {50, 50}, {1, 0.8f, 0.2f, 1});
    ruby_icon = WidgetSamples::Panel("Ruby", bar, {300, 0}, {50, 50}, {0.9f, 0.2f, 0.4f, 1});
    castle_icon = WidgetSamples::Panel("CastleTab", ui_root, {-400, -700}, {60, 60}, {0.5f, 0.5f, 0.9f, 1});
    // Types from 30 upwards get the ruby icon and lower ones the gold icon: 10 flies to gold, 30
    // and 31 to ruby.
    h.account_icon = [this](int32_t type) { return &(type >= 30 ? ruby_icon : gold_icon)->transform(); };
    h.menu_castle_icon = [this] { return &castle_icon->transform(); };
    h.account_count_up = [this](int32_t type, const std::vector<int32_t>& steps, const std::vector<int64_t>& totals) {
      counts.push_back({type, steps, totals});
    };
    // Several hooks write to the one `log`, so a test can check their order relative to each
    // other, not just that they were called.
    h.account_lock_save = [this] { log.push_back("account_lock"); };
    h.account_product_stop = [this] { log.push_back("account_stop"); };
    h.menu_buttons_enable = [this](bool on) { log.push_back(on ? "menu_on" : "menu_off"); };
    h.menu_move_icon_count = [this](int n) { menu_icons.push_back(n); };
    h.daily_quest_banner = [this] { log.push_back("quest_banner"); };
    h.prepare_card_state = [this] { log.push_back("prepare_cards"); };
    h.play_sound = [this](std::string_view name, int) {
      // The wheel's rotation sound is left out, so `sounds` holds only the other effects.
      if (name != "luckyspin_rotate") sounds.emplace_back(name);
    };
    // Plays nothing and calls nothing back. The test decides the outcome by calling
    // `video_watched` or `video_cancel`, and each new request replaces the callbacks of the one
    // before.
    h.show_video = [this](EventHooks::Action watched, EventHooks::Action cancel) {
      ++videos;
      video_watched = std::move(watched);
      video_cancel = std::move(cancel);
    };
  }

  // Skips HTTP and asks the sample answers directly. The reply is still written to bytes and read
  // back, so the user data receives a decoded message as it would from the wire.
  void Login() {
    auto request = std::make_shared<MsgPackMessage>();
    request->put(NetConst::Message_ID, MsgPackValue(MessageID::Login));
    const std::vector<uint8_t> bytes = answers->Call(*request)->Write();
    UserDataManager::instance().SetUserData(*MsgPackMessage::Read(bytes));
  }
  static void Sync(const json& tree) { UserDataManager::instance().SyncData(logintest::PackNode(tree).get()); }
  // The player's roulette row with these counts.
  static void SetCounts(int free_used, int daily, int times, int bonus, int64_t remain_tick = 0) {
    // Only the counts vary: the row is always slot 1, roulette 1 and board 3, with the bonus
    // sequence at 0. `SetCounts(1, 1, 1, 4)` therefore means the free spin is used, one spin is
    // made today and in this period, and the gauge stands at 4.
    Sync({{"/user",
           {{"/roulette",
             {{"", {{"c", {"slot_id", "roulette_id", "seed_id", "board_id", "daily_free_roulette_count", "daily_roulette_count",
                           "times_roulette_count", "bonus_roulette_count", "bonus_roulette_sequence",
                           "roulette_available_remain_time_tick"}},
                    {"r", {{1, 1, 1, 3, free_used, daily, times, bonus, 0, remain_tick}}}}}}}}}});
  }

  // The limit is real time, while each pass moves the engine by 0.02 seconds and sleeps for at
  // least 200 microseconds, so game time can run far ahead of the clock. The sleep gives the
  // network threads room to work. The condition is tested first: if it already holds, no frame
  // runs.
  bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.Tick(0.02);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // `n` counts the spin requests since the test began, not since the last call, so a second spin
  // waits for 2. A timeout is not reported here; the caller checks `Sent().size()`.
  void Await(size_t n) {
    RunUntil([&] { return Sent().size() >= n && game.answered() == static_cast<int>(game.requests().size()); });
    // The reply reaches the screen a few frames after the server answered.
    RunUntil([] { return false; }, std::chrono::milliseconds(200));
  }
  std::vector<std::shared_ptr<MsgPackMessage>> Sent() const {
    std::vector<std::shared_ptr<MsgPackMessage>> out;
    for (const auto& r : game.requests()) {
      if (r->getLong(NetConst::Message_ID) == MessageID::RouletteConsume) out.push_back(r);
    }
    return out;
  }
  // A missing flag and one that is not a boolean both give an empty result, so neither can pass
  // for `false`.
  static std::optional<bool> FreeFlag(const MsgPackMessage& request) {
    const MsgPackValue* v = request.get("free_roulette_consume");
    const bool* b = v != nullptr ? v->Get<bool>() : nullptr;
    return b != nullptr ? std::optional<bool>(*b) : std::nullopt;
  }
  // The handler keeps its own copy of the reply, since it runs after this call has returned. It
  // answers every later spin as well, until another handler is set.
  void Answer(const json& reply) {
    game.SetAnswer(MessageID::RouletteConsume, [reply](const MsgPackMessage&) { return ReplyJson::Pack(reply); });
  }
  void Refuse(int32_t code = 5) {
    game.SetAnswer(MessageID::RouletteConsume, [code](const MsgPackMessage&) { return ReplyJson::Refusal(code, "refused"); });
  }
  // Opens the screen and lets its first frames run.
  void Open() {
    spin().Show();
    Frames(3);
  }
  // Presses the spin button shown, waits for the arrow, presses stop and
  // waits until the spin has ended (the gauge or bonus stage included).
  void SpinToEnd(bool press_stop = true) {
    if (press_stop) {
      // A failed assertion leaves only this helper, and the calling test carries on. Tests that
      // have already tapped stop pass `false`, which skips this wait and the second tap.
      ASSERT_TRUE(RunUntil([&] { return spin().tr_stop_group->activeSelf() && spin().wheel().turn_arrow; }));
      ui.Tap(*spin().btn_stop->gameObject());
    }
    ASSERT_TRUE(RunUntil([&] { return !spin().view_product(); }));
    Frames(3);
  }
  // Index 1 is the group shown for a free spin; otherwise the result is button 0, even when
  // neither group is active.
  engine::Button& ShownSpinButton() {
    return spin().tr_turn_group[1]->activeSelf() ? *spin().btn_turn[1] : *spin().btn_turn[0];
  }
  static int64_t Gold() { return UserDataManager::instance().game_data()->gold; }
  // The icons in flight: they travel beside the icon they fly to.
  std::vector<engine::GameObject*> Flying() const {
    std::vector<engine::GameObject*> out;
    for (const engine::Image* dest : {gold_icon, ruby_icon, castle_icon}) {
      const engine::Transform& layer = *dest->transform().parent();
      for (int i = 0; i < layer.childCount(); ++i) {
        engine::GameObject* o = layer.GetChild(i)->gameObject();
        // Gold and ruby sit in the same bar, so its children are visited twice; without this check
        // each clone there would be listed twice.
        const bool listed = std::find(out.begin(), out.end(), o) != out.end();
        if (!listed && o->activeSelf() && o->GetComponent<UIMoveToObj>() != nullptr) out.push_back(o);
      }
    }
    return out;
  }
  // Searches everything captured since `SetUp`, so a line from an earlier spin in the same test
  // matches too.
  bool Logged(const std::string& needle) const {
    for (const auto& line : quiet_->lines()) {
      if (line.text.find(needle) != std::string::npos) return true;
    }
    return false;
  }
  float Angle() const { return LuckySpinRules::NormalAngle(screens.lucky_spin->tr_turn_arrow->localRotationZ()); }
  std::string Desc() const { return screens.lucky_spin->text_desc->text(); }
  static bool Grey(const engine::Button* b) { return !b->interactable(); }

  screen_test::ScreenDriver ui{engine};
  EventSamples::Screens screens;
  std::unique_ptr<SampleAnswers> answers;
  // Declared after `answers`, so it is destroyed first: the server's handler calls into `answers`
  // and must not outlive it.
  testing_support::LoopbackGameServer game;
  net_client_test::RecordingHost host;
  engine::GameObject* host_object = nullptr;
  engine::Image* gold_icon = nullptr;
  engine::Image* ruby_icon = nullptr;
  engine::Image* castle_icon = nullptr;
  std::vector<Count> counts;
  std::vector<std::string> log;
  std::vector<int> menu_icons;
  std::vector<std::string> sounds;
  int videos = 0;
  EventHooks::Action video_watched, video_cancel;

 private:
  std::unique_ptr<engine::LogCapture> quiet_;
};

}  // namespace spintest
