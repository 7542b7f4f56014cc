/*
 * Fills one emoticon holder, on the board, in a list or in battle, with a pooled copy of the
 * emoticon's template. Setup finds the template and hands over to ShowTemplate, or else leaves an
 * empty slot or a hidden holder. The copy, its animator and its rect transform are held together
 * and dropped together by RemoveEmoticon, and the methods that use them do nothing while they are
 * null. Animation is driven from both sides: ChangeAniState starts it, and OnAnimationProcess,
 * registered as a message, moves it on and restores the grey look.
 */
#include "ui/battle/emotion/UIEmotion_Item.h"

#include <string>

#include "engine/Engine.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/audio/AudioClip.h"
#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "field/Field.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "ui/battle/emotion/UIEmoticon.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "userdata/managers/cosmetics/EmoticonInfo.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"

namespace {

constexpr const char* kOpenState = "Emotion_bubble_me";
constexpr const char* kScaleEndState = "Emoticon_Scale_End";
constexpr int kScaleLayer = 1;
// Far past the clip's end: the scale-in shows as finished.
constexpr float kScaleEndTime = 10.0f;
constexpr int32_t kClose = engine::NameHash("close");
constexpr int32_t kStart = engine::NameHash("start");
constexpr int32_t kIdle = engine::NameHash("idle");
constexpr int32_t kEnd = engine::NameHash("end");
constexpr engine::Color kFilled{1, 1, 1, 1};
constexpr engine::Color kEmpty{1, 1, 1, 0.5f};

void PlayUI(int32_t id, int limit) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, limit);
}

// The fallback name keeps grey drawing possible when the shared material is not set.
std::string GreyMaterial() {
  return Const::Material_Grayscale != nullptr ? Const::Material_Grayscale->shader_name() : std::string("RTS/Grayscale");
}

}  // namespace

void UIEmotion_Item::RegisterMessages() {
  // The static's initialiser runs once however often this is called, so the handler is registered
  // a single time.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIEmotion_Item, int>("OnAnimationProcess",
                                                                      &UIEmotion_Item::OnAnimationProcess);
    return true;
  }();
  (void)registered;
  UIEmoticon::RegisterMessages();
}

void UIEmotion_Item::Awake() {
  engine::GameObject& self = *gameObject();
  img_base = PartLink::Own(img_base, self);
  icon_arrow = PartLink::Own(icon_arrow, self);
  tr_mask_root = PartLink::OwnObject(tr_mask_root, self);
  animator_bubble = PartLink::Own(animator_bubble, self);
  // A copy of a pooled template holds the template's copy pointers.
  emoticon_ = PartLink::Own(emoticon_, self);
  // The animator and rect pointers were taken from that emoticon, so they must go with it; the
  // info is cleared too, leaving the copy with nothing to show.
  if (emoticon_ == nullptr) {
    emoticon_ani_ = nullptr;
    rt_emoticon_ = nullptr;
    _emoticon_info = nullptr;
  }
  if (auto* button = self.GetComponent<engine::Button>()) {
    // Existing listeners are removed first so that one press calls on_press once. The callback is
    // read at press time, so it may be assigned after Awake.
    button->RemoveAllListeners();
    button->AddListener([this] {
      if (on_press) on_press(this);
    });
  }
}

// use_ui does two jobs: it decides what a missing template leads to, and it is the index of the
// layout preset that ChangePos applies. A null info counts as a missing template.
void UIEmotion_Item::Setup(EmoticonInfo* info, int32_t use_ui, float show_time) {
  const UIEmoticon* source = info != nullptr ? FindEmoticonTemplate(info->data_name()) : nullptr;
  if (source != nullptr) {
    ShowTemplate(*info, *source, use_ui, show_time);
    return;
  }
  if (use_ui != kLayoutBoard) {
    // Elsewhere (the battle, the list cells) the holder simply stays hidden.
    gameObject()->SetActive(false);
    return;
  }
  SetupEmpty();
  if (info == nullptr) return;
  // A slot's emoticon without its template is gone for the rest of the run:
  // no list offers it again and its equip slot is cleared.
  info->loadasset_faile = true;
  info->LoadFailAsset();
  // A negative slot id means the holder stands for no equip slot. The contains check keeps the
  // clearing to slots that are really in use.
  if (_slot_id >= 0 && EmoticonManager_Client::instance().dic_use_emoticon().contains(_slot_id)) {
    EmoticonManager_Client::instance().SetEmoticonID(_slot_id, EmoticonManager_Client::kEmpty);
  }
}

