// Watching a row's match and sharing it to the guild chat.
#include <chrono>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "net/client/HttpClient.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/guild/RefGuildConfig.h"
#include "refdata/strings/StringManager.h"
#include "replay/UserMatchLogManager.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/UIInputChat.h"
#include "ui/screens/replay/ReplayBrowserHooks.h"
#include "ui/screens/replay/UIBestReplay.h"
#include "ui/screens/replay/UIBestReplay_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/battlelog/UserMatchLog4.h"
#include "userdata/sync/SyncHandler.h"

namespace {

// Event types of the view report.
constexpr int32_t kRecommReplayView = 2;
constexpr int32_t kSearchReplayView = 3;
// The replay query as the browser asks it.
constexpr int32_t kBrowserRequestMethod = 1;

// Shows the text for a string key as a warning, or nothing while there is no UIInform.
void Warn(std::string_view key) {
  if (UIInform* inform = UIInform::instance()) inform->Single(UIInform::Type_Warn, StringManager::FindUIString(key));
}

void Loading(bool on) {
  if (UINetworkLoading* spinner = UINetworkLoading::instance()) on ? spinner->Show() : spinner->Hide();
}

// Gives 0 when the guild config table is not loaded; the value goes to the chat input as its
// length limit.
int32_t ChatMaxLength() {
  if (RefDataManager::FindRefDataDic<RefGuildConfig>() == nullptr) return 0;
  return static_cast<int32_t>(RefGuildConfig::GetValue("common_max_chat_string"));
}

// Sync data is optional in a reply: a missing or null part is passed over in silence, and only a
// value of the wrong kind is logged.
void ApplySync(const MsgPackMessage& reply) {
  const MsgPackValue* sync = reply.get(NetConst::Message_SyncData);
  if (sync == nullptr || sync->IsNull() || !UserDataManager::is_instance_created()) return;
  if (const SyncData* node = AsSyncNode(*sync)) {
    UserDataManager::instance().SyncData(node);
  } else {
    engine::LogWarning("sync_data of the wrong kind: {0}", sync->KindName());
  }
}

}  // namespace

// Starts at once when the entry already has its log. Otherwise it asks for the replay and starts
// from the callback.
void UIBestReplay::PlayMatchLog(const std::shared_ptr<UserMatchLog4>& entry) {
  if (const auto& keep = ReplayBrowserHooks::Get().keep_battle_log) keep();
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  if (entry == nullptr) return;
  if (entry->getMatchLog() != nullptr) {
    StartReplay(entry);
    return;
  }
  UserMatchLogManager* logs = UserMatchLogManager::instance();
  if (logs == nullptr) return;
  // The answer may come after the screen is gone, so the callback asks this reference again before
  // using the screen.
  engine::Ref<UIBestReplay> self(this);
  logs->queryReplayData(entry->user_id, entry->match_id, kBrowserRequestMethod,
                        [self, entry](int32_t step, std::shared_ptr<UserMatchLogReplay> replay) {
                          // The callback can run more than once. Step 1 only reports that loading
                          // began, so it must return before the replay is checked, or the player
                          // would get an error at the start.
                          if (step == 1) {
                            Loading(true);
                            return;
                          }
                          if (step == 2) Loading(false);
                          // A replay without a parsed log counts as a failed load too.
                          if (replay == nullptr || replay->match_log() == nullptr) {
                            Warn("ERROR_LOAD_REPLAY");
                            return;
                          }
                          // Attached before StartReplay, because the start hook expects an entry
                          // that carries its log. It stays on the entry even when the screen is
                          // gone.
                          entry->replay_data = replay;
                          if (UIBestReplay* screen = self.get()) screen->StartReplay(entry);
                        });
}

// Common end of both paths of PlayMatchLog, so each start is reported once.
void UIBestReplay::StartReplay(const std::shared_ptr<UserMatchLog4>& entry) {
  ReportView(entry);
  const ReplayBrowserHooks& hooks = ReplayBrowserHooks::Get();
  if (hooks.hide_castle) hooks.hide_castle();
  if (hooks.start_replay) hooks.start_replay(entry);
}

