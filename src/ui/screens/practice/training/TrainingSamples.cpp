/*
 * Assembles the bot-training screen from sample widgets and stores the parts in the fields of its
 * components. BuildTrainingScreen lays the sections out from top to bottom, calling Member once
 * for each side, and wires the buttons to the screen's handlers. The icon made by HeroItem and the
 * tooltip made by SkillTip start hidden, as does the finished screen. Positions are centre offsets
 * within the parent, so moving one section means checking its neighbours.
 */
#include "ui/screens/practice/training/TrainingSamples.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/screens/practice/training/UIBotTrainingMatch.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_HeroItem.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_Member.h"

namespace TrainingSamples {
namespace {

using PopupSamples::BuildTapButton;
using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kPanel{0.13f, 0.14f, 0.2f, 1.0f};
constexpr engine::Color kSide{0.22f, 0.26f, 0.36f, 1.0f};
constexpr engine::Color kFoe{0.36f, 0.22f, 0.24f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr engine::Color kStart{0.25f, 0.65f, 0.35f, 1.0f};
constexpr engine::Color kHighlight{0.95f, 0.8f, 0.25f, 0.45f};
constexpr engine::Color kPicture{0.55f, 0.55f, 0.62f, 1.0f};
constexpr float kWidth = 780;
constexpr float kIcon = 72;

// The icon is 66 wide inside a 72 cell, which leaves a margin of 3 on each side. The button sits
// on the cell, not on the icon, so the margin belongs to it too.
UIBotTrainingMatch_HeroItem* HeroItem(engine::GameObject* parent) {
  engine::GameObject* o = Rect("Hero", parent, {0, 0}, {kIcon, kIcon});
  auto* item = o->AddComponent<UIBotTrainingMatch_HeroItem>();
  item->icon = Panel("Icon", o, {0, 0}, {kIcon - 6, kIcon - 6}, {0.85f, 0.85f, 0.9f, 1.0f});
  o->AddComponent<engine::RaycastTarget>();
  item->button = o->AddComponent<engine::Button>();
  return item;
}

// At 80 by 80 the frame reaches 4 beyond a hero cell on each side.
UISelectedHeroEffect* Highlight(const std::string& name, engine::GameObject* parent, engine::Color color) {
  engine::Image* frame = Panel(name, parent, {0, 0}, {kIcon + 8, kIcon + 8}, color);
  return frame->gameObject()->AddComponent<UISelectedHeroEffect>();
}

UITooltipText* SkillTip(engine::GameObject* parent, Vector2f at) {
  engine::GameObject* o = Rect("SkillTooltip", parent, at, {360, 90});
  auto* tip = o->AddComponent<UITooltipText>();
  tip->img_base = Panel("Back", o, {0, 0}, {360, 90}, {0.98f, 0.96f, 0.88f, 1.0f});
  tip->txt_title = Label("Title", o, {0, 28}, {340, 30}, 22, "");
  tip->txt_view_text = Label("Text", o, {0, -8}, {340, 50}, 22, "");
  tip->txt_view_text->set_color({0.15f, 0.12f, 0.1f, 1.0f});
  // Takes the same place as the view text, so the two would overlap if both were active; this one
  // starts off.
  tip->txt_inside_text = Label("Inside", o, {0, -8}, {340, 50}, 22, "");
  tip->txt_inside_text->gameObject()->SetActive(false);
  o->SetActive(false);
  return tip;
}

// One side: its label, the hero view on the left, the icon row below.
UIBotTrainingMatch_Member* Member(const std::string& name, engine::GameObject* parent, float y, bool mine) {
  engine::GameObject* o = Rect(name, parent, {0, y}, {kWidth, 420});
  Panel("Back", o, {0, 0}, {kWidth, 416}, mine ? kSide : kFoe);
  auto* member = o->AddComponent<UIBotTrainingMatch_Member>();
  member->user_name = Label("UserName", o, {0, 180}, {kWidth - 40, 40}, 28, "");
  engine::GameObject* info = Rect("HeroInfo", o, {0, 50}, {kWidth, 220});
  member->tr_ui_root = &info->transform();
  // The centre lies at -390 + 120 = -270, so the picture spans -360 to -180 and stays inside the
  // left edge. The hero model takes the same spot, one standing in for the other.
  member->hero_image_random = Panel("RandomHero", o, {-kWidth / 2 + 120, 50}, {180, 200}, kPicture);
  member->hero_image_random->set_sprite("hero_random_picture");
  member->hero_skin = Rect("HeroModel", o, {-kWidth / 2 + 120, 50}, {180, 200})->AddComponent<HeroSkin_Pivot>();
  member->hero_name = Label("HeroName", info, {110, 50}, {420, 44}, 32, "");
  member->hero_level = Label("HeroLevel", info, {110, 0}, {420, 40}, 26, "");
  member->hero_skill_icon = Panel("Skill", info, {110, -60}, {64, 64}, {0.5f, 0.7f, 0.95f, 1.0f});
  member->hero_skill_icon->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* skill = member->hero_skill_icon->gameObject()->AddComponent<engine::Button>();
  member->hero_skill_toolip = SkillTip(o, {110, 140});
  // A press shows the skill's tooltip, the next one hides it.
  skill->AddListener([member] {
    // Reads the tooltip's own active state instead of keeping a flag, so the next press is still
    // right after something else has closed it.
    if (member->hero_skill_toolip->gameObject()->activeSelf()) {
      member->OnToubhUpHeroSkill();
    } else {
      member->OnTouchDownHeroSkill();
    }
  });
  engine::GameObject* row = Rect("Heroes", o, {0, -140}, {kWidth - 20, kIcon + 20});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 8;
  // Without forced expansion the icons keep their size and sit together in the middle instead of
  // spreading over the row. At 72 wide with gaps of 8, nine icons take 712 of the 760 available; a
  // tenth would need 792.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  member->root_slot = &row->transform();
  // The highlight and the source item are children of the panel, not of the row, so the layout
  // group does not give them a slot.
  member->effect_hero_item = Highlight("Selected", o, kHighlight);
  member->hero_item_source = HeroItem(o);
  member->hero_item_source->gameObject()->SetActive(false);
  // Only the player's side gets an edge; on the computer's side ui_hero_edge is not set here, so
  // code shared by both sides must allow for that. The edge is 8 wider than the hero view on each
  // side and starts fully transparent.
  if (mine) {
    engine::Image* edge = Panel("HeroEdge", o, {-kWidth / 2 + 120, 50}, {196, 216}, {0.9f, 0.75f, 0.3f, 0.0f});
    member->ui_hero_edge = edge->gameObject()->AddComponent<UICardHeroEdge>();
    member->ui_hero_edge->icon_hero_edge = edge;
  }
  return member;
}

engine::Image* Check(engine::GameObject* parent, Vector2f at) {
  return Panel("Check", parent, at, {24, 24}, {0.3f, 0.85f, 0.4f, 1.0f});
}

}  // namespace

UIBotTrainingMatch* BuildTrainingScreen(engine::GameObject& ui_root) {
  // Read before the new layer joins ui_root, and used at the end to place it.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  UIBlurredBackground* background = nullptr;
  const Vector2f size{820, 1560};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("BotTrainingMatch", ui_root, size, kPanel, &background);
  // The screen component goes on the layer itself, the panel's parent, so activating or hiding
  // that one object covers everything built below.
  engine::GameObject* o = panel->parent();
  auto* screen = o->AddComponent<UIBotTrainingMatch>();
  screen->background = background;
  // The sections hang from the top edge at 780. The computer's side spans 660 to 240, the versus
  // mark 240 to 170 and the player's side 170 to -250, so these three touch without overlapping,
  // and a change to one height moves the others.
  const float top = size.y / 2;
  Label("Title", panel, {0, top - 50}, {size.x - 160, 56}, 36, "Training");
  BuildTapButton("Close", panel, {size.x / 2 - 50, top - 50}, {80, 70}, [screen] { screen->OnBtnClose(); }, "X", kButton);
  screen->opponent = Member("Opponent", panel, top - 330, false);
  screen->tr_vs = &Label("Versus", panel, {0, top - 575}, {200, 70}, 52, "VS")->gameObject()->transform();
  screen->player = Member("Player", panel, top - 820, true);

  // Gives -355, so the map section spans -265 to -445, just below the player's side.
  const float map_y = top - 1135;
  engine::GameObject* maps = Rect("Map", panel, {0, map_y}, {kWidth, 180});
  Panel("Back", maps, {0, 0}, {kWidth, 176}, kSide);
  screen->img_cur_map = Panel("MapPicture", maps, {-200, 0}, {220, 150}, kPicture);
  screen->txt_map_name = Label("MapName", maps, {90, 20}, {320, 44}, 30, "");
  screen->btn_map_info =
      BuildTapButton("MapInfo", maps, {90, -40}, {60, 60}, [screen] { screen->OnBtnMapInfoPointerDown(); }, "i", kButton);
  // Index 0 is left and 1 is right; the screen shows or hides the pair together, depending on how
  // many maps there are.
  screen->btn_select_map[0] =
      BuildTapButton("MapLeft", maps, {-kWidth / 2 + 40, 0}, {60, 120}, [screen] { screen->OnBtnSelectMapLeft(); }, "<", kButton);
  screen->btn_select_map[1] =
      BuildTapButton("MapRight", maps, {kWidth / 2 - 40, 0}, {60, 120}, [screen] { screen->OnBtnSelectMapRight(); }, ">", kButton);

  engine::GameObject* levels = Rect("Difficulty", panel, {0, top - 1290}, {kWidth, 110});
  const char* names[UIBotTrainingMatch::kDifficultyCount] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < UIBotTrainingMatch::kDifficultyCount; ++i) {
    // Centres fall at -220, 0 and 220; buttons 190 wide leave gaps of 30 and end at 315, short of
    // the arrows, which begin at 343.
    const float x = -220.0f + 220.0f * static_cast<float>(i);
    engine::Button* button =
        BuildTapButton(std::string("Difficulty") + std::to_string(i), levels, {x, 0}, {190, 80},
                       [screen, i] { screen->OnBtnDifficulty(i); }, names[i], kButton);
    // Pushed in loop order, so that icon_check[i] is the mark of difficulty i, as the screen's
    // handlers expect.
    screen->icon_check.push_back(Check(button->gameObject(), {70, 24}));
  }
  BuildTapButton("DifficultyLeft", levels, {-kWidth / 2 + 25, 0}, {44, 80}, [screen] { screen->OnBtnDifficulty_Left(); }, "<", kButton);
  BuildTapButton("DifficultyRight", levels, {kWidth / 2 - 25, 0}, {44, 80}, [screen] { screen->OnBtnDifficulty_Right(); }, ">", kButton);

  screen->btn_start =
      BuildTapButton("Start", panel, {0, top - 1440}, {320, 100}, [screen] { screen->OnBtnStartMatch(); }, "Start", kStart);
  // Done last: the complete layer moves to the index read at the start and stays inactive until it
  // is shown.
  o->SetSiblingIndex(place);
  o->SetActive(false);
  return screen;
}

}  // namespace TrainingSamples
