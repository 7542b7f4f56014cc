// Records that replies carry beside the sync data (the reward set of an
// exchange, ranking and snapshot rows), the two small records no path fills,
// and the sprites and names the screens take from the player's rows.

#include <gtest/gtest.h>

#include <msgpack.hpp>

#include "engine/log/Log.h"
#include "foundation/msgpack/MsgPackReader.h"
#include "foundation/msgpack/MsgPackWriter.h"
#include "refdata/RefTablesFixture.h"
#include "userdata/cards/CardItem.h"
#include "userdata/sync/ClientSyncData.h"
#include "userdata/cards/ItemRecords.h"
#include "userdata/league/LeagueData.h"
#include "userdata/match/MatchEndSecondAckMember.h"
#include "userdata/PlayerProgression.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/RewardRecords.h"
#include "userdata/account/UserGameData.h"

namespace {

// A second match-end entry whose exchange table is `table`.
MatchEndSecondAckMember MemberWithExchange(const std::string& table) {
  msgpack::sbuffer out;
  MsgPackWriter w(out);
  // The three values are written in the order Unpack takes them: an empty map, the exchange table
  // as text, then nil. Changing the order would put the table in another field.
  w.WriteMapHeader(0);
  w.WriteString(table);
  w.WriteNil();
  MatchEndSecondAckMember member;
  MsgPackReader r(out.data(), out.size());
  member.Unpack(r);
  return member;
}

// A table names its columns in "c" and lists its rows in "r", and a cell may itself be a table.
// Here the one reward row holds 500 gold and a table of two packs: pack 7 with the keys 1 and 2 in
// two rows, and pack 8 with a single row of 3 cash.
TEST(CarriedRecords, ExchangeResultCarriesNestedRewardSets) {
  // Two opened packs, each with its own sets; no player icon column.
  const std::string set = R"({"c":["reward_gold","array_card_pack_unpack_result"],"r":[[500,{"c":["card_pack_ref_id",)"
                          R"("array_reward_data_set"],"r":[[7,{"c":["reward_key"],"r":[[1],[2]]}],)"
                          R"([8,{"c":["reward_cash"],"r":[[3]]}]]}]]})";
  auto member = MemberWithExchange(R"({"c":["reward_data_set"],"r":[[)" + set + "]]}");
  auto result = member.ExchangeResultRecord();
  ASSERT_TRUE(result);
  ASSERT_TRUE(result->reward_data_set);
  const RewardDataSetForClient& rewards = *result->reward_data_set;
  EXPECT_EQ(rewards.reward_gold, 500);
  // The column was not sent, so the nested record stays null instead of becoming an empty one.
  // Readers have to test it before use.
  EXPECT_FALSE(rewards.player_icon);
  ASSERT_EQ(rewards.array_card_pack_unpack_result.size(), 2u);
  EXPECT_EQ(rewards.array_card_pack_unpack_result[0]->card_pack_ref_id, 7);
  ASSERT_EQ(rewards.array_card_pack_unpack_result[0]->array_reward_data_set.size(), 2u);
  EXPECT_EQ(rewards.array_card_pack_unpack_result[0]->array_reward_data_set[1]->reward_key, 2);
  EXPECT_EQ(rewards.array_card_pack_unpack_result[1]->array_reward_data_set[0]->reward_cash, 3);

  // When the column is sent, its one-row table becomes a single record rather than a list.
  auto with_icon = ClientSyncData::GetSyncDataSingle<RewardDataSetForClient>(
      R"({"c":["player_icon"],"r":[[{"c":["player_icon_ref_id"],"r":[[12]]}]]})");
  ASSERT_TRUE(with_icon->player_icon);
  EXPECT_EQ(with_icon->player_icon->player_icon_ref_id, 12);
}

TEST(CarriedRecords, ExchangeCellsThatDoNotReadGiveNoRecord) {
  engine::LogCapture log;
  auto member = MemberWithExchange(R"({"c":["reward_data_set"],"r":[["not a table"]]})");
  // The raw text is kept even though its cell cannot be read. Having a value here therefore does
  // not promise a record, and callers must check what ExchangeResultRecord returns.
  EXPECT_TRUE(member.exchange_result.has_value());
  EXPECT_FALSE(member.ExchangeResultRecord());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "exchange_result not read"));
  // A well-formed table without rows gives no record either.
  EXPECT_FALSE(MemberWithExchange(R"({"c":["reward_data_set"],"r":[]})").ExchangeResultRecord());
}

