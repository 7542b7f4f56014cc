// The emoticon cells of the wardrobe's list as the player's ownership and
// the offers make them: equipped, owned, in-game price, free, store price
// ("Not available" while the store is not ready); a store sale that ends
// while the list is open is redrawn within a second; a row past the list's
// end hides, and a cell whose template is missing hides.

#include <string>
#include <vector>

#include "engine/assets/TemplateCatalogue.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "foundation/util/Util.h"
#include "refdata/strings/StringManager.h"
#include "ui/battle/emotion/EmoticonEquipHooks.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/battle/emotion/UIEmotion_Select_Item.h"
#include "ui/battle/emotion/UIEmotion_Select_Item_Owner.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/screens/collection/CollectionScreenFixture.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeSamples.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace collectionscreen {
namespace {

constexpr int64_t kHour = 3'600'000;
Util::DateTime test_now{};

class EmoticonCellTest : public CollectionScreenTest {
 protected:
  void SetUp() override {
    CollectionScreenTest::SetUp();
    test_now = Util::UtcNow();
    previous_clock = Util::SetUtcClock([] { return test_now; });
    reftest::LoadTables({
        {"RefCommonConfig", R"({"c":["name","id","value"],"r":[["skin_emoticon_max_slot",)" +
                                std::to_string(Util::MakeHashCode("skin_emoticon_max_slot")) + ",4.0]]}"},
        {"RefEmoticon", R"({"c":["emoticon_id","view_sequence","param1"],"r":[
          [3,3,"emo_a"],[5,1,"emo_b"],[7,4,"emo_c"],[9,2,"emo_d"],[11,5,"emo_e"]]})"},
        {"RefEmoticonPromotion", R"({"c":["emoticon_id","outgame_product_id","ingame_payment_type","ingame_payment_amount"],"r":[
          [3,0,1,50],[7,509,1,80],[11,0,1,0]]})"},
        {"RefPurchaseInfo", R"({"c":["id","platform","product_type","product_ref_id","price","purchase_key"],"r":[
          [4,"google",16,509,0.99,"g.emo"]]})"},
    });
    auto& shared = const_cast<SharedDataManager&>(UserDataManager::instance().shared_data_manager());
    // 7 sells in the store for half a second more, then in game.
    SharedDataManager::Update(shared.dic_client_emoticon,
                              {Window(3, -kHour, kHour, 0, 0), Window(7, -kHour, kHour, -kHour, 500),
                               Window(11, -kHour, kHour, 0, 0)});
    Sync(json::parse(R"({"/user": {"/skin": {"/emoticon": {"": {"c": ["slot_id","emoticon_id"], "r": [[1,5],[2,9]]}},
        "/emoticon_slot": {"": {"c": ["slot_id","emoticon_id"], "r": [[0,5]]}}}}})"));
    EmoticonManager_Client::instance().InitEmoticonData();
    built = WardrobeSamples::Build(*ui_root);
    built.wardrobe->InitSingleton();
    built.emoticons->InitSingleton();
    built.wardrobe->InitUserData();
    built.emoticons->InitUserData();
  }
  void TearDown() override {
    Util::SetUtcClock(previous_clock);
    CollectionScreenTest::TearDown();
  }
  static std::shared_ptr<ClientEmoticon> Window(int32_t id, int64_t in_begin, int64_t in_end, int64_t out_begin,
                                                int64_t out_end) {
    auto row = std::make_shared<ClientEmoticon>();
    row->emoticon_id = id;
    row->ingame_promotion_begin_tick = in_begin;
    row->ingame_promotion_end_tick = in_end;
    row->outgame_promotion_begin_tick = out_begin;
    row->outgame_promotion_end_tick = out_end;
    return row;
  }
  void Open() {
    built.wardrobe->Show(UIWardrobe::kEmoticonTab);
    Settle();
  }
  UIEmotion_Select_Item* Cell(int32_t id) {
    for (engine::GameObject* row : built.emoticons->lsr_selection->cells()) {
      if (!row->activeSelf()) continue;
      for (UIEmotion_Select_Item* cell : row->GetComponent<UIEmotion_Select_Item_Owner>()->arr_select_item) {
        if (cell->gameObject()->activeSelf() && cell->emoticon_info()->emoticon_id() == id) return cell;
      }
    }
    return nullptr;
  }
  static bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }

  WardrobeSamples::Screens built;
  Util::UtcClock previous_clock = nullptr;
};

