// The profile screen on the sample server: the own profile from the account
// bar (hero rows, statistics, the best league, the castle information), a
// guild mate's profile with the actions of the viewer's role, the failures
// that close it, and the player quick menu of the friend list.

#include <filesystem>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "social/friends/FriendRecords.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "net/http/MessageID.h"
#include "refdata/strings/StringManager.h"
#include "social/SocialData.h"
#include "social/guild/GuildDataManager.h"
#include "social/guild/GuildDataManager_Client.h"
#include "social/guild/GuildTableRecords.h"
#include "tools/LobbyFixture.h"
#include "tools/sample_server/net/ReplyJson.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "refdata/league/RefLeague.h"
#include "ui/screens/collection/castle/UICastleInfo.h"
#include "ui/screens/collection/castle/UICastleInfo_Item.h"
#include "ui/screens/collection/castle/UISkillStatSlot.h"
#include "ui/screens/collection/detail/UICardInfo.h"
#include "ui/screens/match/friends/UIFriendshipMatch_Request.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/guild/UIFindGuild.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"
#include "ui/screens/social/profile/UIProfile_Info_Item.h"
#include "ui/screens/social/profile/UIProfile_CardInfo.h"
#include "ui/screens/social/profile/UIChallengeProfile.h"
#include "userdata/league/RankingRecords.h"
#include "userdata/league/SeasonProfiles.h"
#include "ui/screens/social/profile/UIProfile_UnitRow.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "userdata/cards/CardItem.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "userdata/UserDataManager.h"

namespace clienttest {
namespace {

constexpr int32_t kAnn = 9101;  // the leader
constexpr int32_t kBo = 9102;   // a plain member
constexpr int32_t kCy = 9103;   // a vice leader

class ProfileTest : public LobbyClientTest {
 protected:
  UIProfile& Profile() { return *UIProfile::instance(); }
  void Open(int32_t user_id, const std::string& name) {
    SocialHooks::Get().open_profile(user_id, name, 0, false);
    FramesUntil([&] { return Profile().cur_profile() != nullptr; }, 400, true);
  }
  static bool Toasted(const char* key) { return UIInform::instance()->Find(StringManager::FindUIString(key)) != nullptr; }
  static std::string Text(const engine::Text* text) { return text != nullptr ? text->text() : std::string(); }
  static bool Active(const engine::GameObject* o) { return o != nullptr && o->activeSelf(); }
  // The player joins the sample guild through its search.
  void JoinGuild() {
    UIMenu::instance()->OnBtnMenu(UIMenuPage::kSocial);
    FramesUntil([&] { return UIFindGuild::instance()->list_guild_ranker().size() == 2; }, 400, true);
    Driver().Tap("FindGuild/List/Content/GuildRow");
    FramesUntil([&] { return Showing("guild_info"); }, 400, true);
    Frames(40);
    Driver().Tap("Details/Main");
    FramesUntil([&] { return GuildScreenKit::MyGuildId() != 0; }, 400, true);
    Frames(10);
  }
  // The viewer's role in the guild, with its authorities.
  static void MyGrade(int32_t grade) {
    GuildDataManager_Client::instance().my_info()->grade = grade;
    GuildDataManager_Client::instance().RefreshAuthority();
  }
};

TEST_F(ProfileTest, TheAccountBarOpensTheOwnProfileWithItsHeroesAndStatistics) {
  EnterLobby(20);
  player.reset();
  Driver().Tap("UIAccount/CastleLevel");
  FramesUntil([&] { return Showing("profile"); }, 400, true);
  ASSERT_EQ(Requests(MessageID::Profile_View), 1);
  EXPECT_EQ(LastRequest(MessageID::Profile_View)->getLong("user_id"), 7001);
  EXPECT_EQ(Requests(MessageID::Profile_inner_ChallengeModeRecord), 1);
  UIProfile& p = Profile();
  EXPECT_TRUE(p.IsMyProfile());
  EXPECT_EQ(Text(p.txt_player_id), "7001");
  EXPECT_EQ(Text(p.txt_castle_level), "<size=18>Lv.</size>4");
  EXPECT_EQ(Text(p.txt_exp), "120/800");

  // Ten heroes and the random entry: no scrolling, six over five.
  ASSERT_EQ(p.hero_list().size(), 11u);
  EXPECT_FALSE(p.sr_hero_root->horizontal);
  EXPECT_EQ(p.tr_hero_parent[0]->childCount(), 6);
  EXPECT_EQ(p.tr_hero_parent[1]->childCount(), 5);
  EXPECT_EQ(p.hlg_hero_parent2->padding.left, 35);
  const UIProfile_Hero_Item* random = p.hero_list().front();
  EXPECT_EQ(random->RefID(), UIProfile_Hero_Item::kRandomHero);
  EXPECT_FALSE(random->button->interactable());
  for (const UIProfile_Hero_Item* item : p.hero_list()) {
    if (item->RefID() == 1008) {
      EXPECT_FALSE(item->grey());
      EXPECT_EQ(Text(item->txt_wins), "12");
    }
    if (item->RefID() == 1000) {
      EXPECT_TRUE(item->grey()) << "not owned, never played";
      EXPECT_EQ(Text(item->txt_wins), " - ");
    }
  }
  // The random hero's wins do not count.
  EXPECT_EQ(Text(p.txt_total_win_count), StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {"12"}));

