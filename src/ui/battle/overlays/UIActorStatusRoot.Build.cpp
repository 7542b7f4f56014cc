// The bar templates, built by code: a gauge with its highlight and stroke
// for every bar, a shield gauge above it, the hero's tier label, the town
// hall's tier and builder counter, the countdown text, and the tick.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/overlays/UIActorStatus.h"
#include "ui/battle/overlays/UIActorStatusKinds.h"
#include "ui/battle/overlays/UIActorStatusRoot.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {

// Field units: about a unit's width.
constexpr Vector2f kGauge{36.0f, 5.0f};
// BuildHall places its labels and minion gauge from this constant rather than from a size
// argument, so the size handed to Template for the hall must stay the same one.
constexpr Vector2f kHallGauge{70.0f, 8.0f};
constexpr engine::Color kStroke{0.0f, 0.0f, 0.0f, 0.75f};
constexpr engine::Color kHighlight{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kShield{0.75f, 0.85f, 1.0f, 1.0f};
constexpr engine::Color kTick{0.0f, 0.0f, 0.0f, 0.9f};
// Indexed by side: [0] the local team, [1] another. The split gauges of a neutral actor take the
// same two colours.
constexpr engine::Color kTeam[2] = {{0.25f, 0.65f, 1.0f, 1.0f}, {1.0f, 0.3f, 0.25f, 1.0f}};

// A panel that starts full, so a bar not yet updated shows a whole gauge rather than an empty one.
// The caller keeps the returned image to change its fill later.
engine::Image* Fill(const std::string& name, engine::GameObject* parent, Vector2f size, engine::Color colour) {
  engine::Image* image = WidgetSamples::Panel(name, parent, {0, 0}, size, colour);
  image->set_fillAmount(1.0f);
  return image;
}

// The gauge of every bar, in the team colours by sprite index.
void BuildGauge(UIActorStatus& bar, Vector2f size) {
  engine::GameObject* root = bar.gameObject();
  // The animator sits on the bar's own object, above both the normal gauge and the two team
  // halves. BuildShield borrows this pointer, so it has to be set first.
  bar.gauge_animator = root->AddComponent<engine::Animator>();
  bar.gauge_root = WidgetSamples::Rect("GaugeRoot", root, {0, 0}, size);
  // Two units larger each way than the fill, which leaves an edge of one unit on each side: 38 x 7
  // around a 36 x 5 gauge.
  bar.hp_gauge_stroke = WidgetSamples::Panel("HpStroke", bar.gauge_root, {0, 0}, {size.x + 2, size.y + 2}, kStroke);
  // White, because a template belongs to no side yet; the colours to choose from are in
  // gauge_colors.
  bar.hp_gauge = Fill("HpGauge", bar.gauge_root, size, {1, 1, 1, 1});
  bar.hp_gauge_highlight = Fill("HpHighlight", bar.gauge_root, {size.x, size.y * 0.4f}, kHighlight);
  // Sprite index 0 the local team, 1 another, 3 the player's own in a
  // team match: plain colours stand for the sprites here.
  bar.gauge_colors = {kTeam[0], kTeam[1], kTeam[1], {0.3f, 0.9f, 0.4f, 1.0f}};
  bar.gauge_grid_colors = {kTick, kTick, kTick};
  bar.level = WidgetSamples::Label("Level", root, {0, size.y + 6}, {60, 12}, 10, "");
  // A neutral actor's two halves: the local team's above the other's.
  const Vector2f half{size.x, size.y * 0.5f};
  // Each half is shifted by half its own height, so the two meet at the bar's centre line. For a
  // gauge 5 high, half.y is 2.5 and the centres lie at +1.25 and -1.25.
  bar.gauge_team_my_root = WidgetSamples::Rect("TeamMyRoot", root, {0, half.y * 0.5f}, half);
  // The push order fixes the indices: the local team's stroke goes in before the opponent's.
  bar.team_hp_gauge_stroke.push_back(
      WidgetSamples::Panel("TeamMyStroke", bar.gauge_team_my_root, {0, 0}, {half.x + 2, half.y + 1}, kStroke));
  bar.gauge_team_my_hp_gauge = Fill("TeamMyGauge", bar.gauge_team_my_root, half, kTeam[0]);
  bar.gauge_team_opponent_root = WidgetSamples::Rect("TeamOpponentRoot", root, {0, -half.y * 0.5f}, half);
  bar.team_hp_gauge_stroke.push_back(WidgetSamples::Panel("TeamOpponentStroke", bar.gauge_team_opponent_root,
                                                          {0, 0}, {half.x + 2, half.y + 1}, kStroke));
  bar.gauge_team_opponent_hp_gauge = Fill("TeamOpponentGauge", bar.gauge_team_opponent_root, half, kTeam[1]);
  // Both halves start hidden, so a fresh bar shows the single gauge until something turns them on.
  bar.gauge_team_my_root->SetActive(false);
  bar.gauge_team_opponent_root->SetActive(false);
}

// Makes one bar of type T with the common gauge already built. T must derive from UIActorStatus,
// since BuildGauge fills the base's fields. Those fields are set after AddComponent returns, so
// code that runs during AddComponent can't rely on them. Parts special to a kind are added by the
// caller afterwards.
template <class T>
T* Template(const std::string& name, engine::GameObject& parent, Vector2f size) {
  engine::GameObject* o = WidgetSamples::Rect(name, &parent, {0, 0}, size);
  auto* bar = o->AddComponent<T>();
  BuildGauge(*bar, size);
  return bar;
}

// Needs a bar that has been through BuildGauge. It also serves the hero, whose class derives from
// the shield bar.
void BuildShield(UIActorStatus_WithShield& bar, Vector2f size) {
  // The shield has no animator of its own: both pointers name the one on the bar's root, so a clip
  // started through either plays on the same animator.
  bar.extra_gauge_animator = bar.gauge_animator;
  // One unit is left between the two fills: at a height of 5 the shield is centred at y = 6 and
  // spans 3.5 to 8.5, while the hit points end at 2.5.
  bar.extra_gauge_root = WidgetSamples::Rect("ShieldRoot", bar.gameObject(), {0, size.y + 1}, size);
  WidgetSamples::Panel("ShieldStroke", bar.extra_gauge_root, {0, 0}, {size.x + 2, size.y + 2}, kStroke);
  bar.extra_gauge = Fill("Shield", bar.extra_gauge_root, size, kShield);
  bar.extra_gauge_highlight = Fill("ShieldHighlight", bar.extra_gauge_root, {size.x, size.y * 0.4f}, kHighlight);
}

void BuildHall(UIActorStatus_TownHall& bar) {
  engine::GameObject* root = bar.gameObject();
  // Centred at x = -51 with a width of 30, the label ends at -36, just where the gauge's stroke
  // begins.
  bar.txt_tier = WidgetSamples::Label("Tier", root, {-kHallGauge.x * 0.5f - 16, 0}, {30, 14}, 11, "");
  bar.builder_root = WidgetSamples::Panel("Builders", root, {kHallGauge.x * 0.5f + 16, 0}, {28, 14}, kStroke)
                         ->gameObject();
  // A child of the panel, so hiding builder_root hides the count with it.
  bar.builder_count = WidgetSamples::Label("Count", bar.builder_root, {0, 0}, {28, 14}, 11, "");
  // White while builders are left, red when none is; the order must match the indices given at the
  // field.
  bar.builder_count_colors = {{1, 1, 1, 1}, {1.0f, 0.35f, 0.3f, 1.0f}};
  bar.minion_gauge_root = WidgetSamples::Rect("MinionRoot", root, {0, -kHallGauge.y - 2}, {kHallGauge.x, 4});
  WidgetSamples::Panel("MinionStroke", bar.minion_gauge_root, {0, 0}, {kHallGauge.x + 2, 6}, kStroke);
  bar.minion_gauge = Fill("MinionGauge", bar.minion_gauge_root, {kHallGauge.x, 4}, {0.9f, 0.8f, 0.3f, 1.0f});
  // Hidden at first, as it is meant for a team match's sub hall and not for an ordinary one.
  bar.minion_gauge_root->SetActive(false);
}

// The hero's skill gauge under its hit points.
void BuildSkillGauge(UIActorStatus_Hero& bar, Vector2f size) {
  // For a 36 x 5 gauge the centre is y = -6. The skill's stroke, 5 high, then reaches up to -3.5,
  // where the hit points' stroke ends, so the two touch without overlapping.
  engine::GameObject* root = WidgetSamples::Rect("SkillGauge", bar.gameObject(), {0, -size.y - 1}, {size.x, 3});
  // Separate from the bar's own animator, so the skill gauge's clips and the bar's hit clips don't
  // replace each other.
  bar.skill_gauge_animator = root->AddComponent<engine::Animator>();
  bar.skill_gauge_stroke = WidgetSamples::Panel("SkillStroke", root, {0, 0}, {size.x + 2, 5}, kStroke);
  bar.skill_gauge = Fill("Skill", root, {size.x, 3}, {1.0f, 0.85f, 0.2f, 1.0f});
}

// Two short balloon gauges side by side above the hit points.
void BuildBalloons(UIActorStatus_MouseBalloon& bar, Vector2f size) {
  // With a width of 36 each balloon is 17 wide and centred at -9 or +9, which leaves a gap of one
  // unit in the middle.
  const Vector2f half{size.x * 0.5f - 1, size.y};
  for (size_t i = 0; i < UIActorStatus_MouseBalloon::kBalloons; ++i) {
    // Index 0, the balloon kept longest, is on the left; index 1, the first to be lost, on the
    // right.
    const float x = i == 0 ? -size.x * 0.25f : size.x * 0.25f;
    engine::GameObject* root =
        WidgetSamples::Rect("Balloon" + std::to_string(i), bar.gameObject(), {x, size.y + 1}, half);
    bar.extra_gauge_roots[i] = root;
    // One animator per balloon lets a hit play on the balloon that took it and leave the other
    // still.
    bar.extra_gauge_animators[i] = root->AddComponent<engine::Animator>();
    // Parts are found by name in a copy: each balloon's are named apart.
    const std::string n = std::to_string(i);
    WidgetSamples::Panel("BalloonStroke" + n, root, {0, 0}, {half.x + 2, half.y + 2}, kStroke);
    bar.extra_gauges[i] = Fill("BalloonGauge" + n, root, half, kShield);
    bar.extra_gauge_highlights[i] = Fill("BalloonHighlight" + n, root, {half.x, half.y * 0.4f}, kHighlight);
  }
}

}  // namespace

