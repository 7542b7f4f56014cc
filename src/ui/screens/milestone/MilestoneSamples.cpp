/*
 * Builds the milestone road and its reward choice popup as trees of game objects in code, and
 * fills in the pointers their components work with. BuildRoad sets up a masked scroll list and one
 * hidden page template, which Page fills with line strips, tiles, nodes, a user marker and a
 * champion block. BuildPopup makes a blurred layer with a row of three hidden items. Creation
 * order matters: siblings made later are drawn over earlier ones, and Node fetches its effect
 * objects by child index.
 */
#include "ui/screens/milestone/MilestoneSamples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/milestone/MainBattle_Milestone.h"
#include "ui/screens/milestone/MilestonePage.h"
#include "ui/screens/milestone/MilestoneRewardItem.h"
#include "ui/screens/milestone/UIMilestonePopup.h"

namespace MilestoneSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kRoadBack{0.20f, 0.30f, 0.22f, 1.0f};
constexpr engine::Color kDot{0.85f, 0.85f, 0.80f, 1.0f};
constexpr engine::Color kBlue{0.20f, 0.55f, 1.0f, 1.0f};
constexpr engine::Color kBlack{0.05f, 0.05f, 0.08f, 1.0f};
constexpr engine::Color kNodeBase{1, 1, 1, 1};
constexpr engine::Color kIcon{0.55f, 0.6f, 0.75f, 1.0f};
constexpr engine::Color kMarker{1.0f, 0.35f, 0.2f, 1.0f};
constexpr engine::Color kGlow{1.0f, 0.9f, 0.3f, 0.45f};
constexpr engine::Color kDone{0.2f, 0.8f, 0.3f, 1.0f};
constexpr engine::Color kPanel{0.16f, 0.18f, 0.24f, 1.0f};
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};
constexpr float kLineWidth = 10.0f;

engine::RectTransform* RectOf(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>(); }
engine::RectTransform* RectOf(engine::Component* c) { return RectOf(c->gameObject()); }

// A child placed from its parent's bottom centre; `pivot_y` 0 grows upward.
engine::GameObject* Bottom(engine::GameObject* o, Vector2f at, float pivot_y = 0.5f) {
  // Both anchors meet in one point, so the object keeps its own size instead of stretching with
  // the parent. The position is measured from that point to the pivot: with `pivot_y` 0 the
  // object's lower edge lands on `at`, with 0.5 its middle does.
  engine::RectTransform* r = RectOf(o);
  r->SetAnchorMin({0.5f, 0.0f});
  r->SetAnchorMax({0.5f, 0.0f});
  r->SetPivot({0.5f, pivot_y});
  r->SetAnchoredPosition(at);
  return o;
}

engine::GameObject* Hidden(engine::GameObject* o) {
  o->SetActive(false);
  return o;
}

// A line piece: bars along the pattern's polyline, in piece coordinates
// (the node at the piece's origin). Mirrored by its x scale.
engine::Image* Piece(const std::string& name, engine::GameObject* parent, int piece, int pattern, engine::Color color) {
  engine::GameObject* o = Bottom(Rect(name, parent, {0, 0}, {kLineWidth, MilestonePage::kNodeStep}),
                                 {0, MilestonePage::PieceHeight(piece)}, 0.0f);
  // The piece's own image is what the page stores, but it is fully transparent; the visible line
  // consists of the child bars added below.
  auto* image = o->AddComponent<engine::Image>();
  image->set_color({0, 0, 0, 0});
  const std::vector<Vector2f>& pts = Pattern(pattern);
  for (size_t i = 1; i < pts.size(); ++i) {
    // Each bar is an upright rectangle as long as its segment and centred on the segment's
    // midpoint. In pattern 3 the first segment runs from (0, 0) to (60, 80), which gives a length
    // of 100 and a centre of (30, 40).
    const Vector2f a = pts[i - 1], b = pts[i];
    const float len = std::hypot(b.x - a.x, b.y - a.y);
    engine::Image* bar = Panel(name + "_" + std::to_string(i), o, {0, 0}, {kLineWidth, len}, color);
    Bottom(bar->gameObject(), {(a.x + b.x) / 2, (a.y + b.y) / 2}, 0.5f);
    // The arguments are swapped against the usual atan2(y, x), so the angle is measured from
    // straight up and grows to the right. Positive z rotation turns to the left, hence the minus
    // sign below: the segment (60, 80) gives about 36.9 degrees and its bar is turned by -36.9.
    const float degrees = std::atan2(b.x - a.x, b.y - a.y) * 180.0f / std::numbers::pi_v<float>;
    bar->transform().SetLocalRotationZ(-degrees);
  }
  // The polylines are stored with x at or above 0, so patterns 0 and 2 are flipped here to bend
  // left. Scaling the parent mirrors the bars' positions and angles together, about the vertical
  // line through the node.
  if (pattern % 2 == 0) o->transform().SetLocalScale({-1, 1, 1});
  return image;
}

