/*
 * Builds the object trees of the profile screen, its card page, the challenge record and the quick
 * menu in code, and stores the widgets made in the fields of the screen components.
 * BuildProfileScreens is the entry: it runs one builder per screen under the same root, then moves
 * the new children to the index it read before building. The three full screens start from a
 * PopupLayer, put their component on the parent of the returned panel and fill it in; the profile
 * does so through one helper per section. Creation order matters, as it sets the sibling order.
 * Button callbacks hold plain pointers or references to their component, so that component has to
 * live as long as its buttons.
 */
#include "ui/screens/social/profile/ProfileSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/profile/UIChallengeProfile.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfileMenu.h"
#include "ui/screens/social/profile/UIProfile_CardInfo.h"
#include "ui/screens/social/profile/UIProfile_UnitRow.h"
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"
#include "ui/screens/social/profile/UIProfile_Info_Item.h"

namespace ProfileSamples {
namespace {

using GuildSampleParts::Box;
using GuildSampleParts::Label;
using GuildSampleParts::Rect;
using GuildSampleParts::Tap;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRow{0.22f, 0.25f, 0.33f, 1.0f};
// Shared by the hero items and the rows that hold them. Two rows of 150 centred at 82 and -82
// leave a gap of 14 and span 314, which fits the 330 high hero viewports.
constexpr Vector2f kHeroSize{120, 150};

engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  return Box(name, parent, at, size, kWhite);
}

// An honour frame of its own over an icon: hiding the frame keeps the icon.
UICardHeroEdge* Edge(engine::GameObject* parent, Vector2f at, Vector2f size) {
  // The frame is 14 larger than the icon both ways and sits at the same position: a 100 x 100 icon
  // gets a 114 x 114 frame. The component and its animator share this object, while the frame
  // image is a child of it.
  engine::GameObject* o = Rect("Edge", parent, at, {size.x + 14, size.y + 14});
  auto* edge = o->AddComponent<UICardHeroEdge>();
  edge->icon_hero_edge = Picture("Frame", o, {0, 0}, {size.x + 14, size.y + 14});
  edge->ani_hero_edge = o->AddComponent<engine::Animator>();
  return edge;
}

// One hero entry, used as the template of the hero lists and of the honour frame table. Icon and
// frame get the same position and size, so a change to one has to be made to the other. The frame
// comes after the icon to be the later sibling.
UIProfile_Hero_Item* HeroItem(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* o = Rect(name, parent, {0, 0}, kHeroSize);
  auto* item = o->AddComponent<UIProfile_Hero_Item>();
  item->img_icon = Picture("Icon", o, {0, 15}, {100, 100});
  item->ui_hero_edge = Edge(o, {0, 15}, {100, 100});
  item->txt_level = Label("Level", o, {0, -48}, {120, 28}, 20);
  item->txt_wins = Label("Wins", o, {0, -70}, {120, 26}, 20);
  o->AddComponent<engine::RaycastTarget>();
  item->button = o->AddComponent<engine::Button>();
  // The listener keeps a plain pointer to the item. Both sit on the same object, so a click can't
  // reach an item that was destroyed apart from its button.
  item->button->AddListener([item] { item->OnBtnClick(); });
  return item;
}

// A horizontal strip as high as one hero item, centred at `y`. Forced expansion is off in both
// directions, so a row with few heroes isn't spread over its full width.
engine::GameObject* Row(engine::GameObject* parent, const std::string& name, float y, float width) {
  engine::GameObject* row = Rect(name, parent, {0, y}, {width, kHeroSize.y});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8;
  layout->padding.left = 5;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  return row;
}

UIProfile_Info_Item* InfoItem(engine::GameObject* parent) {
  engine::GameObject* o = Box("Info", parent, {0, 0}, {900, 64}, kRow)->gameObject();
  auto* item = o->AddComponent<UIProfile_Info_Item>();
  // The icons overlap in a pile: 50 wide with a step of 14, they stand at -420, -406, -392 and so
  // on. The count comes from the component's array, so a larger array gets its extra icons here
  // without another change.
  for (size_t i = 0; i < item->icons_info.size(); ++i) {
    item->icons_info[i] = Picture("Icon" + std::to_string(i), o, {-420.0f + 14.0f * static_cast<float>(i), 0}, {50, 50});
  }
  item->txt_info_title = Label("Title", o, {-200, 0}, {340, 50}, 26);
  item->icon_point = Picture("Point", o, {110, 0}, {44, 44});
  item->txt_info_desc = Label("Desc", o, {290, 0}, {300, 50}, 28);
  return item;
}

void Header(UIProfile& p, engine::GameObject* panel) {
  Label("Title", panel, {0, 790}, {600, 70}, 42, "Profile");
  // Capturing the reference parameter by reference binds to the UIProfile itself, not to this
  // function's parameter. The callback therefore stays valid after Header returns, for as long as
  // the component lives.
  Tap("Close", panel, {440, 790}, {90, 80}, [&p] { p.OnClose(); }, "X");
  p.icon_honor = Picture("PlayerIcon", panel, {-390, 640}, {130, 130});
  p.txt_castle_level = Label("CastleLevel", panel, {-390, 545}, {160, 44}, 30);
  p.txt_my_name = Label("Name", panel, {-60, 670}, {440, 56}, 38);
  p.txt_player_id = Label("PlayerId", panel, {-60, 615}, {440, 40}, 24);
  p.tr_root_grade = Box("Grade", panel, {320, 650}, {220, 70}, kRow)->gameObject();
  p.img_user_grade = Picture("Icon", p.tr_root_grade, {-75, 0}, {56, 56});
  p.txt_user_grade = Label("Name", p.tr_root_grade, {30, 0}, {150, 50}, 24);
  engine::GameObject* exp = Box("Exp", panel, {-60, 555}, {440, 36}, kRow)->gameObject();
  // Two units smaller than its trough on each side (436 x 32 in 440 x 36), which leaves a rim. The
  // text is made after the gauge so that the fill doesn't cover it.
  p.gauge_exp = Box("Gauge", exp, {0, 0}, {436, 32}, {0.35f, 0.75f, 0.4f, 1});
  p.txt_exp = WidgetSamples::Outlined(Label("Text", exp, {0, 0}, {436, 32}, 22));
}

void Leagues(UIProfile& p, engine::GameObject* panel) {
  engine::GameObject* row = Box("League", panel, {0, 440}, {940, 120}, kRow)->gameObject();
  // Same overlapping pile as in InfoItem, here with a step of 16: -400, -384, -368. win_icon[0]
  // below belongs to the current score and win_icon[1] to the best one.
  for (size_t i = 0; i < p.icon_current_league.size(); ++i) {
    p.icon_current_league[i] = Picture("League" + std::to_string(i), row, {-400.0f + 16.0f * static_cast<float>(i), 0}, {90, 90});
  }
  p.win_icon[0] = Picture("PointIcon", row, {-250, 0}, {50, 50});
  p.txt_current_score = Label("Current", row, {-130, 0}, {200, 60}, 34);
  Label("BestCaption", row, {80, 30}, {200, 40}, 22, "Best");
  p.win_icon[1] = Picture("BestIcon", row, {80, -20}, {44, 44});
  p.txt_highest_score = Label("Best", row, {260, 0}, {300, 60}, 34);
}

void Guild(UIProfile& p, engine::GameObject* panel) {
  engine::GameObject* row = Box("Guild", panel, {0, 300}, {940, 120}, kRow)->gameObject();
  p.icon_guild_flag_back = Picture("FlagBack", row, {-410, 0}, {90, 90});
  // A child of the flag's back, so it moves with it and disappears with it. RefreshGuildInfo can
  // still hide the symbol alone.
  p.icon_guild_flag_symbol = Picture("FlagSymbol", p.icon_guild_flag_back->gameObject(), {0, 0}, {70, 70});
  p.txt_guild_name = Label("Name", row, {-220, 0}, {260, 56}, 30);
  const char* names[4] = {"GuildInfo", "Promote", "Demote", "Invite"};
  const char* captions[4] = {"Guild", "Promote", "", "Invite"};
  // The index ties name, caption, handler and tr_guild_btn slot together, and RefreshGuildBtn
  // relies on the same order: 0 guild info, 1 promote, 2 demote or banish, 3 invite. Reordering
  // the arrays means changing both places. The centres fall at -20, 110, 240 and 370, so buttons
  // of 120 have gaps of 10.
  for (int i = 0; i < 4; ++i) {
    UIProfile* self = &p;
    // Both captures are by value: `i` is gone by the time of a click, and a reference to it would
    // dangle.
    engine::Button* button = Tap(names[i], row, {-20.0f + 130.0f * static_cast<float>(i), 0}, {120, 80}, [self, i] {
      if (i == 0) self->OnBtnGuildInfo();
      if (i == 1) self->OnBtnAdvancement();
      if (i == 2) self->OnBtnDemolition();
      if (i == 3) self->OnBtnInvitation();
    }, captions[i]);
    p.tr_guild_btn[static_cast<size_t>(i)] = button->gameObject();
  }
  // Kept in a field of its own because RefreshGuildBtn rewrites it: the same button demotes one
  // member and banishes another.
  p.txt_demote_btn_title = Label("Label", p.tr_guild_btn[2], {0, 0}, {116, 70}, 22);
}

void Heroes(UIProfile& p, engine::GameObject* panel) {
  p.txt_total_win_count = Label("TotalWins", panel, {0, 200}, {600, 44}, 28);
  p.tr_scroll_view = Rect("Heroes", panel, {0, 40}, {960, 330});
  p.tr_scroll_view->AddComponent<engine::RaycastTarget>();
  // Clips the rows to the viewport. The scrolled content has to be a child of this object for that
  // to work, and with vertical scrolling off the two rows move sideways together.
  p.tr_scroll_view->AddComponent<engine::RectMask2D>();
  p.sr_hero_root = p.tr_scroll_view->AddComponent<engine::ScrollRect>();
  p.sr_hero_root->vertical = false;
  engine::GameObject* content = Rect("Content", p.tr_scroll_view, {0, 0}, {960, 330});
  p.sr_hero_root->content = content->GetComponent<engine::RectTransform>();
  p.tr_hero_parent[0] = Row(content, "Row0", 82, 960);
  p.tr_hero_parent[1] = Row(content, "Row1", -82, 960);
  // The layout that Row has just added to the second row, so this lookup depends on Row keeping a
  // HorizontalLayoutGroup there.
  p.hlg_hero_parent2 = p.tr_hero_parent[1]->GetComponent<engine::HorizontalLayoutGroup>();
  // The template hangs on the panel and not on a row, so that the row layouts don't give it a
  // place among the real heroes.
  p.hero_item_source = HeroItem(panel, "HeroItem");
}

void Statistics(UIProfile& p, engine::GameObject* panel) {
  // Room for four rows of 72, each being an InfoItem of 64 plus the spacing of 8. Four items and
  // three gaps take 280 of the 288.
  p.tr_info_parent_root = Rect("Statistics", panel, {0, -290}, {900, 4 * 72});
  auto* column = p.tr_info_parent_root->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 8;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  p.info_item_source = InfoItem(panel);
}

// A panel laid over the hero list: at the same centre and 360 high, it covers the 330 high
// viewport. Its raycast target is there to take touches on the panel instead of the heroes
// beneath.
void EdgeTable(UIProfile& p, engine::GameObject* panel) {
  p.tr_edge_info_root = Box("EdgeTable", panel, {0, 40}, {960, 360}, {0.08f, 0.08f, 0.12f, 0.97f})->gameObject();
  p.tr_edge_info_root->AddComponent<engine::RaycastTarget>();
  Label("Title", p.tr_edge_info_root, {0, 145}, {600, 44}, 28, "Honour frames and the wins they take");
  p.content_root_edge_info = Rect("Content", p.tr_edge_info_root, {0, -20}, {940, kHeroSize.y});
  auto* layout = p.content_root_edge_info->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8;
  layout->childForceExpandWidth = false;
  // Unlike hero_item_source, this template sits inside the row it serves, so it takes a place in
  // the layout for as long as it is active.
  p.edge_hero_item_source = HeroItem(p.content_root_edge_info, "EdgeItem");
  Tap("Close", p.tr_edge_info_root, {430, 145}, {70, 60}, [&p] { p.OnBtnUpEdgeInfo(); }, "X");
}

void Buttons(UIProfile& p, engine::GameObject* panel) {
  UIProfile* self = &p;
  const float y1 = -560;
  const float y2 = -690;
  engine::Button* castle = Tap("CastleInfo", panel, {-330, y1}, {290, 100}, [self] { self->OnBtnCastleInfo(); }, "Castle");
  p.tr_new_skill_noti = Box("NewSkill", castle->gameObject(), {130, 40}, {30, 30}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  Tap("Challenge", panel, {0, y1}, {290, 100}, [self] { self->OnBtnChallengeRecord(); }, "Challenge");
  Tap("Season", panel, {330, y1}, {290, 100}, [self] { self->OnBtnPreviousSeasonInfo(); }, "Last season");
  Tap("BattleLog", panel, {-330, y2}, {290, 100}, [self] { self->OnBtnBattleLog(); }, "Battles");
  Tap("Cards", panel, {0, y2}, {290, 100}, [self] { self->OnBtnCardInfo(); }, "Cards");
  // This button and the honour shop button occupy the same spot. Both objects are stored so that
  // the screen can switch them separately; if both were active, the later sibling would lie over
  // the other.
  p.tr_btn_friendship_match =
      Tap("FriendshipMatch", panel, {330, y2}, {290, 100}, [self] { self->OnBtnFriendShipMatch(); }, "Friendly match")->gameObject();
  p.tr_btn_honor_shop = Tap("HonorShop", panel, {330, y2}, {290, 100}, [self] { self->OnBtnHonorShop(); }, "Icons")->gameObject();
  Tap("EdgeInfo", panel, {440, 200}, {90, 60}, [self] { self->OnBtnDownEdgeInfo(); }, "?");
  // Made after the buttons and the earlier sections, so it lies over them. EdgeTable runs after
  // this and lands above it.
  p.tr_loading = Box("Loading", panel, {0, 0}, {400, 120}, {0, 0, 0, 0.8f})->gameObject();
  Label("Label", p.tr_loading, {0, 0}, {380, 100}, 34, "Loading...");
}

UIProfile* BuildProfile(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  // PopupLayer hands back the inner panel and fills `background`. The component goes on the
  // panel's parent, so hiding the screen's object takes the whole layer with it and not just the
  // panel.
  engine::GameObject* panel = GuildSampleParts::PopupLayer("UIProfile", ui_root, {1000, 1700}, &background);
  auto* profile = panel->parent()->AddComponent<UIProfile>();
  profile->background = background;
  Header(*profile, panel);
  Leagues(*profile, panel);
  Guild(*profile, panel);
  Heroes(*profile, panel);
  Statistics(*profile, panel);
  Buttons(*profile, panel);
  // Last on purpose: the table shares the area of the hero list and has to be a later sibling to
  // cover it.
  EdgeTable(*profile, panel);
  return profile;
}

// The size equals the cellSize of the grid in BuildCardInfo, and the icon and label offsets are
// laid out for it. Change the two together.
UIProfile_UnitRow_Item* UnitItem(engine::GameObject* parent) {
  engine::GameObject* o = Rect("UnitItem", parent, {0, 0}, {104, 136});
  auto* item = o->AddComponent<UIProfile_UnitRow_Item>();
  item->img_icon = Picture("Icon", o, {0, 14}, {100, 100});
  item->txt_level = Label("Level", o, {0, -52}, {104, 30}, 20);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>()->AddListener([item] { item->OnBtnClick(); });
  return item;
}

UIProfile_CardInfo* BuildCardInfo(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = GuildSampleParts::PopupLayer("UIProfile_CardInfo", ui_root, {1000, 1700}, &background);
  auto* screen = panel->parent()->AddComponent<UIProfile_CardInfo>();
  screen->background = background;
  Label("Title", panel, {0, 790}, {600, 70}, 42, "Cards");
  Tap("Close", panel, {440, 790}, {90, 80}, [screen] { screen->OnBtnClose(); }, "X");
  engine::GameObject* heroes = Rect("Heroes", panel, {0, 560}, {960, 330});
  heroes->AddComponent<engine::RaycastTarget>();
  heroes->AddComponent<engine::RectMask2D>();
  screen->sr_hero_root = heroes->AddComponent<engine::ScrollRect>();
  screen->sr_hero_root->vertical = false;
  engine::GameObject* content = Rect("Content", heroes, {0, 0}, {960, 330});
  screen->sr_hero_root->content = content->GetComponent<engine::RectTransform>();
  // Same two-row arrangement as in Heroes: a masked viewport, a sideways scroll and rows at 82 and
  // -82.
  screen->tr_hero_parent[0] = Row(content, "Row0", 82, 960);
  screen->tr_hero_parent[1] = Row(content, "Row1", -82, 960);
  screen->hlg_hero_parent2 = screen->tr_hero_parent[1]->GetComponent<engine::HorizontalLayoutGroup>();
  screen->hero_item_source = HeroItem(panel, "HeroItem");
  screen->tr_unit_parent = Rect("Units", panel, {0, -260}, {940, 1100});
  auto* grid = screen->tr_unit_parent->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {104, 136};
  grid->spacing = {12, 12};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // Eight cells of 104 and seven gaps of 12 take 916 of the 940 wide parent; a ninth column
  // wouldn't fit.
  grid->constraintCount = 8;
  screen->unit_item_source = UnitItem(panel);
  screen->tr_skill_new_noti = Box("NewSkill", panel, {0, 0}, {30, 30}, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  return screen;
}

// Two looks for one component. With `season` it is a 900 x 170 bar with the hero at the left and a
// rank and cards beside it; without, a 200 x 220 tile with the score under the hero.
UIChallengeProfileHeroItem* ChallengeItem(engine::GameObject* parent, const std::string& name, Vector2f at, bool season) {
  engine::GameObject* o = Box(name, parent, at, {season ? 900.0f : 200.0f, season ? 170.0f : 220.0f}, kRow)->gameObject();
  auto* item = o->AddComponent<UIChallengeProfileHeroItem>();
  const float x = season ? -370.0f : 0.0f;
  item->hero_icon = Picture("Hero", o, {x, season ? 0.0f : 30.0f}, {110, 110});
  item->ui_hero_edge = Edge(o, {x, season ? 0.0f : 30.0f}, {110, 110});
  item->txt_score = Label("Score", o, {season ? -200.0f : 0.0f, season ? 30.0f : -60.0f}, {180, 40}, 28);
  item->empty_dot = Box("Empty", o, {x, season ? -70.0f : -60.0f}, {30, 30}, {0.6f, 0.6f, 0.6f, 1})->gameObject();
  // A tile ends here, so txt_rank, tr_icon_root and icon_unit_source stay null. The component's
  // show and hide helpers skip null, which lets SetupAllScore and EmptyData run on a tile too.
  if (!season) return item;
  item->txt_rank = Label("Rank", o, {-200, -30}, {180, 40}, 26);
  item->tr_icon_root = Rect("Cards", o, {170, 0}, {520, 80});
  auto* row = item->tr_icon_root->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 6;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  // Sits in the card row itself because SetUp uses it as the first card as well as the source of
  // the copies.
  item->icon_unit_source = Picture("Card", item->tr_icon_root, {0, 0}, {60, 60});
  return item;
}

UIChallengeProfile* BuildChallenge(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = GuildSampleParts::PopupLayer("UIChallengeProfile", ui_root, {1000, 1500}, &background);
  auto* screen = panel->parent()->AddComponent<UIChallengeProfile>();
  screen->background = background;
  Label("Title", panel, {0, 690}, {600, 70}, 42, "Challenge record");
  Tap("Close", panel, {440, 690}, {90, 80}, [screen] { screen->OnClose(); }, "X");
  screen->txt_all_challenge_count = Label("Plays", panel, {0, 610}, {700, 50}, 30);
  screen->content_root_hero = Rect("Heroes", panel, {0, 250}, {940, 460});
  auto* grid = screen->content_root_hero->AddComponent<engine::GridLayoutGroup>();
  // Matches the tile size in ChallengeItem. Four tiles and three gaps take 860 of 940, and the
  // height of 460 holds exactly two rows (220 + 20 + 220).
  grid->cellSize = {200, 220};
  grid->spacing = {20, 20};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 4;
  screen->hero_item_source = ChallengeItem(panel, "HeroEntry", {0, 0}, false);
  Label("Seasons", panel, {0, -60}, {700, 44}, 28, "Last seasons");
  // The slot decides which season is shown: Setup asks for season number slot + 1, so slot 0 gets
  // 1 and slot 1 gets 2.
  screen->array_season_record[0] = ChallengeItem(panel, "Season1", {0, -200}, true);
  screen->array_season_record[1] = ChallengeItem(panel, "Season2", {0, -400}, true);
  return screen;
}

UIProfileMenu* BuildMenu(engine::GameObject& ui_root) {
  // No PopupLayer here: the menu is a small box with the component on its own root and no blurred
  // background to store.
  engine::GameObject* o = Rect("UIProfileMenu", &ui_root, {0, 0}, {300, 320});
  auto* menu = o->AddComponent<UIProfileMenu>();
  Box("Back", o, {0, 0}, {300, 320}, {0.95f, 0.9f, 0.8f, 1});
  menu->txt_name = Label("Name", o, {0, 120}, {280, 50}, 24);
  menu->txt_name->set_color({0.3f, 0.2f, 0.1f, 1});
  // The three entries are kept as objects so that the menu can show or hide each one. They step
  // down by 80 with a height of 70.
  menu->menu_profile = Tap("Profile", o, {0, 50}, {260, 70}, [menu] { menu->OnBtnProfile(); }, "Profile")->gameObject();
  menu->menu_friendship_match =
      Tap("Friendly", o, {0, -30}, {260, 70}, [menu] { menu->OnBtnFriendShipBattle(); }, "Friendly match")->gameObject();
  menu->menu_battle_log = Tap("BattleLog", o, {0, -110}, {260, 70}, [menu] { menu->OnBtnBattleLog(); }, "Battles")->gameObject();
  return menu;
}

}  // namespace

Screens BuildProfileScreens(engine::GameObject& ui_root) {
  // Both numbers have to be read before building. The builders append to `ui_root`, so afterwards
  // the old child count, which marks the first new child, would be lost.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens screens;
  screens.profile = BuildProfile(ui_root);
  screens.card_info = BuildCardInfo(ui_root);
  // The result isn't part of Screens; the challenge record is a UISingleton and can be reached
  // that way.
  BuildChallenge(ui_root);
  screens.menu = BuildMenu(ui_root);
  const int built = ui_root.childCount() - first_new;
  // Moving a child forward shifts just the ones between its new and old index, so the next new
  // child is still at first_new + i. With 10 old children and place 6, child 10 goes to 6, then
  // child 11 to 7, and the old 6 to 9 end up behind all new ones in their old order.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return screens;
}

UIProfile_Hero_Item* BuildHeroItem(engine::GameObject* parent) { return HeroItem(parent, "HeroItem"); }

UIProfile_UnitRow_Item* BuildUnitItem(engine::GameObject* parent) { return UnitItem(parent); }

}  // namespace ProfileSamples
