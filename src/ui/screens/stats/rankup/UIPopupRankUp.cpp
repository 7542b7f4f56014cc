/*
 * Runs the dialogue that leads from the rookie league group to the main one. A stored preference
 * decides whether Show explains or offers, and showing the explanation updates it, so calling Show
 * again on a tap brings the offer. Accepting sends a single request, whose reply is checked in
 * full before the player's league record is changed and the presentation starts.
 */
#include "ui/screens/stats/rankup/UIPopupRankUp.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/ReplyText.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/screens/stats/StatsHooks.h"
#include "ui/screens/stats/rankup/UIRankUp.h"
#include "ui/screens/stats/ranking/UIRanking.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// The league record the reply syncs; null without one, or with one that
// does not read.
std::shared_ptr<UserLeague> SyncedLeague(const MsgPackMessage& reply) {
  // Each step can fail on its own: no sync data, sync data that is not a node, or a record that
  // throws while being read. All end as null, which the caller handles in one place.
  const MsgPackValue* value = reply.get(NetConst::Message_SyncData);
  const SyncData* root = value != nullptr ? AsSyncNode(*value) : nullptr;
  if (root == nullptr) return nullptr;
  try {
    return root->GetDataSingle<UserLeague>();
  } catch (const std::exception& e) {
    engine::LogError("league record of the move-up unreadable : {0}", e.what());
    return nullptr;
  }
}

}  // namespace

void UIPopupRankUp::InitSingleton() {
  UISingleton<UIPopupRankUp>::InitSingleton();
  if (btn_screen != nullptr) btn_screen->AddListener([this] { OnBtnScreen(); });
  gameObject()->SetActive(false);
}

void UIPopupRankUp::Describe(const char* code, float height) {
  if (text_desc == nullptr) return;
  text_desc->set_text(StringManager::FindUIString(code));
  Vector3f at = text_desc->transform().localPosition();
  at.y = height;
  text_desc->transform().SetLocalPosition(at);
}

void UIPopupRankUp::Show() {
  // The state is read before it is written below, so this call still shows the explanation. A
  // player without a stored value counts as not explained.
  const int32_t state = LocalPref::getIntPrivate(Const::PrefID_League_Group_Battle_Count, kNotExplained);
  UISingletonBase::Show();
  const bool explain = state == kNotExplained;
  Describe(explain ? "LEAGUE_MAJOR_DESC_1" : "LEAGUE_MAJOR_DESC_2", explain ? kExplanationHeight : kOfferHeight);
  if (tr_pivot_btns != nullptr) tr_pivot_btns->SetActive(!explain);
  // The full-screen button works only during the explanation; in the offer a tap beside the
  // buttons must not count as an answer.
  if (btn_screen != nullptr) btn_screen->set_interactable(explain);
  if (explain) LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, kExplained);
}

void UIPopupRankUp::OnBtnScreen() { Show(); }

void UIPopupRankUp::OnBtnNo() { Hide(); }

void UIPopupRankUp::OnBtnInfo() {
  Hide();
  if (const auto& show = StatsHooks::Get().show_ranking_from_battle) {
    show();
  } else if (UIRanking* ranking = UIRanking::instance()) {
    ranking->Show();
  }
}

void UIPopupRankUp::OnBtnYes() {
  if (_req_lock) return;
  _req_lock = true;
  // The reply can arrive after the popup is gone, so the callback holds a Ref and not a bare this.
  engine::Ref<UIPopupRankUp> self(this);
  HttpClient::instance().LeagueGroupUp([self](std::shared_ptr<MsgPackMessage> reply) {
    if (UIPopupRankUp* popup = self.get()) popup->OnMoveUpReply(reply);
  });
}

void UIPopupRankUp::OnMoveUpReply(const std::shared_ptr<MsgPackMessage>& reply) {
  // Released before any check, so that a failed move can be asked for again.
  _req_lock = false;
  if (!ReplyText::Succeeded(reply)) {
    engine::LogError("error_code : {0}", ReplyText::ErrorCode(reply));
    engine::LogError("error_msg : {0}", ReplyText::ErrorMessage(reply));
    if (UIInform* inform = UIInform::instance(); inform != nullptr && !ReplyText::ErrorMessage(reply).empty()) {
      inform->Single(UIInform::Type_Warn, ReplyText::ErrorMessage(reply));
    }
    return;
  }
  // Has to run before the player's record changes: it takes the old league as the presentation's
  // starting point, and Present later reads the new one.
  if (UIRankUp* rankup = UIRankUp::instance()) rankup->InitLeaugeId();
  std::shared_ptr<UserLeague> moved = SyncedLeague(*reply);
  const std::shared_ptr<UserLeague>& mine = UserDataManager::instance().league();
  if (moved == nullptr || mine == nullptr) {
    engine::LogError("user_league is null!!");
    return;
  }
  // A row whose league does not read (missing or mistyped) would move the
  // player into no league at all.
  if (moved->cur_ref_league() == nullptr) {
    engine::LogError("user_league without a known league: {0}", moved->cur_league_ref_id);
    return;
  }
  moved->UpdateLeagueID();
  // Copies the values into the existing record instead of replacing it, so holders of that record
  // see the move as well.
  mine->cur_league_group_id = moved->cur_league_group_id;
  mine->cur_league_ref_id = moved->cur_league_id();
  mine->total_season_max_league_ref_id = moved->total_season_max_league_ref_id;
  mine->UpdateLeagueID();
  // Resets the explanation, so the next time the popup is shown it starts from the beginning.
  LocalPref::setIntPrivate(Const::PrefID_League_Group_Battle_Count, kNotExplained);
  Hide();
  // Forced, so the presentation is not refused when the league id equals the one the screen
  // already holds. A pending season change still stops it.
  if (UIRankUp* rankup = UIRankUp::instance()) rankup->Check_N_Show(mine->cur_league_ref_id, true);
  LocalPref::setIntPrivate(Const::PrefID_WinCountRankedMatch, kWinCountAfterMoveUp);
  if (const auto& moved_up = StatsHooks::Get().league_group_moved_up) moved_up();
}
