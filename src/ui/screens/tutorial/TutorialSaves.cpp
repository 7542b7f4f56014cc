/*
 * Sends the tutorial stage to the server and keeps trying until a reply succeeds or another save
 * takes over. SaveStage starts a new generation and calls Send; a failed reply starts RetryLater,
 * which waits and calls Send again with the same generation. A reply or retry whose generation is
 * no longer current drops out, so at most one save is live. A successful reply passes its sync
 * data on to the player data.
 */
#include "ui/screens/tutorial/TutorialSaves.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "ui/framework/ReplyText.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/sync/SyncData.h"

#if !defined(GAME_TUTORIAL_START_EVENT) || !defined(GAME_TUTORIAL_COMPLETE_EVENT) || !defined(GAME_TUTORIAL_ACHIEVEMENT)
#error "the tutorial's build settings GAME_TUTORIAL_* are not set"
#endif

// The three macros come from the build and must each expand to something a std::string can be
// built from.
const std::string TutorialSaves::start_event_token = GAME_TUTORIAL_START_EVENT;
const std::string TutorialSaves::complete_event_token = GAME_TUTORIAL_COMPLETE_EVENT;
const std::string TutorialSaves::achievement_id = GAME_TUTORIAL_ACHIEVEMENT;

namespace TutorialSaves {
namespace {

// Hosts the retries on a root object of its own, so that they outlive the
// director's routines and its hiding.
class SaveHost : public engine::Component {
 public:
  // Clears the pointer only when it still names this host; Get may already have put a newer one
  // there for another engine.
  ~SaveHost() override {
    if (instance_ == this) instance_ = nullptr;
  }
  static SaveHost& Get() {
    engine::Engine& engine = engine::Engine::Instance();
    // A host belonging to a different engine instance cannot run routines for the current one, so
    // a new host is made when the engine has changed.
    if (instance_ == nullptr || &instance_->engine() != &engine) {
      instance_ = engine.CreateGameObject("TutorialSaves")->AddComponent<SaveHost>();
    }
    return *instance_;
  }

 private:
  static inline SaveHost* instance_ = nullptr;
};

// Set from the first send on, before any failure, and back to -1 on success or Supersede.
int32_t pending = -1;
// Bumped by every save: a reply of an older one no longer retries.
int generation = 0;

void Send(int32_t stage, int my_generation, int failures);

engine::Routine RetryLater(int32_t stage, int my_generation, int failures) {
  co_await engine::WaitForSecondsRealtime(RetryDelay(failures));
  // Checked again after the wait, since a newer save may have started in the meantime.
  if (my_generation == generation) Send(stage, my_generation, failures);
}

void Send(int32_t stage, int my_generation, int failures) {
  HttpClient::instance().SaveTutorialStepSequence(stage, [stage, my_generation, failures](std::shared_ptr<MsgPackMessage> reply) {
    // A late reply stops here even if it succeeded: it must not clear `pending`, which now belongs
    // to the newer save, nor apply its older sync data.
    if (my_generation != generation) return;
    if (ReplyText::Succeeded(reply)) {
      pending = -1;
      ApplySync(*reply);
      return;
    }
    engine::LogError("tutorial stage {0} not saved ({1}), retried", stage, ReplyText::ErrorMessage(reply));
    // The count grows with each failure: the first passes 1 and waits 1 s, the second passes 2 and
    // waits 2 s, later ones wait 4 s.
    SaveHost::Get().StartCoroutine(RetryLater(stage, my_generation, failures + 1));
  });
}

}  // namespace

float RetryDelay(int failures) { return failures <= 1 ? 1.0f : failures == 2 ? 2.0f : 4.0f; }

void SaveStage(int32_t stage) {
  pending = stage;
  Send(stage, ++generation, 0);
}

// A request already sent is not withdrawn; only its reply and its retries are ignored from here
// on.
void Supersede() {
  ++generation;
  pending = -1;
}

int32_t pending_stage() { return pending; }

void ApplySync(const MsgPackMessage& reply) {
  if (!UserDataManager::is_instance_created()) return;
  const MsgPackValue* data = reply.get(NetConst::Message_SyncData);
  if (data == nullptr) return;
  // A record that does not decode is caught and logged here, so the exception does not escape into
  // the reply callback in Send, where the save itself has succeeded.
  try {
    UserDataManager::instance().SyncData(data->AsRecord<::SyncData>().get());
  } catch (const std::exception& e) {
    engine::LogError("tutorial save sync_data unreadable : {0}", e.what());
  }
}

void ApplyTutorialRecord(const MsgPackMessage& reply) {
  if (!UserDataManager::is_instance_created()) return;
  const MsgPackValue* data = reply.get("tutorial");
  const std::shared_ptr<UserTutorial>& mine = UserDataManager::instance().tutorial();
  if (data == nullptr || mine == nullptr) return;
  try {
    // Updates the existing record in place, so other holders of the shared pointer see the new
    // values.
    if (const auto record = data->AsRecord<UserTutorial>()) mine->Update(*record);
  } catch (const std::exception& e) {
    engine::LogError("tutorial record unreadable : {0}", e.what());
  }
}

}  // namespace TutorialSaves
