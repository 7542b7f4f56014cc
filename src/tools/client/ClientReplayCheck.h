#pragma once
// The client's check that its own match logs replay the match: the state
// hash of every frame the match played, against the replay's of the same
// frame, as the match host checks its saved logs.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class MatchLog;
class MatchManager;

class ClientReplayCheck {
 public:
  // After each frame of the live match.
  void Frame(const MatchManager& match);
  // Plays `log` on an engine of its own (the client's roots set aside as for
  // any replay it watches) and compares; true when every frame's state and
  // the number of frames agree, with one line in `report` either way.
  bool Check(const std::filesystem::path& data_folder, std::shared_ptr<MatchLog> log, std::string& report) const;

 private:
  // Index: frame - 1; a frame the match skipped stays 0 and fails.
  std::vector<uint64_t> hashes_;
};
