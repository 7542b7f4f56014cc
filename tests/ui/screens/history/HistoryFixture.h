/*
 * Builds the history and statistics screens in code, signs in player 7001 and routes what the
 * screens would hand to the rest of the game into members a test can read. A test usually calls
 * Open, which shows the log and steps the UI until the reply is in, and then looks up a row or a
 * record by match id. Rows are the widgets now in view, while records come from the loaded list
 * whether or not they are visible. The hooks and managers are shared by the whole process, so
 * SetUp and TearDown must stay in balance.
 */
#pragma once
// The battle log, its details popup and the battle statistics on the sample
// popup root, every game-server call answered by the sample server's battle
// log (its stored replays decoded as the client decodes them), the local
// player signed in as the log's owner.

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "match/log/MatchLogRecorder.h"
#include "net/http/ProtocolDate.h"
#include "replay/UserMatchLogManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/history/HistoryHooks.h"
#include "ui/screens/history/HistorySamples.h"
#include "ui/screens/history/UIBattleLog.h"
#include "ui/screens/history/UIBattleLog_Info.h"
#include "ui/screens/history/UIBattleLog_Item.h"
#include "ui/screens/social/SocialScreenFixture.h"
#include "ui/screens/stats/statistics/StatisticsSamples.h"
#include "ui/screens/stats/statistics/UIBattleStatistics.h"
#include "ui/screens/stats/statistics/UIBattleStatisticsPopup.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/battlelog/UserMatchLogReplay.h"

namespace historytest {

using socialscreen::json;
using socialscreen::ReadData;

// The signed-in player, whose own history is the default for Open. The other id makes the log show
// a visitor's view.
constexpr int32_t kMe = 7001;
constexpr int32_t kOther = 555;

class HistoryTest : public socialscreen::SocialScreenTest {
 protected:
  void SetUp() override {
    SocialScreenTest::SetUp();
    // The tables are loaded before a screen is built or opened, because names, maps, waves and
    // hero frames are looked up in them while rows are drawn.
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")},
                         {"RefCommonConfig", ReadData("/refdata/RefCommonConfig.json")},
                         {"RefString", ReadData("/refdata/RefString.json")},
                         {"RefMatchMap", ReadData("/refdata/RefMatchMap.json")},
                         {"RefMatchConfig", ReadData("/refdata/RefMatchConfig.json")},
                         {"RefChallengeModeWave", ReadData("/refdata/RefChallengeModeWave.json")},
                         {"RefChallengeActor", ReadData("/refdata/RefChallengeActor.json")},
                         {"RefHonorHeroEdge", ReadData("/refdata/RefHonorHeroEdge.json")}});
    ProtocolDate::Init();
    HttpClient::instance().SetClientSession(kMe, 1);
    UserMatchLogManager::InitSingleton();
    // Gives the replay class its decoder, so that the stored replays the server sends can become
    // match logs.
    UserMatchLogReplay::SetLogReader(&MatchLogRecorder::ReadLog);
    history_ = HistorySamples::Build(*ui_root);
    stats_ = StatisticsSamples::Build(*ui_root);
    // The screens are made in code, so their start-up is run by hand here: first each registers as
    // the singleton, then it sets up its user data.
    for (UISingletonBase* s : std::initializer_list<UISingletonBase*>{history_.log, history_.info, stats_.statistics, stats_.popup}) {
      s->InitSingleton();
      s->InitUserData();
    }
    HistoryHooks& hooks = HistoryHooks::Get();
    // These hooks hold a pointer to the fixture, which is why TearDown has to clear them before
    // the object is gone.
    hooks.start_replay = [this](const std::shared_ptr<UserMatchLog4>& r) { started_.push_back(r); };
    hooks.best_replay = [this](bool shown) { best_shown_ = shown; };
    hooks.open_statistics = [this](const std::shared_ptr<UserMatchLog4>& r) {
      // The statistics screen is shown first and then filled from the record.
      Stats().Show();
      Stats().BuildMatchedStatistics(r);
    };
  }
  void TearDown() override {
    // Resets all hooks at once, including those a single test installed, whose captured locals no
    // longer exist.
    HistoryHooks::Get() = {};
    UIBattleLog_Item::SetLogEvent() = nullptr;
    UserMatchLogManager::DestroySingleton();
    SocialScreenTest::TearDown();
  }

  UIBattleLog& Log() { return *history_.log; }
  UIBattleLog_Info& Info() { return *history_.info; }
  UIBattleStatistics& Stats() { return *stats_.statistics; }
  UIBattleStatisticsPopup& Popup() { return *stats_.popup; }
  void Open(int32_t user = kMe) {
    Log().Show(user, 0);
    // Lets the list reply arrive and the rows be laid out. Without it the list would still be
    // loading.
    ui.Step(3);
  }
  // The shown row of a match.
  UIBattleLog_Item* Row(int64_t match_id) {
    engine::GameObject* content = Log().loop_scroll_rect->content->gameObject();
    for (int i = 0; i < content->childCount(); ++i) {
      auto* row = content->GetChild(i)->GetComponent<UIBattleLog_Item>();
      // The scroll list reuses its cells, so a child may be inactive or hold no record yet. Such
      // cells are passed over, and a match scrolled out of view gives null.
      if (row != nullptr && row->gameObject()->activeSelf() && row->UserMatchLog() != nullptr &&
          row->UserMatchLog()->match_id == match_id) {
        return row;
      }
    }
    return nullptr;
  }
  // Scrolls the list so that the match's row is shown, and returns it.
  UIBattleLog_Item* Scrolled(int64_t match_id) {
    const auto& list = Log().list_match_log();
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i]->match_id != match_id) continue;
      // Refills the cells starting from the match's position in the list. Row pointers taken
      // earlier may show another match afterwards and should be fetched again.
      Log().loop_scroll_rect->RefillCells(static_cast<int>(i));
      ui.Step(1);
      return Row(match_id);
    }
    return nullptr;
  }
  std::shared_ptr<UserMatchLog4> Record(int64_t match_id) {
    for (const auto& r : Log().list_match_log()) {
      if (r->match_id == match_id) return r;
    }
    return nullptr;
  }
  // A record with its stored replay loaded from the sample server.
  std::shared_ptr<UserMatchLog4> Loaded(int64_t match_id) {
    if (Log().list_match_log().empty()) Open();
    std::shared_ptr<UserMatchLog4> record = Record(match_id);
    EXPECT_NE(record, nullptr) << match_id;
    if (record == nullptr) return nullptr;
    // The callback holds the record by shared pointer, so it stays alive until the reply comes. A
    // null replay leaves the record as it was, so a caller that needs the replay has to check for
    // it.
    UserMatchLogManager::instance()->queryReplayData(record->user_id, record->match_id, 0,
                                                     [record](int32_t, std::shared_ptr<UserMatchLogReplay> replay) {
                                                       if (replay != nullptr) record->replay_data = replay;
                                                     });
    ui.Step(2);
    return record;
  }
  engine::GameObject& Part(engine::GameObject& root, const std::string& name) {
    engine::GameObject* part = PartLink::FindByName(root, name);
    EXPECT_NE(part, nullptr) << name;
    // Falling back to the root gives the caller a valid reference, while the expectation above has
    // already failed the test.
    return part != nullptr ? *part : root;
  }

  HistorySamples::Screens history_;
  StatisticsSamples::Screens stats_;
  // Records handed to the replay player, in order and one entry per start, so its size counts the
  // starts.
  std::vector<std::shared_ptr<UserMatchLog4>> started_;
  bool best_shown_ = false;
};

}  // namespace historytest
