// The adjutant's greeting at the end of the start-up: welcome back after
// more than a week away, else one of four normal greetings; none at the
// first start. The moment is kept per account.
#include <chrono>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "net/client/ServerStatus.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "ui/framework/UIRandom.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/startup/UIStartup.h"
#include "userdata/LocalPref.h"

namespace {

std::string DateTimeText(Util::DateTime when) {
  const auto day = std::chrono::floor<std::chrono::days>(when);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(when - day)};
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

}  // namespace

int32_t UIStartup::GreetingFor(Util::DateTime last, Util::DateTime now) {
  const double days = std::chrono::duration<double, std::ratio<86400>>(now - last).count();
  if (days > 7.0) return Const::OutGameSnd_adjutant_greeting_back;
  static constexpr int32_t kNormal[] = {Const::OutGameSnd_adjutant_greeting_normal_01,
                                        Const::OutGameSnd_adjutant_greeting_normal_02,
                                        Const::OutGameSnd_adjutant_greeting_normal_03,
                                        Const::OutGameSnd_adjutant_greeting_normal_04};
  return kNormal[UIRandom::Stream()() % 4];
}

// A stored moment that cannot be read is replaced with now (and logged),
// with no greeting this time: kept, it would silence every later start.
void UIStartup::Check_n_Play_WelcomeVoice() {
  const std::string stored = LocalPref::getStringPrivate(Const::PrefID_LastLoginDate, "");
  const Util::DateTime now = Util::UtcNow();
  if (!stored.empty()) {
    if (std::optional<Util::DateTime> last = ParseServerDateTime(stored)) {
      if (SoundControl* sound = SoundControl::instance()) sound->PlayOutgameSound(GreetingFor(*last, now));
    } else {
      engine::LogError("last login date unreadable, replaced : [{0}]", stored);
    }
  }
  LocalPref::setStringPrivate(Const::PrefID_LastLoginDate, DateTimeText(now));
}
