// The tutorial's rewrite of the start record: the opponent's name, hero and
// deck by step, the player's hero card, and step 0's deck without archers.
#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "match/server/TcpMapPacket.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"

namespace {

struct OpponentHero {
  std::string name;
  BattleCardItem hero;
  bool known = false;
};

int32_t ConfigInt(std::string_view key) { return static_cast<int32_t>(RefMatchConfig::GetValue(key)); }

OpponentHero OpponentHeroOf(int32_t step) {
  switch (step) {
    case 0:
      return {StringManager::GetName(1001), BattleCardItem(Const::ActorID_Hero_Zovoru, 1, 0), true};
    case 1:
      return {StringManager::GetName(1000), BattleCardItem(Const::ActorID_Hero_Dereze, 1, 0), true};
    case 2:
      return {StringManager::GetName(1002), BattleCardItem(Const::ActorID_Hero_Zoro, 1, 100202), true};
    case 3:
      return {StringManager::GetName(ConfigInt("tutorial.quest2.opponent.name")),
              BattleCardItem(ConfigInt("tutorial.quest2.opponent.hero"), 1, 0), true};
    case 4:
      return {StringManager::GetName(ConfigInt("tutorial.quest3.opponent.name")),
              BattleCardItem(ConfigInt("tutorial.quest3.opponent.hero"), 1, 0), true};
    default:
      return {};
  }
}

// The step's cards after the mine and the camp, level 1 unless stated.
std::vector<BattleCardItem> StepCardsOf(int32_t step) {
  switch (step) {
    case 0:
      return {{Const::ActorID_Goblin, 1, 0}, {Const::ActorID_Archer, 1, 0}, {Const::ActorID_Dragon, 4, 0}};
    case 1:
      return {{Const::ActorID_Goblin, 1, 0}, {Const::ActorID_Archer, 1, 0}, {Const::ActorID_Viking, 1, 0},
              {Const::ActorID_Minotaur, 1, 0}};
    case 2:
      return {{Const::ActorID_Goblin, 1, 0}, {Const::ActorID_Viking, 1, 0}, {Const::ActorID_Archer, 1, 0},
              {Const::ActorID_ArcherTower, 1, 0}};
    case 3:
      return {{Const::ActorID_Archer, 1, 0}, {Const::ActorID_Viking, 1, 0}, {Const::ActorID_ArcherTower, 1, 0}};
    case 4:
      return {{Const::ActorID_Goblin, 1, 0}, {Const::ActorID_Archer, 1, 0}, {Const::ActorID_Viking, 1, 0},
              {Const::ActorID_CannonTower, 1, 0}};
    default:
      return {};
  }
}

// The packet takes each key once: the record is rebuilt in its own order
// with the rewritten members in their place.
void ReplaceMembers(TcpMapPacket& start, const std::vector<MatchStartMember>& members) {
  const int32_t key = Util::MakeHashCode("array_member");
  TcpMapPacket out(start.msg_id);
  for (const auto& [k, v] : *start.param_map()) {
    if (k == key) {
      out.put(k, members);
    } else {
      out.put(k, v);
    }
  }
  start = std::move(out);
}

}  // namespace

bool MatchManager_Tutorial::SetupTutorialMatch(TcpMapPacket& match_start, int32_t step) {
  (void)step;
  // Refused before any brain exists: a record of another shape would have
  // its members read as the wrong sides.
  auto members = match_start.get<std::vector<MatchStartMember>>("array_member");
  if (members.size() != 2) {
    engine::LogError("tutorial match start refused : {} members, not 2", members.size());
    return false;
  }
  const int32_t s = _tutorial_instance != nullptr ? _tutorial_instance->_tutorial_step : -1;
  MatchStartMember& player = members[0];
  MatchStartMember& opponent = members[1];

  std::vector<BattleCardItem> deck;
  const OpponentHero hero = OpponentHeroOf(s);
  if (hero.known) {
    opponent.user_data.name = hero.name;
    deck.push_back(hero.hero);
  }
  engine::Log("opponent_user_data.name : {}", opponent.user_data.name);
  deck.emplace_back(Const::ActorID_Mine, opponent.user_data.castle_level, 0);
  deck.emplace_back(Const::ActorID_Camp, opponent.user_data.castle_level, 0);
  for (const BattleCardItem& c : StepCardsOf(s)) deck.push_back(c);
  opponent.array_deck = std::move(deck);
  opponent.user_data.random_hero = false;

  if (!player.array_deck.empty()) {
    player.array_deck[0] = BattleCardItem(Const::ActorID_Hero_Zuzi, 1, 0);
    player.user_data.random_hero = false;
  }
  if (s == 0) {
    std::erase_if(player.array_deck, [](const BattleCardItem& c) { return c.ref_id == Const::ActorID_Archer; });
  }
  ReplaceMembers(match_start, members);
  return true;
}
