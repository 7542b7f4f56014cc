/*
 * Builds the gauge's object tree in code and stores each part in the board and reward item fields
 * that their methods use. The result is returned hidden and without rewards. UIGauge_Board::Setup
 * then measures the base, copies the reward template once per row and shows the board, so the
 * sizes and positions given here decide the later layout.
 */
#include "ui/screens/stats/gauge/GaugeSamples.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/stats/gauge/UIGauge_Board.h"
#include "ui/screens/stats/gauge/UIGauge_RewardItem.h"

namespace GaugeSamples {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

UIGauge_Board* BuildGauge(engine::GameObject& parent) {
  engine::GameObject* o = Rect("Gauge", &parent, {0, 0}, {900, 260});
  auto* board = o->AddComponent<UIGauge_Board>();
  Panel("Back", o, {0, 0}, {900, 260}, {0.16f, 0.18f, 0.24f, 1});
  // Setup takes the gauge's ends from this panel's corners: centred and 800 wide, it gives -400
  // and 400. The fill has the same rectangle so that both share one scale.
  board->img_gauge_base = Panel("Base", o, {0, 0}, {800, 40}, {0.1f, 0.1f, 0.14f, 1});
  board->img_gauge = Panel("Fill", o, {0, 0}, {800, 40}, {0.35f, 0.75f, 0.4f, 1});
  board->icon_gauge = Panel("Clock", o, {-430, 0}, {44, 44}, {0.9f, 0.9f, 0.9f, 1});
  // Starts at x = -400, the left end of the base, which is where a fill of 0 puts it.
  board->tr_effect_flare = Panel("Flare", o, {-400, 0}, {30, 60}, {1, 1, 0.7f, 0.8f})->gameObject();
  board->tr_effect_flare_arrived = Panel("Arrived", o, {0, 0}, {40, 70}, {1, 0.9f, 0.5f, 0.6f})->gameObject();
  board->tr_effect_flare_particles = Rect("Particles", o, {0, 0}, {10, 10});
  board->tr_gauge_root = Rect("Items", o, {0, 0}, {800, 200});
  // Setup keeps the template's height of 70 for each copy and replaces only x. Half the width of
  // 60, so 30, is how far the items at the gauge's ends are moved inwards.
  engine::GameObject* item_object = Rect("Reward", board->tr_gauge_root, {0, 70}, {60, 90});
  auto* item = item_object->AddComponent<UIGauge_RewardItem>();
  item->img_base = Panel("Base", item_object, {0, 0}, {60, 70}, {0.3f, 0.33f, 0.42f, 1});
  item->icon_reward = Panel("Icon", item_object, {0, 7}, {33, 33}, {0.95f, 0.8f, 0.3f, 1});
  item->txt_reward_amount = Label("Amount", item_object, {0, -22}, {80, 24}, 18, "");
  item->txt_line_value = Label("Time", item_object, {0, -130}, {80, 28}, 20, "");
  item->img_grid_line = Panel("Line", item_object, {0, -70}, {4, 50}, {0.8f, 0.8f, 0.8f, 1});
  item->tr_check = Panel("Check", item_object, {18, 18}, {24, 24}, {0.3f, 0.9f, 0.4f, 1})->gameObject();
  item->tr_complete_effect = Panel("Ready", item_object, {0, 0}, {70, 80}, {1, 0.9f, 0.4f, 0.35f})->gameObject();
  auto* animator = item_object->AddComponent<engine::Animator>();
  animator->set_hasController(true);
  item->animator_reward = animator;
  PopupSamples::BuildTapButton("Tap", item_object, {0, 0}, {60, 90}, [item] { item->OnBtnGetReward(); }, "",
                               {0, 0, 0, 0});
  board->reward_item_source = item;
  // The template itself stays hidden; Setup shows the copies it makes from it.
  item_object->SetActive(false);
  o->SetActive(false);
  return board;
}

}  // namespace GaugeSamples
