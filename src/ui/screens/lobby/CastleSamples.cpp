/*
 * Builds the lobby's castle scene in code and connects it to the rest of the lobby. BuildCastle
 * creates the castle object under the given parent, fills in its position markers, obstacles and
 * actor layer, and adds a hidden blur layer beside it. InstallHooks then takes that castle and
 * publishes its operations under string names, while filling the callbacks through which the
 * castle asks about lobby and tutorial state. One static set of wall data serves both as the
 * castle's obstacles and as the source of the drawn panels.
 */
#include "ui/screens/lobby/CastleSamples.h"

#include <memory>
#include <string>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "field/CastleData.h"
#include "ui/battle/overlays/UIActorBubble.h"
#include "ui/castle/Castle.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"

namespace LobbyCastleSamples {
namespace {

// The boxes in Walls() spell out half of this side, 360, as literals, so a change here must be
// carried over to them.
constexpr float kSide = 720.0f;
constexpr engine::Color kWallColor{0.55f, 0.5f, 0.45f, 1.0f};

engine::GameObject* Marker(const std::string& name, engine::GameObject* parent, Vector2f at) {
  return WidgetSamples::Rect(name, parent, at, {10, 10});
}

// The yard's walls down both sides and the keep behind the gate.
const CastleData& Walls() {
  // Built on the first call and kept for the rest of the program, which lets a castle hold a bare
  // pointer to it.
  static const CastleData walls = [] {
    CastleData d;
    const auto box = [&d](float x0, float y0, float x1, float y1) {
      // Corners 0 and 2 must stay diagonal opposites, with x0 < x1 and y0 < y1: BuildCastle takes
      // each panel's centre and size from those two.
      d.AddObstacle({{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}});
    };
    box(-360, -360, -320, 360);
    box(320, -360, 360, 360);
    box(-140, 260, 140, 360);
    return d;
  }();
  return walls;
}

bool TutorialRemains() { return LobbyHooks::Ask("UITutorial_TEST.IsRemainTutorialStep") != 0; }

}  // namespace

// The parent must carry a RectTransform, because its size is read without a check.
Castle* BuildCastle(engine::GameObject& main) {
  engine::GameObject* o = WidgetSamples::Rect("Castle", &main, {0, 150}, {kSide, kSide});
  o->AddComponent<engine::Image>()->set_sprite("lobby_castle");
  o->AddComponent<engine::RaycastTarget>();
  auto* castle = o->AddComponent<Castle>();
  // Heroes in two rows across the yard, units below them by the walls.
  for (int i = 0; i < 10; ++i) {
    // The columns run from -240 to 240 in steps of 120. The second row shifts by 60, so hero 9
    // stands at (300, -60), still inside the right wall's inner edge at 320.
    const float x = -240.0f + 120.0f * static_cast<float>(i % 5);
    castle->hero_positions.push_back(Marker("Hero" + std::to_string(i), o, {x + (i < 5 ? 0.0f : 60.0f), i < 5 ? 20.0f : -60.0f}));
  }
  for (int i = 0; i < 6; ++i) {
    castle->unit_positions.push_back(Marker("Unit" + std::to_string(i), o, {-250.0f + 100.0f * static_cast<float>(i), -200.0f}));
  }
  castle->castle_data = &Walls();
  // The walls drawn where the mesh has them.
  for (const FieldObstacleData& wall : Walls().obstacles) {
    // For the keep, corners (-140, 260) and (140, 360) give a panel centred at (0, 310), 280 wide
    // and 100 high.
    const Vector2f a = wall.paths[0], b = wall.paths[2];
    WidgetSamples::Panel("Wall", o, {(a.x + b.x) / 2, (a.y + b.y) / 2}, {b.x - a.x, b.y - a.y}, kWallColor);
  }
  castle->actor_root = WidgetSamples::Rect("Actors", o, {0, 0}, {kSide, kSide});
  // The residents' bubbles, over the actors.
  UIActorBubbleRoot::Build(*o);
  castle->target_pos_effect = WidgetSamples::Panel("Target", o, {0, 0}, {40, 40}, {1.0f, 0.4f, 0.3f, 0.8f})->gameObject();
  castle->target_pos_effect->SetActive(false);
  // The blurred stand-in: full screen, just above the castle.
  const Vector2f screen = main.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* blur = WidgetSamples::Rect("CastleBlur", &main, {0, 0}, screen);
  blur->AddComponent<engine::RawImage>()->set_color({1.0f, 1.0f, 1.0f, 1.0f});
  castle->blurred_background = blur->AddComponent<UIBlurredBackground>();
  castle->blurred_background->material = std::make_shared<engine::Material>("UI/BlurredBackground");
  blur->SetActive(false);
  // Placed relative to the castle, so siblings that come later in the parent stay after the blur.
  blur->SetSiblingIndex(o->GetSiblingIndex() + 1);
  return castle;
}

// The lambdas keep the raw pointer, so the castle must be alive whenever one of its actions runs.
void InstallHooks(Castle* castle) {
  LobbyHooks::SetAction("Castle.PrepareField", [castle] { castle->PrepareField(); });
  LobbyHooks::SetAction("Castle.Show", [castle] { castle->Show(); });
  LobbyHooks::SetAction("Castle.Hide", [castle] { castle->Hide(); });
  LobbyHooks::SetAction("Castle.ShowBlurredBG", [castle] { castle->ShowBlurredBG(); });
  LobbyHooks::SetAction("Castle.HideBlurredBG", [castle] { castle->HideBlurredBG(); });
  LobbyHooks::SetQuery("Castle.BlurredBGActive", [castle] { return castle->BlurredBGActive() ? 1 : 0; });
  LobbyHooks::SetAction("Castle.SetFlagStartAnimation", [castle] { castle->SetFlagStartAnimation(); });
  // The snapshot forgotten (the next covering takes a new one), let go
  // with its object, or put away.
  LobbyHooks::SetAction("Castle.ClearBlurredBackup", [castle] { castle->ForgetBlurredScreen(); });
  LobbyHooks::SetAction("Castle.DropBlurredScreen", [castle] { castle->ForgetBlurredScreen(); });
  LobbyHooks::SetAction("Castle.DisableBlurredBG", [castle] {
    // Tested when the action runs, not when it is installed.
    if (castle->blurred_background != nullptr) castle->blurred_background->SetDisable();
  });
  LobbyHooks::SetAction("Castle.DeactivateBlurredBG", [castle] {
    if (castle->blurred_background != nullptr) castle->blurred_background->gameObject()->SetActive(false);
  });
  CastleHooks& hooks = Castle::hooks();
  hooks.busy = [] {
    // Looked up on each call; with no lobby instance, the tutorial alone decides.
    const UIMain* lobby = UIMain::instance();
    return (lobby != nullptr && lobby->IsUIWorking()) || TutorialRemains();
  };
  hooks.open_bot_training = [] { LobbyHooks::Show("UIBotTrainingMatch"); };
  hooks.account_held_back = [] { return TutorialRemains() && LobbyHooks::Ask("UITutorial_TEST.StageIndex") <= 3; };
  hooks.backdrop_kept = [] {
    return LobbyHooks::Shown("UIMainBattle") || LobbyHooks::Shown("UICashShop") || LobbyHooks::Shown("UISocial");
  };
  hooks.first_tutorial_match_due = [] {
    // The 99 lies above the limit of 2, so getting it back as the answer means no match is due.
    return TutorialRemains() && LobbyHooks::Ask("UITutorial_TEST.GetCompleteStepIndex", 99) <= 2;
  };
  hooks.start_tutorial_match = [] { LobbyHooks::Run("Castle.StartTutorialMatch"); };
}

}  // namespace LobbyCastleSamples
