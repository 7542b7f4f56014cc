#pragma once
// One timed effect on an actor, identified by (buff id, buff type), with one
// timer per attacker that applied it: it lasts until the last timer runs
// out. Effects are pooled per class; the manager that made one gives it back.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/maths/IntFloat.h"
#include "foundation/rvo/Vector2.h"

class BaseActor;
class BuffManager;
class ActorData;

namespace engine {
class Transform;
}

// The count of a buff manager's steps, and the first step at which one of
// its timers may run out. A timer keeps the step at which it ends rather than
// a count of frames lowered at every step: a manager whose timers are all
// still running then steps without touching its effects.
struct BuffClock {
  int64_t steps = 0;
  int64_t next_end = INT64_MAX;
  void Note(int64_t end) {
    if (end < next_end) next_end = end;
  }
};

// One attacker's timer on an effect, as it reads now: its attacker and the
// frames it still runs.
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

// The timers of one effect, each the attacker and the manager step at which
// it ends (a timer set to d frames at step s ends at step s + d: the d-th
// step after it was set removes it, one of 1 or less the next). Read, a timer
// gives its remaining frames against the manager's clock. Most effects carry
// one to a few, so they live inside the effect; more spill into a vector
// that the pooled effect keeps for its next lives.
class BuffInfoList {
 public:
  struct Timer {
    int64_t end = 0;
    int attacker_id = 0;
  };

  class const_iterator {
   public:
    using value_type = BuffeffectInfo;
    using difference_type = std::ptrdiff_t;
    const_iterator() = default;
    const_iterator(const Timer* at, int64_t now) : at_(at), now_(now) {}
    BuffeffectInfo operator*() const { return Read(*at_, now_); }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return at_ == o.at_; }

   private:
    const Timer* at_ = nullptr;
    int64_t now_ = 0;
  };

  // Timers read against this clock (none: a clock standing at step 0).
  void Bind(BuffClock* clock) { _clock = clock; }

  size_t size() const { return _spilled ? _more.size() : _count; }
  bool empty() const { return size() == 0; }
  const_iterator begin() const { return {Timers(), Now()}; }
  const_iterator end() const { return {Timers() + size(), Now()}; }
  BuffeffectInfo operator[](size_t i) const { return Read(Timers()[i], Now()); }
  BuffeffectInfo front() const { return (*this)[0]; }

  void clear() {
    _count = 0;
    if (_spilled) _more.clear();
    _spilled = false;
  }
  // A new timer of `frames` frames from now.
  void emplace_back(int attacker_id, int frames) {
    const Timer timer{Now() + frames, attacker_id};
    if (!_spilled && _count == kInline) {
      _more.assign(_inline, _inline + kInline);
      _spilled = true;
    }
    if (_spilled) {
      _more.push_back(timer);
    } else {
      _inline[_count++] = timer;
    }
    if (_clock != nullptr) _clock->Note(timer.end);
  }
  // Restarts the timer of `attacker_id` at `frames` frames from now; false
  // when the attacker has none.
  bool Restart(int attacker_id, int frames) {
    for (Timer* t = MutableTimers(), *e = t + size(); t != e; ++t) {
      if (t->attacker_id != attacker_id) continue;
      t->end = Now() + frames;
      if (_clock != nullptr) _clock->Note(t->end);
      return true;
    }
    return false;
  }
  // True when there is a timer and every timer ends at the same step.
  bool EndsTogether() const {
    const Timer* t = Timers();
    const size_t n = size();
    if (n == 0) return false;
    for (size_t i = 1; i < n; ++i) {
      if (t[i].end != t[0].end) return false;
    }
    return true;
  }
  // The step at which the earliest timer ends; `none` for no timer.
  int64_t FirstEnd(int64_t none) const {
    const Timer* t = Timers();
    const size_t n = size();
    if (n == 0) return none;
    int64_t first = t[0].end;
    for (size_t i = 1; i < n; ++i) first = t[i].end < first ? t[i].end : first;
    return first;
  }
  // Drops the timers that have run out by now, keeping the order of the
  // rest; the earliest end of those left goes to the clock.
  void DropEnded() {
    const int64_t now = Now();
    Timer* timers = MutableTimers();
    const size_t n = size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
      if (timers[i].end <= now) continue;
      timers[kept++] = timers[i];
      if (_clock != nullptr) _clock->Note(timers[i].end);
    }
    if (_spilled) {
      _more.resize(kept);
    } else {
      _count = static_cast<uint32_t>(kept);
    }
  }

 private:
  static constexpr uint32_t kInline = 3;
  static BuffeffectInfo Read(const Timer& t, int64_t now) {
    return BuffeffectInfo(t.attacker_id, static_cast<int>(t.end - now));
  }
  int64_t Now() const { return _clock != nullptr ? _clock->steps : 0; }
  const Timer* Timers() const { return _spilled ? _more.data() : _inline; }
  Timer* MutableTimers() { return _spilled ? _more.data() : _inline; }

  BuffClock* _clock = nullptr;
  uint32_t _count = 0;
  bool _spilled = false;
  Timer _inline[kInline];
  std::vector<Timer> _more;
};

// Aligned to a cache line. What a set-up, a refresh and an expiry read or
// write fill the first line (the class, type, key, parameters, owner and
// pool) and the timers the second; a timer list that spilled and the
// direction, read rarely, come after. A set-up only marks the direction
// unset, so it writes two lines.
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
  // Drops the timers that have run out by the manager's current step; true
  // when none is left (the effect has ended). The manager calls it only at
  // a step where one of the timers has run out (or none is left), so an
  // override must not count on being called every step.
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
  RVO::Vector2 look_dir() const { return _look_dir_set ? _look_dir : RVO::Vector2(); }
  // The first attacker still on the field, or none.
  BaseActor* attacker() const;
  // Appends every attacker still on the field to list.
  void list_attacker(std::vector<BaseActor*>& list) const;

 protected:
  friend class BuffManager;

  int _type = 0;
  int _id = 0;
  IntFloat _param1;
  int64_t _key = 0;
  BaseActor* _owner_actor = nullptr;

 private:
  // Gives the effect back to the pool of its own class.
  void (*release_)(BuffEffect*) = nullptr;

 protected:
  int _attacker_team_type = 0;
  // Whether _look_dir holds this life's direction (none: zero).
  bool _look_dir_set = false;
  IntFloat _param2;
  BuffInfoList _list_buff_info;
  RVO::Vector2 _look_dir;
};
