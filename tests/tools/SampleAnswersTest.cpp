// The sample server's answer table, without the network: the files it
// serves with its own address put in, what it refuses to serve, and the
// calls it answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "net/constants/NetConst.h"
#include "net/http/MessageID.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataBundle.h"
#include "tools/sample_server/SampleAnswers.h"
#include "tools/sample_server/answers/player/SampleCards.h"
#include "tools/sample_server/answers/shop/SampleShop.h"
#include "userdata/shop/PremiumShopData.h"
#include "userdata/shop/ShopPurchaseReply.h"
#include "userdata/UserDataManager.h"

namespace {

// Asks SampleAnswers directly for files, reference data and calls, with no socket opened, and
// checks the bodies and messages it returns. The fixture builds a new table over the project's
// data for each test, so overrides, refusals, the consent mode and the list of requests start
// afresh. The shop test stands apart: it works on a copied data folder with its own small shop
// table and passes the answer through the client's reply reader and user data.
class SampleAnswersTest : public ::testing::Test {
 protected:
  // The base address is set before any request, since served texts have it written in for their
  // {base} mark.
  SampleAnswersTest() : answers(PROJECT_DATA_DIR) { answers.SetBaseUrl("https://127.0.0.1:4443"); }
  // Builds a message that carries its ID and nothing else, which is enough for the calls tested
  // here.
  static MsgPackMessage Request(int32_t id) {
    MsgPackMessage request;
    request.put(NetConst::Message_ID, MsgPackValue(id));
    return request;
  }
  SampleAnswers answers;
};

TEST_F(SampleAnswersTest, FilesCarryTheServersAddressAndNothingOutsideItsFoldersIsServed) {
  auto config = answers.Get("cdn/config/android_1.0.0.json", {});
  ASSERT_TRUE(config.has_value());
  EXPECT_NE(config->body.find("\"gameserver_url\": \"https://127.0.0.1:4443\""), std::string::npos);
  EXPECT_EQ(config->content_type, "application/json");
  // The refused paths cover a step up out of a served folder, a file beside the folders, an
  // absolute path, a missing file and a step up written with a backslash.
  for (const char* path : {"cdn/../login.json", "login.json", "/etc/passwd", "cdn/config/missing.json", "texts/..\\x"}) {
    EXPECT_FALSE(answers.Get(path, {}).has_value()) << path;
  }
  // A refusal outranks a file set for the same path: the text set after it stays unserved until
  // the overrides are cleared. The file is then set again to show that the path works once more.
  answers.Refuse("texts/push.txt");
  EXPECT_FALSE(answers.Get("texts/push.txt", {}).has_value());
  answers.SetFile("texts/push.txt", "at {base}");
  EXPECT_FALSE(answers.Get("texts/push.txt", {}).has_value());
  answers.ClearOverrides();
  answers.SetFile("texts/push.txt", "at {base}");
  EXPECT_EQ(answers.Get("texts/push.txt", {})->body, "at https://127.0.0.1:4443");
}

TEST_F(SampleAnswersTest, TheBuildsBundlesAreServedBeforeTheDatasAndNothingElseFromTheirFolder) {
  // The process number in the folder's name keeps test processes running at the same time out of
  // each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sample_bundles_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "sub");
  // The {base} mark is in the bundle on purpose: a bundle must come back byte for byte, without
  // the address replacement that texts get.
  std::ofstream(folder / "1.0.0.1.sample_art.assetbundle", std::ios::binary) << "pictures {base}";
  std::ofstream(folder / "1.0.0.1.sample_lobby.assetbundle", std::ios::binary) << "a newer lobby";
  std::ofstream(folder / "sub" / "x.assetbundle", std::ios::binary) << "nested";
  std::ofstream(folder / "AssetBundleSources.json", std::ios::binary) << "{}";
  answers.ServeBundles(folder);
  // One pointer holds both expectations: a null body means that the path must not be served, any
  // other value is the exact content wanted.
  const struct {
    const char* path;
    const char* body;  // none: not served
  } cases[] = {{"cdn/asset_bundles/1.0.0.1.sample_art.assetbundle", "pictures {base}"},
               {"cdn/asset_bundles/1.0.0.1.sample_lobby.assetbundle", "a newer lobby"},
               {"cdn/asset_bundles/sub/x.assetbundle", nullptr},
               {"cdn/asset_bundles/../AssetBundleSources.json", nullptr},
               {"cdn/asset_bundles/AssetBundleSources.json", nullptr},
               {"cdn/AssetBundleSources.json", nullptr}};
  for (const auto& c : cases) {
    const auto file = answers.Get(c.path, {});
    EXPECT_EQ(file.has_value(), c.body != nullptr) << c.path;
    if (file && c.body != nullptr) {
      EXPECT_EQ(file->body, c.body) << c.path;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST_F(SampleAnswersTest, TheReferenceDataNamesItsRevisionAndServesItsBundle) {
  auto revision = answers.Get("refdata", {{"name", "revision"}});
  ASSERT_TRUE(revision.has_value());
  // The revision arrives as packed bytes in a string body, so it is viewed as raw bytes and
  // decoded by the client's own reader before the comparison.
  EXPECT_EQ(ReadRevisionBytes({reinterpret_cast<const uint8_t*>(revision->body.data()), revision->body.size()}),
            SampleAnswers::kRefDataRevision);
  auto bundle = answers.Get("refdata", {{"name", "all_in_one"}});
  ASSERT_TRUE(bundle.has_value());
  // The sample's own rows are in it, with the server's address.
  EXPECT_NE(bundle->body.find("https://127.0.0.1:4443/texts/gdpr_policy.txt"), std::string::npos);
  EXPECT_FALSE(answers.Get("refdata", {{"name", "other"}}).has_value());
  EXPECT_FALSE(answers.Get("refdata", {}).has_value());
}

// The interface strings come from the reference data and the sample's own
// rows: a code both hold is a row the client drops, logging it at every start.
TEST_F(SampleAnswersTest, TheBundlesInterfaceStringsHoldEachCodeOnce) {
  auto bundle = answers.Get("refdata", {{"name", "all_in_one"}});
  ASSERT_TRUE(bundle.has_value());
  RefDataBundleReader reader({reinterpret_cast<const uint8_t*>(bundle->body.data()), bundle->body.size()});
  std::string strings;
  // The bundle is a map of table names to values. Each name read must be followed by reading or
  // skipping its value, or the next ReadString would land on a value instead of a name.
  for (uint32_t n = reader.ReadMapHeader(); n > 0; --n) {
    if (reader.ReadString() == "RefUIString") {
      strings = reader.ReadBinary();
    } else {
      reader.Skip();
    }
  }
  const nlohmann::json rows = nlohmann::json::parse(strings).at("r");
  // Without a floor on the row count, an empty or nearly empty table would pass the check for
  // repeats without proving anything.
  ASSERT_GT(rows.size(), 100u);
  std::set<int32_t> seen;
  std::string repeated;
  for (const nlohmann::json& row : rows) {
    // The first cell of a row is its code. Rows whose code was already seen are gathered into one
    // text, so a failure lists all the repeats at once.
    if (!seen.insert(row.at(0).get<int32_t>()).second) repeated += " " + row.dump();
  }
  EXPECT_EQ(repeated, "");
}

TEST_F(SampleAnswersTest, CallsAreAnsweredFromTheDataAndTheRestSucceedWithNothingToSync) {
  auto consent = answers.Call(Request(MessageID::CheckLicense));
  EXPECT_EQ(consent->getLong("privacy_policy_type"), 2);
  answers.SetConsent("korean");
  // The consent mode changes the answer to the same call: the privacy policy type goes from 2 to
  // 1.
  EXPECT_EQ(answers.Call(Request(MessageID::CheckLicense))->getLong("privacy_policy_type"), 1);
  auto login = answers.Call(Request(MessageID::Login));
  EXPECT_EQ(login->getLong("result"), 1);
  EXPECT_EQ(login->getLong("client_id"), 7001);
  EXPECT_TRUE(login->contains(NetConst::Message_SyncData));
  auto match = answers.Call(Request(MessageID::Match_Request));
  EXPECT_EQ(match->getLong("bot_id"), 1);
  auto other = answers.Call(Request(MessageID::Mail_Query));
  EXPECT_EQ(other->getLong("result"), 1);
  // Each call is recorded, the repeated one too: two for the license, then login, match request
  // and mail query make five.
  EXPECT_EQ(answers.requests().size(), 5u);
}


// A free crown step is granted once, on the crown's current step, with the
// crown moved on and a reward result the client reads; paid, unknown and
// later steps are refused.
TEST(SampleShopTest, AFreeCrownStepIsClaimedOnceOnTheCurrentStep) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / "sample_shop_crown";
  // The folder's name is fixed, so what an interrupted earlier run left there is removed before
  // the copy.
  fs::remove_all(data);
  fs::create_directories(data);
  const fs::path real(PROJECT_DATA_DIR);
  // The data is copied so that the shop table can be overwritten without touching the project's
  // own files.
  for (const char* folder : {"refdata", "sample_server"}) fs::copy(real / folder, data / folder, fs::copy_options::recursive);
  std::ofstream(data / "refdata" / "RefShop.json", std::ios::trunc)
      << R"({"c":["id","parent_id","type","ref_id","amount","price_type","price","param1"],)"
      << R"("r":[[111,0,4,0,0,0,0,0],[121,0,3,0,0,1,2.99,0],[131,0,4,0,0,0,0,0]]})";
  // Cards and shop are given the data folder only now, when the replaced shop table is already in
  // it.
  SampleCards cards(data);
  SampleShop shop(data, cards, 7001);
  // Sends a claim as the client would and reads the answer with the client's reply reader, so the
  // reply's layout is tested along with the decision.
  auto claim = [&shop](int32_t id) {
    MsgPackMessage request;
    request.put("product_id", MsgPackValue(id));
    return ShopPurchaseReply::Read(shop.Answer(MessageID::CrownPackageFree, request));
  };
  // The refusals come first, while 111 is the current step. They must leave the crown where it is,
  // or the claim of 111 below would fail.
  for (const int32_t refused : {131, 121, 999}) {
    SCOPED_TRACE(refused);
    EXPECT_FALSE(claim(refused).succeeded) << "a step ahead, a paid step, an unknown row";
  }
  const ShopPurchaseReply granted = claim(111);
  ASSERT_TRUE(granted.succeeded);
  EXPECT_NE(granted.reward, nullptr) << "a reward result under common_output";
  ASSERT_NE(granted.sync, nullptr);
  // The granted sync data goes through the client's own user data, so the step number read below
  // is what the client would show: 111 was the first step, and the crown now stands on 2.
  UserDataManager::instance().SyncData(granted.sync.get());
  const auto& crown = UserDataManager::instance().premium_shop_manager().CrownPackage();
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->step_seq, 2);
  // The user data is one shared instance, so it is destroyed here and the synced crown does not
  // reach later tests.
  UserDataManager::DestroyInstance();
  EXPECT_FALSE(claim(111).succeeded) << "claimed once";
  fs::remove_all(data);
}

}  // namespace
