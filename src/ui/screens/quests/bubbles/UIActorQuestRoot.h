#pragma once
// The quest layer over the castle: a bubble row over every castle actor
// (made when the castle shows the actor, pooled when it goes; the rows copy
// their bubbles from this layer's bubble template), and once a
// second the start pass, which picks the next quest for each slot that is
// empty or may be renewed and asks the server to start it. A slot whose
// start is in flight is skipped by later passes, and a slot whose start
// failed waits 1, 2, 4 ... up to 60 seconds before it is tried again.

#include <cstdint>
#include <map>
#include <set>

#include "ui/framework/UISingleton.h"

namespace engine {
class GameObject;
}
class CastleQuestRow;
class MsgPackMessage;
class UIActorQuest;

class UIActorQuestRoot : public UISingleton<UIActorQuestRoot> {
 public:
  static constexpr float kPassInterval = 1.0f;
  static constexpr float kMaxBackoff = 60.0f;

  // Set in the scene: the row template and the bubble the rows copy.
  CastleQuestRow* row_source = nullptr;
  UIActorQuest* row_item_source = nullptr;

  void InitSingleton() override;
  void InitUserData() override;
  void Update() override;

  void Add(int32_t actor_ref_id, engine::GameObject* actor);
  void Remove(engine::GameObject* actor);
  void RemoveAll_ActorRow();

  const std::map<engine::GameObject*, CastleQuestRow*>& dic_row() const { return dic_row_; }
  float next_update_time() const { return next_update_time_; }
  const std::set<int32_t>& in_flight() const { return in_flight_; }
  // The wait after the slot's last failed start (0 without one).
  float backoff_wait(int32_t slot_id) const {
    auto it = backoff_.find(slot_id);
    return it != backoff_.end() ? it->second.wait : 0.0f;
  }

 private:
  struct Backoff {
    int failures = 0;
    float next_try = 0.0f;
    float wait = 0.0f;
  };
  void StartPass();
  void OnStartReply(int32_t slot_id, int32_t ref_id, const std::shared_ptr<MsgPackMessage>& reply);

  std::map<engine::GameObject*, CastleQuestRow*> dic_row_;
  float next_update_time_ = 0.0f;
  std::set<int32_t> in_flight_;
  std::map<int32_t, Backoff> backoff_;
};
