/*
 * Checks game-wide constants mostly through the relations that other code can lean on: aliases
 * that must stay equal, flag bits that must not overlap, a path table that must line up with its
 * index constants, and colours scaled from bytes. The last test instead goes through a
 * ConstServices hook to look up a string. There is no fixture, so that test resets the shared
 * hooks itself.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "refdata/constants/ConstServices.h"
#include "refdata/constants/GameConst.h"

namespace {

// Min and Max are aliases of Lose and Draw, with Win strictly between them. A result added outside
// that range would have to move the bounds too.
TEST(GameConst, AliasedMembersShareTheirValues) {
  EXPECT_EQ(GameConst::CardMaking::once, GameConst::CardMaking::craft);
  EXPECT_EQ(GameConst::CardMaking::all, GameConst::CardMaking::scrap);
  EXPECT_NE(GameConst::CardMaking::craft, GameConst::CardMaking::scrap);
  namespace R = GameConst::SearchableReplay::MatchResultSearchTypes;
  EXPECT_EQ(R::Min, R::Lose);
  EXPECT_EQ(R::Max, R::Draw);
  EXPECT_LT(R::Min, R::Win);
  EXPECT_GT(R::Max, R::Win);
}

TEST(GameConst, TimeBasedContentBitsAreSingleAndAllCoversTheUnnamedOnes) {
  namespace T = GameConst::TimeBasedContentType;
  const uint32_t named[] = {T::unpack_key, T::season_seq, T::quest_free_renew, T::ad_view_limit,
                            T::event_renewal, T::challenge_season_seq, T::daily_card_shop,
                            T::circular_shop, T::refresh_discount_info, T::crown_package_expired,
                            T::shop_season_seq, T::match_reward_key, T::event_treasure,
                            T::private_notify, T::guild_cardsupport_daily_reset,
                            T::skin_discount_season_seq, T::match_schedule, T::buff_expire_confirm,
                            T::roulette, T::attendance, T::penalty_guard, T::quest_daily_refresh};
  uint32_t mask = 0;
  // The mask holds the bits seen so far, so a bit used twice fails at its second name.
  for (uint32_t bit : named) {
    EXPECT_EQ(std::popcount(bit), 1) << bit;
    EXPECT_EQ(mask & bit, 0u) << bit;
    mask |= bit;
  }
  EXPECT_EQ(T::all, 0xFFFFFFFFu);
  // The 22 named bits leave ten free: bit 4, bit 12 and the top eight. Naming one of these changes
  // the expected remainder.
  EXPECT_EQ(T::all & ~mask, (1u << 4) | (1u << 12) | 0xFF000000u);
}

// Each Index constant is a position in Full_Path, so the two must be changed together. The last
// path lies under /user rather than /guild, so a shared prefix cannot be assumed.
TEST(GameConst, GuildInfoPathsByIndex) {
  namespace I = GameConst::Guild::InfoBase;
  const std::pair<int32_t, const char*> cases[] = {
      {I::Index::Guild, "/guild"},
      {I::Index::Guild_Desc, "/guild/desc"},
      {I::Index::Guild_Setting, "/guild/setting"},
      {I::Index::Guild_Member, "/guild/member"},
      {I::Index::Guild_Member_Request, "/guild/member/request"},
      {I::Index::Guild_Blacklist, "/guild/blacklist"},
      {I::Index::Guild_Support_Data, "/guild/cardsupport/request"},
      {I::Index::Guild_UserGuild, "/user/guild"},
  };
  ASSERT_EQ(I::Full_Path.size(), 8u);
  for (const auto& [index, path] : cases) {
    // Guards the lookup below. A negative index becomes a huge size_t in the cast and fails here
    // as well.
    ASSERT_LT(static_cast<size_t>(index), I::Full_Path.size());
    EXPECT_EQ(I::Full_Path[static_cast<size_t>(index)], path);
  }
}

// Channels run from 0 to 1, so a byte of 15 is stored as 15 / 255, about 0.0588. Such quotients
// are inexact in binary, hence the float comparison with a small tolerance.
TEST(GameConst, TeamColorsAreByteChannelsOver255) {
  namespace C = GameConst::Team3v3::TeamColor;
  EXPECT_FLOAT_EQ(C::blue.r, 0.0f);
  EXPECT_FLOAT_EQ(C::blue.g, 15.0f / 255.0f);
  EXPECT_FLOAT_EQ(C::blue.b, 1.0f);
  EXPECT_FLOAT_EQ(C::red.r, 1.0f);
  EXPECT_FLOAT_EQ(C::light_blue.r, 151.0f / 255.0f);
  EXPECT_FLOAT_EQ(C::light_blue.b, 245.0f / 255.0f);
  EXPECT_FLOAT_EQ(C::yellow.a, 1.0f);
}

// The league id passes through unchanged as the string id, and the type is fixed at 12. Both
// recorders start at 0, so a hook that never ran would fail the checks.
TEST(GameConst, LeagueStringIsCategory12) {
  int32_t asked_type = 0;
  int32_t asked_id = 0;
  ConstServices::Hooks hooks;
  hooks.find_string = [&](int32_t type, int32_t id) {
    asked_type = type;
    asked_id = id;
    return std::string("Gold League");
  };
  ConstServices::Install(std::move(hooks));
  EXPECT_EQ(GameConst::GetLeagueString(5), "Gold League");
  EXPECT_EQ(asked_type, 12);
  EXPECT_EQ(asked_id, 5);
  // The hook refers to locals of this test, so it must be removed before they go. Without a hook
  // the lookup gives an empty string.
  ConstServices::Reset();
  EXPECT_EQ(GameConst::GetLeagueString(5), "");
}

}  // namespace
