#pragma once
// Which part of the program a worker job belongs to, so that its completion
// runs in that part's frame and nowhere else.
//
// The client can hold two engines at once (the lobby's and a battle's, each
// with its own scene and popups). A job queued by the lobby whose answer
// arrives while only the battle is ticking must not complete there: its
// callback would build the lobby's popup in the battle's scene. So a job is
// tagged, when queued, with the owner current at that moment, and a frame
// completes only the jobs of its own owner. A job queued with no owner, or
// whose owner has gone, completes in whichever frame comes first.
//
// Owners are opaque addresses (the engine uses itself). Register, Unregister
// and Runs are for the main thread; Current may be read from any thread.

namespace job_owner {

using Id = const void*;

// Marks the owner live (it may own jobs from now on).
void Register(Id owner);
// Its held jobs become ownerless: the next frame of any owner completes them.
void Unregister(Id owner);

// The owner that jobs queued from now on belong to; nullptr for none.
void SetCurrent(Id owner);
Id Current();

// Whether a job of `job` completes in the current owner's frame.
bool Runs(Id job);

// Makes `owner` current for a scope (a frame of its own), then restores.
class Scope {
 public:
  explicit Scope(Id owner) : previous_(Current()) { SetCurrent(owner); }
  ~Scope() { SetCurrent(previous_); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  Id previous_;
};

}  // namespace job_owner
