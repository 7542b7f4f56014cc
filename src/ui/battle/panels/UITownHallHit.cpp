/*
 * Gives the feedback for a hit: OnHit fires the animator's trigger, tells the hand in the match
 * types that need it, and starts a fade that Update runs down on the veil. The object stays hidden
 * from InitSingleton until PrepareBattle shows it with the fade and the hit count reset.
 */
#include "ui/battle/panels/UITownHallHit.h"
#include "ui/battle/carddeck/HandMatch.h"
#include "ui/battle/carddeck/UICardDeck.h"

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/widgets/WidgetSamples.h"

namespace {
constexpr int32_t kHit = engine::NameHash("hit");
// The veil at rest, fully transparent; Update changes only the alpha.
constexpr engine::Color kFlash{1.0f, 0.1f, 0.05f, 0.0f};
}  // namespace

UITownHallHit* UITownHallHit::Build(engine::GameObject& canvas) {
  auto* canvas_rect = canvas.GetComponent<engine::RectTransform>();
  const Vector2f size = canvas_rect != nullptr ? canvas_rect->size() : Vector2f{1080, 1920};
  engine::Image* veil = WidgetSamples::Panel("TownHallHit", &canvas, {0, 0}, size, kFlash);
  auto* hit = veil->gameObject()->AddComponent<UITownHallHit>();
  hit->animator = veil->gameObject()->AddComponent<engine::Animator>();
  hit->flash = veil;
  return hit;
}

void UITownHallHit::InitSingleton() {
  UISingleton<UITownHallHit>::InitSingleton();
  gameObject()->SetActive(false);
}

void UITownHallHit::PrepareBattle() {
  gameObject()->SetActive(true);
  fade_left_ = 0.0f;
  hits_ = 0;
  if (flash != nullptr) flash->set_color(kFlash);
}

void UITownHallHit::OnHit() {
  if (animator != nullptr) animator->SetTrigger(kHit);
  // A challenge or single-player match counts the castle's hit points in the hand.
  const int32_t type = hand_match::Type();
  if (UICardDeck* hand = UICardDeck::instance(); hand != nullptr && (type == hand_match::kChallenge || type == hand_match::kSingle)) {
    hand->RefreshCastleHpGauge();
    hand->OnHitCastle();
  }
  ++hits_;
  // A further hit restarts the fade at full length instead of adding to it.
  fade_left_ = kFadeSeconds;
}

void UITownHallHit::Update() {
  if (flash == nullptr || fade_left_ <= 0.0f) return;
  fade_left_ -= engine().time().deltaTime();
  engine::Color c = kFlash;
  // The fade is linear: with 0.15 of 0.3 seconds left, the alpha is 0.35 * 0.15 / 0.3 = 0.175. The
  // step that reaches zero still writes alpha 0, so no tint remains.
  c.a = fade_left_ > 0.0f ? kPeakAlpha * fade_left_ / kFadeSeconds : 0.0f;
  flash->set_color(c);
}
