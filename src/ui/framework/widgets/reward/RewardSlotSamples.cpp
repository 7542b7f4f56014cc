/*
 * Assembles a match reward slot from plain widgets and connects its two buttons to the slot's own
 * handlers. The pack picture opens the pack information and the framed button starts the purchase.
 * The slot is returned without a row, so its Setup must run before it shows real contents.
 */
#include "ui/framework/widgets/reward/RewardSlotSamples.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "ui/framework/widgets/buttons/QButton.h"
#include "ui/framework/widgets/reward/UIMatchReward_Item.h"

namespace RewardSlotSamples {
namespace {

using WidgetSamples::Label;
using WidgetSamples::Panel;
using WidgetSamples::Rect;

constexpr engine::Color kBoard{0.16f, 0.14f, 0.24f, 0.96f};
constexpr engine::Color kWhite{1, 1, 1, 1};

engine::Image* Picture(const char* name, engine::GameObject* parent, Vector2f at, Vector2f size, const char* sprite) {
  engine::Image* image = Panel(name, parent, at, size, kWhite);
  image->set_sprite(sprite);
  return image;
}

}  // namespace

UIMatchReward_Item* Build(engine::GameObject& parent, Vector2f at) {
  engine::GameObject* o = Panel("UIMatchReward_Item", &parent, at, {240, 300}, kBoard)->gameObject();
  auto* slot = o->AddComponent<UIMatchReward_Item>();
  slot->icon_reward = Picture("Pack", o, {0, 50}, {170, 170}, "card_pack_slot");
  slot->icon_reward->gameObject()->AddComponent<engine::RaycastTarget>();
  // The listener holds a plain pointer to the slot, so the button must not outlive it.
  slot->icon_reward->gameObject()->AddComponent<QButton>()->AddListener([slot] { slot->OnBtnCardpackInfo(); });
  // The button, glow and price hang below this object, so Setup hides them together by switching
  // it off.
  slot->tr_info = Rect("Info", o, {0, -90}, {220, 90});
  slot->img_btn_frame = Picture("Open", slot->tr_info, {0, 0}, {200, 76}, "button_face_confirm");
  slot->img_btn_frame->gameObject()->AddComponent<engine::RaycastTarget>();
  auto* open = slot->img_btn_frame->gameObject()->AddComponent<QButton>();
  open->AddListener([slot] { slot->OnBtnBuyReward(); });
  slot->btn_open = open;
  slot->tr_btn_effect = Picture("Glow", slot->tr_info, {0, 0}, {216, 92}, "effect_outline")->gameObject();
  // The glow was added after the button frame; moving it to first place draws it behind. It is 16
  // units larger each way, leaving a rim of 8 around the frame.
  slot->tr_btn_effect->transform().SetAsFirstSibling();
  slot->icon_payment = Picture("Key", slot->img_btn_frame->gameObject(), {-50, 0}, {48, 48}, "icon_key");
  slot->txt_payment_count = Label("Price", slot->img_btn_frame->gameObject(), {30, 0}, {110, 60}, 36, "");
  // Price and free text share the button, and Setup shows one of them for a key-priced pack.
  slot->txt_free = Label("Free", slot->img_btn_frame->gameObject(), {0, 0}, {190, 60}, 36, "Free");
  return slot;
}

}  // namespace RewardSlotSamples