// Builds the node for slot `k`, one kNodeStep above the slot before it, and returns it hidden. The
// base, the reward and the effects hang under the pivot; the point label, the league mark and the
// rank-up button hang under the node itself, so scaling the pivot leaves them alone.
MilestoneRewardItem* Node(engine::GameObject* parent, int k) {
  engine::GameObject* o = Bottom(Rect("Node" + std::to_string(k), parent, {0, 0}, {130, 130}),
                                 {0, MilestonePage::kFirstNode + MilestonePage::kNodeStep * static_cast<float>(k)});
  auto* node = o->AddComponent<MilestoneRewardItem>();
  o->AddComponent<engine::Animator>();
  engine::GameObject* pivot = Rect("Pivot", o, {0, 0}, {130, 130});
  // These five effects must remain the pivot's first children in this order, because the
  // tr_effect_ pointers are taken with GetChild(0) to GetChild(4) at the end. A part inserted
  // before them would shift all five pointers.
  Hidden(Panel("Outline", pivot, {0, 0}, {140, 140}, kGlow)->gameObject());
  Hidden(Panel("Arrival", pivot, {0, 0}, {150, 150}, kGlow)->gameObject());
  Hidden(Panel("Planes", pivot, {0, 0}, {120, 20}, kGlow)->gameObject());
  Hidden(Panel("Arrive", pivot, {0, 0}, {160, 160}, kGlow)->gameObject());
  Hidden(Panel("Reactivate", pivot, {0, 0}, {150, 150}, {0.6f, 0.9f, 1.0f, 0.5f})->gameObject());
  node->array_img_base.push_back(Panel("Base", pivot, {0, 0}, {110, 110}, kNodeBase));
  node->btn_milestone = PopupSamples::BuildTapButton("Button", pivot, {0, 0}, {110, 110}, [node] { node->OnBtnShowMilestone(); }, "",
                                                     {0, 0, 0, 0});
  engine::GameObject* reward = Rect("Reward", pivot, {0, 0}, {110, 110});
  engine::GameObject* root = Rect("RewardRoot", reward, {0, 0}, {110, 110});
  // The same three positions are stored on the node and used to place the icons below, so both
  // agree.
  node->reward_ori_position = {Vector2f{-30, 10}, Vector2f{0, 10}, Vector2f{30, 10}};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* slot = Rect("Slot" + std::to_string(i), root, {0, 0}, {110, 110});
    node->array_img_reward[static_cast<size_t>(i)] =
        Panel("Icon" + std::to_string(i), slot, node->reward_ori_position[static_cast<size_t>(i)], {60, 60}, kIcon);
  }
  node->txt_amount = Label("Amount", reward, {0, -35}, {110, 30}, 22, "");
  // Over the reward's picture, whatever its colours.
  WidgetSamples::Outlined(node->txt_amount);
  node->tr_complete = Hidden(Panel("Complete", pivot, {35, 35}, {36, 36}, kDone)->gameObject());
  node->txt_milestone_league_point = Label("PointText", o, {-110, 0}, {90, 30}, 22, "");
  node->txt_milestone_league_point->set_color({1, 1, 1, 1});
  engine::GameObject* league = Hidden(Rect("League", o, {0, 0}, {130, 130}));
  node->img_ribbon = Panel("Ribbon", league, {-110, 0}, {100, 34}, {1, 1, 1, 1});
  for (int i = 0; i < 4; ++i) {
    node->array_icon_league[static_cast<size_t>(i)] =
        Panel("LeagueIcon" + std::to_string(i), league, {110.0f + 10.0f * static_cast<float>(i), 0}, {40, 40}, {0.8f, 0.6f, 0.2f, 1});
  }
  node->txt_league_point = Label("LeaguePointText", league, {-110, 0}, {100, 30}, 22, "");
  node->txt_league_point->set_color({0.1f, 0.1f, 0.1f, 1});
  node->btn_rankup = PopupSamples::BuildTapButton("RankUp", o, {110, -45}, {80, 36}, [node] { node->OnBtnShowRankUp(); }, "Up", kButton);
  node->btn_rankup->gameObject()->SetActive(false);
  node->rt_root = o;
  node->rt_pivot = pivot;
  node->tr_reward = reward;
  node->rt_reward_root = root;
  node->tr_league = league;
  node->tr_effect_outline = pivot->GetChild(0);
  node->tr_effect_arrival = pivot->GetChild(1);
  node->tr_effect_planes = pivot->GetChild(2);
  node->tr_effect_arrive = pivot->GetChild(3);
  node->tr_effect_reactivate = pivot->GetChild(4);
  o->SetActive(false);
  return node;
}

