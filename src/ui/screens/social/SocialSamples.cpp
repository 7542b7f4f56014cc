/*
 * Assembles the social page, its filter popup and the other social screens as game objects under
 * one UI root, and hands back their components in a `Screens` struct. `BuildSocialScreens` runs
 * the builders in turn, each adding its objects to the root, and a last pass moves them to the
 * slot measured before the first was built. Within the page, the tab, title and page lists of
 * `UISocial` share one index, so they have to be filled in step. The buttons capture raw pointers
 * to the components they call, so a tap goes straight to the screen's own operation.
 */
#include "ui/screens/social/SocialSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/back/BackButtonHandler.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/select/UISelectPopup.h"
#include "ui/framework/widgets/QWebImage.h"
#include "ui/screens/social/SocialHooks.h"
#include "ui/screens/social/UISocial.h"
#include "ui/screens/social/chat/ChatCellSamples.h"
#include "ui/screens/social/chat/UISocial_GuildPage.h"
#include "ui/framework/widgets/input/UIInputChat.h"
#include "ui/screens/social/guild/GuildSampleParts.h"
#include "ui/screens/social/guild/UIFindGuild.h"
#include "ui/screens/social/guild/UIFindGuild_Option.h"
#include "ui/screens/social/guild/UISocial_Guild_Item.h"
#include "ui/screens/social/mail/MailSamples.h"
#include "ui/screens/social/friends/FriendSamples.h"
#include "ui/screens/social/friends/UISocial_Friend.h"
#include "ui/screens/social/support/SupportSamples.h"
#include "ui/screens/social/match/MatchSamples.h"
#include "ui/screens/social/mail/MailDetailSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace SocialSamples {
namespace {

using namespace GuildSampleParts;

// The list's step from one row to the next. A row is built 10 shorter, 140 high, which leaves a
// gap of 10 between neighbours.
constexpr float kRowHeight = 150.0f;

// The object is switched off before its first component goes on and is returned that way, so every
// part pointer is set by the time someone activates the row. Parts are placed from the row's
// centre: at a width of 1000 `left` is -500, the flag sits at -430 and the country at 410.
UISocial_Guild_Item* GuildRow(engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect("GuildRow", parent, {0, 0}, {width, kRowHeight - 10});
  o->SetActive(false);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kBox);
  // The button first: the row takes it over when it wakes.
  o->AddComponent<engine::Button>();
  auto* row = o->AddComponent<UISocial_Guild_Item>();
  const float left = -width / 2;
  row->icon_flag_back = Box("Back", o, {left + 70, 0}, {110, 110}, {0.55f, 0.35f, 0.2f, 1.0f});
  row->icon_flag_symbol = Box("Symbol", o, {left + 70, 0}, {70, 70}, {0.95f, 0.85f, 0.4f, 1.0f});
  row->txt_name = Label("Name", o, {left + 330, 30}, {400, 50}, 34);
  row->txt_name->set_alignment(engine::TextAnchor::MiddleLeft);
  row->txt_promotion = Label("Slogan", o, {left + 330, -30}, {400, 44}, 24);
  row->txt_promotion->set_alignment(engine::TextAnchor::MiddleLeft);
  row->txt_user_count = Label("Members", o, {width / 2 - 260, 30}, {160, 44}, 28);
  row->txt_point = Label("Points", o, {width / 2 - 260, -30}, {160, 44}, 28);
  row->txt_cc = Label("Country", o, {width / 2 - 90, -30}, {160, 44}, 24);
  auto* flag = Rect("Flag", o, {width / 2 - 90, 30}, {60, 40})->AddComponent<QWebImage>();
  row->icon_cc = flag;
  return row;
}

