// The wardrobe on the sample server in process: opening and tabs, buying
// in game currency and in the store, equipping, and the emoticon tab's
// slot row with the one request it sends when left.

#include <string>
#include <vector>

#include "refdata/shop/RefPurchaseInfo.h"
#include "refdata/shop/RefShop.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/framework/popup/UIPopup_Button.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "engine/animation/Animator.h"
#include "ui/battle/emotion/UIEmotion_Select_Item.h"
#include "ui/battle/emotion/UIEmotion_Select_Item_Owner.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "ui/screens/collection/wardrobe/WardrobeSamples.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace collectionscreen {
namespace {

// One hour in milliseconds. The windows below run from minus one hour to plus one, so tick 0 lies
// inside them.
constexpr int64_t kHour = 3'600'000;

// SetUp already builds the screens here, so a case starts with Open. Requests are answered by the
// sample server unless the case sets Answer or Refuse, and store purchases end in a hook that
// records them.
class WardrobeTest : public CollectionScreenTest {
 protected:
  // Runs from data to screens: tables, sale windows, the player's emoticons, then both managers,
  // then the screens. Each step reads what the earlier ones left, so a new row or window belongs
  // before the managers are initialised.
  void SetUp() override {
    CollectionScreenTest::SetUp();
    // The slot limit is stored under the hash of its name, so the id is computed here; its value
    // of 4.0 gives the four slots every expected row has. By view_sequence the emoticons stand as
    // 5, 9, 3, 7, 11. Emoticon 3 costs 50 in game, 7 is sold through store product 509, and the
    // rest have no offer. Skin 101 is free and 102 costs 100, which decides whether a buy asks
    // first.
    reftest::LoadTables({
        {"RefCommonConfig", R"({"c":["name","id","value"],"r":[["skin_emoticon_max_slot",)" +
                                std::to_string(Util::MakeHashCode("skin_emoticon_max_slot")) + ",4.0]]}"},
        {"RefSkin", R"({"c":["skin_id","target_actor","param1"],"r":[[101,1,"castle_b"],[102,1,"castle_c"]]})"},
        {"RefSkinPromotion", R"({"c":["skin_id","outgame_product_id","ingame_payment_type","ingame_payment_amount"],"r":[
          [101,501,1,0],[102,502,1,100]]})"},
        {"RefEmoticon", R"({"c":["emoticon_id","view_sequence","param1"],"r":[[3,3,"emo_a"],[5,1,"emo_b"],[7,4,"emo_c"],[9,2,"emo_d"],[11,5,"emo_e"]]})"},
        {"RefEmoticonPromotion", R"({"c":["emoticon_id","outgame_product_id","ingame_payment_type","ingame_payment_amount"],"r":[
          [3,0,1,50],[7,509,0,0]]})"},
        {"RefPurchaseInfo", R"({"c":["id","platform","product_type","product_ref_id","price","purchase_key"],"r":[
          [4,"google",16,509,0.99,"g.emo"]]})"},
    });
    // Opens one window, store or in game, and leaves the other at its default, so an emoticon is
    // on offer in one way only.
    auto windows = [](int32_t id, bool store) {
      auto row = std::make_shared<ClientEmoticon>();
      row->emoticon_id = id;
      (store ? row->outgame_promotion_begin_tick : row->ingame_promotion_begin_tick) = -kHour;
      (store ? row->outgame_promotion_end_tick : row->ingame_promotion_end_tick) = kHour;
      return row;
    };
    auto skin_window = [](int32_t id) {
      auto row = std::make_shared<ClientSkin>();
      row->skin_id = id;
      row->ingame_promotion_begin_tick = -kHour;
      row->ingame_promotion_end_tick = kHour;
      return row;
    };
    auto& shared = const_cast<SharedDataManager&>(UserDataManager::instance().shared_data_manager());
    SharedDataManager::Update(shared.dic_client_emoticon, {windows(3, false), windows(7, true)});
    SharedDataManager::Update(shared.dic_client_skin, {skin_window(101), skin_window(102)});
    // Owned rows are numbered from 1 and slot rows from 0: emoticons 5 and 9 are owned and sit in
    // slots 0 and 1.
    Slots("[1,5],[2,9]", "[0,5],[1,9]");
    SkinManager_Client::instance().InitSkinInfoData();
    EmoticonManager_Client::instance().InitEmoticonData();
    built = WardrobeSamples::Build(*ui_root);
    // Registers both screens before either loads its user data, so each can find the other by
    // then. The hero and castle screens in built are not initialised here.
    built.wardrobe->InitSingleton();
    built.emoticons->InitSingleton();
    built.wardrobe->InitUserData();
    built.emoticons->InitUserData();
    WardrobeHooks& hooks = WardrobeHooks::Get();
    // Reads the ids from the row on screen, so it also gives changes that have not been sent yet.
    hooks.selected_emoticons = [this] {
      std::vector<int32_t> ids;
      for (const UIEmotion_Item* item : built.emoticons->list_my_select_item()) ids.push_back(item->emoticon_id());
      return ids;
    };
    hooks.emoticon_slot_count = [this] { return built.emoticons->my_emoticon_max_count(); };
    // Stands in for the platform's store: notes the call as key, product and type, such as
    // "g.emo/509/16", and returns the answer the case has chosen.
    hooks.start_store_purchase = [this](const std::string& key, const RefShop& row, int32_t type) {
      store_starts.push_back(key + "/" + std::to_string(row.ref_id) + "/" + std::to_string(type));
      return store_answer;
    };
  }
  void TearDown() override {
    // The hooks are global and hold pointers to this fixture, so they are dropped before it is
    // destroyed.
    WardrobeHooks::Get() = {};
    CollectionScreenTest::TearDown();
  }
  static void Slots(const std::string& owned, const std::string& slots) {
    Sync(json::parse(R"({"/user": {"/skin": {"/emoticon": {"": {"c": ["slot_id","emoticon_id"], "r": [)" + owned +
                     R"(]}}, "/emoticon_slot": {"": {"c": ["slot_id","emoticon_id"], "r": [)" + slots + "]}}}}}"));
  }
  UIWardrobe& Open(int tab) {
    built.wardrobe->Show(tab);
    Settle();
    return *built.wardrobe;
  }
  // The row as the screen shows it, one id for each slot and 0 for an empty one, sent or not.
  std::vector<int32_t> Row() const {
    std::vector<int32_t> ids;
    for (const UIEmotion_Item* item : built.emoticons->list_my_select_item()) ids.push_back(item->emoticon_id());
    return ids;
  }
  // The ids in the latest equip request. With none sent the result is empty, which differs from a
  // sent row of four zeros.
  std::vector<int32_t> SentRow() const {
    std::vector<int32_t> ids;
    const auto sent = Sent(MessageID::Emoticon_Equip);
    if (sent.empty()) return ids;
    for (const MsgPackValue& v : sent.back()->get("emoticon_id")->AsArray()->items) ids.push_back(*v.Get<int32_t>());
    return ids;
  }
  UIEmotion_Item& Slot(size_t i) const { return *built.emoticons->list_my_select_item()[i]; }
  // The text of the last popup in the list, or an empty string when there is no popup or it has no
  // description.
  std::string PopupText() const {
    const auto open = Popups();
    return open.empty() || open.back()->text_desc == nullptr ? std::string() : open.back()->text_desc->text();
  }
  // A success with the fields given.
  void Answer(int32_t id, const std::string& body) {
    // The body is captured by value, since the handler outlives this call and may run for several
    // requests.
    answers->SetOverride(id, [body](const MsgPackMessage&) { return logintest::Pack(json::parse(body)); });
  }
  std::vector<UIPopup*> Popups() const { return OpenPopups(); }
  // Emoticon 7 is the one with a store window, so this offer takes the path through the pre-check
  // and the store.
  SkinBuyInfo StoreOffer() const { return SkinBuyInfo::Of(*EmoticonManager_Client::instance().GetEmoticonInfo(7)); }

  WardrobeSamples::Screens built;
  std::vector<std::string> store_starts;
  // What the store hook returns: 0 lets the purchase run on, and 1 makes the wardrobe say that a
  // payment is already under way.
  int store_answer = 0;
};