// Builds the page from back to front: background, world map, the dotted, black and blue lines,
// tiles, nodes, then the marker and the champion block. Moving a block up or down in this function
// changes what covers what.
MilestonePage* Page(engine::GameObject* parent) {
  const Vector2f size = MilestonePage::page_sizeDelta;
  engine::GameObject* o = Rect("Page", parent, {0, 0}, size);
  auto* page = o->AddComponent<MilestonePage>();
  o->AddComponent<engine::LayoutElement>()->set_preferredHeight(size.y);
  o->AddComponent<engine::Animator>();
  page->rt_root = RectOf(o);
  engine::GameObject* content = Rect("Content", o, {0, 0}, size);
  page->rt_content_root = content;
  page->img_background = Panel("Background", content, {0, 0}, size, kRoadBack);
  Bottom(page->img_background->gameObject(), {0, 0}, 0.0f);
  page->rt_back_ground = RectOf(page->img_background);
  page->sp_worldMaps = {"milestone_map_0", "milestone_map_1", "milestone_map_2"};
  page->img_background->set_sprite(page->sp_worldMaps[0]);
  page->img_worldMap = Panel("WorldMap", content, {0, 0}, {560, 400}, {0.35f, 0.45f, 0.3f, 1});
  page->rt_world_map = RectOf(page->img_worldMap);
  Bottom(page->img_worldMap->gameObject(), {0, 0}, 0.0f);
  for (int p = 0; p < 4; ++p) {
    // The polyline is stored unmirrored for the even patterns too; only the pieces drawn by Piece
    // are flipped.
    page->line_sources[static_cast<size_t>(p)].collider = Pattern(p);
    page->line_sources[static_cast<size_t>(p)].img_dot_line = "milestone_dot_" + std::to_string(p);
    page->line_sources[static_cast<size_t>(p)].img_blue_line = "milestone_blue_" + std::to_string(p);
  }
  engine::GameObject* dots = Bottom(Rect("DotLine", content, {0, 0}, size), {0, 0}, 0.0f);
  // The best points' black line under the blue progress line.
  engine::GameObject* blacks = Bottom(Rect("BlackLine", content, {0, 0}, {size.x, 0}), {0, 0}, 0.0f);
  // The black and the blue strip start with height 0 under a mask, so their pieces exist in full
  // but are clipped away. As both strips have their pivot at the bottom, a growing height uncovers
  // the line from the lower end upward. The dotted strip has no mask and shows whole.
  blacks->AddComponent<engine::RectMask2D>();
  engine::GameObject* blues = Bottom(Rect("BlueLine", content, {0, 0}, {size.x, 0}), {0, 0}, 0.0f);
  blues->AddComponent<engine::RectMask2D>();
  page->rt_dot_line = dots;
  page->rt_blue_line = RectOf(blues);
  page->rt_black_line = RectOf(blacks);
  for (int i = 0; i < MilestonePage::kPieces; ++i) {
    // Piece 0 takes pattern 3 and the next ones run 0, 1, 2, 3, 0, so odd and even patterns
    // alternate and the road swings right, left, right. The three line kinds get the same pattern
    // and height for each `i`, which keeps them exactly on top of one another.
    const int pattern = i == 0 ? 3 : (i - 1) % 4;
    page->img_dot_lines[static_cast<size_t>(i)] = Piece("Dot" + std::to_string(i), dots, i, pattern, kDot);
    page->img_black_lines[static_cast<size_t>(i)] = Piece("Black" + std::to_string(i), blacks, i, pattern, kBlack);
    page->img_blue_lines[static_cast<size_t>(i)] = Piece("Blue" + std::to_string(i), blues, i, pattern, kBlue);
  }
  engine::GameObject* tiles = Bottom(Rect("Tiles", content, {0, 0}, size), {0, 0}, 0.0f);
  engine::GameObject* nodes = Bottom(Rect("Milestones", content, {0, 0}, size), {0, 0}, 0.0f);
  page->rt_milestone = nodes;
  for (int k = 0; k < 5; ++k) {
    engine::Image* tile = Panel("Tile" + std::to_string(k), tiles, {0, 0}, {120, 40}, {0.3f, 0.25f, 0.2f, 1});
    // The same height formula as in Node, less 55, so that tile `k` lies at the foot of node `k`.
    // A change to one formula needs the same change in the other.
    Bottom(tile->gameObject(), {0, MilestonePage::kFirstNode + MilestonePage::kNodeStep * static_cast<float>(k) - 55.0f});
    page->icon_tiles.push_back(tile->gameObject());
    page->_list_milestone_item.push_back(Node(nodes, k));
  }
  // A separate node outside the five slots. The 9 only gives it a first name, replaced on the next
  // line, and a height.
  page->milestone_source = Node(content, 9);
  page->milestone_source->gameObject()->set_name("NodeSource");
  page->rt_point = Hidden(Bottom(Panel("Point", content, {0, 0}, {20, 20}, kMarker)->gameObject(), {0, 0}));
  engine::Image* marker = Panel("Marker", content, {0, 0}, {44, 44}, kMarker);
  page->rt_user_position = RectOf(Bottom(marker->gameObject(), {0, MilestonePage::kFirstNode}));
  marker->gameObject()->AddComponent<engine::Animator>();
  page->anim_user_point = marker->gameObject()->GetComponent<engine::Animator>();
  // The point label hangs under the marker and so moves along with it.
  page->rt_league_point = Panel("LeaguePoint", marker->gameObject(), {70, 0}, {90, 36}, {0, 0, 0, 0.6f})->gameObject();
  page->txt_leauge_point = Label("LeaguePointLabel", page->rt_league_point, {0, 0}, {90, 36}, 24, "");
  page->anim_league_point = page->txt_leauge_point->gameObject()->AddComponent<NumberCount>();
  page->tr_user_effect = Hidden(Panel("UserEffect", marker->gameObject(), {0, 0}, {70, 70}, kGlow)->gameObject());
  engine::GameObject* champion = Bottom(Rect("Champion", content, {0, 0}, {400, 160}), {0, 0});
  page->rt_champion_root = RectOf(champion);
  champion->AddComponent<engine::Animator>();
  page->anim_championItem = champion->GetComponent<engine::Animator>();
  Panel("ChampionBase", champion, {0, 0}, {300, 120}, {0.5f, 0.2f, 0.5f, 1});
  page->tr_champion_league = Hidden(Panel("ChampionLeague", champion, {0, 20}, {80, 80}, {1, 0.8f, 0.2f, 1})->gameObject());
  page->tr_effect_fire = Hidden(Panel("Fire", champion, {0, 60}, {120, 30}, {1, 0.4f, 0.1f, 0.7f})->gameObject());
  page->tr_effect_arrival = Hidden(Panel("ArrivalFx", champion, {0, 0}, {320, 140}, kGlow)->gameObject());
  page->txt_champion_ranking = Label("ChampionRanking", champion, {0, -40}, {200, 30}, 22, "");
  Label("ChampionTitle", champion, {0, -10}, {280, 30}, 24, "Champion");
  o->SetActive(false);
  return page;
}

}  // namespace

