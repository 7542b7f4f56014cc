// The player-icon gallery against the loopback server: the own gallery's
// order, greyed icons and pick sent once on close (refused: put back), and
// another player's gallery fetched once per profile (unreadable: closed,
// the screen beneath back).

#include "AchievementFixture.h"

#include "engine/scene/Transform.h"
#include "refdata/IconData.h"
#include "refdata/honor/RefHonorPlayerIcon.h"
#include "social/profiles/Profile.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/popup/UIPopup.h"
#include "ui/screens/achievements/HonorShopSamples.h"
#include "ui/screens/achievements/UIHonorShop.h"
#include "ui/screens/achievements/UIHonorShop_Item.h"
#include "userdata/account/UserGameData.h"

namespace achievetest {
namespace {

// Builds the sync tree for the owned icons with one single-column row per id: {1, 2, 3} becomes
// the rows [1], [2], [3]. An empty list still gives a valid table without rows, because r starts
// as an array.
json OwnedIcons(const std::vector<int>& ids) {
  json r = json::array();
  for (int id : ids) r.push_back({id});
  return {{"/user", {{"/honor", {{"/player", {{"/icon", {{"", {{"c", {"player_icon_ref_id"}}, {"r", r}}}}}}}}}}}};
}

// Makes another player's profile that carries no icon list yet, so the gallery has to fetch it.
// Each call returns a new object, even for the same user id.
std::shared_ptr<Profile> Other(int32_t user_id, int32_t icon) {
  auto p = std::make_shared<Profile>();
  p->user_game_data = std::make_shared<UserGameData>();
  p->user_game_data->user_id = user_id;
  p->user_game_data->name = "Rival " + std::to_string(user_id);
  p->user_game_data->player_icon = icon;
  return p;
}

// Puts the gallery next to the achievements screen of the base fixture, so a test can check both.
// Sprites sent to the top bar are collected in top_bar in the order they arrive.
class HonorShopTest : public AchievementTest {
 protected:
  void SetUp() override {
    // The base goes first, since ui_root, game and answers are used right below.
    AchievementTest::SetUp();
    // Every icon name has a sprite of that name.
    IconData::Install([](std::string_view name) { return std::make_shared<const IconSprite>(IconSprite{std::string(name)}); });
    shop = HonorShopSamples::Build(*ui_root);
    shop->InitSingleton();
    shop->InitUserData();
    // Both messages go to the sample server's answers by default; a test that needs another reply
    // sets its own over this.
    for (int64_t id : {MessageID::Honor_Icon_Change, MessageID::Profile_inner_IconList}) {
      game.SetAnswer(static_cast<int32_t>(id), [this](const MsgPackMessage& r) { return answers->Call(r); });
    }
    AchievementHooks::Get().account_honor_icon = [this](const std::string& sprite) { top_bar.push_back(sprite); };
    // The sample player owns icons 1, 2 and 4 (4 is not in this table) and shows icon 1.
    ASSERT_EQ(UserDataManager::instance().game_data()->player_icon, 1);
  }
  void TearDown() override {
    // The icon lookup is installed statically, so it is emptied here to keep it from reaching
    // tests that run later.
    IconData::Install({});
    AchievementTest::TearDown();
  }
  std::vector<int32_t> Order() const {
    std::vector<int32_t> ids;
    for (UIHonorShop_Item* item : shop->items()) {
      // Items can exist without being shown, so only active ones count towards the visible order.
      if (item->gameObject()->activeSelf()) ids.push_back(item->ref_icon()->id);
    }
    return ids;
  }
  // Searches hidden items too and skips those that have no icon assigned. Returns null when no
  // item carries the id, for example 4, which the sample player owns but the table lacks.
  UIHonorShop_Item* ItemOf(int32_t id) const {
    for (UIHonorShop_Item* item : shop->items()) {
      if (item->ref_icon() != nullptr && item->ref_icon()->id == id) return item;
    }
    return nullptr;
  }
  // The marker is moved by reparenting it, so its parent tells which icon is selected. The id must
  // belong to an item, as the result of ItemOf is dereferenced unchecked.
  bool MarkedOn(int32_t id) const { return shop->tr_select_icon->transform().parent() == &ItemOf(id)->transform(); }

