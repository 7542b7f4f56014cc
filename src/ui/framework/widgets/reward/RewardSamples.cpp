/*
 * Builds the reward fly-in's objects under the interface root: an icon, a card, and the animation
 * that enlarges the card. BuildRewardRoot makes the container first, then has BuildRewardCard
 * build the card inside it and hand back both card and animator.
 */
#include "ui/framework/widgets/reward/RewardSamples.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/card/UICard.h"
#include "ui/framework/widgets/card/UICardPress.h"
#include "ui/framework/widgets/reward/UIRewardCardScale.h"
#include "ui/framework/widgets/reward/UIRewardRoot.h"

namespace RewardSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr Vector2f kCard{150, 200};
constexpr float kCardScaleSeconds = 0.6f;

// The card shown where a card reward was claimed: it swells, settles, and
// its animation's last event lets the fly-in go on.
UICard* BuildRewardCard(engine::GameObject* parent, engine::Animator*& animator) {
  engine::GameObject* o = Panel("RewardCard", parent, {0, 0}, kCard, {0.35f, 0.35f, 0.42f, 1})->gameObject();
  auto* card = o->AddComponent<UICard>();
  UICardPress::Bind(*o);  // a press opens the card's detail
  card->icon = Panel("Icon", o, {0, 14}, {kCard.x - 16, kCard.y - 60}, {0.6f, 0.5f, 0.35f, 1});
  // Offsets are measured from the card's centre. At a height of 200 the ribbon sits at -70, the
  // name at -88 and the level at 86, so a new card size moves them along with the edges.
  card->rarity_ribbon = Panel("Ribbon", o, {0, -kCard.y / 2 + 30}, {kCard.x, 12}, {0.8f, 0.7f, 0.3f, 1});
  card->txt_name = Label("Name", o, {0, -kCard.y / 2 + 12}, {kCard.x, 22}, 16, "");
  card->txt_level = Label("Level", o, {0, kCard.y / 2 - 14}, {kCard.x, 20}, 14, "");
  o->AddComponent<UIRewardCardScale>();
  animator = o->AddComponent<engine::Animator>();
  // The end event is placed at the clip's full length, 0.6 s, so it comes when the card is back at
  // normal size. Both use the same constant and must stay equal.
  engine::AnimationClip scale{UIRewardRoot::kCardScaleTrigger,
                              kCardScaleSeconds,
                              {{kCardScaleSeconds, UIRewardCardScale::kEndEvent, 0}},
                              {}};
  // Scale goes from 1 to 1.4 at 0.3 s and back to 1 at 0.6 s.
  scale.curves.push_back({"", engine::ClipProperty::Scale,
                          {{{0.0f, 1.0f}, {kCardScaleSeconds / 2, 1.4f}, {kCardScaleSeconds, 1.0f}}},
                          engine::EaseType::linear});
  animator->set_clips({std::move(scale)});
  return card;
}

}  // namespace

UIRewardRoot* BuildRewardRoot(engine::GameObject& ui_root) {
  // The root must carry a RectTransform, since its size is read without a check.
  const Vector2f size = ui_root.GetComponent<engine::RectTransform>()->size();
  engine::GameObject* o = Rect("UIRewardRoot", &ui_root, {0, 0}, size);
  auto* root = o->AddComponent<UIRewardRoot>();
  root->icon_reward = Panel("IconReward", o, {0, 0}, {100, 100}, {1.0f, 0.85f, 0.3f, 1});
  // The animator is an output parameter: this call also fills reward_card_ani.
  root->reward_card = BuildRewardCard(o, root->reward_card_ani);
  root->move_param.scale_pivot = 0.5f;
  return root;
}

}  // namespace RewardSamples
