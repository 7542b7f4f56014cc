// The challenge opponent spends a wave's mana on as many units of the
// wave's type as it pays for: what does not pay for one unit stays for the
// next wave, and a type that costs nothing sends no unit at all. Played on
// a copy of the sample data where one unit type is left to pick and the
// waves come a second apart.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "LockstepFixture.h"
#include "field/Field.h"
#include "match/modes/challenge/MatchBrain_Chellenge_AI.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/challenge/RefChallengeActorBasePower.h"

namespace lockstep_test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kViking = 101;  // costs 20 for a pair: 10 a unit

// A copy of the sample data: vikings the only unit type the opponent may
// pick, at `viking_cost` a pair, and waves at 1, 2 and 3 s giving 5, 8
// and 0 mana, no boss.
class WaveData {
 public:
  explicit WaveData(int32_t viking_cost)
      : root(fs::temp_directory_path() / ("challenge_waves_" + std::to_string(viking_cost) + "_" +
                                          std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::copy(PROJECT_DATA_DIR, root, fs::copy_options::recursive);
    nlohmann::json actors = Table("RefChallengeActor");
    const auto& c = actors["c"];
    const auto column = [&](const char* name) {
      return static_cast<size_t>(std::find(c.begin(), c.end(), name) - c.begin());
    };
    for (auto& row : actors["r"]) {
      if (row[column("type")] != 2 || row[column("id")] == Const::ActorID_Challenge_Boss) continue;
      if (row[column("id")] == kViking) {
        row[column("training_cost")] = viking_cost;
      } else {
        row[column("unlock_league_ref_id")] = 0;
      }
    }
    Write("RefChallengeActor", actors);
    Write("RefChallengeModeWave", nlohmann::json::parse(R"({"c": ["wave_id", "start_time", "ai_mana", "boss",
        "prev_unit_count"], "r": [[1, 1.0, 5, 0, 0], [2, 2.0, 8, 0, 0], [3, 3.0, 0, 0, 0]]})"));
    ForgetChallengeCopies();
  }
  ~WaveData() {
    ForgetChallengeCopies();
    fs::remove_all(root);
  }
  WaveData(const WaveData&) = delete;
  WaveData& operator=(const WaveData&) = delete;

  fs::path root;

 private:
  // The challenge rows are copied once per process and keep the values of
  // the tables they were made from: another folder's must not be reused.
  static void ForgetChallengeCopies() {
    RefChallengeActor::ClearMakeData();
    RefChallengeActorBasePower::ClearMakeData();
  }
  nlohmann::json Table(const std::string& name) const {
    std::ifstream in(root / "refdata" / (name + ".json"));
    return nlohmann::json::parse(in);
  }
  void Write(const std::string& name, const nlohmann::json& table) const {
    std::ofstream(root / "refdata" / (name + ".json")) << table.dump();
  }
};

struct WaveRun {
  float mana_after_wave1 = -1.0f;
  int32_t vikings_after_wave1 = -1;
  float mana_after_wave2 = -1.0f;
  int32_t vikings_after_wave2 = -1;
};

WaveRun Play(const WaveData& data) {
  engine::LogCapture quiet;
  HeadlessMatchOptions o = Options(2, 60);
  o.data_folder = data.root;
  o.mode = "challenge";
  o.views = false;
  HeadlessMatch match(o, LoadMatchScript(PROJECT_DATA_DIR "/scripts/challenge.txt"));
  auto* ai = dynamic_cast<MatchBrain_Chellenge_AI*>(&match.computer());
  EXPECT_NE(ai, nullptr);
  WaveRun run;
  if (ai == nullptr) return run;
  EXPECT_EQ(ai->next_wave_frame(), 10);
  // Waves at frames 10 and 20; a play is applied a few frames after it is
  // asked for, so each wave is read just before the next.
  const auto vikings = [] { return Field::instance()->GetActorCountByRefID(1, kViking); };
  while (!match.finished() && match.frame() < 19) match.Step();
  run.mana_after_wave1 = ai->mana();
  run.vikings_after_wave1 = vikings();
  while (!match.finished() && match.frame() < 29) match.Step();
  run.mana_after_wave2 = ai->mana();
  run.vikings_after_wave2 = vikings();
  return run;
}

TEST(ChallengeWaveManaTest, ManaThatPaysForNoUnitStaysForTheNextWave) {
  const WaveData data(20);
  const WaveRun run = Play(data);
  // Wave 1's 5 pays for no viking; wave 2 brings 13, one viking and 3 left.
  EXPECT_EQ(run.vikings_after_wave1, 0);
  EXPECT_EQ(run.mana_after_wave1, 5.0f);
  EXPECT_EQ(run.vikings_after_wave2, 1);
  EXPECT_EQ(run.mana_after_wave2, 3.0f);
}

TEST(ChallengeWaveManaTest, ATypeThatCostsNothingSendsNoUnit) {
  const WaveData data(0);
  const WaveRun run = Play(data);
  EXPECT_EQ(run.vikings_after_wave1, 0);
  EXPECT_EQ(run.vikings_after_wave2, 0);
  // Nothing is spent: both waves' mana is kept.
  EXPECT_EQ(run.mana_after_wave2, 13.0f);
}

}  // namespace
}  // namespace lockstep_test
