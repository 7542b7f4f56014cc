// The hero story screen built by code (declared in StorySamples.h).

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/text/QText.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/modes/TriggeredClips.h"
#include "ui/screens/modes/story/StorySamples.h"
#include "ui/screens/modes/story/UIStory.h"
#include "ui/screens/modes/story/UIStory_Desc.h"
#include "ui/screens/modes/story/UIStory_Desc_Item.h"
#include "ui/screens/modes/story/UIStory_HeroIcon.h"
#include "ui/screens/modes/story/UIStory_Slot.h"

namespace StorySamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

// The strings group of the region stories' titles.
constexpr int32_t kRegionTitleStrings = 900;

constexpr engine::Color kPage{0.14f, 0.16f, 0.22f, 1.0f};
constexpr engine::Color kSlot{0.42f, 0.34f, 0.22f, 1.0f};
constexpr engine::Color kItem{0.26f, 0.24f, 0.2f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kIcon{0.55f, 0.6f, 0.75f, 1.0f};
constexpr engine::Color kMark{0.9f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kGauge{0.3f, 0.75f, 0.4f, 1.0f};
// Width shared by the chapter rows and their fold-outs. The mission rows take 40 less, so they sit
// 20 in from each side.
constexpr float kListWidth = 900;

// Hands back the same object, so a part can be built, hidden and stored in one expression.
engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

engine::Text* Left(engine::Text* text) {
  text->set_alignment(engine::TextAnchor::MiddleLeft);
  return text;
}

engine::RectTransform* RectOf(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>(); }

// Pins the object's top centre to its parent's top centre. A parent that grows from height 0 then
// uncovers it from the first row down, where a centred child would show its middle first.
void TopAnchored(engine::GameObject* o) {
  engine::RectTransform* rect = RectOf(o);
  rect->SetAnchorMin({0.5f, 1.0f});
  rect->SetAnchorMax({0.5f, 1.0f});
  rect->SetPivot({0.5f, 1.0f});
}

// A scrolling view whose content (returned) starts at its top edge or left end.
engine::GameObject* ScrollView(const std::string& name, engine::GameObject* parent, Vector2f at, Vector2f size, Vector2f content_size,
                               bool horizontal, engine::ScrollRect** scroll) {
  // The view carries the touch target and the mask, and the content is its child, so whatever
  // reaches past the view is clipped. One flag sets both axes, so a view scrolls along exactly one
  // of them.
  engine::GameObject* view = Rect(name, parent, at, size);
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  *scroll = view->AddComponent<engine::ScrollRect>();
  (*scroll)->horizontal = horizontal;
  (*scroll)->vertical = !horizontal;
  engine::GameObject* content = Rect(name + "Content", view, {0, 0}, content_size);
  engine::RectTransform* rect = RectOf(content);
  // The pivot moves to the starting edge and the position is half the view's size from its centre.
  // For the 920 wide hero strip that is -460, which puts the content's left end on the view's left
  // end; with a centred pivot the list would open at its middle.
  if (horizontal) {
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({-size.x / 2, 0});
  } else {
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0, size.y / 2});
  }
  (*scroll)->content = rect;
  (*scroll)->viewport = RectOf(view);
  // Callers get the content, not the view, because the layout group and the rows have to hang on
  // the part that moves.
  return content;
}

// Template that UIStory::SetupHeroIcon copies once per hero. The button's own image doubles as the
// portrait, so button and picture are one object.
UIStory_HeroIcon* HeroIcon(engine::GameObject* parent) {
  engine::Button* button = PopupSamples::BuildTapButton("HeroIcon", parent, {0, 0}, {110, 110}, {}, "", kIcon);
  engine::GameObject* o = button->gameObject();
  o->AddComponent<engine::LayoutElement>()->set_preferredWidth(110);
  auto* icon = o->AddComponent<UIStory_HeroIcon>();
  icon->button = button;
  icon->icon = o->GetComponent<engine::Image>();
  // The badge overhangs the corner: its centre is at 42 and its half width is 17, so it reaches 59
  // while the icon ends at 55. The count label is its child and is hidden along with it.
  icon->tr_story_noti = Hidden(Panel("StoryNoti", o, {42, 42}, {34, 34}, kMark)->gameObject());
  icon->txt_story_noti = Label("StoryNotiCount", icon->tr_story_noti, {0, 0}, {34, 34}, 20, "");
  return icon;
}

