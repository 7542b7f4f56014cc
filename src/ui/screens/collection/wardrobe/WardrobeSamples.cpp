/*
 * Builds the wardrobe screen out of placeholder boxes and labels and returns pointers to the
 * screen and its three tabs. Build first makes the layer with its title, close button and tab
 * buttons, then the tabs, and stores each part in the matching UIWardrobe array. The position in
 * those arrays is the tab number, so the names, buttons, marks and tab screens have to keep the
 * same order. Slots, catalogue rows and their cells are templates that the emoticon tab and its
 * list take copies from. At the end the new layers are moved beneath the overlays already under
 * the root.
 */
#include "ui/screens/collection/wardrobe/WardrobeSamples.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "engine/Engine.h"
#include "ui/battle/emotion/EmoticonSamples.h"
#include "ui/battle/emotion/UIEmotion_Item.h"
#include "ui/battle/emotion/UIEmotion_Select_Item.h"
#include "ui/battle/emotion/UIEmotion_Select_Item_Owner.h"
#include "ui/screens/collection/wardrobe/UIEmotion_Select.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeSkinTabs.h"

namespace WardrobeSamples {
namespace {

using namespace CollectionSampleParts;

constexpr float kSlotSize = 110;
// Indexed by tab number, so the order has to follow kHeroTab, kCastleTab and kEmoticonTab, with
// one name for each of kTabCount.
const char* const kTabNames[] = {"Heroes", "Castle", "Emoticons"};

// The slot template: its picture, its arrow, and its press to the tab.
UIEmotion_Item* SlotSource(engine::GameObject* parent, UIEmotion_Select* tab) {
  engine::GameObject* o = Rect("Slot", parent, {0, 0}, {kSlotSize, kSlotSize});
  engine::Image* frame = Box("Frame", o, {0, 0}, {kSlotSize, kSlotSize}, kBox, "emoticon_slot");
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>();  // before the widget, which takes it over in its copies
  auto* slot = o->AddComponent<UIEmotion_Item>();
  slot->img_base = frame;
  // The emoticon's start animation, played when its slot is picked: a bounce.
  engine::AnimationClip start{"start", 0.4f, {}, {}};
  // The scale goes from 1 to 1.2 at 0.15 s and is back at 1 at 0.4 s. The last key falls on the
  // clip's length, so the picture ends at its normal size.
  start.curves.push_back({"", engine::ClipProperty::Scale, {{{0.0f, 1.0f}, {0.15f, 1.2f}, {0.4f, 1.0f}}},
                          engine::EaseType::easeOutQuad});
  // The animator sits on the frame and not on the slot, so the arrow, which is a sibling of the
  // frame, does not bounce with it.
  frame->gameObject()->AddComponent<engine::Animator>()->set_clips({std::move(start)});
  slot->icon_arrow = Box("Arrow", o, {0, kSlotSize / 2 + 20}, {36, 30}, kMark, "arrow_down");
  slot->icon_arrow->gameObject()->SetActive(false);
  // The pressed slot comes in as an argument, so the handler is not tied to the template it is set
  // on.
  slot->on_press = [tab](UIEmotion_Item* pressed) { tab->OnBtnPickEmoticon(pressed); };
  return slot;
}

// A catalogue cell: the emoticon's holder, its one button with the price
// look (currency and amount) and the caption look, the equipped check mark
// and the sale time.
UIEmotion_Select_Item* CatalogueItem(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size) {
  engine::GameObject* o = Rect(name, parent, at, size);
  Box("Back", o, {0, 0}, size, kBox);
  auto* item = o->AddComponent<UIEmotion_Select_Item>();
  item->item_emotion = Rect("Emoticon", o, {-size.x / 2 + 70, 0}, {110, 110})->AddComponent<UIEmotion_Item>();
  // The button gets no handler here; the cell keeps a pointer to it in btn_use.
  item->btn_use = Tap("Use", o, {size.x / 2 - 100, 0}, {170, 70}, nullptr);
  engine::GameObject* button = item->btn_use->gameObject();
  item->img_btn = button->GetComponent<engine::Image>();
  // The two looks lie on top of each other over the whole button, price at index 0 and caption at
  // index 1, and are meant to be shown one at a time.
  item->tr_btn_root[0] = Rect("PriceLook", button, {0, 0}, {170, 70});
  item->icon_payment = Box("Currency", item->tr_btn_root[0], {-55, 0}, {40, 40}, {0.95f, 0.8f, 0.2f, 1.0f});
  item->txt_price = Label("Price", item->tr_btn_root[0], {20, 0}, {120, 60}, 26);
  item->tr_btn_root[1] = Rect("CaptionLook", button, {0, 0}, {170, 70});
  item->txt_use = Label("Caption", item->tr_btn_root[1], {0, 0}, {160, 60}, 24);
  item->tr_check = Box("Check", o, {size.x / 2 - 190, 30}, {36, 36}, kMark, "icon_check")->gameObject();
  item->txt_remain_sale_time = Label("SaleTime", o, {size.x / 2 - 100, -50}, {200, 30}, 18);
  return item;
}

// Each row of the list holds two catalogue cells, reached through the row's owner component in the
// order left, right.
engine::LoopScrollRect* CatalogueList(engine::GameObject* tab, Vector2f at, Vector2f size) {
  engine::GameObject* view = Rect("Catalogue", tab, at, size);
  view->AddComponent<engine::RaycastTarget>();
  view->AddComponent<engine::RectMask2D>();
  auto* list = view->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", view, {0, 0}, size)->GetComponent<engine::RectTransform>();
  constexpr float kRow = 150;
  engine::GameObject* row = Rect("Row", view, {0, 0}, {size.x, kRow});
  auto* cells = row->AddComponent<UIEmotion_Select_Item_Owner>();
  // For a list 920 wide a cell is 444 by 136 in a row of 460 by 150 per half, which leaves 16
  // between the two cells and 14 between rows.
  const Vector2f item_size{size.x / 2 - 16, kRow - 14};
  cells->arr_select_item.push_back(CatalogueItem(row, "Left", {-size.x / 4, 0}, item_size));
  cells->arr_select_item.push_back(CatalogueItem(row, "Right", {size.x / 4, 0}, item_size));
  // The template row is switched off and hangs beside the content, so it does not appear as a row
  // itself.
  row->SetActive(false);
  list->cell_template = row;
  list->cell_spacing = kRow;
  // Whole rows that fit, plus two for those cut off at the edges: a height of 1120 gives 7 + 2 = 9
  // rows, or 18 cells.
  list->visibleCells = static_cast<int>(size.y / kRow) + 2;
  UIEmotion_Select_Item_Owner::RegisterMessages();
  return list;
}

// The parts are placed from the panel's height, not from the slightly smaller tab's. The tab
// component has to exist before the slot template, whose press handler captures it.
UIEmotion_Select* EmoticonTab(engine::GameObject* panel, Vector2f size) {
  engine::GameObject* o = Rect("EmoticonTab", panel, {0, -60}, {size.x - 40, size.y - 200});
  auto* tab = o->AddComponent<UIEmotion_Select>();
  Label("SlotsTitle", o, {0, size.y / 2 - 150}, {600, 50}, 30, "Equipped");
  tab->tr_select_item_root = Rect("Slots", o, {0, size.y / 2 - 260}, {size.x - 80, kSlotSize + 40});
  auto* row = tab->tr_select_item_root->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 24;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  tab->select_item_source = SlotSource(tab->tr_select_item_root, tab);
  tab->tr_change_root = Rect("Change", o, {0, size.y / 2 - 380}, {300, 120});
  Box("ChangeBack", tab->tr_change_root, {0, 0}, {300, 120}, kPanel);
  // This item shows an emoticon but is given no button and no press handler, unlike the slots.
  auto* held = Rect("Held", tab->tr_change_root, {0, 0}, {kSlotSize, kSlotSize})->AddComponent<UIEmotion_Item>();
  tab->change_item = held;
  // The upper edge comes to size.y / 2 - 490, which is 50 below the change box. The panel has to
  // be higher than 640 for the list to have any height.
  tab->lsr_selection = CatalogueList(o, {0, -170}, {size.x - 80, size.y - 640});
  return tab;
}

}  // namespace

Screens Build(engine::GameObject& ui_root) {
  // The emoticon bundle's templates, for the rows there are.
  if (engine::Engine* e = engine::Engine::Current()) EmoticonSamples::RegisterSampleEmoticons(*e);
  // Counted before anything is added, so that the loop at the end can tell the new children from
  // the old ones.
  const int first_new = ui_root.childCount();
  // Also taken before building, while the root holds just the earlier children.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens out;
  const Vector2f screen_size = ui_root.GetComponent<engine::RectTransform>()->size();
  const Vector2f panel_size{1000, screen_size.y - 160};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("Wardrobe", ui_root, panel_size, &background);
  // The component goes on the layer around the panel, so the object that UIWardrobe switches on
  // and off encloses the whole panel.
  auto* wardrobe = panel->parent()->AddComponent<UIWardrobe>();
  wardrobe->background = background;
  out.wardrobe = wardrobe;
  Label("Title", panel, {0, panel_size.y / 2 - 50}, {600, 60}, 40, "Wardrobe");
  Tap("Close", panel, {panel_size.x / 2 - 60, panel_size.y / 2 - 50}, {90, 80}, [wardrobe] { wardrobe->OnBtnClose(); }, "X");
  for (int i = 0; i < UIWardrobe::kTabCount; ++i) {
    // The centres are at -300, 0 and 300; with buttons 280 wide that leaves 20 between them.
    const Vector2f at{-300.0f + 300.0f * static_cast<float>(i), panel_size.y / 2 - 140};
    // The tab number is captured by value, so each button keeps its own and not the loop's last
    // one.
    engine::Button* tab = Tap(std::string("Tab") + kTabNames[i], panel, at, {280, 80}, [wardrobe, i] { wardrobe->OnTap(i); },
                              kTabNames[i]);
    wardrobe->arr_img_tap.push_back(tab->gameObject()->GetComponent<engine::Image>());
    // A null entry keeps the list in step with the tab numbers; RedrawTabs passes over it and
    // leaves the caption's colour alone.
    wardrobe->arr_txt_tap.push_back(nullptr);
    engine::Image* mark = Box("New", tab->gameObject(), {120, 30}, {30, 30}, kMark, "badge_new");
    wardrobe->tr_new_noti.push_back(mark->gameObject());
  }
  out.heroes = WardrobeSkinTabs::HeroTab(panel, panel_size);
  wardrobe->arr_ui_base[UIWardrobe::kHeroTab] = out.heroes;
  out.castle = WardrobeSkinTabs::CastleTab(panel, panel_size);
  wardrobe->arr_ui_base[UIWardrobe::kCastleTab] = out.castle;
  out.emoticons = EmoticonTab(panel, panel_size);
  wardrobe->arr_ui_base[UIWardrobe::kEmoticonTab] = out.emoticons;
  // Below the popups, notices and locks.
  const int built = ui_root.childCount() - first_new;
  // Moving a child forward shifts just those between its new and old place, so the next new child
  // is still found at first_new + i. With overlays at 5 and 6 and new children at 7 and 8, the
  // first goes to 5, the second is still at 8 and goes to 6, and the overlays end at 7 and 8. This
  // needs place to be no greater than first_new.
  for (int i = 0; i < built; ++i) ui_root.GetChild(first_new + i)->SetSiblingIndex(place + i);
  return out;
}

}  // namespace WardrobeSamples
