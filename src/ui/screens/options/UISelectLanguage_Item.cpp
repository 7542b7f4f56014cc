/*
 * Shows one language as a row whose look depends on its state, and passes a press, together with
 * the row's language, to the callback given to Setup.
 */
#include "ui/screens/options/UISelectLanguage_Item.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/screens/options/OptionLook.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

std::string Frame(int index) {
  Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  // A missing manager or frame gives an empty sprite name.
  const auto frame = icons != nullptr ? icons->GetBtnFrame(index) : nullptr;
  return frame != nullptr ? frame->name : std::string();
}

}  // namespace

void UISelectLanguage_Item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_name = PartLink::Own(txt_name, self);
  img_button = PartLink::Own(img_button, self);
  button = PartLink::Own(button, self);
  check = PartLink::OwnObject(check, self);
  if (button != nullptr) {
    // Cleared first, so that one press calls OnBtnClick once even if the button already had
    // listeners.
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnClick(); });
  }
}

void UISelectLanguage_Item::Setup(StringManager::LanguageType id, const std::string& name, int state,
                                  Callback callback) {
  _id = id;
  _callback = std::move(callback);
  state_ = state;
  // Each part of the look is set for every state, not just the special ones, so a row set up again
  // keeps no grey text, check mark or material from before.
  const bool unsupported = state == Unsupported;
  if (txt_name != nullptr) {
    txt_name->set_text(name);
    txt_name->set_color(unsupported ? kGrey : kWhite);
  }
  if (check != nullptr) check->SetActive(state == Current);
  if (img_button != nullptr) {
    img_button->set_sprite(Frame(state == Current ? 11 : 9));
    img_button->set_materialName(unsupported ? OptionLook::GreyMaterial() : std::string());
  }
  if (button != nullptr) button->set_interactable(!unsupported);
}

void UISelectLanguage_Item::OnBtnClick() {
  if (_callback) _callback(_id);
}
