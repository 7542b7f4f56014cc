// The card-pack screen over the loopback game server: the fixed-count and
// lucky purchase pages, the requirement check that greys the buttons, the
// purchase request and its reply revealed pack by pack and page by page
// with the touches of the reveal, the replies that fail or come back
// broken, a pack won elsewhere opened by its keys, and the page's texts.

#include "ui/screens/shop/ShopFixture.h"

#include "app/assembly/shop/CardPackLobbyLink.h"
#include "engine/animation/Animator.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/GameConstShop.h"
#include "refdata/shop/RefCardPack.h"
#include "refdata/shop/RefCardPackResult.h"
#include "ui/screens/cardpacks/CardPackHooks.h"
#include "ui/screens/cardpacks/CardPackSamples.h"
#include "ui/screens/cardpacks/CardPackTexts.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/screens/cardpacks/ExtensionCardPackResult.h"
#include "refdata/events/RefEventCoin.h"
#include "ui/screens/cardpacks/OpenCardPackEventSlot.h"
#include "ui/screens/cardpacks/UICardPackSlot.h"
#include "ui/screens/cardpacks/UICardPack_Item.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"
#include "ui/screens/cardpacks/shop/CardPackBannerTiles.h"
#include "engine/ui/text/Text.h"
#include "userdata/managers/skills/UserBuffInfo.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "userdata/RewardRecords.h"
#include "userdata/events/EventData.h"
#include "userdata/league/LeagueData.h"
#include "app/platform/PlatformSettings.h"
#include "engine/scene/GameObjectCache.h"
#include "platform/Attribution.h"
#include "refdata/constants/Const.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/framework/widgets/fly/UIMoveToObj.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "userdata/account/BuffSkinSkillData.h"
#include "userdata/managers/skills/UserBuffManager_Client.h"

namespace shoptest {
namespace {

namespace RT = GameConst::RewardType;

constexpr int kLeague = 1;
constexpr int kRubyGacha = 2;
constexpr int kKeyGacha = 4;
constexpr int kLuckyGacha = 7;
constexpr int kLockedGacha = 9;

TEST(CardPackTexts, ChancesRangesAndTheMultiPrice) {
  EXPECT_EQ(CardPackTexts::ChanceText(2.25f), "25%");
  EXPECT_EQ(CardPackTexts::ChanceText(0.004f), "~1%");
  EXPECT_EQ(CardPackTexts::ChanceText(3.0f), "");
  EXPECT_EQ(CardPackTexts::ChanceText(0.5f), "50%");
  EXPECT_EQ(CardPackTexts::RangeText(RT::card, 3, 3), "x3");
  EXPECT_EQ(CardPackTexts::RangeText(RT::card, 2, 5), "x2~5");
  EXPECT_EQ(CardPackTexts::RangeText(RT::card, 100, 1500), " x100 \n      ~1500");
  EXPECT_EQ(CardPackTexts::RangeText(RT::gold, 3, 3), "3~3");  // gold has no single form
  EXPECT_EQ(CardPackTexts::RangeText(RT::gold, 500, 2000), " 500 \n      ~2000");
  EXPECT_EQ(CardPackTexts::MultiPrice(11, 30, 1, 1), 300);
  EXPECT_EQ(CardPackTexts::MultiPrice(11, 30, 0.95f, 1), 285);
  EXPECT_EQ(CardPackTexts::MultiPrice(4, 33, 0.9f, 1), 90);  // 89.1 rounds up
  EXPECT_EQ(CardPackTexts::TilePrice(100, 0.3f, 1), 30);  // the float product is a hair above 30
  EXPECT_EQ(CardPackTexts::TilePrice(150, 0.85f, 1), 128);
  RefCardPackResult row;
  row.normal_count = 2.5f;
  row.rare_count = 1.0f;
  row.unique_count = 0.3f;
  EXPECT_EQ(CardPackTexts::TotalcountCalculation(row), 3);
  EXPECT_EQ(ExtensionCardPackResult::getTotalFixedValue(row, false, 7), 3);  // no research: the level is ignored
  EXPECT_EQ(ExtensionCardPackResult::getResultValue(row, 0, false, 0), 0.0f);
  EXPECT_EQ(ExtensionCardPackResult::getResultValue(row, 6, false, 0), 0.0f);
  EXPECT_EQ(CardPackTexts::TopTier(row), 2);
}

class CardPackTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    reftest::LoadTables({{"RefActor", ReadData("/refdata/RefActor.json")},
                         {"RefEventCoin", ReadData("/refdata/RefEventCoin.json")},
                         {"RefCardPack", ReadData("/refdata/RefCardPack.json")},
                         {"RefCardPackGacha", Table({"id", "image", "view_seq", "payment_method", "card_pack_ref_id",
                                                     "need_league_ref_id", "need_castle_level", "bundle_size",
                                                     "bundle_bonus"},
                                                    {{kRubyGacha, "g", 2, 1, 2, 1, 1, 1, 0},
                                                     {kKeyGacha, "g", 3, 1, 4, 1, 1, 5, 0},
                                                     {kLuckyGacha, "g", 4, 1, 5, 1, 1, 10, 1},
                                                     {kLockedGacha, "g", 5, 1, 3, 9, 99, 1, 0}})},
                         {"RefCardPackGachaPaymentLeague",
                          Table({"gacha_ref_id", "league_ref_id", "payment_type", "payment_ref_id", "payment_value"},
                                {{kRubyGacha, kLeague, 30, 0, 60},
                                 {kKeyGacha, kLeague, 70, 0, 5},
                                 {kLuckyGacha, kLeague, 30, 0, 30},
                                 {kLockedGacha, kLeague, 30, 0, 60}})},
                         {"RefCardPackResult", Table({"card_pack_ref_id", "league_ref_id", "gold_min", "gold_max",
                                                      "normal_count", "rare_count", "unique_count", "legend_count",
                                                      "hero_count"},
                                                     {{2, kLeague, 10, 20, 4.0, 2.25, 0.5, 0.004, 0.0},
                                                      {3, kLeague, 10, 20, 4.0, 1.0, 0.0, 0.0, 0.0},
                                                      {4, kLeague, 0, 0, 2.0, 0.0, 1.0, 0.0, 0.0}})},
                         {"RefCardPackResult2",
                          Table({"card_pack_ref_id", "gold_min", "gold_max", "normal_count_min", "normal_count_max",
                                 "rare_count_min", "rare_count_max", "unique_count_min", "unique_count_max",
                                 "legend_count_min", "legend_count_max", "hero_count_min", "hero_count_max", "param1",
                                 "param2", "param3"},
                                {{5, 50.0, 100.0, 3.0, 3.0, 2.0, 5.0, 0.0, 0.0, 0.0, 1.0, 1.0, 3.0, 11.0, 0.0, 0.0}})}});
    Sync("/league", {"cur_league_ref_id", "total_season_max_league_ref_id"}, {kLeague, 3});
    Sync("/game", {"castle_level", "cash_system", "unpack_key"}, {5, 1000, 2});
    screen = CardPackSamples::BuildOpenCardPack(*ui_root);
    screen->InitSingleton();
    CardPackLobbyLink::Install();
    game.SetAnswer(MessageID::CardPackGacha_Buy, [this](const MsgPackMessage& request) { return answers->Call(request); });
  }
  void TearDown() override {
    ShopTest::TearDown();
    CardPackLobbyLink::Uninstall();
    LobbyHooks::Clear();
  }
  static std::string Table(const json& columns, const json& rows) { return json{{"c", columns}, {"r", rows}}.dump(); }
  static void Sync(const std::string& node, const json& columns, const json& row) {
    const json tree = {{"/user", {{node, {{"", {{"c", columns}, {"r", {row}}}}}}}}};
    UserDataManager::instance().SyncData(logintest::PackNode(tree).get());
  }
  void Open(int gacha_id, int price) {
    const auto* gacha = RefRows::Probe<RefCardPackGacha>(gacha_id);
    ASSERT_NE(gacha, nullptr);
    screen->Show(*gacha, price, 30, 0, "icon_shop_rarecard");
    Frames(2);
  }
  bool Row(int i, std::string* amount = nullptr) const {
    const auto& row = screen->content_rows[static_cast<size_t>(i)];
    if (amount != nullptr) *amount = row.txt_amount->text();
    return row.row->activeSelf();
  }
  std::string Chance(int i) const {
    const auto& row = screen->cardpack_info[static_cast<size_t>(i)];
    return row.row->activeSelf() ? row.txt_chance->text() : "<hidden>";
  }
  void Reveal() {
    ui.Tap("UIOpenCardPack/PurchasePage/BuyButton");
    Await(MessageID::CardPackGacha_Buy, Sent(MessageID::CardPackGacha_Buy) + 1);
  }
  // Frames until the page is laid and its hint wait is over.
  void UntilLaid(size_t items) {
    RunUntil([&] { return screen->ListCardPack().size() == items && !UIScreenLock::IsShown(); }, std::chrono::seconds(5));
    Frames(80);
  }
  // A touch of the screen beside the items (where the hint is).
  void TouchScreen() { ui.Tap(ui.Centre("UIOpenCardPack/RevealPage/TouchHint")); }
  int FaceDown() const {
    int n = 0;
    for (const UICardPack_Item* item : screen->ListCardPack()) n += item->FlipState() == UICardPack_Item::kFaceDown ? 1 : 0;
    return n;
  }

