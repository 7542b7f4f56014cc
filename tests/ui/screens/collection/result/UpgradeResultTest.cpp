// The result popup: a card level-up through the game server (the card as it
// was, the gauge draining, the rows counting, then OK back to the
// collection when the card cannot be levelled up again), a castle level-up
// with its rows and analytics, a new card, and the time scale that OK
// speeds up during a presentation and every way out restores.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/http/MessageID.h"
#include "ui/screens/collection/cards/CardViewsFixture.h"
#include "ui/screens/collection/result/UIResultSlot.h"
#include "ui/screens/collection/result/UIUpgradeComplete.h"
#include "app/platform/PlatformSettings.h"
#include "app/platform/TapjoyManager.h"
#include "engine/Engine.h"
#include "foundation/util/NumberFormat.h"
#include "platform/Attribution.h"
#include "platform/Offerwall.h"
#include "refdata/RefRows.h"
#include "refdata/account/RefCastleLevel.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"

namespace collectionscreen {
namespace {

class UpgradeResultTest : public CardViewsTest {
 protected:
  void SetUp() override {
    CardViewsTest::SetUp();
    screens.upgrade_result->InitSingleton();  // takes the level-ups over
  }
  UIUpgradeComplete& Popup() { return *screens.upgrade_result; }
  bool Open() { return Popup().gameObject()->activeSelf(); }
  static std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }
  float TimeScale() const { return engine.time().timeScale(); }
  static void CastleLevel(int level, int exp) {
    Sync(json{{"/user", {{"/game", {{"", {{"c", {"castle_level", "castle_exp"}}, {"r", {{level, exp}}}}}}}}}});
  }
  // A card of the player's, as the detail hands it over before the sync.
  static std::shared_ptr<CardItem> Copies(int32_t ref_id, int32_t level) {
    auto card = std::make_shared<CardItem>();
    card->ref_id = ref_id;
    card->level = level;
    card->card_state = CardItem::kSeen;
    card->count = card->upgrade_card_cost();
    return card;
  }
};

TEST_F(UpgradeResultTest, TheCardAsItWasDrainsCountsUpAndOkReturnsToTheCollection) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item* slot = deck.FindSlotItem(102);
  ASSERT_NE(slot, nullptr);
  ui.Tap(*slot->gameObject());
  Settle();
  ui.Tap(*deck.Current_desc()->btn_upgrade->gameObject());
  Settle();
  ui.Tap(*Detail().btn_upgrade->gameObject());
  Frames(3);
  ASSERT_TRUE(Popup().gameObject()->activeSelf());
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
  EXPECT_FALSE(Popup().ok_enabled());
  EXPECT_EQ(Popup().txt_card_exp->text(), "4/4");  // the copies before the level-up
  Frames(12);                                       // part of the drain
  const std::filesystem::path file = ui.Screenshot("card_levelup_mid_drain");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  EXPECT_LT(Popup().gauge_exp->fillAmount(), 1.0f);
  Frames(200);
  EXPECT_TRUE(Popup().ok_enabled());
  EXPECT_EQ(Popup().slot_card_up[0]->txt_value->text(), std::to_string(static_cast<int>(
                                                                UIUpgradeComplete::GetUpgradeInfo(*Card(102)).pre_hp)));
  EXPECT_EQ(Popup().txt_level->text(), Card(102)->str_growth_level());
  ui.Tap(*Popup().btn_ok->gameObject());
  Settle();
  // 0 copies left: no second level-up; the collection comes back.
  EXPECT_FALSE(Popup().gameObject()->activeSelf());
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
  EXPECT_TRUE(deck.gameObject()->activeSelf());
}

TEST_F(UpgradeResultTest, OkReopensTheLevelUpWhileTheCardCanGoOn) {
  // The server leaves 16 copies: enough for the next level's 6.
  answers->SetOverride(MessageID::Upgrade_Card, [](const MsgPackMessage&) {
    return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {"/card": {"": {"c": ["user_id","ref_id","level","count","card_state","book_mark"], "r": [[7001,102,2,16,0,false]]}}}})")}});
  });
  Detail().Show(Card(102), UICardInfo::ShowType::Upgrade);
  Settle();
  ui.Tap(*Detail().btn_upgrade->gameObject());
  Frames(200);
  ASSERT_TRUE(Popup().ok_enabled());
  Popup().OnBtnOk();
  EXPECT_TRUE(Detail().gameObject()->activeSelf());
  EXPECT_TRUE(Detail().sub_ui[1]->activeSelf());
  EXPECT_EQ(Detail().GetSelectedCardItem()->level, 2);
}