// Builds the search page and stores it in slot 3 of the social page. The slot is written by index,
// so `page` must already hold four entries when this runs.
void BuildFindGuild(UISocial& social, engine::GameObject* pages, Screens& out) {
  const Vector2f size = pages->GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("FindGuild", pages, {0, 0}, size);
  auto* page = o->AddComponent<UIFindGuild>();
  out.find_guild = page;
  const float top = size.y / 2;
  page->if_guild_name = Input("Name", o, {-200, top - 70}, {560, 90});
  page->btn_find = Tap("Find", o, {200, top - 70}, {200, 90}, [page] { page->OnBtnFind(); }, "Search");
  page->btn_find_option = Tap("Option", o, {400, top - 70}, {160, 90}, [page] { page->OnBtnOption(); }, "Filter");
  // The list is 200 shorter than the page and sits 70 below its centre: its top edge lies 170
  // under the page's top, clear of the search line that ends at 115, and its bottom edge 30 above
  // the page's bottom.
  const Vector2f list_size{size.x - 40, size.y - 200};
  engine::GameObject* list_object = Rect("List", o, {0, -70}, list_size);
  list_object->AddComponent<engine::RaycastTarget>();
  list_object->AddComponent<engine::RectMask2D>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, list_size)->GetComponent<engine::RectTransform>();
  // The template hangs beside `content`, not inside it, so it does not count among the list's own
  // cells.
  list->cell_template = GuildRow(list_object, list_size.x - 20)->gameObject();
  list->cell_spacing = kRowHeight;
  // The whole rows that fit plus two, so that rows cut by the upper and lower edge are covered
  // while scrolling. A list 1000 high gives 6 + 2 = 8.
  list->visibleCells = static_cast<int>(list_size.y / kRowHeight) + 2;
  page->loop_scroll_rect = list;
  page->tr_loading = Label("Loading", o, {0, 0}, {600, 80}, 36, "Searching...")->gameObject();
  page->tr_not_date_desc = Label("NoGuild", o, {0, 0}, {800, 80}, 36, "No guild found")->gameObject();
  social.page[3] = o;
}

// Makes one arrow button and files its two pictures, the button's base and the arrow on it, under
// the same `index` of the popup's arrays. `left` chooses just the arrow's sprite; which way the
// value moves is decided by `tap`.
engine::GameObject* Arrow(const std::string& name, engine::GameObject* parent, Vector2f at, bool left,
                          std::function<void()> tap, UIFindGuild_Option& popup, int index) {
  engine::Button* button = Tap(name, parent, at, {80, 80}, std::move(tap));
  popup.icon_btn_arrow_base[static_cast<size_t>(index)] = button->gameObject()->GetComponent<engine::Image>();
  popup.icon_btn_arrow[static_cast<size_t>(index)] =
      Box("Arrow", button->gameObject(), {0, 0}, {50, 50}, {0.95f, 0.95f, 0.95f, 1.0f}, left ? "arrow_left" : "arrow_right");
  return button->gameObject();
}

