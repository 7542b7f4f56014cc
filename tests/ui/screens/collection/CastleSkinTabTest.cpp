// The wardrobe's castle skin tab: its cells in order, unfolding and folding
// one, the sale badge against the new mark, a sale window closing, a skin
// without its tier-2 picture, team-colour masks kept per picture, and a
// purchase that completes after the panel was folded.

#include <string>
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/collection/SkinTabsFixture.h"
#include "ui/screens/collection/wardrobe/TeamColorBlock.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Desc.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Slot.h"

namespace collectionscreen {
namespace {

// The helpers look the cells up afresh on each call and keep no list, so a test sees the tab as it
// stands after its latest redraw.
class CastleSkinTabTest : public SkinTabsTest {
 protected:
  UICastleSkin_Select& Tab() const { return *built.castle; }
  // Inactive cells and cells without a skin are skipped, and the rest keep the order of the scroll
  // list, which CellIds turns into the order the tests compare. Each cell object must carry a
  // UICastleSkin_Slot, since the pointer is used unchecked.
  std::vector<UICastleSkin_Slot*> Cells() const {
    std::vector<UICastleSkin_Slot*> out;
    for (engine::GameObject* cell : Tab().lsr->cells()) {
      auto* slot = cell->GetComponent<UICastleSkin_Slot>();
      if (cell->activeSelf() && slot->skin_info() != nullptr) out.push_back(slot);
    }
    return out;
  }
  std::vector<int32_t> CellIds() const {
    std::vector<int32_t> ids;
    for (const UICastleSkin_Slot* slot : Cells()) ids.push_back(slot->skin_info()->skin_id());
    return ids;
  }
  // Finds the cell by the skin it shows at the time of the call. An absent id throws, so the test
  // fails with the id in its message and no null reference gets out.
  UICastleSkin_Slot& Cell(int32_t id) const {
    for (UICastleSkin_Slot* slot : Cells()) {
      if (slot->skin_info()->skin_id() == id) return *slot;
    }
    throw std::runtime_error("no cell " + std::to_string(id));
  }
  // Taps the part named Head, not the cell as a whole, and returns only after settling. A test
  // that has to see a half-open panel must call OnBtnSlotClick itself.
  void Press(const UICastleSkin_Slot& slot) {
    ui.Tap(*PartLink::FindByName(*slot.gameObject(), "Head"));
    Settle();
  }
  // Looks at the whole chain of parents, so a part that is active under a hidden parent counts as
  // hidden, and so does a null pointer.
  static bool Shown(const engine::GameObject* o) { return o != nullptr && o->activeInHierarchy(); }
};

TEST_F(CastleSkinTabTest, CellsListOwnedThenDiscountedAndASkinWithoutItsTier2PictureHidesItsCell) {
  Open(UIWardrobe::kCastleTab);
  // 102 is discounted; 103 has no tier-2 picture (and is inactive).
  EXPECT_EQ(CellIds(), (std::vector<int32_t>{0, 102, 101}));
  EXPECT_TRUE(Shown(Cell(0).tr_wearing));
  EXPECT_TRUE(Shown(Cell(102).sale_item->gameObject()));
  EXPECT_EQ(Cell(102).sale_item->percent(), 25);
  EXPECT_FALSE(Shown(Cell(102).tr_new_noti));  // the badge, not the mark
  EXPECT_TRUE(Shown(Cell(101).tr_new_noti));
}

// The reference is taken once and its address compared with the selected slot, so both presses are
// known to reach the same cell.
TEST_F(CastleSkinTabTest, PressingACellUnfoldsItsTiersAndPressingItAgainFoldsIt) {
  Open(UIWardrobe::kCastleTab);
  UICastleSkin_Slot& cell = Cell(101);
  Press(cell);
  ASSERT_EQ(Tab().select_item_slot(), &cell);
  EXPECT_TRUE(Shown(cell.item_desc->gameObject()));
  // Unfolding counts as having seen the skin: the mark goes from the cell, and the manager no
  // longer reports it for skin 101 of actor 1.
  EXPECT_FALSE(Shown(cell.tr_new_noti));
  EXPECT_FALSE(SkinManager_Client::instance().CheckSkinNoti(1, 101));
  std::vector<std::string> tiers;
  for (const engine::Image* image : cell.item_desc->icon_tier) tiers.push_back(image->sprite());
  EXPECT_EQ(tiers, (std::vector<std::string>{"castle_b1", "castle_b2", "castle_b3"}));
  EXPECT_TRUE(Shown(cell.item_desc->tr_tier3_flag));  // team colours
  EXPECT_EQ(cell.item_desc->txt_price->text(), "500");
  ui.Screenshot("wardrobe_castle_skin_unfolded");
  Press(cell);
  EXPECT_EQ(Tab().select_item_slot(), nullptr);
  // Both the panel's state and its unfolding progress are checked, so a panel marked as closed but
  // stopped partway would still fail.
  EXPECT_FALSE(cell.item_desc->shown());
  EXPECT_FLOAT_EQ(cell.item_desc->unfolded(), 0.0f);
}

TEST_F(CastleSkinTabTest, APanelUnfoldsAndFoldsOverFramesWithItsCellGrowingAlong) {
  Open(UIWardrobe::kCastleTab);
  UICastleSkin_Slot& cell = Cell(101);
  const auto height = [&cell] { return cell.gameObject()->GetComponent<engine::LayoutElement>()->preferredHeight(); };
  EXPECT_FLOAT_EQ(height(), cell.folded_height);
  // The click handler is called directly because Press settles, which would run past the
  // intermediate heights this test is about.
  Tab().OnBtnSlotClick(&cell);
  Frames(3);
  // The bounds are strict on both sides: a panel that snaps open gives 1 and one that has not
  // started gives 0, and either fails. The cell's preferred height must lie between its two limits
  // in the same frames.
  EXPECT_GT(cell.item_desc->unfolded(), 0.0f);
  EXPECT_LT(cell.item_desc->unfolded(), 1.0f);
  EXPECT_GT(height(), cell.folded_height);
  EXPECT_LT(height(), cell.unfolded_height);
  Settle();
  EXPECT_FLOAT_EQ(height(), cell.unfolded_height);
  Tab().OnBtnSlotClick(&cell);
  Frames(3);
  EXPECT_TRUE(Shown(cell.item_desc->gameObject()));  // still folding
  EXPECT_LT(height(), cell.unfolded_height);
  Settle();
  EXPECT_FLOAT_EQ(height(), cell.folded_height);
}

TEST_F(CastleSkinTabTest, WithACellOpenARedrawFoldsItAtOnceAndHidingWaitsForTheFramesEnd) {
  Open(UIWardrobe::kCastleTab);
  Press(Cell(101));
  ASSERT_NE(Tab().select_item_slot(), nullptr);
  // No frame runs between the redraw and the next two checks, so the fold has to be finished
  // inside ChangeSkin itself and not by an animation.
  Tab().ChangeSkin();
  EXPECT_EQ(Tab().select_item_slot(), nullptr);
  EXPECT_FALSE(Shown(Cell(101).item_desc->gameObject()));
  Settle();
  EXPECT_EQ(CellIds(), (std::vector<int32_t>{0, 102, 101}));
  Press(Cell(101));
  Tab().Hide();
  // Hide drops the selection at once but leaves the tab's object active; it is switched off only
  // by the frames that Settle runs.
  EXPECT_EQ(Tab().select_item_slot(), nullptr);
  EXPECT_TRUE(Tab().gameObject()->activeSelf());
  Settle();
  EXPECT_FALSE(Tab().gameObject()->activeSelf());
}

TEST_F(CastleSkinTabTest, EachTeamColourPictureKeepsItsOwnMask) {
  Const::Init();  // the team colour's property ids, as start-up resolves them
  // The textures are static and handed out below through shared pointers with empty deleters, so
  // data that outlives the test body still points at live objects and never tries to delete them.
  static engine::Texture mask_b1("mask_b1");
  static engine::Texture mask_b2("mask_b2");
  TeamColorData::SetLoader([](const std::string&) {
    auto data = std::make_shared<TeamColorData>();
    // A picture's place in sprite_ids selects an entry of tex_ids, which in turn indexes textures:
    // castle_b2 is at place 1, tex_ids[1] is 1, so it gets mask_b2. castle_b3 is not listed and so
    // has no mask.
    data->sprite_ids = {engine::NameHash("castle_b1"), engine::NameHash("castle_b2")};
    data->tex_ids = {0, 1};
    data->textures = {std::shared_ptr<engine::Texture>(&mask_b1, [](engine::Texture*) {}),
                      std::shared_ptr<engine::Texture>(&mask_b2, [](engine::Texture*) {})};
    return data;
  });
  Open(UIWardrobe::kCastleTab);
  UICastleSkin_Desc& desc = *Cell(101).item_desc;
  // Gives null both for a picture without a TeamColorBlock and for a block without a mask, so the
  // plain skin's check accepts either.
  auto mask = [](const engine::Image* image) {
    const auto* values = image->gameObject()->GetComponent<TeamColorBlock>();
    return values != nullptr ? values->block.GetTexture(Const::Material_TeamMask) : nullptr;
  };
  EXPECT_EQ(mask(desc.icon_tier[0]), &mask_b1);
  EXPECT_EQ(mask(desc.icon_tier[1]), &mask_b2);
  EXPECT_EQ(desc.icon_tier[0]->materialName(), Tab().mat_team_ui);
  EXPECT_EQ(mask(Cell(102).item_desc->icon_tier[0]), nullptr);  // a plain skin has none
  // Drawn, the two masked tiers show the team colour (their masks have no
  // picture here: a frame), the third, without a mask, shows none.
  Press(Cell(101));
  Frames(30);
  ui.Screenshot("wardrobe_castle_skin_team_masks");
}

TEST_F(CastleSkinTabTest, AClosedSaleWindowRedrawsTheCellAtItsNextPriceWithinASecond) {
  // The shared data is handed out as const; the cast lets the test write the sale windows, which
  // must be there before the tab is opened and reads them.
  auto& shared = const_cast<SharedDataManager&>(UserDataManager::instance().shared_data_manager());
  SharedDataManager::Update(shared.dic_client_skin, {Window(101, true, 500), Window(102, true)});
  Open(UIWardrobe::kCastleTab);
  EXPECT_EQ(Cell(101).skin_info()->product_type(), SkinInfo::kInGame);
  // The clock moves first and the frames run after it, so the tab has to notice the closed window
  // by itself, with no press or explicit redraw from the test.
  clock.Advance(600);
  Frames(60);
  EXPECT_EQ(Cell(101).skin_info()->product_type(), SkinInfo::kNotOnSale);
}

TEST_F(CastleSkinTabTest, AWornSkinWithoutItsPictureIsReplacedByTheBasicSkinOnTheServer) {
  // The worn skin is set before opening, because the replacement is expected from the opening
  // itself: nothing is pressed before the request is looked for.
  Wearing("[1,1,103]", "[1,103]");
  Open(UIWardrobe::kCastleTab);
  const auto equip = Sent(MessageID::Skin_Equip);
  // A fatal check, since the lines below index the first request and an empty list must stop the
  // test here.
  ASSERT_EQ(equip.size(), 1u);
  EXPECT_EQ(equip[0]->getLong("target_actor"), 1);
  EXPECT_EQ(equip[0]->getLong("skin_id"), 0);
}

TEST_F(CastleSkinTabTest, BuyingInTheOpenPanelPutsTheSkinOnButALateOrOtherPurchaseOnlyRedraws) {
  Open(UIWardrobe::kCastleTab);
  answers->SetOverride(MessageID::Shop_Buy, [](const MsgPackMessage&) {
    return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {"/skin": {"/skin": {"": {"c": ["slot_id","skin_id"], "r": [[1,101]]}}}}})")}});
  });
  AnswerEquip("[1,1,101]", "[1,101]");
  Press(Cell(101));
  // The bought id equals that of the open cell, which is the condition for putting the skin on;
  // the two later calls each break it in a different way.
  Tab().BuyComplete(101);  // as the wardrobe calls it after a purchase
  Settle();
  ASSERT_EQ(Sent(MessageID::Skin_Equip).size(), 1u);
  EXPECT_EQ(Sent(MessageID::Skin_Equip)[0]->getLong("skin_id"), 101);
  EXPECT_FALSE(UIScreenLock::IsShown());
  EXPECT_TRUE(Shown(Cell(101).tr_wearing));
  EXPECT_FALSE(Shown(Cell(0).tr_wearing));
  // A purchase completing with no panel open equips nothing.
  Tab().BuyComplete(101);
  Settle();
  // Sent returns every matching request since the start of the test, so a total still at 1 means
  // that this purchase sent no further equip call.
  EXPECT_EQ(Sent(MessageID::Skin_Equip).size(), 1u);
  EXPECT_FALSE(UIScreenLock::IsShown());
  // The store answers for a skin while another one's panel is open: that
  // one is not put on.
  Press(Cell(102));
  // Cell 102 is open while 101 completes, so having some panel open is not enough: the ids must
  // match. The lock must be released on this path too.
  Tab().BuyComplete(101);
  Settle();
  EXPECT_EQ(Sent(MessageID::Skin_Equip).size(), 1u);
  EXPECT_FALSE(UIScreenLock::IsShown());
}

}  // namespace
}  // namespace collectionscreen
