/*
 * Turns a match type into a prepared match session, and a start packet into the map, members and
 * sides the intro needs. PrepareMatchManager picks and configures a manager per type, then gives
 * each the same PrepareMatch call with the server's address. ReadStart reports a bad record in its
 * error text, and EdgesOf relies on that text being empty before it indexes the members.
 */
#include "ui/screens/match/search/MatchPreparation.h"

#include "engine/log/Log.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "match/modes/single/MatchManager_Single.h"
#include "match/modes/tutorial/MatchManager_Tutorial.h"
#include "match/session/MatchManager.h"
#include "match/team/MatchManager_Team3v3.h"
#include "net/tcp/TcpMapPacket.h"

namespace MatchPreparation {

bool PrepareMatchManager(int32_t match_type, int32_t tutorial_step, int32_t map_id, const BotOptions& bot,
                         const Server& server) {
  MatchManager* match = nullptr;
  switch (match_type) {
    // Private, casual-private and guild matches start like a ranked one.
    case 1:
    case 2:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
      // The type and the training options are set before the shared PrepareMatch call after the
      // switch.
      match = MatchManager::InitSingleton();
      match->SetMatchType(match_type);
      match->SetTrainingOption(map_id, bot.hero, bot.bot_id, bot.difficulty);
      break;
    case 12:
      match = MatchManager_Team3v3::InitSingleton_Team3v3();
      match->SetMatchType(match_type);
      match->SetTrainingOption(map_id, bot.hero, bot.bot_id, bot.difficulty);
      break;
    case 3: {
      MatchManager_Tutorial* tutorial = MatchManager_Tutorial::InitSingleton_Tutorial();
      // The step is set before the tutorial map is set up; `map_id` and `bot` play no part for
      // this type.
      tutorial->set_tutorial_step(tutorial_step);
      tutorial->SetupTutorialMap();
      match = tutorial;
      break;
    }
    case 8: {
      MatchManager_Chellenge* challenge = MatchManager_Chellenge::InitSingleton_Chellenge();
      challenge->SetupChellengeMap();
      match = challenge;
      break;
    }
    case 9:
      match = MatchManager_Single::InitSingleton_SingleMode();
      // Takes the map but passes zeros in place of the caller's bot options.
      match->SetTrainingOption(map_id, 0, 0, 0);
      break;
    default:
      engine::LogError("no match session for match type {0}", match_type);
      // Returning here keeps the null `match` from reaching PrepareMatch.
      return false;
  }
  // The match server's id is always 1 for a start from the search.
  match->PrepareMatch(server.match_id, 1, server.addr, server.port);
  return true;
}

Start ReadStart(const TcpMapPacket& packet, int32_t user_id) {
  Start start;
  // Reading a field can throw on a malformed packet; the exception's text becomes the record's
  // error.
  try {
    if (!packet.contains("map_id")) {
      start.error = "no map_id";
      return start;
    }
    start.map_id = packet.get<int32_t>("map_id");
    // A missing array is not an error yet: it leaves `members` empty, which the size check below
    // reports.
    if (packet.contains("array_member")) start.members = packet.get<std::vector<MatchStartMember>>("array_member");
  } catch (const std::exception& e) {
    start.error = e.what();
    return start;
  }
  // Has to precede the lookups of elements 0 and 1.
  if (start.members.size() < 2) {
    start.error = "fewer than two members";
    return start;
  }
  if (start.members[0].client_id == user_id) {
    start.player_index = 0;
  } else if (start.members[1].client_id == user_id) {
    start.player_index = 1;
  } else {
    start.error = "no member of the player";
    return start;
  }
  // Swaps the two sides: 0 gives 1, and 1 gives 0.
  start.opponent_index = 1 - start.player_index;
  return start;
}

Edges EdgesOf(const Start& start) {
  Edges edges;
  // Expects a record filled by ReadStart. A failed one can still hold -1 as its indexes, which the
  // casts below would turn into huge positions; a default-made Start has no error text and would
  // pass this check.
  if (!start.ok()) return edges;
  const MatchStartMember& player = start.members[static_cast<size_t>(start.player_index)];
  const MatchStartMember& opponent = start.members[static_cast<size_t>(start.opponent_index)];
  edges.hero = player.hero_edge;
  edges.random_hero = player.random_hero_edge;
  edges.opponent = opponent.hero_edge;
  edges.random_opponent = opponent.random_hero_edge;
  return edges;
}

}  // namespace MatchPreparation
