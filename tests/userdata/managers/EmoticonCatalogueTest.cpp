// The emoticon catalogue: sale states, the free list, the working copy of
// the equipped slots, and the seen marks.

#include <gtest/gtest.h>

#include <vector>

#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/managers/WardrobeFixture.h"

namespace {

using namespace wardrobetest;

// Runs EmoticonManager_Client on shared sale records and on player rows that each test sets up.
// Build fills the shared records and then lets the manager read them, so a later change to those
// records shows only after another InitEmoticonData. The equipped slots take a separate path:
// RefreshUseEmoticon makes the working copy and SetEmoticonID edits it. The seen ids are read from
// and written back to LocalPref.
class EmoticonCatalogue : public ::testing::Test {
 protected:
  // 3 and 5 on sale for gold, 9 in the store; 7 without a record.
  void Build() {
    SharedDataManager::Update(Shared().dic_client_emoticon,
                              {EmoticonWindows(3, kHour, 0), EmoticonWindows(5, kHour, 0), EmoticonWindows(9, 0, kHour)});
    emoticons.InitEmoticonData();
  }
  std::vector<int32_t> SlotOrder() const {
    // Follows the container's own order without sorting, because that order is part of what is
    // tested.
    std::vector<int32_t> order;
    for (const auto& [slot, id] : emoticons.dic_use_emoticon()) order.push_back(slot);
    return order;
  }

  Player player;
  EmoticonManager_Client emoticons;
};

TEST_F(EmoticonCatalogue, SaleStatesPricesAndTheFreeList) {
  PlayerSkins("", "");
  auto discount = std::make_shared<ClientEmoticonDiscount>();
  discount->season_year = 2026;
  discount->season_seq = 2;
  discount->discount_emoticon_id = {3};
  // The discount goes in before Build, so that emoticon 3 is priced with it in place.
  SharedDataManager::Update(Shared().dic_client_emoticon_dc, {discount});
  Build();
  EXPECT_EQ(emoticons.GetEmoticonInfo(7)->product_type(), EmoticonInfo::kNotOnSale);
  const EmoticonInfo& waved = *emoticons.GetEmoticonInfo(3);
  EXPECT_EQ(waved.product_type(), EmoticonInfo::kInGameDiscount);
  EXPECT_FLOAT_EQ(waved.payment_amout(), 100.0f);
  EXPECT_EQ(waved.payment_type(), 1);
  const EmoticonInfo& store = *emoticons.GetEmoticonInfo(9);
  EXPECT_EQ(store.product_type(), EmoticonInfo::kOutGame);
  EXPECT_EQ(store.str_payment_amout(), "$0.99");
  EXPECT_EQ(store.payment_type(), 0);
  EXPECT_TRUE(emoticons.GetEmoticonInfo(5)->is_free());
  EXPECT_EQ(emoticons.list_free_emoticon(), (std::vector<int32_t>{5}));
  EXPECT_FALSE(emoticons.CheckPossessionFree());
  // Owning 5, the one free emoticon, is enough, and no new build is needed for the player's rows
  // to count.
  PlayerSkins("", "", "[1,5]");
  EXPECT_TRUE(emoticons.CheckPossessionFree());
  EXPECT_EQ(emoticons.GetEmoticonInfo(42), nullptr);
}

TEST_F(EmoticonCatalogue, AnEmoticonNoLongerFreeLeavesTheFreeListAtTheNextBuild) {
  PlayerSkins("", "");
  Build();
  Shared().dic_client_emoticon.erase(5);
  emoticons.InitEmoticonData();
  EXPECT_TRUE(emoticons.list_free_emoticon().empty());
  // With an empty free list nothing is missing, so the answer is true although the player owns
  // nothing.
  EXPECT_TRUE(emoticons.CheckPossessionFree());
}

TEST_F(EmoticonCatalogue, TheWorkingCopyKeepsTheServersSlotsThenTheMissingOnesEmpty) {
  PlayerSkins("", "", "[1,5],[2,9]", "[0,5],[2,9]");
  Build();
  emoticons.RefreshUseEmoticon(4);
  // Slots 0 and 2 come from the server; 1 and 3 are added behind them to reach four.
  EXPECT_EQ(SlotOrder(), (std::vector<int32_t>{0, 2, 1, 3}));
  EXPECT_EQ(emoticons.GetEmptySlotNumber(), 1);
  const auto used = emoticons.list_use_emoticon();
  ASSERT_EQ(used.size(), 4u);
  // The index is the position in the working copy, not the slot number: position 1 is slot 2 with
  // emoticon 9, and position 2 is the empty slot 1.
  EXPECT_EQ(used[1]->emoticon_id(), 9);
  EXPECT_EQ(used[2], nullptr);
  EXPECT_EQ(emoticons.CheckState(9), EmoticonManager_Client::kWearing);
  EXPECT_EQ(emoticons.CheckState(0), EmoticonManager_Client::kWearing);  // an empty slot holds 0
  EXPECT_EQ(emoticons.CheckState(3), EmoticonManager_Client::kAvailable);
  emoticons.SetEmoticonID(7, 3);  // no such slot
  EXPECT_EQ(emoticons.dic_use_emoticon().size(), 4u);
  emoticons.SetEmoticonID(1, 3);
  emoticons.SetEmoticonID(3, 7);
  // Slots 1 and 3 are now filled, so no empty one is left.
  EXPECT_EQ(emoticons.GetEmptySlotNumber(), -1);

  UserDataManager::DestroyInstance();  // a player without slot records
  emoticons.RefreshUseEmoticon(4);
  // Without records all four slots start empty, and the first is 0.
  EXPECT_EQ(emoticons.GetEmptySlotNumber(), 0);
}

TEST_F(EmoticonCatalogue, SeenMarksSkipEmptyAndRepeatedPiecesAndMarkEveryUnseenId) {
  PlayerSkins("", "");
  // The blank piece, the second 3 and the x are dropped, which leaves 3 and 7.
  LocalPref::setStringPrivate(Util::MakeHashCode("New_Emoticon_Id"), "3,,7,3,x,");
  Build();
  EXPECT_EQ(emoticons.list_view_emoticon_id(), (std::vector<int32_t>{3, 7}));
  EXPECT_TRUE(emoticons.CheckNewEmoticon(5));
  EXPECT_TRUE(emoticons.CheckNewEmoticon());
  // As many ids as the catalogue, two of them gone from it: 5 and 9 are still new.
  LocalPref::setStringPrivate(Util::MakeHashCode("New_Emoticon_Id"), "3,7,11,12,");
  emoticons.InitLocalData();
  emoticons.SetViewEmoticonID();
  EXPECT_FALSE(emoticons.CheckNewEmoticon());
  emoticons.SetupLocalData();
  // SetViewEmoticonID added 5 and 9 behind the stored ids; 11 and 12 are kept although the
  // catalogue lacks them.
  EXPECT_EQ(LocalPref::getStringPrivate(Util::MakeHashCode("New_Emoticon_Id"), ""), "3,7,11,12,5,9,");
}

TEST_F(EmoticonCatalogue, TestEntriesTakeTheNextIdsForNewNamesOnly) {
  PlayerSkins("", "");
  Build();
  // The highest id is 9, so the first "emo_new" becomes 10. The known name "emo_wave" and the
  // repeated "emo_new" add nothing.
  const auto added = emoticons.InitTestEmoticon(std::vector<std::string>{"emo_wave", "emo_new", "emo_new"});
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0]->emoticon_id(), 10);
  EXPECT_EQ(emoticons.GetEmoticonInfo(10)->data_name(), "emo_new");
}

}  // namespace
