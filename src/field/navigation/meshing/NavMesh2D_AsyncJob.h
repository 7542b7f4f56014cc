#pragma once
// A mesh job in two halves: the work, which touches only the job's own data,
// and the finish, which may talk to the rest of the program.

class NavMesh2D_AsyncJob {
 public:
  virtual ~NavMesh2D_AsyncJob() = default;
  virtual void DoAsync() = 0;
  virtual void OnComplete() = 0;
};
