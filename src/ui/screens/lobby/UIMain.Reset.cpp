// The client's own records of an account, cleared when the account changes
// (logout, withdrawal, device link, binding): the screens' state and the
// preferences kept for it on this device.
#include <chrono>

#include "foundation/util/Util.h"
#include "platform/DeviceTimeZone.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMain.h"
#include "userdata/LocalPref.h"

namespace {

// The earliest moment a date-time holds: "never".
const Util::DateTime kNever{std::chrono::time_point_cast<Util::Ticks>(
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1})};

Util::DateTime LocalNow() {
  const Util::DateTime utc = Util::UtcNow();
  // The offset is taken for the same moment it is added to, so a change of the zone's offset is
  // respected. At nine hours ahead, 23:30 UTC becomes 08:30 on the next day.
  return utc + platform::DeviceTimeZone::UtcOffset(utc);
}

void ResetSharedPrefs() {
  using namespace Const;
  LocalPref::setInt(PrefID_Card_ObtainInfo, 0);
  LocalPref::setInt(PrefID_FirstPlugView, 0);
  LocalPref::setInt(PrefID_FirstDiscordView, 0);
  LocalPref::setInt(PrefID_LuckySpinViewCount, 0);
  LocalPref::setString(PrefID_CardBookmarkList, "");
  // The two notice times take the present local time, not kNever, so after a reset they count as
  // just looked at.
  LocalPref::setDateTime(PrefID_LoginNotiLook, LocalNow());
  LocalPref::setDateTime(PrefID_ShopNotiLook, LocalNow());
}

void ResetPrivatePrefs() {
  using namespace Const;
  LocalPref::setIntPrivate(PrefID_PlayCountRankedMatch, 0);
  LocalPref::setIntPrivate(PrefID_WinCountRankedMatch, 0);
  // The two tutorial steps go back to -1, not 0, which keeps them apart from a step numbered 0.
  LocalPref::setIntPrivate(PrefID_Funnel_Tutorial_Step, -1);
  LocalPref::setIntPrivate(PrefID_Funnel_Tutorial_StepForce, -1);
  // kNever sorts before any real time, so whatever is compared with it later counts as newer.
  LocalPref::setDateTimePrivate(PrefID_GuildLastChatTime, kNever);
  LocalPref::setDateTimePrivate(PrefID_GuildLastChatTime_Support, kNever);
  LocalPref::setBoolPrivate(PrefID_Record_Disable_Option, false);
  LocalPref::setIntPrivate(PrefID_Record_DIsable_Value, 0);
  LocalPref::setIntPrivate(PrefID_DailyQuest_ShowBanner, 0);
  LocalPref::setDateTimePrivate(PrefID_DailyQuest_ShowBanner_ResetTime, kNever);
}

}  // namespace

void UIMain::ResetClient_Account() {
  LobbyHooks::Run("UIMainBattle.ResetAccount");
  LobbyHooks::Run("UITutorial_TEST.ResetToStart");
  LobbyHooks::Run("Castle.DisableBlurredBG");
  // Removed rather than set to a default, so no login date is left stored.
  LocalPref::removePrivate(Const::PrefID_LastLoginDate);
  LobbyHooks::Run("UITutorialHandler.ResetHandler");
  LobbyHooks::Run("UIActorQuestRoot.RemoveAll_ActorRow");
  // The preferences come after the hooks, so anything a hook writes to one of these keys is
  // overwritten by the reset value.
  ResetSharedPrefs();
  ResetPrivatePrefs();
}
