#pragma once
// A stand of the skin preview: one of several prepared skin objects shown
// in front of the camera that draws into the work texture, placed by the
// first preset its skin item carries.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RenderTexture;
}  // namespace engine

class UIHero_Skin_Item;

class RenderTextureCamera_Work : public engine::Component {
 public:
  // The prepared skin objects, named after their skins.
  std::vector<engine::GameObject*> tr_obj;
  // What the stand's camera draws into.
  std::shared_ptr<engine::RenderTexture> rt_work_texture;

  // The first object whose name holds `skin_name`; -1 when none does.
  int GetIndex(std::string_view skin_name) const;
  void Show(std::string_view skin_name);
  // Shows that object alone; -1 (or an index past the objects) shows none,
  // and -1 also puts the stand away.
  void Show(int index);
  void HideObj();
  // The item's holder takes the item's first preset.
  void SetTransform(UIHero_Skin_Item* item);
  // The shown object's skin item takes the given item's presets.
  void SetTransformNewArr(const UIHero_Skin_Item* item);

  int cur_index() const { return _cur_index; }

 private:
  UIHero_Skin_Item* SkinItemOf(int index) const;

  int _cur_index = -1;
};
