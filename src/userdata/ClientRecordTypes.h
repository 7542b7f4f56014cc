#pragma once
// Registers the records game-server requests and replies carry with the
// object mapping. Main thread, before the first call; repeats are no-ops.

struct ClientRecordTypes {
  static void Register();
};
