/*
 * Holds the table that maps a match type or name to the functions starting that mode. Callers look
 * up an entry with Find and call its functions through the pointers, so the starting code needs no
 * branch per mode. The entries live in a constant array, which keeps a returned pointer valid for
 * the whole run.
 */
#include "match/modes/ModeMatchKinds.h"

#include <array>

#include "match/server/TcpMapPacket.h"
#include "match/modes/challenge/MatchManager_Chellenge.h"
#include "match/modes/single/MatchManager_Single.h"
#include "refdata/constants/ConstCodes.h"

namespace {

MatchManager* CreateSingle() { return MatchManager_Single::InitSingleton_SingleMode(); }
void SingleMap(MatchManager& m, int32_t record_map_id) { m.SetTrainingOption(record_map_id, 0, 0, 0); }
bool SingleRewrite(TcpMapPacket& record) { return MatchManager_Single::SetupSingleModeMatch(record); }

MatchManager* CreateChallenge() { return MatchManager_Chellenge::InitSingleton_Chellenge(); }
// The cast relies on the session coming from CreateChallenge in the same table entry. The record's
// map id is ignored, unlike in single mode.
void ChallengeMap(MatchManager& m, int32_t) { static_cast<MatchManager_Chellenge&>(m).SetupChellengeMap(); }
bool ChallengeRewrite(TcpMapPacket& record) { return MatchManager_Chellenge::SetupChellengeMatch(record); }

const std::array kKinds = {
    ModeMatchKind{Const::MatchType_SingleMode, "single", &CreateSingle, &SingleMap, &SingleRewrite},
    ModeMatchKind{Const::MatchType_ChallengeMode, "challenge", &CreateChallenge, &ChallengeMap, &ChallengeRewrite},
};

}  // namespace

namespace ModeMatchKinds {

const ModeMatchKind* Find(int32_t match_type) {
  for (const ModeMatchKind& k : kKinds) {
    if (k.match_type == match_type) return &k;
  }
  return nullptr;
}

const ModeMatchKind* Find(std::string_view name) {
  for (const ModeMatchKind& k : kKinds) {
    if (k.name == name) return &k;
  }
  return nullptr;
}

// Written by hand, so it has to follow the names in the table.
std::string_view Names() { return "single|challenge"; }

}  // namespace ModeMatchKinds