  // Below the champion league the best league shows the best points of all
  // seasons, not the current ones.
  EXPECT_EQ(Text(p.txt_highest_score), "640");
  EXPECT_EQ(Text(p.txt_current_score), "320");
  ASSERT_EQ(p.info_items().size(), 4u);
  EXPECT_EQ(Text(p.info_items()[0]->txt_info_desc), "640");
  EXPECT_EQ(Text(p.info_items()[1]->txt_info_desc), StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {"3"}));
  EXPECT_EQ(Text(p.info_items()[2]->txt_info_desc), StringManager::MakeTimeString_FromFrame(612));
  EXPECT_TRUE(Text(p.info_items()[3]->txt_info_desc).starts_with("2/"));
  // No guild: its text, no guild buttons; the icons button in the friendly
  // match's place.
  EXPECT_EQ(Text(p.txt_guild_name), StringManager::FindUIString("CLAN_NOT_IN_A_CLAN"));
  for (engine::GameObject* button : p.tr_guild_btn) EXPECT_FALSE(Active(button));
  EXPECT_FALSE(Active(p.tr_btn_friendship_match));
  EXPECT_TRUE(Active(p.tr_btn_honor_shop));
  EXPECT_FALSE(Active(p.tr_edge_info_root));
  Driver().Screenshot("profile_own");

  // The honour-frame table: opened by its button, the opening touch let
  // through, the next touch down closes it; one entry per frame above the first.
  p.OnBtnDownEdgeInfo();
  ASSERT_TRUE(Active(p.tr_edge_info_root));
  EXPECT_EQ(p.edge_list().size(), 4u);  // the sample's edges 2 to 5
  p.OnTouchEvent(UITouchManager::touch_down);
  EXPECT_TRUE(Active(p.tr_edge_info_root));
  p.OnTouchEvent(UITouchManager::touch_down);
  EXPECT_FALSE(Active(p.tr_edge_info_root));

  Driver().Tap("UIProfile/Panel/CastleInfo");
  FramesUntil([&] { return Showing("castle_info"); }, 100);
  Frames(40);
  EXPECT_EQ(UICastleInfo::instance()->castle_level(), 4);
  // The town hall's return order draws its own picture, a source of the
  // sample's art, as the scan beside it does.
  {
    const UICastleInfo& info = *UICastleInfo::instance();
    ASSERT_FALSE(info.list_item().empty());
    const auto* hall = info.list_item().front()->GetComponent<UICastleInfo_Item>();
    ASSERT_TRUE(hall != nullptr && !hall->skill_slots().empty());
    const std::string& icon = hall->skill_slots()[0]->icon_skill->sprite();
    ASSERT_FALSE(icon.empty()) << "the return order's icon names no sprite";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PROJECT_DATA_DIR) / "art/src/lobby" / (icon + ".svg"))) << icon;
  }
  Driver().Screenshot("client_castle_info");
  Driver().Tap("CastleInfo/Panel/Close");
  FramesUntil([&] { return !Showing("castle_info"); }, 100);
  EXPECT_TRUE(Showing("profile"));
  // The castle level again closes the profile (the bar's button, under the
  // profile's backdrop here).
  UIAccount::instance()->OnBtnProfile();
  FramesUntil([&] { return !Showing("profile"); }, 100);
  EXPECT_TRUE(Showing("lobby"));
}

