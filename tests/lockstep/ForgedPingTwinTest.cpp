// A map ping is an input every member of a team match sends; its float
// names the sender's team, and the match takes the team from the sender
// instead. A member of the other team that claims the local team in its
// pings shows nothing on this client and plays the very frames an honest
// ping plays; a ping the match refuses (off the field, or before its cool
// time) plays the frames of no ping at all.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "LockstepFixture.h"
#include "foundation/maths/FloatVector.h"
#include "match/brain/MatchBrain.h"
#include "match/services/MatchPresentation.h"
#include "match/session/MatchManager.h"
#include "match/session/MatchStateDigest.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstCodes.h"

namespace lockstep_test {
namespace {

constexpr int32_t kTeamMap = 300;
constexpr int32_t kPingFrame = 40;
constexpr int32_t kFrames = 200;

// Counts the pings the local player's screen is asked for.
class PingCount : public MatchPresentation {
 public:
  void SpawnPing(RVO::Vector2 pos, int32_t flag) override {
    (void)pos, (void)flag;
    ++pings;
  }
  int pings = 0;
};

struct Ping {
  Vector2f at;
  float claim = 0.0f;  // team × 10000 + marker kind
};

struct PingRun {
  std::vector<uint64_t> hashes;
  int shown = 0;
};

// A team match on the team map where team 1's main member sends `pings` at
// their frame (twice, the second at once after the first).
PingRun Play(const std::vector<Ping>& pings) {
  engine::LogCapture quiet;
  HeadlessMatchOptions o = Options(3, kFrames);
  o.map_id = kTeamMap;
  static const MatchScript script = LoadMatchScript(PROJECT_DATA_DIR "/scripts/team.txt");
  HeadlessMatch match(o, script);
  PingCount count;
  MatchPresentation::Install(&count);
  PingRun run;
  while (match.frame() < kFrames && !match.finished()) {
    if (match.frame() == kPingFrame) {
      MatchBrain& sender = match.computer();
      for (const Ping& p : pings) {
        sender.Add_PlayEvent(SyncConst::Event_ControlHero, {Const::HeroSkillType_FocusMap, p.at, p.claim});
      }
    }
    const int32_t frame = match.frame();
    match.Step();
    // The state the rules made, without the inputs on their way (which
    // carry the claim as it was sent).
    if (match.frame() != frame) run.hashes.push_back(MatchStateDigest(match.match(), false));
  }
  run.shown = count.pings;
  MatchPresentation::Install(nullptr);
  return run;
}

TEST(ForgedPingTwinTest, APingClaimingTheOtherTeamShowsNothingThereAndPlaysAsAnHonestOne) {
  const Vector2f spot{0.0f, 0.0f};
  const PingRun honest = Play({{spot, 10001.0f}});
  const PingRun forged = Play({{spot, 1.0f}});
  const PingRun none = Play({});
  ASSERT_EQ(honest.hashes.size(), forged.hashes.size());
  EXPECT_EQ(honest.hashes, forged.hashes);
  EXPECT_EQ(forged.shown, 0) << "team 1's ping never reaches team 0's screen, whatever it claims";
  EXPECT_EQ(honest.shown, 0);
  // The ping is an input of the match (its cool time starts): it differs from no ping.
  EXPECT_NE(honest.hashes, none.hashes);
}

TEST(ForgedPingTwinTest, RefusedPingsPlayTheFramesOfNoPing) {
  const PingRun none = Play({});
  // Off the field, with a claim no team has, and one before the first one's cool time is over.
  const PingRun refused = Play({{{1.0e6f, 0.0f}, 70001.0f}, {{1.0e6f, -1.0e6f}, 1.0f}});
  EXPECT_EQ(refused.hashes, none.hashes);
  const PingRun one = Play({{{0.0f, 0.0f}, 10001.0f}});
  const PingRun twice = Play({{{0.0f, 0.0f}, 10001.0f}, {{5.0f, 5.0f}, 1.0f}});
  EXPECT_EQ(twice.hashes, one.hashes) << "the second ping came before the cool time and was refused";
}

}  // namespace
}  // namespace lockstep_test
