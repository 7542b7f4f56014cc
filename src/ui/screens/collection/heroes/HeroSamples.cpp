/*
 * Builds four hero screens in code below a given UI root, with coloured boxes, labels and buttons
 * in place of finished art. Each builder creates the object tree, adds the screen's component,
 * stores pointers to the parts in that component's fields and returns it. Creation order matters,
 * because a later sibling is drawn over an earlier one. Button callbacks capture the component as
 * a plain pointer, which works because the buttons sit below the object that carries it. Positions
 * are offsets from the parent's centre, with y growing upwards.
 */
#include "ui/screens/collection/heroes/HeroSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/PreviewSamples.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/collection/heroes/UIChangeHero.h"
#include "ui/screens/collection/heroes/UIChangeHero_Item.h"
#include "ui/screens/collection/heroes/UINewUnitAppear.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include <algorithm>
#include <string>
#include "ui/screens/collection/heroes/UISelectHero.h"
#include "ui/screens/collection/heroes/UIHeroWinComplete.h"
#include "engine/ui/graphics/AdditiveImage.h"
#include "engine/ui/widgets/Button.h"

namespace HeroSamples {

using namespace CollectionSampleParts;

// ui_root must carry a RectTransform; its size becomes the size of the screen and of the shade.
UINewUnitAppear* BuildNewUnitAppear(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("NewUnitAppear", &ui_root, {0, 0}, screen);
  // Made first so that it lies behind the unit, the hero and the ribbon.
  Box("Shade", o, {0, 0}, screen, {0.02f, 0.02f, 0.05f, 0.85f});
  auto* reveal = o->AddComponent<UINewUnitAppear>();
  reveal->img_unit = Box("Unit", o, {0, 60}, {360, 360}, {0.85f, 0.85f, 0.9f, 1.0f});
  reveal->tr_hero_parent = Rect("Hero", o, {0, 60}, {420, 560});
  // Installed before the pivot is added, so the sample models are in place by the time a
  // HeroSkin_Pivot could ask for one. BuildChangeHero keeps the same order.
  PreviewSamples::InstallSampleSkinModels();
  reveal->hero_skin_pivot = Rect("Model", reveal->tr_hero_parent, {0, 0}, {420, 560})->AddComponent<HeroSkin_Pivot>();
  // Back and name are both children of the ribbon, so moving or hiding the ribbon takes them
  // along.
  reveal->tr_ribon = Rect("Ribbon", o, {0, -300}, {560, 90});
  Box("Back", reveal->tr_ribon, {0, 0}, {560, 90}, {0.7f, 0.15f, 0.15f, 1.0f}, "ribbon_name");
  reveal->txt_unit_name = Label("Name", reveal->tr_ribon, {0, 0}, {520, 80}, 40);
  // The reveal's clip: its sound a moment in, its end closing the screen
  // and letting the tutorial go on.
  reveal->aniamtor = o->AddComponent<engine::Animator>();
  // The last event sits exactly at the clip's length of 2.5 seconds. Changing one means changing
  // the other, or the closing event would come early or fall outside the clip. The events are
  // given by method name, so renaming those methods has to be repeated here.
  reveal->aniamtor->set_clips({{"NewUnitAppear", 2.5f, {{0.4f, "OnAnimationPlaySound", 0}, {2.5f, "OnAnimationProcess", -1}}, {}}});
  // Heroes stand taller than units; the ribbon sits under each.
  reveal->array_unit_pivot = {
      {"dragon", 302, {0, 40, 0}, {1.1f, 1.1f, 1}, {0, -220, 0}},
      {"hero_dereze", 1000, {0, 80, 0}, {1, 1, 1}, {0, -300, 0}},
      {"hero_zoro", 1002, {0, 80, 0}, {1, 1, 1}, {0, -300, 0}},
  };
  return reveal;
}

UISelectHero* BuildSelectHero(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("SelectHero", &ui_root, {0, 0}, screen);
  Box("Shade", o, {0, 0}, screen, {0.0f, 0.0f, 0.0f, 0.6f});
  auto* chooser = o->AddComponent<UISelectHero>();
  // Everything but the shade hangs on this panel, so the chooser keeps its size of 520 by 560 on
  // any screen.
  engine::GameObject* panel = Rect("Panel", o, {0, 0}, {520, 560});
  Box("Back", panel, {0, 0}, {520, 560}, kPanel);
  // Frame and icon share the centre {0, 60}. With 250 against 220 the frame shows as a rim of 15
  // units on each side.
  engine::GameObject* edge = Rect("Edge", panel, {0, 60}, {250, 250});
  auto* frame = edge->AddComponent<engine::Image>();
  frame->set_color({0.9f, 0.75f, 0.3f, 1.0f});
  // Sits on the same object as the frame image, which it is then given as the picture to change.
  chooser->hero_edge = edge->AddComponent<UICardHeroEdge>();
  chooser->hero_edge->icon_hero_edge = frame;
  chooser->img_hero_icon = Box("Icon", panel, {0, 60}, {220, 220}, {0.8f, 0.8f, 0.85f, 1.0f});
  chooser->txt_hero_name = Label("Name", panel, {0, -110}, {440, 60}, 36);
  // The arrows span 160 to 240 units from the centre: 35 clear of the frame, which ends at 125,
  // and 20 inside the panel's edge at 260.
  Tap("Left", panel, {-200, 60}, {80, 120}, [chooser] { chooser->OnBtnLeft(); }, "<");
  Tap("Right", panel, {200, 60}, {80, 120}, [chooser] { chooser->OnBtnRight(); }, ">");
  Tap("Select", panel, {0, -210}, {260, 80}, [chooser] { chooser->OnBtnSelectHero(); }, "OK");
  return chooser;
}

namespace {

// Builds the one icon that serves as the template for the rows. Its pointers refer to parts of its
// own tree, and its button has no listener yet.
UIChangeHero_Item* ChangeHeroItem(engine::GameObject* parent) {
  constexpr float kIcon = 110;
  engine::GameObject* o = Rect("Hero", parent, {0, 0}, {kIcon, kIcon});
  auto* edge_image = Box("Edge", o, {0, 0}, {kIcon, kIcon}, kBox);
  // The root object has no image of its own, so it needs this target for taps to reach the button.
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Button>();  // wired by each copy
  auto* item = o->AddComponent<UIChangeHero_Item>();
  item->hero_edge = edge_image->gameObject()->AddComponent<UICardHeroEdge>();
  item->hero_edge->icon_hero_edge = edge_image;
  // 96 units inside an edge of 110 leave a rim of 7 on each side.
  item->icon = Box("Icon", o, {0, 0}, {kIcon - 14, kIcon - 14}, {0.8f, 0.8f, 0.85f, 1.0f});
  // A badge of 28 centred at 40 reaches 54, one unit short of the icon's border at 55.
  item->tr_new_noti = Box("New", o, {40, 40}, {28, 28}, kMark, "badge_new")->gameObject();
  item->popup_ani = o->AddComponent<PopupAnimation>();
  return item;
}

// A speech bubble: its back, title and text (a hidden copy sizes it).
UITooltipText* Bubble(engine::GameObject* parent, Vector2f at) {
  // The bubble stands above the point it is moved to (the hero's icon).
  engine::GameObject* o = Rect("NewHeroTooltip", parent, at, {360, 90});
  // A negative pivot puts the reference point below the box: at a height of 90 the lower edge is
  // 0.6 * 90 = 54 units above it. A taller bubble would stand off further.
  o->GetComponent<engine::RectTransform>()->SetPivot({0.5f, -0.6f});
  auto* tip = o->AddComponent<UITooltipText>();
  tip->img_base = Box("Back", o, {0, 0}, {360, 90}, {0.98f, 0.96f, 0.88f, 1.0f}, "tooltip_bubble");
  tip->txt_title = Label("Title", o, {0, 28}, {340, 30}, 22);
  tip->txt_view_text = Label("Text", o, {0, -8}, {340, 50}, 24);
  tip->txt_view_text->set_color({0.15f, 0.12f, 0.1f, 1.0f});
  // Has to keep the same box and font size as txt_view_text, or its measure would not fit the
  // visible text.
  tip->txt_inside_text = Label("Inside", o, {0, -8}, {340, 50}, 24);
  tip->txt_inside_text->gameObject()->SetActive(false);
  return tip;
}

// Expansion is off, so the icons keep their own width and gather in the middle. Seven icons of 110
// with gaps of 14 take 770 + 84 = 854 units and fit the 960 that BuildChangeHero gives a row;
// eight would need 978.
engine::GameObject* IconRow(engine::GameObject* parent, const std::string& name, Vector2f at, float width) {
  engine::GameObject* row = Rect(name, parent, at, {width, 130});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 14;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  return row;
}

}  // namespace

UIChangeHero* BuildChangeHero(engine::GameObject& ui_root) {
  const Vector2f screen = ui_root.GetComponent<engine::RectTransform>()->size();
  // The width is fixed, while the height follows the screen and leaves 80 units free above and
  // below.
  const Vector2f size{1000, screen.y - 160};
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("ChangeHero", ui_root, size, &background);
  // Layer returns the inner panel and fills in background. The component goes on the panel's
  // parent, so it sits above everything built below.
  auto* screen_ = panel->parent()->AddComponent<UIChangeHero>();
  screen_->background = background;
  Label("Title", panel, {0, size.y / 2 - 50}, {600, 60}, 40, "Heroes");
  // Laid out from the bottom: the buttons, the two icon rows, the texts,
  // and the portrait in what is left above them.
  const float bottom = -size.y / 2;
  engine::GameObject* wardrobe =
      Tap("Wardrobe", panel, {-200, bottom + 45}, {300, 70}, [screen_] { screen_->OnBtnWardrobe(); }, "Skins")->gameObject();
  screen_->tr_new_noti = Box("New", wardrobe, {140, 28}, {28, 28}, kMark, "badge_new")->gameObject();
  Tap("Confirm", panel, {200, bottom + 45}, {300, 70}, [screen_] { screen_->OnBtnConfirm(); }, "OK");
  // Index 1 is the lower row. Counted from the bottom edge, its icons cover 95 to 205 and those of
  // row 0 cover 210 to 320, above the buttons that end at 80.
  screen_->tr_hero_root[1] = IconRow(panel, "Row1", {0, bottom + 150}, size.x - 40);
  screen_->tr_hero_root[0] = IconRow(panel, "Row0", {0, bottom + 265}, size.x - 40);
  screen_->tr_early_desc = Label("EarlyDesc", panel, {0, bottom + 375}, {700, 36}, 24, "Early access")->gameObject();
  screen_->txt_win = Label("Wins", panel, {0, bottom + 410}, {500, 36}, 26);
  screen_->txt_name = Label("Name", panel, {0, bottom + 455}, {600, 50}, 36);
  screen_->txt_level = Label("Level", panel, {-300, bottom + 455}, {160, 50}, 30);
  screen_->icon_skill = Box("Skill", panel, {300, bottom + 455}, {60, 60}, {0.6f, 0.4f, 0.9f, 1.0f});
  // The skill picture is a plain box, so it gets its tap target and button by hand.
  screen_->icon_skill->gameObject()->AddComponent<engine::RaycastTarget>();
  screen_->icon_skill->gameObject()->AddComponent<engine::Button>()->AddListener([screen_] { screen_->OnBtnDownSkillTooltip(); });
  const float top = size.y / 2 - 90;
  // The portrait takes the height between the texts and the title, held within 100 and 600. On a
  // screen 1080 high, size.y is 920, top is 370 and bottom + 490 is 30, so side is 340 and the
  // centre lies at 200. A screen 1920 high would leave 1180 and is cut to 600.
  const float side = std::clamp(top - (bottom + 490), 100.0f, size.x * 0.6f);
  engine::GameObject* portrait = Rect("Portrait", panel, {0, (top + bottom + 490) / 2}, {side, side});
  screen_->img_hero_bg = Box("BackOld", portrait, {0, 0}, {side, side}, kBox);
  // Old background clear and front one opaque is the state in which the cross-fade of a choice
  // ends, so the screen opens as if a fade had just finished.
  screen_->img_hero_bg->set_color({kBox.r, kBox.g, kBox.b, 0.0f});
  screen_->img_hero_bg_front = Box("Back", portrait, {0, 0}, {side, side}, kBox);
  screen_->ani_in_hero = portrait->AddComponent<engine::Animator>();
  screen_->tr_hero_image = Rect("HeroImage", portrait, {0, 0}, {side - 20, side - 20});
  PreviewSamples::InstallSampleSkinModels();
  screen_->hero_skin = Rect("Model", screen_->tr_hero_image, {0, 0}, {side - 20, side - 20})->AddComponent<HeroSkin_Pivot>();
  // The portrait's round window: the model is cut by its shape (the image
  // itself draws nothing).
  const float round = (side - 20) * 0.62f;
  // For a side of 340 the window measures (340 - 20) * 0.62 = 198.4 units.
  engine::Image* window = Box("ModelWindow", screen_->tr_hero_image, {0, 0}, {round, round}, {1, 1, 1, 0}, "mask_portrait_ring");
  screen_->hero_skin->img_mask = window;
  screen_->tr_random_image = Box("Random", portrait, {0, 0}, {side * 0.7f, side * 0.7f}, {0.5f, 0.5f, 0.6f, 1.0f}, "icon_card_hero_random")->gameObject();
  // Kept under the panel and not in a row, where the layout group would give it a place among the
  // icons.
  screen_->hero_item_source = ChangeHeroItem(panel);
  // At 114 units it shows 2 units on each side of an icon of 110.
  screen_->select_effect = Box("Selected", panel, {0, 0}, {114, 114}, {1.0f, 0.85f, 0.2f, 0.9f}, "frame_select")->gameObject();
  screen_->tr_early_access = Box("EarlyAccess", panel, {0, 0}, {60, 26}, {0.2f, 0.7f, 1.0f, 1.0f}, "badge_early")->gameObject();
  screen_->select_effect->AddComponent<PopupAnimation>();
  // The highlight follows the chosen icon, drawn under the icon rows.
  screen_->select_effect->AddComponent<UISelectedHeroEffect>();
  // Row1 was created before Row0, so taking Row1's index puts the highlight below both rows. The
  // rows must exist by now.
  screen_->select_effect->transform().SetSiblingIndex(screen_->tr_hero_root[1]->transform().GetSiblingIndex());
  engine::GameObject* sparks = Rect("ChangeEffect", panel, {0, 0}, {120, 120});
  screen_->ps_change_effect = sparks->AddComponent<engine::ParticleSystem>();
  // Comes after the rows, so it covers the icon it is moved onto. Gray and light lie on one spot
  // and later receive the same sprite.
  screen_->tr_new_hero = Rect("NewHero", panel, {0, 0}, {130, 130});
  screen_->img_new_hero_effect_gray = Box("Gray", screen_->tr_new_hero, {0, 0}, {130, 130}, {0.6f, 0.6f, 0.6f, 0.6f});
  screen_->img_new_hero_effect = Box("Light", screen_->tr_new_hero, {0, 0}, {130, 130}, {1.0f, 0.95f, 0.6f, 0.8f});
  // Built last, so the bubble is drawn over the rest of the panel; its position is only a start,
  // as the screen moves it to the announced icon.
  screen_->new_hero_tooltip = Bubble(panel, {0, 0});
  return screen_;
}

namespace {

// An edge frame: its icon, one light per level from 4 up and one edge
// effect per level from 5 up, the glows drawn additively.
UICardHeroEdge* EdgeFrame(const std::string& name, engine::GameObject* parent, Vector2f at, float side) {
  engine::GameObject* o = Rect(name, parent, at, {side, side});
  auto* edge = o->AddComponent<UICardHeroEdge>();
  edge->icon_hero_edge = Box("Icon", o, {0, 0}, {side, side}, {0.9f, 0.75f, 0.3f, 1.0f});
  // Entry i belongs to level 4 + i, so the four lights serve levels 4 to 7. The two lists run in
  // parallel: the glow at index i sits on the light object at index i.
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* light = Rect("Light" + std::to_string(i), o, {0, 0}, {side + 20, side + 20});
    auto* glow = light->AddComponent<engine::AdditiveImage>();
    glow->set_color({0.35f, 0.3f, 0.1f, 1.0f});
    edge->arr_additive.push_back(glow);
    edge->tr_hero_effect_light.push_back(light);
  }
  for (int i = 0; i < 3; ++i) {
    // Entry i belongs to level 5 + i. The effects share one place on the top rim; for a side of
    // 230 that is y = 115.
    edge->tr_hero_effect_edge.push_back(Box("Edge" + std::to_string(i), o, {0, side / 2}, {side / 3, 16}, {1.0f, 0.9f, 0.5f, 1.0f})->gameObject());
  }
  // Called after the lists are filled, so that it can reach the lights and edge effects made
  // above.
  edge->Disable_Object();
  return edge;
}

}  // namespace