// A mate of the viewer's guild: the guild block, the role buttons by the
// viewer's role and the member's, the friendship match through the
// member's push token.
TEST_F(ProfileTest, AGuildMatesProfileOffersWhatTheViewersRoleAllows) {
  EnterLobby(10);
  player.reset();
  JoinGuild();
  UIProfile& p = Profile();
  struct Case {
    int32_t my_grade;
    int32_t user_id;
    bool promote;
    bool demote;
    const char* demote_title;
  };
  const Case cases[] = {
      {2, kBo, true, true, "PROFILE_GUILD_BANISH"},  // a vice leader over a plain member
      {2, kCy, false, false, nullptr},               // an equal role
      {2, kAnn, false, false, nullptr},              // a higher role
      {4, kBo, false, false, nullptr},               // a plain member has no authority
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user_id);
    MyGrade(c.my_grade);
    Open(c.user_id, "mate");
    FramesUntil([&] { return p.cur_guild_data() != nullptr; }, 400, true);
    EXPECT_EQ(Text(p.txt_guild_name), "Iron Owls");
    EXPECT_TRUE(Active(p.tr_guild_btn[0]));
    EXPECT_EQ(Active(p.tr_guild_btn[1]), c.promote);
    EXPECT_EQ(Active(p.tr_guild_btn[2]), c.demote);
    EXPECT_FALSE(Active(p.tr_guild_btn[3])) << "a guild member is not invited";
    if (c.demote_title != nullptr) {
      EXPECT_EQ(Text(p.txt_demote_btn_title), StringManager::FindUIString(c.demote_title));
    }
    p.OnClose();
    Frames(2);
  }
  // A vice leader's profile with its rank: the champion league.
  MyGrade(2);
  Open(kCy, "Cy");
  EXPECT_EQ(Text(p.txt_highest_score), RefLeague::GetChampionsLeaguePointString(p.txt_highest_score->fontSize() - 10, 3));
  // Its current league shows ranks: none yet.
  EXPECT_EQ(Text(p.txt_current_score), "<size=30>-</size>");
  EXPECT_FALSE(Active(p.win_icon[0]->gameObject()));
  // The experience line follows the castle shown, not the viewer's.
  EXPECT_EQ(Text(p.txt_exp), "5,200/6,240");
  ASSERT_TRUE(Active(p.tr_root_grade));
  EXPECT_EQ(Text(p.txt_user_grade), StringManager::FindUIString("Operator"));
  p.OnClose();
  Frames(2);

  // Banishing the plain member: one request naming them, then the profile closes.
  Open(kBo, "Bo");
  FramesUntil([&] { return Active(p.tr_guild_btn[2]); }, 400, true);
  Driver().Screenshot("profile_guild_mate");
  p.OnBtnDemolition();
  TapPopupButton(StringManager::FindUIString("POPUP_COMMON_BUTTON_YES"));
  FramesUntil([&] { return Requests(MessageID::Guild_Leave_Ban) == 1; }, 400, true);
  EXPECT_EQ(LastRequest(MessageID::Guild_Leave_Ban)->getLong("target_user_id"), kBo);
  FramesUntil([&] { return !p.gameObject()->activeSelf(); }, 400, true);

  // A mate whose push token is known gets the friendly match, as a guild mate.
  SocialData::guild_data_manager().GetGuildMember(kAnn)->firebase_token = "token-ann";
  Open(kAnn, "Ann");
  ASSERT_TRUE(Active(p.tr_btn_friendship_match));
  EXPECT_FALSE(Active(p.tr_btn_honor_shop));
  EXPECT_TRUE(p.my_guild_member());
  p.OnBtnFriendShipMatch();
  UIFriendshipMatch_Request* request = UIFriendshipMatch_Request::instance();
  FramesUntil([&] { return request->gameObject()->activeSelf(); }, 50);
  ASSERT_NE(request->_friend_shard_data, nullptr);
  EXPECT_EQ(request->_friend_shard_data->firebase_token, "token-ann");
  EXPECT_EQ(request->_friend_user_id, kAnn);
  EXPECT_EQ(request->MatchType(), 5);
}

