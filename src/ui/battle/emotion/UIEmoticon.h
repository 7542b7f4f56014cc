#pragma once
// The component on every emoticon template: the emoticon's named assets
// (its sound "play_audio"), its placement per layout, its images and parent
// constraints. A pooled copy is shown by an emoticon holder (UIEmotion_Item),
// its owner, to which it passes its animation events.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/preview/RenderTransform.h"

namespace engine {
class Image;
class ParentConstraint;
}  // namespace engine

class UIEmoticon : public engine::Component {
 public:
  // A named asset of any kind; `As<T>` answers it only as the kind it holds.
  struct LinkData {
    std::string data_name;
    std::shared_ptr<void> data;
    const std::type_info* type = nullptr;

    template <typename T>
    static LinkData Of(std::string name, std::shared_ptr<T> asset) {
      return {std::move(name), std::move(asset), &typeid(T)};
    }
    template <typename T>
    std::shared_ptr<T> As() const {
      if (data == nullptr || type == nullptr || *type != typeid(T)) return nullptr;
      return std::static_pointer_cast<T>(data);
    }
  };

  // Set in the template.
  std::vector<LinkData> arr_link_data;
  // Placement per layout index (the board, the equip screen's cells, the
  // chat picker, the battle...); position and scale.
  std::vector<RenderTransform> arr_ui_transform;

  static void RegisterMessages();

  // Collects the copy's images and parent constraints once; the
  // constraints start at weight 0.
  void Init();
  // Null when the index is past the presets.
  const RenderTransform* GetUITransform(int32_t index) const;
  const LinkData* FindLinkData(int32_t id);
  template <typename T>
  std::shared_ptr<T> FindLinkData(const std::string& name) {
    const LinkData* link = FindNamed(name);
    if (link == nullptr) return nullptr;
    std::shared_ptr<T> asset = link->As<T>();
    if (asset == nullptr) WarnType(typeid(T).name());
    return asset;
  }
  // An animation event of the copy, passed to its owner.
  void OnAnimationProcess(int index);

  void set_owner(engine::Component* owner) { _owner = owner; }
  const std::vector<engine::Image*>& list_child_image() const { return _list_child_image; }
  // Each image's own material, in the order of `list_child_image`.
  const std::vector<std::string>& list_child_material() const { return _list_child_material; }
  std::vector<engine::ParentConstraint*>& list_constraint() { return _list_constraint; }

 private:
  const LinkData* FindNamed(const std::string& name);
  static void WarnType(const char* type_name);

  engine::Component* _owner = nullptr;
  std::vector<engine::Image*> _list_child_image;
  std::vector<std::string> _list_child_material;
  bool _images_collected = false;
  std::vector<engine::ParentConstraint*> _list_constraint;
  bool _constraints_collected = false;
  std::unordered_map<int32_t, size_t> _dic_link_data;
  bool _dic_built = false;
};

// The emoticon templates the bundles supply, by asset name ("Emoticon/"
// before the name, or the bare name); null when there is none.
const UIEmoticon* FindEmoticonTemplate(const std::string& data_name);
