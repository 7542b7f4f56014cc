/*
 * Keeps an ad record given through Setup and, on update, writes its type, parameter and remaining
 * time into a label.
 */
#include "tools/harnesses/NetTest_Ad.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/Engine.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"

void NetTest_Ad::Setup(const UserAd& user_ad) {
  _user_ad = user_ad;
  _user_ad_revision = -1;
  _next_update_user_ad = 0.0f;
}

void NetTest_Ad::Update() {
  const engine::Engine* e = engine::Engine::Current();
  // Without an engine the time is 0, which is not below a next update of 0, so the label is still
  // refreshed.
  const float now = e != nullptr ? e->time().time() : 0.0f;
  if (_user_ad.revision() == _user_ad_revision && now < _next_update_user_ad) return;
  _user_ad_revision = _user_ad.revision();
  if (txt_info == nullptr) return;
  // The cast drops any fraction: 59.9 seconds left counts as 59.
  const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(_user_ad.remain_time()).count();
  txt_info->set_text(fmt::format("reward_type:{0} param1:{1} next_watch_time:{2}", _user_ad.ad_reward_type,
                                 _user_ad.param1,
                                 StringManager::MakeTimeSpanString(StringManager::Duration::FromSeconds(seconds))));
}
