#include "refdata/bots/RefBotBuildOrder.h"

#include <limits>
#include <string>

#include "refdata/bots/RefBot.h"
#include "refdata/RefLinkError.h"
#include "refdata/RefRows.h"

const RecordType& RefBotBuildOrder::Type() {
  using Self = RefBotBuildOrder;
  static const RecordType type = RecordType::Of<Self>("RefBotBuildOrder", {
      RECORD_FIELD(id),
      RECORD_FIELD(time),
      RECORD_FIELD(command),
      RECORD_FIELD(param1),
      RECORD_FIELD(param2),
      RECORD_FIELD(param3),
      RECORD_FIELD(param4),
      RECORD_FIELD(param5),
      RECORD_FIELD(frame_time),
  });
  return type;
}

int32_t RefBotBuildOrder::GetKey() const {
  float tenths = time * 10.0f;
  // A time far out of range (or not a number) saturates instead of being
  // undefined; no real build order comes near it.
  int32_t t = 0;
  if (std::isnan(tenths)) {
    t = 0;
  } else if (tenths >= 2147483647.0f) {
    t = std::numeric_limits<int32_t>::max();
  } else if (tenths <= -2147483648.0f) {
    t = std::numeric_limits<int32_t>::min();
  } else {
    t = static_cast<int32_t>(tenths);
  }
  return KeyAdd(id, KeyMul(t, 100));
}

// The lists are rebuilt whole, so linking the same tables again (a later
// load that keeps them) does not repeat a step; they share ownership of the
// steps, which stay valid when a later load replaces this table alone.
void RefBotBuildOrder::PostLink_Static() {
  RefRows::ForEach<RefBot>([](RefBot& bot) { bot.build_order.clear(); });
  RefRows::ForEachShared<RefBotBuildOrder>([](std::shared_ptr<RefBotBuildOrder> step) {
    RefBot* bot = RefRows::Probe<RefBot>(step->id);
    if (bot == nullptr) throw RefLinkError("build order of a missing bot : " + std::to_string(step->id));
    bot->build_order.push_back(std::move(step));
  });
}
