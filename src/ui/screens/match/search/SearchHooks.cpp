/*
 * Routes a match start, its record, its activity and its step to an installed hook or else to the
 * program's match starter. Only StartMatch creates a missing starter; the queries answer with
 * nullopt, false or 0 instead.
 */
#include "ui/screens/match/search/SearchHooks.h"

#include "match/online/MatchStarter.h"

SearchHooks& SearchHooks::Get() {
  // One table for the whole program, made on first use; hooks are installed through the returned
  // reference.
  static SearchHooks hooks;
  return hooks;
}

void SearchHooks::StartMatch(const StartRequest& request, MatchStarterListener* listener) {
  const SearchHooks& hooks = Get();
  if (hooks.start_match) {
    hooks.start_match(request, listener);
  } else if (MatchStarter* starter = MatchStarter::InitSingleton()) {
    starter->StartMatch(request.match_type, request.map_id, request.hero, request.bot_hero, request.bot_id,
                        request.bot_difficulty, listener, request.params);
  }
}

std::optional<TcpMapPacket> SearchHooks::StartRecord() {
  const SearchHooks& hooks = Get();
  if (hooks.match_start) return hooks.match_start();
  if (MatchStarter* starter = MatchStarter::instance()) return starter->match_start();
  return std::nullopt;
}

bool SearchHooks::StartActive() {
  const SearchHooks& hooks = Get();
  // `start_match` decides who is asked: with it installed but no `start_active`, the answer is
  // false and the program's starter is not consulted.
  if (hooks.start_match) return hooks.start_active && hooks.start_active();
  const MatchStarter* starter = MatchStarter::instance();
  return starter != nullptr && starter->is_active();
}

int32_t SearchHooks::StartStep() {
  const SearchHooks& hooks = Get();
  if (hooks.step) return hooks.step();
  const MatchStarter* starter = MatchStarter::instance();
  return starter != nullptr ? starter->step() : 0;
}
