/*
 * Links an emoticon widget's own parts, forwards its press and shows or clears its picture; a null
 * info means empty.
 */
#include "ui/screens/collection/wardrobe/UIEmotion_Item.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/popup/PartLink.h"
#include "userdata/managers/EmoticonInfo.h"

void UIEmotion_Item::Awake() {
  engine::GameObject& self = *gameObject();
  icon = PartLink::Own(icon, self);
  arrow = PartLink::OwnObject(arrow, self);
  if (auto* button = self.GetComponent<engine::Button>()) {
    button->RemoveAllListeners();
    // on_press is read at the moment of the press, so it may be set or replaced after Awake.
    button->AddListener([this] {
      if (on_press) on_press(this);
    });
  }
}

void UIEmotion_Item::Setup(const EmoticonInfo* info) {
  // Kept even without an icon, so emoticon_id still answers.
  info_ = info;
  if (icon == nullptr) return;
  icon->set_sprite(info != nullptr ? info->data_name() : std::string());
  icon->gameObject()->SetActive(info != nullptr);
}

void UIEmotion_Item::ShowArrow(bool shown) {
  if (arrow != nullptr) arrow->SetActive(shown);
}

int32_t UIEmotion_Item::emoticon_id() const { return info_ != nullptr ? info_->emoticon_id() : 0; }