// Each of these ends in the toast, the screen hidden and nothing shown.
TEST_F(ProfileTest, AProfileThatCannotLoadToastsAndCloses) {
  EnterLobby(10);
  player.reset();
  struct Case {
    const char* what;
    int32_t user_id;
    bool refuse_challenge;
  };
  const Case cases[] = {{"no such player", 4242, false}, {"no challenge record", kBo, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.refuse_challenge) {
      server->answers().SetOverride(MessageID::Profile_inner_ChallengeModeRecord, [](const MsgPackMessage&) {
        return ReplyJson::Pack(nlohmann::ordered_json{{"sync_data", nlohmann::ordered_json::object()}});
      });
    }
    UIInform::instance()->RemoveAllActivateItem();
    SocialHooks::Get().open_profile(c.user_id, "someone", 0, false);
    FramesUntil([&] { return Toasted("PROFILE_LOAD_FAIL"); }, 400, true);
    EXPECT_FALSE(Profile().gameObject()->activeSelf());
    EXPECT_EQ(Profile().cur_profile(), nullptr);
  }
}

// The quick menu follows its row; it closes within a tenth of a second once
// the row leaves the list's view, and when the profile opens meanwhile.
TEST_F(ProfileTest, TheQuickMenuFollowsItsRowAndClosesOutsideItsView) {
  EnterLobby(10);
  player.reset();
  UIProfileMenu& menu = *UIProfileMenu::instance();
  engine::GameObject* ui_root = UIMenu::instance()->gameObject()->parent();
  while (ui_root->parent() != nullptr) ui_root = ui_root->parent();
  engine::GameObject& view = *WidgetSamples::Rect("TestList", ui_root, {0, 0}, {400, 400});
  view.AddComponent<engine::RectMask2D>();
  engine::GameObject& row = *WidgetSamples::Rect("Row", &view, {0, 0}, {100, 60});
  auto* row_rect = row.GetComponent<engine::RectTransform>();

  menu.Show(row_rect, kBo, 7, "Bo", 0, false, UIProfileMenu::DEFAULT);
  EXPECT_EQ(Text(menu.txt_name), "<size=16><i><color=#704211>Lv.7</color></i></size> Bo");
  EXPECT_FALSE(menu.menu_friendship_match->activeSelf()) << "not a friend";
  EXPECT_EQ(menu.viewport_mask(), view.GetComponent<engine::RectTransform>());
  Frames(10);
  ASSERT_TRUE(menu.gameObject()->activeSelf());
  EXPECT_EQ(menu.transform().position(), row.transform().position());
  row_rect->SetAnchoredPosition({0, 600});  // scrolled out of the view
  Frames(static_cast<int>(UIProfileMenu::kCheckInterval / ClientSession::kFrameSeconds) + 2);
  EXPECT_FALSE(menu.gameObject()->activeSelf());

  // A row without a player: the entries only close the menu.
  row_rect->SetAnchoredPosition({0, 0});
  menu.Show(row_rect, 0, 1, "", 0, true, UIProfileMenu::DEFAULT);
  menu.OnBtnFriendShipBattle();
  EXPECT_TRUE(menu.gameObject()->activeSelf()) << "the friendly entry does nothing without a player";
  menu.OnBtnProfile();
  EXPECT_FALSE(menu.gameObject()->activeSelf());
  EXPECT_FALSE(Profile().gameObject()->activeSelf());

  // A friend without a shard record: the toast with -1.
  menu.Show(row_rect, kBo, 7, "Bo", 0, true, UIProfileMenu::DEFAULT);
  menu.OnBtnFriendShipBattle();
  EXPECT_TRUE(UIInform::instance()->Find(StringManager::FormatUIString("FRIENDSHIP_MATCH_ERROR_SERVER_ERROR", {"-1"})) != nullptr);
  EXPECT_FALSE(UIFriendshipMatch_Request::instance()->gameObject()->activeSelf());

  // The own row opens the own profile; an open profile closes the menu.
  menu.Show(row_rect, 7001, 4, "Sample Player", 0, false, UIProfileMenu::UIRANKING);
  Driver().Screenshot("profile_quick_menu");
  menu.OnBtnProfile();
  FramesUntil([&] { return Showing("profile"); }, 400, true);
  EXPECT_TRUE(Profile().IsMyProfile());
  menu.Show(row_rect, kBo, 7, "Bo", 0, false, UIProfileMenu::DEFAULT);
  Frames(static_cast<int>(UIProfileMenu::kCheckInterval / ClientSession::kFrameSeconds) + 2);
  EXPECT_FALSE(menu.gameObject()->activeSelf());
}

