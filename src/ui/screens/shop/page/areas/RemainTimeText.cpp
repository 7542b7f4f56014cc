/*
 * Redraws a remaining time only when its text target, unit tier or visible units change.
 */
#include "ui/screens/shop/page/areas/RemainTimeText.h"

#include <string>

#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"

RemainTimeText::Key RemainTimeText::KeyOf(const engine::Text* text, int64_t seconds) {
  const StringManager::Duration d = StringManager::Duration::FromSeconds(seconds);
  // 90061 seconds gives tier 0 with 1 day and 1 hour; the key stays equal down to 90000.
  if (seconds >= 86400) return {text, 0, d.days, d.hours};
  if (seconds >= 3600) return {text, 1, d.hours, d.minutes};
  if (seconds >= 60) return {text, 2, d.minutes, d.seconds};
  return {text, 3, seconds > 0 ? d.seconds : 0, 0};
}

void RemainTimeText::Show(engine::Text* text, const char* prefix_key, int64_t seconds, const char* separator) {
  if (text == nullptr) return;
  const Key key = KeyOf(text, seconds);
  // Prefix and separator are not part of the key, so changing either needs Forget first.
  if (key == shown_) return;
  shown_ = key;
  const std::string time = StringManager::MakeTimeSpanString(static_cast<int32_t>(seconds));
  text->set_text(prefix_key == nullptr ? time : StringManager::FindUIString(prefix_key) + separator + time);
}
