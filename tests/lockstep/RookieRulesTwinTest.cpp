// A rookie battle whose configuration bars the seer and the return: every
// client sets both members up alike from the match's own data, so the seer
// has no countdown, the return and map focus start ready, and two clients of
// one such match agree at every frame.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "LockstepFixture.h"
#include "match/brain/MatchBrain.h"
#include "match/cards/MatchCard.h"
#include "match/cards/MatchCard_Hero.h"
#include "match/cards/MatchHeroSkill.h"
#include "match/services/MatchPlayerData.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstMatch.h"

namespace lockstep_test {
namespace {

constexpr int32_t kRookieGroup = GameConst::Trophy::League::LeagueGroup::rookie_group;

class League final : public MatchPlayerData {
 public:
  explicit League(int32_t group) : group_(group) { Install(this); }
  ~League() override { Install(nullptr); }
  int32_t cur_league_group_id() const override { return group_; }

 private:
  int32_t group_;
};

// A copy of the data folder (links to its files) whose client configuration
// bars the seer and the return: every match loads its tables anew.
class BarredDataFolder {
 public:
  BarredDataFolder() : root_(std::filesystem::temp_directory_path() / ("rookie_bars_" + std::to_string(::getpid()))) {
    namespace fs = std::filesystem;
    const fs::path source = PROJECT_DATA_DIR;
    fs::remove_all(root_);
    fs::create_directories(root_ / "refdata");
    for (const fs::directory_entry& e : fs::directory_iterator(source)) {
      if (e.path().filename() != "refdata") fs::create_symlink(e.path(), root_ / e.path().filename());
    }
    for (const fs::directory_entry& e : fs::directory_iterator(source / "refdata")) {
      if (e.path().filename() != "RefClientConfig.json") fs::create_symlink(e.path(), root_ / "refdata" / e.path().filename());
    }
    std::ifstream in(source / "refdata" / "RefClientConfig.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* key : {"trainning_league_can_use_scan", "trainning_league_can_use_return"}) {
      const size_t at = text.find(key);
      const size_t value = text.find(", 1.0,", at == std::string::npos ? 0 : text.find(',', at + 1));
      if (at != std::string::npos && value != std::string::npos) text.replace(value, 6, ", 0.0,");
    }
    std::ofstream(root_ / "refdata" / "RefClientConfig.json") << text;
  }
  ~BarredDataFolder() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& path() const { return root_; }

 private:
  std::filesystem::path root_;
};

struct StartState {
  int32_t seer_unlock = -1;  // deck card 6's remaining unlock frames
  int32_t return_cool = -1;
  int32_t focus_cool = -1;
};

StartState StartOf(const MatchBrain& brain) {
  StartState s;
  const MatchCard* seer = brain.card_deck() != nullptr ? brain.card_deck()->card(6) : nullptr;
  if (seer != nullptr && seer->ref_id() == Const::ActorID_Spell_Seer) s.seer_unlock = seer->unlock_remain_frame();
  if (const MatchCard_Hero* hero = brain.hero()) {
    if (const MatchHeroSkill* r = hero->skill(Const::HeroSkillType_Return)) s.return_cool = r->remain_cool_time();
    if (const MatchHeroSkill* f = hero->skill(Const::HeroSkillType_FocusMap)) s.focus_cool = f->remain_cool_time();
  }
  return s;
}

struct Client {
  StartState player;
  StartState computer;
  RecordedRun run;
};

// One client's view of the match, from its set-up (frame 0) to frame 300.
Client PlayClient(const std::filesystem::path& data, bool rookie) {
  engine::LogCapture quiet;
  League league(rookie ? kRookieGroup : kRookieGroup + 1);
  HeadlessMatchOptions options = Options(5, 300);
  options.data_folder = data;
  options.match_type = Const::MatchType_Normal;
  HeadlessMatch match(options, SampleScript());
  EXPECT_EQ(static_cast<int32_t>(RefClientConfig::GetFloat("trainning_league_can_use_scan")), 0);
  EXPECT_EQ(static_cast<int32_t>(RefClientConfig::GetFloat("trainning_league_can_use_return")), 0);
  EXPECT_EQ(match.match().is_rookie_battle(), rookie);
  Client c;
  c.player = StartOf(match.player());
  c.computer = StartOf(match.computer());
  c.run = Record(match, false);
  return c;
}

TEST(RookieRulesTwinTest, ABarredSeerIsUnlockedFromTheStartOnBothClientsAlike) {
  const BarredDataFolder data;

  // Outside the rookie league the same configuration changes nothing: the
  // seer counts down its unlock time.
  const Client ranked = PlayClient(data.path(), false);
  EXPECT_GT(ranked.player.seer_unlock, 0);
  EXPECT_GT(ranked.computer.seer_unlock, 0);

  const Client a = PlayClient(data.path(), true);
  const Client b = PlayClient(data.path(), true);
  for (const Client* c : {&a, &b}) {
    for (const StartState* s : {&c->player, &c->computer}) {
      EXPECT_EQ(s->seer_unlock, 0);
      EXPECT_EQ(s->return_cool, 0);
      EXPECT_EQ(s->focus_cool, 0);
    }
  }
  ASSERT_EQ(a.run.hashes.size(), 300u);
  EXPECT_EQ(Disagreement(a.run, b.run), "");
}

}  // namespace
}  // namespace lockstep_test
