#pragma once
// Small helpers the quest and attendance screens share: showing parts that
// may be missing from a layout, sprite names of icon look-ups, the reply
// checks and the hooks called when installed.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/screens/quests/QuestHooks.h"

namespace engine {
class Component;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MsgPackMessage;
struct IconSprite;
struct RewardDataSetForClient;

namespace QuestKit {

void SetShown(engine::GameObject* o, bool shown);
void SetShown(engine::Component* c, bool shown);
void SetText(engine::Text* text, std::string value);
void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite);
std::string SpriteName(const std::shared_ptr<const IconSprite>& sprite);
// The reply's "sync_data" merged into the player data; false when absent
// or of another kind.
bool ApplySync(const MsgPackMessage& reply);
bool HasSync(const MsgPackMessage& reply);
// The granted set of the reply's "common_output"; null when absent or
// unreadable (logged).
std::shared_ptr<RewardDataSetForClient> CommonOutputSet(const MsgPackMessage& reply);
// Whether the key holds an integer (32 or 64 bits).
bool HasInt(const MsgPackMessage& reply, std::string_view key);
// "N0": digit grouping with commas.
std::string N0(int64_t value);
void UISound(int32_t id, int limit = 1);
// What a time-span text shows of a number of seconds (days and hours,
// hours and minutes, or minutes and seconds): equal keys, equal texts.
int64_t TimeSpanKey(int64_t seconds);

inline void Run(const QuestHooks::Action& action) {
  if (action) action();
}
inline QuestHooks& Hooks() { return QuestHooks::Get(); }
// The screen lock and the network spinner.
void Lock(bool shown);
void Spinner(bool shown);

}  // namespace QuestKit
