// Reading the game server's answer to a store receipt: only a result of 1
// succeeds, and each part (the sync tree, the single reward row, the synced
// wallet and cards) reads as absent when it is missing or mistyped; nothing
// throws. Whether a purchase changed the player's holdings follows.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "net/http/MsgPackMessage.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/shop/ShopPurchaseReply.h"
#include "userdata/sync/SyncData.h"

namespace {

using json = nlohmann::ordered_json;

json Game(const json& cash_system, const json& cash_bought) {
  return {{"/user", {{"/game", {{"", {{"c", {"user_id", "cash_system", "cash_bought"}}, {"r", {{1, cash_system, cash_bought}}}}}}}}}};
}

json Cards(const json& rows) {
  return {{"/user", {{"/card", {{"", {{"c", {"ref_id", "level", "count"}}, {"r", rows}}}}}}}};
}

std::shared_ptr<MsgPackMessage> WithResult(const MsgPackValue& result) {
  auto m = std::make_shared<MsgPackMessage>();
  m->put("result", result);
  return MsgPackMessage::Read(m->Write());
}

TEST(ShopPurchaseReply, OnlyAResultOfOneSucceeds) {
  EXPECT_FALSE(ShopPurchaseReply::Read(nullptr).succeeded);
  EXPECT_TRUE(ShopPurchaseReply::Read(WithResult(MsgPackValue(1))).succeeded);
  EXPECT_FALSE(ShopPurchaseReply::Read(WithResult(MsgPackValue(0))).succeeded);
  EXPECT_FALSE(ShopPurchaseReply::Read(WithResult(MsgPackValue(std::string("1")))).succeeded);
  EXPECT_FALSE(ShopPurchaseReply::Read(std::make_shared<MsgPackMessage>()).succeeded);
}

TEST(ShopPurchaseReply, PartsMissingOrMistypedReadAsAbsent) {
  SyncData::Init();  // the record paths, as the client registers them at start
  struct Case {
    const char* name;
    json reply;
    bool sync;
    bool reward;
    std::optional<int64_t> cash;
    std::optional<int64_t> cards;
  };
  const json one_row = {{"c", {"reward_data_set"}}, {"r", {{nullptr}}}};
  const json two_rows = {{"c", {"reward_data_set"}}, {"r", {{nullptr}, {nullptr}}}};
  const std::vector<Case> cases = {
      {"nothing", json::object(), false, false, std::nullopt, std::nullopt},
      {"wallet", {{"sync_data", Game(100, 60)}}, true, false, 160, std::nullopt},
      {"wallet as text", {{"sync_data", Game("100", "60")}}, true, false, 160, std::nullopt},
      // The table reader gives an unreadable cell its default, as the sync does.
      {"wallet cell unreadable", {{"sync_data", Game("lots", 60)}}, true, false, 60, std::nullopt},
      {"cards", {{"sync_data", Cards({{1, 1, 5}, {2, 1, 7}})}}, true, false, std::nullopt, 12},
      {"one reward row", {{"common_output", one_row.dump()}}, false, true, std::nullopt, std::nullopt},
      {"two reward rows", {{"common_output", two_rows.dump()}}, false, false, std::nullopt, std::nullopt},
      {"reward not a table", {{"common_output", "{not json"}}, false, false, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShopPurchaseReply read = ShopPurchaseReply::Read(logintest::Pack(c.reply));
    EXPECT_TRUE(read.succeeded);
    EXPECT_EQ(read.sync != nullptr, c.sync);
    EXPECT_EQ(read.reward != nullptr, c.reward);
    EXPECT_EQ(read.cash, c.cash);
    EXPECT_EQ(read.card_total, c.cards);
  }
}

TEST(ShopPurchaseReply, ASyncDataThatIsNotATreeReadsAsAbsent) {
  auto m = std::make_shared<MsgPackMessage>();
  m->put("result", MsgPackValue(1));
  m->put("sync_data", MsgPackValue(5));
  const ShopPurchaseReply read = ShopPurchaseReply::Read(MsgPackMessage::Read(m->Write()));
  EXPECT_TRUE(read.succeeded);
  EXPECT_EQ(read.sync, nullptr);
  EXPECT_EQ(read.cash, std::nullopt);
}

TEST(ShopPurchaseReply, AChangeIsMovedCashOrAnotherCardTotal) {
  ShopPurchaseReply r;
  EXPECT_FALSE(r.Changed(100, 10));
  r.cash = 100;
  EXPECT_FALSE(r.Changed(100, 10));
  r.card_total = 10;
  EXPECT_FALSE(r.Changed(100, 10));  // same total, same cash: not changed
  r.card_total = 11;
  EXPECT_TRUE(r.Changed(100, 10));
  r.card_total = 10;
  r.cash = 160;
  EXPECT_TRUE(r.Changed(100, 10));
}

TEST(ShopPurchaseReply, TheCheckResultIsAWholeNumberOrNone) {
  EXPECT_EQ(ReadCheckResult(*logintest::Pack({{"check_result", 1}})), 1);
  EXPECT_EQ(ReadCheckResult(*logintest::Pack({{"check_result", "0"}})), std::nullopt);
  EXPECT_EQ(ReadCheckResult(*logintest::Pack(json::object())), std::nullopt);
}

}  // namespace