TEST_F(WardrobeTest, OpeningTwiceOnTheEmoticonTabKeepsItAndItsMarkClearsOnceSeen) {
  // Forgets what has been seen, so both tabs start with something new to mark.
  EmoticonManager_Client::instance().InitLocalData();  // nothing seen
  UIWardrobe& wardrobe = Open(UIWardrobe::kEmoticonTab);
  EXPECT_EQ(wardrobe.current_index(), UIWardrobe::kEmoticonTab);
  EXPECT_TRUE(built.emoticons->gameObject()->activeSelf());
  EXPECT_FALSE(EmoticonManager_Client::instance().CheckNewEmoticon());  // the tab marked all seen
  EXPECT_FALSE(wardrobe.tr_new_noti[UIWardrobe::kEmoticonTab]->activeSelf());
  EXPECT_TRUE(wardrobe.tr_new_noti[UIWardrobe::kCastleTab]->activeSelf());  // two new castle skins
  // Showing the tab that is already open must not act as a switch away from it: index and content
  // stay.
  wardrobe.Show(UIWardrobe::kEmoticonTab);
  Settle();
  EXPECT_EQ(wardrobe.current_index(), UIWardrobe::kEmoticonTab);
  EXPECT_TRUE(built.emoticons->gameObject()->activeSelf());
  const std::filesystem::path file = ui.Screenshot("wardrobe_emoticon_tab");
  EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(WardrobeTest, TheCloseCallbackRunsOnceAndTheMarksAreSaved) {
  int closed = 0;
  UIWardrobe& wardrobe = Open(UIWardrobe::kEmoticonTab);
  wardrobe.set_close_call_back([&] { ++closed; });
  wardrobe.OnBtnClose();
  // The second close is the point of the case: the callback is dropped with its first run, so the
  // count stays at one.
  wardrobe.OnBtnClose();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(wardrobe.current_index(), -1);
  // The seen ids are stored under a hashed key; the empty default means that nothing was saved.
  EXPECT_NE(LocalPref::getStringPrivate(Util::MakeHashCode("New_Emoticon_Id"), ""), "");
}

TEST_F(WardrobeTest, AFreeSkinIsBoughtWithoutAQuestionAndTheCallbackRunsOnceAfterTheOk) {
  UIWardrobe& wardrobe = Open(UIWardrobe::kCastleTab);
  int done = 0;
  // Skin 101 costs 0, so the request goes out without a tap. The first popup to appear is
  // therefore the one that reports the purchase, and its single OK leads to the callback.
  wardrobe.BuySkin(SkinBuyInfo::Of(*SkinManager_Client::instance().GetSkinInfo(1, 101)), [&] { ++done; });
  Settle();
  const auto sent = Sent(MessageID::Shop_Buy);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("product_type"), SkinInfo::kInGame);
  EXPECT_EQ(sent[0]->getLong("shop_item_id"), 101);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(PopupText(), Ui("SKIN_BOUGHT"));
  ui.Tap(*Popups()[0]->button_list[0]->gameObject());
  Settle();
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(done, 1);
  // A completion that arrives when no buy is pending finds no callback left to run.
  wardrobe.SkinBuy_Complete(nullptr);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(UIScreenLock::IsShown());
}

