#pragma once
// One timed effect on an actor, identified by (buff id, buff type), with one
// timer per attacker that applied it: it lasts until the last timer runs
// out. Effects are pooled per class; the manager that made one gives it back.

#include <cstdint>
#include <vector>

#include "foundation/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class BaseActor;
class BuffManager;
class ActorData;

namespace engine {
class Transform;
}

// One attacker's timer on an effect.
class BuffeffectInfo {
 public:
  BuffeffectInfo() = default;
  BuffeffectInfo(int attacker_id, int remain_frame) : attacker_id_(attacker_id), remain_frame_(remain_frame) {}
  int attacker_id() const { return attacker_id_; }
  void set_attacker_id(int v) { attacker_id_ = v; }
  int remain_frame() const { return remain_frame_; }
  void set_remain_frame(int v) { remain_frame_ = v; }
  void ResetFrame(int frames) { remain_frame_ = frames; }
  // One frame less; true when it is now below 1.
  bool doStep() { return --remain_frame_ < 1; }
  bool Equal(int attacker_id) const { return attacker_id_ == attacker_id; }

 private:
  int attacker_id_ = 0;
  int remain_frame_ = 0;
};

// The timers of one effect. Most effects carry one to a few, so they live
// inside the effect (no separate block to fetch on every step); more spill
// into a vector that the pooled effect keeps for its next lives.
class BuffInfoList {
 public:
  size_t size() const { return _spilled ? _more.size() : _count; }
  bool empty() const { return size() == 0; }
  BuffeffectInfo* begin() { return _spilled ? _more.data() : _inline; }
  BuffeffectInfo* end() { return begin() + size(); }
  const BuffeffectInfo* begin() const { return _spilled ? _more.data() : _inline; }
  const BuffeffectInfo* end() const { return begin() + size(); }
  BuffeffectInfo& operator[](size_t i) { return begin()[i]; }
  const BuffeffectInfo& operator[](size_t i) const { return begin()[i]; }
  const BuffeffectInfo& front() const { return begin()[0]; }
  void clear() {
    _count = 0;
    _more.clear();
    _spilled = false;
  }
  void emplace_back(int attacker_id, int remain_frame) {
    if (!_spilled && _count == kInline) {
      _more.assign(_inline, _inline + kInline);
      _spilled = true;
    }
    if (_spilled) {
      _more.emplace_back(attacker_id, remain_frame);
    } else {
      _inline[_count++] = BuffeffectInfo(attacker_id, remain_frame);
    }
  }
  // Keeps the first n timers.
  void truncate(size_t n) {
    if (_spilled) {
      _more.resize(n);
    } else {
      _count = static_cast<uint32_t>(n);
    }
  }

 private:
  static constexpr uint32_t kInline = 3;
  uint32_t _count = 0;
  bool _spilled = false;
  BuffeffectInfo _inline[kInline];
  std::vector<BuffeffectInfo> _more;
};

// Aligned to a cache line, with what every step reads (the class, type,
// first parameter and timers) at its start: an actor's step then touches
// one line per effect.
class alignas(64) BuffEffect {
 public:
  BuffEffect() = default;
  virtual ~BuffEffect() = default;
  BuffEffect(const BuffEffect&) = delete;
  BuffEffect& operator=(const BuffEffect&) = delete;

  // |id| × 2^32 + type: ids that differ only in sign share a key. |id| is
  // taken in 64 bits and the key built unsigned, so the id -2^31 gives the
  // one key with the top bit set instead of overflowing.
  static int64_t MakeKey(int32_t id, int32_t type) {
    const int64_t wide = id;
    const uint64_t magnitude = static_cast<uint64_t>(wide < 0 ? -wide : wide);
    return static_cast<int64_t>((magnitude << 32) + static_cast<uint64_t>(static_cast<uint32_t>(type)));
  }

  virtual void Setup(BuffManager* owner, BaseActor* owner_actor, int attacker_team_type, int attacker_id, int id,
                     int type, int duration, IntFloat param1, IntFloat param2);
  // Ages every timer; true when none is left (the effect has ended).
  virtual bool doStep();
  virtual void EndNow() { EndBuffEffect(); }
  virtual void ResetDuration(int duration, int attacker_id, IntFloat p1, IntFloat p2);
  // Shows effect_source on the carrier. The visual effect classes come with
  // the effects; until then an effect shows nothing.
  virtual void AttachEffect(ActorData* effect_source) { (void)effect_source; }
  virtual void SpawnStartEffect(ActorData* effect_source, engine::Transform* parent) {
    (void)effect_source;
    (void)parent;
  }
  virtual void EndBuffEffect();
  virtual void StartBuffEffect() {}
  virtual void SetDir(RVO::Vector2 look_pos);

  int64_t key() const { return _key; }
  int id() const { return _id; }
  int type() const { return _type; }
  IntFloat param1() const { return _param1; }
  IntFloat param2() const { return _param2; }
  int attacker_team_type() const { return _attacker_team_type; }
  BaseActor* owner_actor() const { return _owner_actor; }
  const BuffInfoList& list_buff_info() const { return _list_buff_info; }
  RVO::Vector2 look_dir() const { return _look_dir; }
  // The first attacker still on the field, or none.
  BaseActor* attacker() const;
  // Appends every attacker still on the field to list.
  void list_attacker(std::vector<BaseActor*>& list) const;

 protected:
  friend class BuffManager;

  int _type = 0;
  int _id = 0;
  IntFloat _param1;
  BuffInfoList _list_buff_info;
  int _attacker_team_type = 0;
  IntFloat _param2;
  int64_t _key = 0;
  BaseActor* _owner_actor = nullptr;
  BuffManager* _owner = nullptr;
  RVO::Vector2 _look_dir;

 private:
  // Gives the effect back to the pool of its own class.
  void (*release_)(BuffEffect*) = nullptr;
  // Name of the class, for the message of a mismatched refresh.
  const char* class_name_ = "BuffEffect";
};
