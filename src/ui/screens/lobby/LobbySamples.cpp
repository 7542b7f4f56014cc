/*
 * Builds the lobby's object tree by code and connects it to the rest of the client.
 * BuildLobbyScreens makes the backdrop, hangs the castle, side menu, page area, account bar and
 * bottom menu on it, and returns plain pointers to them in Screens. The small builders make one
 * object with its components; the larger ones store the results in the fields of the screen
 * components. InstallHooks comes afterwards and puts lambdas over those pointers into LobbyHooks
 * and CaptureViews, so the objects have to outlive these entries.
 */
#include "ui/screens/lobby/LobbySamples.h"

#include <array>
#include <functional>
#include <string>

#include "app/CaptureViews.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/CastleSamples.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIAccount.h"
#include "ui/screens/lobby/battletab/BattleTabSamples.h"
#include "ui/screens/lobby/sidemenu/SideMenuSamples.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"
#include "ui/screens/lobby/UIMain.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/UIMenuPage.h"
#include "ui/screens/lobby/UIMenu_Button.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "ui/screens/lobby/badges/MenuBadges.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"
#include "ui/screens/lobby/badges/UIMenu_Button_NewNotice.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Shop.h"
#include "ui/screens/lobby/badges/UIMenu_Button_SingleMode.h"
#include "ui/screens/lobby/badges/UIMenu_Button_Social.h"

namespace LobbySamples {
namespace {

// The page area gets what these two heights leave of the screen, and LeaveMenuBarClear cuts the
// menu height off other screens, so a change here moves all of them together.
constexpr float kMenuHeight = 220.0f;
constexpr float kAccountHeight = 120.0f;

using WidgetSamples::Rect;

// Offsets in this code count from the parent's centre with y upwards: half the screen height less
// half the bar's own height puts the account bar at the top edge.
engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       const std::string& sprite) {
  auto* image = Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->set_sprite(sprite);
  return image;
}

// Returns the component as T, so the menu can ask for a RichText name while the other labels stay
// plain Text.
template <class T = engine::Text>
T* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px,
         const std::string& text = {}) {
  T* label = Rect(name, parent, at, size)->template AddComponent<T>();
  label->set_fontSize(px);
  label->set_alignment(engine::TextAnchor::MiddleCenter);
  label->set_text(text);
  return label;
}

// The object carries the hit area, the picture and the button together, so callers fetch the Image
// or QButton back with GetComponent. An empty action adds no listener; the Ranking area is built
// that way.
engine::GameObject* TapArea(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                            const std::string& sprite, std::function<void()> action = {}) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  auto* button = o->AddComponent<QButton>();
  if (action) button->AddListener(std::move(action));
  return o;
}

// One currency on the bar: its frame, icon, counting label and plus button.
engine::Text* Currency(UIAccount* bar, const std::string& name, engine::GameObject* parent, Vector2f at,
                       const std::string& icon, engine::Image** icon_out, int plus_index, engine::GameObject** frame_out) {
  // Icon, count and plus button become children of the frame and move with it. The icon goes back
  // through icon_out, which must not be null; frame_out may be.
  engine::GameObject* frame = Picture(name, parent, at, {190, 48}, "currency_back")->gameObject();
  *icon_out = Picture("Icon", frame, {-78, 0}, {44, 44}, icon);
  auto* label = Label(name + "Count", frame, {8, 0}, {120, 44}, 28);
  label->gameObject()->AddComponent<NumberCount>()->duration = 0.3f;
  // A negative index means no plus button, as for keys; gold passes 0 and rubies 1, and the index
  // reaches OnBtnPlus unchanged.
  if (plus_index >= 0) TapArea("Plus", frame, {80, 0}, {36, 36}, "button_plus", [bar, plus_index] { bar->OnBtnPlus(plus_index); });
  if (frame_out != nullptr) *frame_out = frame;
  return label;
}