TEST_F(WardrobeTest, OffersNotOnSaleSendNothingAndAFailedBuyForgetsItsCallback) {
  UIWardrobe& wardrobe = Open(UIWardrobe::kCastleTab);
  SkinBuyInfo basic = SkinBuyInfo::Of(*SkinManager_Client::instance().GetSkinInfo(1, 101));
  // Both negative product types mark an offer that cannot be bought; the buy has to end before any
  // request.
  for (int32_t type : {-2, -1}) {
    basic.product_type = type;
    wardrobe.BuySkin(basic, [] {});
  }
  Settle();
  EXPECT_TRUE(Sent(MessageID::Shop_Buy).empty());
  int done = 0;
  Refuse(MessageID::Shop_Buy);
  // Skin 102 costs 100, so unlike the free skin it asks first, and the refusal comes only after
  // the yes on button 1.
  wardrobe.BuySkin(SkinBuyInfo::Of(*SkinManager_Client::instance().GetSkinInfo(1, 102)), [&] { ++done; });
  Settle();
  ASSERT_EQ(Popups().size(), 1u);  // the question
  ui.Tap(*Popups()[0]->button_list[1]->gameObject());
  Settle();
  EXPECT_EQ(Sent(MessageID::Shop_Buy).size(), 1u);
  EXPECT_TRUE(Popups().empty());
  // If the callback stayed after the failure, the completion below would run it for a skin that
  // was never bought.
  EXPECT_FALSE(wardrobe.buy_pending());
  wardrobe.SkinBuy_Complete(nullptr);  // a later store completion runs nothing
  EXPECT_EQ(done, 0);
}

