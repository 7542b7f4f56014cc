#pragma once
// A floating text over a building (the population a lost camp takes away):
// the text of its link "text" is looked up once per clone and set.

#include <string>

#include "actors/effects/Effect_Single.h"

namespace engine {
class Text;
}

class Effect_BuildingSubtract : public Effect_Single {
 public:
  // A template without the "text" link shows nothing.
  void SetText(std::string text);

  engine::Text* text() const { return _text; }

 private:
  engine::Text* _text = nullptr;
  bool _text_searched = false;
};