UIHeroWinComplete* BuildHeroWinComplete(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("HeroWinComplete", ui_root, {620, 720}, &background);
  auto* popup = panel->parent()->AddComponent<UIHeroWinComplete>();
  popup->background = background;
  popup->tr_eff_back = Box("EffectBack", panel, {0, 60}, {420, 420}, {0.45f, 0.35f, 0.1f, 0.5f})->gameObject();
  // The frames stand behind the hero's icon, so their rims show around it.
  popup->prev_edge = EdgeFrame("PrevEdge", panel, {0, 60}, 230);
  // Covers prev_edge exactly, with the same centre and size, so one frame can give way to the
  // other without a visible shift.
  popup->cur_edge = EdgeFrame("CurEdge", panel, {0, 60}, 230);
  popup->icon_hero = Box("Hero", panel, {0, 60}, {200, 200}, {0.8f, 0.8f, 0.85f, 1.0f});
  // Both effects are made after the hero's icon and lie over it, reaching 25 units beyond its edge
  // on each side.
  popup->icon_prev_edge_eff = Box("PrevEdgeEffect", panel, {0, 60}, {250, 250}, {1.0f, 1.0f, 1.0f, 0.25f});
  popup->icon_cur_edge_eff = Box("CurEdgeEffect", panel, {0, 60}, {250, 250}, {1.0f, 1.0f, 1.0f, 0.25f});
  // These point to the objects of the two images above, not to extra parents, so hiding one hides
  // its image.
  popup->tr_eff_prev = popup->icon_prev_edge_eff->gameObject();
  popup->tr_eff_cur = popup->icon_cur_edge_eff->gameObject();
  popup->tr_ribbon = Rect("Ribbon", panel, {0, -130}, {560, 90});
  Box("Back", popup->tr_ribbon, {0, 0}, {560, 90}, {0.7f, 0.15f, 0.15f, 1.0f}, "ribbon_name");
  popup->txt_complete_title = Label("Title", popup->tr_ribbon, {0, 0}, {520, 80}, 30);
  popup->tr_btn_confirm = Tap("Confirm", panel, {0, -280}, {300, 80}, [popup] { popup->OnBtnConfirm(); }, "OK")->gameObject();
  return popup;
}

}  // namespace HeroSamples