TEST_F(WardrobeTest, TheStorePreCheckAnswers) {
  // One reply to the pre-check and its outcome. An empty popup text means that some popup must
  // show but its wording is not checked; starts is the number of store purchases begun.
  struct Case {
    std::string reply;  // empty: a refusal with the message "refused"
    std::string popup;
    size_t starts;
  };
  // The case that starts the store has to stay last: the list of starts is emptied on each round,
  // and the check after the loop reads what the last round left. Its reply also stays in force for
  // the buy after that.
  const std::vector<Case> cases = {
      {"", "refused", 0},
      {R"({"check_result":1})", Ui("SHOP_BUY_LIMIT"), 0},
      {R"({"check_result":"0"})", "", 0},  // not a number: a failure, never a store start
      {"{}", "", 0},
      {R"({"check_result":0})", "", 1},
  };
  UIWardrobe& wardrobe = Open(UIWardrobe::kEmoticonTab);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    store_starts.clear();
    if (c.reply.empty()) {
      Refuse(MessageID::Shop_CheckPrePurchase);
    } else {
      Answer(MessageID::Shop_CheckPrePurchase, c.reply);
    }
    wardrobe.BuySkin(StoreOffer(), [] {});
    Settle();
    EXPECT_EQ(store_starts.size(), c.starts);
    EXPECT_FALSE(UIScreenLock::IsShown());
    if (c.starts == 0) {
      // Every outcome without a store start must drop the callback and tell the player with
      // exactly one popup, which is closed here so the next round starts with none.
      EXPECT_FALSE(wardrobe.buy_pending());  // a later completion runs nothing
      ASSERT_EQ(Popups().size(), 1u);
      if (!c.popup.empty()) {
        EXPECT_NE(PopupText().find(c.popup), std::string::npos);
      }
      ui.Tap(*Popups()[0]->button_list[0]->gameObject());
      Settle();
    }
  }
  EXPECT_EQ(store_starts.back(), "g.emo/509/16");
  // 4 is the id of the purchase row for product 509, remembered when the store purchase starts.
  EXPECT_EQ(LocalPref::getInt(Const::PrefID_PurchaseItem, 0), 4);
  // The pre-check still answers 0, so the store is reached, and this time it is the store that
  // says no.
  store_answer = 1;
  wardrobe.BuySkin(StoreOffer(), [] {});
  Settle();
  EXPECT_EQ(PopupText(), Ui("SHOP_CASHSHOP_PAY_ING"));
  // Closes the popup, since the rounds below expect that none is open.
  ui.Tap(*Popups()[0]->button_list[0]->gameObject());
  Settle();
  // Answers other than 0 and 1 start nothing and say nothing.
  for (const char* reply : {R"({"check_result":2})", R"({"check_result":-1})", R"({"check_result":7})"}) {
    SCOPED_TRACE(reply);
    store_starts.clear();
    Answer(MessageID::Shop_CheckPrePurchase, reply);
    wardrobe.BuySkin(StoreOffer(), [] {});
    Settle();
    EXPECT_TRUE(store_starts.empty());
    EXPECT_FALSE(UIScreenLock::IsShown());
    EXPECT_TRUE(Popups().empty());
  }
}

