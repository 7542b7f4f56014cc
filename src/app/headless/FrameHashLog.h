#pragma once
// A played match's every frame, written as it is played for a run's checks
// and for comparing two members' runs line by line: "F frame hash" (the
// state hash a replay must reproduce), the events applied in the frame
// ("E frame member type mask int float-bits x y x2 y2") and each lost link
// ("D frame time-scale catch-up-steps").

#include <cstdio>
#include <filesystem>

class MatchManager;

class FrameHashLog {
 public:
  // No file for an empty path: every call then does nothing.
  explicit FrameHashLog(const std::filesystem::path& path);
  ~FrameHashLog();
  FrameHashLog(const FrameHashLog&) = delete;
  FrameHashLog& operator=(const FrameHashLog&) = delete;

  // False when a file was asked for and cannot be written.
  bool ok() const { return asked_ == (file_ != nullptr); }
  // After each frame the match played.
  void Frame(const MatchManager& m);
  void LinkLost(const MatchManager* m);

 private:
  std::FILE* file_ = nullptr;
  bool asked_ = false;
};
