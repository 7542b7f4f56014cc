/*
 * Keeps two program-wide tables of callbacks by name, one for actions and one for queries.
 * Installing adds an entry or replaces the one of that name; Run and Ask find it by a view. The
 * screen helpers join a screen name and a suffix in a stack buffer, then go through the same two
 * lookups.
 */
#include "ui/screens/lobby/LobbyHooks.h"

#include <array>
#include <cstring>

namespace {

// "<screen><suffix>" in a buffer on the stack: the names are short.
class Name {
 public:
  Name(std::string_view screen, std::string_view suffix) {
    // A screen name too long for the buffer is cut so that the suffix stays whole: ".Activate"
    // leaves 87 of the 96 characters. The suffix itself has to fit.
    const size_t n = std::min(screen.size(), buffer_.size() - suffix.size());
    std::memcpy(buffer_.data(), screen.data(), n);
    std::memcpy(buffer_.data() + n, suffix.data(), suffix.size());
    size_ = n + suffix.size();
  }
  std::string_view view() const { return {buffer_.data(), size_}; }

 private:
  std::array<char, 96> buffer_{};
  size_t size_ = 0;
};

}  // namespace

LobbyHooks::Table<LobbyHooks::Action>& LobbyHooks::actions() {
  static Table<Action> table;
  return table;
}

LobbyHooks::Table<LobbyHooks::Query>& LobbyHooks::queries() {
  static Table<Query> table;
  return table;
}

void LobbyHooks::SetAction(std::string name, Action action) { actions()[std::move(name)] = std::move(action); }

void LobbyHooks::SetQuery(std::string name, Query query) { queries()[std::move(name)] = std::move(query); }

void LobbyHooks::Run(std::string_view name) {
  auto it = actions().find(name);
  // The action runs where it lies in the table, so it must not replace its own entry or call Clear
  // while it runs.
  if (it != actions().end() && it->second) it->second();
}

int LobbyHooks::Ask(std::string_view name, int absent) {
  auto it = queries().find(name);
  return it != queries().end() && it->second ? it->second() : absent;
}

bool LobbyHooks::Has(std::string_view name) {
  // An entry whose function is empty counts too, such as an Activate left out of SetScreen.
  return actions().find(name) != actions().end() || queries().find(name) != queries().end();
}

void LobbyHooks::Clear() {
  actions().clear();
  queries().clear();
}

// The temporary Name lives until the full expression ends, so the view into its buffer holds for
// the lookup.
bool LobbyHooks::Shown(std::string_view screen) { return Ask(Name(screen, ".Shown").view(), 0) != 0; }

void LobbyHooks::RunSuffixed(std::string_view screen, std::string_view suffix) { Run(Name(screen, suffix).view()); }

void LobbyHooks::Show(std::string_view screen) { RunSuffixed(screen, ".Show"); }

void LobbyHooks::Close(std::string_view screen) { RunSuffixed(screen, ".Close"); }

void LobbyHooks::Activate(std::string_view screen) { RunSuffixed(screen, ".Activate"); }

void LobbyHooks::SetScreen(const std::string& screen, Query shown, Action show, Action close, Action activate) {
  SetQuery(screen + ".Shown", std::move(shown));
  SetAction(screen + ".Show", std::move(show));
  SetAction(screen + ".Close", std::move(close));
  SetAction(screen + ".Activate", std::move(activate));
}
