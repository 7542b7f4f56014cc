// The skin catalogue: who has which skins, sale states and prices over the
// two windows and the season's discounts, what is worn, and the seen marks.

#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "refdata/shop/RefPurchaseInfo.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"
#include "userdata/managers/WardrobeFixture.h"

namespace {

using namespace wardrobetest;

// Each test writes the player's records, calls Build and then asks the catalogue. Owned and worn
// skins are read at the question, so a later PlayerSkins needs no new Build, while sale states
// need a refresh.
class SkinCatalogue : public ::testing::Test {
 protected:
  // 101: both windows (the store's ends first), discounted; 102: in-game,
  // named by the discount list but of promotion type 1; 110101: in-game,
  // discounted; 110102: no record.
  void Build(int32_t discount_year = 2026) {
    SharedDataManager& shared = Shared();
    // The times are offsets from now, the in-game window first and the store window second. Two
    // zeros mean no store window, and that of 110101 opens only in an hour.
    SharedDataManager::Update(shared.dic_client_skin, {Windows(101, -kHour, 3 * kHour, -kHour, kHour),
                                                       Windows(102, -kHour, kHour, 0, 0),
                                                       Windows(110101, -kHour, kHour, kHour, 2 * kHour)});
    auto discount = std::make_shared<ClientSkinDiscount>();
    // The year and sequence must both name the running season for the discounts to count, which is
    // why a test can switch them off by passing another year.
    discount->season_year = discount_year;
    discount->season_seq = 2;
    discount->discount_castle_skin_id = {101, 102};
    discount->discount_hero_skin_id = {110101};
    SharedDataManager::Update(shared.dic_client_skin_dc, {discount});
    // The entries are built from the records above, so this call has to come last.
    skins.InitSkinInfoData();
  }
  // The look-up result is dereferenced unchecked, so use this only for skins the catalogue is
  // known to hold.
  SkinInfo& Entry(int32_t actor, int32_t id) { return *skins.GetSkinInfo(actor, id); }

