// The sample server's store purchases: a receipt of the sample store,
// signed with its key, for the product and the player it was bought for,
// grants what the product holds once; a forged, altered, replayed,
// malformed or another player's receipt is refused with its reason and
// changes nothing. The monthly VIP package gives its rubies at once, runs
// its daily board and buffs, and mails each day's rubies once that day.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "net/http/MessageID.h"
#include "platform/SampleStorefront.h"
#include "platform/StoreSignature.h"
#include "sample_server/SampleCalls.h"
#include "sample_server/SampleReplyTables.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SamplePlayer.h"
#include "tools/sample_server/answers/shop/SampleReceiptCheck.h"

namespace {

using samplecall::Call;
using samplereply::Cell;
using samplereply::Table;
using Error = NetConst::ErrorCode;
using json = nlohmann::json;
using platform::SampleStorefront;

// Signs receipts of the sample store with a key pair made for each test, sends them as purchases
// to a server object holding the public half, and compares what the player owns before and after.
// Balances are read through a fresh login, so a grant counts only once the server has kept it. A
// granted transaction is spent, so each purchase meant to succeed names a new one, while refusals
// must leave both the holdings and the stored shop part as they were. Time is moved by editing the
// stored state, not by waiting.
const std::string kSeed = std::to_string(SamplePlayer::kSeedUserId);

class SampleReceiptTest : public ::testing::Test {
 protected:
  SampleReceiptTest() : answers(PROJECT_DATA_DIR) {
    answers.SetBaseUrl("https://127.0.0.1:4443");
    // The server gets the public half alone; the private half stays with the fixture, which plays
    // the store.
    answers.SetStoreKey(key.public_pem);
  }
  // The account defaults to the seed player, the one the calls act for; the refusal cases pass
  // another id or an empty one.
  std::string Receipt(const std::string& product, const std::string& transaction, const std::string& account = kSeed) {
    return SampleStorefront::Receipt(key.private_pem, {product, transaction, account, 1767225600000});
  }
  // The product goes beside the receipt as well as inside it, so a test can make the two disagree.
  std::shared_ptr<MsgPackMessage> Buy(const std::string& product, const std::string& receipt) {
    return Call(answers, MessageID::Shop_Purchase, "platform", std::string("google"), "purchase_key", product,
                "receipt", receipt);
  }
  // The wallet and the cards as the login reports them.
  json Holdings() {
    // Both tables come from one login, so they show the same moment; the result is an array of the
    // two.
    const auto login = Call(answers, MessageID::Login);
    return {Table(*login, "/user/game"), Table(*login, "/user/card")};
  }
  // Bought rubies are counted apart from the free ones in cash_system, which the daily mails pay
  // into.
  int64_t PaidRubies() { return Cell(Table(*Call(answers, MessageID::Login), "/user/game"), "cash_bought").get<int64_t>(); }
  std::string Gold() { return Cell(Table(*Call(answers, MessageID::Login), "/user/game"), "gold").get<std::string>(); }
  int64_t Copies(int card) {
    const auto cards = Table(*Call(answers, MessageID::Login), "/user/card");
    for (size_t row = 0; row < cards.at("r").size(); ++row) {
      if (Cell(cards, "ref_id", row) == card) return Cell(cards, "count", row).get<int64_t>();
    }
    // A card the player does not own counts as 0, so a gain can be measured from there too.
    return 0;
  }

