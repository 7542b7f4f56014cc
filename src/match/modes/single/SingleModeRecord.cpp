// The single mode's rewrite of the start record: the opponent's deck is the
// stage level's wave cards, the player's the stage's deck.
#include <algorithm>

#include "engine/log/Log.h"
#include "foundation/maths/FloatVector.h"
#include "match/modes/single/SingleModeStage.h"
#include "match/server/TcpMapPacket.h"
#include "match/modes/ModeDecks.h"
#include "match/modes/single/MatchManager_Single.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/RefDataManager.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"
#include "refdata/singlemode/RefSingleModeWave.h"

namespace {

constexpr const char* kMode = "single mode";

// Returns the hero first, then the mine and camp, the distinct wave cards in order of first
// appearance, and the archer tower last.
std::vector<BattleCardItem> OpponentDeck(const std::vector<RefSingleModeWave*>& waves, int32_t g) {
  const int32_t hero =
      floatvector_detail::TruncToInt32(RefMatchConfig::GetValue(Const::MatchConfig_TutorialBattle1_NpcHero));
  std::vector<BattleCardItem> deck;
  deck.push_back(ModeDecks::CardAtLevel(hero, 5, g));
  deck.emplace_back(Const::ActorID_Mine, 1, 0);
  deck.emplace_back(Const::ActorID_Camp, 1, 0);
  std::vector<int32_t> wave_cards;
  for (const RefSingleModeWave* row : waves) {
    for (int32_t id : {row->card1, row->card2, row->card3, row->card4, row->card5, row->card6}) {
      // An id of zero or less is an empty slot. Rows holding 5, 7, 0 and then 7, 9 give the cards
      // 5, 7, 9.
      if (id <= 0 || std::find(wave_cards.begin(), wave_cards.end(), id) != wave_cards.end()) continue;
      wave_cards.push_back(id);
      const BattleCardItem item = ModeDecks::CardAtRarityLevel(id, g);
      engine::Log("------ Single Mode Card ID : {} - {}", id, item.name());
      deck.push_back(item);
    }
  }
  deck.push_back(ModeDecks::CardAtLevel(Const::ActorID_ArcherTower, 1, g));
  return deck;
}

// Of the deck the player brought, only the town hall card survives; the rest is replaced by fixed
// cards and the stage's own. Without a town hall card in it, the result has none either.
std::vector<BattleCardItem> PlayerDeck(const RefSingleModeStageInfo& stage, const std::vector<BattleCardItem>& brought,
                                       int32_t g) {
  std::vector<BattleCardItem> deck;
  deck.push_back(ModeDecks::CardAtRarityLevel(Const::ActorID_Hero_Dereze, g));
  deck.emplace_back(Const::ActorID_Mine, 1, 0);
  deck.emplace_back(Const::ActorID_Camp, 1, 0);
  for (const BattleCardItem& c : brought) {
    if (c.ref_id != Const::ActorID_TownHall) continue;
    deck.push_back(c);
    break;
  }
  for (int32_t id : {stage.deck1, stage.deck2, stage.deck3, stage.deck4, stage.deck5, stage.deck6, stage.deck7,
                     stage.deck8, stage.deck9, stage.deck10}) {
    // Checked against the whole deck built so far, so a stage slot naming the hero, mine, camp or
    // hall again adds nothing.
    if (id <= 0 || ModeDecks::Contains(deck, id)) continue;
    deck.push_back(ModeDecks::CardAtRarityLevel(id, g));
  }
  return deck;
}

}  // namespace

// Works on a local copy of the members and makes each check before the first write, so a refusal
// leaves neither the record nor the session half changed.
bool MatchManager_Single::SetupSingleModeMatch(TcpMapPacket& ack) {
  MatchManager_Single* session = _single_mode_instance;
  if (session == nullptr) {
    engine::LogError("{} start refused : no single-mode session", kMode);
    return false;
  }
  std::vector<MatchStartMember> members;
  if (!ModeDecks::ReadTwoMembers(ack, members, kMode)) return false;
  const ModeScreens::PracticeChoice choice = ModeScreens::current().GetCurSelectedInfo();
  const auto* stage = RefDataManager::GetRefData<RefSingleModeStageInfo>(
      RefSingleModeStageInfo::MakeKey(choice.league, choice.stage));
  if (stage == nullptr) {
    engine::LogError("{} start refused : no stage {} of league {}", kMode, choice.stage, choice.league);
    return false;
  }
  // The level takes part only here: the stage row is found by league and stage alone, so the
  // levels of a stage share the player's deck and differ in waves.
  const std::vector<RefSingleModeWave*>* waves = RefSingleModeWave::GetWaveList(choice.league, choice.stage, choice.level);
  if (waves == nullptr || waves->empty()) {
    engine::LogError("{} start refused : no waves for level {}.{}.{}", kMode, choice.league, choice.stage, choice.level);
    return false;
  }
  const int32_t g = ModeDecks::GrowthLevel();
  members[1].user_data.name = "#싱글모드 AI";
  members[1].array_deck = OpponentDeck(*waves, g);
  // PlayerDeck reads the brought deck and returns a new vector, so the old deck is replaced only
  // after its town hall was copied.
  members[0].array_deck = PlayerDeck(*stage, members[0].array_deck, g);
  // The edits above reach the record only through this call.
  ModeDecks::WriteMembers(ack, members);
  // The session and SingleModeStage get the same row, and only once the record is written.
  session->_choice = choice;
  session->_ref_single_mode_info = stage;
  SingleModeStage::Set(stage);
  return true;
}
