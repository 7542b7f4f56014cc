/*
 * Builds the start record's member list for an offline 3v3, turning hero and card ids into decks
 * and marking the computers by their client id. The fixed sub decks are handed out so that
 * teammates never hold the same one.
 */
#include "app/headless/TeamMembers.h"

#include <string>

#include "app/scripted/MatchScript.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/match/RefMatchMap.h"

namespace {

std::vector<BattleCardItem> Deck(int32_t hero, const std::vector<int32_t>& cards) {
  std::vector<BattleCardItem> items{{hero, 1, 0}};
  for (int32_t card : cards) items.push_back({card, 1, 0});
  return items;
}

MatchStartMember Member(int32_t member_id, int32_t team, int32_t role, int32_t client_id,
                        std::vector<BattleCardItem> deck) {
  MatchStartMember m;
  m.client_id = client_id;
  m.user_data.member_id = member_id;
  m.user_data.team_type = team;
  m.user_data.role_type = role;
  m.user_data.name = client_id == 0 ? "computer " + std::to_string(member_id) : "player";
  m.array_deck = std::move(deck);
  return m;
}

}  // namespace

// An unknown map id counts as no team map, just like a map without 3v3 castle positions.
bool IsTeamMap(int32_t map_id) {
  const RefMatchMap* map = RefDataManager::GetRefData<RefMatchMap>(map_id);
  return map != nullptr && !map->castle_pos_3v3.empty();
}

const std::vector<BattleCardItem>& TeamSubDeck(int32_t sub) {
  // Two sets of fighters, spells and a tower beside the sample deck's; each
  // team's two subs take one set each.
  static const std::vector<std::vector<BattleCardItem>> decks = {
      Deck(1003, {105, 107, 108, 109, 111, 402, 403, 11, 302}),
      Deck(1000, {105, 107, 108, 109, 111, 402, 403, 11, 302}),
      Deck(1005, {112, 113, 114, 106, 110, 404, 406, 30, 304}),
      Deck(1002, {112, 113, 114, 106, 110, 404, 406, 30, 304}),
  };
  // The modulo keeps the index inside the four decks: 5 gives deck 1, and -1, huge once unsigned,
  // gives deck 3.
  return decks[static_cast<size_t>(sub) % decks.size()];
}

std::vector<MatchStartMember> TeamStartMembers(const MatchScript& script, int32_t player_client, int32_t bot_id,
                                               int32_t bot_difficulty) {
  namespace Role = GameConst::Team3v3::RoleType;
  // Sub decks 0 and 1 hold the same cards under different heroes, as do 2 and 3, so each pair must
  // be split between the teams: team 0 takes 0 and 2, team 1 takes 1 and 3.
  std::vector<MatchStartMember> members{
      Member(0, 0, Role::main, player_client, Deck(script.player.hero, script.player.cards)),
      Member(1, 1, Role::main, 0, Deck(script.computer.hero, script.computer.cards)),
      Member(2, 0, Role::sub_1, 0, TeamSubDeck(0)),
      Member(3, 1, Role::sub_1, 0, TeamSubDeck(1)),
      Member(4, 0, Role::sub_2, 0, TeamSubDeck(2)),
      Member(5, 1, Role::sub_2, 0, TeamSubDeck(3)),
  };
  for (MatchStartMember& m : members) {
    // Client id 0 is the only mark of a computer, so player_client must not be 0, or member 0
    // would be named and set up as a bot too.
    if (m.client_id != 0) continue;
    m.bot_id = bot_id;
    m.bot_difficulty = bot_difficulty;
  }
  return members;
}
