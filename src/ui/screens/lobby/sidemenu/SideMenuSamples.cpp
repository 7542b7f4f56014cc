/*
 * Builds the side menu's object tree in code and wires it into UISideMenu. BuildSideMenu adds the
 * component first, then the left bar, the right bar and the bottom group, each hung under the
 * component's own object. The buttons go through MakeSlot, and their presses call back into
 * UISideMenu. The right bar must come before the bottom group, because the sub-menu button there
 * is handed two of the right bar's slots. UISideMenu finds some slots by number, so the order in
 * which the two bars' arrays are filled matters.
 */
#include "ui/screens/lobby/sidemenu/SideMenuSamples.h"

#include <functional>
#include <map>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/QWebImage.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/screens/lobby/badges/CastleBadges.h"
#include "ui/screens/lobby/badges/MenuBadges.h"
#include "ui/screens/lobby/badges/ProgressBadges.h"
#include "ui/screens/lobby/badges/UIMenu_Button_NewNotice.h"
#include "ui/screens/lobby/sidemenu/UISideMenu.h"

namespace SideMenuSamples {
namespace {

using WidgetSamples::Rect;
// Slots are 120 wide and 135 apart, which leaves a gap of 15 between neighbours. The first slot of
// a bar sits at 600, the fifth at 600 - 4 * 135 = 60.
constexpr float kButton = 120.0f;
constexpr float kStep = 135.0f;
constexpr float kTop = 600.0f;
// How far a slot slides in from.
constexpr float kSlideFrom = 220.0f;

engine::GameObject* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                            const std::string& sprite) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  return o;
}

// A slot of a bar: the slot (which may be hidden) holds the sliding body,
// which holds the button and its badge.
struct Slot {
  // Keeps its place while the body slides inside it. For the right bar this is the object that
  // UISideMenu shows and hides.
  engine::GameObject* slot = nullptr;
  engine::GameObject* button = nullptr;
  // Null in the right bar's spare slot, as `button` is, so a loop over that bar may rely on `slot`
  // alone.
  engine::GameObject* badge = nullptr;
};

// The word under a side button's icon, by the slot's name; none for a
// button that says what it is itself.
std::string CaptionOf(const std::string& name) {
  static const std::map<std::string, std::string, std::less<>> kCaptions = {
      {"Notice", "Notices"},   {"Option", "Options"},    {"Research", "Research"},  {"Cards", "Cards"},
      {"Achievement", "Trophies"}, {"Plug", "Forum"},    {"Wardrobe", "Wardrobe"},  {"DailyQuest", "Daily"},
      {"Attendance", "Check-in"}, {"Story", "Story"},    {"Youtube", "Videos"},     {"PlayAchievement", "Awards"},
      {"Mail", "Mail"},        {"Ranking", "Ranking"},   {"BattleRecord", "Battles"}, {"Coupon", "Coupon"},
      {"Discord", "Chat"},     {"Submenu", "More"},      {"PlayGoogle", "Games"},
  };
  const auto found = kCaptions.find(name);
  // A name without an entry gives an empty caption, and MakeSlot then adds no label. "Skip" takes
  // this path and gets its own larger word in BuildLeftBar.
  return found != kCaptions.end() ? found->second : std::string();
}

// A slot that slides in with its bar; one of the folding sub-menu row
// (`slides` false) shows with the row instead.
Slot MakeSlot(const std::string& name, engine::GameObject* bar, Vector2f at, float slide_x, const std::string& sprite,
              std::function<void()> action, bool slides = true) {
  Slot s;
  s.slot = Rect(name, bar, at, {kButton, kButton});
  // The body must stay the slot's direct child: UISideMenu reads the animation's parent to learn
  // whether the slot is shown and where it stands in the order.
  engine::GameObject* body = Rect("Body", s.slot, {0, 0}, {kButton, kButton});
  // A slot without a ShowAnimation is not collected by UISideMenu's animation lists, so it takes
  // no step in the stagger.
  if (slides) {
    auto* slide = body->AddComponent<ShowAnimation>();
    slide->start_local_pos = {slide_x, 0};
    slide->end_local_pos = {0, 0};
    slide->duration = 0.3f;
  }
  s.button = Rect("Button", body, {0, 0}, {kButton, kButton});
  s.button->AddComponent<engine::RaycastTarget>();
  s.button->AddComponent<engine::Image>()->set_sprite(sprite);
  s.button->AddComponent<QButton>()->AddListener(std::move(action));
  if (const std::string caption = CaptionOf(name); !caption.empty()) {
    // The label is centred at -60 + 18 = -42 and is 32 high, so it spans -58 to -26, just inside
    // the button's lower edge at -60.
    engine::Text* label = WidgetSamples::Label("Caption", s.button, {0, -kButton / 2 + 18}, {kButton + 10, 32}, 24, caption);
    WidgetSamples::Outlined(label);
  }
  s.badge = Picture("Badge", s.button, {45, 45}, {36, 36}, "badge_new");
  // Badges start hidden, so a slot that gets no badge component, such as Ranking, shows no mark.
  s.badge->SetActive(false);
  return s;
}