  platform::StoreKeyPair key = platform::StoreSignature::MakeKey();
  SampleAnswers answers;
};

TEST_F(SampleReceiptTest, RubiesAreGrantedOnceWithTheFirstPurchasesBonusAndAPackageWithItsItems) {
  const int64_t rubies = PaidRubies();
  ASSERT_TRUE(Buy("sample.ruby.medium", Receipt("sample.ruby.medium", "T1"))->succeeded());
  EXPECT_EQ(PaidRubies(), rubies + 1000) << "500 rubies, doubled by the first purchase's bonus";
  const auto second = Buy("sample.ruby.medium", Receipt("sample.ruby.medium", "T2"));
  ASSERT_TRUE(second->succeeded());
  // 1,000 from the first purchase plus a plain 500.
  EXPECT_EQ(PaidRubies(), rubies + 1500) << "the second without the bonus";
  // The client is told the bonus is spent, with the purchase and at login.
  EXPECT_EQ(Cell(Table(*second, "/user/shop/ruby/bonus"), "product_id"), 102);
  EXPECT_EQ(Cell(Table(*Call(answers, MessageID::Login), "/user/shop/ruby/bonus"), "product_id"), 102);

  // The iron league package: 300 rubies, 10 copies of card 101, 5,000 gold.
  const int64_t copies = Copies(101);
  const int64_t gold = std::stoll(Gold());
  const auto reply = Buy("sample.league.iron", Receipt("sample.league.iron", "T3"));
  ASSERT_TRUE(reply->succeeded());
  // The 1,500 from before plus the package's 300, which no bonus doubles.
  EXPECT_EQ(PaidRubies(), rubies + 1800);
  EXPECT_EQ(Copies(101), copies + 10);
  EXPECT_EQ(std::stoll(Gold()), gold + 5000);
  EXPECT_EQ(Cell(Table(*reply, "/user/card"), "ref_id"), 101) << "the reply syncs the card it changed";
}

TEST_F(SampleReceiptTest, ForgedAlteredReplayedMalformedAndOthersReceiptsAreRefusedAndGrantNothing) {
  // Spends the transaction GRANTED, so that the case reusing it below is a replay. It must come
  // before the holdings and the shop part are recorded, or the first comparison would fail.
  ASSERT_TRUE(Buy("sample.ruby.small", Receipt("sample.ruby.small", "GRANTED"))->succeeded());
  const platform::StoreKeyPair other = platform::StoreSignature::MakeKey();
  // This receipt would be granted if sent as it is for its own product; the cases change one thing
  // about it or send it for another product, so T9 is never spent.
  const std::string good = Receipt("sample.ruby.small", "T9");
  // The receipt with its purchase data changed after it was signed.
  auto altered = [&](const std::string& from, const std::string& to) {
    json envelope = json::parse(good);
    json payload = json::parse(envelope["Payload"].get<std::string>());
    std::string data = payload["json"];
    data.replace(data.find(from), from.size(), to);
    payload["json"] = data;
    envelope["Payload"] = payload.dump();
    return envelope.dump();
  };
  // Replaces a member of the outer envelope. With TransactionID the signed data stays intact and
  // still says T9, so only the disagreement between the two can refuse it.
  auto envelope_with = [&](const char* member, const json& value) {
    json envelope = json::parse(good);
    envelope[member] = value;
    return envelope.dump();
  };
  struct Case {
    const char* name;
    std::string product;
    std::string receipt;
    int32_t error;
  };
  // The receipts are built here but sent one by one in the loop. Where the signed product was
  // changed, the product sent with it is changed to match, so the signature is the only thing
  // wrong; the next case sends the untouched receipt for the large product and fails on the
  // product instead.
  const Case cases[] = {
      {"signed by another key", "sample.ruby.small",
       SampleStorefront::Receipt(other.private_pem, {"sample.ruby.small", "T9", kSeed, 0}), Error::INVALID_AUTH},
      {"product changed in the signed data", "sample.ruby.large", altered("sample.ruby.small", "sample.ruby.large"),
       Error::INVALID_AUTH},
      {"sent for another product", "sample.ruby.large", good, Error::INVALID_PARAM},
      {"the envelope names another transaction", "sample.ruby.small", envelope_with("TransactionID", "T10"),
       Error::INVALID_AUTH},
      {"a transaction granted before", "sample.ruby.small", Receipt("sample.ruby.small", "GRANTED"),
       Error::ALREADY_COMPLETED},
      {"another player's", "sample.ruby.small", Receipt("sample.ruby.small", "T11", "7002"), Error::INVALID_AUTH},
      {"no account named", "sample.ruby.small", Receipt("sample.ruby.small", "T12", ""), Error::INVALID_AUTH},
      {"not JSON", "sample.ruby.small", "receipt", Error::INVALID_PARAM},
      {"no payload", "sample.ruby.small", envelope_with("Payload", 3), Error::INVALID_PARAM},
      {"payload not JSON", "sample.ruby.small", envelope_with("Payload", "{"), Error::INVALID_PARAM},
      {"signature not Base64", "sample.ruby.small",
       envelope_with("Payload", json{{"json", "{}"}, {"signature", "!!!!"}}.dump()), Error::INVALID_AUTH},
      {"too long", "sample.ruby.small", std::string(SampleReceiptCheck::kMaxReceiptBytes + 1, ' '),
       Error::INVALID_PARAM},
  };
  const json before = Holdings();
  const std::string snapshot = answers.Snapshot().at("shop");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reply = Buy(c.product, c.receipt);
    EXPECT_EQ(reply->error_code(), c.error);
    // Compared after each case and not once at the end, so a failure names the case that changed
    // something.
    EXPECT_EQ(Holdings(), before);
    EXPECT_EQ(answers.Snapshot().at("shop"), snapshot) << "no ledger entry, no shop experience";
  }
}

