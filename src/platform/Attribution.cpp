/*
 * Records reported events as lines of text in two separate in-memory logs, one for attribution and
 * one for Facebook. The Facebook log shares its state with the login flag. Each Reset touches just
 * its own side.
 */
#include "platform/Attribution.h"

#include <fmt/format.h>

namespace platform {
namespace {

std::vector<std::string>& AttributionCalls() {
  static std::vector<std::string> calls;
  return calls;
}

struct FacebookState {
  bool logged_in = false;
  std::vector<std::string> calls;
};

FacebookState& TheFacebook() {
  static FacebookState state;
  return state;
}

}  // namespace

void Attribution::TrackEvent(const std::string& token) { AttributionCalls().push_back("event " + token); }

void Attribution::TrackRevenue(const std::string& token, double revenue, const std::string& currency,
                               const std::string&) {
  // The transaction id is left unnamed and stays out of the line.
  AttributionCalls().push_back(fmt::format("revenue {} {} {}", token, revenue, currency));
}

// Hands out the live log, so a held reference also shows later events and is emptied by Reset.
std::vector<std::string>& Attribution::calls() { return AttributionCalls(); }
void Attribution::Reset() { AttributionCalls().clear(); }

bool Facebook::isLoggedIn() { return TheFacebook().logged_in; }

void Facebook::LogPurchase(float amount, const std::string& currency,
                           const std::vector<std::pair<std::string, std::string>>& parameters) {
  // The amount is formatted as a float: 1.99f prints as 1.99, where widening it to double first
  // would print the extra digits.
  std::string line = fmt::format("purchase {} {}", amount, currency);
  // Parameters follow in the given order, repeats included, with no quoting.
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  TheFacebook().calls.push_back(line);
}

void Facebook::LogAppEvent(const std::string& name, float value_to_sum,
                           const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::string line = fmt::format("app_event {} {}", name, value_to_sum);
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  TheFacebook().calls.push_back(line);
}

void Facebook::SetLoggedIn(bool logged_in) { TheFacebook().logged_in = logged_in; }
std::vector<std::string>& Facebook::calls() { return TheFacebook().calls; }
// Replaces the whole state, so this logs out as well as clearing the log.
void Facebook::Reset() { TheFacebook() = FacebookState{}; }

}  // namespace platform
