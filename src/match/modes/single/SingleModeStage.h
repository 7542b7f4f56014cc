#pragma once
// The stage a single-mode match plays, as the single-mode session set it
// up; none outside single mode. Every client of the match reads the same
// stage row.

class RefSingleModeStageInfo;

class SingleModeStage {
 public:
  static const RefSingleModeStageInfo* current() { return current_; }
  static void Set(const RefSingleModeStageInfo* stage) { current_ = stage; }

 private:
  static inline const RefSingleModeStageInfo* current_ = nullptr;
};