TEST(CarriedRecords, SnapshotRowsReadMinusOneForWhatWasNotSent) {
  auto hero = ClientSyncData::GetSyncDataSingle<LeagueHero>(R"({"c":["actor"],"r":[[1101]]})");
  EXPECT_EQ(hero->actor, 1101);
  // Minus one keeps "not sent" apart from a real zero, such as a hero with no wins.
  EXPECT_EQ(hero->edge, -1);
  EXPECT_EQ(hero->win, -1);
  // A row with no columns is still a row, so a record comes back with its default in place, unlike
  // the table without rows above.
  EXPECT_EQ(ClientSyncData::GetSyncDataSingle<LeagueCardList>(R"({"c":[],"r":[[]]})")->use_count, -1);
  EXPECT_EQ(ClientSyncData::GetSyncDataSingle<ActorHero>(R"({"c":["edge"],"r":[[3]]})")->actor, -1);
  auto ranker = ClientSyncData::GetSyncDataSingle<Ranker>(R"({"c":["rank","name","cc"],"r":[[4,"Ann","KR"]]})");
  EXPECT_EQ(ranker->rank, 4);
  EXPECT_EQ(ranker->name, "Ann");
}

TEST(CarriedRecords, DeckUsesItsHeroAndSlots) {
  // A card counts as used if it is the hero or sits in a slot: 1101 matches the hero, 2002 the
  // second slot, and 2003 neither.
  CardDeck deck;
  deck.hero = 1101;
  deck.slot = {2001, 2002};
  EXPECT_TRUE(deck.IsUsed(1101));
  EXPECT_TRUE(deck.IsUsed(2002));
  EXPECT_FALSE(deck.IsUsed(2003));
}

// Replaces the sprite source and the skin lookup with fakes, so each getter can be checked by the
// name it asked for. The hero row has no image and the unit row no skill icon, which gives the
// getters empty names to handle.
class Sprites : public ::testing::Test {
 protected:
  Sprites() {
    reftest::LoadFresh(
        {{"RefActor", R"({"c":["id","type","icon","image","skill_icon"],"r":[[1101,3,"hero_icon","","hero_skill"],)"
                      R"([2001,2,"unit_icon","unit_image",""]]})"},
         {"RefItem", R"({"c":["id","icon"],"r":[[5,"item_icon"]]})"},
         {"RefHonorPlayerIcon", R"({"c":["id","icon"],"r":[[3,"icon_dragon"]]})"}});
    // The fake source makes a sprite for whatever name it is given, so a null result means the
    // getter found no name to ask for.
    IconData::Install([](std::string_view name) { return std::make_shared<const IconSprite>(IconSprite{std::string(name)}); });
    PlayerProgression::Install(&skins_);
  }
  ~Sprites() override {
    // The installed pointer refers to a member of this fixture, so it must be withdrawn here,
    // before that member is destroyed.
    PlayerProgression::Install(nullptr);
    IconData::Install(nullptr);
    RefDataManager::Clear();
  }
  static std::string Name(const std::shared_ptr<const IconSprite>& sprite) { return sprite ? sprite->name : "-"; }

  struct Skins : PlayerProgression {
    std::optional<std::string> CurrentSkinIcon(int32_t actor) const override {
      // The unit 2001 is offered a skin too. When it still shows its own icon, that proves the
      // card's type decides, not the lack of a skin.
      if (actor == 1101 || actor == 2001) return std::string("skin_icon");
      return std::nullopt;
    }
  } skins_;
};

TEST_F(Sprites, CardsItemsAndThePlayerIcon) {
  CardItem hero(1101, 1);
  CardItem unit(2001, 1);
  CardItem unknown(9999, 1);
  EXPECT_EQ(Name(hero.icon_sprite()), "skin_icon");  // a hero shows its skin
  EXPECT_EQ(Name(hero.icon_sprite_original()), "hero_icon");
  EXPECT_EQ(Name(unit.icon_sprite()), "unit_icon");  // only heroes wear skins
  EXPECT_EQ(Name(hero.image_sprite()), "-");
  EXPECT_EQ(Name(unit.image_sprite()), "unit_image");
  EXPECT_EQ(Name(hero.skill_icon_sprite()), "hero_skill");
  // An id without a RefActor row gives a null sprite rather than a failure.
  EXPECT_EQ(Name(unknown.icon_sprite()), "-");

  Item item;
  item.ref_id = 5;
  EXPECT_EQ(Name(item.icon_sprite()), "item_icon");
  item.ref_id = 6;
  EXPECT_EQ(Name(item.icon_sprite()), "-");

  UserGameData game;
  game.player_icon = 3;
  EXPECT_EQ(Name(game.player_icon_sprite()), "icon_dragon");
  game.player_icon = 4;
  // Icon 4 has no row. Unlike cards and items, the player icon then falls back to a fixed picture
  // instead of null.
  EXPECT_EQ(Name(game.player_icon_sprite()), "icon_profile_01");
}

}  // namespace
