// The wardrobe's hero skin tab: which heroes it offers and in what order,
// the skin row and the selected skin's button, a worn skin whose portrait
// is gone, a sale window closing, and the live preview's steps.

#include <algorithm>
#include <string>
#include <vector>

#include "actors/BaseActor.h"
#include "engine/animation/Animator.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/SkinTabsFixture.h"
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_HeroItem.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select_Item.h"

namespace collectionscreen {
namespace {

class HeroSkinTabTest : public SkinTabsTest {
 protected:
  UIHeroSkin_Select& Tab() const { return *built.heroes; }
  std::vector<int32_t> HeroIds() const {
    std::vector<int32_t> ids;
    for (const UIHeroSkin_HeroItem* item : Tab().list_hero_item()) {
      if (item->gameObject()->activeSelf()) ids.push_back(item->ref_id());
    }
    return ids;
  }
  std::vector<int32_t> SkinIds() const {
    std::vector<int32_t> ids;
    for (const UIHeroSkin_Select_Item* item : Tab().shown_skin_items()) ids.push_back(item->skin_info()->skin_id());
    return ids;
  }
  UIHeroSkin_HeroItem& Hero(int32_t id) const {
    for (UIHeroSkin_HeroItem* item : Tab().list_hero_item()) {
      if (item->ref_id() == id) return *item;
    }
    throw std::runtime_error("no hero " + std::to_string(id));
  }
  UIHeroSkin_Select_Item& Skin(int32_t id) const {
    for (UIHeroSkin_Select_Item* item : Tab().shown_skin_items()) {
      if (item->skin_info()->skin_id() == id) return *item;
    }
    throw std::runtime_error("no skin " + std::to_string(id));
  }
  bool Shown(engine::GameObject* o) const { return o != nullptr && o->activeInHierarchy(); }
};

TEST_F(HeroSkinTabTest, TheListedHeroesComeFirstThenCardOnlyHeroesThenEarlyAccessEachOnce) {
  std::vector<int32_t> ids;
  for (const RefActor* hero : HeroSkinOrder::OfferedHeroes()) ids.push_back(hero->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{1000, 1001, 1002, 1003, 1004}));
}

TEST_F(HeroSkinTabTest, HeroesSortBySaleOwnershipSkinsAndIndexAndTiesFallToTheLowerId) {
  Open(UIWardrobe::kHeroTab);
  // 1000: a discounted skin it lacks; 1003 owned; 1002 has two usable skins.
  EXPECT_EQ(HeroIds(), (std::vector<int32_t>{1000, 1003, 1002, 1001, 1004}));
  // Equal sort indexes keep one order whatever the input order.
  for (int32_t id : {1001, 1004}) RefRows::Probe<RefActor>(id)->set_sort_index(7);
  std::vector<const RefActor*> a{RefRows::Probe<RefActor>(1004), RefRows::Probe<RefActor>(1001)};
  std::vector<const RefActor*> b{a[1], a[0]};
  HeroSkinOrder::SortHeroes(a);
  HeroSkinOrder::SortHeroes(b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.front()->id, 1001);
}

TEST_F(HeroSkinTabTest, TheFirstHerosSkinsShowOwnedThenDiscountedWithThePriceOnTheButton) {
  Open(UIWardrobe::kHeroTab);
  EXPECT_EQ(Tab().current_hero(), 1000);
  EXPECT_EQ(SkinIds(), (std::vector<int32_t>{0, 100001, 100002, 100003}));
  ASSERT_NE(Tab().current_skin_item(), nullptr);
  EXPECT_EQ(Tab().current_skin_item()->skin_info()->skin_id(), 0);  // worn: the basic skin
  EXPECT_EQ(Tab().txt_wearing->text(), StringManager::GetHeroSkinState(2));
  EXPECT_FALSE(Tab().btn_confirm->interactable());
  // Not owned: icon and base grey, no check; the worn basic skin checked.
  EXPECT_TRUE(CollectionLook::IsGrey(Skin(100001).icon_actor));
  EXPECT_TRUE(CollectionLook::IsGrey(Skin(100001).img_base));
  EXPECT_FALSE(Shown(Skin(100001).tr_check));
  EXPECT_FALSE(CollectionLook::IsGrey(Skin(0).img_base));
  EXPECT_TRUE(Shown(Skin(0).tr_check));
  ui.Tap(*Skin(0).gameObject());  // the current cell: nothing happens
  EXPECT_EQ(Tab().current_skin_item(), &Skin(0));

  ui.Tap(*Skin(100001).gameObject());
  Settle();
  EXPECT_TRUE(Shown(Tab().tr_btn_root[UIHeroSkin_Select::kPriceButton]));
  EXPECT_EQ(Tab().txt_price->text(), "700");
  EXPECT_EQ(Tab().skin_sale_item->percent(), 30);
  EXPECT_TRUE(Tab().btn_confirm->interactable());
  EXPECT_FALSE(Shown(Tab().tr_not_card_noti));

  ui.Tap(*Skin(100003).gameObject());
  Settle();
  EXPECT_EQ(Tab().txt_wearing->text(), "$g.skin.blue");  // the store's price

  ui.Tap(*Skin(100002).gameObject());
  Settle();
  EXPECT_TRUE(Shown(Tab().tr_not_card_noti));
  EXPECT_EQ(Tab().txt_noti->text(), Ui("SKIN_READY"));
  EXPECT_FALSE(Tab().btn_confirm->gameObject()->activeSelf());
  ui.Screenshot("wardrobe_hero_skins_preparing");
}

TEST_F(HeroSkinTabTest, AnUnownedHeroShowsItsBasicSkinAndItsSkinsCannotBeBought) {
  Open(UIWardrobe::kHeroTab);
  ui.Tap(*Hero(1002).gameObject());
  Settle();
  EXPECT_EQ(Tab().current_hero(), 1002);
  EXPECT_EQ(Tab().current_skin_item()->skin_info()->skin_id(), 0);
  EXPECT_TRUE(Shown(Tab().tr_not_card_noti));
  EXPECT_EQ(Tab().txt_noti->text(), Ui("SKIN_HERO_UNDISCOVERED"));
  ui.Tap(*Skin(100201).gameObject());
  Settle();
  EXPECT_TRUE(Tab().btn_confirm->gameObject()->activeSelf());
  EXPECT_FALSE(Tab().btn_confirm->interactable());  // only a review server sells it
  EXPECT_TRUE(Sent(MessageID::Shop_Buy).empty());
}

TEST_F(HeroSkinTabTest, BuyingAndPuttingOnGoThroughTheWardrobe) {
  Open(UIWardrobe::kHeroTab);
  ui.Tap(*Skin(100001).gameObject());
  Settle();
  ui.Tap(*Tab().btn_confirm->gameObject());
  Settle();
  ASSERT_FALSE(OpenPopups().empty());  // the price question
  AnswerEquip("[1,1000,100001]", "[1,100001]");
  answers->SetOverride(MessageID::Shop_Buy, [](const MsgPackMessage&) {
    return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {"/skin": {"/skin": {"": {"c": ["slot_id","skin_id"], "r": [[1,100001]]}}}}})")}});
  });
  ui.Tap(*OpenPopups()[0]->button_list[1]->gameObject());
  Settle();
  ASSERT_EQ(Sent(MessageID::Shop_Buy).size(), 1u);
  EXPECT_EQ(Sent(MessageID::Shop_Buy)[0]->getLong("shop_item_id"), 100001);
  while (!OpenPopups().empty()) {  // the bought notice
    ui.Tap(*OpenPopups()[0]->button_list[0]->gameObject());
    Settle();
  }
  // The hero is owned: the bought skin goes on after its purchase effect.
  Frames(40);
  EXPECT_FALSE(UIScreenLock::IsShown());
  const auto equip = Sent(MessageID::Skin_Equip);
  ASSERT_EQ(equip.size(), 1u);
  EXPECT_EQ(equip[0]->getLong("target_actor"), 1000);
  EXPECT_EQ(equip[0]->getLong("skin_id"), 100001);
  EXPECT_EQ(Skin(100001).current_skin_state(), SkinManager_Client::kWearing);
  EXPECT_TRUE(Shown(Tab().tr_check));
}