TEST_F(WardrobeTest, AStoreCompletionRunsOnlyTheCallbackOfItsOwnProduct) {
  UIWardrobe& wardrobe = Open(UIWardrobe::kEmoticonTab);
  Answer(MessageID::Shop_CheckPrePurchase, R"({"check_result":0})");
  int done = 0;
  wardrobe.BuySkin(StoreOffer(), [&] { ++done; });
  Settle();
  EXPECT_EQ(wardrobe.buy_purchase_id(), 4);
  // The pending buy carries purchase id 4, so a completion with 99 does not match and must leave
  // it waiting.
  wardrobe.SkinBuy_Complete(nullptr, 99);  // another product's purchase
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(wardrobe.buy_pending());  // ours is still on its way
  // A second buy of the same offer takes over from the one still pending. The single completion
  // below then runs one callback, not two, and the count ends at 1.
  wardrobe.BuySkin(StoreOffer(), [&] { ++done; });
  Settle();
  wardrobe.SkinBuy_Complete(nullptr, 4);
  EXPECT_EQ(done, 1);
}

// The cash shop reports its own completions with id 0, the key of an in-game
// buy: one arriving while the player answers the buy question is not ours.
TEST_F(WardrobeTest, AShopCompletionDuringAnInGameBuyLeavesItsCallbackPending) {
  UIWardrobe& wardrobe = Open(UIWardrobe::kCastleTab);
  int done = 0;
  wardrobe.BuySkin(SkinBuyInfo::Of(*SkinManager_Client::instance().GetSkinInfo(1, 102)), [&] { ++done; });
  Settle();
  ASSERT_EQ(Popups().size(), 1u);  // the question
  // The completion comes while the question is still open, before anything has been sent. If it
  // were taken as ours, the callback would run for a skin not yet bought, and be missing when the
  // real purchase ends.
  wardrobe.SkinBuy_Complete(nullptr, 0);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(wardrobe.buy_pending());
  ui.Tap(*Popups()[0]->button_list[1]->gameObject());  // yes
  Settle();
  ASSERT_EQ(Popups().size(), 1u);  // bought
  ui.Tap(*Popups()[0]->button_list[0]->gameObject());
  Settle();
  EXPECT_EQ(done, 1);
}

TEST_F(WardrobeTest, ALostPreCheckReplyDropsTheLockAfterThirtySeconds) {
  UIWardrobe& wardrobe = Open(UIWardrobe::kEmoticonTab);
  // This transport takes the request and never calls back, so the timeout alone can end the wait.
  HttpClient::SetTransport([](const std::string&, std::shared_ptr<MsgPackMessage>, bool, HttpClient::Callback) {});
  for (const bool hidden : {false, true}) {  // hiding the wardrobe must not stop the wait
    SCOPED_TRACE(hidden);
    wardrobe.gameObject()->SetActive(true);
    wardrobe.BuySkin(StoreOffer(), [] {});
    // Ten frames are far short of the timeout: the lock must still be up here, or the check after
    // the wait would prove nothing.
    Frames(10);
    EXPECT_TRUE(UIScreenLock::IsShown());
    if (hidden) wardrobe.gameObject()->SetActive(false);
    // A frame is 0.02 seconds, so thirty seconds are 1500 frames; ten more keep the check clear of
    // the rounding at the limit.
    Frames(static_cast<int>(UIWardrobe::kPreCheckTimeout / 0.02f) + 10);
    EXPECT_FALSE(UIScreenLock::IsShown());
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_FALSE(wardrobe.buy_pending());
    ui.Tap(*Popups()[0]->button_list[0]->gameObject());
    Settle();
  }
}