// Fills the left column from the top, then adds the skip button and the notice banners. The
// handlers keep the raw `side` pointer; the buttons hang below that component's own object.
void BuildLeftBar(UISideMenu* side, Vector2f screen) {
  engine::GameObject* bar = side->left_bar = Rect("LeftBar", side->gameObject(), {-screen.x / 2 + 80, 0}, {kButton, screen.y});
  auto at = [](int i) { return Vector2f{0, kTop - kStep * static_cast<float>(i)}; };
  const float from = -kSlideFrom;
  Slot notice = MakeSlot("Notice", bar, at(0), from, "icon_side_menu_0", [side] { side->OnBtnNotice(); });
  auto* notice_badge = notice.button->AddComponent<UIMenu_Button_Notice>();
  notice_badge->noti_root = notice.badge;
  notice_badge->noti_count = WidgetSamples::Label("Count", notice.badge, {0, 0}, {36, 36}, 22, "");
  Slot option = MakeSlot("Option", bar, at(1), from, "icon_side_menu_1", [side] { side->OnBtnOption(); });
  option.button->AddComponent<UIMenu_Button_Option>()->alarm = option.badge;
  Slot research = MakeSlot("Research", bar, at(2), from, "icon_side_menu_2", [side] { side->OnBtnResearch(); });
  research.button->AddComponent<UIMenu_Button_Research>()->tr_noti = research.badge;
  Slot cards = MakeSlot("Cards", bar, at(3), from, "icon_side_cards", [side] { side->OnBtnManagementCastle(); });
  // This button has two marks at the same corner: the badge from MakeSlot and a slightly larger
  // one with a count. The second is built by hand, so it has to be hidden by hand as well.
  auto* castle_left = cards.button->AddComponent<UIMenu_Button_CastleLeft>();
  castle_left->tr_new = cards.badge;
  castle_left->btn_pivot = cards.button;
  castle_left->tr_upgradable = Picture("Upgradable", cards.button, {45, 45}, {44, 44}, "badge_count");
  castle_left->upgradable_count = WidgetSamples::Label("Count", castle_left->tr_upgradable, {0, 0}, {40, 40}, 22, "");
  castle_left->tr_upgradable->SetActive(false);
  Slot trophies = MakeSlot("Achievement", bar, at(4), from, "icon_side_achievement", [side] { side->OnBtnAchievements(); });
  trophies.button->AddComponent<UIMenu_Button_Achievement>()->tr_new = trophies.badge;
  // Skip belongs to the left bar but stands near the right edge. On a screen 1080 wide the bar is
  // at -540 + 80 = -460 and the slot 1080 - 210 = 870 to its right, which is 410 from the middle.
  Slot skip = MakeSlot("Skip", bar, {screen.x - 210, -400}, from, "button_face_skip", [side] { side->OnTempTutorial(); });
  skip.slot->GetComponent<engine::RectTransform>()->SetSize({220, 90});
  WidgetSamples::Label("Label", skip.button, {0, 0}, {200, 70}, 32, "Skip");
  // The order here becomes the index in btns_left. Skip has to be the sixth entry to match
  // kSkipSlot = 5, and the array needs kLeftSlots entries, since the loop reads that many.
  const Slot* slots[] = {&notice, &option, &research, &cards, &trophies, &skip};
  for (size_t i = 0; i < UISideMenu::kLeftSlots; ++i) side->btns_left[i] = slots[i]->button->GetComponent<QButton>();
  // The notice banners under the left column.
  engine::GameObject* banners = Rect("NoticeBanners", bar, {60, -120}, {240, 120});
  // The component's content root is the very object it sits on, and the one banner built below is
  // its item source.
  auto* news = banners->AddComponent<UIMenu_Button_NewNotice>();
  news->tr_content_root = banners;
  engine::GameObject* item = Picture("Banner", banners, {0, 0}, {240, 120}, "notice_banner");
  news->item_source = item->AddComponent<UINoticeBanner_Item>();
  news->item_source->img_notice = Rect("Picture", item, {0, 0}, {240, 120})->AddComponent<QWebImage>();
}