// The player's group is placed from the left edge, the ranking from the right edge and the
// currencies from the centre. On a width of 1080 the gauge ends at x -90 and the gold frame starts
// at -75, the ruby frame ends at 315 and the ranking starts at 330, so the groups begin to overlap
// on a width of about 1050.
UIAccount* BuildAccountBar(engine::GameObject& parent, Vector2f screen) {
  engine::GameObject* o = Rect("UIAccount", &parent, {0, screen.y / 2 - kAccountHeight / 2}, {screen.x, kAccountHeight});
  o->AddComponent<engine::Image>()->set_sprite("account_bar");
  o->AddComponent<engine::Canvas>();
  auto* bar = o->AddComponent<UIAccount>();
  bar->canvas_my = o->GetComponent<engine::Canvas>();
  bar->cg_all = o->AddComponent<engine::CanvasGroup>();
  const float left = -screen.x / 2;
  // The player's icon is the profile button.
  engine::GameObject* profile = TapArea("Profile", o, {left + 60, 0}, {96, 96}, "icon_profile_01", [bar] { bar->OnBtnProfile(); });
  // TapArea has already put both components on the object, so the icon the bar draws and the
  // button it answers are one and the same object.
  bar->icon_honor = profile->GetComponent<engine::Image>();
  bar->btn_profile = profile->GetComponent<QButton>();
  bar->image_recoding_state = Picture("Recording", profile, {36, 36}, {24, 24}, "icon_recording")->gameObject();
  // The castle level opens the player's own profile (its Castle button
  // leads on to the castle information).
  engine::GameObject* castle = TapArea("CastleLevel", o, {left + 165, 0}, {90, 90}, "level_back",
                                       [bar] { bar->OnBtnProfile(); });
  bar->level = Label("Level", castle, {0, 0}, {90, 60}, 34);
  WidgetSamples::Outlined(bar->level);
  bar->tr_skill_new_noti = Picture("SkillNew", castle, {36, 36}, {26, 26}, "badge_new")->gameObject();
  bar->account_name = Label("Name", o, {left + 335, 24}, {230, 44}, 30);
  // The experience gauge with the layer that shows the fill being reached.
  engine::GameObject* gauge = Picture("ExpGauge", o, {left + 335, -28}, {230, 30}, "gauge_back")->gameObject();
  // Made before Fill, so it lies beneath it: in a run this layer shows the target while Fill grows
  // over it. Both have the same size, so equal fill amounts end at the same point.
  bar->exp_gauge_eff_bg = Picture("Reaching", gauge, {0, 0}, {226, 26}, "gauge_fill");
  bar->exp_gauge_eff_bg->set_color({1.0f, 0.95f, 0.6f, 0.6f});
  bar->exp_gauge = Picture("Fill", gauge, {0, 0}, {226, 26}, "gauge_fill");
  bar->exp_gauge->set_color({0.35f, 0.7f, 1.0f, 1.0f});
  bar->txt_exp = Label("Exp", gauge, {0, 0}, {226, 28}, 20);
  bar->ps_obtain_exp = Picture("ExpGain", gauge, {105, 0}, {40, 40}, "effect_exp")->gameObject();
  // The landing point of icons flying into the bar: an empty point of its
  // own, which each flight moves onto its counter's icon.
  bar->tr_icon_target = &Rect("IconTarget", o, {left + 335, -28}, {10, 10})->transform();
  // Gold and rubies on the top row, keys below.
  engine::GameObject* gold_frame = nullptr;
  // Currency sets icon_gold and gold_frame through the pointers passed in, so the frame exists by
  // the time its RectTransform is taken.
  bar->gold = Currency(bar, "Gold", o, {20, 27}, "icon_gold", &bar->icon_gold, 0, &gold_frame);
  bar->tr_gold_base = gold_frame->GetComponent<engine::RectTransform>();
  bar->cash = Currency(bar, "Ruby", o, {220, 27}, "icon_ruby", &bar->icon_ruby, 1, nullptr);
  bar->crystal = Currency(bar, "Key", o, {20, -27}, "icon_key", &bar->icon_crystal, -1, nullptr);
  bar->icon_gold->gameObject()->AddComponent<QButton>()->AddListener([bar] { bar->ShowCeilTest(); });
  // The coins and rubies shake as they arrive.
  bar->animator_obtain = o->AddComponent<engine::Animator>();
  bar->animator_obtain->set_clips({{"Coin_Shake", 0.3f}, {"Ruby_Shake", 0.3f}});
  // The league's icon and points at the bar's right end.
  engine::GameObject* rank = TapArea("Ranking", o, {screen.x / 2 - 110, 0}, {200, 100}, "ranking_back");
  auto* ranking = rank->AddComponent<UIMenu_Button_Ranking>();
  // The icons step 14 to the right, from -70 to -56 and on, and overlap because they are 60 wide.
  // The first takes the league picture, the rest the sword.
  for (size_t i = 0; i < ranking->icon_league_set.size(); ++i) {
    ranking->icon_league_set[i] = Picture("League" + std::to_string(i), rank, {-70.0f + 14.0f * static_cast<float>(i), 0},
                                          {60, 60}, i == 0 ? "icon_league" : "icon_league_sword");
  }
  ranking->txt_score = Label("Score", rank, {40, 0}, {120, 60}, 30);
  // One label serves both components: what the bar writes to its point and what the ranking button
  // writes to its score land in the same text.
  bar->point = ranking->txt_score;
  return bar;
}

