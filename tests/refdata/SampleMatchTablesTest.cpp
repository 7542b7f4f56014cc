// The sample tables of the match, card and configuration content: every
// column names a field of its row class (the settings tables carry their key
// text beside the hash for people) and every cell is of its field's kind.

#include <gtest/gtest.h>

#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/actors/RefActorCounter.h"
#include "refdata/actors/RefActorLevelConfig.h"
#include "refdata/actors/RefActorRarity.h"
#include "refdata/actors/RefActorUpgrade.h"
#include "refdata/bots/RefAiCardPick.h"
#include "refdata/events/RefAttendance.h"
#include "refdata/strings/RefBlacklist.h"
#include "refdata/bots/RefBot.h"
#include "refdata/bots/RefBotBuildOrder.h"
#include "refdata/account/RefBuff.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/challenge/RefChallengeActor.h"
#include "refdata/challenge/RefChallengeActorBasePower.h"
#include "refdata/challenge/RefChallengeHero.h"
#include "refdata/challenge/RefChallengeHeroSkill.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "refdata/challenge/RefChallengeRangeHit.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/config/RefCommonConfig.h"
#include "refdata/strings/RefCountryName.h"
#include "refdata/actors/RefHero.h"
#include "refdata/actors/RefHeroSkill.h"
#include "refdata/league/RefLeagueMap.h"
#include "refdata/match/RefMatchCastlePos.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/match/RefMatchMap.h"
#include "refdata/match/RefMatchMine.h"
#include "refdata/match/RefMatchObstacle.h"
#include "refdata/actors/RefRangeHit.h"
#include "refdata/SampleTableChecks.h"

namespace {

using reftest::ExpectSampleColumnsBind;

// Compares the sample tables of the match, card, actor and configuration content with the field
// lists of their row classes, one call per table. The shared helper reads the JSON file named by
// the record type, then tests the column names, the presence of rows and the kind of the cells.
// Six settings tables pass a set of extra column names that the helper lets through. Nothing is
// kept between calls, so a failed expectation in one table leaves the rest to be checked.
TEST(SampleMatchTablesTest, EveryColumnNamesAFieldAndEveryCellFitsIt) {
  ExpectSampleColumnsBind<RefActor>();
  ExpectSampleColumnsBind<RefActorBasePower>();
  ExpectSampleColumnsBind<RefActorCounter>();
  // The note `name` excuses that column from matching a field, and its cells are skipped too as
  // long as the row class has no field of that name. The column still counts in the row's width:
  // with columns id, name and value, a row of two cells fails.
  ExpectSampleColumnsBind<RefActorLevelConfig>({"name"});
  ExpectSampleColumnsBind<RefActorRarity>();
  ExpectSampleColumnsBind<RefActorUpgrade>();
  ExpectSampleColumnsBind<RefAiCardPick>();
  ExpectSampleColumnsBind<RefAttendance>();
  // The rewards have a record type of their own, so they are read from their own table file and
  // not as part of the attendance table.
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
  // A note applies to its own call alone. The default is an empty set, so a `name` column in a
  // table checked without the note fails unless the row class has such a field.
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
