// The card buying and crafting popup against the loopback server: what each
// crafting button offers or refuses, the confirmation rule, the craft and
// scrap requests with their replies (synced, refused, unreadable), the
// count-ups over the flying icons, the new-card screen, the daily offer's
// price and purchase.

#include <filesystem>

#include "engine/animation/Animator.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/crafting/CraftingFixture.h"
#include "ui/screens/collection/crafting/SelectCardBuy_MakingButton.h"

namespace crafttest {
namespace {

// The values are indices into the popup's making_btns, so their order has to match that list.
enum Button { kCraftMin = 0, kCraftMax = 1, kScrapMin = 2, kScrapMax = 3 };

class CraftingPopupTest : public CraftingTest {
 protected:
  SelectCardBuy_MakingButton& B(int i) { return *popup->making_btns[static_cast<size_t>(i)]; }
  void Open(int ref_id) {
    popup->Show(ref_id);
    Frames(3);
  }
  // Only presses; the two frames do not wait for a reply. Tests follow it with Await, RunUntil or
  // Yes.
  void Press(int i) {
    ui.Tap(*B(i).gameObject());
    Frames(2);
  }
  // A craft or scrap reply: the card's new copy count and the essence left.
  json MakingReply(int ref_id, int level, int copies, int rarity, int essence) {
    std::vector<std::pair<int, int>> all = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // The other rarities repeat what the player holds when the reply is built, so the sync changes
    // only the one in question. Set the player's essence before calling this.
    for (auto& [r, n] : all) n = r == rarity ? essence : Essence(r);
    return {{"sync_data", {{"/user", {{"/card", {{"", CardRows({{ref_id, level, copies}})}}},
                                      {"/coin", {{"/rarity", {{"", EssenceRows(all)}}}}}}}}}};
  }
  // Frames until the popup is idle again after an animation.
  void AwaitIdle() { ASSERT_TRUE(RunUntil([&] { return popup->move_end() && !popup->overlap_prevention(); })); }
  static std::string Ui(const char* code) { return StringManager::FindUIString(code); }
  // Settles first so the question has finished opening when it is tapped. One popup must be open,
  // and its second button is the yes.
  void Yes() {
    Settle();
    ui.Tap(*OpenPopups()[0]->button_list[1]->gameObject());
    Frames(2);
  }
  std::vector<std::string> NoticeTexts() const {
    std::vector<std::string> out;
    UIInform* inform = UIInform::instance();
    for (int i = 0; inform != nullptr && i < inform->gameObject()->childCount(); ++i) {
      engine::GameObject* child = inform->gameObject()->GetChild(i);
      // Counts only active children that are notice items, so switched-off ones do not show up as
      // messages.
      if (auto* item = child->GetComponent<UIInform_Item>(); item != nullptr && child->activeSelf()) out.push_back(item->text->text());
    }
    return out;
  }
};

TEST_F(CraftingPopupTest, EachButtonOffersWhatTheEssenceAndCopiesAllow) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> cards;
    int ref_id;
    int essence_rarity;
    int essence;
    int button;
    bool active;
    int count;
    int price;
    std::string cause;
  };
  // The expected text is formatted from the same string table the popup reads, so the test holds
  // whatever the wording is.
  const std::string material = StringManager::Format(Ui("MAKING_ALARM_MATERIAL"), {StringManager::GetEssenceName(3)});
  // For card 30, levels 2 and 3 cost 2 + 3 = 5 copies. With 100 essence at 30 each, 100 / 30 = 3
  // copies fit, below both 5 and the press limit of 10, for 90. With 20 essence none fits, and the
  // maximum button falls back to min + 1 = 2 copies for 60, greyed. Card 3 at level 2 may scrap
  // its 7 copies to the last, at 1 essence each.
  const std::vector<Case> cases = {
      // 100 essence, A = 30, b = 5 copies short of castle level 3.
      {"min craft", {{30, 1, 0}}, 30, 3, 100, kCraftMin, true, 1, 30, ""},
      {"max craft", {{30, 1, 0}}, 30, 3, 100, kCraftMax, true, 3, 90, ""},
      {"min craft short", {{30, 1, 0}}, 30, 3, 20, kCraftMin, false, 1, 30, material},
      {"max craft short", {{30, 1, 0}}, 30, 3, 20, kCraftMax, false, 2, 60, material},
      // A level-1 card in a single copy keeps it.
      {"min scrap last", {{1, 1, 1}}, 1, 1, 0, kScrapMin, false, 1, 1, Ui("MAKING_ALARM_MINIMUM")},
      {"max scrap last", {{1, 1, 1}}, 1, 1, 0, kScrapMax, false, 2, 2, Ui("MAKING_ALARM_MINIMUM")},
      {"scrap none", {{30, 1, 0}}, 30, 3, 0, kScrapMin, false, 1, 5, Ui("MAKING_ALARM_CARD")},
      {"max scrap 7", {{3, 2, 7}}, 3, 1, 0, kScrapMax, true, 7, 7, ""},
      // At the last level: the maximum button shows min + 1 at A each.
      {"max level", {{2, 6, 0}}, 2, 1, 500, kCraftMax, false, 2, 20, Ui("GOBLINSHOP_SPEEACH_MAX_LIMIT_ERROR")},
      {"max level min", {{2, 6, 0}}, 2, 1, 500, kCraftMin, false, 1, 10, Ui("GOBLINSHOP_SPEEACH_MAX_LIMIT_ERROR")},
      // The held copies already cover castle level 3: level 4 is asked for.
      {"copies cover castle", {{30, 1, 5}}, 30, 3, 500, kCraftMin, false, 1, 30, StringManager::Format(Ui("MAKING_ALARM_LEVEL"), {"4"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetCards(c.cards);
    // Sets the named rarity and clears the others, so essence from the previous case cannot pay
    // for this one.
    SetPlayer(3, {{c.essence_rarity, c.essence}});
    Open(c.ref_id);
    const SelectCardBuy_MakingButton& b = B(c.button);
    EXPECT_EQ(b.button_active(), c.active);
    EXPECT_EQ(b.card_count(), c.count);
    EXPECT_EQ(b.cur_price(), c.price);
    EXPECT_EQ(b.inactive_cause(), c.cause);
    EXPECT_EQ(b.img_btn->materialName().empty(), c.active) << "an inactive button is greyed";
    // Closes after each case, so that the next one goes through a complete opening.
    popup->OnBtnClose();
  }
}

TEST_F(CraftingPopupTest, CraftSendsTheButtonsCountAndCountsUpOverTheIcons) {
  SetCards({{30, 1, 0}});
  SetPlayer(3, {{3, 100}});
  Open(30);
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("crafting_card_mode")));
  // Matches what the button promises: 3 copies at 30 each leave 100 - 90 = 10. It is set before
  // the press because yes sends the request at once.
  Answer(MessageID::CardMaking_Assemble, MakingReply(30, 1, 3, 3, 10));
  Press(kCraftMax);
  // A unique card asks first; yes sends.
  ASSERT_TRUE(Sent(MessageID::CardMaking_Assemble).empty());
  ASSERT_EQ(OpenPopups().size(), 1u);
  Yes();
  // Waits until the flight is running; before that the close below would simply close the popup.
  ASSERT_TRUE(RunUntil([&] { return !popup->move_end(); }));
  popup->OnBtnClose();
  EXPECT_TRUE(popup->gameObject()->activeSelf()) << "closing waits for the animation";
  const auto request = Sent(MessageID::CardMaking_Assemble).at(0);
  EXPECT_EQ(request->getLong("ref_id"), 30);
  EXPECT_EQ(request->getLong("count"), 3);
  // 3 copies over 15 icons: one more copy shown at every fifth arrival.
  EXPECT_EQ(popup->effect_making_count(), 15);
  // True means the step counts arrivals per copy: 15 icons / 3 copies = 5. When there are at least
  // as many copies as icons the flag is false and the step counts copies per arrival.
  EXPECT_TRUE(popup->is_once_move_count());
  EXPECT_EQ(popup->once_move_count(), 5);
  EXPECT_EQ(popup->after_making_card_count(), 3);
  AwaitIdle();
  EXPECT_EQ(popup->item_card->card_count, 3);
  EXPECT_EQ(popup->txt_piece_count->text(), "10") << "the synced essence";
  EXPECT_EQ(banners, (std::vector<std::pair<int32_t, float>>{{5, 0.0f}}));
  // Card 30 was already held, if with 0 copies, so it does not count as new.
  EXPECT_EQ(new_card_screens, 0);
  // Confirmed once: the next craft of a unique card goes at once.
  SetPlayer(3, {{3, 100}});
  popup->OnBtnClose();
  Open(30);
  // One more copy for 30: 3 + 1 = 4 held and 100 - 30 = 70 left.
  Answer(MessageID::CardMaking_Assemble, MakingReply(30, 1, 4, 3, 70));
  Press(kCraftMin);
  // Waits for a total of two, the first craft included. Had the question come up again, the second
  // request would not have gone out.
  Await(MessageID::CardMaking_Assemble, 2);
  EXPECT_EQ(Sent(MessageID::CardMaking_Assemble).size(), 2u);
}

TEST_F(CraftingPopupTest, ThirtyCopiesOverFifteenIconsRiseTwoAtATimeCapped) {
  SetCards({{4, 1, 0}});
  // Castle level 6 asks for 2 + 4 + 8 + 10 + 12 = 36 copies, so that need does not limit the
  // press. 300 essence at 10 each pays for 30, which is also rarity 1's limit per press.
  SetPlayer(6, {{1, 300}});
  Open(4);
  ASSERT_EQ(B(kCraftMax).card_count(), 30);
  ASSERT_EQ(B(kCraftMax).cur_price(), 300);
  // Grants one copy fewer than the 30 asked for, which lets the test tell the server's count from
  // the requested one.
  Answer(MessageID::CardMaking_Assemble, MakingReply(4, 1, 29, 1, 0));
  Press(kCraftMax);
  Await(MessageID::CardMaking_Assemble, 1);
  EXPECT_FALSE(popup->is_once_move_count());
  // 30 copies over 15 icons make 2 per arrival.
  EXPECT_EQ(popup->once_move_count(), 2);
  // The server granted 29: the shown count never passes it.
  for (int i = 0; i < 20; ++i) popup->OnMoveCraftComplete();
  EXPECT_EQ(popup->item_card->card_count, 29);
  AwaitIdle();
}

TEST_F(CraftingPopupTest, ScrapFliesEssenceInIconsCappedAtTheSyncedCount) {
  struct Case {
    std::vector<int> card;
    int rarity;
    int synced;
    int icons;
    int each;
    std::string shown;
  };
  // Card 3 yields 7 x 1 = 7 essence, hence 7 icons at 1 each. Card 30 yields 9 x 5 = 45, more than
  // the 20 icons allowed, so each carries 45 / 20 = 2, rounded down. The reply syncs only 30, and
  // the display must stop there although 20 x 2 would reach 40.
  for (const Case& c : std::vector<Case>{{{3, 2, 7}, 1, 7, 7, 1, "7"}, {{30, 2, 9}, 3, 30, 20, 2, "30"}}) {
    SCOPED_TRACE(c.card[0]);
    SetCards({c.card});
    SetPlayer(3, {});
    Open(c.card[0]);
    Answer(MessageID::CardMaking_Disassemble, MakingReply(c.card[0], 2, 0, c.rarity, c.synced));
    Press(kScrapMax);
    // Card 30 asks for confirmation and card 3 does not, so the answer is given only when a
    // question is open.
    if (!OpenPopups().empty()) Yes();
    Await(MessageID::CardMaking_Disassemble, 1);
    // Requests of the earlier round remain in the list; the newest is the one this round sent.
    const auto request = Sent(MessageID::CardMaking_Disassemble).back();
    EXPECT_EQ(request->getLong("ref_id"), c.card[0]);
    EXPECT_EQ(request->getLong("count"), c.card[2]);
    EXPECT_EQ(popup->effect_making_count(), c.icons);
    EXPECT_EQ(popup->once_move_count(), c.each);
    AwaitIdle();
    EXPECT_EQ(popup->txt_piece_count->text(), c.shown);
    popup->OnBtnClose();
  }
}

TEST_F(CraftingPopupTest, AScrapPriceOfNothingStillFliesOneIcon) {
  // Rarity 2 scraps for no essence at all.
  SetCards({{11, 2, 5}});
  SetPlayer(3, {});
  Open(11);
  // Asserted first because a price of 0 must not grey the button; the flight below depends on it.
  ASSERT_TRUE(B(kScrapMin).button_active());
  ASSERT_EQ(B(kScrapMin).cur_price(), 0);
  Answer(MessageID::CardMaking_Disassemble, MakingReply(11, 2, 4, 2, 0));
  Press(kScrapMin);
  Await(MessageID::CardMaking_Disassemble, 1);
  // The single icon adds nothing on arrival (step 0), yet the popup must still come out of the
  // animation, which AwaitIdle checks.
  EXPECT_EQ(popup->effect_making_count(), 1);
  EXPECT_EQ(popup->once_move_count(), 0);
  AwaitIdle();
}

TEST_F(CraftingPopupTest, NoCopyBeforeEndsOnTheNewCardScreenWithoutACountUp) {
  // The card must not be held at all, since a held card with 0 copies is not new. The assertion on
  // new_card confirms that the sample login does not bring it either.
  SetCards({});
  SetPlayer(3, {{1, 100}});
  Open(5);
  ASSERT_TRUE(popup->new_card());
  ASSERT_TRUE(B(kCraftMin).button_active());
  // The first copy arrives at level 1, and 100 - 10 leaves 90 essence of rarity 1.
  Answer(MessageID::CardMaking_Assemble, MakingReply(5, 1, 1, 1, 90));
  Press(kCraftMin);
  Await(MessageID::CardMaking_Assemble, 1);
  ASSERT_TRUE(RunUntil([&] { return new_card_screens == 1; }));
  EXPECT_FALSE(popup->move_end()) << "the popup waits for the new-card screen";
  // Plays the player closing the new-card screen. The popup asks through the new_card_shown hook
  // and stays busy until it answers false.
  new_card_up = false;
  AwaitIdle();
  EXPECT_FALSE(popup->animator_obtain[UISelectCardBuy::animator_card_count]->enabled()) << "no count animation";
}

TEST_F(CraftingPopupTest, RefusedOrUnreadableRepliesLeaveThePopupUsable) {
  // Level 2 with 7 copies leaves the scrap button live throughout, and a rarity 1 card sends
  // without a question.
  SetCards({{3, 2, 7}});
  SetPlayer(3, {{1, 100}});
  Open(3);
  Refuse(MessageID::CardMaking_Disassemble);
  Press(kScrapMin);
  Await(MessageID::CardMaking_Disassemble, 1);
  // A refusal must lift the press guard without starting a flight, or the buttons would stay dead.
  // The copies remain at 7.
  EXPECT_FALSE(popup->overlap_prevention());
  EXPECT_TRUE(popup->move_end());
  EXPECT_EQ(Copies(3), 7);
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  // Sync data missing, or of the wrong kind: nothing is merged, the
  // animation still ends and the popup is live again.
  for (const json& reply : {json::object(), json{{"sync_data", 5}}, json{{"sync_data", {{"/user", "x"}}}}}) {
    Answer(MessageID::CardMaking_Disassemble, reply);
    // Earlier rounds and the refused press are in the count as well, so the wait is for one more
    // than there were.
    const size_t before = Sent(MessageID::CardMaking_Disassemble).size();
    Press(kScrapMin);
    Await(MessageID::CardMaking_Disassemble, before + 1);
    AwaitIdle();
    // Copies and essence change only through synced data. A reply that brings none leaves 7 and
    // 100, even though the animation played.
    EXPECT_EQ(Copies(3), 7);
    EXPECT_EQ(Essence(1), 100);
  }
}

TEST_F(CraftingPopupTest, PressesWhileARequestIsOutSendNothingMore) {
  SetCards({{3, 2, 7}});
  SetPlayer(3, {});
  Open(3);
  // Holds the reply back for 200 ms of real time, so the presses below fall while the first
  // request is still out.
  game.SetAnswer(MessageID::CardMaking_Disassemble, [](const MsgPackMessage&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return ReplyJson::Pack(json::parse(R"({"sync_data":{}})"));
  });
  Press(kScrapMin);
  Press(kScrapMin);
  // The third press is on another button, to show that the guard covers the whole popup and not
  // just the button pressed first.
  Press(kScrapMax);
  // The extra ticking inside Await gives a wrongly sent second request time to appear before the
  // count is checked.
  Await(MessageID::CardMaking_Disassemble, 1);
  EXPECT_EQ(Sent(MessageID::CardMaking_Disassemble).size(), 1u);
  AwaitIdle();
}

TEST_F(CraftingPopupTest, InactiveButtonExplainsItselfAndSendsNothing) {
  SetCards({{1, 1, 1}});
  SetPlayer(3, {});
  Open(1);
  Press(kScrapMin);
  EXPECT_TRUE(Sent(MessageID::CardMaking_Disassemble).empty());
  // Exactly one notice, with the same text the button gives as its inactive cause for a single
  // level-1 copy.
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{Ui("MAKING_ALARM_MINIMUM")});
}

