/*
 * Builds the lobby's battle tab, its match-mode popup and a quest banner item in code, and stores
 * the parts in the fields their classes work with. Build makes the root and the tab first, then
 * lets one builder per section hang its objects below them. BuildSelectMatchMode makes the popup
 * as a layer of its own, and both screens are returned switched off. InstallHooks comes after
 * both, because it needs the popup's finished buttons to tie them to the tab. Positions count from
 * the parent's centre, with y growing upwards.
 */
#include "ui/screens/lobby/battletab/BattleTabSamples.h"

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/UIMain_Battle_HeroItem.h"
#include "ui/screens/lobby/battletab/SelectBattleType.h"
#include "ui/screens/lobby/battletab/UIMain_Battle.h"
#include "ui/screens/lobby/battletab/UIQuestInfo_Item.h"
#include "ui/screens/lobby/battletab/UISelectMatchMode.h"

namespace BattleTabSamples {
namespace {

using WidgetSamples::Rect;
// Seven icons of 60, 70 apart, run from -330 to 90 and end at 120, just left of the over-count
// label that starts at 155. An eighth at 160 would run into it.
constexpr int kKeyIcons = 7;
// The side of a strip portrait; the selected-hero frame and the new-hero effect take their size
// from it too.
constexpr float kHeroItem = 130.0f;

engine::Image* Picture(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                       const std::string& sprite) {
  auto* image = Rect(name, parent, at, size)->AddComponent<engine::Image>();
  image->set_sprite(sprite);
  return image;
}

// Starts empty, for texts that are written after the build.
engine::Text* Label(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, int px) {
  return WidgetSamples::Label(name, parent, at, size, px, "");
}

// Puts the raycast target, the picture and the button on the same object, so the whole rectangle
// takes the tap. The action is kept by the button, so whatever it captures must live as long as
// the button does.
QButton* TapArea(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size,
                 const std::string& sprite, std::function<void()> action) {
  engine::GameObject* o = Rect(name, parent, at, size);
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_sprite(sprite);
  auto* button = o->AddComponent<QButton>();
  button->AddListener(std::move(action));
  return button;
}

// The board carries the title and the visible text. For a size of 420 by 200 the title sits at y
// 76 and the text gets 400 by 140.
UITooltipText* Tooltip(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* tip = o->AddComponent<UITooltipText>();
  tip->img_base = Picture("Base", o, {0, 0}, size, "tooltip_board");
  tip->txt_title = Label("Title", tip->img_base->gameObject(), {0, size.y / 2 - 24}, {size.x - 20, 40}, 26);
  tip->txt_view_text = Label("Text", tip->img_base->gameObject(), {0, -12}, {size.x - 20, size.y - 60}, 22);
  // Has the same size and font size as the visible text and stays switched off; keep the two alike
  // when either changes. It hangs on the tooltip's object, not on the board.
  tip->txt_inside_text = Label("Measure", o, {0, 0}, {size.x - 20, size.y - 60}, 22);
  tip->txt_inside_text->gameObject()->SetActive(false);
  return tip;
}

// `top` is the page's upper edge, half its height. The row is 170 high around top - 90, so it
// covers 5 to 175 below that edge.
void BuildLeague(UIMain_Battle& tab, engine::GameObject* root, float top) {
  engine::GameObject* league = tab.root_league = Rect("League", root, {0, top - 90}, {1000, 170});
  tab.animator_league = league->AddComponent<engine::Animator>();
  // `tab` is a reference, so capturing it refers to the tab component itself and stays valid after
  // this builder returns.
  QButton* badge = TapArea("Badge", league, {-400, 0}, {160, 160}, "league_badge_back", [&tab] { tab.OnBtnRanking(); });
  // The first place is the large league icon of 120; the other three are small icons of 44 at its
  // lower left, lower right and bottom. Their order is the index order of icon_league_set.
  const std::array<Vector2f, 4> places{Vector2f{0, 0}, Vector2f{-56, -40}, Vector2f{56, -40}, Vector2f{0, -66}};
  for (size_t i = 0; i < places.size(); ++i) {
    tab.icon_league_set[i] = Picture("Icon", badge->gameObject(), places[i], i == 0 ? Vector2f{120, 120} : Vector2f{44, 44}, "");
  }
  tab.text_league_name = Label("Name", league, {-120, 30}, {420, 56}, 40);
  tab.win_icon = Picture("WinIcon", league, {-280, -35}, {48, 48}, "");
  tab.text_league_score = Label("Score", league, {-120, -35}, {300, 56}, 38);
  // Lies on the same spot as the score and is switched off below, so the score is what shows at
  // first. A tap on it leads to the ranking, as the badge does.
  tab.img_rankup_btn = TapArea("RankUp", league, {-120, -35}, {260, 64}, "button_rank_up", [&tab] { tab.OnBtnRanking(); })
                           ->gameObject();
  tab.img_rankup_btn->SetActive(false);
}

// One tap area covers the whole row of slots; the slots are plain pictures without a button of
// their own.
void BuildRewards(UIMain_Battle& tab, engine::GameObject* root, float top) {
  QButton* packs = TapArea("RewardSlots", root, {220, top - 90}, {560, 160}, "panel_card_packs",
                           [&tab] { tab.OnBtnOpenWinnerCardPack(); });
  for (int i = 0; i < UIMain_Battle::kSlots; ++i) {
    // Slots 0, 1 and 2 stand at -180, 0 and 180. At 160 wide they reach 260 to either side, inside
    // the panel's half width of 280.
    engine::Image* slot = Picture("Slot" + std::to_string(i + 1), packs->gameObject(),
                                  {-180.0f + 180.0f * static_cast<float>(i), 0}, {160, 140}, UIMain_Battle::kEmptySlotSprite);
    slot->gameObject()->AddComponent<engine::Animator>();
    // The slot's own picture, the pack inside it and its frame.
    Picture("Pack", slot->gameObject(), {0, 0}, {110, 110}, "");
    Picture("Frame", slot->gameObject(), {0, 0}, {160, 140}, "frame_card_pack_slot");
    tab.reward_slot_icon[static_cast<size_t>(i)] = slot;
  }
  engine::GameObject* keys = Rect("Keys", root, {0, top - 215}, {1000, 70});
  for (int i = 0; i < kKeyIcons; ++i) {
    // The holder shows the empty key and has the key picture as its child, so the empty slot
    // remains visible when the key on top is hidden.
    engine::GameObject* holder = Picture("Holder", keys, {-330.0f + 70.0f * static_cast<float>(i), 0}, {60, 60},
                                         "icon_key_empty")->gameObject();
    // Pushed from left to right, so the index in the list is the place in the row.
    tab.icon_card_pack_key.push_back(Picture("Key", holder, {0, 0}, {60, 60}, "icon_key"));
  }
  tab.txt_key_over_count = Label("OverCount", keys, {200, 0}, {90, 50}, 30);
  tab.txt_key_refresh_time = Label("RefreshTime", keys, {360, 0}, {200, 50}, 26);
  tab.tr_root_key_desc = Label("KeyDesc", root, {0, top - 260}, {900, 40}, 24)->gameObject();
  // The field keeps the object rather than the text, so the text component is fetched from it
  // again.
  tab.tr_root_key_desc->GetComponent<engine::Text>()->set_text("No key left: open a card pack tomorrow");
  tab.tr_root_key_desc->SetActive(false);
}

// Places the quests at -330, 0 and 330 for the first three; at 310 wide that leaves gaps of 20.
void BuildQuests(UIMain_Battle& tab, engine::GameObject* root, float y) {
  for (int i = 0; i < UIMain_Battle::kSlots; ++i) {
    engine::GameObject* holder = Picture("Quest" + std::to_string(i + 1), root,
                                         {-330.0f + 330.0f * static_cast<float>(i), y}, {310, 110}, "panel_quest_slot")
                                     ->gameObject();
    // The item is a child of its panel, so hiding the item leaves the empty slot standing. This
    // small form sets the name, gauge, progress and check mark; the goal, portrait and reward
    // fields are set by BuildBannerQuestItem.
    auto* item = Rect("Item", holder, {0, 0}, {310, 110})->AddComponent<UIQuestInfo_Item>();
    item->txt_name = Label("Name", item->gameObject(), {0, 25}, {290, 40}, 24);
    item->img_gauge = Picture("Gauge", item->gameObject(), {0, -22}, {260, 22}, "gauge_quest");
    item->txt_progress = Label("Progress", item->gameObject(), {0, -22}, {260, 30}, 22);
    item->tr_complete = Picture("Complete", item->gameObject(), {130, 35}, {40, 40}, "icon_check")->gameObject();
    tab.quest_slot[static_cast<size_t>(i)] = item;
  }
}

// Background and hero are each a pair of pictures in the same place, one behind the other, and the
// rendered model has the hero's rectangle as well.
void BuildPortrait(UIMain_Battle& tab, engine::GameObject* root, float y) {
  engine::GameObject* area = Rect("Portrait", root, {0, y}, {560, 520});
  tab.img_hero_bg_back = Picture("BackgroundBack", area, {0, 0}, {520, 480}, "hero_bg_random");
  tab.img_hero_bg_front = Picture("Background", area, {0, 0}, {520, 480}, "hero_bg_random");
  tab.img_hero_back = Picture("HeroBack", area, {0, 20}, {400, 400}, "");
  // Hidden by an alpha of 0 while its object stays active, so showing it means raising the
  // colour's alpha.
  tab.img_hero_back->set_color({1, 1, 1, 0});
  tab.img_hero_front = Picture("Hero", area, {0, 20}, {400, 400}, "icon_card_hero_random");
  tab.render_image = Rect("Render", area, {0, 20}, {400, 400})->AddComponent<engine::RawImage>();
  // Off at first, leaving the flat hero picture visible in the same place.
  tab.render_image->gameObject()->SetActive(false);
  engine::GameObject* edge = Rect("Edge", area, {0, 0}, {540, 500});
  tab.cur_edge = edge->AddComponent<UICardHeroEdge>();
  tab.cur_edge->icon_hero_edge = Picture("EdgeIcon", edge, {0, 220}, {120, 60}, "icon_hero_edge");
  tab.cur_edge->ani_hero_edge = edge->AddComponent<engine::Animator>();
  tab.text_hero_name = Label("HeroName", area, {0, -200}, {520, 56}, 42);
  tab.text_hero_level = Label("HeroLevel", area, {0, -245}, {300, 40}, 30);
  tab.btn_hero_skill = TapArea("Skill", area, {220, -160}, {100, 100}, "", [&tab] { tab.OnBtnTouchDown_HeroSkill(); });
  tab.tooltip_hero_skill = Tooltip("SkillTooltip", area, {120, -20}, {420, 200});
  tab.text_earlyaccess_desc = Label("EarlyAccess", area, {0, 230}, {520, 40}, 24);
  tab.text_earlyaccess_desc->set_text("Try this hero in casual matches");
  tab.tr_btn_wardrobe = TapArea("Wardrobe", area, {-220, -160}, {100, 100}, "icon_wardrobe", [&tab] { tab.OnBtnWardrobe(); })
                            ->gameObject();
  // A child of the wardrobe button, so it disappears together with the button.
  tab.tr_new_skin_noti = Picture("NewSkin", tab.tr_btn_wardrobe, {35, 35}, {36, 36}, "badge_new")->gameObject();
}

// The item the strip lays out holds the body that pops in (sliding up), so
// the pop-in never fights the row's layout.
UIMain_Battle_HeroItem* BuildHeroSource(engine::GameObject* parent) {
  // The outer object keeps the fixed size the row reads; picture, button and badge sit on or under
  // the body, so they move with it.
  engine::GameObject* o = Rect("HeroItem", parent, {0, 0}, {kHeroItem, kHeroItem});
  auto* item = o->AddComponent<UIMain_Battle_HeroItem>();
  engine::GameObject* body = Rect("Body", o, {0, 0}, {kHeroItem, kHeroItem});
  auto* show = body->AddComponent<ShowAnimation>();
  // The body starts 40 below its place and reaches it in 0.3 seconds.
  show->start_local_pos = {0, -40};
  show->end_local_pos = {0, 0};
  show->duration = 0.3f;
  body->AddComponent<engine::RaycastTarget>();
  item->icon = body->AddComponent<engine::Image>();
  item->button = body->AddComponent<QButton>();
  item->tr_story_noti = Picture("Badge", body, {48, 48}, {32, 32}, "badge_new")->gameObject();
  item->tr_story_noti->SetActive(false);
  return item;
}

void BuildStrip(UIMain_Battle& tab, engine::GameObject* root, float y) {
  engine::GameObject* window = Rect("HeroStrip", root, {0, y}, {1000, 150});
  // Clips the content, which is 2000 wide, to the window's 1000.
  window->AddComponent<engine::RectMask2D>();
  tab.slot_root = window->GetComponent<engine::RectTransform>();
  engine::GameObject* content = Rect("Contents", window, {500, 0}, {2000, 150});
  tab.root_contents = content->GetComponent<engine::RectTransform>();
  // With the pivot on the left edge, a change of the content's width grows it to the right and
  // leaves the first hero in place.
  tab.root_contents->SetPivot({0.0f, 0.5f});
  // Must go with the new pivot. Centred at 500 the 2000-wide content had its left edge at -500;
  // now the position is that edge itself, again the window's left border.
  tab.root_contents->SetAnchoredPosition({-500, 0});
  auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 10.0f;
  // Without forced expansion the items are not spread over the width: they stand 140 apart, 130
  // plus the spacing of 10, and 14 of them fill 1950 of the 2000.
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  tab.slot_scroll = window->AddComponent<engine::ScrollRect>();
  tab.slot_scroll->content = tab.root_contents;
  tab.slot_scroll->viewport = tab.slot_root;
  // The strip scrolls sideways only.
  tab.slot_scroll->vertical = false;
  // Built under the root and not in the content, so the source is not laid out or scrolled as one
  // of the row's heroes.
  tab.battle_heroes_source = BuildHeroSource(root);
  // The selected-hero frame: effect 2 hands it to every clickable item.
  tab.ui_effect.resize(7, nullptr);
  for (size_t i = 0; i < tab.ui_effect.size(); ++i) {
    tab.ui_effect[i] = Rect("Effect" + std::to_string(i), root, {0, y}, {10, 10});
  }
  // The index must lie below the seven places made above; the others are bare objects of 10 by 10.
  tab.ui_effect[UIMain_Battle::kEffectSelectedHero]->AddComponent<UISelectedHeroEffect>();
  // The frame is 142 wide, 6 more than the portrait on each side. As a child of the content it
  // scrolls along with the heroes.
  tab.cur_hero_edge = Picture("SelectedHero", content, {0, 0}, {kHeroItem + 12, kHeroItem + 12}, "frame_selected_hero")
                          ->gameObject()
                          ->AddComponent<UISelectedHeroEffect>();
  tab.tooltip_new_hero = Tooltip("NewHeroTooltip", root, {0, y + 150}, {360, 120});
  tab.tr_new_hero_eff = Rect("NewHeroEffect", root, {0, y}, {kHeroItem, kHeroItem});
  tab.icon_new_hero_eff_gray = Picture("Grey", tab.tr_new_hero_eff, {0, 0}, {kHeroItem, kHeroItem}, "");
  tab.icon_new_hero_eff = Picture("Icon", tab.tr_new_hero_eff, {0, 0}, {kHeroItem, kHeroItem}, "");
  tab.tr_event_noti = Picture("EventNotice", root, {0, y + 95}, {160, 50}, "bubble_event")->gameObject();
}

void BuildModes(UIMain_Battle& tab, engine::GameObject* root, float y) {
  engine::GameObject* modes = Rect("Modes", root, {0, y}, {1000, 120});
  QButton* casual = TapArea("Casual", modes, {-330, 0}, {300, 100}, "button_mode", [&tab] { tab.OnBtnMatchMode(0); });
  // The casual and 3v3 labels are kept in the tab and start empty; the ranked label is fixed here
  // and not kept.
  tab.txt_normal_match = Label("Text", casual->gameObject(), {0, 0}, {280, 80}, 32);
  QButton* ranked = TapArea("Ranked", modes, {0, 0}, {300, 100}, "button_mode", [&tab] { tab.OnBtnMatchMode(1); });
  WidgetSamples::Label("Text", ranked->gameObject(), {0, 0}, {280, 80}, 32, "Ranked");
  // Two steps on one tap, in this order: the mode is chosen first, then the team-match handler
  // runs.
  QButton* team = TapArea("Team", modes, {330, 0}, {300, 100}, "button_mode", [&tab] {
    tab.OnBtnMatchMode(2);
    tab.OnBtnTeamMatch();
  });
  tab.txt_team_match_3v3 = Label("Text", team->gameObject(), {0, 0}, {280, 80}, 32);
  auto* badge = tab.select_battle_type = modes->AddComponent<SelectBattleType>();
  // Placed at x 330 like the team button, 75 below its centre, so the schedule belongs to that
  // button alone.
  badge->tr_schedule_base = Rect("Schedule", modes, {330, -75}, {300, 40});
  badge->tr_icon_clock = Picture("Clock", badge->tr_schedule_base, {-140, 0}, {32, 32}, "icon_clock")->gameObject();
  badge->txt_teamMatch_time = Label("Time", badge->tr_schedule_base, {10, 0}, {250, 34}, 15);
  TapArea("ModePopup", root, {430, y + 95}, {90, 60}, "button_more", [&tab] { tab.ShowSelectMatch(); });
}

}  // namespace

// League, rewards, quests and portrait are placed from the top edge; strip, modes and start button
// from the bottom edge, so extra height opens up between portrait and strip. On a page 1920 high
// the portrait area ends at 0 and the strip begins at -555. Below a height of about 1365 the two
// would overlap.
UIMain_Battle* Build(engine::GameObject& page_root) {
  // The page root must have a RectTransform; it is used here without a check.
  const Vector2f size = page_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* root = Rect("UIMain_Battle", &page_root, {0, 0}, size);
  root->AddComponent<engine::Image>()->set_sprite("lobby_battle_tab_back");
  root->AddComponent<engine::RaycastTarget>();
  auto* tab = root->AddComponent<UIMain_Battle>();
  tab->animator_main_battle = root->AddComponent<engine::Animator>();
  const float top = size.y / 2;
  BuildLeague(*tab, root, top);
  BuildRewards(*tab, root, top);
  BuildQuests(*tab, root, top - 330);
  BuildPortrait(*tab, root, top - 700);
  BuildStrip(*tab, root, -size.y / 2 + 330);
  BuildModes(*tab, root, -size.y / 2 + 190);
  // Captures the pointer by value, since this `tab` is a local variable that ends with the
  // function.
  QButton* start = TapArea("Start", root, {0, -size.y / 2 + 70}, {520, 120}, "button_face_confirm",
                           [tab] { tab->OnStartBattle(); });
  WidgetSamples::Label("Text", start->gameObject(), {0, 0}, {480, 100}, 52, "Battle");
  tab->btn_start = start;
  // A raycast target the size of the whole page, made after the other parts and off until input
  // has to be held back.
  tab->tr_dont_touch = Rect("DontTouch", root, {0, 0}, size);
  tab->tr_dont_touch->AddComponent<engine::RaycastTarget>();
  tab->tr_dont_touch->SetActive(false);
  // Switched off once everything is in place; the tab comes up through its Show.
  root->SetActive(false);
  return tab;
}

UISelectMatchMode* BuildSelectMatchMode(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  // Read before the layer is built, because building adds a child to the root; the layer is then
  // moved to this index.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  engine::GameObject* panel =
      PopupSamples::BuildBlurredLayer("UISelectMatchMode", ui_root, {900, 700}, {0.12f, 0.14f, 0.2f, 0.95f}, &background);
  // The popup component goes on the layer, the panel's parent, so switching that object off hides
  // the blurred background and the panel together.
  engine::GameObject* layer = panel->parent();
  layer->SetSiblingIndex(place);
  auto* popup = layer->AddComponent<UISelectMatchMode>();
  popup->blurred_background = background;
  popup->sound_casual = std::make_shared<engine::AudioClip>("effect_match_mode_casual", 0.4f);
  popup->sound_rank = std::make_shared<engine::AudioClip>("effect_match_mode_rank", 0.6f);
  WidgetSamples::Label("Title", panel, {0, 300}, {800, 60}, 40, "Match mode");
  // The order is the popup's button index: 0 ranked, 1 3v3, 2 casual. InstallHooks lists the tab's
  // modes in the same order, so the two arrays must change together.
  const std::array<const char*, 3> names = {"Ranked", "3v3", "Casual"};
  for (int i = 0; i < 3; ++i) {
    // The rows stand at 170, 20 and -130. Buttons of 120 leave gaps of 30 between them, and the
    // team row's opening time at -55 sits in the middle of one.
    const Vector2f at{0.0f, 170.0f - 150.0f * static_cast<float>(i)};
    QButton* button = TapArea(names[static_cast<size_t>(i)], panel, at, {600, 120}, "button_mode",
                              [popup, i] { popup->OnBtnSelectMatch(i); });
    WidgetSamples::Label("Text", button->gameObject(), {0, 0}, {560, 90}, 36, names[static_cast<size_t>(i)]);
    TapArea("Info", panel, {at.x + 360, at.y}, {70, 70}, "button_info", [popup, i] { popup->OnBtnShowTooltip(i); });
    popup->tr_buttons[static_cast<size_t>(i)] = button->gameObject();
    // The 3v3 button is the one kept as a button, with its picture and a line for the opening
    // time.
    if (i == UISelectMatchMode::team) {
      popup->btn_team_match = button;
      popup->target_graphics.push_back(button->gameObject()->GetComponent<engine::Image>());
      popup->txt_open_time = WidgetSamples::Label("OpenTime", panel, {at.x, at.y - 75}, {600, 34}, 24, "");
    }
  }
  // Covers the whole panel with black at 0.3 and takes taps through its raycast target. The
  // tooltip board made next is its sibling, not its child, so each has to be switched by itself.
  popup->tr_base = Picture("TooltipBase", panel, {0, 0}, {900, 700}, "")->gameObject();
  popup->tr_base->GetComponent<engine::Image>()->set_color({0, 0, 0, 0.3f});
  popup->tr_base->AddComponent<engine::RaycastTarget>();
  popup->tr_tooltip = Picture("Tooltip", panel, {0, 0}, {620, 90}, "tooltip_board")->gameObject();
  popup->txt_tooltip = WidgetSamples::Label("Text", popup->tr_tooltip, {0, 0}, {600, 80}, 24, "");
  TapArea("Close", panel, {400, 300}, {80, 80}, "button_close", [popup] { popup->OnBtnClose(); });
  layer->SetActive(false);
  return popup;
}

// Registers each screen under its name with three functions: whether it is up (1 or 0), show and
// hide. The functions hold plain pointers, so tab and popup must outlive the hooks. Call it once
// per popup, since a second call would add another mode listener to each button.
void InstallHooks(UIMain_Battle& tab, UISelectMatchMode& popup) {
  UIMain_Battle* t = &tab;
  UISelectMatchMode* p = &popup;
  LobbyHooks::SetScreen(
      "UIMain_Battle", [t] { return t->gameObject()->activeSelf() ? 1 : 0; }, [t] { t->Show(); }, [t] { t->Hide(); });
  LobbyHooks::SetScreen(
      "UISelectMatchMode", [p] { return p->gameObject()->activeSelf() ? 1 : 0; }, [p] { p->Show(); },
      [p] { p->Hide(); });
  // The popup's buttons choose the tab's mode: ranked, 3v3, casual.
  const std::array<int, 3> tab_modes = {UIMain_Battle::match_ranked, UIMain_Battle::match_3v3, UIMain_Battle::match_casual};
  for (size_t i = 0; i < tab_modes.size(); ++i) {
    engine::GameObject* button = popup.tr_buttons[i];
    auto* tap = button != nullptr ? button->GetComponent<QButton>() : nullptr;
    // Adds to the listener that already calls OnBtnSelectMatch, so a press reaches both popup and
    // tab. The mode is copied into the lambda, because the array ends with this function.
    if (tap != nullptr) tap->AddListener([t, mode = tab_modes[i]] { t->OnBtnMatchMode(mode); });
  }
}

// Builds the wide form of the quest item, 900 by 150, with portrait on the left, name, goal and
// gauge in the middle and the reward on the right. Unlike the tab and the popup it is returned
// switched on.
UIQuestInfo_Item* BuildBannerQuestItem(engine::GameObject& view) {
  auto* item = Rect("QuestInfo", &view, {0, 0}, {900, 150})->AddComponent<UIQuestInfo_Item>();
  engine::GameObject* o = item->gameObject();
  // The portrait: the soldier icon, or the hero's model in its place.
  item->tr_icon[0] = Rect("Portrait", o, {-370, 0}, {130, 130});
  item->img_soldier_icon = Picture("SoldierIcon", item->tr_icon[0], {0, 0}, {120, 120}, "banner_icon_quest");
  item->hero_pivot = Rect("HeroModel", item->tr_icon[0], {0, 0}, {140, 150})->AddComponent<HeroSkin_Pivot>();
  // Shares its place with the first portrait, so one of the two should be shown at a time.
  item->tr_icon[1] = Rect("UnitPortrait", o, {-370, 0}, {130, 130});
  item->img_unit_icon = Picture("UnitIcon", item->tr_icon[1], {0, 0}, {120, 120}, "");
  item->txt_name = Label("Name", o, {-20, 40}, {520, 44}, 32);
  item->txt_goal = Label("Goal", o, {-20, 0}, {520, 36}, 24);
  // Bar and progress text share one centre, so the numbers stand on the bar.
  item->img_gauge = Picture("Gauge", o, {-20, -42}, {480, 26}, "gauge_quest");
  item->txt_progress = Label("Progress", o, {-20, -42}, {480, 30}, 24);
  // The running state's info button: a banner's is never pressed.
  item->tr_state[0] = Rect("Running", o, {330, 0}, {200, 140});
  item->img_reward = Picture("Reward", item->tr_state[0], {-30, 0}, {70, 70}, "");
  // Occupies the plain reward's place, a little larger; the count to the right serves either
  // picture.
  item->img_cardpack_reward = Picture("RewardPack", item->tr_state[0], {-30, 0}, {80, 80}, "");
  item->txt_reward_count = Label("RewardCount", item->tr_state[0], {50, 0}, {110, 44}, 30);
  item->tr_state[0]->AddComponent<engine::RaycastTarget>();
  item->tr_state[0]->AddComponent<QButton>()->AddListener([item] { item->OnBtnInfo(); });
  item->tr_complete = Picture("Complete", o, {400, 50}, {50, 50}, "icon_check")->gameObject();
  return item;
}

}  // namespace BattleTabSamples
