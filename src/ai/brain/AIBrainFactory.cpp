/*
 * Supplies the match with computer brains taken from object pools. Both kinds of bot go through
 * one shared template that resets and configures them from the start member, while the tutorial
 * opponent is handed out without that setup.
 */
#include "ai/brain/AIBrainFactory.h"

#include "ai/brain/MatchBrain_AI.h"
#include "ai/brain/MatchBrain_AI_Team3v3.h"
#include "ai/brain/MatchBrain_Tutorial_AI.h"
#include "foundation/pools/ObjectFactory.h"
#include "match/brain/ComputerBrainFactory.h"
#include "userdata/match/MatchStartMember.h"

namespace {

// A computer of class Brain from its pool, set up as the member.
template <class Brain>
MatchBrain* MakeBot(const MatchStartMember& m) {
  const BattleUserData& u = m.user_data;
  Brain* ai = ObjectFactory::Pop<Brain>();
  ai->Reset(u.team_type);
  ai->SetPlayer(u.member_id, 0, u, m.array_deck, m.guild_data);
  ai->SetupBot(m.bot_id, m.bot_difficulty, m.ai_config);
  return ai;
}

class AIBrainFactory final : public ComputerBrainFactory {
 public:
  MatchBrain* CreateBot(const MatchStartMember& m) const override { return MakeBot<MatchBrain_AI>(m); }
  MatchBrain* CreateTeamBot(const MatchStartMember& m) const override { return MakeBot<MatchBrain_AI_Team3v3>(m); }

  MatchBrain* PopTutorialOpponent() const override { return ObjectFactory::Pop<MatchBrain_Tutorial_AI>(); }
};

}  // namespace

void InstallAIBrains() {
  // The factory is a function static because Install receives its address: it outlives this call,
  // and a repeated call passes the same object.
  static const AIBrainFactory factory;
  ComputerBrainFactory::Install(&factory);
}
