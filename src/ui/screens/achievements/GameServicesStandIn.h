#pragma once
// The game services' achievements as this build has them: no platform
// behind it, a signed-in flag and the reports it was given, each answered
// a frame later with the scripted outcome (success unless told otherwise).

#include <functional>
#include <string>
#include <vector>

class GameServicesStandIn {
 public:
  static GameServicesStandIn& instance();

  bool signed_in = false;
  bool answer_success = true;
  struct Report {
    std::string id;
    double progress = 0.0;
  };
  const std::vector<Report>& reports() const { return reports_; }
  void Reset() { *this = GameServicesStandIn(); }

  void ReportProgress(const std::string& id, double progress, std::function<void(bool)> done);
  // Answers every report given so far (the client runs this once a frame).
  void Answer();

 private:
  std::vector<Report> reports_;
  std::vector<std::function<void(bool)>> pending_;
};