TEST_F(UpgradeResultTest, ACastleLevelUpCountsItsFourRowsFromTheLevelBefore) {
  Popup().PrepareUpgradeInfo();  // castle level 4, before the reply
  const UIUpgradeComplete::UpgradeInfo before = Popup().castle_info();
  CastleLevel(5, 0);
  Popup().Show_CastleUpgrade();
  Frames(2);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Popup().txt_title->text(), Ui("CASTLE_INFO_LEVELUP"));
  UIResultSlot& castle = *Popup().slot_castle_up[0];
  EXPECT_EQ(castle.txt_level->text(), "Lv.4");
  EXPECT_EQ(castle.txt_value->text(), N0(before.pre_hp));
  EXPECT_EQ(castle.txt_add_value->text(), "+" + N0(before.add_hp));
  EXPECT_EQ(Popup().slot_castle_up[1]->txt_name->text(), Ui("CARD_INFO_DAMAGE_UNIT"));
  Frames(110);  // the camp's row counts after the castle's
  EXPECT_EQ(castle.txt_level->text(), "Lv.5");
  EXPECT_TRUE(Popup().presenting());
  const std::filesystem::path file = ui.Screenshot("castle_levelup_rows");
  EXPECT_TRUE(std::filesystem::exists(file)) << file;
  Frames(60);
  EXPECT_FALSE(Popup().presenting());
  EXPECT_EQ(castle.txt_value->text(), N0(before.pre_hp + before.add_hp));
  // The snapshot moved on for a further level-up.
  EXPECT_EQ(Popup().revision(), 5);
  Popup().OnBtnOk();
  EXPECT_FALSE(Open());
}

