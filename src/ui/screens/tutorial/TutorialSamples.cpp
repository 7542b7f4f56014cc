/*
 * Builds the touch lock and the tutorial director with their child objects, wires their pointers
 * and button callbacks, and optionally loads a script into the director. Build makes the lock
 * first, then the director's effects and boxes in the order of the enums that index them. The
 * script is bound only when these objects exist, after which both roots are moved below the
 * overlays and hidden. Buttons call back through raw pointers to the lock or director under whose
 * object they sit.
 */
#include "ui/screens/tutorial/TutorialSamples.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PopupSamples.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/tutorial/TutorialLockBlocker.h"
#include "ui/screens/tutorial/TutorialPresentation.h"
#include "ui/screens/tutorial/TutorialScriptLoader.h"
#include "ui/screens/tutorial/UITargetLock.h"
#include "ui/screens/tutorial/UITutorial_QuestItem.h"
#include "ui/screens/tutorial/UITutorial_TEST.h"

namespace TutorialSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kHighlight{1.0f, 0.85f, 0.2f, 0.35f};
constexpr engine::Color kFrame{1.0f, 0.9f, 0.2f, 1.0f};
constexpr engine::Color kBox{0.12f, 0.14f, 0.22f, 0.95f};
constexpr engine::Color kFocus{1.0f, 0.8f, 0.1f, 0.9f};

// Four edges that follow the frame's rectangle as it is sized to its target.
void FrameEdges(engine::GameObject* frame, engine::Color color) {
  // Each bar stretches along one side through its anchors and has a fixed thickness across it. In
  // a 200 by 200 frame the first entry gives a bar 8 wide and 200 high at the left edge, and the
  // pivot on that edge keeps the bar inside the frame.
  constexpr float kEdge = 8.0f;
  const struct {
    Vector2f min, max, pivot, size;
  } edges[] = {
      {{0, 0}, {0, 1}, {0, 0.5f}, {kEdge, 0}},
      {{1, 0}, {1, 1}, {1, 0.5f}, {kEdge, 0}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, kEdge}},
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, kEdge}},
  };
  int n = 0;
  for (const auto& e : edges) {
    engine::Image* edge = Panel("Edge" + std::to_string(n++), frame, {0, 0}, {1, 1}, color);
    // The bars are decoration and must not take the touches meant for the target they ring.
    edge->set_raycastTarget(false);
    auto* rect = edge->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(e.min);
    rect->SetAnchorMax(e.max);
    rect->SetPivot(e.pivot);
    rect->SetSizeDelta(e.size);
    rect->SetAnchoredPosition({0, 0});
  }
}
constexpr engine::Color kButton{0.30f, 0.45f, 0.75f, 1.0f};

// Gives the size of the UI root, or 1080 by 1920 when it has no RectTransform; the positions below
// are computed from it.
Vector2f SizeOf(engine::GameObject& root) {
  const auto* rect = root.GetComponent<engine::RectTransform>();
  return rect != nullptr ? rect->size() : Vector2f{1080, 1920};
}

// Makes the box object with the component on it and a hidden root panel that holds the text. Only
// the root is hidden, since that is what TutorialMessage switches on and off. The label is inset
// from the panel: a 600 by 160 box gets a 560 by 140 text area. Build must make its five boxes in
// MessageType order, because the manager finds them by index.
TutorialMessage* Box(engine::GameObject* parent, const std::string& name, Vector2f at, Vector2f size, int px) {
  engine::GameObject* o = Rect(name, parent, at, size);
  auto* box = o->AddComponent<TutorialMessage>();
  engine::Image* root = Panel("Root", o, {0, 0}, size, kBox);
  box->tr_message_root = &root->transform();
  box->text_msg = Label("Text", root->gameObject(), {0, 0}, {size.x - 40, size.y - 20}, px, "");
  root->gameObject()->SetActive(false);
  return box;
}

