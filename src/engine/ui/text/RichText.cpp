/*
 * Replaces a text, recounts its characters and then calls the listeners, which all rich texts
 * share through one static map.
 */
#include "engine/ui/text/RichText.h"

#include <vector>

namespace engine {

std::map<int, RichText::TextChanged>& RichText::listeners() {
  static std::map<int, TextChanged> all;
  return all;
}

// Ids rise from 1 and the map is ordered by id, so listeners run in the order they were added.
int RichText::AddTextChangedListener(TextChanged listener) {
  static int next_id = 1;
  listeners().emplace(next_id, std::move(listener));
  return next_id++;
}

void RichText::RemoveTextChangedListener(int id) { listeners().erase(id); }

void RichText::SetText(std::string text) {
  set_text(std::move(text));
  ForceMeshUpdate();
  // A copy: a listener may unsubscribe.
  std::vector<TextChanged> calls;
  for (const auto& [id, listener] : listeners()) calls.push_back(listener);
  for (const auto& call : calls) call(*this);
}

int RichText::CountCharacters(const std::string& text) {
  int count = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A '<' with no '>' after it counts as a character, so "a<b" gives 3.
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string::npos) {
        i = close;
        continue;
      }
    }
    // One per code point: continuation bytes do not count.
    if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

}  // namespace engine