TEST_F(WardrobeTest, ANullPreCheckReplySaysThePurchaseCannotBeMadeAndForgetsTheCallback) {
  UIWardrobe& wardrobe = Open(UIWardrobe::kEmoticonTab);
  // Calls back at once with no message at all, which is a different path from a refusal with an
  // error in it.
  HttpClient::SetTransport([](const std::string&, std::shared_ptr<MsgPackMessage>, bool, HttpClient::Callback done) {
    done(nullptr);
  });
  int done = 0;
  wardrobe.BuySkin(StoreOffer(), [&] { ++done; });
  Settle();
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_FALSE(wardrobe.buy_pending());
  ASSERT_EQ(Popups().size(), 1u);
  // An empty text would be found in any popup, so the search below would pass without meaning
  // anything.
  ASSERT_FALSE(Ui("SHOP_ERROR_CANNOT_PURCHASE").empty());
  // Compares the first eight characters only, so the rest of the popup's text may differ from the
  // table's.
  EXPECT_NE(PopupText().find(Ui("SHOP_ERROR_CANNOT_PURCHASE").substr(0, 8)), std::string::npos);
  EXPECT_TRUE(store_starts.empty());
  wardrobe.SkinBuy_Complete(nullptr, 4);
  EXPECT_EQ(done, 0);
}

TEST_F(WardrobeTest, AnEquipRedrawsAndRunsItsCallbackOnlyOnSuccess) {
  UIWardrobe& wardrobe = Open(UIWardrobe::kCastleTab);
  // Skin 101 is this test's own, which the server's data lacks.
  Answer(MessageID::Skin_Equip, R"({"sync_data": {}})");
  int done = 0;
  wardrobe.SkinEquip(*SkinManager_Client::instance().GetSkinInfo(1, 101), [&] { ++done; });
  Settle();
  const auto sent = Sent(MessageID::Skin_Equip);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->getLong("target_actor"), 1);
  EXPECT_EQ(sent[0]->getLong("skin_id"), 101);
  EXPECT_EQ(done, 1);
  // The same equip again, now refused: the request goes out, but the count stays at the one
  // success.
  Refuse(MessageID::Skin_Equip);
  wardrobe.SkinEquip(*SkinManager_Client::instance().GetSkinInfo(1, 101), [&] { ++done; });
  Settle();
  EXPECT_EQ(done, 1);
}

TEST_F(WardrobeTest, TheSlotRowSendsOnlyAChangedRowWhenLeft) {
  Open(UIWardrobe::kEmoticonTab);
  // The two worn emoticons are padded with 0 up to the four slots. This copy is what the row is
  // compared with when the tab is left.
  EXPECT_EQ(built.emoticons->prev_emoticon_id(), (std::vector<int32_t>{5, 9, 0, 0}));
  EXPECT_EQ(Row(), (std::vector<int32_t>{5, 9, 0, 0}));
  EXPECT_EQ(built.emoticons->row_count(), 3);  // five entries, two a row
  // Out to the empty slot 3 and back: nothing to send.
  built.emoticons->OnBtnPickEmoticon(&Slot(0));
  // With an emoticon picked, pressing another slot puts it there, so the four presses carry 5 from
  // slot 0 to slot 3 and back again.
  built.emoticons->OnBtnPickEmoticon(&Slot(3));
  built.emoticons->OnBtnPickEmoticon(&Slot(3));
  built.emoticons->OnBtnPickEmoticon(&Slot(0));
  EXPECT_EQ(Row(), (std::vector<int32_t>{5, 9, 0, 0}));
  // Leaving the tab is the moment the row would be sent; as it equals the copy from before, no
  // request is made.
  built.wardrobe->OnTap(UIWardrobe::kCastleTab);
  Settle();
  EXPECT_TRUE(Sent(MessageID::Emoticon_Equip).empty());

  built.wardrobe->OnTap(UIWardrobe::kEmoticonTab);
  Settle();
  ui.Tap(*Slot(1).gameObject());  // through the slot's own press
  EXPECT_EQ(built.emoticons->current_pick_item(), &Slot(1));
  EXPECT_EQ(Slot(1).img_base->gameObject()->GetComponent<engine::Animator>()->current_state(), "start");
  EXPECT_EQ(Slot(2).img_base->gameObject()->GetComponent<engine::Animator>()->current_state(), "") << "never picked";
  // While a slot is picked, the arrow shows on another slot as a place to move to, but not on the
  // picked one.
  EXPECT_TRUE(Slot(0).icon_arrow->gameObject()->activeSelf());
  EXPECT_FALSE(Slot(1).icon_arrow->gameObject()->activeSelf());
  const std::filesystem::path file = ui.Screenshot("wardrobe_emoticon_slot_picked");
  EXPECT_TRUE(std::filesystem::exists(file));
  // Null stands for a touch outside the row. Slot 1 is picked, so its 9 is taken out and the row
  // becomes 5, 0, 0, 0.
  built.emoticons->OnBtnPickEmoticon(nullptr);  // a touch outside the row takes it out
  // Closing the wardrobe sends a changed row just as switching tabs does.
  built.wardrobe->OnBtnClose();
  Settle();
  EXPECT_EQ(SentRow(), (std::vector<int32_t>{5, 0, 0, 0}));
}

