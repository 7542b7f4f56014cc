#pragma once
// A card of the request screen's list: its picture, name and owned count,
// and the frame of the chosen card. A press hands the row to the screen.

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct CardItem;

class UIGuild_Support_CardRow : public engine::Component {
 public:
  engine::Image* icon_card = nullptr;
  engine::Text* txt_name = nullptr;
  engine::Text* txt_count = nullptr;
  engine::GameObject* tr_select = nullptr;

  void Awake() override;
  // Links the parts to this copy's own (once is enough; again is harmless).
  void Link();
  void Setup(const std::shared_ptr<CardItem>& card, std::function<void(UIGuild_Support_CardRow*)> on_click);
  void OnClick();
  void SetSelect(bool selected);
  const std::shared_ptr<CardItem>& card() const { return _card; }

 private:
  std::shared_ptr<CardItem> _card;
  std::function<void(UIGuild_Support_CardRow*)> _on_click;
};
