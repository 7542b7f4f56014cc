/*
 * Keeps the caption in step with the chosen index and builds the list of choices afresh each time
 * it opens. A tap goes through OnPointerClick to Show, which lays the blocker, copies the template
 * and has MakeItems fill the copy. An item's toggle leads to Set, which refreshes the caption and
 * then runs the listeners. The reference to the list is the open state, so Show does nothing while
 * it holds.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/OwnPart.h"
#include "engine/ui/RaycastTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Toggle.h"

namespace engine {

namespace {

// Resizes the rectangle's height, its top edge kept where it is.
void SetHeightKeepingTop(RectTransform& rect, float height) {
  // Taken before the resize, since yMax changes with the height. Where yMax is half the height, a
  // rectangle at y 0 growing from 100 to 160 has its top at 50 and moves to 50 - 80 = -30.
  const float top = rect.transform().localPosition().y + rect.rect().yMax();
  rect.SetSize({rect.size().x, height});
  Vector3f at = rect.transform().localPosition();
  at.y = top - rect.rect().yMax();
  rect.transform().SetLocalPosition(at);
}

}  // namespace

// A copy has its own list, closed.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      templateRect(other.templateRect),
      captionText(other.captionText),
      captionImage(other.captionImage),
      itemText(other.itemText),
      itemImage(other.itemImage),
      options_(other.options_),
      value_(other.value_),
      listeners_(other.listeners_) {}

void Dropdown::Awake() {
  GameObject& self = *gameObject();
  // The copy constructor takes these pointers over unchanged, so a copied dropdown arrives here
  // with those of its source.
  templateRect = OwnPart(templateRect, self);
  captionText = OwnPart(captionText, self);
  captionImage = OwnPart(captionImage, self);
  itemText = OwnPart(itemText, self);
  itemImage = OwnPart(itemImage, self);
}

void Dropdown::Start() {
  if (templateRect != nullptr) templateRect->gameObject()->SetActive(false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options_.push_back({t, {}});
  RefreshShownValue();
}

void Dropdown::AddOptions(std::vector<OptionData> options) {
  for (OptionData& o : options) options_.push_back(std::move(o));
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  // With three options, 7 becomes 2 and -1 becomes 0; with none, the upper bound is held at 0, as
  // clamp needs it not below the lower one.
  index = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  if (index == value_) return;
  value_ = index;
  RefreshShownValue();
  if (!notify) return;
  const auto listeners = listeners_;
  for (const auto& l : listeners) l(value_);
}

void Dropdown::RefreshShownValue() {
  const bool any = value_ >= 0 && value_ < static_cast<int>(options_.size());
  if (captionText != nullptr) captionText->set_text(any ? options_[static_cast<size_t>(value_)].text : std::string());
  if (captionImage != nullptr) {
    const std::string sprite = any ? options_[static_cast<size_t>(value_)].image : std::string();
    captionImage->set_sprite(sprite);
    captionImage->set_enabled(!sprite.empty());
  }
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
  if (!isActiveAndEnabled() || !interactable() || !CanvasGroup::AllowsInteraction(*gameObject())) return;
  Show();
}

GameObject* Dropdown::Root() const {
  GameObject* o = gameObject();
  while (o->parent() != nullptr) o = o->parent();
  return o;
}

void Dropdown::MakeBlocker(GameObject& root) {
  GameObject* blocker = GameObject::Create("Blocker", &root);
  auto* rect = blocker->AddComponent<RectTransform>();
  if (root.GetComponent<RectTransform>() != nullptr) {
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  } else {
    // A root without a rectangle is the screen itself.
    const Screen& screen = engine().screen();
    const Vector2f size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    rect->SetSize(size);
    rect->SetAnchoredPosition(size * 0.5f);
  }
  blocker->AddComponent<RaycastTarget>();
  blocker->AddComponent<Button>()->AddListener([this] { Hide(); });
  blocker_ = blocker;
}

void Dropdown::MakeItems(GameObject& list) {
  items_.clear();
  Toggle* first = list.GetComponentInChildren<Toggle>(true);
  auto* first_rect = first != nullptr ? first->gameObject()->GetComponent<RectTransform>() : nullptr;
  if (first_rect == nullptr) return;
  const float step = first_rect->size().y;
  // The list grows or shrinks to its items, its top kept.
  if (auto* list_rect = list.GetComponent<RectTransform>()) {
    // What the list has beyond one item stays constant: a template 50 high with items of 30 leaves
    // 20, so four options make it 20 + 4 * 30 = 140.
    const float room = list_rect->size().y - step;
    SetHeightKeepingTop(*list_rect, room + step * static_cast<float>(options_.size()));
  }
  const Vector2f at = first_rect->anchoredPosition();
  // itemText and itemImage point into the template, not into this copy, so their counterparts are
  // looked up by name in each item.
  const std::string label = itemText != nullptr ? itemText->gameObject()->name() : std::string();
  const std::string picture = itemImage != nullptr ? itemImage->gameObject()->name() : std::string();
  for (size_t i = 0; i < options_.size(); ++i) {
    // The list's own first item serves as item 0; the others are cloned from it after it was set
    // up, so each pass sets name, place and toggle anew.
    GameObject* item = i == 0 ? first->gameObject() : GameObject::Instantiate(*first->gameObject(), first->gameObject()->parent());
    item->set_name("Item " + std::to_string(i) + ": " + options_[i].text);
    item->SetActive(true);
    item->GetComponent<RectTransform>()->SetAnchoredPosition({at.x, at.y - step * static_cast<float>(i)});
    if (GameObject* text = label.empty() ? nullptr : FindInTree(*item, label)) {
      if (auto* t = text->GetComponent<Text>()) t->set_text(options_[i].text);
    }
    if (GameObject* image = picture.empty() ? nullptr : FindInTree(*item, picture)) {
      if (auto* im = image->GetComponent<Image>()) im->set_sprite(options_[i].image);
    }
    auto* toggle = item->GetComponent<Toggle>();
    toggle->RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
    const int index = static_cast<int>(i);
    // The toggle's new state is ignored, so a tap on the item already chosen closes the list too,
    // with Set returning early on the same index. Listeners run before Hide and still find the
    // list open.
    toggle->AddListener([this, index](bool) {
      set_value(index);
      Hide();
    });
    items_.push_back(item);
  }
}

void Dropdown::Show() {
  if (IsExpanded() || templateRect == nullptr || options_.empty()) return;
  GameObject* root = Root();
  // Made before the list moves to the root, so that the list comes after it among the root's
  // children and is drawn over it.
  MakeBlocker(*root);
  GameObject& source = *templateRect->gameObject();
  GameObject* list = GameObject::Instantiate(source, source.parent());
  list->set_name("Dropdown List");
  list->SetParent(root, true);
  list->SetActive(true);
  list_ = list;
  MakeItems(*list);
}

void Dropdown::Hide() {
  // The raw item pointers are dropped before the list they belong to is destroyed. Resetting both
  // references below makes IsExpanded false at once, and a second call finds nothing to do.
  items_.clear();
  if (GameObject* list = list_.get()) GameObject::Destroy(list);
  if (GameObject* blocker = blocker_.get()) GameObject::Destroy(blocker);
  list_ = Ref<GameObject>();
  blocker_ = Ref<GameObject>();
}

}  // namespace engine