// The monthly VIP package (RefShop 1): 300 rubies at once, a board of 30
// daily steps of 100 rubies (attendance 7, mailed as kind 15), a gold-bonus
// buff of 30 one-day periods and a league guard of 10 three-day ones.
TEST_F(SampleReceiptTest, TheMonthlyPackageGrantsItsRubiesBoardAndBuffsOnceAndMailsEachDaysRubiesOnce) {
  constexpr int64_t kDay = 86'400'000;
  const int64_t rubies = PaidRubies();
  const auto bought = Buy("sample.vip", Receipt("sample.vip", "V1"));
  ASSERT_TRUE(bought->succeeded());
  EXPECT_EQ(PaidRubies(), rubies + 300);
  // Gives step, last step and status of attendance 7, or null JSON when the reply has no such
  // board. Table returns null for a reply without attendance, and the is_object test keeps at()
  // from throwing on it.
  const auto board_of = [](const MsgPackMessage& reply) {
    const json table = Table(reply, "/user/attendance");
    for (size_t row = 0; table.is_object() && row < table.at("r").size(); ++row) {
      if (Cell(table, "attend_id", row) == 7) {
        return json{Cell(table, "attend_step", row), Cell(table, "max_step", row), Cell(table, "status", row)};
      }
    }
    return json();
  };
  EXPECT_EQ(board_of(*bought), json({1, 30, 0})) << "the board runs, its first day's step on its way to the mailbox";
  const auto login = Call(answers, MessageID::Login);
  EXPECT_EQ(board_of(*login), json({1, 30, 0})) << "the login brings it too";
  const json boards = Table(*login, "/user/attendance");
  for (size_t row = 0; row < boards.at("r").size(); ++row) {
    if (Cell(boards, "attend_id", row) != 7) continue;
    EXPECT_GT(Cell(boards, "next_attend_remain_tick", row).get<int64_t>(), kDay - 60'000) << "the next step a day later";
  }
  const json buffs = Table(*login, "/user/buff");
  ASSERT_EQ(buffs.at("r").size(), 2u);
  for (size_t row = 0; row < 2; ++row) {
    const int64_t left = Cell(buffs, "expire_remain_time_tick", row).get<int64_t>();
    // Both buffs add up to the same time, 30 periods of one day and 10 of three days:
    // 2,592,000,000 ms, more than 32 bits hold. The minute below it allows for the time the test
    // itself takes.
    EXPECT_GT(left, 30 * kDay - 60'000) << "buff " << Cell(buffs, "buff_id", row);
    EXPECT_LE(left, 30 * kDay);
  }

  // The replayed receipt gives nothing: no rubies, no days, no buff time.
  const std::string before = answers.Snapshot().at("shop");
  // The receipt is signed anew, but it names the transaction V1 again, and that is what refuses
  // it.
  EXPECT_EQ(Buy("sample.vip", Receipt("sample.vip", "V1"))->error_code(), Error::ALREADY_COMPLETED);
  EXPECT_EQ(PaidRubies(), rubies + 300);
  EXPECT_EQ(answers.Snapshot().at("shop"), before);

  // The day's step comes with the mailbox once; its claim pays 100 rubies.
  const auto day_mails = [&] {
    json found = json::array();
    const json mails = Table(*Call(answers, MessageID::Mail_Query), "/user/mail");
    for (size_t row = 0; row < mails.at("r").size(); ++row) {
      if (Cell(mails, "type", row) == 15) found.push_back(mails.at("r").at(row));
    }
    return found;
  };
  json mails = day_mails();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0][3], 30);
  // Mail rows are read by position: 5 holds the rubies the claim pays, and 0 is what the claim
  // below sends as slot_id.
  EXPECT_EQ(mails[0][5], 100);
  EXPECT_EQ(day_mails().size(), 1u) << "the same day brings no second step";
  const int64_t free_rubies = Cell(Table(*Call(answers, MessageID::Login), "/user/game"), "cash_system").get<int64_t>();
  ASSERT_TRUE(Call(answers, MessageID::Mail_Claim, "slot_id", mails[0][0].get<int32_t>())->succeeded());
  EXPECT_EQ(Cell(Table(*Call(answers, MessageID::Login), "/user/game"), "cash_system").get<int64_t>(), free_rubies + 100);
  // Claiming the mail does not move the board; only the next day's step does.
  EXPECT_EQ(board_of(*Call(answers, MessageID::Login)), json({1, 30, 0}));

  // A day later the next step is due, once.
  std::map<std::string, std::string> parts = answers.Snapshot();
  json shop = json::parse(parts.at("shop"));
  // Moving this stored time of the board back by one day has the effect of a day passing. The
  // other parts go back as they were taken.
  shop["monthly"]["boards"][0][3] = shop["monthly"]["boards"][0][3].get<int64_t>() - kDay;
  parts["shop"] = shop.dump();
  answers.Restore(parts);
  mails = day_mails();
  // The claimed mail has left the mailbox, so the one found here is the new step's.
  ASSERT_EQ(mails.size(), 1u) << "the first was claimed";
  EXPECT_EQ(board_of(*Call(answers, MessageID::Login)), json({2, 30, 0}));
  EXPECT_EQ(day_mails().size(), 1u);

  // Bought again while it runs, the board takes 30 more days.
  ASSERT_TRUE(Buy("sample.vip", Receipt("sample.vip", "V2"))->succeeded());
  // The step reached stays at 2 and only the end moves, 30 + 30 = 60; a board started afresh would
  // show step 1 of 30.
  EXPECT_EQ(board_of(*Call(answers, MessageID::Login)), json({2, 60, 0}));
}

TEST_F(SampleReceiptTest, AServerWithoutTheStoresKeyRefusesEveryReceipt) {
  SampleAnswers keyless(PROJECT_DATA_DIR);
  // Buy would use the fixture's server, which has the key, so the call is made directly. The
  // receipt itself is well signed, so the refusal comes from the missing key alone.
  const auto reply = Call(keyless, MessageID::Shop_Purchase, "platform", std::string("google"), "purchase_key",
                          std::string("sample.ruby.small"), "receipt", Receipt("sample.ruby.small", "T1"));
  EXPECT_EQ(reply->error_code(), Error::INVALID_AUTH);
}

}  // namespace