  // A won reward of one page of cards (by id), or of one pack whose pages
  // hold these cards one page each.
  static std::shared_ptr<RewardDataSetForClient> CardsPage(const std::vector<int32_t>& ids) {
    auto page = std::make_shared<RewardDataSetForClient>();
    for (int32_t id : ids) {
      auto card = std::make_shared<RewardCardItemInfo>();
      card->ref_id = id;
      card->actual_count = 2;
      page->array_reward_card_item.push_back(card);
    }
    return page;
  }
  static std::shared_ptr<RewardDataSetForClient> PackOfPages(const std::vector<int32_t>& ids) {
    auto pack = std::make_shared<CardPackUnpackResultForClient>();
    pack->card_pack_ref_id = 2;
    for (int32_t id : ids) pack->array_reward_data_set.push_back(CardsPage({id}));
    auto reward = std::make_shared<RewardDataSetForClient>();
    reward->array_card_pack_unpack_result.push_back(pack);
    return reward;
  }
  // Opens a won reward once its flying icon has landed.
  void RevealWon(const std::shared_ptr<RewardDataSetForClient>& reward) {
    screen->ShowQuestReward(reward, "icon_shop_normalcard");
    screen->OnMoveIconComplete();
  }
  // Turns, counts and flies the page on show, then lets the next come.
  void FlyPage() {
    screen->OnBtnAll();
    RunUntil([&] { return screen->RefOpenCount() == 0; }, std::chrono::seconds(10));
    Frames(90);
    TouchScreen();
  }

  UIOpenCardPack* screen = nullptr;
};

TEST_F(CardPackTest, AFixedCountPackShowsItsWholeCountsAndTheChanceOfOneMore) {
  Open(kRubyGacha, 60);
  EXPECT_TRUE(screen->tr_info_board[0]->activeSelf());
  EXPECT_FALSE(screen->tr_info_board[1]->activeSelf());
  EXPECT_FALSE(screen->btn_buy_multi->gameObject()->activeSelf());
  std::string amount;
  ASSERT_TRUE(Row(0, &amount));
  EXPECT_EQ(amount, "10");  // gold from its minimum
  ASSERT_TRUE(Row(1, &amount));
  EXPECT_EQ(amount, "x2");  // 2.25 rare
  EXPECT_FALSE(Row(2));
  EXPECT_EQ(Chance(0), "~1%");  // legend 0.004
  EXPECT_EQ(Chance(1), "<hidden>");  // no hero
  EXPECT_EQ(Chance(2), "50%");
  EXPECT_EQ(Chance(3), "25%");
  EXPECT_EQ(screen->txt_normalCardAmount->text(), "x6");
  EXPECT_EQ(screen->txt_card_pack_desc->text(), "Holds 2 or more rare cards");
  EXPECT_EQ(screen->txt_one_buy_price->text(), "60");
  EXPECT_FALSE(screen->is_button_disable);
  // Shown again while open: nothing changes.
  screen->Show(*RefRows::Probe<RefCardPackGacha>(kLuckyGacha), 30, 30, 0, "");
  EXPECT_EQ(screen->gacha_id, kRubyGacha);
}