// The right bar's entries that the sub-menu button also looks after.
struct Community {
  // A copy of the slot's pointers, so it refers to the same scene objects that the right bar
  // holds.
  Slot plug;
  Slot video;
};

// Fills the right column from top to bottom and returns the two slots that BuildRightBottom passes
// on to the sub-menu button.
Community BuildRightBar(UISideMenu* side, Vector2f screen) {
  engine::GameObject* bar = side->right_bar = Rect("RightBar", side->gameObject(), {screen.x / 2 - 80, 0}, {kButton, screen.y});
  auto at = [](int i) { return Vector2f{0, kTop - kStep * static_cast<float>(i)}; };
  const float from = kSlideFrom;
  Slot plug = MakeSlot("Plug", bar, at(0), from, "icon_side_plug", [side] { side->OnBtnPlug(); });
  plug.button->AddComponent<UIMenu_Button_Plug>()->tr_noti = plug.badge;
  Slot wardrobe = MakeSlot("Wardrobe", bar, at(1), from, "icon_side_menu_3", [side] { side->OnBtnWardrobe(); });
  wardrobe.button->AddComponent<UIMenu_Button_Wardrobe>()->tr_noti = wardrobe.badge;
  Slot quests = MakeSlot("DailyQuest", bar, at(2), from, "icon_side_daily_quest", [side] { side->OnBtnDailyQuest(); });
  quests.button->AddComponent<UIMenu_Button_DailyQuest>()->tr_noti = quests.badge;
  Slot board = MakeSlot("Attendance", bar, at(3), from, "icon_side_menu_0", [side] { side->OnBtnSequenceEvent(); });
  auto* attendance = board.button->AddComponent<UIMenu_Button_Attendance>();
  attendance->tr_noti = board.badge;
  // MakeSlot put the Image on the button itself, so the attendance component is handed the
  // button's main picture and not a child's.
  attendance->icon_attendance = board.button->GetComponent<engine::Image>();
  Slot story = MakeSlot("Story", bar, at(4), from, "icon_side_story", [] {});
  story.button->AddComponent<UIMenu_Button_Story>()->tr_story_noti = story.badge;
  Slot video = MakeSlot("Youtube", bar, at(5), from, "icon_side_youtube", [side] { side->OnBtnYouTube(); });
  video.button->AddComponent<UIMenu_Button_Youtube>()->tr_noti = video.badge;
  Slot services = MakeSlot("PlayAchievement", bar, at(6), from, "icon_side_play_achievement",
                           [side] { side->OnBtnPlayAchievement(); });
  // The last slot is kept free for a later button.
  Slot spare{Rect("Spare", bar, at(7), {kButton, kButton}), nullptr, nullptr};
  // The order becomes the index in btns_right: attendance must stay fourth (kAttendanceSlot = 3)
  // and the game services seventh (kAchievementSlot = 6), and InitSingleton hides slots by number
  // too. Unlike the left array, this one keeps the slots and not the buttons, so the spare entry
  // can take part without a button.
  const Slot* slots[] = {&plug, &wardrobe, &quests, &board, &story, &video, &services, &spare};
  for (size_t i = 0; i < UISideMenu::kRightSlots; ++i) side->btns_right[i] = slots[i]->slot;
  return {plug, video};
}

