/*
 * Applies one or more event sets to the interface, the scene and the music. InitUserData collects
 * the active event indexes through CheckEvent and hands them to SetChangeDatas, which hides the
 * effects of every set, tells the backdrop hooks which set is coming and lets ChangeData apply it.
 * The normal set is the fallback. The hooks are shared static state, so they must be filled before
 * a set is applied to have any effect.
 */
#include "ui/screens/collection/seasonal/Switch_ImageData.h"

#include "app/config/AppConfig.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "ui/framework/effects/UIScreenFade.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

void RunInt(const std::function<void(int)>& hook, int v) {
  // Calling an empty std::function throws, so a hook that is not set is skipped.
  if (hook) hook(v);
}

}  // namespace

Switch_ImageData::Hooks& Switch_ImageData::hooks() {
  static Hooks h;
  return h;
}

void Switch_ImageData::ChangeImage::SetDatas() const {
  if (target_object != nullptr) target_object->set_sprite(set_image);
}

void Switch_ImageData::ChangeSpriteRenderer::SetDatas() {
  // The renderer is looked up once and then kept. While the hook is unset or returns null, the
  // sprite is skipped and the lookup is tried again the next time the set is applied.
  if (target_objects == nullptr && hooks().search_backdrop_sprite) target_objects = hooks().search_backdrop_sprite();
  if (target_objects != nullptr) target_objects->set_sprite(set_sprite);
}

void Switch_ImageData::ChangeSpriteRenderer_ToArray::SetDatas() const {
  for (engine::SpriteRenderer* target : target_objects) {
    if (target != nullptr) target->set_sprite(set_sprite);
  }
}

void Switch_ImageData::InitUserData() {
  gameObject()->SetActive(true);
  std::vector<int> list;
  for (const char* id : {"castle_skin_event_xmas"}) CheckEvent(id, list);
  SetChangeDatas(list, false);
}

void Switch_ImageData::CheckEvent(const std::string&, std::vector<int>& list_index) const {
  const bool on = hooks().xmas_enabled ? hooks().xmas_enabled() : AppConfig::event_xmas_enabled();
  if (on) list_index.push_back(Xmas);
}

void Switch_ImageData::SetChangeDatas(const std::vector<int>& list_index, bool fadeout) {
  // All sets are cleared, not just the last one applied, so going from Christmas back to normal
  // also removes the snow.
  for (const EventIndex& set : event_index) {
    for (engine::GameObject* effect : set.event_effects) {
      if (effect != nullptr) effect->SetActive(false);
    }
  }
  if (fadeout) {
    if (UIScreenFade* fade = UIScreenFade::instance()) {
      if (fade->gameObject()->activeSelf()) fade->gameObject()->SetActive(false);
      fade->gameObject()->SetActive(true);
      fade->StartMaskAnimation(true);
    }
  }
  bool backdrop = false;
  for (int index : list_index) {
    if (index == Normal || index == Xmas) {
      RunInt(hooks().castle_background, index);
      RunInt(hooks().search_background, index);
      backdrop = true;
    }
    ChangeData(index);
  }
  // An empty list ends here and gets the normal set. So does a list holding only indexes other
  // than Normal and Xmas: those are applied first, then the normal set over them.
  if (!backdrop) {
    RunInt(hooks().castle_background, Normal);
    RunInt(hooks().search_background, Normal);
    ChangeData(Normal);
  }
  if (hooks().castle_flag_animation) hooks().castle_flag_animation();
}

void Switch_ImageData::ChangeData(int index) {
  if (index < 0 || index >= static_cast<int>(event_index.size())) return;
  EventIndex& set = event_index[static_cast<size_t>(index)];
  // The items run in the order the set lists them: images, sprites, groups.
  for (const ChangeImage& item : set.chagne_images) item.SetDatas();
  for (ChangeSpriteRenderer& item : set.change_sprite_renderer) item.SetDatas();
  for (const ChangeSpriteRenderer_ToArray& item : set.change_sprite_toArray) item.SetDatas();
  for (engine::GameObject* effect : set.event_effects) {
    if (effect != nullptr) effect->SetActive(true);
  }
  // Each music list with a clip sets its first one; an empty list leaves
  // that music as it is (a set may change only the battle music).
  SoundControl* sound = SoundControl::instance();
  if (sound == nullptr) return;
  if (!set.bgm_battle.empty()) sound->bgm_battle = set.bgm_battle.front();
  if (!set.bgm_sudden_death.empty()) sound->bgm_sudden_death = set.bgm_sudden_death.front();
  // Returning here keeps the lobby music from being started again by a set that brings no lobby
  // clip.
  if (set.bgm_ui.empty()) return;
  sound->bgm_ui = set.bgm_ui.front();
  sound->PlayBGM_UI();
}