TEST_F(CraftingPopupTest, DailyOfferIsPricedAfterTheDiscountAndBoughtBySlot) {
  // Set before Show, because the price is worked out from it when the offer opens.
  daily_factor = 0.9f;
  Sync({{"/user", {{"/game", {{"", json::parse(R"({"c":["gold"],"r":[[100000]]})")}}},
                   {"/shop", {{"/dailycard", {{"/slot", {{"", json::parse(R"({"c":["slot_id","rarity","card_ref_id","amount","sold_out"],
                                                                              "r":[[7, 1, 1, 3, false]]})")}}}}}}}}}});
  // The sample login's own daily slots stay beside it: slot 7 is this one.
  const auto& slots = UserDataManager::instance().daily_card_shop_manager().ShopDailyCardSlot();
  const auto slot = slots.find(7);
  ASSERT_NE(slot, slots.end());
  // This form of Show takes a slot and opens the daily offer; the form with a reference id opens
  // the card mode with the crafting buttons.
  popup->Show(std::shared_ptr<const UserShopDailyCardSlot>(slot->second));
  Frames(3);
  EXPECT_TRUE(popup->special_offers());
  // Rarity 1's special amount is 100 and the slot offers 3 copies: 0.9 x 100 x 3 = 270.
  EXPECT_EQ(popup->buy_price(), 270) << "ceil(1 x ceil(0.9 x 100 x 3))";
  EXPECT_EQ(popup->txt_buy_price[0]->text(), "270");
  EXPECT_FALSE(popup->tr_making_root->activeSelf());
  EXPECT_EQ(popup->all_buy_max(), 5) << "no batch maximum configured";
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("crafting_daily_offer")));
  Answer(MessageID::Shop_DailyCard_BuySpecial, {{"sync_data", {{"/user", {{"/card", {{"", CardRows({{1, 1, 4}})}}}}}}}});
  ui.Tap(*popup->tr_btn_buy[0]);
  Await(MessageID::Shop_DailyCard_BuySpecial, 1);
  // The offer is bought by its slot id; card and amount do not have to be named.
  EXPECT_EQ(Sent(MessageID::Shop_DailyCard_BuySpecial).at(0)->getLong("slot_id"), 7);
  // Card 1 was not held: the new-card screen comes first.
  ASSERT_TRUE(RunUntil([&] { return new_card_screens == 1; }));
  // Only when the new-card screen is gone does the popup close, and it does so by itself.
  new_card_up = false;
  ASSERT_TRUE(RunUntil([&] { return !popup->gameObject()->activeSelf(); }));
  EXPECT_EQ(portrait_rebuilds, 1);
  // The 4 comes from the synced row, not from adding the offer's 3 copies locally.
  EXPECT_EQ(Copies(1), 4);
}

TEST_F(CraftingPopupTest, CardModeBuySendsThePackSizeAtTheCardPrice) {
  SetCards({{30, 1, 0}});
  Sync({{"/user", {{"/game", {{"", json::parse(R"({"c":["gold"],"r":[[100000]]})")}}}}}});
  Open(30);
  // Rarity 3 sells at 200 gold in packs of 2, without a discount in this mode.
  EXPECT_EQ(popup->buy_price(), 400) << "200 gold x 2 copies";
  Answer(MessageID::Shop_DailyCard_BuyNormal, {{"sync_data", {{"/user", {{"/card", {{"", CardRows({{30, 1, 2}})}}}}}}}});
  // Calls the handler directly instead of tapping, so the test covers the request and not the
  // button's place on screen.
  popup->OnBtnBuy(0);
  Await(MessageID::Shop_DailyCard_BuyNormal, 1);
  const auto request = Sent(MessageID::Shop_DailyCard_BuyNormal).at(0);
  EXPECT_EQ(request->getLong("ref_id"), 30);
  EXPECT_EQ(request->getLong("count"), 2);
  // Ticks on for 400 ms so that what follows the first purchase has run before the popup is shown
  // again.
  RunUntil([] { return false; }, std::chrono::milliseconds(400));
  // A refused buy gives the crafting buttons their look back.
  Refuse(MessageID::Shop_DailyCard_BuyNormal);
  popup->Show(30);
  popup->OnBtnBuy(0);
  // The total includes the purchase that succeeded, hence 2.
  Await(MessageID::Shop_DailyCard_BuyNormal, 2);
  EXPECT_TRUE(Logged("CardBuyResult ack.failed"));
}

// On a screen narrower than 0.56 the making and scrap effects of every
// rarity take the popup's aspect correction; the others and a 9:16 screen
// keep their scale.
TEST_F(CraftingPopupTest, ANarrowScreenScalesTheMakingAndScrapEffectsByThePopupsCorrection) {
  // Uses the popup's own animation if it has one and adds one otherwise. The factor has to be set
  // before InitSingleton, which applies it.
  auto* animation = popup->popup_animation != nullptr ? popup->popup_animation : popup->gameObject()->AddComponent<PopupAnimation>();
  popup->popup_animation = animation;
  animation->correct_aspect_ratio = 0.8f;
  // Reads only the x scale. The rarity is an index from 0 to 4 here, unlike the 1 to 5 of the
  // tables.
  const auto scale = [this](int rarity, int effect) {
    return popup->GetEssenceEffect(rarity, effect)->transform().localScale().x;
  };
  popup->InitSingleton();
  EXPECT_EQ(scale(0, UISelectCardBuy::card_make), 1.0f) << "1080 x 1920 is not narrow";
  // 1080 / 2160 = 0.5 lies below 0.56, while 1080 / 1920 = 0.5625 does not. The layout is worked
  // out in InitSingleton, so it must run again after the change.
  engine.screen().height = 2160;
  popup->InitSingleton();
  for (int rarity = 0; rarity < 5; ++rarity) {
    EXPECT_EQ(scale(rarity, UISelectCardBuy::card_make), 0.8f) << rarity;
    EXPECT_EQ(scale(rarity, UISelectCardBuy::decomp), 0.8f) << rarity;
    // The powder effect stands for those that keep their scale, which shows that the correction is
    // not applied to the whole set.
    EXPECT_EQ(scale(rarity, UISelectCardBuy::powder), 1.0f) << rarity;
  }
}

TEST_F(CraftingPopupTest, EssenceEffectLookUpRefusesIndicesOutsideTheSets) {
  EXPECT_NE(popup->GetEssenceEffect(2, UISelectCardBuy::essence_effect), nullptr);
  // Rarity indices run from 0 to 4, so -1 and 5 are the nearest values outside. A bad index of
  // either kind yields null, which callers have to expect.
  EXPECT_EQ(popup->GetEssenceEffect(-1, 0), nullptr);
  EXPECT_EQ(popup->GetEssenceEffect(5, 0), nullptr);
  EXPECT_EQ(popup->GetEssenceEffect(0, 7), nullptr);
  EXPECT_EQ(popup->GetEssenceEffect(0, -1), nullptr);
}

}  // namespace
}  // namespace crafttest