void BuildFilterPopup(engine::GameObject& ui_root, Screens& out) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = PopupLayer("FindGuildOption", ui_root, {860, 980}, &background);
  // `PopupLayer` returns the inner panel, so the component goes on its parent and covers the whole
  // layer, with the background handed back through the pointer.
  auto* popup = panel->parent()->AddComponent<UIFindGuild_Option>();
  popup->background = background;
  out.find_option = popup;
  Label("Title", panel, {0, 420}, {700, 70}, 40, "Search filter");
  engine::GameObject* country = Rect("Country", panel, {0, 300}, {760, 90});
  Label("Caption", country, {-260, 0}, {220, 60}, 28, "Country");
  popup->txt_cc = Label("Name", Rect("NameBox", country, {0, 0}, {260, 70}), {0, 0}, {160, 60}, 28);
  popup->tr_inactive_cc.push_back(
      Tap("Change", country, {280, 0}, {180, 70}, [popup] { popup->OnBtnSelectCC(); }, "Change")->gameObject());
  // One arrow row of the popup. `value` is the address of the popup's own text field, which lets
  // the loop store the label it makes straight into the component.
  struct Row {
    const char* name;
    const char* caption;
    float y;
    int left_index;
    engine::Text** value;
  };
  // The given index is the left arrow's slot; the right arrow takes the next one. The popup's enum
  // therefore has to keep each right slot directly after its left one.
  const Row rows[3] = {{"Min", "Fewest members", 170, UIFindGuild_Option::Min_Left, &popup->txt_user_count_min},
                       {"Max", "Most members", 50, UIFindGuild_Option::Max_Left, &popup->txt_user_count_max},
                       {"Point", "Least points", -70, UIFindGuild_Option::Point_Left, &popup->txt_point}};
  for (const Row& r : rows) {
    engine::GameObject* row = Rect(r.name, panel, {0, r.y}, {760, 100});
    Label("Caption", row, {-230, 0}, {280, 60}, 28, r.caption)->set_alignment(engine::TextAnchor::MiddleLeft);
    const int i = r.left_index;
    // Captures by value, because the taps run long after this function's locals are gone; each
    // arrow below then takes its own copy. The row's index picks the operation, and `left` passes
    // on the direction.
    auto press = [popup, i](bool left) {
      if (i == UIFindGuild_Option::Min_Left) popup->OnBtnMinArrow(left);
      if (i == UIFindGuild_Option::Max_Left) popup->OnBtnMaxArrow(left);
      if (i == UIFindGuild_Option::Point_Left) popup->OnBtnMinPointArrow(left);
    };
    Arrow("Left", row, {80, 0}, true, [press] { press(true); }, *popup, i);
    *r.value = Label("Value", row, {200, 0}, {140, 60}, 32);
    Arrow("Right", row, {320, 0}, false, [press] { press(false); }, *popup, i + 1);
  }
  engine::GameObject* joinable = Rect("Joinable", panel, {0, -190}, {760, 100});
  Label("Caption", joinable, {-230, 0}, {280, 60}, 28, "Joinable only")->set_alignment(engine::TextAnchor::MiddleLeft);
  engine::Button* toggle = Tap("Switch", joinable, {200, 0}, {200, 80}, [popup] { popup->OnBtnJoinPossible(); });
  // The switch's own image and label go to the popup, so that it can restyle them when the setting
  // flips.
  popup->icon_btn_possible = toggle->gameObject()->GetComponent<engine::Image>();
  popup->txt_possible = Label("Label", toggle->gameObject(), {0, 0}, {180, 60}, 28);
  Tap("Confirm", panel, {-170, -400}, {300, 100}, [popup] { popup->OnBtnConfirm(); }, "Confirm");
  Tap("Close", panel, {170, -400}, {300, 100}, [popup] { popup->OnBtnClose(); }, "Close");
}