// An index out of range is clamped: -1 gives pattern 0 and 7 gives pattern 3. The table is a
// function-local static, so the returned reference stays valid after the call. Each polyline
// starts and ends at x 0, which lets any pattern follow any other without a gap.
const std::vector<Vector2f>& Pattern(int index) {
  // Odd patterns bend right; even ones are drawn mirrored (to the left).
  static const std::vector<Vector2f> kPatterns[4] = {
      {{0, 0}, {50, 40}, {60, 100}, {0, 163}},
      {{0, 0}, {80, 60}, {40, 120}, {0, 163}},
      {{0, 0}, {40, 50}, {70, 110}, {0, 163}},
      {{0, 0}, {60, 80}, {0, 163}},
  };
  return kPatterns[std::clamp(index, 0, 3)];
}

MainBattle_Milestone* BuildRoad(engine::GameObject& battle_page, Vector2f at) {
  const Vector2f view{600, 1100};
  engine::GameObject* o = Rect("MilestoneRoad", &battle_page, at, view);
  auto* road = o->AddComponent<MainBattle_Milestone>();
  road->Register();
  engine::GameObject* viewport = Rect("Viewport", o, {0, 0}, view);
  viewport->AddComponent<engine::RaycastTarget>();
  viewport->AddComponent<engine::Image>()->set_color({0.1f, 0.14f, 0.1f, 1});
  viewport->AddComponent<engine::RectMask2D>();
  auto* list = viewport->AddComponent<engine::LoopScrollRect>();
  engine::GameObject* content = Rect("Content", viewport, {0, 0}, view);
  list->content = RectOf(content);
  // The template is a child of the viewport, not of the scrolled content, which keeps it apart
  // from the list's cells.
  MilestonePage* page = Page(viewport);
  list->cell_template = page->gameObject();
  list->cell_spacing = MilestonePage::kPageHeight;
  list->visibleCells = 3;
  // The list starts without pages and stays empty until a count is set.
  list->totalCount = 0;
  road->scroll_rect = list;
  road->viewport = RectOf(viewport);
  road->page_source = page;
  return road;
}