TEST_F(WardrobeTest, AnEmoticonWhosePictureCannotLoadNeverReachesTheList) {
  std::vector<std::string> tried;
  // Notes each name asked for and turns down one of them, so the case can count the tries as well
  // as see the result.
  WardrobeHooks::Get().emoticon_asset_exists = [&](const std::string& name) {
    tried.push_back(name);
    return name != "emo_e";
  };
  Open(UIWardrobe::kEmoticonTab);
  EXPECT_EQ(built.emoticons->list_emoticon_info().size(), 4u);
  // Four of the five entries remain, two a row.
  EXPECT_EQ(built.emoticons->row_count(), 2);
  EXPECT_TRUE(EmoticonManager_Client::instance().GetEmoticonInfo(11)->loadasset_faile);
  built.wardrobe->OnBtnClose();
  Settle();
  built.emoticons->InitUserData();  // a new login builds the list again without trying again
  Open(UIWardrobe::kEmoticonTab);
  // Still one try for each of the five emoticons: the second build goes by the flag kept on the
  // entry and does not ask for the picture again.
  EXPECT_EQ(tried.size(), 5u);
  EXPECT_EQ(built.emoticons->list_emoticon_info().size(), 4u);
}

TEST_F(WardrobeTest, AFailedEquipPutsTheRowBackAsTheServerHasIt) {
  Open(UIWardrobe::kEmoticonTab);
  built.emoticons->OnBtnPickEmoticon(&Slot(0));
  built.emoticons->OnBtnPickEmoticon(&Slot(2));  // 5 moves to slot 2
  Refuse(MessageID::Emoticon_Equip);
  built.wardrobe->OnTap(UIWardrobe::kCastleTab);
  Settle();
  // Moving 5 from slot 0 to the empty slot 2 leaves slot 0 empty, so this is the row the server
  // refuses.
  EXPECT_EQ(SentRow(), (std::vector<int32_t>{0, 9, 5, 0}));
  built.wardrobe->OnTap(UIWardrobe::kEmoticonTab);
  Settle();
  EXPECT_EQ(Row(), (std::vector<int32_t>{5, 9, 0, 0}));  // slot 2 keeps nothing unsent
}