// Map and hero are sent only for a search. If the player picked a map but no hero, the view counts
// as recommended and both go out as 0.
void UIBestReplay::ReportView(const std::shared_ptr<UserMatchLog4>& entry) {
  const ReplaySearchConditions& c = _current_condition;
  const bool search = _search_replay;
  HttpClient::instance().Client_Log_Statistics(
      search ? kSearchReplayView : kRecommReplayView, 0, 0, 0, entry->match_id, c.league_id, search ? c.map_id : 0,
      search ? c.hero_id : 0, "", [](std::shared_ptr<MsgPackMessage> reply) {
        if (reply != nullptr && reply->failed() && reply->error_code() == NetConst::ErrorCode::INVALID_PARAM) {
          engine::LogWarning("ack.error_code == NetConst.ErrorCode.INVALID_PARAM");
        }
      });
}

void UIBestReplay::OnBtnGuildShare(UIBestReplay_Item* item) {
  UIInputChat* input = UIInputChat::instance();
  if (item == nullptr || item->entry() == nullptr || input == nullptr) return;
  // Locked while the input is open, so the same row can't start a second share. Either done or the
  // cancel callback gives it back.
  item->SetShareInteractable(false);
  engine::Ref<UIBestReplay_Item> row(item);
  // The list reuses its rows, so the row may show another match when the answer comes. The entry
  // is remembered too, and the button is touched only if the row still shows it.
  const std::shared_ptr<UserMatchLog4> entry = item->entry();
  const auto done = [row, entry] {
    if (UIBestReplay_Item* shown = row.get(); shown != nullptr && shown->entry() == entry) {
      shown->SetShareInteractable(entry->canReplay());
    }
    if (UIInputChat* chat = UIInputChat::instance()) chat->OnCancel();
  };
  const auto send = [entry, done](const std::string& text) {
    const ReplayBrowserHooks& hooks = ReplayBrowserHooks::Get();
    // The newest slot and time are read when the text is sent, not when the input opens, so
    // messages that came in during typing are counted.
    const int32_t slot = hooks.chat_last_slot_id ? hooks.chat_last_slot_id() : 0;
    const Util::DateTime when{std::chrono::milliseconds(hooks.chat_last_event_ms ? hooks.chat_last_event_ms() : 0)};
    HttpClient::instance().Guild_Replay_Share(
        slot, when, text, entry->user_id, entry->match_id, [done](std::shared_ptr<MsgPackMessage> reply) {
          if (reply != nullptr && reply->succeeded()) {
            ApplySync(*reply);
            if (const auto& update = ReplayBrowserHooks::Get().chat_update_last_value) update();
            if (UIInform* inform = UIInform::instance()) {
              inform->Single(UIInform::Type_Info, StringManager::FindUIString("GUILD_ALARM_SHARED"));
            }
          } else {
            // A missing reply is logged as code 0 with an empty message.
            engine::LogWarning("Guild_Replay_Share ack.failed ack.failed ack.failed");
            engine::LogWarning("error_code : {0}", reply != nullptr ? reply->error_code() : 0);
            engine::LogWarning("error_msg : {0}", reply != nullptr ? reply->error_message().value_or("") : "");
          }
          // Runs after success and failure alike, so a failed share also closes the input and
          // frees the button.
          done();
        });
  };
  input->Show(StringManager::FindUIString("MAIL_SHARE_TITLE"), send, ChatMaxLength(),
              StringManager::FindUIString("MAIL_SHARE_DESC"), true, 0);
  // A share given up gives the row its button back.
  input->SetCancelCallback([row, entry] {
    // The same check as in done, but without OnCancel, since this already runs as the input's
    // cancel callback.
    if (UIBestReplay_Item* shown = row.get(); shown != nullptr && shown->entry() == entry) {
      shown->SetShareInteractable(entry->canReplay());
    }
  });
}