TEST_F(UpgradeResultTest, OkDuringAPresentationRunsItTenTimesFasterAndNeverCloses) {
  Popup().PrepareUpgradeInfo();
  CastleLevel(5, 0);
  Popup().Show_CastleUpgrade();
  Frames(3);
  Popup().OnBtnOk();
  Popup().OnBtnOk();
  EXPECT_TRUE(Open());
  EXPECT_FLOAT_EQ(TimeScale(), UIUpgradeComplete::kSpeedUpScale);
  // Each row shows its end value at once.
  EXPECT_EQ(Popup().slot_castle_up[0]->txt_value->text(),
            N0(Popup().castle_info().pre_hp + Popup().castle_info().add_hp));
  Frames(20);  // three seconds of clip at ten times the speed
  EXPECT_FALSE(Popup().presenting());
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
  // Turned off another way mid-run, the popup still gives the game its speed back.
  Popup().Show_CastleUpgrade();
  Frames(2);
  Popup().OnBtnOk();
  ASSERT_FLOAT_EQ(TimeScale(), UIUpgradeComplete::kSpeedUpScale);
  Popup().gameObject()->SetActive(false);
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(UpgradeResultTest, ACastleLevelSendsItsOfferwallEventAndOnlyLevelsWithATokenAnAttributionEvent) {
  TapjoyManager::InitSingleton(*engine.CreateGameObject("Tapjoy"));
  PlatformSettings::current().castle_level_tokens = {{2, "TOK2"}, {5, "TOK5"}};
  struct Case {
    int level;
    std::vector<std::string> attribution;
  };
  for (const Case& c : {Case{2, {"event TOK2"}}, Case{5, {"event TOK5"}}, Case{6, {}}}) {
    SCOPED_TRACE(c.level);
    platform::Attribution::Reset();
    platform::Offerwall::calls().clear();
    CastleLevel(c.level, 0);
    Popup().Show_CastleUpgrade();
    EXPECT_EQ(platform::Attribution::calls(), c.attribution);
    const std::string offerwall = "event castle_level CastleLevel_" + std::to_string(c.level) + " 0";
    EXPECT_NE(std::find(platform::Offerwall::calls().begin(), platform::Offerwall::calls().end(), offerwall),
              platform::Offerwall::calls().end());
    Popup().gameObject()->SetActive(false);
  }
  PlatformSettings::current().castle_level_tokens.clear();
  platform::Attribution::Reset();
}

TEST_F(UpgradeResultTest, CastleLevelTokensAreReadFromTheSettingsAndBadEntriesSkipped) {
  engine::LogCapture quiet;
  PlatformSettings settings;
  ASSERT_TRUE(PlatformSettings::Parse(R"({"castle_level_tokens":{"2":"a","3":7,"x":"b","0":"c","4 ":"d","5":"e"}})", settings));
  EXPECT_EQ(settings.castle_level_tokens, (std::map<int32_t, std::string>{{2, "a"}, {5, "e"}}));
  PlatformSettings list;
  ASSERT_TRUE(PlatformSettings::Parse(R"({"castle_level_tokens":["a"]})", list));
  EXPECT_TRUE(list.castle_level_tokens.empty());
}

TEST_F(UpgradeResultTest, ANewCardEntersWithItsRarityAndCloses) {
  UIDeck& deck = OpenDeck(UIDeck::kFilterTier1);
  UIDeck_SlotRow_Item* slot = deck.FindSlotItem(102);
  ASSERT_NE(slot, nullptr);
  Popup().Show_NewCard(slot);
  Frames(1);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Popup().txt_title->text(), Ui("CARD_OBTAIN_NEW"));
  EXPECT_FALSE(Popup().ui_item_new_card->gameObject()->activeSelf());
  EXPECT_FALSE(Popup().txt_newcard_desc->gameObject()->activeSelf());
  Frames(20);
  EXPECT_TRUE(Popup().ui_item_new_card->gameObject()->activeSelf());
  Frames(20);
  const int rarity = Card(102)->ref_data()->rarity;
  EXPECT_TRUE(Popup().txt_newcard_desc->gameObject()->activeSelf());
  EXPECT_EQ(Popup().txt_newcard_desc->text(), UIDeck::GetTierNRarityText(*Card(102)));
  EXPECT_EQ(Popup().txt_newcard_desc->color(), Const::RarityColors[static_cast<size_t>(rarity - 1)]);
  EXPECT_TRUE(Popup().eff_new_card[static_cast<size_t>(rarity - 1)]->activeSelf());
  EXPECT_EQ(Popup().txt_newcard_desc_card->text(), StringManager::GetDesc(102));
  Popup().OnBtnOk();  // still entering: only faster
  EXPECT_TRUE(Open());
  Frames(10);
  Popup().OnBtnOk();
  EXPECT_FALSE(Open());
  EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(UpgradeResultTest, ASpellShowsNoHealthSoTheFirstOkStopsAndTheSecondCloses) {
  std::shared_ptr<CardItem> spell = Copies(404, 1);
  ASSERT_GT(spell->count, 0);
  // The level-up also crossed into castle level 5: 800 for the level, less
  // the 120 the castle had, plus the 30 after it.
  Popup().SetAfterCastleLevelExp(5, 30);
  Popup().Show_CardUpgrade(spell);
  Frames(200);
  ASSERT_TRUE(Popup().ok_enabled());
  EXPECT_FALSE(Popup().slot_card_up[0]->gameObject()->activeSelf());
  EXPECT_TRUE(Popup().slot_card_up[4]->gameObject()->activeSelf());  // damage with its maximum
  const int gained = RefRows::Probe<RefCastleLevel>(5)->exp - 120 + 30;
  EXPECT_EQ(Popup().slot_card_up[2]->txt_add_value->text(), "+" + std::to_string(gained));
  Popup().OnBtnOk();
  EXPECT_TRUE(Open());
  Popup().OnBtnOk();
  EXPECT_FALSE(Open());
}

TEST_F(UpgradeResultTest, TheLastLevelReadsMaxLevelAndClosingLetsTheDetailGo) {
  int32_t last = 1;
  while (!Copies(102, last + 1)->is_max_level()) ++last;
  std::shared_ptr<CardItem> card = Copies(102, last);
  Popup().Show_CardUpgrade(card);
  card->level = last + 1;  // the reply's sync
  card->count = 0;
  Frames(200);
  EXPECT_EQ(Popup().txt_card_exp->text(), "max level");
  Popup().OnBtnOk();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(Detail().gameObject()->activeSelf());
}

TEST_F(UpgradeResultTest, CopiesFlyOncePerCountBelowElevenAndOncePerTenthAbove) {
  int32_t many = 1;
  while (Copies(102, many)->upgrade_card_cost() < 20 && !Copies(102, many)->is_max_level()) ++many;
  ASSERT_GE(Copies(102, many)->upgrade_card_cost(), 20);
  struct Case {
    int32_t level;
    size_t at_most;
  };
  const int32_t few_cost = Copies(102, 1)->upgrade_card_cost();
  ASSERT_LT(few_cost, 11);
  for (const Case& c : {Case{1, static_cast<size_t>(few_cost) + 1}, Case{many, 11}}) {
    SCOPED_TRACE(c.level);
    Popup().Show_CardUpgrade(Copies(102, c.level));
    Frames(40);  // past the drain
    EXPECT_GE(Popup().flying_card_count(), 2u);
    EXPECT_LE(Popup().flying_card_count(), c.at_most);
    // Asked again at the same castle level, the snapshot and the copies stay.
    const size_t copies = Popup().flying_card_count();
    Popup().PrepareUpgradeInfo();
    EXPECT_EQ(Popup().flying_card_count(), copies);
    Popup().gameObject()->SetActive(false);
  }
  // A reply that raised the castle level: a new snapshot, the copies go.
  Popup().Show_CardUpgrade(Copies(102, 1));
  Frames(40);
  ASSERT_GT(Popup().flying_card_count(), 0u);
  CastleLevel(5, 0);
  Popup().PrepareUpgradeInfo();
  EXPECT_EQ(Popup().flying_card_count(), 0u);
  EXPECT_EQ(Popup().revision(), 5);
}

}  // namespace
}  // namespace collectionscreen
