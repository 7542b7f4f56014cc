// The collapsible panel, the tooltip bubble, tap-to-complete, the tutorial
// effects under covering screens and the tutorial's button targets.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/rendering/ParticleSystemRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/text/QTextMeshPro.h"
#include "ui/framework/widgets/LobbyScreenHooks.h"
#include "ui/framework/widgets/tutorial/TutorialEffectHide.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/framework/widgets/panels/UICompleteText.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/framework/widgets/tutorial/UITutorialHandler.h"

namespace {

// Runs small lobby widgets on a bare engine under a 1080 by 1920 lobby rectangle and checks them
// frame by frame at 0.02 s. The widgets learn about the lobby through the global LobbyScreenHooks,
// for instance which rectangle is the main screen, whether the options are open and whether a
// tutorial remains. The fixture therefore installs a fresh set of hooks and empties it at the end,
// and a test adds just the ones it needs. Most checks compare the state right after a call with
// the state a frame later, because much of the work waits for the engine's tick.
class SmallWidgetTest : public ::testing::Test {
 protected:
  SmallWidgetTest() : engine(engine::EngineOptions{}) {
    root = engine.CreateGameObject("Lobby");
    lobby = root->AddComponent<engine::RectTransform>();
    lobby->SetSize({1080, 1920});
    // Centred here, the lobby spans 0 to 1080 across, so positions relative to its centre run from
    // -540 to 540; the tooltip cases count on that.
    root->transform().SetPosition({540, 960, 0});
    LobbyScreenHooks::Get() = {};
    LobbyScreenHooks::Get().main_screen = [this] { return lobby; };
  }
  ~SmallWidgetTest() override { LobbyScreenHooks::Get() = {}; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(0.02);
  }

