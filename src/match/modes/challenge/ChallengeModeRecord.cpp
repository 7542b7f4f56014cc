// The challenge mode's rewrite of the start record: the opponent plays the
// session's deck, the player the drafted deck with its hero, town hall,
// camp and mine in front.
#include <algorithm>

#include "engine/log/Log.h"
#include "match/server/TcpMapPacket.h"
#include "match/modes/ModeDecks.h"
#include "match/modes/ModeScreens.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/actors/RefActor.h"

namespace {

constexpr const char* kMode = "challenge mode";
constexpr int32_t kHeroType = 3;

bool IsHero(const BattleCardItem& c) {
  const RefActor* row = c.ref_data();
  return row != nullptr && row->type == kHeroType;
}

// Hero, town hall, camp, mine, the seer, then the rest in their order: a
// rank per card, so the order is a strict one and equal ranks keep theirs.
int32_t Rank(const BattleCardItem& c) {
  if (IsHero(c)) return 0;
  switch (c.ref_id) {
    case Const::ActorID_TownHall:
      return 1;
    case Const::ActorID_Camp:
      return 2;
    case Const::ActorID_Mine:
      return 3;
    case Const::ActorID_Spell_Seer:
      return 4;
    default:
      return 5;
  }
}

std::vector<BattleCardItem> PlayerDeck(const MatchStartMember& player, const BattleCardItem& drafted_hero, int32_t g) {
  std::vector<BattleCardItem> deck;
  bool has_hero = false;
  bool has_town_hall = false;
  for (const BattleCardItem& c : player.array_deck) {
    if (c.ref_id == Const::ActorID_Spell_Seer) continue;
    if (c.ref_id == drafted_hero.ref_id) has_hero = true;
    if (c.ref_id == Const::ActorID_TownHall) has_town_hall = true;
    deck.push_back(c);
  }
  const auto at_one = [&deck] { return deck.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(deck.size())); };
  deck.insert(at_one(), BattleCardItem(Const::ActorID_Camp, 1, 0));
  deck.insert(at_one(), BattleCardItem(Const::ActorID_Mine, 1, 0));
  if (!has_hero) deck.insert(deck.begin(), ModeDecks::CardAtRarityLevel(drafted_hero.ref_id, g));
  if (!has_town_hall) deck.emplace_back(Const::ActorID_TownHall, player.user_data.castle_level, 0);
  std::stable_sort(deck.begin(), deck.end(),
                   [](const BattleCardItem& a, const BattleCardItem& b) { return Rank(a) < Rank(b); });
  return deck;
}

}  // namespace

bool MatchManager_Chellenge::SetupChellengeMatch(TcpMapPacket& ack) {
  MatchManager_Chellenge* session = _chellenge_instance;
  if (session == nullptr) {
    engine::LogError("{} start refused : no challenge session", kMode);
    return false;
  }
  std::vector<MatchStartMember> members;
  if (!ModeDecks::ReadTwoMembers(ack, members, kMode)) return false;
  const std::vector<BattleCardItem> draft = ModeScreens::current().GetSelectedDeck();
  if (draft.empty() || !IsHero(draft[0])) {
    engine::LogError("{} start refused : no drafted hero", kMode);
    return false;
  }
  members[1].user_data.name = "#도전모드 AI";
  members[1].array_deck = session->_deck_list;
  members[0].array_deck = PlayerDeck(members[0], draft[0], session->_chellenge_card_level);
  ModeDecks::WriteMembers(ack, members);
  return true;
}