void UIEmotion_Item::ShowTemplate(EmoticonInfo& info, const UIEmoticon& source, int32_t use_ui, float show_time) {
  if (img_base != nullptr) img_base->set_color(kFilled);
  // The previous copy goes back to the cache before a new one is made, so a holder never owns two.
  RemoveEmoticon();
  _emoticon_info = &info;
  gameObject()->SetActive(true);
  if (show_time > 0.0f) _next_hide_time = Now() + show_time;
  if (animator_bubble != nullptr) {
    animator_bubble->ResetTrigger(kClose);
    animator_bubble->Play(kOpenState);
    PlayUI(Const::UISound_Deck, 1);
  }
  engine::GameObject* root = tr_mask_root != nullptr ? tr_mask_root : gameObject();
  emoticon_ = GameObjectCache::Make(source, &root->transform(), kCopyPool);
  // Nothing below can work without a copy. The animator and rect pointers are already null from
  // RemoveEmoticon, so later calls on this holder still pass their checks.
  if (emoticon_ == nullptr) return;
  emoticon_->gameObject()->SetActive(true);
  emoticon_->Init();
  emoticon_->set_owner(this);
  // Puts the images on their own materials, since a copy that comes from the pool may have been
  // grey in its last use.
  SetMaterial(false);
  emoticon_ani_ = emoticon_->gameObject()->GetComponent<engine::Animator>();
  rt_emoticon_ = emoticon_->gameObject()->GetComponent<engine::RectTransform>();
  ChangePos(use_ui);
  // The copy was added to the hierarchy just now, so the arrow is moved back to the end of its
  // siblings.
  if (icon_arrow != nullptr) icon_arrow->transform().SetAsLastSibling();
  if (emoticon_ani_ != nullptr) emoticon_ani_->Play(kScaleEndState, kScaleLayer, kScaleEndTime);
}

void UIEmotion_Item::SetupEmpty() {
  if (img_base != nullptr) img_base->set_color(kEmpty);
  RemoveEmoticon();
  _emoticon_info = nullptr;
  gameObject()->SetActive(true);
}

// Leaves _emoticon_info alone; SetupEmpty clears it and ShowTemplate replaces it right after the
// call.
void UIEmotion_Item::RemoveEmoticon() {
  if (emoticon_ != nullptr) GameObjectCache::Delete(&emoticon_->transform());
  emoticon_ = nullptr;
  emoticon_ani_ = nullptr;
  rt_emoticon_ = nullptr;
}

void UIEmotion_Item::ChangeAniState(bool active) {
  if (!active) return;
  // A grey emoticon is played in colour. The flag stays set on purpose of the replay:
  // OnAnimationProcess turns the images grey again when the animation sends 2.
  if (_set_gray_scale) SetMaterial(false);
  if (emoticon_ani_ != nullptr) emoticon_ani_->SetTrigger(kStart);
  PlaySound();
}

// State 0 means grey and every other value means the emoticon's own materials. The choice is
// remembered even without a copy, but is not applied to one made later.
void UIEmotion_Item::ChangeMaterialState(int32_t state) {
  _set_gray_scale = state == 0;
  SetMaterial(_set_gray_scale);
}