// Builds the lock from back to front: full-screen shade, highlight, second highlight, then the
// buttons, which have to lie above the shade. Positions count from the centre of the screen.
UITargetLock* BuildLock(engine::GameObject& ui_root, Vector2f screen) {
  engine::GameObject* o = Rect("UITargetLock", &ui_root, {0, 0}, screen);
  auto* lock = o->AddComponent<UITargetLock>();
  o->AddComponent<engine::RaycastTarget>();
  o->AddComponent<TutorialLockBlocker>();
  engine::Image* blocker = Panel("Lock", o, {0, 0}, screen, kShade);
  lock->tr_lock = &blocker->transform();
  lock->lock_graphics.push_back(blocker);
  // The highlight: a unit rectangle scaled to the target's size in pixels.
  engine::Image* center = Panel("Center", o, {0, 0}, {1, 1}, kHighlight);
  // The highlight and its children take no ray casts, so the decision on a touch rests with the
  // blocker and not with these pictures.
  center->set_raycastTarget(false);
  lock->tr_center = &center->transform();
  // Its frame, in units of the highlight's size.
  const struct {
    const char* name;
    Vector2f at, size;
  } edges[] = {{"Top", {0, 0.5f}, {1.1f, 0.1f}}, {"Bottom", {0, -0.5f}, {1.1f, 0.1f}},
               {"Left", {-0.5f, 0}, {0.08f, 1.1f}}, {"Right", {0.5f, 0}, {0.08f, 1.1f}}};
  // The sizes are fractions of the highlight. Scaled to 200 by 100 pixels, "Top" becomes a bar of
  // 220 by 10 centred on the upper edge, 50 above the middle.
  for (const auto& e : edges) Panel(e.name, center->gameObject(), e.at, e.size, kFrame)->set_raycastTarget(false);
  // The shade round it, far past the screen's edge at any highlight size.
  constexpr float kFar = 80.0f;
  const struct {
    const char* name;
    Vector2f at, size;
  } shades[] = {{"ShadeTop", {0, 0.5f + kFar / 2}, {2 * kFar + 1, kFar}},
                {"ShadeBottom", {0, -0.5f - kFar / 2}, {2 * kFar + 1, kFar}},
                {"ShadeLeft", {-0.5f - kFar / 2, 0}, {kFar, 1}},
                {"ShadeRight", {0.5f + kFar / 2, 0}, {kFar, 1}}};
  // The four shades meet the highlight without overlapping, which would darken the translucent
  // colour twice. "ShadeTop" is centred at 40.5 and is 80 high, so it runs from 0.5 to 80.5; top
  // and bottom are 161 wide and cover the corners, which leaves the side shades one unit high.
  for (const auto& e : shades) Panel(e.name, center->gameObject(), e.at, e.size, kShade)->set_raycastTarget(false);
  // Fills the highlight exactly, and as its child moves and scales with it.
  engine::GameObject* pass = Rect("Pass", center->gameObject(), {0, 0}, {1, 1});
  lock->tr_rect = pass->GetComponent<engine::RectTransform>();
  // A child of the lock and not of the highlight, so the highlight's scale does not reach it; its
  // size is in pixels.
  engine::Image* second = Panel("Second", o, {0, 0}, {120, 120}, kHighlight);
  second->set_raycastTarget(false);
  lock->tr_second_rect = second->GetComponent<engine::RectTransform>();
  // On a 1080 by 1920 screen the centre falls at (430, 900), which leaves 20 pixels to the right
  // and upper edges.
  lock->btn_skip = PopupSamples::BuildTapButton("Skip", o, {screen.x / 2 - 110, screen.y / 2 - 60}, {180, 80},
                                                [lock] { lock->SkipTutorial(); }, "Skip", kButton);
  engine::GameObject* select = Rect("Stages", o, {0, screen.y / 2 - 160}, {screen.x, 90});
  lock->tr_select_root = &select->transform();
  // Seven buttons, 140 apart and 120 wide, with centres from -420 to 420. The callback captures
  // `stage` by value, so each button keeps its own number after the loop has moved on.
  for (int stage = 0; stage <= 6; ++stage) {
    PopupSamples::BuildTapButton("Stage" + std::to_string(stage), select, {-420.0f + 140.0f * stage, 0}, {120, 80},
                                 [lock, stage] { lock->SelectStage(stage); }, std::to_string(stage), kButton);
  }
  engine::Button* rematch = PopupSamples::BuildTapButton("Win", o, {screen.x / 2 - 110, screen.y / 2 - 160}, {180, 80},
                                                         [lock] { lock->OnBtnRematch(); }, "Win", kButton);
  lock->tr_rematch = &rematch->transform();
  return lock;
}

}  // namespace

