#pragma once
// A choice among options: the caption shows the chosen option's text (and
// image); a tap opens the list, one item per option made from the item of
// the template (an inactive child rectangle whose item carries a toggle
// and the item label), laid out downwards from the template's first item,
// the chosen one's toggle on. A tap on an item chooses it and closes the
// list; a tap anywhere else (on the blocker laid under the list, over the
// whole interface) closes it unchanged. The list and its blocker are drawn
// over everything: they are the last children of the interface's root.
// Listeners hear every change of the chosen index.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    std::string image;  // a sprite name; none for a text-only option
  };

  RectTransform* templateRect = nullptr;
  Text* captionText = nullptr;
  Image* captionImage = nullptr;
  // In the template's item.
  Text* itemText = nullptr;
  Image* itemImage = nullptr;

  const std::vector<OptionData>& options() const { return options_; }
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(std::vector<OptionData> options);
  void ClearOptions();

  int value() const { return value_; }
  void set_value(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_); }
  // The open list's items, in option order (empty when closed).
  const std::vector<GameObject*>& items() const { return items_; }

  void AddListener(std::function<void(int)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }

  Dropdown() = default;
  Dropdown(const Dropdown& other);
  void Awake() override;
  void Start() override;
  void OnDisable() override { Hide(); }
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(int index, bool notify);
  GameObject* Root() const;
  void MakeBlocker(GameObject& root);
  void MakeItems(GameObject& list);

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
  std::vector<GameObject*> items_;
  std::vector<std::function<void(int)>> listeners_;
};

}  // namespace engine
