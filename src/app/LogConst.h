#pragma once
// The codes of the client-log request (replay views, funnel steps and
// rewarded-video outcomes reported to the game server).

#include <cstdint>

struct LogConst {
  struct ParamType {
    static constexpr uint8_t etc = 0;
    static constexpr uint8_t payment = 10;
    static constexpr uint8_t reward = 20;
  };
  struct ClientLog {
    struct Param1 {
      static constexpr int32_t view_replay = 200;
      static constexpr int32_t view_recomm_replay = 201;
      static constexpr int32_t view_searched_replay = 202;
      static constexpr int32_t view_tutorial_log = 203;
      static constexpr int32_t view_advertisement = 204;
    };
    struct AdvertisementState {
      static constexpr int32_t view_start = 0;
      static constexpr int32_t succeeded = 1;
      static constexpr int32_t skipped = 2;
      static constexpr int32_t not_ready = 3;
      static constexpr int32_t failed = 4;
      static constexpr int32_t diderror = 5;
    };
  };
};