// The buy completes after its notice: the player may have picked another
// skin or hero meanwhile. The bought skin goes on, never the one selected.
class HeroSkinLateBuyTest : public HeroSkinTabTest {
 protected:
  // Buys 100001 and, while the bought notice is up, picks `skin` of the
  // shown hero or the hero `hero`.
  void BuyThenMove(int32_t skin, int32_t hero) {
    Open(UIWardrobe::kHeroTab);
    ui.Tap(*Skin(100001).gameObject());
    Settle();
    ui.Tap(*Tab().btn_confirm->gameObject());
    Settle();
    ASSERT_FALSE(OpenPopups().empty());  // the price question
    AnswerEquip("[1,1000,100001]", "[1,100001]");
    answers->SetOverride(MessageID::Shop_Buy, [](const MsgPackMessage&) {
      return logintest::Pack(json{{"sync_data", json::parse(R"({"/user": {"/skin": {"/skin": {"": {"c": ["slot_id","skin_id"], "r": [[1,100001]]}}}}})")}});
    });
    ui.Tap(*OpenPopups()[0]->button_list[1]->gameObject());
    Settle();
    ASSERT_EQ(OpenPopups().size(), 1u);  // the bought notice
    if (skin != 0) Skin(skin).OnBtnClick();
    if (hero != 0) Tab().OnClickHero(&Hero(hero));
    ui.Tap(*OpenPopups()[0]->button_list[0]->gameObject());
    Settle();
    Frames(40);
    Settle();
    EXPECT_FALSE(UIScreenLock::IsShown());
    const auto equip = Sent(MessageID::Skin_Equip);
    ASSERT_EQ(equip.size(), 1u);
    EXPECT_EQ(equip.back()->getLong("skin_id"), 100001);
  }
};