TEST_F(EmoticonCellTest, EachStateAndOfferHasItsButton) {
  Open();
  struct Case {
    int32_t id;
    int32_t state;
    bool price_look;
    std::string text;  // the caption, or the in-game price
    bool check;
    bool interactable;
  };
  const std::vector<Case> cases = {
      {5, UIEmotion_Select_Item::kEquipped, false, StringManager::GetEmoticonState(2), true, false},
      {9, UIEmotion_Select_Item::kOwned, false, StringManager::GetEmoticonState(1), false, true},
      {3, UIEmotion_Select_Item::kNotOwned, true, "50", false, true},
      {11, UIEmotion_Select_Item::kNotOwned, false, StringManager::FindUIString("SKIN_FREE"), false, true},
      {7, UIEmotion_Select_Item::kNotOwned, false, "Not available", false, true},  // the store is not ready
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    UIEmotion_Select_Item* cell = Cell(c.id);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->current_state(), c.state);
    EXPECT_EQ(Shown(cell->tr_btn_root[0]), c.price_look);
    EXPECT_EQ(Shown(cell->tr_btn_root[1]), !c.price_look);
    EXPECT_EQ(c.price_look ? cell->txt_price->text() : cell->txt_use->text(), c.text);
    EXPECT_EQ(Shown(cell->tr_check), c.check);
    EXPECT_EQ(cell->btn_use->interactable(), c.interactable);
    // Not owned is greyed; owned and equipped in their colours.
    EXPECT_EQ(cell->item_emotion->set_gray_scale(), c.state == UIEmotion_Select_Item::kNotOwned);
  }
  ui.Screenshot("emoticon_cells_states");
}

TEST_F(EmoticonCellTest, AStoreSaleThatEndsIsRedrawnWithinASecond) {
  Open();
  ASSERT_EQ(Cell(7)->txt_use->text(), "Not available");
  test_now += std::chrono::milliseconds(600);
  Frames(60);  // a little over a second
  EXPECT_TRUE(Shown(Cell(7)->tr_btn_root[0]));
  EXPECT_EQ(Cell(7)->txt_price->text(), "80");
}

TEST_F(EmoticonCellTest, ARowPastTheEndAndACellWithoutItsTemplateHide) {
  engine.templates().Remove("Emoticon/emo_d");
  Open();
  EXPECT_EQ(Cell(9), nullptr);
  for (const EmoticonInfo* entry : built.emoticons->list_emoticon_info()) EXPECT_NE(entry->emoticon_id(), 9);
  const auto& rows = built.emoticons->lsr_selection->cells();
  ASSERT_FALSE(rows.empty());
  rows.front()->SetActive(true);
  rows.front()->SendMessage("ScrollCellIndex", 40);
  EXPECT_FALSE(rows.front()->activeSelf());
}

// A store purchase completes later: by then the pooled cell that was pressed
// may show another emoticon, or be hidden. The bought one is what the screen
// takes, and the input lock never stays up.
TEST_F(EmoticonCellTest, ALateStorePurchaseCompletesTheBoughtEmoticonNotTheCell) {
  Open();
  EmoticonEquipHooks& hooks = EmoticonEquipHooks::Get();
  std::function<void()> bought;
  hooks.buy_skin = [&bought](EmoticonInfo&, std::function<void()> done) { bought = std::move(done); };
  std::vector<int32_t> taken;
  hooks.buy_item_complete = [&taken](EmoticonInfo* info) { taken.push_back(info != nullptr ? info->emoticon_id() : -1); };
  struct Case {
    int32_t id;
    bool hide;  // the cell hidden, or else showing another emoticon
  };
  for (const Case c : {Case{3, false}, Case{11, true}}) {
    SCOPED_TRACE(c.id);
    taken.clear();
    UIEmotion_Select_Item* cell = Cell(c.id);
    ASSERT_NE(cell, nullptr);
    cell->OnBtnUse();
    ASSERT_TRUE(bought);
    if (c.hide) {
      cell->gameObject()->SetActive(false);
    } else {
      cell->Setup(EmoticonManager_Client::instance().GetEmoticonInfo(9), true);
    }
    std::exchange(bought, nullptr)();
    Frames(240);  // past the effect's time-out
    EXPECT_EQ(taken, std::vector<int32_t>{c.id});
    EXPECT_FALSE(UIScreenLock::IsShown());
  }
}

}  // namespace
}  // namespace collectionscreen