// Template for a chapter's header row, copied by UIStory::RefreshItem together with a fold-out
// from Desc.
UIStory_Slot* Slot(engine::GameObject* parent) {
  engine::GameObject* o = Rect("StorySlot", parent, {0, 0}, {kListWidth, 130});
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(130);
  auto* slot = o->AddComponent<UIStory_Slot>();
  // The open button covers nearly the whole row and is built first, so the labels, the read button
  // and the badge lie on top of it.
  slot->btn_desc_open = PopupSamples::BuildTapButton("Open", o, {0, 0}, {kListWidth, 126}, {}, "", kSlot);
  slot->img_base = slot->btn_desc_open->gameObject()->GetComponent<engine::Image>();
  // Positions count from the row's centre. The chapter name is centred at -450 + 110 = -340 and
  // ends at -240; the mission title is centred at -60, is 327 wide and starts at -223.5. Widening
  // either one uses up the 16.5 between them.
  slot->txt_chapter_name = Left(Label("ChapterName", o, {-kListWidth / 2 + 110, 30}, {200, 40}, 26, ""));
  slot->txt_mission_title = Left(Label("MissionTitle", o, {-kListWidth / 2 + 390, 30}, {327, 40}, 28, ""));
  slot->rt_mission_title = RectOf(slot->txt_mission_title->gameObject());
  slot->txt_clear_count = Left(Label("ClearCount", o, {-kListWidth / 2 + 110, -25}, {200, 36}, 24, ""));
  slot->btn_view_story = PopupSamples::BuildTapButton("Interview", o, {kListWidth / 2 - 100, 0}, {160, 80}, {}, "Read", kButton);
  slot->tr_noti = Hidden(Panel("Noti", o, {-kListWidth / 2 + 20, 50}, {26, 26}, kMark)->gameObject());
  slot->tr_effect = Hidden(Panel("UnlockEffect", o, {0, 0}, {kListWidth, 130}, {1.0f, 0.9f, 0.4f, 0.35f})->gameObject());
  // The unlock: the glow, then the event that opens the chapter.
  slot->ani_clear = o->AddComponent<engine::Animator>();
  // The event sits at 0.6 in a clip of 0.6 seconds, so it fires only when the glow has run its
  // full length. Change both numbers together.
  slot->ani_clear->set_clips({{"clear", 0.6f, {{0.6f, "OnAnimationProcess", 0}}, {}}});
  // The trigger bears the clip's name; rename them together.
  o->AddComponent<TriggeredClips>()->triggers = {"clear"};
  return slot;
}

// One mission row, used as the fold-out's template and also by BuildBannerMissionItem, so a change
// of size or layout here shows in the notice banner too.
UIStory_Desc_Item* Item(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Mission", parent, {0, 0}, {kListWidth - 40, 86});
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(86);
  auto* item = o->AddComponent<UIStory_Desc_Item>();
  item->img_base = Panel("MissionBase", o, {0, 0}, {kListWidth - 40, 82}, kItem);
  item->txt_chapter_number = Label("Number", o, {-kListWidth / 2 + 70, 0}, {80, 40}, 24, "");
  item->txt_mission_desc = Left(Label("Condition", o, {-60, 12}, {520, 40}, 24, ""));
  engine::GameObject* gauge = Rect("Gauge", o, {-60, -24}, {520, 16});
  Panel("GaugeBack", gauge, {0, 0}, {520, 14}, {0.1f, 0.1f, 0.12f, 1});
  // Built after the back panel and with the same size, so the fill covers it completely until its
  // amount is set.
  item->img_guage = Panel("GaugeFill", gauge, {0, 0}, {520, 14}, kGauge);
  item->txt_clear_count = Label("Count", o, {kListWidth / 2 - 130, 0}, {140, 40}, 24, "");
  // Shares its centre with the count label, so the two would overlap if both were shown. It starts
  // hidden.
  item->txt_complete = Hidden(Label("Complete", o, {kListWidth / 2 - 130, 0}, {160, 40}, 24, "Complete")->gameObject())
                           ->GetComponent<engine::Text>();
  return item;
}

