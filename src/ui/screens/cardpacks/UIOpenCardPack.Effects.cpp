// The card-pack screen's pack glows and bursts: which glows a gacha lights,
// which burst template its packs open with, and the trigger that starts the
// glow animation; the burst is a pooled copy under the fade.

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "ui/screens/cardpacks/UIOpenCardPack.h"

namespace {
// The pool type of the burst copies.
constexpr int kBurstCacheType = 3;
}  // namespace

void UIOpenCardPack::SetGlows(std::initializer_list<int> on) {
  for (engine::GameObject* glow : eff_card_pack) {
    if (glow != nullptr) glow->SetActive(false);
  }
  for (int i : on) {
    if (engine::GameObject* glow = eff_card_pack[static_cast<size_t>(i)]) glow->SetActive(true);
  }
}

void UIOpenCardPack::SetupBasicEffects(int32_t id) {
  switch (id) {
    case 1:
      SetGlows({});
      MakeOpenEffect(0);
      break;
    case 2:
    case 3:
    case 10:
    case 24:
      SetGlows({2, 3});
      MakeOpenEffect(1);
      Trigger("eff3");
      break;
    case 4:
      SetGlows({});
      MakeOpenEffect(2);
      break;
    case 9:
    case 23:
      SetGlows({0, 1});
      MakeOpenEffect(0);
      break;
    default:
      SetGlows({4, 5});
      MakeOpenEffect(3);
      Trigger("eff4");
      break;
  }
}

void UIOpenCardPack::SetupLuckyEffects(int32_t id) {
  MakeOpenEffect(0);
  if (id == 8) {
    SetGlows({4, 5});
  } else if (id == 7) {
    SetGlows({0, 1});
  } else {
    SetGlows({});
  }
}

void UIOpenCardPack::MakeOpenEffect(int index) {
  ReleaseOpenEffect();
  engine::GameObject* source = eff_open[static_cast<size_t>(index)];
  if (source == nullptr || img_fade == nullptr) return;
  engine::Transform* copy = GameObjectCache::Make(source->transform(), kBurstCacheType);
  if (copy == nullptr) return;
  copy->SetParent(&img_fade->transform(), false);
  copy->gameObject()->SetActive(false);
  tr_open_effect_ = copy;
}

void UIOpenCardPack::ReleaseOpenEffect() {
  if (engine::Transform* burst = tr_open_effect_.get()) GameObjectCache::Delete(burst);
  tr_open_effect_ = nullptr;
}

// A glowing pack keeps glowing when the screen comes back.
void UIOpenCardPack::GlowTrigger() {
  if (eff_card_pack[0] != nullptr && eff_card_pack[0]->activeSelf()) {
    Trigger("eff2");
  } else if (eff_card_pack[2] != nullptr && eff_card_pack[2]->activeSelf()) {
    Trigger("eff3");
  }
}

void UIOpenCardPack::ShowOpenEffect(const Vector3f& at) {
  engine::Transform* burst = tr_open_effect_.get();
  if (burst == nullptr) return;
  burst->SetPosition(at);
  burst->gameObject()->SetActive(true);
}

void UIOpenCardPack::HideOpenEffect() {
  if (engine::Transform* burst = tr_open_effect_.get()) burst->gameObject()->SetActive(false);
}
