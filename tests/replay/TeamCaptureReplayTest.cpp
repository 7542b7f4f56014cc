// A team match on its battlefield in which the mains' spells take a sub
// hall, the neutral hall and a neutral camp (their pools and team changes,
// the cool-downs, the mana decreases of the captures), replayed from its
// log by a member of each team after another such match and its replay used
// the pools: every frame equals the live match.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "match/log/MatchLogRecorder.h"
#include "match/team/TeamFieldFixture.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/RefRows.h"
#include "replay/TeamReplayRun.h"
#include "support/ReplayStateHash.h"

namespace team_test {
namespace {

constexpr int32_t kFrames = 400;
constexpr int32_t kBladewindIndex = 5;  // in the sample deck
constexpr int32_t kBladewind = 400;
constexpr int kSub = 702;
constexpr int kNeutralHall = 703;
constexpr int kNeutralCamp = 704;
constexpr int kNeutral = 10;

// The sub hall, neutral hall and camp hold 20, so one spell (60, less by
// the distance from its centre) takes them.
class WeakHalls {
 public:
  WeakHalls() {
    RefRows::ForEach<RefActorBasePower>([this](RefActorBasePower& row) {
      if (row.id != kSub && row.id != kNeutralHall && row.id != kNeutralCamp) return;
      kept_[&row] = row.hp;
      row.hp = IntFloat(20);
    });
  }
  ~WeakHalls() {
    for (auto& [row, hp] : kept_) row->hp = hp;
  }

 private:
  std::map<RefActorBasePower*, IntFloat> kept_;
};

class TeamCaptureReplayTest : public TeamFieldFixture {
 public:
  void SetUp() override {
    TeamFieldFixture::SetUp();
    recorder_ = MatchLogRecorder::Install();
  }
  void TearDown() override {
    TeamFieldFixture::TearDown();
    MatchLogRecorder::Uninstall();
  }

  // A spell cast at field position `at` by `member`.
  static Grant Cast(int32_t member, RVO::Vector2 at) {
    const IntVector2 p(static_cast<int>(at.x), static_cast<int>(at.y));
    // A spell names its card by the slot it stands in (slot 0).
    return {member, MakePlayEvent(SyncConst::Event_SpawnActor, {kBladewind * 10 + 0, p})};
  }

  // Both mains take the spell into their first slot; once it is unlocked,
  // team 1's main casts at team 0's sub hall at (5, 4) and team 0's main at
  // the neutral hall and then a neutral camp, every 30 frames (casts without
  // mana are refused and logged as well).
  std::vector<Grant> Script(int32_t frame) const {
    std::vector<Grant> g;
    if (frame == 1) {
      g.push_back(AddCard(1, kBladewindIndex, 0));
      g.push_back(AddCard(2, kBladewindIndex, 0));
    }
    if (frame >= 70 && frame % 30 == 10) {
      g.push_back(Cast(1, sub_pos_));
      g.push_back(Cast(2, frame < 160 ? hall_pos_ : camp_pos_));
    }
    return g;
  }

  // Plays the match live; the state hash after each frame.
  std::vector<uint64_t> PlayLive(int32_t local_member, int64_t match_id) {
    std::vector<uint64_t> hashes;
    EXPECT_TRUE(Start(local_member, SixMembers(), match_id));
    BaseActor* sub = At(0, kSub, IntVector2(5, 4));
    BaseActor* hall = At(kNeutral, kNeutralHall, IntVector2(18, 22));
    std::vector<BaseActor*> camps = Actors(kNeutral, kNeutralCamp);
    EXPECT_TRUE(sub != nullptr && hall != nullptr && !camps.empty());
    if (sub == nullptr || hall == nullptr || camps.empty()) return hashes;
    sub_pos_ = sub->Position();
    hall_pos_ = hall->Position();
    camp_pos_ = camps.front()->Position();
    for (int32_t f = 1; f <= kFrames; ++f) {
      Step(Script(f));
      hashes.push_back(ReplayStateHash(m()));
    }
    captured_ = {sub->team_type(), hall->team_type(), camps.front()->team_type()};
    log_ = recorder_->match_log_shared();
    log_->elapsed_frame = kFrames;
    return hashes;
  }

  MatchLogRecorder* recorder_ = nullptr;
  std::shared_ptr<MatchLog> log_;
  RVO::Vector2 sub_pos_, hall_pos_, camp_pos_;
  std::vector<int> captured_;
};

TEST_F(TeamCaptureReplayTest, EachTeamReplaysTheCapturesFrameForFrame) {
  WeakHalls weak;
  // Another capture match and its replay first: the pools hold its actors.
  PlayLive(5, 900);
  ReplayAs(*this, log_, 3, kFrames);

  const std::vector<uint64_t> live = PlayLive(0, 35);
  ASSERT_EQ(live.size(), static_cast<size_t>(kFrames));
  EXPECT_EQ(captured_, (std::vector<int>{1, 0, 0})) << "the sub hall went to team 1, the neutral hall and camp to team 0";
  std::shared_ptr<MatchLog> log = log_;
  for (int32_t viewer : {0, 1}) {
    SCOPED_TRACE(viewer);
    ExpectSameAsLive(live, ReplayAs(*this, log, viewer, kFrames));
  }
}

}  // namespace
}  // namespace team_test