void UIEmotion_Item::SetMaterial(bool grey) {
  if (emoticon_ == nullptr) return;
  const std::vector<engine::Image*>& images = emoticon_->list_child_image();
  const std::vector<std::string>& own = emoticon_->list_child_material();
  const std::string grey_name = grey ? GreyMaterial() : std::string();
  for (size_t i = 0; i < images.size(); ++i) {
    // Images and own materials are matched by index; the size check covers a material list shorter
    // than the image list.
    images[i]->set_materialName(grey ? grey_name : (i < own.size() ? own[i] : std::string()));
  }
}

void UIEmotion_Item::ChangePos(int32_t ui_index) {
  if (emoticon_ == nullptr) return;
  const RenderTransform* preset = emoticon_->GetUITransform(ui_index);
  // A layout without a preset leaves the copy at the place and scale it already has.
  if (preset == nullptr) return;
  if (rt_emoticon_ != nullptr) rt_emoticon_->SetAnchoredPosition({preset->position.x, preset->position.y});
  emoticon_->transform().SetLocalScale(preset->scale);
}

void UIEmotion_Item::SetTargetPostion(Vector2f new_pos) {
  const Vector2f at = new_pos + in_battle_offset;
  const Vector3f local{at.x, at.y, 0.0f};
  const Field* field = Field::instance();
  // Two conversions: from the battlefield's space to world space, then from there into the space
  // of this item's parent, because the result is set as a local position. Without a field the
  // point is taken as world space.
  const Vector3f world = field != nullptr ? field->transform().TransformPoint(local) : local;
  const engine::Transform* parent = transform().parent();
  transform().SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

void UIEmotion_Item::ActiveArrow(bool active) {
  if (icon_arrow != nullptr) icon_arrow->gameObject()->SetActive(active);
}

void UIEmotion_Item::ControlConstraint(float weight) {
  if (emoticon_ == nullptr) return;
  // The weight goes to every constraint of the copy alike; a holder without a copy ignores the
  // call.
  for (engine::ParentConstraint* c : emoticon_->list_constraint()) c->set_weight(weight);
}

// Receives the animation's progress: 0 moves it on to idle, 1 to its end, and 2 restores the grey
// material if the holder was set grey. Other numbers do nothing.
void UIEmotion_Item::OnAnimationProcess(int index) {
  if (emoticon_ani_ == nullptr) return;
  if (index == 0) emoticon_ani_->SetTrigger(kIdle);
  if (index == 1) emoticon_ani_->SetTrigger(kEnd);
  if (index == 2 && _set_gray_scale) SetMaterial(true);
}

int32_t UIEmotion_Item::emoticon_id() const { return _emoticon_info != nullptr ? _emoticon_info->emoticon_id() : 0; }

// The emoticon's own sound, else the default cute touch.
void UIEmotion_Item::PlaySound() {
  SoundControl* sound = SoundControl::instance();
  if (sound == nullptr) return;
  // The local shared pointer keeps the clip alive during the call below, which receives only a raw
  // pointer.
  std::shared_ptr<engine::AudioClip> clip =
      emoticon_ != nullptr ? emoticon_->FindLinkData<engine::AudioClip>("play_audio") : nullptr;
  if (clip != nullptr) {
    sound->PlayUISound(clip.get(), 1);
  } else {
    sound->PlayUISound(Const::UISound_Default_Cute_Touch, 5);
  }
}

void UIEmotion_Item::Update() {
  // Timed hiding needs the bubble animator: a holder without one stays until another call hides
  // it. A deadline of 0 means none is set.
  if (animator_bubble == nullptr || _next_hide_time <= 0.0f || Now() < _next_hide_time) return;
  _next_hide_time = 0.0f;
  animator_bubble->SetTrigger(kClose);
  PlayUI(Const::UISound_Default_Quick, 1);
  // Where the close animation ends.
  gameObject()->SetActive(false);
}

float UIEmotion_Item::Now() {
  const engine::Engine* e = engine::Engine::Current();
  return e != nullptr ? e->time().time() : 0.0f;
}
