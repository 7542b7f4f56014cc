// The sample tables of the match, card and configuration content: every
// column names a field of its row class (the settings tables carry their key
// text beside the hash for people) and every cell is of its field's kind.

#include <gtest/gtest.h>

#include "refdata/RefActor.h"
#include "refdata/RefActorBasePower.h"
#include "refdata/RefActorCounter.h"
#include "refdata/RefActorLevelConfig.h"
#include "refdata/RefActorRarity.h"
#include "refdata/RefActorUpgrade.h"
#include "refdata/RefAiCardPick.h"
#include "refdata/RefAttendance.h"
#include "refdata/RefBlacklist.h"
#include "refdata/RefBot.h"
#include "refdata/RefBotBuildOrder.h"
#include "refdata/RefBuff.h"
#include "refdata/RefCardPack.h"
#include "refdata/RefCardPackResult.h"
#include "refdata/RefCastleLevel.h"
#include "refdata/RefChallengeActor.h"
#include "refdata/RefChallengeActorBasePower.h"
#include "refdata/RefChallengeHero.h"
#include "refdata/RefChallengeHeroSkill.h"
#include "refdata/RefChallengeMode.h"
#include "refdata/RefChallengeRangeHit.h"
#include "refdata/RefClientConfig.h"
#include "refdata/RefCommonConfig.h"
#include "refdata/RefCountryName.h"
#include "refdata/RefHero.h"
#include "refdata/RefHeroSkill.h"
#include "refdata/RefLeagueMap.h"
#include "refdata/RefMatchCastlePos.h"
#include "refdata/RefMatchConfig.h"
#include "refdata/RefMatchMap.h"
#include "refdata/RefMatchMine.h"
#include "refdata/RefMatchObstacle.h"
#include "refdata/RefRangeHit.h"
#include "refdata/SampleTableChecks.h"

namespace {

using reftest::ExpectSampleColumnsBind;

TEST(SampleMatchTablesTest, EveryColumnNamesAFieldAndEveryCellFitsIt) {
  ExpectSampleColumnsBind<RefActor>();
  ExpectSampleColumnsBind<RefActorBasePower>();
  ExpectSampleColumnsBind<RefActorCounter>();
  ExpectSampleColumnsBind<RefActorLevelConfig>({"name"});
  ExpectSampleColumnsBind<RefActorRarity>();
  ExpectSampleColumnsBind<RefActorUpgrade>();
  ExpectSampleColumnsBind<RefAiCardPick>();
  ExpectSampleColumnsBind<RefAttendance>();
  ExpectSampleColumnsBind<RefAttendanceRewards>();
  ExpectSampleColumnsBind<RefBlacklist>();
  ExpectSampleColumnsBind<RefBot>();
  ExpectSampleColumnsBind<RefBotBuildOrder>();
  ExpectSampleColumnsBind<RefBuff>();
  ExpectSampleColumnsBind<RefBuff_MatchRewardBonus>();
  ExpectSampleColumnsBind<RefBuff_PreventLeagueDegrade>();
  ExpectSampleColumnsBind<RefCardPack>();
  ExpectSampleColumnsBind<RefCardPackGacha>();
  ExpectSampleColumnsBind<RefCardPackGachaConfig>({"name"});
  ExpectSampleColumnsBind<RefCardPackGachaPaymentLeague>();
  ExpectSampleColumnsBind<RefCardPackResult>();
  ExpectSampleColumnsBind<RefCardPackResult2>();
  ExpectSampleColumnsBind<RefCardPackVirtual>();
  ExpectSampleColumnsBind<RefCastleLevel>();
  ExpectSampleColumnsBind<RefChallengeActor>();
  ExpectSampleColumnsBind<RefChallengeActorBasePower>();
  ExpectSampleColumnsBind<RefChallengeHero>();
  ExpectSampleColumnsBind<RefChallengeHeroSkill>();
  ExpectSampleColumnsBind<RefChallengeModeAccTimeReward>();
  ExpectSampleColumnsBind<RefChallengeModeConfig>({"name"});
  ExpectSampleColumnsBind<RefChallengeModeSeasonRewards>();
  ExpectSampleColumnsBind<RefChallengeModeWave>();
  ExpectSampleColumnsBind<RefChallengeRangeHit>();
  ExpectSampleColumnsBind<RefClientConfig>({"name"});
  ExpectSampleColumnsBind<RefComeback>();
  ExpectSampleColumnsBind<RefCommonConfig>({"name"});
  ExpectSampleColumnsBind<RefCountryName>();
  ExpectSampleColumnsBind<RefHero>();
  ExpectSampleColumnsBind<RefHeroSkill>();
  ExpectSampleColumnsBind<RefLeagueMap>();
  ExpectSampleColumnsBind<RefMatchCastlePos>();
  ExpectSampleColumnsBind<RefMatchConfig>({"name"});
  ExpectSampleColumnsBind<RefMatchMap>();
  ExpectSampleColumnsBind<RefMatchMine>();
  ExpectSampleColumnsBind<RefMatchObstacle>();
  ExpectSampleColumnsBind<RefRangeHit>();
}

}  // namespace