// Template for the missions under a chapter row. Its own height and its preferred height both
// start at 0, so a folded one adds no height to the column, and the mask cuts the missions off at
// whatever height it currently has.
UIStory_Desc* Desc(engine::GameObject* parent) {
  engine::GameObject* o = Rect("StoryDesc", parent, {0, 0}, {kListWidth, 0});
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(0);
  o->AddComponent<engine::CanvasGroup>();
  o->AddComponent<engine::RectMask2D>();
  auto* desc = o->AddComponent<UIStory_Desc>();
  engine::GameObject* content = Rect("Missions", o, {0, 0}, {kListWidth - 40, 400});
  TopAnchored(content);
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 6;
  // Rows take the preferred height from their LayoutElement and are not stretched to fill the 400.
  // Two missions need 86 + 6 + 86 = 178.
  column->childControlHeight = true;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  desc->content_root = &content->transform();
  // This template lives inside the column it fills, unlike the icon, slot and fold-out templates,
  // which hang on the screen's root.
  desc->item_source = Item(content);
  desc->ae = o->AddComponent<UIArcodianEffect>();
  return desc;
}

// A region of the world map: named by its story's title (the opening by
// `name`), showing its hero's clear count.
void RegionButton(UIStory* story, engine::GameObject* page, const std::string& name, int index, int32_t hero, Vector2f at) {
  // The handler keeps a raw pointer to the screen. That holds because the button is built below
  // the screen's own object. Only the opening gets its text here; the others receive a title label
  // further down.
  engine::Button* b = PopupSamples::BuildTapButton("Region" + std::to_string(index), page, at, {380, 150},
                                                   [story, index] { story->OnBtnMapStory(index); }, hero == 0 ? name : "", kSlot);
  // The opening belongs to no hero, so it gets no count and no entry in the list that
  // SetHeroClearCount searches.
  if (hero == 0) return;
  auto* title = Rect("Label", b->gameObject(), {0, 20}, {370, 50})->AddComponent<QText>();
  title->set_fontSize(28);
  title->set_alignment(engine::TextAnchor::MiddleCenter);
  title->str_type = kRegionTitleStrings;
  title->str_id = index == 1005 ? 1000 : index;
  UIStory::UIMapStoryButton button;
  // The key by which SetHeroClearCount finds the button for a hero's count.
  button.ref_id = hero;
  button.txt_clear_count = Label("ClearCount", b->gameObject(), {0, -50}, {200, 34}, 24, "");
  button.tr_count_base = Hidden(Panel("CountBase", b->gameObject(), {0, -50}, {200, 34}, {0.1f, 0.1f, 0.1f, 0.6f})->gameObject());
  // The list stores a copy, so every field has to be filled in before this line.
  story->array_btn_map_sotry.push_back(button);
}

}  // namespace

