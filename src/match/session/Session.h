#pragma once
// The running match session, as the code inside a match reaches it between
// steps: Session() is the running one of any mode, Session<M>() that of the
// mode M alone (M::mode_instance(): null unless a session of M runs). Both
// are null outside a match.

#include <type_traits>

#include "match/session/MatchManager.h"

template <class M = MatchManager>
M* Session() {
  if constexpr (std::is_same_v<M, MatchManager>) {
    return MatchManager::instance();
  } else {
    return M::mode_instance();
  }
}
