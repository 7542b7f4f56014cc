// The sample store behind the platform store: it sells its catalogue
// through its dialog, completes a paid purchase with a receipt the store's
// public key verifies (transaction, product, account), fails a cancelled
// one, and keeps a completed purchase until it is confirmed, across runs:
// the next run delivers it again, signed with that run's key.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/PlatformEvents.h"
#include "platform/SampleStorefront.h"
#include "platform/Store.h"
#include "platform/StoreSignature.h"

namespace {

using platform::SampleStorefront;
using platform::Store;
using platform::StoreProduct;
using json = nlohmann::json;

struct Listener : platform::StoreListener {
  void OnInitialized() override { initialised = true; }
  void OnInitializeFailed(platform::InitializationFailureReason) override {}
  platform::PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) override {
    delivered.push_back(purchase);
    return platform::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const StoreProduct& product, platform::PurchaseFailureReason reason) override {
    failed.push_back(product.storeId + " " + platform::PurchaseFailureReasonName(reason));
  }
  bool initialised = false;
  std::vector<StoreProduct> delivered;
  std::vector<std::string> failed;
};

class SampleStorefrontTest : public ::testing::Test {
 protected:
  SampleStorefrontTest() {
    folder = std::filesystem::temp_directory_path() / ("storefront_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
  }
  ~SampleStorefrontTest() override {
    Store::Reset();
    platform::PlatformEvents::Clear();
    std::filesystem::remove_all(folder);
  }
  // A run: the store installed with a fresh key, initialised for `listener`.
  void StartRun(Listener& listener) {
    Store::Reset();
    key = platform::StoreSignature::MakeKey();
    platform::SampleStorefrontSetup setup;
    setup.signing_key_pem = key.private_pem;
    setup.catalogue = [] {
      StoreProduct ruby;
      ruby.storeId = "sample.ruby.small";
      ruby.metadata.localizedPriceString = "$0.99";
      return std::vector<StoreProduct>{ruby};
    };
    setup.account = [] { return std::string("7001"); };
    setup.confirm = [this](const StoreProduct& product, std::function<void(bool)> answer) {
      asked.push_back(product.storeId + " " + product.metadata.localizedPriceString);
      answer(pay);
    };
    setup.open_file = folder / "open.json";
    SampleStorefront::Install(std::move(setup));
    Store::Initialize({"sample.ruby.small"}, &listener);
    platform::PlatformEvents::Drain();
  }
  json PurchaseData(const StoreProduct& purchase) {
    const json payload = json::parse(json::parse(purchase.receipt)["Payload"].get<std::string>());
    EXPECT_TRUE(platform::StoreSignature::Verify(key.public_pem, payload["json"].get<std::string>(),
                                                 payload["signature"].get<std::string>()));
    return json::parse(payload["json"].get<std::string>());
  }

  std::filesystem::path folder;
  platform::StoreKeyPair key;
  bool pay = true;
  std::vector<std::string> asked;
};

TEST_F(SampleStorefrontTest, APaidPurchaseIsDeliveredSignedAndACancelledOneFails) {
  Listener listener;
  StartRun(listener);
  ASSERT_TRUE(listener.initialised);
  ASSERT_NE(Store::FindAvailable("sample.ruby.small"), nullptr);
  EXPECT_EQ(Store::FindAvailable("sample.ruby.small")->metadata.localizedPriceString, "$0.99");

  Store::InitiatePurchase("sample.ruby.small");
  platform::PlatformEvents::Drain();
  EXPECT_EQ(asked, std::vector<std::string>{"sample.ruby.small $0.99"});
  ASSERT_EQ(listener.delivered.size(), 1u);
  const StoreProduct& bought = listener.delivered[0];
  const json data = PurchaseData(bought);
  EXPECT_EQ(data["orderId"], bought.transactionID);
  EXPECT_EQ(data["productId"], "sample.ruby.small");
  EXPECT_EQ(data["obfuscatedAccountId"], "7001");

  pay = false;
  Store::InitiatePurchase("sample.ruby.small");
  Store::InitiatePurchase("no.such.product");
  platform::PlatformEvents::Drain();
  EXPECT_EQ(listener.failed, (std::vector<std::string>{"sample.ruby.small UserCancelled", "no.such.product ProductUnavailable"}));
  EXPECT_EQ(listener.delivered.size(), 1u);
  EXPECT_EQ(SampleStorefront::KeptOpen().size(), 1u) << "the cancelled one is not kept";
}

TEST_F(SampleStorefrontTest, AnUnconfirmedPurchaseIsDeliveredAgainInTheNextRunSignedWithItsKeyUntilConfirmed) {
  std::string transaction;
  {
    Listener listener;
    StartRun(listener);
    Store::InitiatePurchase("sample.ruby.small");
    platform::PlatformEvents::Drain();
    ASSERT_EQ(listener.delivered.size(), 1u);
    transaction = listener.delivered[0].transactionID;
  }  // the run ends before the purchase is confirmed
  Listener again;
  StartRun(again);
  ASSERT_EQ(again.delivered.size(), 1u);
  EXPECT_EQ(again.delivered[0].transactionID, transaction);
  EXPECT_EQ(PurchaseData(again.delivered[0])["obfuscatedAccountId"], "7001");
  Store::ConfirmPendingPurchase(again.delivered[0]);

  Listener third;
  StartRun(third);
  EXPECT_TRUE(third.delivered.empty());
}

TEST_F(SampleStorefrontTest, AKeptFileThatIsMalformedGivesItsWholeEntriesOnly) {
  const auto open = SampleStorefront::ParseOpen(
      R"([{"store_id":"a","transaction_id":"T1","account":"7","time_ms":5}, 3, {"store_id":"b"},
          {"store_id":"c","transaction_id":"T3","account":"7","time_ms":"5"},
          {"store_id":"","transaction_id":"T4","account":"7","time_ms":5}])");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].transaction_id, "T1");
  for (const char* text : {"", "{", "{}", "null", "\"x\""}) EXPECT_TRUE(SampleStorefront::ParseOpen(text).empty()) << text;
}

}  // namespace
