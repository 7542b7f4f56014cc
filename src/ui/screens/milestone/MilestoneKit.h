#pragma once
// Small helpers the road's files share: showing objects, the screen lock,
// UI sounds, applying a reply's sync data and reading its common output.

#include <cstdint>
#include <memory>

#include "engine/Color.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class MsgPackMessage;
struct RewardDataSetForClient;

namespace MilestoneKit {

void SetShown(engine::GameObject* o, bool shown);
void SetShown(engine::Component* c, bool shown);
bool IsShown(const engine::GameObject* o);
void Lock(bool shown);
void Sound(int32_t id, int limit = 1);
// Merges the reply's "sync_data" (false without one of the right kind).
bool ApplySync(const MsgPackMessage& reply);
// The reward set of the reply's "common_output", or null (absent or unreadable).
std::shared_ptr<RewardDataSetForClient> CommonOutput(const MsgPackMessage& reply);
// Sets a colour on every base image unless the first already has it.
bool SameColor(engine::Color a, engine::Color b);

}  // namespace MilestoneKit