TEST_F(HeroSkinLateBuyTest, AnotherSkinPickedMeanwhile) { BuyThenMove(100003, 0); }

TEST_F(HeroSkinLateBuyTest, AnotherHeroPickedMeanwhile) { BuyThenMove(0, 1002); }

// A bought skin (already in the player's data when the effect starts): the
// lock stays up through the half-second wait and the effect, the effect's
// event 0 (or its time-out) lets it go, and the skin goes on once for an
// owned hero; a hero the player lacks only has the skin marked owned.
TEST_F(HeroSkinTabTest, ThePurchaseEffectHoldsTheLockUntilItsEventOrItsTimeOutAndEquipsOnce) {
  struct Case {
    int32_t hero, skin;
    bool event;  // else the effect never reports
    size_t equips;
  };
  for (const Case& c : {Case{1000, 100001, true, 1}, Case{1000, 100001, false, 1}, Case{1002, 100201, true, 0}}) {
    SCOPED_TRACE(c.skin);
    Wearing("[1,1000,0]", "[1," + std::to_string(c.skin) + "]");  // owned, not worn (again)
    AnswerEquip("[1," + std::to_string(c.hero) + "," + std::to_string(c.skin) + "]", "[1," + std::to_string(c.skin) + "]");
    Open(UIWardrobe::kHeroTab);
    const size_t equips_before = Sent(MessageID::Skin_Equip).size();
    if (c.hero != Tab().current_hero()) {
      ui.Tap(*Hero(c.hero).gameObject());
      Settle();
    }
    UIHeroSkin_Select_Item& cell = Skin(c.skin);
    cell.tr_buy_effect->AddComponent<engine::Animator>();
    cell.BuyComplelte();
    Frames(10);
    EXPECT_TRUE(UIScreenLock::IsShown());
    EXPECT_FALSE(Shown(cell.tr_buy_effect)) << "shows after half a second";
    Frames(20);
    EXPECT_TRUE(Shown(cell.tr_buy_effect));
    EXPECT_EQ(cell.current_skin_state(), SkinManager_Client::kPossession);
    if (c.event) {
      cell.OnAnimationProcess(1);
      EXPECT_TRUE(UIScreenLock::IsShown()) << "only event 0 acts";
      cell.OnAnimationProcess(0);
    } else {
      Frames(10);
      EXPECT_TRUE(UIScreenLock::IsShown());
      Frames(160);
    }
    Settle();
    EXPECT_FALSE(UIScreenLock::IsShown());
    cell.OnAnimationProcess(0);  // a replayed event puts nothing on again
    Frames(200);
    EXPECT_EQ(Sent(MessageID::Skin_Equip).size() - equips_before, c.equips);
    if (c.equips == 0) {
      EXPECT_EQ(cell.current_skin_state(), SkinManager_Client::kPossession);
    }
    built.wardrobe->OnBtnClose();
  }
}

