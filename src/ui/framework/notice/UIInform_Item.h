#pragma once
// One notice on screen: a pooled copy of one of the notice layer's
// templates. It shows one to three lines with their icons, plays
// "Inform_Counting" (appear, hold, disappear) and, at that clip's end event,
// goes back to the pool and leaves the layer's registry (`OnEnd`).

#include <string>

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
namespace RTS::UI {
class QContentSizeFitter;
}

class UIInform_Item : public engine::Component {
 public:
  static constexpr const char* kCountingState = "Inform_Counting";
  static constexpr const char* kCountKey = "count";
  static constexpr const char* kSuddenDeathKey = "sudden_death";

  engine::Transform* tr_type_icon = nullptr;
  engine::Image* type_icon = nullptr;
  engine::Text* text = nullptr;
  engine::Text* internal_text = nullptr;
  engine::Transform* tr_desc1 = nullptr;
  engine::Transform* tr_type_icon2 = nullptr;
  engine::Image* type_icon2 = nullptr;
  engine::Text* text2 = nullptr;
  engine::Text* internal_text2 = nullptr;
  engine::Transform* tr_desc2 = nullptr;
  engine::Transform* tr_type_icon3 = nullptr;
  engine::Image* type_icon3 = nullptr;
  engine::Text* text3 = nullptr;
  engine::Text* internal_text3 = nullptr;
  RTS::UI::QContentSizeFitter* size_fitter = nullptr;
  engine::RectTransform* text_size = nullptr;
  bool is_inform_noti = false;
  int length_limit = 33;

  // A copy re-points its parts at its own children (see PartLink.h).
  void Awake() override;

  void Init();
  void Restart();
  void OnEnd();
  void SetupSuddenDeath();
  // One line: the icon, the text in the colour; the text is the key.
  void Setup(const std::string& sprite_type, const std::string& str, engine::Color color);
  // Up to three lines; the key is the first description line (the count
  // notice keeps "count").
  void Setup(const std::string& sprite_type, const std::string* sprite_inform, const std::string& title,
             const std::string& desc1, const std::string& desc2, engine::Color color);

  const std::string& text_key() const { return _text_key; }
  void set_text_key(std::string key) { _text_key = std::move(key); }
  engine::Animator* animator() const { return _animator; }

  // The clip's end event calls it by name.
  static void RegisterMessages();

 private:
  void FitInformText(const std::string& str);
  static void ShowLine(engine::Transform* node, engine::Text* line, engine::Text* twin, engine::Image* icon,
                       const std::string& sprite, const std::string& str);

  engine::Animator* _animator = nullptr;
  std::string _text_key;
};
