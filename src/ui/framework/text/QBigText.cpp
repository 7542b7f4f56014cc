/*
 * Cuts a text at its line breaks, gathers the lines into groups and gives each group to a pooled
 * copy of the template, which is itself hidden. Twelve lines make items of five, five and two.
 */
#include "ui/framework/text/QBigText.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"

void QBigText::set_text(std::string_view text) {
  if (_item_source == nullptr) return;
  _item_source->gameObject()->SetActive(false);
  for (engine::Text* item : item_list) GameObjectCache::Delete(&item->transform());
  item_list.clear();
  std::string group;
  int lines = 0;
  auto flush = [this, &group, &lines] {
    engine::Text* item = GameObjectCache::Make(*_item_source, &transform(), 1);
    // A pooled copy keeps the place it had where it was made: it takes the
    // template's place in the box.
    const auto* from = _item_source->gameObject()->GetComponent<engine::RectTransform>();
    if (auto* to = item->gameObject()->GetComponent<engine::RectTransform>(); from != nullptr && to != nullptr) {
      to->SetAnchoredPosition(from->anchoredPosition());
    }
    item->set_text(group);
    item_list.push_back(item);
    group.clear();
    lines = 0;
  };
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    // Tests the line count, not the group, so a blank first line keeps its break. The break
    // between two items is dropped.
    if (lines > 0) group += '\n';
    group += line;
    if (++lines == kLinesPerItem) flush();
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Shows the remainder. An empty text still counts as one blank line and makes one item.
  if (lines > 0) flush();
}