TEST_F(WardrobeTest, ABoughtEmoticonFillsTheFirstEmptySlotAndTheShopsBannerIsRebuilt) {
  int banners = 0;
  WardrobeHooks::Get().shop_skin_banner = [&] { ++banners; };
  Open(UIWardrobe::kEmoticonTab);
  Slots("[1,5],[2,9],[3,3]", "");
  // Called directly, as if the purchase had just gone through; the sync above has already made
  // emoticon 3 an owned one.
  built.emoticons->BuyItemComplete(EmoticonManager_Client::instance().GetEmoticonInfo(3));
  EXPECT_EQ(Row(), (std::vector<int32_t>{5, 9, 3, 0}));
  // Owned entries come first in view order, 5, 9 and 3, so the new one stands at index 2, ahead of
  // the unowned 7 and 11.
  EXPECT_EQ(built.emoticons->list_emoticon_info()[2]->emoticon_id(), 3);  // among the owned ones
  EXPECT_EQ(banners, 1);
  // Every slot full: owned, unequipped, and the banner rebuilt all the same.
  for (size_t i = 0; i < 4; ++i) EmoticonManager_Client::instance().SetEmoticonID(static_cast<int32_t>(i), 5);
  Slots("[1,5],[2,9],[3,3],[4,7]", "");
  built.emoticons->BuyItemComplete(EmoticonManager_Client::instance().GetEmoticonInfo(7));
  EXPECT_EQ(Row(), (std::vector<int32_t>{5, 9, 3, 0}));
  EXPECT_EQ(banners, 2);
}

// The catalogue list's items through their own buttons, and the touch
// watcher: a touch outside the slot row takes a picked emoticon out.
TEST_F(WardrobeTest, TheCatalogueListPlacesOwnedEmoticonsAndATouchOutsideTheRowTakesOneOut) {
  Slots("[1,5],[2,9],[3,3]", "[0,5],[1,9]");
  // The manager was filled in SetUp, before the sync above, so it is refreshed for the four slots
  // before the tab draws from it.
  EmoticonManager_Client::instance().RefreshUseEmoticon(4);
  Open(UIWardrobe::kEmoticonTab);
  // Looks the item up afresh on each call, since cells are redrawn as states change. Inactive
  // cells and items are skipped before their emoticon is read, and an id not currently shown gives
  // null.
  auto item = [this](int32_t id) -> UIEmotion_Select_Item* {
    for (engine::GameObject* row : built.emoticons->lsr_selection->cells()) {
      if (!row->activeSelf()) continue;
      for (UIEmotion_Select_Item* it : row->GetComponent<UIEmotion_Select_Item_Owner>()->arr_select_item) {
        if (it->gameObject()->activeSelf() && it->emoticon_info()->emoticon_id() == id) return it;
      }
    }
    return nullptr;
  };
  // The lines below use the item without a check, so the case stops here if the list does not show
  // it.
  ASSERT_NE(item(3), nullptr);
  EXPECT_EQ(item(3)->current_state(), EmoticonManager_Client::kPossession);
  EXPECT_TRUE(item(7)->tr_btn_root[1]->activeSelf());  // the store price as caption
  EXPECT_EQ(item(5)->current_state(), EmoticonManager_Client::kWearing);
  ui.Tap(*item(3)->btn_use->gameObject());  // held for placing
  Settle();
  // Using an owned emoticon does not place it yet; it is held until a slot is pressed.
  EXPECT_TRUE(built.emoticons->holding());
  ui.Tap(*Slot(2).gameObject());
  Settle();
  EXPECT_EQ(Row(), (std::vector<int32_t>{5, 9, 3, 0}));
  EXPECT_EQ(item(3)->current_state(), EmoticonManager_Client::kWearing);
  ui.Tap(*Slot(0).gameObject());  // picked
  Settle();
  // Emoticon 7 is not owned, and the tap lands on its item outside the slot row, so its one effect
  // here is to take the picked 5 out of slot 0.
  ui.Tap(*item(7)->gameObject());  // a touch in the list, outside the row
  Settle();
  EXPECT_FALSE(built.emoticons->holding());
  EXPECT_EQ(Row(), (std::vector<int32_t>{0, 9, 3, 0}));
  built.wardrobe->OnBtnClose();
  Settle();
  // Placing 3 and removing 5 go out together, as one row, when the wardrobe is closed.
  EXPECT_EQ(SentRow(), (std::vector<int32_t>{0, 9, 3, 0}));
}

}  // namespace
}  // namespace collectionscreen