  Player player;
  SkinManager_Client skins;
};

TEST_F(SkinCatalogue, SaleStatesFollowTheWindowsAndTheSeasonsDiscounts) {
  PlayerSkins("", "");
  Build();
  EXPECT_EQ(Entry(kHero, 110102).product_type(), SkinInfo::kNotOnSale);  // no client record
  EXPECT_EQ(Entry(kCastle, 102).product_type(), SkinInfo::kInGame);       // type 1: never discounted
  EXPECT_FALSE(Entry(kCastle, 102).discount());
  // The reference is kept across the refresh below, which updates the entries in place.
  SkinInfo& both = Entry(kCastle, 101);
  // Both windows are open and the store wins, so the price is the store's text and the payment
  // type is 0. Once only the in-game window is left the type becomes 1.
  EXPECT_EQ(both.product_type(), SkinInfo::kOutGameDiscount);
  ASSERT_NE(both.ref_purchaseinfo(), nullptr);
  EXPECT_EQ(both.ref_purchaseinfo()->purchase_key, "g.skin.dc");  // "google", the discounted row
  EXPECT_EQ(both.str_payment_amout(), "$2.99");
  EXPECT_EQ(both.payment_type(), 0);
  EXPECT_EQ(Entry(kCastle, 0).product_type(), SkinInfo::kBasic);

  // Two hours on, the store window that ended after one hour is closed, while the in-game one
  // still has an hour to run.
  player.clock.Advance(2 * kHour);  // the store window ends, the in-game one runs on
  skins.RefreshSellState();
  EXPECT_EQ(both.product_type(), SkinInfo::kInGameDiscount);
  EXPECT_EQ(both.ref_purchaseinfo(), nullptr);
  // The in-game price is worked out from the rate, 30 % off 1,000, and no longer comes from a
  // store row.
  EXPECT_FLOAT_EQ(both.payment_amout(), 700.0f);
  EXPECT_EQ(both.str_payment_amout(), "700");
  EXPECT_EQ(both.discount_rate_tostring(), "30%");
  EXPECT_EQ(both.str_discount_rate(), "30");
  EXPECT_EQ(both.payment_type(), 1);
  EXPECT_EQ(Entry(kCastle, 0).product_type(), SkinInfo::kNotOnSale);  // basic entries after a refresh
  EXPECT_EQ(Entry(kHero, 110102).discount_rate_tostring(), "%");
}

TEST_F(SkinCatalogue, AnotherSeasonsDiscountRecordDiscountsNothing) {
  PlayerSkins("", "");
  Build(2025);
  EXPECT_EQ(Entry(kCastle, 101).product_type(), SkinInfo::kOutGame);
  EXPECT_EQ(Entry(kHero, 110101).product_type(), SkinInfo::kInGame);
  // The record still names this skin but belongs to another year, so the full price stands. Its
  // text groups the thousands, while the number does not.
  EXPECT_FLOAT_EQ(Entry(kHero, 110101).payment_amout(), 1000.0f);
  EXPECT_EQ(Entry(kHero, 110101).str_payment_amout(), "1,000");
  EXPECT_FALSE(skins.CheckDiscountActorID(kHero));
}

TEST_F(SkinCatalogue, TheCastleListedHeroesAndOwnedHeroesHaveABasicSkin) {
  PlayerSkins("", "");
  Build();
  ASSERT_NE(skins.GetBasicSkinInfo(kCastle), nullptr);
  EXPECT_EQ(skins.GetBasicSkinInfo(kCastle)->actordata(), "castle_a");
  EXPECT_EQ(skins.GetBasicSkinInfo(kHero)->portrait(), "p_knight");
  EXPECT_NE(skins.GetBasicSkinInfo(1102), nullptr);  // unlock league 99, but owned
  EXPECT_EQ(skins.GetDicActorSkin(1103), nullptr);   // unlock league 99, not owned
  EXPECT_EQ(skins.GetDicActorSkin(2001), nullptr);   // not a hero
  // Basic skins all have id 0, so an id alone cannot tell whose it is and gives null. Other ids
  // lead to their actor.
  EXPECT_EQ(skins.GetSkinInfoToID(0), nullptr);
  EXPECT_EQ(skins.GetSkinInfoToID(110101)->actor_id(), kHero);
  // The three are the basic skin, 110101 and 110102. The one without a client record is listed as
  // well, only not on sale.
  EXPECT_EQ(skins.GetDicActorSkin_List(kHero).size(), 3u);
}

TEST_F(SkinCatalogue, WornAndOwnedSkinsAreReadFromThePlayersRecords) {
  // The first text lists the owned skins and the second the worn ones, as slot, actor and skin.
  PlayerSkins("[1,110101]", "");
  Build();
  EXPECT_EQ(skins.CheckSkinState(kCastle, 0), SkinManager_Client::kWearing);  // no castle slot
  EXPECT_EQ(skins.CheckSkinState(kHero, 0), SkinManager_Client::kWearing);    // owned hero, no slot
  EXPECT_EQ(skins.CheckSkinState(1103, 0), SkinManager_Client::kPossession);  // no card
  // Owning a skin is not wearing it: with no worn record the hero still wears the basic one.
  EXPECT_EQ(skins.CheckSkinState(kHero, 110101), SkinManager_Client::kPossession);
  EXPECT_EQ(skins.CheckSkinState(kCastle, 101), SkinManager_Client::kAvailable);

  // There is no new Build after this change, so the answers below must come from the records as
  // they are now.
  PlayerSkins("[1,110101]", "[1,1101,110101],[2,1,777]");
  EXPECT_EQ(skins.CheckSkinState(kHero, 110101), SkinManager_Client::kWearing);
  EXPECT_EQ(skins.CheckSkinState(kHero, 0), SkinManager_Client::kPossession);
  EXPECT_EQ(skins.GetCurrentPortraitSkinName(kHero), "p_knight_red");
  EXPECT_TRUE(skins.SameCurrentSkin(kHero, 110101));
  EXPECT_EQ(skins.GetCurrentSkinInfo(kCastle), nullptr);  // a skin the catalogue lacks
  // The castle wears 777, which has no entry, so the name falls back to the basic skin's instead
  // of coming out empty.
  EXPECT_EQ(skins.GetCurrentIngameSkinName(kCastle), "castle_a");
  EXPECT_FALSE(skins.CheckDiscountActorID(kHero));  // its discounted skin is owned

  // This is a static call given only the entry of the skin being taken off. The next question
  // already sees the hero back in the basic skin.
  SkinManager_Client::ChangeBasicSkin(Entry(kHero, 110101));
  EXPECT_EQ(skins.CheckSkinState(kHero, 0), SkinManager_Client::kWearing);
}

TEST_F(SkinCatalogue, TheActorsBadgeNeedsTwoUsableSkins) {
  PlayerSkins("", "");
  Build();
  float rate = 0.0f;
  EXPECT_TRUE(skins.CheckDiscountActorID(kHero, rate));
  EXPECT_FLOAT_EQ(rate, 0.3f);
  EXPECT_FALSE(skins.CheckSkinNoti(kHero, 0));
  EXPECT_TRUE(skins.CheckSkinNoti(kHero, 110101));
  EXPECT_FALSE(skins.CheckSkinNoti(kHero, 110102));  // preparing
  // The hero has the basic skin and the unseen 110101, which makes two usable ones. Hero 1102 has
  // nothing to choose from and gets no badge.
  EXPECT_TRUE(skins.CheckHeroNoti(kHero));
  EXPECT_FALSE(skins.CheckHeroNoti(1102));  // its basic skin alone
  skins.SetViewSkinID(kHero, 110101);
  // Marking 110101 as seen is enough, since 110102 is still in preparation and raises no mark of
  // its own.
  EXPECT_FALSE(skins.CheckHeroNoti(kHero));
  EXPECT_TRUE(skins.CheckAllNoti());  // the castle's two
  skins.SetViewSkinID(kCastle, 101);
  skins.SetViewSkinID(kCastle, 102);
  EXPECT_FALSE(skins.CheckAllNoti());
  skins.SetViewSkinID(1103, 110301);  // no card: nothing kept
  EXPECT_FALSE(skins.dic_view_skin_id().contains(1103));
}

TEST_F(SkinCatalogue, SeenMarksReadEachPieceAsTheActorsSkinAndSaveWithoutGrowing) {
  PlayerSkins("", "");
  // A group is an actor, a colon and its pieces. A piece is added to the actor's id times 100, so
  // for the castle, actor 1, pieces 0, 1 and 1 are read as 100, 101 and 101. The basic skin's 0 is
  // added at the end.
  LocalPref::setStringPrivate(Util::MakeHashCode("New_Skin_Id"), "1:0,1,1,:");
  Build();
  EXPECT_EQ(skins.dic_view_skin_id().at(kCastle), (std::vector<int32_t>{100, 101, 101, 0}));
  // The old text's 0 (read as 100) is not written back; heroes with only
  // their basic skin seen write nothing.
  EXPECT_EQ(skins.SeenText(), "1:1,:");
  skins.SetupLocalData();
  // A second round of loading and saving must give the same text, or the stored marks would grow
  // with each start.
  Build();
  skins.SetupLocalData();
  EXPECT_EQ(LocalPref::getStringPrivate(Util::MakeHashCode("New_Skin_Id"), ""), "1:1,:");
  skins.SetViewSkinID(kHero, 110101);
  EXPECT_EQ(skins.SeenText(), "1:1,:1101:1,:");
}

TEST_F(SkinCatalogue, ADamagedSeenTextLosesOnlyItsBadPieces) {
  PlayerSkins("", "");
  // The capture has to exist before Build, which reads the text and logs the warning.
  engine::LogCapture log;
  // In the castle's group x is skipped and 2 is kept as 102. The group zz has no readable actor
  // and the last 7 has no group, so both are dropped, while 1101:1 between them still gives
  // 110101.
  LocalPref::setStringPrivate(Util::MakeHashCode("New_Skin_Id"), "1:x,2,:zz:3,:1101:1,:7");
  Build();
  EXPECT_EQ(skins.dic_view_skin_id().at(kCastle), (std::vector<int32_t>{102, 0}));
  EXPECT_EQ(skins.dic_view_skin_id().at(kHero), (std::vector<int32_t>{110101, 0}));
  EXPECT_FALSE(log.texts(engine::LogLevel::kWarning).empty());
}

TEST_F(SkinCatalogue, ACastleSkinWithoutItsTierTwoPictureIsNotOffered) {
  PlayerSkins("", "");
  SkinManager_Client::castle_sprite_exists = [](const std::string& name) { return name != "castle_c2"; };
  Build();
  // The check is static, so it is taken back at once to spare other tests. The entries below keep
  // their answer, which shows it was stored during Build.
  SkinManager_Client::castle_sprite_exists = nullptr;
  EXPECT_TRUE(Entry(kCastle, 101).activation());
  EXPECT_FALSE(Entry(kCastle, 102).activation());
  EXPECT_FALSE(skins.CheckSkinNoti(kCastle, 102));
}

}  // namespace