// The castle tab: its castle picture over the tab's icon, the card badges,
// the research marker and the extra mark.
void BuildCastleTabBadges(UIMenu_Button& tab) {
  engine::GameObject* o = tab.gameObject();
  auto* castle = o->AddComponent<UIMenu_Button_CastleBottom>();
  // The tab's icon has to be set by now, which is why BuildMenu calls the badge builders after its
  // loop.
  castle->tr_noti_icon = tab.icon;
  castle->icon_castle_skin = Picture("CastleSkin", o, {0, 25}, {110, 110}, "townhall_02");
  castle->icon_castle_skin->gameObject()->SetActive(false);
  // This badge and the count badge stand at the same spot; the count badge is made later and
  // larger, so it covers this one when both show.
  castle->tr_new_noti = Picture("New", o, {60, 60}, {36, 36}, "badge_new")->gameObject();
  castle->tr_noti_root = Picture("Upgradable", o, {60, 60}, {44, 44}, "badge_count")->gameObject();
  castle->noti_count = Label("Count", castle->tr_noti_root, {0, 0}, {40, 40}, 22);
  castle->tr_research = Picture("Research", o, {-60, 60}, {36, 36}, "badge_research")->gameObject();
  castle->tr_ex_mark = Picture("Extra", o, {-60, -10}, {36, 36}, "badge_extra")->gameObject();
  Label("Mark", castle->tr_ex_mark, {0, 0}, {36, 36}, 28, "!");
  // The badges start hidden and wait for the component to show them. The count and the "!" are
  // children of two of them, so they need no hiding of their own.
  for (engine::GameObject* badge : {castle->tr_new_noti, castle->tr_noti_root, castle->tr_research, castle->tr_ex_mark}) {
    badge->SetActive(false);
  }
}

// The social tab: the new-chat count and the friendship-match button that
// shows while an invitation waits.
void BuildSocialTabBadges(UIMenu_Button& tab) {
  engine::GameObject* o = tab.gameObject();
  auto* social = o->AddComponent<UIMenu_Button_Social>();
  social->tr_chat_noti = Picture("ChatCount", o, {60, 60}, {64, 44}, "badge_count")->gameObject();
  social->txt_chat_noti_count = Label("Count", social->tr_chat_noti, {0, 0}, {64, 40}, 24);
  // The tap goes through the registry, so it does nothing until the confirm popup has installed
  // its Show.
  social->btn_friendship_match = TapArea("FriendshipMatch", o, {-55, 60}, {56, 56}, "icon_friendship_match",
                                         [] { LobbyHooks::Show("UIFriendshipMatchConfirm"); });
  social->tr_chat_noti->SetActive(false);
  social->btn_friendship_match->SetActive(false);
}