TEST_F(CardPackTest, ALuckyPackShowsRangesAndItsMultiPrice) {
  Open(kLuckyGacha, 30);
  EXPECT_TRUE(screen->tr_info_board[1]->activeSelf());
  EXPECT_TRUE(screen->btn_buy_multi->gameObject()->activeSelf());
  // The rows as they read on the board, top to bottom.
  std::vector<std::pair<float, std::string>> placed;
  engine::GameObject& root = *screen->tr_item_content_root->gameObject();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject* child = root.GetChild(i);
    if (!child->activeSelf()) continue;
    placed.emplace_back(-child->transform().localPosition().y, ui.TextOf(*child->GetChild(1)) + " " + ui.TextOf(*child->GetChild(2)));
  }
  std::sort(placed.begin(), placed.end());
  std::vector<std::string> rows;
  for (const auto& [y, text] : placed) rows.push_back(text);
  const std::vector<std::string> expected = {"Gold 50~100", StringManager::GetRarity(1) + " x3",
                                             StringManager::GetRarity(2) + " x2~5", StringManager::GetRarity(5) + " x1~3"};
  EXPECT_EQ(rows, expected);
  EXPECT_EQ(screen->txt_multi_pack_price->text(), "300");
  EXPECT_EQ(screen->txt_multi_pack_buy->text(), "Buy 10 +1");
  ui.Screenshot("card_pack_lucky_purchase_page");
}

TEST_F(CardPackTest, ARequirementShortGreysTheButtonsAndBuyingShowsTheCauseInsteadOfSending) {
  Open(kLockedGacha, 60);
  EXPECT_TRUE(screen->is_button_disable);
  EXPECT_EQ(screen->iamge_buttons[0]->materialName(), "Material_Grayscale_Bright");
  EXPECT_EQ(screen->button_disable_cause, "Castle level 99 needed");  // the castle is named first
  // Every price and caption greys, the page's own price too; the pack's name does not.
  for (const engine::Text* text : {screen->txt_price, screen->txt_one_buy_price, screen->txt_multi_pack_price,
                                   screen->txt_one_pack_buy, screen->txt_multi_pack_buy}) {
    EXPECT_LT(text->color().r, 1.0f) << text->gameObject()->name();
  }
  EXPECT_EQ(screen->txt_package->color().r, 1.0f);
  ui.Screenshot("card_pack_fixed_page_greyed");
  ui.Tap("UIOpenCardPack/PurchasePage/BuyButton");
  Answered();
  EXPECT_EQ(Sent(MessageID::CardPackGacha_Buy), 0u);
  EXPECT_TRUE(screen->shown());
}

TEST_F(CardPackTest, APurchaseSendsOneRequestAndRevealsEachPackAndPageOfTheReply) {
  Open(kRubyGacha, 60);
  Reveal();
  const auto request = Last(MessageID::CardPackGacha_Buy);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->getLong("ref_id"), kRubyGacha);
  EXPECT_EQ(request->getLong("count"), 1);
  EXPECT_TRUE(screen->backbtn_lock);
  // The first page of the first pack: gold, then three cards; the gold turns first.
  UntilLaid(4);
  EXPECT_EQ(screen->pack_count, 1);
  EXPECT_EQ(screen->page_count, 2);
  EXPECT_TRUE(ui.IsActive("UIOpenCardPack/RevealPage/TouchHint"));  // 4 items
  EXPECT_EQ(screen->ListCardPack()[0]->CardType(), UICardPack_Item::kGold);
  screen->OnClose();
  EXPECT_TRUE(screen->shown()) << "closing is locked during the reveal";
  // Three of the four turned, one at a time.
  for (int i = 0; i < 3; ++i) {
    TouchScreen();
    Frames(30);
  }
  EXPECT_EQ(FaceDown(), 1);
  ui.Screenshot("card_pack_reveal_three_turned");
  TouchScreen();
  Frames(5);
  EXPECT_EQ(screen->RefOpenCount(), 0);
  // A touch within a second of the last turn cuts the count-ups; the next flies them.
  Frames(20);
  TouchScreen();
  EXPECT_TRUE(screen->getcount_end);
  EXPECT_EQ(screen->ListCardPack().size(), 4u);
  TouchScreen();
  EXPECT_TRUE(screen->ListCardPack().empty());
  // The second page of the pack: two cards, laid after the 1.3 s pause; the
  // pack has no page left to lay.
  UntilLaid(2);
  EXPECT_EQ(screen->page_count, 0);
  EXPECT_EQ(screen->pack_count, 1);
  // Then the second pack (three items, then two); open-all turns each page.
  for (const size_t items : {2u, 3u, 2u}) {
    if (items != 2u || screen->ListCardPack().empty()) UntilLaid(items);
    EXPECT_EQ(screen->ListCardPack().size(), items);
    screen->OnBtnAll();
    RunUntil([&] { return screen->RefOpenCount() == 0; }, std::chrono::seconds(10));
    Frames(60);
    TouchScreen();
  }
  EXPECT_FALSE(screen->shown()) << "the touch that flies the last page closes the screen";
  EXPECT_FALSE(screen->backbtn_lock);
}

