/*
 * Queues each report with its callback until Answer runs; swapping the queue out first makes a
 * report sent from inside a callback wait for the next Answer.
 */
#include "ui/screens/achievements/GameServicesStandIn.h"

GameServicesStandIn& GameServicesStandIn::instance() {
  static GameServicesStandIn services;
  return services;
}

void GameServicesStandIn::ReportProgress(const std::string& id, double progress, std::function<void(bool)> done) {
  reports_.push_back({id, progress});
  pending_.push_back(std::move(done));
}

void GameServicesStandIn::Answer() {
  std::vector<std::function<void(bool)>> answering;
  answering.swap(pending_);
  for (auto& done : answering) {
    if (done) done(answer_success);
  }
}