// The card page of a profile: the shown player's other cards, the castle
// cards at the castle's level among them, then the cards they lack, greyed;
// a castle card opens the castle information, closing the page shows the
// profile again.
TEST_F(ProfileTest, TheCardPageListsTheOwnedCardsThenTheMissingOnesGreyed) {
  EnterLobby(10);
  player.reset();
  Open(kBo, "Bo");
  Driver().Tap("UIProfile/Panel/Cards");
  UIProfile_CardInfo& cards = *UIProfile_CardInfo::instance();
  FramesUntil([&] { return Showing("profile_cards"); }, 100);
  EXPECT_FALSE(Profile().gameObject()->activeSelf()) << "set aside under the page";
  EXPECT_EQ(cards.hero_items().size(), 11u);
  for (const UIProfile_Hero_Item* item : cards.hero_items()) EXPECT_EQ(item->init_type, UIProfile_Hero_Item::UIPROFILE_CARDINFO);
  const auto& items = cards.unit_items();
  // Bo holds 100 and 102; the town hall, mine and camp come at castle level 7.
  ASSERT_GE(items.size(), 5u);
  const int32_t owned_ids[] = {1, 3, 5, 100, 102};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(items[i]->card()->ref_id, owned_ids[i]) << i;
    EXPECT_FALSE(items[i]->gray()) << i;
  }
  EXPECT_EQ(items[0]->card()->level, 7);
  const UIProfile_CardInfo::CompareCard before;
  for (size_t i = 5; i < items.size(); ++i) {
    const RefActor* row = RefDataManager::GetRefData<RefActor>(items[i]->card()->ref_id);
    EXPECT_TRUE(items[i]->gray());
    EXPECT_GE(row->tier, 1) << row->id;
    EXPECT_LT(row->unlock_league_ref_id, 99) << row->id;
    if (i > 5) {
      EXPECT_TRUE(before(items[i - 1]->card(), items[i]->card())) << "by type, tier, id";
    }
    EXPECT_NE(row->id, 100);
  }
  Frames(2);
  Driver().Screenshot("profile_card_info");

  items[0]->OnBtnClick();
  FramesUntil([&] { return Showing("castle_info"); }, 100);
  EXPECT_EQ(UICastleInfo::instance()->castle_level(), 7) << "the shown castle's level";
  UICastleInfo::instance()->OnClose();
  FramesUntil([&] { return Showing("profile_cards"); }, 100);
  cards.OnBtnClose();
  FramesUntil([&] { return Showing("profile"); }, 100);
  EXPECT_TRUE(cards.unit_items().empty());

  // The row widget over a part of a card list: slots past the list's end
  // hide, cards not held are greyed.
  engine::GameObject* row_object = WidgetSamples::Rect("TestRow", cards.gameObject(), {0, 0}, {600, 100});
  auto* row = row_object->AddComponent<UIProfile_UnitRow>();
  engine::GameObject* slot = WidgetSamples::Rect("Slot", row_object, {0, 0}, {100, 100});
  row->slot_source = slot->AddComponent<UIProfile_UnitRow_Item>();
  std::vector<std::shared_ptr<CardItem>> list;
  for (int32_t i = 0; i < 12; ++i) list.push_back(std::make_shared<CardItem>(100 + i, 1));
  row->Setup(list, 10, 5, {110});
  ASSERT_EQ(row->slots.size(), 5u);
  EXPECT_EQ(row->slots[0]->card()->ref_id, 110);
  EXPECT_EQ(row->slots[1]->card()->ref_id, 111);
  EXPECT_FALSE(row->slots[0]->gray());
  EXPECT_TRUE(row->slots[1]->gray()) << "not held";
  for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(row->slots[i]->gameObject()->activeSelf()) << i;
  EXPECT_EQ(row->FindItem(111), row->slots[1]);
  EXPECT_EQ(row->FindItem(list[10].get()), row->slots[0]);
  EXPECT_EQ(row->FindItem(104), nullptr);
}

