// A report written again and again into one kept record says exactly what a
// freshly built report says, whether it has more frames than the last one,
// fewer, or none.

#include <gtest/gtest.h>

#include "match/brain/MatchBrain.h"
#include "match/brain/PlayEvent.h"

namespace match_test {
namespace {

PlayEvent Event(int32_t type, int32_t value) { return MakePlayEvent(type, {value}); }

TEST(ReportRecordsTest, AKeptRecordMatchesAFreshReportWhenTheWindowGrowsShrinksOrIsEmpty) {
  MatchBrain brain;
  brain.Reset(0);
  brain.reserveSync({0,
                     {{5, {Event(1, 1), Event(2, 2), Event(3, 3)}},
                      {10, {Event(4, 4)}},
                      {12, {Event(5, 5), Event(6, 6)}},
                      {20, {}},
                      {30, {Event(7, 7), Event(8, 8), Event(9, 9), Event(10, 10)}}}});
  struct Window {
    int32_t begin, end;
  };
  // All, then fewer (frames go spare), then more again (spares come back
  // with other frames' events), a single frame and a window without frames.
  const Window windows[] = {{0, 30}, {10, 12}, {12, 30}, {5, 5}, {31, 40}, {0, 4}, {20, 20}};
  SyncFrameMember kept;
  for (const Window& w : windows) {
    const SyncFrameMember before = kept;
    const std::optional<SyncFrameMember> fresh = brain.grabSyncFrameMember(w.begin, w.end);
    const bool filled = brain.fillSyncFrameMember(w.begin, w.end, kept);
    EXPECT_EQ(filled, fresh.has_value()) << w.begin << ".." << w.end;
    if (fresh.has_value()) {
      EXPECT_EQ(kept, *fresh) << w.begin << ".." << w.end;
    } else {
      EXPECT_EQ(kept, before) << w.begin << ".." << w.end;
    }
  }
}

}  // namespace
}  // namespace match_test
