#pragma once
// A long text split into plain text items of five lines each (legal texts);
// the items are pooled copies of a template, laid out by the scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class QBigText : public engine::Component {
 public:
  static constexpr int kLinesPerItem = 5;

  engine::Text* _item_source = nullptr;
  std::vector<engine::Text*> item_list;

  // Replaces the shown text: the previous items go back to the pool first.
  void set_text(std::string_view text);
};
