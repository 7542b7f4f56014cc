/*
 * Writes a string into the text named by the template's link, searching for it on the first call
 * only; a failed search is remembered too.
 */
#include "actors/effects/Effect_BuildingSubtract.h"

#include <utility>

#include "actors/templates/ActorData.h"
#include "engine/scene/GameObject.h"
#include "engine/NameHash.h"
#include "engine/ui/text/Text.h"

namespace {
constexpr int32_t kLinkText = engine::NameHash("text");
}

void Effect_BuildingSubtract::SetText(std::string text) {
  if (!_text_searched) {
    _text_searched = true;
    // The link names the text itself or the object carrying it.
    const LinkData* link = _actor_data != nullptr ? _actor_data->FindLinkData(kLinkText) : nullptr;
    if (link != nullptr && link->component != nullptr) _text = dynamic_cast<engine::Text*>(link->component);
    // When the link holds both, the object's text replaces the one from the component.
    if (link != nullptr && link->object != nullptr) _text = link->object->GetComponent<engine::Text>();
  }
  if (_text != nullptr) _text->set_text(std::move(text));
}