// Builds the page's frame first, then its four page roots. The order of the entries in the tab,
// title and page lists is what `OnTab` relies on when it turns an index into a page.
void BuildSocial(engine::GameObject& ui_root, Screens& out) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("Social", &ui_root, {0, 0}, screen);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color({0.1f, 0.11f, 0.15f, 1.0f});
  auto* social = o->AddComponent<UISocial>();
  out.social = social;
  const float top = screen.y / 2;
  engine::GameObject* tabs = Rect("Tabs", o, {0, top - 150}, {screen.x, 120});
  social->rt_guild_btn_root = Rect("GuildButtons", o, {0, -top + 60}, {screen.x, 100})->GetComponent<engine::RectTransform>();
  const char* names[4] = {"Guild", "Friends", "Unused", "Search"};
  // Tab centres lie at -405, -135, 135 and 405: 270 apart at a width of 250, so 20 stays free
  // between two tabs. Each tap carries its own copy of `i`.
  for (int i = 0; i < 4; ++i) {
    engine::Button* tab = Tap(std::string("Tab") + std::to_string(i), tabs, {-405.0f + 270.0f * static_cast<float>(i), 0},
                              {250, 100}, [social, i] { social->OnTab(i); });
    social->btn_tabs.push_back(tab);
    social->btn_title.push_back(Label("Title", tab->gameObject(), {0, 0}, {240, 90}, 30, names[i]));
    // Its name reads on the tab's colour, chosen or not.
    WidgetSamples::Outlined(social->btn_title.back());
  }
  // Index 2 has no role: its tab stays hidden.
  social->btn_tabs[2]->gameObject()->SetActive(false);
  Tap("Close", o, {screen.x / 2 - 60, top - 50}, {90, 80}, [social] { social->OnClose(); }, "X");
  Tap("BackToCastle", o, {-screen.x / 2 + 120, top - 50}, {200, 80}, [social] { social->OnBtnBackToCastle(); }, "Castle");
  // The back key leaves the page as its castle button does; under it lies the quit prompt.
  o->AddComponent<BackButtonHandler>()->backbutton_callback.AddListener([social] { social->OnBtnBackToCastle(); });
  // The page area starts 320 below the screen's top and ends 100 above its bottom. The tab bar
  // ends 210 below the top, so the pages stay clear of it.
  engine::GameObject* pages = Rect("Pages", o, {0, -110}, {screen.x, screen.y - 420});
  // Four empty slots come first, since the pages below are stored by index and not appended.
  social->page.assign(4, nullptr);
  out.guild_page = BuildGuildChatPage(*pages);
  social->page[0] = out.guild_page->gameObject();
  out.friends = BuildFriendsPage(*pages);
  social->page[1] = out.friends->gameObject();
  // The private rooms open from the friends tab.
  Tap("PrivateMatch", social->page[1], {0, -520}, {360, 100}, [] {
    // The hook is looked up at the tap, not while building, so one installed later still works.
    // Without a hook the tap does nothing.
    if (const auto& open = SocialHooks::Get().open_private_match) open();
  }, "Private match");
  // A small empty object fills slot 2, keeping the search at index 3 in step with its tab.
  social->page[2] = Rect("Unused", pages, {0, 0}, {10, 10});
  BuildFindGuild(*social, pages, out);
}

}  // namespace

// Builds everything at the end of the root's children and reorders afterwards, so the single
// builders need not know about the popups and notices that must stay on top.
Screens BuildSocialScreens(engine::GameObject& ui_root) {
  // Both numbers have to be taken before anything is built: the first is where the new children
  // begin, the second where they belong.
  const int first_new = ui_root.childCount();
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  BuildSocial(ui_root, out);
  BuildFilterPopup(ui_root, out);
  BuildGuildScreens(ui_root, out);
  out.input_chat = BuildInputChat(ui_root);
  out.select_emoticon = BuildSelectEmoticon(ui_root);
  const MailScreens mail = BuildMailScreens(ui_root);
  out.mail = mail.mail;
  out.mail_box = mail.box;
  out.mail_help = mail.help;
  out.mail_notice = mail.notice;
  const SupportScreens support = BuildSupportScreens(ui_root);
  out.support_response = support.response;
  out.support_request = support.request;
  out.guildship_confirm = BuildGuildshipConfirm(ui_root);
  out.mail_detail = BuildMailDetail(ui_root);
  out.invite_friend = BuildInviteFriend(ui_root);
  const int built = ui_root.childCount() - first_new;
  // Moves the new children down one by one, keeping their order. With 5 old children, overlays
  // from index 3 and 4 new ones, the children at 5, 6, 7 and 8 go to 3, 4, 5 and 6. A move shifts
  // just the children between its two places, so the next new child is still found at `first_new +
  // i`.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

// Opens the search list's row builder to other screens, so their rows have the same parts and the
// same height of 140. The caller activates the row once it is filled.
UISocial_Guild_Item* BuildGuildRow(engine::GameObject& parent, float width) { return GuildRow(&parent, width); }

}  // namespace SocialSamples