// A purchase's reveal cross-fades: the purchase page fades out and goes
// while the reveal backdrop fades in to its own alpha; a won pack has no
// purchase page to fade. A reveal cut short leaves the purchase page
// opaque for its next showing.
TEST_F(CardPackTest, APurchaseCrossFadesIntoTheRevealAndAWonPackCutsToIt) {
  engine::GameObject& purchase = *screen->tr_page[0];
  const auto page_alpha = [&] { return purchase.GetComponent<engine::CanvasGroup>()->alpha(); };
  const auto backdrop = [&] { return screen->img_fade->color().a; };
  const float full = backdrop();
  ASSERT_GT(full, 0.5f);
  Open(kRubyGacha, 60);
  ui.Tap("UIOpenCardPack/PurchasePage/BuyButton");
  ASSERT_TRUE(RunUntil([&] { return screen->revealing(); }, std::chrono::seconds(10)));
  Frames(25);  // half the fade
  EXPECT_TRUE(purchase.activeSelf());
  EXPECT_GT(page_alpha(), 0.2f);
  EXPECT_LT(page_alpha(), 0.8f);
  EXPECT_GT(backdrop(), 0.1f * full);
  EXPECT_LT(backdrop(), 0.9f * full);
  ui.Screenshot("card_pack_cross_fade_half");
  Frames(30);
  EXPECT_FALSE(purchase.activeSelf()) << "gone once faded out";
  EXPECT_FLOAT_EQ(backdrop(), full);
  screen->Hide();
  Open(kRubyGacha, 60);
  EXPECT_TRUE(purchase.activeSelf());
  EXPECT_FLOAT_EQ(page_alpha(), 1.0f);
  screen->Hide();

  auto reward = std::make_shared<RewardDataSetForClient>();
  reward->reward_gold = 40;
  screen->ShowQuestReward(reward, "icon_shop_normalcard");
  screen->need_payment_value = 1;
  screen->OnMoveIconComplete_Key();
  ASSERT_TRUE(screen->revealing());
  EXPECT_FALSE(purchase.activeSelf()) << "a won pack hides the purchase page at once";
  EXPECT_LT(backdrop(), 0.1f * full) << "the backdrop starts from clear";
  Frames(55);
  EXPECT_FLOAT_EQ(backdrop(), full);
}

TEST_F(CardPackTest, EachGachaLightsItsGlowsAndOpensWithItsBurst) {
  auto lit = [&] {
    std::vector<int> on;
    for (size_t i = 0; i < screen->eff_card_pack.size(); ++i) {
      if (screen->eff_card_pack[i]->activeSelf()) on.push_back(static_cast<int>(i));
    }
    return on;
  };
  Open(kRubyGacha, 60);
  EXPECT_EQ(lit(), (std::vector<int>{2, 3}));
  ASSERT_NE(screen->open_effect(), nullptr);
  EXPECT_FALSE(screen->open_effect()->gameObject()->activeSelf()) << "the burst waits for the pack to open";
  EXPECT_EQ(screen->open_effect()->parent(), &screen->img_fade->transform());
  EXPECT_TRUE(screen->tr_btn_effect->activeSelf());
  screen->OnClose();
  Open(kLuckyGacha, 30);
  EXPECT_EQ(lit(), (std::vector<int>{0, 1}));
  screen->OnClose();
  Open(kKeyGacha, 5);
  EXPECT_TRUE(lit().empty());
  // The purchase: the pack bursts, and each turned item shows its rarity's effect.
  screen->OnClose();
  Open(kRubyGacha, 60);
  Reveal();
  UntilLaid(4);
  EXPECT_FALSE(screen->open_effect()->gameObject()->activeSelf()) << "the burst is over once the items lie";
  EXPECT_TRUE(lit().empty()) << "the glows went with the pack";
  UICardPack_Item* gold = screen->ListCardPack()[0];
  gold->OnBtnClick();
  Frames(30);
  ASSERT_NE(gold->effect(), nullptr);
  EXPECT_NE(gold->effect()->gameObject()->name().find(screen->eff_rarity[1]->name()), std::string::npos);
}

TEST_F(CardPackTest, TouchingAnItemWhoseSlotStillSlidesInOnlySnapsTheSlot) {
  Open(kRubyGacha, 60);
  Reveal();
  UntilLaid(4);
  UICardPack_Item* item = screen->ListCardPack()[1];
  auto* slot = item->transform().parent()->gameObject()->GetComponent<UICardPackSlot>();
  ASSERT_NE(slot, nullptr);
  EXPECT_LE(slot->DistanceToEnd(), 1.0f) << "laid items have slid into place";
  slot->Play();  // as when the item was just laid
  Frames(1);
  ASSERT_GT(slot->DistanceToEnd(), 1.0f);
  item->OnBtnClick();
  EXPECT_EQ(item->FlipState(), UICardPack_Item::kFaceDown);
  EXPECT_FLOAT_EQ(slot->DistanceToEnd(), 0.0f);
  item->OnBtnClick();
  EXPECT_NE(item->FlipState(), UICardPack_Item::kFaceDown);
}

TEST_F(CardPackTest, TheSecondCopyOfANewCardInOneRevealIsNotNew) {
  screen->PrepareCardState();
  CardItem fresh(301, 0);
  CardItem owned(100, 0);
  EXPECT_TRUE(screen->IsNewCard(fresh));
  EXPECT_FALSE(screen->IsNewCard(owned));
  screen->ConfirmNewCard(301);
  EXPECT_FALSE(screen->IsNewCard(fresh));
}

TEST_F(CardPackTest, AKeyPaidMultiBuySendsOnePackAndKeysShortCloseWithTheirPopup) {
  Sync("/game", {"unpack_key"}, {9});
  Open(kKeyGacha, 5);
  screen->OnBtnOk(true);
  Await(MessageID::CardPackGacha_Buy, 1);
  ASSERT_NE(Last(MessageID::CardPackGacha_Buy), nullptr);
  EXPECT_EQ(Last(MessageID::CardPackGacha_Buy)->getLong("count"), 1);
  screen->Hide();
  Frames(2);
  Sync("/game", {"unpack_key"}, {2});
  Open(kKeyGacha, 5);
  screen->OnBtnOk(false);
  Answered();
  EXPECT_EQ(Sent(MessageID::CardPackGacha_Buy), 1u);
  EXPECT_FALSE(screen->shown());
  EXPECT_EQ(PopupText(), "Not enough keys.");
}

