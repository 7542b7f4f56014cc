#pragma once
// One button of a message popup's row, in four looks: normal, single (one
// wide button), ruby (a label and a ruby count) and payment (an icon and an
// amount, or a free marker). A plain button answers its first click only.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class UIPopup_Button : public engine::Component {
 public:
  // Parts below this object; a copy of a template finds its own by the
  // names of the template's parts.
  engine::Text* button_text = nullptr;
  engine::Button* button = nullptr;
  engine::Image* button_image = nullptr;
  engine::Text* txt_ruby = nullptr;
  engine::Text* txt_free = nullptr;
  engine::Image* icon_payment = nullptr;

  void Awake() override;

  void RemoveHandler();
  void SetUp(const std::string& label, const std::string& face, std::function<void()> action);
  void SetUpRuby(const std::string& label, const std::string& face, int32_t ruby_count, std::function<void()> action);
  void SetUpPayment(const std::string& label, const std::string& face, const std::string& payment_icon,
                    int32_t amount, std::function<void()> action);

  // A count with digit grouping and no decimals ("N0"): 12,345.
  static std::string GroupDigits(int64_t value);
};