// The shop tab: the free-spin badge, the event-shop marker, the new-package
// badge with its glow, the event ribbon.
void BuildShopTabBadges(UIMenu_Button& tab) {
  engine::GameObject* o = tab.gameObject();
  auto* shop = o->AddComponent<UIMenu_Button_Shop>();
  // Four badges take the four corners around the icon, at x 60 or -60 and y 60 or -10, so they can
  // show together: the upper right one covers y 42 to 78, the one below it -32 to 12.
  shop->noti_icon = Picture("FreeSpin", o, {60, 60}, {36, 36}, "badge_free_spin")->gameObject();
  shop->tr_event_shop = Picture("EventShop", o, {-60, 60}, {44, 44}, "badge_event_shop")->gameObject();
  shop->img_event_icon = Picture("Ticket", shop->tr_event_shop, {0, 0}, {36, 36}, "");
  shop->btn_package_noti = TapArea("NewPackage", o, {60, -10}, {44, 44}, "badge_new",
                                   [shop] { shop->OnBtnNewPackageProduct(); });
  shop->tr_lucky_noti = Picture("Lucky", o, {-60, -10}, {36, 36}, "badge_lucky")->gameObject();
  shop->tr_event_ribbon = Picture("Ribbon", o, {0, 85}, {160, 36}, "ribbon_event")->gameObject();
  shop->txt_event_ribbon = Label("Text", shop->tr_event_ribbon, {0, 0}, {160, 36}, 20);
  shop->tr_eff_new_package = Picture("Glow", o, {0, 25}, {140, 140}, "effect_new_package")->gameObject();
  // Hiding the event marker and the ribbon also hides the ticket picture and the ribbon's text,
  // which are their children.
  for (engine::GameObject* badge : {shop->noti_icon, shop->tr_event_shop, shop->btn_package_noti, shop->tr_lucky_noti,
                                    shop->tr_event_ribbon, shop->tr_eff_new_package}) {
    badge->SetActive(false);
  }
}

// The game-mode tab: the free-hero bubble above it and the challenge badge.
void BuildGameModeTabBadges(UIMenu_Button& tab) {
  engine::GameObject* o = tab.gameObject();
  auto* modes = o->AddComponent<UIMenu_Button_SingleMode>();
  modes->tr_challenge_noti = Picture("Challenge", o, {60, 60}, {36, 36}, "badge_new")->gameObject();
  // The bubble stands outside its tab: centred at y 150 and 80 high, it starts at 110, which is
  // the top edge of the 220 high bar.
  modes->tr_bubble_free_hero =
      TapArea("FreeHeroBubble", o, {0, 150}, {180, 80}, "bubble_free_hero", [modes] { modes->OnBtnBubbleFreeHero(); });
  Label("Text", modes->tr_bubble_free_hero, {0, 0}, {170, 70}, 24, "Free hero!");
  modes->tr_challenge_noti->SetActive(false);
  modes->tr_bubble_free_hero->SetActive(false);
}

