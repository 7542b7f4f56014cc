// The research screen, the card-pack level popup and the pack tooltip, laid
// out by code in placeholder looks.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/UICommandButton.h"
#include "ui/screens/collection/CollectionSampleParts.h"
#include "ui/screens/collection/CollectionSamples.h"
#include "ui/screens/collection/research/UIMatchCardPackInfo.h"
#include "ui/screens/collection/research/UIMultipleIconItem.h"
#include "ui/screens/collection/research/UIUserSkillTree.h"
#include "ui/screens/collection/research/UIUserSkillTree_Item.h"

namespace CollectionSamples {
namespace {

using namespace CollectionSampleParts;

// Cell size of the skill grid. The item's parts are sized from it, but their offsets are fixed
// numbers, so a new cell size means revisiting those too.
constexpr Vector2f kCell{200, 200};
// Shared by the selected skill, the upgrade button's outline and the selected level row, so a
// change recolours all three.
constexpr engine::Color kFrame{1.0f, 0.85f, 0.3f, 0.9f};
constexpr engine::Color kMaster{0.95f, 0.55f, 0.95f, 0.9f};

// Returns its argument so a part can be built, switched off and stored in one expression; the
// argument must not be null.
engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

// Builds the item the screen keeps as item_source. The selection, master, point, notice and burst
// parts start switched off, so a fresh item shows just its face, icon parent, ribbon and level.
UIUserSkillTree_Item* SkillItem(engine::GameObject* parent, UIUserSkillTree* screen) {
  engine::GameObject* o = Rect("SkillItem", parent, {0, 0}, {kCell.x - 10, kCell.y - 10});
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<engine::Image>()->set_color(kBox);
  o->AddComponent<engine::Button>();
  auto* item = o->AddComponent<UIUserSkillTree_Item>();
  item->owner = screen;
  item->tr_effect_select[0] = Hidden(Box("Select", o, {0, 0}, {kCell.x - 4, kCell.y - 4}, kFrame)->gameObject());
  item->tr_effect_select[1] = Hidden(Box("SelectMaster", o, {0, 0}, {kCell.x - 4, kCell.y - 4}, kMaster)->gameObject());
  // At 180 units against the 196 of the two selection boxes, the face leaves a rim of 8 units on
  // each side where the frame colour shows.
  Box("Face", o, {0, 0}, {kCell.x - 20, kCell.y - 20}, kBox);
  item->tr_effect_master = Hidden(Box("Master", o, {0, 60}, {150, 20}, kMaster)->gameObject());
  item->tr_icon_parent = Rect("IconParent", o, {0, 15}, {120, 120});
  item->img_ribbon = Box("Ribbon", o, {0, -62}, {170, 44}, {0.55f, 0.35f, 0.2f, 1.0f}, "research_ribbon");
  item->txt_skill_level = Label("Level", o, {0, -62}, {180, 40}, 20);
  // Centred on the lower edge of the 190-unit item, so it reaches from -80 to -110, 10 units past
  // the cell.
  item->tr_point_root = Hidden(Rect("Point", o, {0, -95}, {100, 30}));
  // The three arrays are read with one index, which is also the slot in arr_tr_noti, so an entry
  // must be moved in all of them together. New (1) and Fresh (4) share the top right corner.
  const Vector2f corners[5] = {{-70, 70}, {70, 70}, {-70, -20}, {70, -20}, {70, 70}};
  const char* names[5] = {"Lock", "New", "Down", "Up", "Fresh"};
  const engine::Color colors[5] = {{0.5f, 0.5f, 0.55f, 1.0f}, kMark, {0.9f, 0.2f, 0.2f, 1.0f},
                                   {0.3f, 0.85f, 0.35f, 1.0f}, {1.0f, 0.75f, 0.1f, 1.0f}};
  for (size_t i = 0; i < 5; ++i) {
    item->arr_tr_noti[i] = Hidden(Box(std::string("Noti") + names[i], o, corners[i], {36, 36}, colors[i])->gameObject());
  }
  item->tr_up_effect[0] = Hidden(Box("UpBurst", o, {0, 0}, {kCell.x, kCell.y}, {1, 1, 1, 0.25f})->gameObject());
  item->tr_up_effect[1] = Hidden(Box("UpBurstMaster", o, {0, 0}, {kCell.x, kCell.y}, {1, 0.6f, 1, 0.3f})->gameObject());
  return item;
}

// One recipe per skill: a base disc and a mark turned by the skill's place.
UIMultipleIconItem* IconComposer(engine::GameObject* parent) {
  engine::GameObject* o = Rect("IconComposer", parent, {0, 0}, {10, 10});
  auto* composer = o->AddComponent<UIMultipleIconItem>();
  // The recipes below refer to these by position: 0 is the base disc, 1 the mark.
  composer->arr_use_sprite = {"icon_research_base", "icon_research_mark"};
  composer->item_source = Box("IconPiece", o, {0, 0}, {100, 100}, {0.85f, 0.8f, 0.6f, 1.0f});
  // Twelve recipes match the 4 by 3 grid. Counting starts at 1 while the vector starts at 0, so
  // the recipe of id 1 lands at index 0 and that of id 12 at index 11.
  for (int id = 1; id <= 12; ++id) {
    UIMultipleIcon recipe;
    // The four lists run in parallel, one entry per layer, and must keep equal lengths. The mark's
    // turn grows by 30 per id: 90 for id 3, and 360, a full turn, for id 12.
    recipe.arr_sp_index = {0, 1};
    recipe.position = {{0, 0, 0}, {20, 20, 0}};
    recipe.rotation = {{0, 0, 0}, {0, 0, 30.0f * static_cast<float>(id)}};
    recipe.size = {{100, 100}, {40, 40}};
    composer->arr_icon_info.push_back(recipe);
  }
  return composer;
}

void BuildGrid(engine::GameObject* panel, UIUserSkillTree* screen, float top) {
  // The grid is 600 units tall and centred 430 below top, so its upper edge lies 130 below top.
  engine::GameObject* grid = Rect("Grid", panel, {0, top - 430}, {kCell.x * 4, kCell.y * 3});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kCell;
  layout->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // Must agree with the four cell widths given to the grid's rectangle above.
  layout->constraintCount = 4;
  screen->tr_content_root = grid;
  // The item and the composer hang on the panel rather than the grid, so the layout does not give
  // them a cell.
  screen->item_source = SkillItem(panel, screen);
  screen->item_multipleicon = IconComposer(panel);
}

void BuildValues(engine::GameObject* info, UIUserSkillTree* screen) {
  engine::GameObject* values = Rect("Values", info, {0, 90}, {900, 150});
  screen->tr_basic_benefits_root = values;
  screen->txt_current_skill_value = Label("CurrentValue", values, {-250, 20}, {300, 70}, 52);
  screen->txt_current_value_sub = Label("CurrentUnit", values, {-250, -40}, {300, 40}, 24);
  screen->icon_value = Box("GoldIcons", values, {-400, 20}, {50, 50}, {1.0f, 0.8f, 0.2f, 1.0f}, "icon_gold")->gameObject();
  screen->icon_arrow = Box("Arrow", values, {0, 20}, {90, 60}, {0.95f, 0.95f, 0.95f, 1.0f}, "arrow_right");
  // Groups the next level's number and unit, so switching this one object covers both, while the
  // current level's labels sit directly under Values.
  screen->tr_next_root = Rect("Next", values, {250, 0}, {300, 150});
  screen->txt_next_skill_value = Label("NextValue", screen->tr_next_root, {0, 20}, {300, 70}, 52);
  screen->txt_next_value_sub = Label("NextUnit", screen->tr_next_root, {0, -40}, {300, 40}, 24);
  // A faint red sheet the size of the whole value area; at 0.18 alpha the numbers stay readable
  // through it.
  screen->tr_effect_penalty = Hidden(Box("Penalty", values, {0, 0}, {900, 150}, {0.9f, 0.1f, 0.1f, 0.18f})->gameObject());
}

void BuildRequirement(engine::GameObject* info, UIUserSkillTree* screen) {
  // The handler holds a bare pointer, so the button must not outlive the screen; it sits below the
  // object that carries the screen component. The same holds for the other buttons built here.
  UICommandButton* need = Press("NeedPoint", info, {-230, -40}, {400, 90}, [screen] { screen->OnBtnDownPenaltyToolTip(); },
                                {0.2f, 0.22f, 0.3f, 1.0f});
  // Stores the button's object, not an Image, despite the prefix.
  screen->img_need_point_root = need->gameObject();
  screen->txt_need_point_title = Label("Title", need->gameObject(), {0, 22}, {390, 40}, 24);
  screen->txt_need_point = Label("Points", need->gameObject(), {0, -20}, {390, 44}, 32);
  // Mirrors the box on the left: two 400-unit boxes centred at -230 and 230 leave a gap of 60
  // between them.
  screen->tr_maintain_point_root = Rect("Maintain", info, {230, -40}, {400, 90});
  Label("Caption", screen->tr_maintain_point_root, {0, 22}, {390, 40}, 24, "Keeps with");
  screen->txt_maintain_point = Label("Points", screen->tr_maintain_point_root, {0, -20}, {390, 44}, 32);
}

void BuildUpgrade(engine::GameObject* info, UIUserSkillTree* screen) {
  // Shares the button's centre and is 20 units larger both ways, which leaves a 10-unit border
  // around it.
  screen->tr_effect_btn_outline = Hidden(Box("UpgradeOutline", info, {0, -170}, {470, 130}, kFrame)->gameObject());
  // No caption is passed, because the title is a separate label that the screen keeps a pointer to
  // and can rewrite.
  screen->btn_upgrade = Tap("Upgrade", info, {0, -170}, {450, 110}, [screen] { screen->OnBtnUpgrade(); });
  engine::GameObject* button = screen->btn_upgrade->gameObject();
  // Picks up the Image already on the button's object, so tinting it through the screen changes
  // the button itself.
  screen->img_btn_upgrade = button->GetComponent<engine::Image>();
  screen->txt_btn_title_upgrade = Label("Title", button, {0, 13}, {430, 50}, 34);
  // Icon and number share this root, so the cost can be hidden in one step while the title stays.
  screen->tr_btn_point = Rect("Cost", button, {0, -28}, {300, 40});
  screen->icon_upgrade = Box("Icon", screen->tr_btn_point, {-50, 0}, {36, 36}, {0.5f, 0.8f, 1.0f, 1.0f});
  screen->txt_need_research_point = Label("Points", screen->tr_btn_point, {30, 0}, {140, 40}, 28);
}

// The bottom argument is the y of the panel's lower edge, a negative number as the origin is the
// centre. The 700-unit block centred 420 above it starts 70 units over that edge.
void BuildInfo(engine::GameObject* panel, UIUserSkillTree* screen, float bottom) {
  // A backdrop with the same rectangle as Info, made before it, so a press beside the info
  // controls has a handler of its own. Info is its sibling, not its child.
  Press("Middle", panel, {0, bottom + 420}, {1000, 700}, [screen] { screen->OnBtnDownMiddleRoot(); }, kPanel);
  engine::GameObject* info = Rect("Info", panel, {0, bottom + 420}, {1000, 700});
  screen->tr_info_root = info;
  screen->txt_current_skill_title = Label("Title", info, {0, 310}, {800, 60}, 40);
  screen->txt_current_skill_desc = Label("Desc", info, {0, 250}, {900, 50}, 26);
  screen->txt_current_skill_level = Label("Level", info, {380, 310}, {160, 60}, 36);
  // In these builders Press goes with the OnBtnDown handlers and Tap with the plain OnBtn ones;
  // keep that pairing when adding a button.
  screen->tr_info_btn = Press("InfoButton", info, {-440, 310}, {70, 70}, [screen] { screen->OnBtnDownPointToolTip(); },
                              kButton, "?")->gameObject();
  screen->tr_btn_detail = Tap("Detail", info, {440, 180}, {100, 60}, [screen] { screen->OnBtnDetail(); }, "Packs")->gameObject();
  BuildValues(info, screen);
  BuildRequirement(info, screen);
  BuildUpgrade(info, screen);
  // Covers the same area as Info but hangs on the panel, so either can be switched without
  // affecting the other.
  screen->tr_lock_loot = Hidden(Rect("Locked", panel, {0, bottom + 420}, {1000, 700}));
  Box("Shade", screen->tr_lock_loot, {0, 0}, {1000, 700}, {0.1f, 0.1f, 0.12f, 0.9f});
  screen->txt_lock_desc = Label("Desc", screen->tr_lock_loot, {0, 0}, {900, 80}, 34);
}

void BuildTop(engine::GameObject* panel, UIUserSkillTree* screen, Vector2f size) {
  // Offsets are counted from the panel's edges to follow its size. At a width of 1080 the points
  // label is centred at -540 + 170 = -370 and, being 260 wide, begins 40 units from the left edge.
  const float top = size.y / 2;
  Label("Caption", panel, {0, top - 60}, {500, 70}, 44, "Research");
  screen->txt_skill_point = Label("SkillPoints", panel, {-size.x / 2 + 170, top - 60}, {260, 60}, 34);
  Tap("Close", panel, {size.x / 2 - 60, top - 60}, {90, 80}, [screen] { screen->OnBtnClose(); }, "X");
  screen->btn_reset = Tap("Reset", panel, {size.x / 2 - 170, top - 150}, {260, 80}, [screen] { screen->OnBtnReset(); });
  engine::GameObject* reset = screen->btn_reset->gameObject();
  // The caption is shifted left to leave room for the currency icon at 40 and the amount at 95 on
  // the same button.
  WidgetSamples::Outlined(Label("Title", reset, {-50, 0}, {140, 60}, 28, "Reset"));
  screen->icon_reset_payment = Box("PayIcon", reset, {40, 0}, {40, 40}, {1.0f, 0.8f, 0.2f, 1.0f});
  screen->txt_reset_payment_amount = WidgetSamples::Outlined(Label("Amount", reset, {95, 0}, {100, 50}, 26));
  screen->tr_effect_outline = Hidden(Box("UpgradeFlash", panel, {0, 0}, size, {1, 1, 1, 0.08f})->gameObject());
  // Carries the dark background itself and has the text as its child, so moving or hiding this
  // root takes both along.
  screen->tr_tooltip = Rect("Tooltip", panel, {0, 0}, {520, 140});
  screen->tr_tooltip->AddComponent<engine::Image>()->set_color({0.05f, 0.05f, 0.08f, 0.95f});
  screen->txt_tooltip = Label("Text", screen->tr_tooltip, {0, 0}, {500, 130}, 26);
}

void BuildResearch(engine::GameObject& ui_root, Screens& out) {
  // The root must have a RectTransform, as the result is used without a check; the layout is
  // computed once from the size it has now.
  const Vector2f screen_size = ui_root.GetComponent<engine::RectTransform>()->size();
  UIBlurredBackground* background = nullptr;
  engine::GameObject* panel = Layer("UserSkillTree", ui_root, screen_size, &background);
  // The component goes on the panel's parent, the layer's outer object, while the visible parts
  // are built under the panel. Layer hands back the background through its last argument.
  auto* screen = panel->parent()->AddComponent<UIUserSkillTree>();
  screen->background = background;
  out.research = screen;
  // The entries have no names and are told apart by position: red, white, green, gold, grey.
  // Reordering them changes which colour a value gets.
  screen->arr_clr_value = {engine::Color{0.95f, 0.35f, 0.3f, 1.0f}, engine::Color{1, 1, 1, 1},
                           engine::Color{0.4f, 0.95f, 0.45f, 1.0f}, engine::Color{1.0f, 0.8f, 0.25f, 1.0f},
                           engine::Color{0.6f, 0.6f, 0.65f, 1.0f}};
  screen->clr_lock_league_point = {0.95f, 0.3f, 0.3f, 1.0f};
  // The 100 units kept off the top leave room for the caption row. At a height of 1920, top is 860
  // and the grid spans 730 down to 130, while the info block spans -190 down to -890, so the two
  // do not meet.
  BuildGrid(panel, screen, screen_size.y / 2 - 100);
  BuildInfo(panel, screen, -screen_size.y / 2);
  BuildTop(panel, screen, screen_size);
}

UIMatchCardPackInfo_LevelItem* LevelRow(engine::GameObject* parent, float width) {
  engine::GameObject* o = Rect("LevelRow", parent, {0, 0}, {width, 170});
  // This row is the list's cell template, so it is switched off before its parts are added and
  // does not appear as a row itself.
  o->SetActive(false);
  o->AddComponent<engine::Image>()->set_color(kBox);
  auto* row = o->AddComponent<UIMatchCardPackInfo_LevelItem>();
  row->tr_select_frame = Hidden(Box("Frame", o, {0, 0}, {width, 170}, kFrame)->gameObject());
  // Smaller than the frame by 6 units on each side, so the selection frame shows as a border.
  Box("Face", o, {0, 0}, {width - 12, 158}, kBox);
  row->txt_level_info = Label("Level", o, {-width / 2 + 70, 20}, {120, 60}, 44);
  row->txt_need_point = Label("Points", o, {-width / 2 + 70, -40}, {130, 40}, 26);
  // Leaves the left column to the level and points labels. For a row 860 wide the content is 640
  // wide and spans -230 to 410, while the wider of the two labels ends at -295.
  row->tr_content_root = Rect("Packs", o, {90, 0}, {width - 220, 160});
  return row;
}

UIMatchCardPackInfo_PackItem* PackItem(engine::GameObject* parent) {
  engine::GameObject* o = Rect("PackItem", parent, {0, 0}, {130, 150});
  o->AddComponent<engine::RaycastTarget>();
  // Fully transparent: the item's look comes from the Icon and Total children.
  o->AddComponent<engine::Image>()->set_color({0, 0, 0, 0});
  o->AddComponent<UICommandButton>();
  auto* item = o->AddComponent<UIMatchCardPackInfo_PackItem>();
  item->icon_cardpack = Box("Icon", o, {0, 15}, {100, 100}, {0.6f, 0.45f, 0.85f, 1.0f});
  item->txt_total_count = Label("Total", o, {0, -55}, {130, 40}, 28);
  return item;
}

void BuildCardPackLevels(engine::GameObject& ui_root, Screens& out) {
  UIBlurredBackground* background = nullptr;
  // A fixed size, where the research screen takes the whole root.
  engine::GameObject* panel = Layer("MatchCardPackInfo", ui_root, {920, 1000}, &background);
  auto* popup = panel->parent()->AddComponent<UIMatchCardPackInfo>();
  popup->background = background;
  out.card_pack_levels = popup;
  Label("Title", panel, {0, 440}, {700, 70}, 40, "Card packs by research level");
  Tap("Close", panel, {400, 440}, {90, 80}, [popup] { popup->OnBtnClose(); }, "X");
  const Vector2f list_size{880, 700};
  engine::GameObject* list_object = Rect("List", panel, {0, -20}, list_size);
  list_object->AddComponent<engine::RaycastTarget>();
  // Clips rows that scroll past the list's rectangle, which would otherwise be drawn over the
  // title and the panel's edge.
  list_object->AddComponent<engine::RectMask2D>();
  auto* list = list_object->AddComponent<engine::LoopScrollRect>();
  list->content = Rect("Content", list_object, {0, 0}, list_size)->GetComponent<engine::RectTransform>();
  // Parented to the list object, not to its content, which keeps the template apart from the
  // scrolled rows. The width of 860 leaves 10 units at either side.
  list->cell_template = LevelRow(list_object, list_size.x - 20)->gameObject();
  // The row height of 170 plus a gap of 10; change it together with the height in LevelRow.
  list->cell_spacing = 180;
  // With a view 700 tall and rows 180 apart, at most five rows can show even in part, so six
  // leaves one spare.
  list->visibleCells = 6;
  popup->lvsr_root = list;
  popup->item_source = PackItem(panel);
}

}  // namespace

// The two builders depend on each other for nothing: they write separate fields of screens,
// research and card_pack_levels, whose pointers refer to components under ui_root.
void BuildResearchScreens(engine::GameObject& ui_root, Screens& screens) {
  BuildResearch(ui_root, screens);
  BuildCardPackLevels(ui_root, screens);
}

}  // namespace CollectionSamples