  UIHonorShop* shop = nullptr;
  std::vector<std::string> top_bar;
};

// By display order alone the icons would be 3, 2, 1. Ownership comes first, so 2 and 1 lead and
// the unowned 3 goes last.
TEST_F(HonorShopTest, OwnGalleryPutsOwnedIconsFirstAndGreysTheRest) {
  shop->Show();
  Frames(2);
  // Missions give icons 3, 2 and 1 the orders 1, 2 and 3; owned ones first.
  EXPECT_EQ(Order(), (std::vector<int32_t>{2, 1, 3}));
  EXPECT_FALSE(ItemOf(1)->greyed());
  EXPECT_TRUE(ItemOf(3)->greyed());
  EXPECT_FALSE(ItemOf(3)->btn_mounting_icon->interactable());
  EXPECT_TRUE(MarkedOn(1));
  EXPECT_EQ(shop->icon_current_honor->sprite(), "icon_profile_01");
  EXPECT_EQ(shop->txt_user_name->text(), "Sample Player");
  EXPECT_TRUE(shop->tr_select_frame->activeSelf());
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("honor_shop_own")));
  // Tapping a grey icon does nothing.
  ui.Tap(*ItemOf(3)->gameObject());
  EXPECT_EQ(shop->change_player_icon(), 1);
}

TEST_F(HonorShopTest, APickShowsAtOnceAndIsSentOnceWhenTheGalleryCloses) {
  shop->Show();
  Frames(2);
  ui.Tap(*ItemOf(2)->gameObject());
  EXPECT_EQ(shop->change_player_icon(), 2);
  EXPECT_TRUE(MarkedOn(2));
  EXPECT_EQ(shop->icon_current_honor->sprite(), "icon_profile_02");
  // The top bar hears of the pick at once, before any request, which is why a refusal later has to
  // correct it.
  EXPECT_EQ(top_bar, (std::vector<std::string>{"icon_profile_02"}));
  EXPECT_TRUE(Sent(MessageID::Honor_Icon_Change).empty()) << "nothing before the close";
  ui.Tap("HonorShop/Panel/Close");
  Await(MessageID::Honor_Icon_Change, 1);
  ASSERT_EQ(Sent(MessageID::Honor_Icon_Change).size(), 1u);
  EXPECT_EQ(Sent(MessageID::Honor_Icon_Change)[0]->getLong("changed_icon_id"), 2);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_FALSE(shop->check_change());
  // Until the close, the pick lives only in the gallery as change_player_icon; the account's value
  // changes with the server's reply.
  EXPECT_EQ(UserDataManager::instance().game_data()->player_icon, 2) << "the server's value, synced";
  EXPECT_EQ(shop->current_player_icon(), 2);
  EXPECT_EQ(screen->img_my_icon->sprite(), "icon_profile_02");
}

TEST_F(HonorShopTest, ClosingWithoutAChangeSendsNothing) {
  // Unchanged, and changed then changed back; by the close button and by the lobby's page switch.
  shop->Show();
  Frames(2);
  ui.Tap("HonorShop/Panel/Close");
  shop->Show();
  ui.Tap(*ItemOf(2)->gameObject());
  // Back on the icon the player already had, so the pick equals the current one and there is
  // nothing to send.
  ui.Tap(*ItemOf(1)->gameObject());
  shop->HideNLockAni();
  // A few frames give a request sent by mistake the chance to show up before the check.
  Frames(5);
  EXPECT_TRUE(Sent(MessageID::Honor_Icon_Change).empty());
}

TEST_F(HonorShopTest, ARefusedPickIsPutBackOnTheGalleryAndTheTopBar) {
  // The client believes it owns icon 3; the server does not.
  Sync(OwnedIcons({1, 2, 3}));
  shop->Show();
  Frames(2);
  // The sync above makes icon 3 owned on the client, so it can be tapped. The sample server still
  // counts only 1, 2 and 4 as owned and refuses it.
  ui.Tap(*ItemOf(3)->gameObject());
  shop->HideNLockAni();
  Await(MessageID::Honor_Icon_Change, 1);
  // The change stays pending until the reply has been handled, so the restored values are read
  // only after this.
  ASSERT_TRUE(RunUntil([&] { return !shop->check_change(); }));
  EXPECT_EQ(shop->change_player_icon(), 1);
  EXPECT_EQ(shop->icon_current_honor->sprite(), "icon_profile_01");
  // The bar was first given icon 3 and then icon 1 again, so the last entry is the one that
  // counts.
  EXPECT_EQ(top_bar.back(), "icon_profile_01");
  EXPECT_TRUE(MarkedOn(1));
  EXPECT_EQ(UserDataManager::instance().game_data()->player_icon, 1);
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(OpenPopups()[0]->text_desc->text(), StringManager::FindUIString("TROPHY_ICON_NOT_OWNED"));
  EXPECT_TRUE(Logged("ack.error_code : 17"));
}