Screens Build(engine::GameObject& ui_root, const std::string& script_path) {
  const Vector2f screen = SizeOf(ui_root);
  // Over the screens built so far, under the popups and notices: a popup
  // the tutorial opens (the rename, a retry) takes its taps.
  const int place = PopupSamples::FirstOverlayIndex(ui_root);
  Screens screens;
  // The lock first: the director's boxes and effects draw over its shade.
  screens.lock = BuildLock(ui_root, screen);
  engine::GameObject* o = Rect("UITutorial_TEST", &ui_root, {0, 0}, screen);
  auto* director = o->AddComponent<UITutorial_TEST>();
  engine::Image* background = Panel("MessageBackground", o, {0, 0}, screen, kShade);
  background->set_raycastTarget(false);
  director->tr_messaeg_background = &background->transform();

  // The effects, by kind: focus frame, arrow, pointer, hexagon, square, rectangle.
  const char* names[] = {"FocusNormal", "FocusArrow", "Finger", "FocusHexagon", "FocusSquare", "FoucsRectangle"};
  const Vector2f sizes[] = {{200, 200}, {60, 120}, {70, 90}, {180, 180}, {160, 160}, {260, 120}};
  // The loop index is the ProductionType value, so names, sizes and the push at the end must stay
  // in that enum's order.
  for (int i = 0; i < 6; ++i) {
    // The arrow and the pointer are marks of their own; the frames ring
    // what they focus and leave it seen.
    const bool mark = i == 1 || i == 2;
    // Frames get a fully transparent panel, with only the edges from FrameEdges visible.
    engine::Image* effect = Panel(names[i], o, {0, 0}, sizes[i], mark ? kFocus : engine::Color{0, 0, 0, 0});
    if (!mark) FrameEdges(effect->gameObject(), kFocus);
    effect->set_raycastTarget(false);
    // SetFieldTargetEffect refuses to show element 2 without an Animator.
    if (i == 2) effect->gameObject()->AddComponent<engine::Animator>();
    director->production_manager.array_tr_effect.push_back(&effect->transform());
  }
  // At the default start scale of 5 this 160 pixel circle opens at 800 pixels and then shrinks
  // onto the target.
  engine::Image* circle = Panel("CircleFade", o, {0, 0}, {160, 160}, {1, 1, 1, 0.5f});
  circle->set_raycastTarget(false);
  director->production_manager.circle_fade = circle->gameObject()->AddComponent<UITargetCircleFade>();

  // The message boxes, by kind: the guide, two with a button, the request, the centre.
  director->message_manager.array_tutorial_message = {
      Box(o, "NpcMessage", {0, -screen.y / 2 + 360}, {screen.x - 80, 240}, 36),
      Box(o, "SmallMessage", {0, 0}, {600, 160}, 32),
      Box(o, "NormalMessage", {0, 0}, {screen.x - 160, 300}, 36),
      Box(o, "RequestMessage", {0, 0}, {520, 140}, 30),
      Box(o, "CenterMessage", {0, 0}, {screen.x - 200, 220}, 40)};

  // Added after the boxes and effects, so it draws over them where they overlap.
  engine::GameObject* quest = Rect("QuestItem", o, {0, 0}, {220, 90});
  auto* item = quest->AddComponent<UITutorial_QuestItem>();
  Panel("Base", quest, {0, 0}, {220, 90}, kBox)->set_raycastTarget(false);
  item->txt_Progress = Label("Progress", quest, {0, 0}, {200, 70}, 40, "0/0");
  item->animator = quest->AddComponent<engine::Animator>();
  director->quest_item = item;

  engine::Button* rematch = PopupSamples::BuildTapButton("Rematch", o, {screen.x / 2 - 110, screen.y / 2 - 260}, {180, 80},
                                                         [director] { director->OnBtnRematch(); }, "Win", kButton);
  director->tr_btnRematch = &rematch->transform();

  screens.director = director;
  // An empty path skips loading without a log entry. Otherwise binding waits until here, so that
  // script paths can name the objects built above.
  if (!script_path.empty()) {
    TutorialScriptLoad load = LoadTutorialScriptFile(script_path);
    if (load.ok()) {
      director->BindScript(std::move(load.script), ui_root);
    } else {
      engine::LogError("{0}", load.error);
    }
  }
  // The order of these two moves matters. With screens a, b and popups p, q, `place` is 2: the
  // lock goes to 2, then the director to 3, giving a, b, lock, director, p, q. Moving the director
  // first would end with p between the two.
  screens.lock->gameObject()->SetSiblingIndex(place);
  o->SetSiblingIndex(place + 1);
  o->SetActive(false);
  screens.lock->gameObject()->SetActive(false);
  return screens;
}

}  // namespace TutorialSamples