  engine::Engine engine;
  engine::GameObject* root = nullptr;
  engine::RectTransform* lobby = nullptr;
};

// The layout element and the canvas group are what the panel drives: its height goes to the first,
// its fade and interactability to the second. or_height is the full height that it opens to.
UIArcodianEffect* Panel(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* o = engine.CreateGameObject("Panel", parent);
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<engine::LayoutElement>();
  o->AddComponent<engine::CanvasGroup>();
  auto* panel = o->AddComponent<UIArcodianEffect>();
  panel->or_height = 300;
  return panel;
}

TEST_F(SmallWidgetTest, PanelExpandsQuicklyThenSlowlyAndLandsExactly) {
  UIArcodianEffect* panel = Panel(engine, root);
  auto* le = panel->GetComponent<engine::LayoutElement>();
  auto* cg = panel->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(le->preferredHeight(), 0);
  EXPECT_EQ(cg->alpha(), 0);

  panel->Expand(true);
  EXPECT_TRUE(cg->interactable());
  Frames(1);
  // One frame adds 0.02 × 3600 = 72, and the alpha is the share of the full height reached, 72 /
  // 300 = 0.24.
  EXPECT_NEAR(panel->currentHeight(), 0.02f * 3600, 1e-3f);  // 12 × 300 per second
  EXPECT_NEAR(cg->alpha(), 72.0f / 300, 1e-5f);
  int frames = 1;
  // The cap makes a panel that does not complete fail the check below instead of looping for ever.
  // At the first frame's speed 300 would take 5 frames; the slower approach near the end needs
  // more, but must stay under 60.
  while (!panel->IsCompleteExpand() && frames < 1000) {
    Frames(1);
    ++frames;
  }
  EXPECT_LT(frames, 60);
  // Compared exactly, because a slowing approach that did not snap to its target would stop just
  // short of it.
  EXPECT_EQ(panel->currentHeight(), 300);
  EXPECT_EQ(le->preferredHeight(), 300);
  EXPECT_EQ(cg->alpha(), 1);
  le->set_preferredHeight(123);  // it no longer touches the layout
  Frames(3);
  EXPECT_EQ(le->preferredHeight(), 123);
}

TEST_F(SmallWidgetTest, PanelCollapsesFromFullHeightToNothing) {
  UIArcodianEffect* panel = Panel(engine, root);
  auto* cg = panel->GetComponent<engine::CanvasGroup>();
  // Opens without waiting for a frame, so the alpha is already 1 on the next line.
  panel->ExpandForce();
  EXPECT_EQ(cg->alpha(), 1);
  Frames(2);
  panel->Collapse(true);
  // Collapse only starts the movement; height and alpha must not jump before a frame has run.
  EXPECT_EQ(panel->currentHeight(), 300);
  EXPECT_EQ(cg->alpha(), 1);
  Frames(100);
  EXPECT_EQ(panel->currentHeight(), 0);
  EXPECT_EQ(panel->GetComponent<engine::LayoutElement>()->preferredHeight(), 0);
  EXPECT_EQ(cg->alpha(), 0);
  EXPECT_FALSE(cg->interactable());
}

class TooltipTest : public SmallWidgetTest {
 protected:
  // Built in the constructor, which can rely on the base class having already made the engine and
  // the lobby. The image's rectangle is kept apart because it is the part that gets moved.
  TooltipTest() {
    engine::GameObject* o = engine.CreateGameObject("Tooltip", root);
    o->AddComponent<engine::RectTransform>();
    tip = o->AddComponent<UITooltipText>();
    tip->txt_title = Text("Title", o);
    tip->txt_inside_text = Text("Inside", o);
    tip->txt_view_text = Text("View", o);
    engine::GameObject* b = engine.CreateGameObject("Base", o);
    base = b->AddComponent<engine::RectTransform>();
    tip->img_base = b->AddComponent<engine::Image>();
  }
  engine::Text* Text(const char* name, engine::GameObject* parent) {
    return engine.CreateGameObject(name, parent)->AddComponent<engine::Text>();
  }
  UITooltipText* tip = nullptr;
  engine::RectTransform* base = nullptr;
};

TEST_F(TooltipTest, TheBubbleStaysOnTheScreenLeftEdgeFirst) {
  struct Case {
    const char* what;
    float x, width, want_x;
  };
  // A width of 400 at 370 reaches 370 + 200 = 570, 30 past the edge at 540, so it moves to 340. A
  // width of 1200 at 0 reaches -600, 60 past the left edge; it moves to 60 and is left sticking
  // out on the right.
  const Case cases[] = {
      {"inside", 100, 400, 100},
      {"30 past the right edge", 370, 400, 340},
      {"30 past the left edge", -370, 400, -340},
      {"past both edges: moved right only", 0, 1200, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    base->SetSize({c.width, 80});
    // The height of 45 is there to be undone: the bubble's y must come back to 0 in each case.
    base->SetAnchoredPosition({c.x, 45});
    Frames(1);
    EXPECT_NEAR(base->anchoredPosition().x, c.want_x, 1e-3f);
    EXPECT_EQ(base->anchoredPosition().y, 0);
  }
}

TEST_F(TooltipTest, TheReadTextFollowsAtTheEndOfTheFrameOnlyWhenNeeded) {
  tip->Setup("Hero", "Strikes twice");
  EXPECT_EQ(tip->txt_title->text(), "Hero");
  // Setup writes the title at once, but the visible text is still empty until the frame ends.
  EXPECT_EQ(tip->txt_view_text->text(), "");
  Frames(1);
  EXPECT_EQ(tip->txt_view_text->text(), "Strikes twice");
  EXPECT_TRUE(tip->initialised());

  // Hidden with the text it already shows: nothing to refresh.
  tip->gameObject()->SetActive(false);
  tip->Setup("Hero", "Strikes twice");
  Frames(1);
  // The flag was true above and stays false now, as a hidden tooltip with an unchanged text gets
  // no refresh.
  EXPECT_FALSE(tip->initialised());
  // Hidden with a new text: the lobby screen refreshes it.
  tip->Setup("Hero", "Strikes three times");
  Frames(1);
  EXPECT_TRUE(tip->initialised());
  EXPECT_EQ(tip->txt_view_text->text(), "Strikes three times");
}

TEST_F(SmallWidgetTest, CompletionFollowsTheFirstTypingTextAndCompletesIt) {
  engine::GameObject* control = engine.CreateGameObject("Complete", root);
  auto* complete = control->AddComponent<UICompleteText>();
  auto text = [&](const char* s, int visible) {
    auto* t = engine.CreateGameObject("Text", root)->AddComponent<QTextMeshPro>();
    t->SetText(s);
    // The mesh is built before the limit is set, so the number of characters in the text is known
    // when the two are compared.
    t->ForceMeshUpdate();
    t->set_maxVisibleCharacters(visible);
    return t;
  };
  // All 4 characters of the first text are visible, so it counts as finished; the second shows 2
  // of 6 and is the one to follow, at index 1.
  QTextMeshPro* done = text("Done", 4);
  QTextMeshPro* typing = text("Typing", 2);
  complete->target_text = {done, typing};

  // No CheckTargetText has run yet, so there is no target and the half-typed text keeps its 2
  // characters.
  complete->CompleteText();  // nothing typing: only hides
  EXPECT_FALSE(control->activeSelf());
  EXPECT_EQ(typing->maxVisibleCharacters(), 2);

  complete->CheckTargetText();
  EXPECT_EQ(complete->targetIndex(), 1);
  EXPECT_TRUE(control->activeSelf());
  typing->set_maxVisibleCharacters(6);  // typed out by itself
  complete->CheckTargetText();
  EXPECT_EQ(complete->targetIndex(), -1);
  EXPECT_FALSE(control->activeSelf());

  // Put back to typing; CheckTargetText has to pick the target again before CompleteText can raise
  // it to all 6 characters.
  typing->set_maxVisibleCharacters(1);
  complete->CheckTargetText();
  complete->CompleteText();
  EXPECT_EQ(typing->maxVisibleCharacters(), 6);
  EXPECT_FALSE(control->activeSelf());
  EXPECT_EQ(complete->targetIndex(), -1);
}

TEST_F(SmallWidgetTest, TutorialEffectsDropBelowACoveringScreenOncePerChange) {
  bool options_open = false;
  LobbyScreenHooks::Get().option_active = [&] { return options_open; };
  engine::GameObject* effect = engine.CreateGameObject("Effect", root);
  effect->AddComponent<TutorialEffectHide>();
  auto* particles = engine.CreateGameObject("Sparks", effect)->AddComponent<engine::ParticleSystemRenderer>();
  // Any order unlike 0 and 2 will do, since those are the values the effect writes when a screen
  // opens and when it closes.
  particles->set_sortingOrder(7);
  Frames(2);
  EXPECT_EQ(particles->sortingOrder(), 7);  // nothing changed yet
  options_open = true;
  Frames(1);
  EXPECT_EQ(particles->sortingOrder(), 0);
  // Changed by hand while the options stay open, to show that the effect does not write its value
  // on every frame.
  particles->set_sortingOrder(5);
  Frames(2);
  EXPECT_EQ(particles->sortingOrder(), 5);  // set once, at the change
  options_open = false;
  Frames(1);
  // Closing sets the fixed order 2; neither the first 7 nor the later 5 is brought back.
  EXPECT_EQ(particles->sortingOrder(), 2);
}

TEST_F(SmallWidgetTest, ATutorialTargetCountsAgainOnlyAfterAReset) {
  std::vector<engine::GameObject*> clicked;
  LobbyScreenHooks::Get().tutorial_remains = [] { return true; };
  LobbyScreenHooks::Get().tutorial_target_clicked = [&](engine::GameObject& o) { clicked.push_back(&o); };
  auto* handler = engine.CreateGameObject("Button", root)->AddComponent<UITutorialHandler>();
  {
    // This handler is destroyed before the reset below, and the frame lets the destruction take
    // effect. A reset that kept a pointer to it would touch a dead object.
    auto* gone = engine.CreateGameObject("Gone", root)->AddComponent<UITutorialHandler>();
    engine::GameObject::Destroy(gone->gameObject());
    Frames(1);
  }
  handler->OnButtonClick();
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0], handler->gameObject());

  // Puts the handler by hand into the state of a target already used, in which a click is not
  // reported.
  handler->t_enabled = false;
  handler->set_enabled(false);
  handler->OnButtonClick();
  EXPECT_EQ(clicked.size(), 1u);
  // The reset is static and covers the live handlers: it enables this one again, and its next
  // click counts.
  UITutorialHandler::ResetHandler();  // the destroyed handler is not reached
  EXPECT_TRUE(handler->enabled());
  handler->OnButtonClick();
  EXPECT_EQ(clicked.size(), 2u);

  // With no tutorial remaining a click is not reported, even though the handler itself is still
  // enabled.
  LobbyScreenHooks::Get().tutorial_remains = [] { return false; };
  handler->OnButtonClick();
  EXPECT_EQ(clicked.size(), 2u);
}

}  // namespace