// Two rows left of the right bar's foot; the sub-menu button unfolds a
// third row above them with the community chat.
void BuildRightBottom(UISideMenu* side, Vector2f screen, const Community& community) {
  engine::GameObject* group = side->right_bottom =
      Rect("RightBottom", side->gameObject(), {screen.x / 2 - 80, -600}, {3 * kStep, 2 * kStep});
  // Rows count downwards and columns leftwards from the right end of the upper row: (0, 0) lies at
  // (0, 67.5) and (1, 2) at (-270, -67.5).
  auto at = [](int row, int column) {
    return Vector2f{-kStep * static_cast<float>(column), kStep / 2 - kStep * static_cast<float>(row)};
  };
  Slot mail = MakeSlot("Mail", group, at(0, 0), kSlideFrom, "icon_side_mail", [side] { side->OnBtnMail(); });
  mail.button->AddComponent<UIMenu_Button_Mail>()->noti_root = mail.badge;
  MakeSlot("Ranking", group, at(0, 1), kSlideFrom, "icon_side_ranking", [side] { side->OnBtnRanking(); });
  MakeSlot("BattleRecord", group, at(0, 2), kSlideFrom, "icon_side_battle_record", [side] { side->OnBtnBattleRecord(); });
  // One step above the upper row: 67.5 + 135 = 202.5, which is 1.5 steps.
  engine::GameObject* row = Rect("SubmenuRow", group, {-kStep, kStep * 1.5f}, {2 * kStep, kStep});
  Slot coupon = MakeSlot("Coupon", group, at(0, 3), kSlideFrom, "icon_side_coupon", [side] { side->OnBtnCoupon(); });
  // The slide offset is unused for this slot, since `slides` is false.
  Slot chat = MakeSlot("Discord", row, {-kStep / 2, 0}, kSlideFrom, "icon_side_discord", [side] { side->OnBtnDiscord(); }, false);
  chat.button->AddComponent<UIMenu_Button_Discord>()->tr_noti = chat.badge;
  Slot more = MakeSlot("Submenu", group, at(1, 1), kSlideFrom, "icon_side_submenu", [side] { side->OnBtnSubmenu(); });
  auto* submenu = more.button->AddComponent<UIMenu_Button_Submenu>();
  submenu->noti_root = more.badge;
  submenu->tr_sub_menu = row;
  submenu->rt_sub_base = row;
  submenu->tr_coupon = coupon.slot;
  submenu->tr_plug = community.plug.slot;
  submenu->tr_youtube = community.video.slot;
  // Two of the six entries are filled below; the others stay null.
  submenu->arr_new_badge.assign(6, nullptr);
  submenu->arr_new_badge[UIMenu_Button_Submenu::kChatBadge] = chat.badge;
  submenu->arr_new_badge[UIMenu_Button_Submenu::kPlugBadge] = community.plug.badge;
  // Folded at the start. This hides the chat slot along with the row, while the slot's own active
  // flag stays on.
  row->SetActive(false);
  Slot services =
      MakeSlot("PlayGoogle", group, at(1, 2), kSlideFrom, "icon_side_play_services", [side] { side->OnBtnPlayGoogle(); });
  // The panel that unfolds to the services' left.
  engine::GameObject* panel = Rect("PlayPanel", services.button, {-UISideMenu::kPanelWide, 0},
                                   {UISideMenu::kPanelNarrow, UISideMenu::kPanelHeight});
  panel->AddComponent<engine::Image>()->set_sprite("panel_play_services");
  side->canvas_play_google = panel->AddComponent<engine::CanvasGroup>();
  // Closed and at its narrow width, which agrees with _google_expand starting as false: the first
  // press unfolds it.
  panel->SetActive(false);
}

}  // namespace

UISideMenu* BuildSideMenu(engine::GameObject& parent, Vector2f screen) {
  engine::GameObject* o = Rect("UISideMenu", &parent, {0, 0}, screen);
  // The component has to exist before the bars, because the builders use its gameObject() as
  // parent and write the finished parts into its fields.
  auto* side = o->AddComponent<UISideMenu>();
  BuildLeftBar(side, screen);
  const Community community = BuildRightBar(side, screen);
  BuildRightBottom(side, screen, community);
  return side;
}

}  // namespace SideMenuSamples