// A hero on the profile and a card on its card page, tapped as a player
// does (each is a copy of its row's template), open the card detail on
// that card with the pictures its actor row names.
TEST_F(ProfileTest, ATappedHeroOrCardOpensItsDetailWithItsPictures) {
  EnterLobby(10);
  player.reset();
  Open(kBo, "Bo");
  const UIProfile_Hero_Item* hero = Profile().hero_list()[1];
  ASSERT_NE(hero->RefID(), UIProfile_Hero_Item::kRandomHero);
  Driver().Tap(*hero->gameObject());
  FramesUntil([&] { return Showing("card_detail"); }, 100, true);
  UICardInfo& info = *UICardInfo::instance();
  ASSERT_EQ(info.GetSelectedCardItem()->ref_id, hero->RefID());
  const RefActor* hero_row = RefDataManager::GetRefData<RefActor>(hero->RefID());
  EXPECT_EQ(Text(info.unit_name), StringManager::GetName(hero->RefID()));
  EXPECT_FALSE(Active(info.unit_img->gameObject()));
  EXPECT_TRUE(Active(info.img_skill_icon->gameObject()));
  EXPECT_EQ(info.img_skill_icon->sprite(), hero_row->skill_icon);
  EXPECT_FALSE(info.unit_type->sprite().empty());
  info.OnClose();
  FramesUntil([&] { return !Showing("card_detail"); }, 100, true);

  Driver().Tap("UIProfile/Panel/Cards");
  FramesUntil([&] { return Showing("profile_cards"); }, 100, true);
  const UIProfile_UnitRow_Item* archer = nullptr;
  for (const UIProfile_UnitRow_Item* item : UIProfile_CardInfo::instance()->unit_items()) {
    if (item->card()->ref_id == 102) archer = item;
  }
  ASSERT_NE(archer, nullptr);
  Driver().Tap(*archer->gameObject());
  FramesUntil([&] { return Showing("card_detail"); }, 100, true);
  ASSERT_EQ(info.GetSelectedCardItem()->ref_id, 102);
  const RefActor* row = RefDataManager::GetRefData<RefActor>(102);
  EXPECT_EQ(Text(info.unit_name), StringManager::GetName(102));
  EXPECT_TRUE(Active(info.unit_portrait->gameObject()));
  EXPECT_EQ(info.unit_portrait->sprite(), row->image);
  EXPECT_FALSE(info.unit_type->sprite().empty());
}

// The challenge record from a profile: one entry per hero with its best
// time, the plays counted, the season entries from their snapshots; its
// close shows the profile again.
TEST_F(ProfileTest, TheChallengeRecordListsEachHerosBestAndTheSeasonLineUps) {
  EnterLobby(10);
  player.reset();
  Open(kCy, "Cy");
  Driver().Tap("UIProfile/Panel/Challenge");
  UIChallengeProfile& record = *UIChallengeProfile::instance();
  FramesUntil([&] { return Showing("challenge_record"); }, 100);
  EXPECT_EQ(Requests(MessageID::Profile_inner_ChallengeModeRecord), 1) << "loaded with the profile";
  ASSERT_EQ(record.heroes().size(), 3u);
  EXPECT_EQ(Text(record.txt_all_challenge_count), StringManager::FormatUIString("PROFILE_CHALLENGE_TRY", {"61"}));
  for (const UIChallengeProfileHeroItem* item : record.heroes()) {
    if (item->hero_id == 1006) {
      EXPECT_EQ(Text(item->txt_score), StringManager::MakeTimeString_FromFrame(3120));
    }
    EXPECT_FALSE(item->empty_dot->activeSelf());
  }
  // No snapshots: both season entries empty, without a hero.
  for (const UIChallengeProfileHeroItem* season : record.array_season_record) {
    EXPECT_TRUE(season->empty_dot->activeSelf());
    EXPECT_FALSE(season->hero_icon->gameObject()->activeSelf());
  }
  // A line-up without the seer spell and the town hall; a snapshot without
  // a rank shows the empty mark with its hero.
  SnapShotData_Challenge played;
  played.challenge_hero = std::make_shared<ActorHero>();
  played.challenge_hero->actor = 1006;
  played.challenge_rank = 3;
  played.challenge_time = 600;
  played.challenge_cardlist = std::vector<int32_t>{407, 1, 100, 102};
  UIChallengeProfileHeroItem& first = *record.array_season_record[0];
  first.SetUp(played);
  EXPECT_EQ(first.shown_units(), 2);
  EXPECT_EQ(Text(first.txt_rank), RefLeague::GetChampionsLeaguePointString(10, 3));
  EXPECT_FALSE(first.empty_dot->activeSelf());
  played.challenge_rank = -1;
  UIChallengeProfileHeroItem& second = *record.array_season_record[1];
  second.SetUp(played);
  EXPECT_TRUE(second.empty_dot->activeSelf());
  EXPECT_TRUE(second.hero_icon->gameObject()->activeSelf());
  EXPECT_EQ(second.hero_id, 1006);
  Frames(2);
  Driver().Screenshot("profile_challenge_record");
  record.OnClose();
  FramesUntil([&] { return Showing("profile"); }, 100);
}

}  // namespace
}  // namespace clienttest