TEST_F(HeroSkinTabTest, AWornSkinWithoutItsPortraitIsPutBackToTheBasicSkinOnTheServer) {
  Wearing("[1,1000,100003]", "[1,100003]");
  WardrobeHooks::Get().skin_portrait_exists = [](const SkinInfo& skin) { return skin.skin_id() != 100003; };
  Open(UIWardrobe::kHeroTab);
  EXPECT_EQ(SkinIds(), (std::vector<int32_t>{0, 100001, 100002}));
  const auto equip = Sent(MessageID::Skin_Equip);
  ASSERT_EQ(equip.size(), 1u);
  EXPECT_EQ(equip[0]->getLong("target_actor"), 1000);
  EXPECT_EQ(equip[0]->getLong("skin_id"), 0);
}

TEST_F(HeroSkinTabTest, ASaleWindowThatClosesMovesTheSkinToItsNextPriceWithinASecond) {
  auto& shared = const_cast<SharedDataManager&>(UserDataManager::instance().shared_data_manager());
  SharedDataManager::Update(shared.dic_client_skin, {Window(100001, true, 500)});
  Open(UIWardrobe::kHeroTab);
  ui.Tap(*Skin(100001).gameObject());
  Settle();
  EXPECT_EQ(Skin(100001).skin_info()->product_type(), SkinInfo::kInGameDiscount);
  EXPECT_TRUE(Shown(Tab().tr_btn_root[UIHeroSkin_Select::kPriceButton]));
  clock.Advance(600);
  Frames(2);
  EXPECT_EQ(Skin(100001).skin_info()->product_type(), SkinInfo::kNotOnSale);
  EXPECT_FALSE(Tab().btn_confirm->interactable());
}

TEST_F(HeroSkinTabTest, ThePreviewStandsWalksAndAttacksAStepEveryTwoSeconds) {
  Open(UIWardrobe::kHeroTab);
  ui.Tap(*Skin(100001).gameObject());
  Frames(5);
  ASSERT_NE(Tab().hero_skin(), nullptr);
  EXPECT_FALSE(Shown(Tab().tr_ingame_root));  // appears after its delay
  engine::Animator* animator = Tab().hero_skin()->main_animator();
  ASSERT_NE(animator, nullptr);
  Frames(static_cast<int>(Tab().next_ingame_root_delay_time / 0.02f) + 2);
  EXPECT_TRUE(Shown(Tab().tr_ingame_root));
  animator->ClearCalls();
  const int step_frames = static_cast<int>(Tab().next_ani_delay_time / 0.02f);
  bool walked_on_moving_ground = false;
  for (int i = 0; i < 3 * step_frames; ++i) {
    Frames(1);
    if (animator->GetFloat(Const::Param_Velocity) == 20.0f) walked_on_moving_ground = Tab().move_map();
  }
  // Each step's velocity and its attack, in order (the stand of the first
  // step was set as the area appeared).
  std::vector<std::string> steps;
  for (const engine::Animator::Call& call : animator->calls()) {
    if (call.kind == engine::Animator::CallKind::SetFloat && call.id == Const::Param_Velocity) {
      steps.push_back(std::to_string(static_cast<int>(call.value)));
    } else if (call.kind == engine::Animator::CallKind::SetTrigger && call.id == Const::Trigger_Attack) {
      steps.push_back("attack");
    }
  }
  steps.resize(std::min<size_t>(steps.size(), 3));
  EXPECT_EQ(steps, (std::vector<std::string>{"20", "1", "attack"}));
  EXPECT_TRUE(walked_on_moving_ground);
  EXPECT_EQ(animator->GetFloat(Const::Param_DirectionY), -1.0f);
  ui.Screenshot("wardrobe_hero_skins_preview");
  // Another skin returns the preview actor; closing leaves none.
  ui.Tap(*Skin(100002).gameObject());
  Settle();
  EXPECT_EQ(Tab().hero_skin(), nullptr);
  built.wardrobe->OnBtnClose();
  EXPECT_EQ(Tab().current_hero(), 0);
}

}  // namespace
}  // namespace collectionscreen
