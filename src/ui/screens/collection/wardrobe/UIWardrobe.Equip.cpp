// Putting skins and emoticons on: no screen lock; a failure only logs (and
// puts the emoticon slots back as the player data has them).

#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "net/client/HttpClient.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/managers/cosmetics/EmoticonManager_Client.h"
#include "userdata/managers/progress/ProgressReplies.h"
#include "userdata/managers/cosmetics/SkinInfo.h"

namespace {

// A null reply leaves just the first line in the log, because there is no message to read a code
// or text from.
void LogFailure(const char* what, const MsgPackMessage* reply) {
  engine::LogError("{0}", what);
  if (reply == nullptr) return;
  // Succeeded below goes by ProgressReplies, so a reply can be refused there while its own
  // succeeded() is true. Such a reply is logged with code 0 and its error_code() is not read.
  engine::LogError("error_code : {0}", reply->succeeded() ? 0 : reply->error_code());
  engine::LogError("error_msg : {0}", ProgressReplies::ErrorText(*reply));
}

bool Succeeded(const std::shared_ptr<MsgPackMessage>& reply) {
  return reply != nullptr && ProgressReplies::Succeeded(*reply);
}

// A reply without a sync node counts as a success with nothing to apply.
void ApplySync(const MsgPackMessage& reply) {
  if (ProgressReplies::SyncNode(reply) != nullptr) ProgressReplies::ApplySync(reply);
}

}  // namespace

// The lambda holds the callback and nothing of the screen, so a late reply does not need this
// object to exist. On success the sync is applied first, so the hero refresh and then the callback
// run on the updated data. On failure neither runs.
void UIWardrobe::SkinEquip(const SkinInfo& skin_info, Action call_back) {
  // The test has to come before the move below, after which call_back has no dependable value.
  // Without a callback the request goes out with no sound.
  if (call_back) {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_UI_Challenge_Select_Deck_Select, 3);
  }
  HttpClient::instance().Skin_EquipSkin(skin_info.actor_id(), skin_info.skin_id(),
                                        [call_back = std::move(call_back)](std::shared_ptr<MsgPackMessage> reply) {
                                          if (!Succeeded(reply)) {
                                            LogFailure("skin Equip failed", reply.get());
                                            return;
                                          }
                                          ApplySync(*reply);
                                          const WardrobeHooks& hooks = WardrobeHooks::Get();
                                          if (hooks.selected_hero_refresh) hooks.selected_hero_refresh();
                                          if (call_back) call_back();
                                        });
}

void UIWardrobe::EmoticonEquip(Action call_back) {
  const WardrobeHooks& hooks = WardrobeHooks::Get();
  // The ids are taken when the call is made, so a slot changed while the request is under way does
  // not alter it. Without the hook an empty list is still sent.
  const std::vector<int32_t> ids = hooks.selected_emoticons ? hooks.selected_emoticons() : std::vector<int32_t>{};
  HttpClient::instance().Skin_EquipEmoticon(ids, [call_back = std::move(call_back)](std::shared_ptr<MsgPackMessage> reply) {
    if (!Succeeded(reply)) {
      LogFailure("emoticon Equip failed", reply.get());
      const WardrobeHooks& hooks = WardrobeHooks::Get();
      // The slot count is asked for again at reply time, and is 0 when the hook is not installed.
      EmoticonManager_Client::instance().RefreshUseEmoticon(hooks.emoticon_slot_count ? hooks.emoticon_slot_count() : 0);
      return;
    }
    ApplySync(*reply);
    if (call_back) call_back();
  });
}

// Sends skin id 0 for the hero. Unlike SkinEquip it plays no sound, takes no callback and does not
// call selected_hero_refresh.
void UIWardrobe::LoadFailed_Skin_Equip_Basic(int32_t actor_id) {
  HttpClient::instance().Skin_EquipSkin(actor_id, 0, [](std::shared_ptr<MsgPackMessage> reply) {
    if (!Succeeded(reply)) {
      LogFailure("skin Equip failed", reply.get());
      return;
    }
    ApplySync(*reply);
  });
}
