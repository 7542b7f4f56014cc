#pragma once
// One row of the language list: the language's name, the check mark of the
// current one, and a look that greys out a language the game does not offer.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "refdata/strings/StringManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class UISelectLanguage_Item : public engine::Component {
 public:
  enum State { Current = 0, Supported = 1, Unsupported = 2 };
  using Callback = std::function<void(StringManager::LanguageType)>;

  engine::Text* txt_name = nullptr;
  engine::Image* img_button = nullptr;
  engine::Button* button = nullptr;
  engine::GameObject* check = nullptr;

  // A copy takes its own parts and answers its own button.
  void Awake() override;
  void Setup(StringManager::LanguageType id, const std::string& name, int state, Callback callback);
  void OnBtnClick();

  StringManager::LanguageType id() const { return _id; }
  int state() const { return state_; }

 private:
  StringManager::LanguageType _id = StringManager::KO;
  Callback _callback;
  int state_ = Supported;
};
