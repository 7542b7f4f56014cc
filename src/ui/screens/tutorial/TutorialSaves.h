#pragma once
// The tutorial's progress on the game server (TutorialStepSequence_Save,
// field "seq"): a stage's save is retried after 1, 2 and then every 4 s
// while it fails, until it succeeds or a later save takes its place, so a
// failed save never leaves the server behind the client unnoticed. The
// build's settings of the tutorial sit here too.

#include <cstdint>
#include <string>

class MsgPackMessage;

namespace TutorialSaves {

// Settings of the build (GAME_TUTORIAL_* in src/CMakeLists.txt): the
// attribution service's event tokens for the tutorial's first start and its
// completion, and the platform achievement of a finished tutorial.
extern const std::string start_event_token;
extern const std::string complete_event_token;
extern const std::string achievement_id;

// Sends the stage; retried while it fails.
void SaveStage(int32_t stage);
// A later save (the final one, a stage selection, a skip) replaces any
// stage save still being retried.
void Supersede();
// The stage save being retried, -1 for none.
int32_t pending_stage();
// Seconds before the next retry of a failed save (1, 2, then 4).
float RetryDelay(int failures);

// The reply's "sync_data" into the player data; an unreadable one is logged.
void ApplySync(const MsgPackMessage& reply);
// The reply's "tutorial" record into the player's tutorial record.
void ApplyTutorialRecord(const MsgPackMessage& reply);

}  // namespace TutorialSaves