UIMenu* BuildMenu(engine::GameObject& parent, Vector2f screen) {
  // A tab's place in these tables is its number. The same number selects its slot in
  // btns_menu_bottom and goes to OnBtnMenu, and the badge calls at the end use it as a fixed
  // index, so a new order has to be carried through all of them. The tables need an entry for each
  // of the UIMenu::kTabCount tabs.
  static constexpr std::array<const char*, 5> kNames = {"Castle", "Shop", "Social", "Battle", "Modes"};
  static constexpr std::array<const char*, 5> kIcons = {"icon_tab_castle", "icon_tab_shop", "icon_tab_social",
                                                        "icon_tab_battle", "icon_tab_modes"};
  // A castle, a coin, a face, crossed swords and a star.
  static constexpr std::array<const char*, 5> kSigns = {"\u265C", "$", "\u263A", "\u2694", "\u2605"};
  engine::GameObject* o = Rect("UIMenu", &parent, {0, -screen.y / 2 + kMenuHeight / 2}, {screen.x, kMenuHeight});
  auto* menu = o->AddComponent<UIMenu>();
  menu->canvas = o->AddComponent<engine::Canvas>();
  engine::GameObject* bar = Rect("BottomBar", o, {0, 0}, {screen.x, kMenuHeight});
  bar->AddComponent<engine::Image>()->set_sprite("menu_bar");
  menu->bottom_bar = &bar->transform();
  const float width = screen.x / static_cast<float>(UIMenu::kTabCount);
  for (int i = 0; i < UIMenu::kTabCount; ++i) {
    // The half step centres a tab in its share of the width: with five tabs on 1080 a share is
    // 216, the first centre is -540 + 108 = -432 and the last 432. Taking 12 off the tab's width
    // leaves that much between neighbours.
    const float x = -screen.x / 2 + width * (static_cast<float>(i) + 0.5f);
    // The listener outlives the loop, so it holds its own copy of the number.
    engine::GameObject* tab = TapArea(std::string("Tab") + kNames[static_cast<size_t>(i)], bar, {x, 0},
                                      {width - 12, kMenuHeight - 20}, "button_frame_tab", [menu, i] { menu->OnBtnMenu(i); });
    auto* button = tab->AddComponent<UIMenu_Button>();
    button->frame = tab->GetComponent<engine::Image>();
    button->icon = Picture("Icon", tab, {0, 25}, {110, 110}, kIcons[static_cast<size_t>(i)]);
    // The tab's sign in its icon: a deselected tab hides its name.
    engine::Text* sign = Label("Sign", button->icon->gameObject(), {0, 0}, {110, 110}, 72, kSigns[static_cast<size_t>(i)]);
    WidgetSamples::Outlined(sign);
    button->txt_name = Label<engine::RichText>("Name", tab, {0, -65}, {width - 20, 50}, 32, kNames[static_cast<size_t>(i)]);
    WidgetSamples::Outlined(button->txt_name);
    menu->btns_menu_bottom[static_cast<size_t>(i)] = button;
  }
  engine::GameObject* battle_tab = menu->btns_menu_bottom[3]->gameObject();
  engine::GameObject* milestone = Picture("Badge", battle_tab, {60, 60}, {36, 36}, "badge_new")->gameObject();
  milestone->SetActive(false);
  // The component gets a badge that is already hidden, so nothing shows on the battle tab until
  // the component turns it on.
  battle_tab->AddComponent<UIMenu_Button_Battle>()->tr_get_milestone_noti = milestone;
  BuildCastleTabBadges(*menu->btns_menu_bottom[0]);
  BuildSocialTabBadges(*menu->btns_menu_bottom[2]);
  BuildShopTabBadges(*menu->btns_menu_bottom[1]);
  BuildGameModeTabBadges(*menu->btns_menu_bottom[4]);
  return menu;
}

}  // namespace

// The root needs a RectTransform, since its size is read without a check. The battle tab and its
// mode popup stay null in the result; a scene that has them fills them in before InstallHooks.
Screens BuildLobbyScreens(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  Screens s;
  engine::GameObject* main = Rect("UIMain", &ui_root, {0, 0}, screen);
  main->AddComponent<engine::Image>()->set_sprite("lobby_back");
  s.main = main->AddComponent<UIMain>();
  // Later children are drawn over earlier ones, so the order of these calls puts the pages over
  // the castle, and the account bar and the menu over the pages.
  s.castle = LobbyCastleSamples::BuildCastle(*main);
  s.side_menu = SideMenuSamples::BuildSideMenu(*main, screen);
  // The centre is raised by half the difference of the two bars, (220 - 120) / 2 = 50. On a height
  // of 1920 the area is 1580 high and runs from -740, the menu's top edge, to 840, the account
  // bar's lower edge.
  s.page_root = Rect("Pages", main, {0, (kMenuHeight - kAccountHeight) / 2},
                     {screen.x, screen.y - kMenuHeight - kAccountHeight});
  s.page = s.page_root->AddComponent<UIMenuPage>();
  s.page->viewport = &s.page_root->transform();
  s.account = BuildAccountBar(*main, screen);
  s.menu = BuildMenu(*main, screen);
  // Below the start-up screens, the popups and the locks.
  main->SetSiblingIndex(0);
  return s;
}

