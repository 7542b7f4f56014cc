// Every hero's skill computes the same from either side: the sample match
// with each pair of heroes (the script's player fires its hero's skill, the
// computer fires its own) recorded once, then its log replayed from the
// first member's side on a new engine and from the second's on a kept
// engine whose pools other matches (and the pairs before) have used, gives
// equal state hashes at every frame. What one client alone sees (the
// pierced target hidden from one player, the tower preview, circles and
// sounds) must stay out of both.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "LockstepFixture.h"
#include "app/headless/HeadlessReplay.h"
#include "app/headless/KeptEngine.h"
#include "match/log/MatchLog.h"
#include "match/log/MatchLogRecorder.h"
#include "net/wire/SyncConst.h"
#include "refdata/constants/ConstCodes.h"
#include "replay/MatchManager_Replay.h"

namespace lockstep_test {
namespace {

RecordedRun RecordReplay(HeadlessReplay& r) {
  RecordedRun run;
  r.Run([&run](const HeadlessReplay& h) {
    run.hashes.push_back(h.hash());
    run.snapshots.push_back(TakeSnapshot(h.replay()));
  });
  return run;
}

HeadlessReplayOptions ViewerOptions(int32_t member) {
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  o.viewer_user_id = 0;  // no member is this user's: the member below views
  o.viewer_member = member;
  return o;
}

// The sample script with the player's hero (its card lines too) and the
// computer's hero replaced, and the player's skill tried again every four
// seconds once the hero is out: a try the rules refuse (cool-down, mana, a
// dead hero) is simply not sent.
MatchScript WithHeroes(int32_t player, int32_t computer) {
  MatchScript script = SampleScript();
  for (MatchScriptEvent& e : script.events) {
    if (e.kind == MatchScriptEvent::Kind::Card && e.id == script.player.hero) e.id = player;
  }
  script.player.hero = player;
  script.computer.hero = computer;
  for (int32_t frame = 340; frame < 900; frame += 40) {
    MatchScriptEvent e;
    e.frame = frame;
    e.kind = MatchScriptEvent::Kind::Skill;
    e.id = Const::HeroSkillType_Active;
    e.x = 12;
    e.y = 20 + (frame / 40) % 6;
    script.events.push_back(e);
  }
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const MatchScriptEvent& a, const MatchScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

// Active-skill inputs a member gave.
int ActiveSkillInputs(const MatchLog& log, size_t member) {
  int n = 0;
  if (member >= log.members.size()) return 0;
  for (const PlayEvent& e : log.members[member].event_list) {
    n += e.type == SyncConst::Event_ControlHero && e.param_i == Const::HeroSkillType_Active ? 1 : 0;
  }
  return n;
}

struct HeroPair {
  int32_t player;
  int32_t computer;
};

TEST(HeroesTwinTest, EachHerosSkillReplaysAlikeFromEachSide) {
  engine::LogCapture quiet;
  KeptEngine kept(PROJECT_DATA_DIR);
  PlayRecordedOn(kept, Options(12, 600), false);
  // Every hero once on each side: the aura pair, the meteor shower, the
  // stun, the champion, the siege, the tower, the taunt, the piercing shot
  // and the teleport with its decoy.
  const HeroPair pairs[] = {{Const::ActorID_Hero_Zuzi, Const::ActorID_Hero_Zoro},
                            {Const::ActorID_Hero_Zovoru, Const::ActorID_Hero_Dereze},
                            {Const::ActorID_Hero_Dodo, Const::ActorID_Hero_Radar},
                            {Const::ActorID_Hero_Ruziv, Const::ActorID_Hero_Vezivoz},
                            {Const::ActorID_Hero_Verodi, Const::ActorID_Hero_Rora},
                            {Const::ActorID_Hero_Rora, Const::ActorID_Hero_Dodo},
                            {Const::ActorID_Hero_Vezivoz, Const::ActorID_Hero_Verodi},
                            {Const::ActorID_Hero_Zoro, Const::ActorID_Hero_Ruziv},
                            {Const::ActorID_Hero_Dereze, Const::ActorID_Hero_Zuzi},
                            {Const::ActorID_Hero_Radar, Const::ActorID_Hero_Zovoru}};
  int computer_skills = 0;
  for (const HeroPair& pair : pairs) {
    const std::string which = std::to_string(pair.player) + " against " + std::to_string(pair.computer);
    std::shared_ptr<MatchLog> log;
    {
      MatchLogRecorder* recorder = MatchLogRecorder::Install();
      HeadlessMatch live(Options(5, 900), WithHeroes(pair.player, pair.computer));
      live.Run([](const HeadlessMatch&) {});
      log = recorder->match_log_shared();
      if (log->elapsed_frame == 0) log->elapsed_frame = live.frame();
    }
    MatchLogRecorder::Uninstall();
    EXPECT_GE(ActiveSkillInputs(*log, 0), 1) << which << ": the script fires the player's skill";
    computer_skills += ActiveSkillInputs(*log, 1);

    RecordedRun first_side;
    {
      HeadlessReplay r(ViewerOptions(0), log);
      first_side = RecordReplay(r);
    }
    ASSERT_GT(first_side.hashes.size(), 300u) << which;
    HeadlessReplay r(kept, ViewerOptions(1), log);
    EXPECT_EQ(Disagreement(first_side, RecordReplay(r)), "") << which;
  }
  EXPECT_GE(computer_skills, 1) << "the computer fired its heroes' skills too";
}

}  // namespace
}  // namespace lockstep_test
