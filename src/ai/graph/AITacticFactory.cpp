/*
 * Turns a tactic kind into a newly allocated object of the matching class, which the caller then
 * owns. No state is kept between calls, so asking twice for one kind gives two separate tactics.
 * Init is not called here: the caller has to run it to bind the tactic to a brain before the
 * tactic can read the match.
 */
#include "ai/graph/AITacticFactory.h"

#include "ai/tactics/construction/AITactic_BuildCamp.h"
#include "ai/tactics/construction/AITactic_BuildMine.h"
#include "ai/tactics/construction/AITactic_BuildMine_ForLogic.h"
#include "ai/tactics/hero/AITactic_CancelReturn.h"
#include "ai/tactics/fight/AITactic_Defense.h"
#include "ai/tactics/AITactic_Delay.h"
#include "ai/tactics/fight/AITactic_EarlyRush.h"
#include "ai/tactics/hero/AITactic_HeroActiveSkill.h"
#include "ai/tactics/hero/AITactic_HeroSpawn.h"
#include "ai/tactics/fight/AITactic_Offense.h"
#include "ai/tactics/hero/AITactic_Return.h"
#include "ai/tactics/spells/AITactic_Scout.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit.h"
#include "ai/tactics/unlock/AITactic_UnlockUnit_ForLogic.h"
#include "ai/tactics/construction/AITactic_UpgradeTownHall.h"
#include "ai/tactics/AITactic_UseEmoticon.h"
#include "ai/tactics/spells/AITactic_UseSpell.h"

std::unique_ptr<AITactic> MakeAITactic(MatchBrain_AI::AITacticType type) {
  switch (type) {
    case MatchBrain_AI::AITacticDefense: return std::make_unique<AITactic_Defense>();
    case MatchBrain_AI::AITacticOffense: return std::make_unique<AITactic_Offense>();
    case MatchBrain_AI::AITacticBuildMine: return std::make_unique<AITactic_BuildMine>();
    case MatchBrain_AI::AITacticBuildCamp: return std::make_unique<AITactic_BuildCamp>();
    case MatchBrain_AI::AITacticUnlockUnit: return std::make_unique<AITactic_UnlockUnit>();
    case MatchBrain_AI::AITacticUpgradeTownHall: return std::make_unique<AITactic_UpgradeTownHall>();
    case MatchBrain_AI::AITacticReturn: return std::make_unique<AITactic_Return>();
    case MatchBrain_AI::AITacticHeroActiveSkill: return std::make_unique<AITactic_HeroActiveSkill>();
    case MatchBrain_AI::AITacticHeroSpawn: return std::make_unique<AITactic_HeroSpawn>();
    case MatchBrain_AI::AITacticScout: return std::make_unique<AITactic_Scout>();
    case MatchBrain_AI::AITacticEarlyRush: return std::make_unique<AITactic_EarlyRush>();
    case MatchBrain_AI::AITacticDelay: return std::make_unique<AITactic_Delay>();
    case MatchBrain_AI::AITacticCancelReturn: return std::make_unique<AITactic_CancelReturn>();
    case MatchBrain_AI::AITacticUseSpell: return std::make_unique<AITactic_UseSpell>();
    // The two kinds ending in Logic build classes of their own, not the plain mine and unlock
    // tactics above, so the enumerators are not interchangeable.
    case MatchBrain_AI::AITacticBuildMineLogic: return std::make_unique<AITactic_BuildMine_ForLogic>();
    case MatchBrain_AI::AITacticUnlockUnitLogic: return std::make_unique<AITactic_UnlockUnit_ForLogic>();
    // The emoticon kind shares the default branch, so a value with no case of its own also yields
    // an emoticon tactic and the result is never null. A newly added kind therefore needs its own
    // case above this one, or it silently becomes an emoticon.
    case MatchBrain_AI::AITacticUseEmoticon:
    default: return std::make_unique<AITactic_UseEmoticon>();
  }
}