// The card contents and the other contents take up the same area, and MilestonePopupItem::Setup
// shows one of the two roots at a time. The item is returned hidden; Setup shows it when its slot
// has a reward to offer.
static MilestonePopupItem* PopupItem(engine::GameObject* row, UIMilestonePopup* popup, int index) {
  engine::GameObject* o = Rect("Item" + std::to_string(index), row, {0, 0}, {260, 420});
  o->AddComponent<engine::LayoutElement>()->set_preferredWidth(260);
  o->AddComponent<engine::Image>()->set_color({0.24f, 0.27f, 0.35f, 1});
  auto* item = o->AddComponent<MilestonePopupItem>();
  item->tr_effect_outline = Hidden(Panel("ItemOutline", o, {0, 0}, {276, 436}, kGlow)->gameObject());
  item->tr_card_root = Hidden(Rect("CardRoot", o, {0, 40}, {200, 260}));
  Panel("CardFace", item->tr_card_root, {0, 0}, {180, 240}, {0.6f, 0.5f, 0.8f, 1});
  item->txt_card_count = WidgetSamples::Outlined(Label("CardCount", item->tr_card_root, {0, -110}, {180, 36}, 26, ""));
  item->tr_others_root = Rect("OthersRoot", o, {0, 40}, {200, 260});
  // The picture and the amount icon each get a parent of their own because SetRewardImage also
  // shows the parent of the image it fills. Without this level it would act on OthersRoot itself.
  engine::GameObject* picture = Rect("PictureParent", item->tr_others_root, {0, 20}, {160, 160});
  item->img_reward = Panel("Picture", picture, {0, 0}, {150, 150}, kIcon);
  engine::GameObject* small = Rect("AmountIconParent", item->tr_others_root, {-60, -90}, {40, 40});
  item->img_amount_icon = Panel("AmountIcon", small, {0, 0}, {36, 36}, {1, 0.85f, 0.3f, 1});
  item->txt_amount = Label("Amount", item->tr_others_root, {20, -90}, {140, 36}, 28, "");
  // The slot index is bound here and is later sent as the chosen reward, so BuildPopup has to
  // store the items in the same order. The button's own caption stays empty, since Setup writes
  // the text into the label made next.
  item->btn_get_reward = PopupSamples::BuildTapButton("Claim", o, {0, -160}, {200, 70}, [popup, index] { popup->OnBtnGetReward(index); }, "",
                                                      kButton);
  item->txt_btn_claim = Label("ClaimText", item->btn_get_reward->gameObject(), {0, 0}, {190, 60}, 26, "");
  PopupSamples::BuildTapButton("Info", o, {100, 180}, {44, 44}, [item] { item->OnBtnShowRewardInfo(); }, "i", kButton);
  item->img_target = item->img_reward;
  o->SetActive(false);
  return item;
}

UIMilestonePopup* BuildPopup(engine::GameObject& ui_root) {
  UIBlurredBackground* background = nullptr;
  const Vector2f size{900, 760};
  engine::GameObject* panel = PopupSamples::BuildBlurredLayer("MilestonePopup", ui_root, size, kPanel, &background);
  // The component sits on the panel's parent, the root of the layer, so switching that object on
  // or off covers more than the panel alone.
  auto* popup = panel->parent()->AddComponent<UIMilestonePopup>();
  popup->background = background;
  const float top = size.y / 2;
  popup->txt_title = Label("Title", panel, {0, top - 60}, {700, 60}, 36, "");
  popup->txt_desc = Label("Desc", panel, {0, top - 130}, {800, 50}, 26, "");
  PopupSamples::BuildTapButton("Close", panel, {size.x / 2 - 60, top - 60}, {80, 70}, [popup] { popup->Hide(); }, "X", kButton);
  engine::GameObject* row = Rect("Items", panel, {0, -80}, {840, 440});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // Without forced expansion the items keep their preferred width of 260 and sit together in the
  // middle: three of them take 780 of the row's 840 units. Setup changes the spacing through
  // `layoutGroup`.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  popup->layoutGroup = layout;
  for (int i = 0; i < 3; ++i) popup->items[static_cast<size_t>(i)] = PopupItem(row, popup, i);
  return popup;
}

}  // namespace MilestoneSamples