// Puts the screen together around a 960 by 1280 panel, with y counted from its centre. The strip
// covers 495 to 625, the heading is centred at 470, and both pages run from 420 down to -640, so
// they clear the heading by 30.
UIStory* BuildStory(engine::GameObject& page_parent) {
  const Vector2f size{960, 1280};
  engine::Image* root = Panel("Story", &page_parent, {0, -90}, size, kPage);
  engine::GameObject* o = root->gameObject();
  auto* story = o->AddComponent<UIStory>();
  const float top = size.y / 2;
  // The hero strip, the world map first.
  engine::GameObject* strip = ScrollView("HeroStrip", o, {0, top - 80}, {size.x - 40, 130}, {1800, 120}, true, &story->sc_hero_root);
  // The 1800 wide content has room for 14 icons: 14 * 110 + 13 * 12 = 1696. A fifteenth would
  // bring it to 1818.
  auto* row = strip->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 12;
  row->childForceExpandWidth = false;
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  story->content_root_hero_icon = &strip->transform();
  // Built on the root and not in the strip, so the template never takes a place in the row.
  // UIStory::InitUserData hides it.
  story->source_hero_icon = HeroIcon(o);
  // Also kept outside the strip's layout, since it is handed the chosen icon as its target. At 124
  // against the icon's 110 it shows a rim of 7 on each side.
  engine::Image* effect = Panel("SelectEffect", o, {0, top - 80}, {124, 124}, {1.0f, 0.85f, 0.3f, 0.45f});
  story->select_effect = effect->gameObject()->AddComponent<UISelectedHeroEffect>();
  // The order matters: RefreshSelect takes entry 0 as the world map's heading and entry 1 as the
  // heroes'. They share one place, so only one starts visible.
  story->tr_select = {Label("SelectWorld", o, {0, top - 170}, {600, 40}, 26, "World map")->gameObject(),
                      Hidden(Label("SelectHero", o, {0, top - 170}, {600, 40}, 26, "Hero story")->gameObject())};
  // The world-map page: region stories, the opening, the clear counts.
  engine::GameObject* map = Rect("WorldMapPage", o, {0, -110}, {size.x, size.y - 220});
  RegionButton(story, map, "The opening", 1, 0, {-200, 300});
  RegionButton(story, map, "", 1008, 1008, {200, 300});
  RegionButton(story, map, "", 1000, 1000, {-200, 120});
  RegionButton(story, map, "", 1002, 1002, {200, 120});
  Label("AllClearTitle", map, {-120, -120}, {300, 40}, 26, "Stories cleared");
  story->txt_all_clear_count = Label("AllClearCount", map, {100, -120}, {160, 40}, 28, "");
  PopupSamples::BuildTapButton("TrophyTip", map, {260, -120}, {70, 70}, [story] { story->OnDownTooltip(); }, "?", kButton);
  story->tr_tooltip = Hidden(Rect("Tooltip", map, {100, -220}, {560, 100}));
  Panel("TooltipBack", story->tr_tooltip, {0, 0}, {560, 100}, {0.05f, 0.05f, 0.08f, 0.95f});
  story->txt_tootip = Label("TooltipText", story->tr_tooltip, {0, 0}, {540, 90}, 22, "");
  // The hero page: the chapters and their fold-out missions.
  engine::ScrollRect* list_scroll = nullptr;
  // Fills the same rectangle as the world map, so the two pages are swapped and never shown side
  // by side.
  engine::GameObject* hero_page = Hidden(Rect("HeroPage", o, {0, -110}, {size.x, size.y - 220}));
  engine::GameObject* list = ScrollView("Chapters", hero_page, {0, 0}, {size.x - 20, size.y - 240}, {kListWidth, 2400}, false, &list_scroll);
  auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 8;
  // The column sets heights from the rows' preferred heights, so a fold-out that asks for more
  // room pushes the chapters below it down.
  column->childControlHeight = true;
  column->childForceExpandHeight = false;
  column->childForceExpandWidth = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  story->sc_hero_root_item = list_scroll;
  story->content_root_hero_story = &list->transform();
  story->source_hero_story_slot = Slot(o);
  story->source_hero_story_desc = Desc(o);
  // Same order as the headings: 0 is the world map, 1 the hero page. RefreshPage depends on it.
  story->tr_page_root = {map, hero_page};
  o->SetActive(false);
  return story;
}

UIStory_Desc_Item* BuildBannerMissionItem(engine::GameObject& view) { return Item(&view); }

}  // namespace StorySamples