TEST_F(HonorShopTest, AnotherPlayersGalleryIsFetchedOncePerProfile) {
  const auto rival = Other(9101, 3);
  shop->Show(rival);
  Await(MessageID::Profile_inner_IconList, 1);
  // The flag is set on the profile when its list has arrived; waiting for the request alone would
  // read the grid too early.
  ASSERT_TRUE(RunUntil([&] { return rival->is_update_icon_list; }));
  Frames(2);
  EXPECT_EQ(Sent(MessageID::Profile_inner_IconList)[0]->getLong("user_id"), 9101);
  // The sample rival owns icons 1, 3 and 5.
  EXPECT_EQ(Order(), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_TRUE(ItemOf(2)->greyed());
  EXPECT_FALSE(ItemOf(1)->greyed());
  // Even an owned icon cannot be picked in another player's gallery, and the selection marker is
  // hidden there.
  EXPECT_FALSE(ItemOf(1)->btn_mounting_icon->interactable());
  EXPECT_FALSE(shop->tr_select_icon->activeSelf());
  EXPECT_EQ(shop->icon_current_honor->sprite(), "icon_profile_03");
  EXPECT_EQ(shop->txt_title->text(), StringManager::FindUIString("TROPHY_ICON_OTHER"));
  EXPECT_TRUE(std::filesystem::exists(ui.Screenshot("honor_shop_other")));
  // The same player again keeps the grid; the list is kept on the profile.
  ui.Tap("HonorShop/Panel/Close");
  shop->Show(rival);
  // This is a new profile object without a list but with the same user id, and still nothing is
  // fetched: the gallery recognises the player by id, not by object.
  shop->Show(Other(9101, 3));
  Frames(2);
  EXPECT_EQ(Sent(MessageID::Profile_inner_IconList).size(), 1u);
  // Another player: fetched anew.
  shop->Show(Other(9102, 1));
  Await(MessageID::Profile_inner_IconList, 2);
  EXPECT_EQ(Sent(MessageID::Profile_inner_IconList).size(), 2u);
  EXPECT_TRUE(Sent(MessageID::Honor_Icon_Change).empty());
}

TEST_F(HonorShopTest, AnUnreadableIconListClosesTheGalleryAndBringsBackTheScreenBeneath) {
  engine::GameObject* beneath = engine.CreateGameObject("ProfileBeneath");
  auto Refused = [](const MsgPackMessage&) { return ReplyJson::Refusal(5, "no"); };
  const std::vector<std::function<std::shared_ptr<MsgPackMessage>(const MsgPackMessage&)>> replies = {
      Refused,
      [](const MsgPackMessage&) { return ReplyJson::Pack(json::object()); },
      [](const MsgPackMessage&) { return ReplyJson::Pack(json{{"profile_iconList", 5}}); },
      [](const MsgPackMessage&) {
        // The reply has a record of the expected type under the right key, but its contents are
        // left as constructed, so there is no list to read.
        auto reply = ReplyJson::Pack(json::object());
        reply->put("profile_iconList", MsgPackValue::Record(std::make_shared<Profile_IconList>()));
        return reply;
      },
  };
  for (size_t i = 0; i < replies.size(); ++i) {
    game.SetAnswer(MessageID::Profile_inner_IconList, replies[i]);
    // Each case uses its own user id, 9200 to 9203, because showing the same player again would
    // keep the grid and send no request.
    const auto rival = Other(9200 + static_cast<int32_t>(i), 1);
    shop->Show(rival);
    beneath->SetActive(false);
    // The hidden object is pushed as the screen to turn back on, which the gallery has to do when
    // it closes itself.
    TurnOnManager::Push_UI(&beneath->transform());
    Await(MessageID::Profile_inner_IconList, i + 1);
    ASSERT_TRUE(RunUntil([&] { return !shop->gameObject()->activeSelf(); })) << i;
    EXPECT_TRUE(beneath->activeSelf()) << i;
    EXPECT_FALSE(rival->is_update_icon_list) << i;
    // The screen lock has to be gone after a failure as well, or the screen beneath would come
    // back under it.
    EXPECT_FALSE(UIScreenLock::instance()->gameObject()->activeSelf()) << i;
  }
}

TEST_F(HonorShopTest, IconsOrderByOwnershipThenDisplayOrderThenId) {
  // The comparison is a member that depends on whose gallery is open. Showing the own one first
  // makes the sample player's icons the owned set.
  shop->Show();
  RefHonorPlayerIcon a, b, c, d;
  a.id = 1;  // owned, no mission: 100
  b.id = 3;  // not owned
  b.set_show_sequence(1);
  c.id = 7;  // not owned, no mission: 700
  d.id = 6;
  d.set_show_sequence(1);
  const std::vector<std::tuple<RefHonorPlayerIcon*, RefHonorPlayerIcon*, bool>> cases = {
      {&a, &b, true},   // owned first whatever the order
      {&b, &a, false},
      {&b, &d, true},   // equal orders: by id
      {&d, &b, false},
      {&d, &c, true},   // 1 before id x 100 = 700
      {&c, &d, false},
  };
  // Each pair is checked in both directions, since sorting needs a strict order: exactly one of
  // the two may come first. For icons 3 and 6, both with order 1, the smaller id decides.
  for (const auto& [x, y, less] : cases) EXPECT_EQ(shop->CompareHonorIcon(x, y), less) << x->id << " " << y->id;
}

}  // namespace
}  // namespace achievetest