TEST_F(CardPackTest, AFailedOrBrokenReplyReleasesTheScreenAndClosesIt) {
  struct Case {
    const char* name;
    std::shared_ptr<MsgPackMessage> reply;
  };
  const std::vector<Case> cases = {
      {"refused", ReplyJson::Refusal(7, "sold out")},
      {"no common_output", Reply({{"sync_data", json::object()}})},
      {"common_output mistyped", Reply({{"sync_data", json::object()}, {"common_output", 7}})},
      {"common_output without a reward",
       Reply(json{{"common_output", json{{"c", json::array({"reward_data_set"})}, {"r", json::array()}}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers->SetOverride(MessageID::CardPackGacha_Buy, [reply = c.reply](const MsgPackMessage&) { return reply; });
    Open(kRubyGacha, 60);
    Reveal();
    Frames(3);
    EXPECT_FALSE(screen->shown());
    EXPECT_FALSE(screen->backbtn_lock);
    EXPECT_TRUE(screen->btn_buy->interactable());
    EXPECT_FALSE(screen->revealing());
  }
}

TEST_F(CardPackTest, AReplyThatNeverComesFailsAfterAMinute) {
  answers->SetOverride(MessageID::CardPackGacha_Buy, [](const MsgPackMessage&) -> std::shared_ptr<MsgPackMessage> {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ReplyJson::Refusal(7, "late");
  });
  Open(kRubyGacha, 60);
  ui.Tap("UIOpenCardPack/PurchasePage/BuyButton");
  EXPECT_TRUE(screen->backbtn_lock);
  clock.Advance(61.0);
  Frames(2);
  EXPECT_FALSE(screen->shown());
  EXPECT_FALSE(screen->backbtn_lock);
  Answered();
  // The late refusal crosses to the client and is dropped: nothing reopens.
  RunUntil([] { return false; }, std::chrono::milliseconds(1500));
  EXPECT_FALSE(screen->shown());
  EXPECT_TRUE(screen->btn_buy->interactable());
}

TEST_F(CardPackTest, AWonPackOpensAtItsLastKey) {
  auto reward = std::make_shared<RewardDataSetForClient>();
  reward->reward_gold = 40;
  screen->ShowQuestReward(reward, "icon_shop_normalcard");
  EXPECT_EQ(screen->gacha_id, -1);
  screen->ShowQuestReward(nullptr, "");  // while shown: ignored
  EXPECT_EQ(screen->extern_reward_info, reward);
  screen->need_payment_value = 3;
  screen->OnMoveIconComplete_Key();
  screen->OnMoveIconComplete_Key();
  EXPECT_FALSE(screen->revealing());
  screen->OnMoveIconComplete_Key();
  EXPECT_TRUE(screen->revealing());
  UntilLaid(1);
  EXPECT_EQ(screen->ListCardPack()[0]->CardType(), UICardPack_Item::kGold);
}

// Event coins with no pack: their page needs no burst, and the touch that
// flies the coin closes the screen; with loose gold after it, the gold page
// follows first.
TEST_F(CardPackTest, AnEventCoinPageIsTheLastPageUnlessLooseRewardsFollow) {
  for (const int64_t loose_gold : {int64_t{0}, int64_t{25}}) {
    SCOPED_TRACE(loose_gold);
    auto reward = std::make_shared<RewardDataSetForClient>();
    auto coin = std::make_shared<RewardItemInfo>();
    coin->ref_id = 1;
    coin->count = 3;
    reward->array_reward_event_coin.push_back(coin);
    reward->reward_gold = loose_gold;
    screen->ShowQuestReward(reward, "icon_shop_normalcard");
    screen->OnMoveIconComplete();
    UntilLaid(1);
    ASSERT_EQ(screen->ListCardPack()[0]->CardType(), UICardPack_Item::kEventCoin);
    TouchScreen();
    Frames(90);
    TouchScreen();
    ASSERT_TRUE(screen->ListCardPack().empty());
    if (loose_gold > 0) {
      EXPECT_TRUE(screen->shown());
      UntilLaid(1);
      EXPECT_EQ(screen->ListCardPack()[0]->CardType(), UICardPack_Item::kGold);
      TouchScreen();
      Frames(90);
      TouchScreen();
    }
    EXPECT_FALSE(screen->shown()) << "the touch that flies the last page closes the screen";
    Frames(2);
  }
}

// The coin's face comes from the event running now; with none the item is
// faceless but still turns.
TEST_F(CardPackTest, AnEventCoinItemShowsTheCoinOnlyWhileItsEventRuns) {
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running);
    // The sample login holds a running coin of its own: start from none.
    UserDataManager::instance().event_coin_data_manager().Reset();
    if (running) {
      auto held = std::make_shared<UserEventCoin>();
      held->event_coin_ref_id = 1;
      held->count = 5;
      held->remain_begin_tick = -10'000'000;
      held->remain_end_tick = 36'000'000'000;
      UserDataManager::instance().event_coin_data_manager().UpdateEventCoin(held);
    }
    auto reward = std::make_shared<RewardDataSetForClient>();
    auto coin = std::make_shared<RewardItemInfo>();
    coin->ref_id = 1;
    coin->count = 3;
    reward->array_reward_event_coin.push_back(coin);
    screen->ShowQuestReward(reward, "icon_shop_normalcard");
    screen->OnMoveIconComplete();
    UntilLaid(1);
    const UICardPack_Item& item = *screen->ListCardPack()[0];
    ASSERT_NE(item.card_item, nullptr);
    EXPECT_EQ(item.card_item->txt_name->text(), running ? StringManager::GetEventCoinName(1) : "");
    EXPECT_EQ(item.card_item->icon->sprite().empty(), !running);
    EXPECT_EQ(screen->RefOpenCount(), 1);
    // The event shop's shortcut names the running event's coin, none out of it.
    const RefEventCoin* shop_coin = screen->event_shop_shortcuts_btn->ref_event_coin();
    EXPECT_EQ(shop_coin != nullptr, running);
    TouchScreen();
    Frames(90);
    TouchScreen();
    EXPECT_FALSE(screen->shown());
    Frames(2);
  }
  // Pressed with no lobby around: the event shop of that coin at once.
  std::vector<int32_t> shops;
  CardPackHooks::Get().event_shop_show = [&shops](int32_t id) { shops.push_back(id); };
  screen->event_shop_shortcuts_btn->OnBtnEventShop();
  EXPECT_EQ(shops, (std::vector<int32_t>{1}));
  CardPackHooks::Get().event_shop_show = {};
}

// Under the winner screen every pack whose last page is flown counts
// towards the review prompt, which is asked once at the set count.
TEST_F(CardPackTest, EachWinnerPackFlownCountsTowardsTheReviewPromptAskedOnce) {
  const std::string key = "request_review_open_pack_cnt";
  reftest::LoadTables({{"RefClientConfig", json{{"c", {"name", "id", "n_value", "s_value"}},
                                                {"r", {{key, Util::MakeHashCode(key), 2.0, ""}}}}
                                               .dump()}});
  int asked = 0;
  CardPackHooks::Get().winner_pack_shown = [] { return true; };
  CardPackHooks::Get().show_review_popup = [&asked] { ++asked; };
  auto page = [](int64_t gold) {
    auto p = std::make_shared<RewardDataSetForClient>();
    p->reward_gold = gold;
    return p;
  };
  auto pack = [&page](int32_t id) {
    auto p = std::make_shared<CardPackUnpackResultForClient>();
    p->card_pack_ref_id = id;
    p->array_reward_data_set.push_back(page(10));
    return p;
  };
  for (const int packs : {2, 1}) {
    SCOPED_TRACE(packs);
    auto reward = std::make_shared<RewardDataSetForClient>();
    for (int i = 0; i < packs; ++i) reward->array_card_pack_unpack_result.push_back(pack(2 + i));
    screen->ShowQuestReward(reward, "icon_shop_normalcard");
    screen->need_payment_value = 1;
    screen->OnMoveIconComplete_Key();
    for (int i = 0; i < packs; ++i) {
      UntilLaid(1);
      TouchScreen();
      Frames(90);
      TouchScreen();
      ASSERT_TRUE(screen->ListCardPack().empty());
    }
    EXPECT_FALSE(screen->shown());
    EXPECT_EQ(asked, 1) << "asked at the second pack, then never again";
    EXPECT_EQ(LocalPref::getIntPrivate(Const::PrefID_Review_OpenCardPack_Count, 0), -1);
    Frames(2);
  }
}

// A buff of the player's own counts down once a second; a window already
// over reads zero and the refresh stops.
TEST_F(CardPackTest, TheBuffCountdownRefreshesEachSecondAndStopsAtZero) {
  engine::GameObject* o = engine.CreateGameObject("Banner");
  auto* banner = o->AddComponent<CardPackBannerTiles>();
  banner->txt_remain_cardpack_buff_time = engine.CreateGameObject("Countdown")->AddComponent<engine::Text>();
  auto buff = std::make_shared<UserBuffInfo>(std::shared_ptr<const ClientBuffUnpackKey>{});
  buff->type_user_buff = true;
  buff->is_active = true;
  buff->SetupEventTime({-60'000}, {3'600'000});
  buff->RefreshCurrentIndex();
  banner->cardpack_buff_info = buff;
  Frames(1);
  banner->next_updage_time = engine.time().time();
  banner->Update();
  const std::string first = banner->txt_remain_cardpack_buff_time->text();
  EXPECT_FALSE(first.empty());
  EXPECT_NEAR(banner->next_updage_time, engine.time().time() + 1.0f, 1e-3f);
  banner->txt_remain_cardpack_buff_time->set_text("stale");
  banner->Update();
  EXPECT_EQ(banner->txt_remain_cardpack_buff_time->text(), "stale") << "not before the second is up";
  const float due = banner->next_updage_time;
  RunUntil([&] { return engine.time().time() >= due; }, std::chrono::seconds(5));
  banner->Update();
  EXPECT_NE(banner->txt_remain_cardpack_buff_time->text(), "stale");
  buff->SetupEventTime({-60'000}, {-1'000});
  buff->RefreshCurrentIndex();
  banner->next_updage_time = engine.time().time();
  banner->Update();
  EXPECT_EQ(banner->txt_remain_cardpack_buff_time->text(),
            StringManager::Format(StringManager::FindUIString("SHOP_EVENT_COUNTDOWN"), {StringManager::MakeTimeSpanString(0)}));
  EXPECT_EQ(banner->next_updage_time, 0.0f) << "no refresh after the end";
}


// The hint shows on pages of up to nine items, and after open-all again only
// below ten. A page of five is pictured with three turned.
TEST_F(CardPackTest, TheTouchHintShowsOnPagesOfNineItemsButNotTen) {
  const std::vector<int32_t> ids = {1, 2, 3, 4, 5, 10, 11, 12, 13, 30};
  for (const size_t n : {size_t{5}, size_t{9}, size_t{10}}) {
    SCOPED_TRACE(n);
    RevealWon(CardsPage({ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n)}));
    UntilLaid(n);
    EXPECT_EQ(ui.IsActive("UIOpenCardPack/RevealPage/TouchHint"), n <= 9);
    if (n == 5) {
      for (int i = 0; i < 3; ++i) {
        TouchScreen();
        Frames(30);
      }
      EXPECT_EQ(FaceDown(), 2);
      ui.Screenshot("card_pack_reveal_three_of_five_turned");
    }
    FlyPage();
    EXPECT_FALSE(screen->shown());
    Frames(2);
  }
  // After open-all the hint comes back only below ten items.
  for (const size_t n : {size_t{9}, size_t{10}}) {
    SCOPED_TRACE(n);
    RevealWon(CardsPage({ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n)}));
    UntilLaid(n);
    screen->OnBtnAll();
    RunUntil([&] { return screen->RefOpenCount() == 0; }, std::chrono::seconds(10));
    Frames(60);
    EXPECT_EQ(ui.IsActive("UIOpenCardPack/RevealPage/TouchHint"), n < 10);
    screen->Hide();
    Frames(2);
  }
}

// The back key: one face-down item turns, two or more start open-all; with
// the purchase in flight it does nothing.
TEST_F(CardPackTest, TheBackKeyTurnsTheLastItemOrOpensAllAndWaitsForThePurchase) {
  for (const int face_down : {1, 2}) {
    SCOPED_TRACE(face_down);
    RevealWon(CardsPage({1, 2}));
    UntilLaid(2);
    if (face_down == 1) {
      TouchScreen();
      Frames(30);
    }
    ASSERT_EQ(FaceDown(), face_down);
    ui.Key(engine::KeyCode::Escape);
    EXPECT_EQ(FaceDown(), face_down - 1) << "one turns at once";
    EXPECT_TRUE(RunUntil([&] { return FaceDown() == 0; }, std::chrono::seconds(3))) << "and open-all turns the rest";
    screen->Hide();
    Frames(2);
  }
  answers->SetOverride(MessageID::CardPackGacha_Buy, [](const MsgPackMessage&) -> std::shared_ptr<MsgPackMessage> {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ReplyJson::Refusal(7, "late");
  });
  Open(kRubyGacha, 60);
  ui.Tap("UIOpenCardPack/PurchasePage/BuyButton");
  screen->OnBackBtnTouch();
  EXPECT_TRUE(screen->shown()) << "the purchase keeps its screen";
  Answered();
}

// The server has charged and granted: a success after the time-out still
// merges its balances, though nothing is revealed.
TEST_F(CardPackTest, ASuccessThatComesAfterTheTimeOutIsStillMerged) {
  const auto reply = Reply(json::parse(R"({"sync_data": {"/user": {"/game": {"": {"c": ["cash_system"], "r": [[940]]}}}}})"));
  answers->SetOverride(MessageID::CardPackGacha_Buy, [reply](const MsgPackMessage&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return reply;
  });
  Open(kRubyGacha, 60);
  ui.Tap("UIOpenCardPack/PurchasePage/BuyButton");
  clock.Advance(61.0);
  Frames(2);
  ASSERT_FALSE(screen->shown());
  Answered();
  RunUntil([] { return false; }, std::chrono::milliseconds(1500));
  EXPECT_EQ(UserDataManager::instance().game_data()->cash_system, 940);
  EXPECT_FALSE(screen->shown()) << "nothing is revealed";
}

// What one purchase spent goes to the analytics: rubies as the social
// platform's app event, a gacha with a token of its own to the attribution.
TEST_F(CardPackTest, APurchaseLogsItsRubiesAndTheGachasOwnAttributionEvent) {
  Sync("/game", {"unpack_key"}, {9});
  PlatformSettings::current().card_pack_gacha_tokens = {{kKeyGacha, "TOKEN4"}};
  platform::Facebook::SetLoggedIn(true);
  struct Case {
    int gacha;
    int price;
    std::vector<std::string> app_events;
    std::vector<std::string> attribution;
  };
  const std::vector<Case> cases = {
      {kRubyGacha, 60, {"app_event fb_mobile_spent_credits 60 (ruby) buy_card_pack=60"}, {}},
      {kKeyGacha, 5, {}, {"event TOKEN4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gacha);
    platform::Facebook::Reset();
    platform::Facebook::SetLoggedIn(true);
    platform::Attribution::Reset();
    Open(c.gacha, c.price);
    Reveal();
    EXPECT_TRUE(screen->revealing());
    EXPECT_EQ(platform::Facebook::calls(), c.app_events);
    EXPECT_EQ(platform::Attribution::calls(), c.attribution);
    screen->Hide();
    Frames(2);
  }
  PlatformSettings::current().card_pack_gacha_tokens.clear();
  platform::Facebook::Reset();
  platform::Attribution::Reset();
  // The tokens are settings: an entry that is not a gacha id with a text is skipped.
  PlatformSettings parsed;
  ASSERT_TRUE(PlatformSettings::Parse(R"({"card_pack_gacha_tokens":{"4":"a","x":"b","5":7,"0":"c"}})", parsed));
  EXPECT_EQ(parsed.card_pack_gacha_tokens, (std::map<int32_t, std::string>{{4, "a"}}));
  ASSERT_TRUE(PlatformSettings::Parse(R"({"card_pack_gacha_tokens":["a"]})", parsed));
}

// From the second page on, the pooled items fly again: their copies must
// show the page flown, not the page they were first made for, and carry no
// rarity effect of their own.
TEST_F(CardPackTest, EachPagesFlyingCopiesShowThatPagesCards) {
  engine::GameObject* bar = WidgetSamples::Rect("Menu", ui_root, {0, -780}, {1080, 120});
  engine::Image* castle = WidgetSamples::Panel("CastleIcon", bar, {-400, 0}, {90, 90}, {0.5f, 0.5f, 0.5f, 1});
  CardPackHooks::Get().menu_castle_icon = [castle] { return &castle->transform(); };
  CardPackHooks::Get().menu_object = [bar] { return bar; };
  std::vector<std::string> flown;
  auto copies = [&] {
    std::vector<std::string> names;
    for (auto* mover : bar->GetComponentsInChildren<UIMoveToObj>()) {
      const auto* copy = mover->gameObject()->GetComponent<UICardPack_Item>();
      if (copy == nullptr) continue;
      names.push_back(copy->card_item->txt_name->text());
      for (int i = 0; i < copy->transform().childCount(); ++i) {
        EXPECT_EQ(copy->transform().GetChild(i)->gameObject()->name().find("RarityEffect"), std::string::npos)
            << "a copy flies without an effect";
      }
      EXPECT_TRUE(copy->txt_get_count->text().empty());
    }
    return names;
  };
  RevealWon(PackOfPages({1, 11}));
  for (const int32_t id : {1, 11}) {
    SCOPED_TRACE(id);
    UntilLaid(1);
    const std::string name = screen->ListCardPack()[0]->card_item->txt_name->text();
    ASSERT_FALSE(name.empty());
    screen->OnBtnAll();
    RunUntil([&] { return screen->RefOpenCount() == 0; }, std::chrono::seconds(10));
    Frames(90);
    TouchScreen();
    Frames(1);
    EXPECT_EQ(copies(), std::vector<std::string>{name});
    flown.push_back(name);
    // Landed and back in the pool before the next page.
    RunUntil([&] { return bar->GetComponentsInChildren<UIMoveToObj>().empty(); }, std::chrono::seconds(5));
  }
  EXPECT_NE(flown[0], flown[1]);
}

// A pooled item that showed gold shows a card's unit-type icon again, and a
// card's line is its tier and rarity in the rarity's colour; a legend card
// turns with its own turn, a hero card with the ordinary one.
TEST_F(CardPackTest, ACardItemShowsItsTierLineInItsRarityColourAndItsOwnTurn) {
  UICardPack_Item* item = GameObjectCache::Make(*screen->card_pack_item_source, &screen->transform(), 2);
  item->owner = screen;
  item->gameObject()->SetActive(true);
  engine::GameObject* unit_type = item->card_item->icon_attack_type->gameObject();
  item->Setup(nullptr, UICardPack_Item::kGold, 10, 0, 0);
  EXPECT_FALSE(unit_type->activeSelf());
  struct Case {
    int32_t id;
    const char* turn;
  };
  for (const Case c : {Case{11, "rotate"}, Case{31, "rotate_legendry"}, Case{1000, "rotate"}}) {
    SCOPED_TRACE(c.id);
    auto card = std::make_shared<CardItem>(c.id, 0);
    item->Setup(card, UICardPack_Item::kCard, 2, 0, 0);
    EXPECT_TRUE(unit_type->activeSelf());
    EXPECT_EQ(item->txt_desc->text(), UIDeck::GetTierNRarityText(*card));
    const int32_t rarity = item->Rarity();
    ASSERT_GE(rarity, 1);
    EXPECT_EQ(item->txt_desc->color(), Const::RarityColors[static_cast<size_t>(rarity - 1)]);
    item->FlipCard();
    EXPECT_EQ(item->animator->current_state(), c.turn);
  }
  // Count-ups last a tenth of a second a card up to ten, then a second.
  for (const auto& [amount, seconds] : std::vector<std::pair<int64_t, float>>{{0, 0.0f}, {7, 0.7f}, {10, 1.0f}, {250, 1.0f}}) {
    EXPECT_FLOAT_EQ(UICardPack_Item::CountSeconds(amount), seconds) << amount;
  }
  item->Setup(std::make_shared<CardItem>(11, 0), UICardPack_Item::kCard, 0, 0, 0);
  item->SetCardCount();
  EXPECT_EQ(item->txt_get_count->text(), "x0") << "nothing to count ends at once";
  GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
}

// A card-pack sale on the shop's banner shows its tiles' sale look and the
// screen's sale badge; without one both go.
TEST_F(CardPackTest, ASaleShowsTheTilesSaleLookAndTheScreensBadge) {
  auto sale = std::make_shared<ClientBuffCardPack>();
  sale->id = 1;
  sale->schedule_begin_time_ticks = {-3'600'000};
  sale->schedule_end_time_ticks = {7'200'000};
  UserData::BuffManager store;
  store.Update(std::vector<std::shared_ptr<ClientBuffCardPack>>{sale});
  UserBuffManager_Client::instance().RefreshBuff_CardPack(store);
  engine::GameObject* area = WidgetSamples::Panel("CardPackArea", ui_root, {0, 300}, {1000, 260}, {0.12f, 0.11f, 0.16f, 1})->gameObject();
  area->transform().SetSiblingIndex(0);  // on the shop page, under the screen it opens
  CardPackBannerTiles* tiles = CardPackSamples::BuildBannerTiles(*area, 1000);
  tiles->Setup(true);
  Frames(3);
  EXPECT_TRUE(tiles->tr_event_root->activeSelf());
  ASSERT_NE(screen->event_badge, nullptr);
  EXPECT_TRUE(screen->event_badge->gameObject()->activeSelf());
  EXPECT_EQ(screen->event_badge->txt_event->text(), StringManager::FindUIString("SHOP_CARDPACK_DETAIL_BADGE_BOGO"));
  ui.Screenshot("card_pack_shop_tiles_sale");
  Open(kRubyGacha, 60);
  ui.Screenshot("card_pack_purchase_page_sale_badge");
  screen->OnClose();
  UserBuffManager_Client::instance().RefreshBuff_CardPack(UserData::BuffManager());
  tiles->Setup(false);
  EXPECT_FALSE(tiles->tr_event_root->activeSelf());
  EXPECT_FALSE(screen->event_badge->gameObject()->activeSelf());
}


// The pause after a page is 1.3 s, after a pack 1.5 s for a purchase and
// 1.0 s for a won pack; a new pack then bursts (the sample's burst: 0.5 s)
// before it lies. The sequence looks for the flown page every 0.1 s.
TEST_F(CardPackTest, PagesAndPacksPauseBeforeTheNextLies) {
  constexpr float kBurst = 0.5f;
  auto gap_after_flying = [&](size_t items) {
    FlyPage();
    const float flown = engine.time().time();
    RunUntil([&] { return !screen->ListCardPack().empty(); }, std::chrono::seconds(5));
    const float gap = engine.time().time() - flown;
    UntilLaid(items);
    return gap;
  };
  auto won = PackOfPages({1, 11});
  won->array_card_pack_unpack_result.push_back(PackOfPages({2})->array_card_pack_unpack_result[0]);
  RevealWon(won);
  UntilLaid(1);
  const float page = gap_after_flying(1);
  EXPECT_GE(page, 1.3f);
  EXPECT_LE(page, 1.3f + 0.15f);
  const float won_pack = gap_after_flying(1);
  EXPECT_GE(won_pack, 1.0f + kBurst);
  EXPECT_LE(won_pack, 1.0f + kBurst + 0.15f);
  FlyPage();
  EXPECT_FALSE(screen->shown());
  // The sample purchase: two packs of two pages (4 and 2 items, then 3 and 2).
  Open(kRubyGacha, 60);
  Reveal();
  UntilLaid(4);
  gap_after_flying(2);
  const float bought_pack = gap_after_flying(3);
  EXPECT_GE(bought_pack, 1.5f + kBurst);
  EXPECT_LE(bought_pack, 1.5f + kBurst + 0.15f);
  screen->Hide();
}

}  // namespace
}  // namespace shoptest
