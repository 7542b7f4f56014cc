#pragma once
// Reading the mission replies of the game server: whether one succeeded (a
// reply without a readable result is a failure, logged), its error text and
// the sync tree it carries, applied to the player data.

#include <string>

class MsgPackMessage;
class SyncData;

namespace ProgressReplies {

bool Succeeded(const MsgPackMessage& reply);
std::string ErrorText(const MsgPackMessage& reply);
// The reply's "sync_data" node; null when absent or of another kind.
const SyncData* SyncNode(const MsgPackMessage& reply);
// Applies the node to the player data, when both exist.
void ApplySync(const MsgPackMessage& reply);

}  // namespace ProgressReplies