// Creates the root under the field, then one template per kind of bar as its children, and stores
// each in the matching source field. Within a kind the order matters: Template comes first,
// because the Build calls after it use the component and, for shields, the animator it sets up.
UIActorStatusRoot* UIActorStatusRoot::Build(engine::GameObject& field) {
  engine::GameObject* object = WidgetSamples::Rect("ActorStatusRoot", &field, {0, 0}, {1, 1});
  auto* root = object->AddComponent<UIActorStatusRoot>();
  root->item_source = Template<UIActorStatus>("ActorStatus", *object, kGauge);
  root->item_source_width_shield = Template<UIActorStatus_WithShield>("ActorStatusShield", *object, kGauge);
  BuildShield(*root->item_source_width_shield, kGauge);
  root->item_source_hero = Template<UIActorStatus_Hero>("ActorStatusHero", *object, kGauge);
  // The hero gets the shield above its hit points and the skill gauge below, so the two additions
  // don't compete for space.
  BuildShield(*root->item_source_hero, kGauge);
  BuildSkillGauge(*root->item_source_hero, kGauge);
  root->item_source_townhall = Template<UIActorStatus_TownHall>("ActorStatusTownHall", *object, kHallGauge);
  BuildHall(*root->item_source_townhall);
  root->item_source_time_gauge = Template<UIActorStatus_TimeGuage>("ActorStatusTime", *object, kGauge);
  root->item_source_time_gauge->txt_time =
      WidgetSamples::Label("Time", root->item_source_time_gauge->gameObject(), {0, 14}, {40, 14}, 12, "");
  root->item_source_mouse_balloon = Template<UIActorStatus_MouseBalloon>("ActorStatusBalloon", *object, kGauge);
  BuildBalloons(*root->item_source_mouse_balloon, kGauge);
  // One unit wide and 4 high, a little shorter than the 5 of a normal gauge, so a tick centred on
  // it stays inside the fill.
  root->gauge_grid_source = WidgetSamples::Panel("GaugeTick", object, {0, 0}, {1, 4}, kTick);
  return root;
}

