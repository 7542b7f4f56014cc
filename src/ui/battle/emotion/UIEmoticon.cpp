/*
 * Gives an emoticon copy access to its named assets, layout placements, images and constraints,
 * and finds templates by name. Init gathers the child components, the link lookups share an index
 * built on first use, and animation events go on to the owner.
 */
#include "ui/battle/emotion/UIEmoticon.h"

#include "engine/Engine.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/util/Util.h"

void UIEmoticon::RegisterMessages() {
  // The local static makes the registration run once, however often this is called.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIEmoticon, int>("OnAnimationProcess", &UIEmoticon::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

void UIEmoticon::Init() {
  // Collected once, so a later Init cannot replace the original material names with ones set
  // since.
  if (!_images_collected) {
    _images_collected = true;
    _list_child_image = gameObject()->GetComponentsInChildren<engine::Image>(true);
    _list_child_material.clear();
    for (const engine::Image* image : _list_child_image) _list_child_material.push_back(image->materialName());
  }
  if (!_constraints_collected) {
    std::vector<engine::ParentConstraint*> found = gameObject()->GetComponentsInChildren<engine::ParentConstraint>(true);
    // Unlike the images, an empty result is not final: the next Init searches again. Once found,
    // the weights are not reset by later calls.
    if (!found.empty()) {
      _constraints_collected = true;
      _list_constraint = std::move(found);
      for (engine::ParentConstraint* c : _list_constraint) c->set_weight(0.0f);
    }
  }
}

const RenderTransform* UIEmoticon::GetUITransform(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= arr_ui_transform.size()) return nullptr;
  return &arr_ui_transform[static_cast<size_t>(index)];
}

// The first entry of a name wins.
const UIEmoticon::LinkData* UIEmoticon::FindLinkData(int32_t id) {
  // Holds positions in arr_link_data, which must therefore be complete before the first lookup;
  // entries added later are not found. Names with equal hashes count as one, and the later is
  // unreachable.
  if (!_dic_built) {
    _dic_built = true;
    for (size_t i = 0; i < arr_link_data.size(); ++i) _dic_link_data.try_emplace(Util::MakeHashCode(arr_link_data[i].data_name), i);
  }
  auto it = _dic_link_data.find(id);
  return it != _dic_link_data.end() ? &arr_link_data[it->second] : nullptr;
}

const UIEmoticon::LinkData* UIEmoticon::FindNamed(const std::string& name) {
  const LinkData* link = FindLinkData(Util::MakeHashCode(name));
  if (link == nullptr) engine::LogWarning("emoticon null == link_data");
  return link;
}

void UIEmoticon::WarnType(const char* type_name) {
  engine::LogWarning("emoticon link data null type : {}", type_name);
}

void UIEmoticon::OnAnimationProcess(int index) {
  // With no owner set, the event is dropped.
  if (_owner != nullptr) _owner->gameObject()->SendMessage("OnAnimationProcess", index);
}

const UIEmoticon* FindEmoticonTemplate(const std::string& data_name) {
  engine::Engine* e = engine::Engine::Current();
  if (e == nullptr || data_name.empty()) return nullptr;
  engine::GameObject* found = e->templates().Find("Emoticon/" + data_name);
  // For "smile", "Emoticon/smile" is tried first, then plain "smile".
  if (found == nullptr) found = e->templates().Find(data_name);
  return found != nullptr ? found->GetComponent<UIEmoticon>() : nullptr;
}
