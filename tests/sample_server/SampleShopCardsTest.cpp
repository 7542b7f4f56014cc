// The sample server's daily card shop, missing gold and league packages: a
// card's packs and the day's special slots are paid at the price the shop
// record's discounts leave and granted as copies, a slot once; missing gold
// costs the rubies of the gold rows' rate; a league package is offered again
// once its window and cool-down are over; a purchase mailbox slot is taken
// for a product, numbered and received once. A refusal changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "net/http/MessageID.h"
#include "sample_server/SampleCalls.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/store/SampleTables.h"

namespace {

using samplecall::Call;
using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;
using Json = nlohmann::ordered_json;

// Drives the daily card shop, missing gold, league packages and purchase mailbox by calling
// SampleAnswers directly, without sockets. Each test starts from a fresh fixture, so the seed's
// 2500 gold underlies the prices checked here. State goes in by calls, or by editing one part of a
// snapshot and restoring it. It comes out through the reply of the call and through a new login,
// which shows that a change was kept and not just answered. Within a test the calls build on one
// another, so moving one changes the sums after it.
class SampleShopCardsTest : public ::testing::Test {
 protected:
  SampleShopCardsTest() : answers(PROJECT_DATA_DIR) { answers.SetBaseUrl("https://127.0.0.1:4443"); }
  // The wallet as the login reports it: gold, and free rubies.
  std::pair<std::string, int64_t> Wallet() {
    const auto game = Table(*Call(answers, MessageID::Login), "/user/game");
    // Gold travels as text and free rubies as a number, so the pair keeps both kinds; asking the
    // JSON value for the other kind would throw.
    return {Cell(game, "gold").get<std::string>(), Cell(game, "cash_system").get<int64_t>()};
  }
  // The player's copies of `card` as the login reports them.
  int64_t Copies(int card) {
    const auto cards = Table(*Call(answers, MessageID::Login), "/user/card");
    for (size_t row = 0; row < cards.at("r").size(); ++row) {
      if (Cell(cards, "ref_id", row) == card) return Cell(cards, "count", row).get<int64_t>();
    }
    // A card the player does not own has no row and counts as 0 copies, so a first purchase can be
    // compared with the count before it.
    return 0;
  }
  // Sets the free rubies to exactly this amount instead of adding to them. The current snapshot is
  // taken first, so the gold in the same row survives the restore.
  void GiveRubies(int64_t rubies) {
    Json cards = Json::parse(answers.Snapshot().at("cards"));
    Json& game = cards["game"];
    // The game table has one row of cells, and the column is looked up by name because its
    // position belongs to the table's own header.
    game["r"][0][SampleTables::Col(game, "cash_system")] = rubies;
    answers.Restore({{"cards", cards.dump()}});
  }
  SampleAnswers answers;
};

TEST_F(SampleShopCardsTest, ACardsPacksArePaidAtTheDiscountedPriceAndGrantedAsCopies) {
  // Card 100 (rarity 1): packs of 10 at 10 gold each, 10% off the daily cards.
  const int64_t before = Copies(100);
  // The count is in copies, not packs: 20 copies at 10 gold are 200, less 10% is 180, and 2500 -
  // 180 leaves 2320.
  auto bought = Call(answers, MessageID::Shop_DailyCard_BuyNormal, "ref_id", 100, "count", 20);
  ASSERT_TRUE(bought->succeeded()) << bought->error_message().value_or("");
  EXPECT_EQ(Cell(Table(*bought, "/user/game"), "gold"), "2320");
  EXPECT_EQ(Cell(Table(*bought, "/user/card"), "count"), before + 20);
  // Card 302 (rarity 4, one at 1000 gold) is a new card at 30% off besides.
  ASSERT_TRUE(Call(answers, MessageID::Shop_DailyCard_BuyNormal, "ref_id", 302, "count", 1)->succeeded());
  // The two discounts multiply and are not added: 1000 * 0.9 * 0.7 = 630, where a summed 40% would
  // have cost 600.
  EXPECT_EQ(Wallet().first, std::to_string(2320 - 630));
  EXPECT_EQ(Copies(100), before + 20) << "the login reports the kept copies";

  // Taken after the two purchases and before the refused ones, as the final comparison needs the
  // wallet exactly between them.
  const std::pair<std::string, int64_t> kept = Wallet();
  struct Refused {
    const char* what;
    std::shared_ptr<MsgPackMessage> reply;
    int32_t code;
  };
  // The calls run while this array is built, in the order written, so the loop below only compares
  // codes. The case short of gold depends on the 1690 gold left by the purchases above.
  const Refused refusals[] = {
      {"not a whole pack", Call(answers, MessageID::Shop_DailyCard_BuyNormal, "ref_id", 100, "count", 15), Error::INVALID_PARAM},
      {"no copies", Call(answers, MessageID::Shop_DailyCard_BuyNormal, "ref_id", 100, "count", 0), Error::INVALID_PARAM},
      {"no such card", Call(answers, MessageID::Shop_DailyCard_BuyNormal, "ref_id", 99999, "count", 10), Error::INVALID_REFERENCES},
      {"short of gold", Call(answers, MessageID::Shop_DailyCard_BuyNormal, "ref_id", 301, "count", 10), Error::NOT_ENOUGH_GOLD},
      {"short of rubies", Call(answers, MessageID::Shop_DailyCard_BuyNormal, "ref_id", 1000, "count", 1), Error::NOT_ENOUGH_CASH},
  };
  for (const Refused& refused : refusals) EXPECT_EQ(refused.reply->error_code(), refused.code) << refused.what;
  EXPECT_EQ(Wallet(), kept) << "no refused buy took anything";
}

TEST_F(SampleShopCardsTest, TheDaysSpecialSlotsAreBoughtOnceEachForRubies) {
  // Slot 2: ten copies of card 100 at 2 rubies each, 5% off; slot 3 is sold out.
  EXPECT_EQ(Call(answers, MessageID::Shop_DailyCard_BuySpecial, "slot_id", 2)->error_code(), Error::NOT_ENOUGH_CASH);
  // The refusal above needs the seed's rubies; 25 is enough for one purchase of this slot and not
  // for two.
  GiveRubies(25);
  const int64_t before = Copies(100);
  auto bought = Call(answers, MessageID::Shop_DailyCard_BuySpecial, "slot_id", 2);
  ASSERT_TRUE(bought->succeeded()) << bought->error_message().value_or("");
  // Ten copies at 2 rubies are 20, less 5% is 19, which leaves 6.
  EXPECT_EQ(Cell(Table(*bought, "/user/game"), "cash_system"), 25 - 19);
  EXPECT_EQ(Cell(Table(*bought, "/user/card"), "count"), before + 10);
  EXPECT_EQ(Cell(Table(*bought, "/user/shop/dailycard/slot"), "sold_out"), true);
  // The 6 rubies left could not pay 19 again, yet the answer is ALREADY_COMPLETED: a sold-out slot
  // is reported ahead of an empty wallet.
  EXPECT_EQ(Call(answers, MessageID::Shop_DailyCard_BuySpecial, "slot_id", 2)->error_code(), Error::ALREADY_COMPLETED);
  EXPECT_EQ(Call(answers, MessageID::Shop_DailyCard_BuySpecial, "slot_id", 3)->error_code(), Error::ALREADY_COMPLETED);
  EXPECT_EQ(Call(answers, MessageID::Shop_DailyCard_BuySpecial, "slot_id", 9)->error_code(), Error::INVALID_PARAM);
  const auto slots = Table(*Call(answers, MessageID::Login), "/user/shop/dailycard/slot");
  // Rows count from 0, so row 1 is slot 2, and row 0 shows that its neighbour was left on sale.
  EXPECT_EQ(Cell(slots, "sold_out", 1), true) << "the login reports the slot sold out";
  EXPECT_EQ(Cell(slots, "sold_out", 0), false);
}

TEST_F(SampleShopCardsTest, MissingGoldCostsTheRubiesOfTheGoldRowsRate) {
  // Below the smallest gold row (1000 for 60 rubies), its rate: 500 gold for 30.
  auto refused = Call(answers, MessageID::Shop_Buy_Count, "product_type", 19, "shop_item_id", 10101, "product_count", 500);
  EXPECT_EQ(refused->error_code(), Error::NOT_ENOUGH_CASH);
  GiveRubies(40);
  auto bought = Call(answers, MessageID::Shop_Buy_Count, "product_type", 19, "shop_item_id", 10101, "product_count", 500);
  ASSERT_TRUE(bought->succeeded()) << bought->error_message().value_or("");
  // The 500 bought join the seed's 2500. The price is 500 * 60 / 1000 = 30 rubies, so 10 of the 40
  // remain.
  EXPECT_EQ(Cell(Table(*bought, "/user/game"), "gold"), "3000");
  EXPECT_EQ(Cell(Table(*bought, "/user/game"), "cash_system"), 10);
  // The same item under another product type, then another item under the right type: both must
  // match for the purchase to be taken.
  EXPECT_EQ(Call(answers, MessageID::Shop_Buy_Count, "product_type", 1, "shop_item_id", 10101, "product_count", 500)->error_code(),
            Error::INVALID_PARAM);
  EXPECT_EQ(Call(answers, MessageID::Shop_Buy_Count, "product_type", 19, "shop_item_id", 201, "product_count", 500)->error_code(),
            Error::INVALID_PARAM);
  EXPECT_EQ(Wallet(), std::make_pair(std::string("3000"), int64_t{10}));
}

TEST_F(SampleShopCardsTest, ALeaguePackageIsOfferedAgainOnceItsWindowAndCoolDownAreOver) {
  constexpr int64_t kDay = 24 * 3600 * 1000LL;
  // One reading of the clock serves all the rows, so the distances between their times are exact.
  const int64_t now = SampleTables::NowMs();
  Json shop = Json::parse(answers.Snapshot().at("shop"));
  // League 4's first sale ended nine days ago and cooled two days ago;
  // league 7's still cools.
  shop["league_packages"]["r"] = {{4, 0, now - 10 * kDay, now - 10 * kDay, now - 9 * kDay, now - 2 * kDay},
                                  {7, 0, now - 3 * kDay, now - 3 * kDay, now - 2 * kDay, now + 5 * kDay}};
  answers.Restore({{"shop", shop.dump()}});
  // League 4 may start again because both its window and its cool-down lie in the past.
  auto again = Call(answers, MessageID::LeaguePackage_Activate, "ref_id", 4);
  ASSERT_TRUE(again->succeeded()) << again->error_message().value_or("");
  const auto row = Table(*again, "/user/league/package");
  ASSERT_EQ(row.at("r").size(), 1u);
  EXPECT_EQ(Cell(row, "league_ref_id"), 4);
  // The stored rows hold points in time, while the reply counts from the present: zero or less has
  // already begun, and a positive end is still to come.
  EXPECT_LE(Cell(row, "remain_begin_tick").get<int64_t>(), 0);
  // The minute subtracted allows for the time that passes between opening the window and reading
  // the reply.
  EXPECT_GT(Cell(row, "remain_end_tick").get<int64_t>(), kDay - 60'000) << "a window of the package's period";
  EXPECT_LT(Cell(row, "remain_first_begin_tick").get<int64_t>(), -9 * kDay) << "the first sale stays the first";

  // The activation above has just opened a one-day window, so league 4 is refused while it is on
  // sale. League 7's window is over, but its cool-down has five days to run, hence the different
  // code.
  EXPECT_EQ(Call(answers, MessageID::LeaguePackage_Activate, "ref_id", 4)->error_code(), Error::INVALID_CONDITION);
  EXPECT_EQ(Call(answers, MessageID::LeaguePackage_Activate, "ref_id", 7)->error_code(), Error::NOT_YET);
  EXPECT_EQ(Call(answers, MessageID::LeaguePackage_Activate, "ref_id", 5)->error_code(), Error::INVALID_REFERENCES);
  shop = Json::parse(answers.Snapshot().at("shop"));
  // League 7 now has the times that let league 4 through, and differs in its second cell, 1
  // instead of 0: the limit alone refuses it. Replacing all the rows also removes league 4's.
  shop["league_packages"]["r"] = {{7, 1, now - 10 * kDay, now - 10 * kDay, now - 9 * kDay, now - 2 * kDay}};
  answers.Restore({{"shop", shop.dump()}});
  EXPECT_EQ(Call(answers, MessageID::LeaguePackage_Activate, "ref_id", 7)->error_code(), Error::REACH_TO_LIMIT);
  EXPECT_EQ(Call(answers, MessageID::LeaguePackage_Activate, "ref_id", 4)->error_code(), Error::INVALID_CONDITION)
      << "a package never offered";
  // Still the one row written above: refusing league 4 did not create a row for it.
  EXPECT_EQ(Table(*Call(answers, MessageID::Login), "/user/league/package").at("r").size(), 1u);
}

TEST_F(SampleShopCardsTest, APurchaseSlotIsTakenForAProductNumberedAndReceivedOnce) {
  const std::string key = "sample.ruby.small";
  // The first slot taken is number 1, and the calls below refer to it by that number.
  auto taken = Call(answers, MessageID::Shop_Purchase_Recv_AcquireSlot, "data", key);
  ASSERT_TRUE(taken->succeeded()) << taken->error_message().value_or("");
  auto slot = Table(*taken, "/user/purchase/recv");
  EXPECT_EQ(Cell(slot, "slot_id"), 1);
  EXPECT_EQ(Cell(slot, "purchase_key"), key);
  EXPECT_EQ(Cell(slot, "recv"), false);
  // The number has to be set before the slot is received, since a received slot refuses it below.
  slot = Table(*Call(answers, MessageID::Shop_Purchase_Recv_SetSeq, "slot_id", 1, "seq", 7), "/user/purchase/recv");
  EXPECT_EQ(Cell(slot, "client_seq"), 7);
  slot = Table(*Call(answers, MessageID::Shop_Purchase_Recv, "slot_id", 1), "/user/purchase/recv");
  EXPECT_EQ(Cell(slot, "recv"), true);
  EXPECT_EQ(Cell(slot, "callback"), true);
  EXPECT_EQ(Cell(Table(*Call(answers, MessageID::Login), "/user/purchase/recv"), "recv"), true) << "the login reports it";

  // Once received, a slot is closed to a second receipt and to a new number alike.
  EXPECT_EQ(Call(answers, MessageID::Shop_Purchase_Recv, "slot_id", 1)->error_code(), Error::ALREADY_COMPLETED);
  EXPECT_EQ(Call(answers, MessageID::Shop_Purchase_Recv_SetSeq, "slot_id", 1, "seq", 8)->error_code(), Error::ALREADY_COMPLETED);
  EXPECT_EQ(Call(answers, MessageID::Shop_Purchase_Recv, "slot_id", 9)->error_code(), Error::INVALID_PARAM);
  // An unknown product takes up no slot: otherwise the twenty that follow would not all fit.
  EXPECT_EQ(Call(answers, MessageID::Shop_Purchase_Recv_AcquireSlot, "data", std::string("no.such.product"))->error_code(), 3);
  // Twenty slots may wait; the next is refused until one is received.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(Call(answers, MessageID::Shop_Purchase_Recv_AcquireSlot, "data", key)->succeeded()) << i;
  // Slot 1 was received and no longer counts as waiting, so twenty more fitted beside it and only
  // the twenty-first is refused.
  EXPECT_EQ(Call(answers, MessageID::Shop_Purchase_Recv_AcquireSlot, "data", key)->error_code(), Error::REACH_TO_LIMIT);
}

}  // namespace
