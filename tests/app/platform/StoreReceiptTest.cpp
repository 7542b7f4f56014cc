#include "app/platform/StoreReceipt.h"

#include <gtest/gtest.h>

#include "app/platform/PlatformSettings.h"
#include "engine/log/Log.h"

namespace {

TEST(StoreReceiptTest, PricesInMillionthsAreExactDecimals) {
  struct Case {
    const char* text;
    std::optional<int64_t> micros;
  };
  for (const Case& c : {Case{"1.99", 1'990'000}, Case{"5", 5'000'000}, Case{"0.0000019", 1}, Case{"-3.5", -3'500'000},
                        Case{"12.", 12'000'000}, Case{".5", 500'000}, Case{"", std::nullopt}, Case{".", std::nullopt},
                        Case{"1,99", std::nullopt}, Case{"1.2.3", std::nullopt}, Case{"1e3", std::nullopt},
                        Case{"99999999999999999999", std::nullopt}, Case{"9223372036854.775807", INT64_MAX},
                        Case{"9223372036854.775808", std::nullopt}}) {
    EXPECT_EQ(DecimalToMicros(c.text), c.micros) << c.text;
  }
}

TEST(StoreReceiptTest, AReceiptIsWholeOrNothing) {
  const char* good =
      R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"{\"json\":\"{\\\"orderId\\\":1}\",\"signature\":\"S\"}"})";
  std::optional<GoogleReceipt> parsed = ParseGoogleReceipt(good);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->receipt.TransactionID, "T1");
  EXPECT_EQ(parsed->payload.json, R"({"orderId":1})");
  EXPECT_EQ(parsed->payload.signature, "S");
  for (const char* bad : {"", "not json", "[]", R"({"Store":"GooglePlay","TransactionID":"T1"})",
                          R"({"Store":"GooglePlay","TransactionID":7,"Payload":"{}"})",
                          R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"{}"})",
                          R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"[1]"})",
                          R"({"Store":"GooglePlay","TransactionID":"T1","Payload":"{\"json\":1,\"signature\":\"S\"}"})"}) {
    EXPECT_FALSE(ParseGoogleReceipt(bad)) << bad;
  }
}

TEST(StoreReceiptTest, TheProductDetailsKeepTheirFieldOrder) {
  IAPGoogleSKUDetail sku{"gem", "inapp", "$1.99", 1'990'000, "USD", "Gems", "Shiny"};
  EXPECT_EQ(sku.ToJson(),
            R"({"productId":"gem","type":"inapp","price":"$1.99","price_amount_micros":1990000,)"
            R"("price_currency_code":"USD","title":"Gems","description":"Shiny"})");
}

TEST(StoreReceiptTest, SettingsOfTheWrongShapeAreSkippedByName) {
  engine::LogCapture log;
  PlatformSettings settings;
  EXPECT_FALSE(PlatformSettings::Parse("[1]", settings));
  EXPECT_TRUE(PlatformSettings::Parse(
      R"({"offerwall_sdk_key":7,"revenue_event_token":"REV-SECRET","community_cafe_id":-4,)"
      R"("battle_count_tokens":["A","B","C","D","E","F"],"capture_watch_limit_seconds":0})",
      settings));
  EXPECT_EQ(settings.offerwall_sdk_key, "");
  EXPECT_EQ(settings.revenue_event_token, "REV-SECRET");
  EXPECT_EQ(settings.community_cafe_id, 0);
  EXPECT_EQ(settings.battle_count_tokens[0], "");
  EXPECT_EQ(settings.capture_watch_limit_seconds, 600.0f);
  EXPECT_EQ(log.texts(engine::LogLevel::kError).size(), 5u);
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("SECRET"), std::string::npos);
}

}  // namespace
