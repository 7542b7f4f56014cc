/*
 * Puts recorders in place of four match services, so that a test can run a match and then read
 * what it reported through them. Setting up installs the recorders once the base fixture is ready,
 * and tearing down removes them after the base fixture has finished. StartWithHalls gives each
 * member a hall, readies the match and ticks it to frame 1. From there a test strikes a hall,
 * moves the match on and reads the recorders' lists and counters.
 */
#pragma once
// A match whose end is watched: the notices, sounds and popups it shows,
// what it hands to the player data and the result screens, and two town
// halls that can be struck down.

#include <string>
#include <vector>

#include "match/MatchFixture.h"
#include "actors/buildings/TownHall.h"
#include "match/services/MatchPlayerData.h"
#include "match/services/MatchPresentation.h"
#include "match/services/MatchProgression.h"
#include "match/services/MatchResultScreens.h"
#include "userdata/match/MatchEndSecondAckMember.h"

namespace match_test {

class WatchedPresentation : public MatchPresentation {
 public:
  struct Notice {
    int32_t type;
    int32_t icon;
    std::string title;
    int32_t frame;
  };
  void Noti(int32_t type, int32_t icon, std::string_view title, std::string_view text) override {
    (void)text;
    // The title is copied because a string_view need not outlive the call. The frame comes from
    // the match singleton at the moment of the call, so a test can check when a notice came.
    notices.push_back({type, icon, std::string(title), MatchManager::instance()->frame()});
  }
  void PlayUISound(int32_t id) override { sounds.push_back(id); }
  void ShowSuddenDeath() override { sudden_death_frames.push_back(MatchManager::instance()->frame()); }
  void ShowAbortPopup(std::string_view title, std::string_view text, std::optional<int32_t> arg,
                      std::function<void()> confirm) override {
    (void)title;
    // A missing arg is recorded as -100, which keeps it apart from a real 0.
    aborts.push_back({std::string(text), arg.value_or(-100)});
    // The callback is kept and not run, so the popup stays unanswered until a test calls it.
    confirms.push_back(std::move(confirm));
  }
  std::vector<Notice> notices;
  std::vector<int32_t> sounds;
  std::vector<int32_t> sudden_death_frames;
  std::vector<std::pair<std::string, int32_t>> aborts;
  std::vector<std::function<void()>> confirms;
};

class WatchedPlayerData : public MatchPlayerData {
 public:
  void AddInfo_BattleResult(int32_t end_reason, bool is_win) override { battle_results.push_back({end_reason, is_win}); }
  void SyncData(const ::SyncData& d) override { (void)d, ++synced; }
  void IncrementGameDataRevision() override { ++revisions; }
  void ApplyMatchEndAckMember(const MatchEndSecondAckMember& m) override { (void)m, ++applied; }
  void BuffManager_Update(const MsgPackValue& buffs) override {
    const std::string* text = buffs.Get<std::string>();
    // A value of another type still adds an entry, so the list's size stays equal to the number of
    // calls.
    card_pack_buffs.push_back(text != nullptr ? *text : "(not a text)");
  }
  std::vector<std::pair<int32_t, bool>> battle_results;
  std::vector<std::string> card_pack_buffs;
  int32_t synced = 0;
  int32_t revisions = 0;
  int32_t applied = 0;
};

class WatchedScreens : public MatchResultScreens {
 public:
  void ApplyEndResult(const TcpMapPacket& first, bool is_replay) override { (void)first, (void)is_replay, ++applied; }
  void StartShow(const TcpMapPacket& second) override { (void)second, ++shown; }
  int32_t applied = 0;
  int32_t shown = 0;
};

class WatchedProgression : public MatchProgression {
 public:
  void PerformQuest_AddEvent(const PerformQuestEvent& e) override { quest_types.push_back(e.type); }
  std::vector<int32_t> quest_types;
};

// A hall outside any field: alive until struck.
class TestHall : public TownHall {
 public:
  // Writes the inherited fields directly, as no field has placed this hall. The owner may be null
  // when only the team matters.
  void Set(int32_t team, MatchBrain* owner) {
    _team_type = team;
    _owner_brain = owner;
    _hp = IntFloat(100);
  }
  // Goes around AddDamage, so no attacker, damage type or capture rule plays a part.
  void Strike() { _hp = IntFloat::zero; }
  void StartSuddenDeathMode() override { ++sudden_death_calls; }
  int32_t sudden_death_calls = 0;
};

class MatchEndFixture : public MatchFixture {
 public:
  void SetUp() override {
    MatchFixture::SetUp();
    ui_ = {};
    data_ = {};
    screens_ = {};
    progression_ = {};
    halls_.clear();
    MatchPresentation::Install(&ui_);
    MatchPlayerData::Install(&data_);
    MatchResultScreens::Install(&screens_);
    MatchProgression::Install(&progression_);
  }
  void TearDown() override {
    MatchFixture::TearDown();
    // The recorders are members of this fixture and die with it, so the services must let go of
    // them here. Doing it after the base teardown lets calls made during that teardown still reach
    // a recorder.
    MatchPresentation::Install(nullptr);
    MatchPlayerData::Install(nullptr);
    MatchResultScreens::Install(nullptr);
    MatchProgression::Install(nullptr);
  }
  // Starts the match with a hall for each member and runs its first frame.
  MatchManager& StartWithHalls(bool offline = true, int32_t match_type = 4) {
    MatchManager& match = Start(offline, match_type);
    for (MatchBrain* brain : match.brains()) {
      auto* hall = engine_->CreateGameObject("hall")->AddComponent<TestHall>();
      hall->Set(brain->team_type(), brain);
      // Halls are handed out before the match is made ready, so the first frame already finds one
      // for each member.
      brain->set_town_hall_actor(hall);
      halls_.push_back(hall);
    }
    match.setMatchReady();
    // The limit of 10 ticks makes a match that never reaches frame 1 fail the check below instead
    // of looping forever.
    for (int i = 0; i < 10 && match.frame() < 1; ++i) Tick();
    EXPECT_EQ(match.frame(), 1);
    return match;
  }
  // The index is the position in brains() order, and is valid only after StartWithHalls has filled
  // the list.
  TestHall& hall(size_t member) { return *halls_[member]; }

  WatchedPresentation ui_;
  WatchedPlayerData data_;
  WatchedScreens screens_;
  WatchedProgression progression_;
  std::vector<TestHall*> halls_;
};

}  // namespace match_test
