#pragma once
// What the lobby does with the reply of each time-based content refresh.
// A success applies the reply's sync data at its place in the content's
// steps (some must see the data as it was before, such as the card-pack
// key count or the ending season's points) and then redraws the screens
// that show the content, only those shown at that moment unless the step
// always redraws. A failure applies nothing and shows nothing; it is
// logged, and `on_failure` resets what the sender had marked.
//
// The screens of later work are reached through LobbyHooks ("Screen.Op").

#include <cstdint>
#include <functional>
#include <string_view>

class MsgPackMessage;

struct RefreshReply {
  using Step = std::function<void(const MsgPackMessage& reply)>;
  // The failure's log line: {0} the result code, {1} the error message.
  const char* failure_log = "time-based refresh failed, code : {0}, msg : {1}";
  Step on_success;
  std::function<void()> on_failure;
  // The reply names the content's next change in "remain_time"; a reply
  // without a number there counts as failed.
  bool needs_remain_time = false;
  // A failed reply keeps the request's bit (nothing is asked again until
  // the mask is cleared).
  bool keep_bit_on_failure = false;
};

namespace TimeBasedReplies {

RefreshReply UnpackKey();
RefreshReply LeagueSeason();
RefreshReply QuestFreeRenew();
RefreshReply AdViewLimit();
RefreshReply ChallengeSeason();
RefreshReply DailyCardShop();
RefreshReply NewCardDiscount();
RefreshReply CrownPackage();
RefreshReply ShopSeason();
RefreshReply MatchRewardKey();
RefreshReply EventTreasure();
RefreshReply GuildSupportReset();
RefreshReply SkinDiscountSeason();
RefreshReply MatchSchedule();
RefreshReply BuffExpire();
RefreshReply Roulette();
RefreshReply Attendance();
RefreshReply PenaltyGuard();
RefreshReply DailyQuest();

// The crown package's step warning: true when the package holds a shop
// row of its current step whose type is 4 (the notice is shown once).
bool CrownStepWarning();

// What the last replies carried, for the screens they redraw to read: the
// card-pack keys before and after a key refresh, the league points the
// season-end screen starts from.
struct ReplyValues {
  int previous_unpack_keys = 0;
  int unpack_keys = 0;
  int season_end_score = 0;
};
ReplyValues& Values();

// Runs "screen.action" when the screen is shown.
void RedrawIfShown(std::string_view screen, std::string_view action);

}  // namespace TimeBasedReplies