// The screen and its full-size backdrops end at the bar's top edge; the
// rest of its content stays where it was on the screen.
void LeaveMenuBarClear(engine::GameObject& screen) {
  auto* rect = screen.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  // The old size is kept because the children are compared with it after the screen has shrunk. A
  // second call on the same screen would cut the menu height off again.
  const Vector2f size = rect->size();
  const Vector2f raised{0, kMenuHeight / 2};
  // Cutting the height and raising the centre by half as much keeps the top edge in place: 1920
  // becomes 1700, and with the centre at 110 the screen runs from -740 to 960.
  rect->SetSize({size.x, size.y - kMenuHeight});
  rect->SetAnchoredPosition(rect->anchoredPosition() + raised);
  for (int i = 0; i < screen.childCount(); ++i) {
    auto* child = screen.GetChild(i)->GetComponent<engine::RectTransform>();
    if (child == nullptr) continue;
    // A child of exactly the old size counts as a backdrop and shrinks with the screen. The others
    // keep their size and go down by what the parent went up: content at y 300 gets 190 inside a
    // parent raised by 110.
    if (child->size() == size) {
      child->SetSize({size.x, size.y - kMenuHeight});
    } else {
      child->SetAnchoredPosition(child->anchoredPosition() - raised);
    }
  }
}

// The account bar and side menu are captured as plain pointers and used without a check when an
// entry runs, so both must be set here and stay alive until the entries are replaced or cleared.
// The castle and the battle tab may be null.
void InstallHooks(const Screens& screens) {
  if (screens.castle != nullptr) LobbyCastleSamples::InstallHooks(screens.castle);
  UIAccount* account = screens.account;
  // No Activate is passed, so that entry is installed empty: running it does nothing, although
  // LobbyHooks::Has finds it.
  LobbyHooks::SetScreen(
      "UIAccount", [account] { return account->gameObject()->activeSelf() ? 1 : 0; }, [account] { account->Show(); },
      [account] { account->HideNLockAni(); });
  LobbyHooks::SetAction("UIAccount.RefreshNewNoti", [account] { account->RefreshNewNoti(); });
  LobbyHooks::SetAction("UIAccount.SetUnlockUpdate", [account] { account->SetUnlockUpdate(); });
  LobbyHooks::SetAction("UIAccount.LockUpdate_SaveValue", [account] { account->LockUpdate_SaveValue(); });
  LobbyHooks::SetAction("UIAccount.ProductStop", [account] { account->ProductStop(); });
  // The capture watch's recording marker on the bar (screen 0); the other
  // screens' markers stay with whoever set them.
  CaptureViews& capture = CaptureViews::current();
  // The function installed before is moved into the new one, which answers screen 0 itself and
  // passes other numbers on. Whoever installs a marker for another screen later has to wrap this
  // one in the same way, or the bar loses its marker.
  auto other_marker = std::move(capture.set_recording_indicator);
  capture.set_recording_indicator = [account, other_marker](int screen, bool shown) {
    if (screen == 0) {
      if (account->image_recoding_state != nullptr) account->image_recoding_state->SetActive(shown);
    } else if (other_marker) {
      other_marker(screen, shown);
    }
  };
  auto other_active = std::move(capture.screen_active);
  // Screen 0 counts as active while the bar and all its parents are active. Another screen nobody
  // answers for counts as inactive.
  capture.screen_active = [account, other_active](int screen) {
    if (screen == 0) return account->gameObject()->activeInHierarchy();
    return other_active && other_active(screen);
  };
  UISideMenu* side = screens.side_menu;
  LobbyHooks::SetAction("UISideMenu.Show", [side] { side->Show(); });
  LobbyHooks::SetAction("UISideMenu.ShowSideUI.On", [side] { side->ShowSideUI(true); });
  LobbyHooks::SetAction("UISideMenu.ShowSideUI.Off", [side] { side->ShowSideUI(false); });
  LobbyHooks::SetAction("UISideMenu.SkipButton.On", [side] { side->SetSkipShown(true); });
  LobbyHooks::SetAction("UISideMenu.SkipButton.Off", [side] { side->SetSkipShown(false); });
  // The tab and its popup are hooked up as a pair; with one of them missing, neither gets its
  // entries.
  if (screens.battle_tab != nullptr && screens.select_match_mode != nullptr) {
    BattleTabSamples::InstallHooks(*screens.battle_tab, *screens.select_match_mode);
  }
}

}  // namespace LobbySamples
