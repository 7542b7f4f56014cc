/*
 * Counts deploys by polling: SetupQuest stores the player's spawn count as a baseline, and Update
 * shows the difference whenever it changes. The brain pointer doubles as the running flag, so
 * clearing it at the goal, on Disable or when the match changes stops the count.
 */
#include "ui/screens/tutorial/UITutorial_QuestItem.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "match/modes/tutorial/MatchBrain_Tutorial_Player.h"
#include "match/session/MatchManager.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/sound/SoundControl.h"

namespace {

void PlayUiSound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

}  // namespace

void UITutorial_QuestItem::SetupQuest(int32_t ref_id, int32_t need_spawn_count, Vector3f position) {
  _check_ref_id = ref_id;
  _need_spawn_count = need_spawn_count;
  _now_spawn_count = 0;
  const MatchManager* match = MatchManager::instance();
  _match_Brain = match != nullptr ? dynamic_cast<MatchBrain_Tutorial_Player*>(match->player()) : nullptr;
  // Outside a tutorial battle nothing is shown or moved, and Update returns at once.
  if (_match_Brain == nullptr) return;
  // Units deployed earlier do not count: with a baseline of 3 and 2 needed, a total of 4 shows
  // "1/2" and a total of 5 closes the quest.
  _start_spawn_count = _match_Brain->GetSpawnUnitCount(ref_id);
  ShowProgress();
  transform().SetLocalPosition({position.x, position.y + kRaise, position.z});
  gameObject()->SetActive(true);
  if (animator != nullptr) animator->Play("Tutorial_Quest_Appear", 0, 0.0f);
  PlayUiSound(Const::UISound_UI_Confirmation_03);
}

void UITutorial_QuestItem::ShowProgress() {
  if (txt_Progress != nullptr) {
    txt_Progress->set_text(std::to_string(_now_spawn_count) + "/" + std::to_string(_need_spawn_count));
  }
}

void UITutorial_QuestItem::Update() {
  if (_match_Brain == nullptr) return;
  // The brain of a match that has ended is not read.
  const MatchManager* match = MatchManager::instance();
  // The stored pointer is only compared here, not followed, since its brain may no longer exist.
  if (match == nullptr || match->player() != _match_Brain) {
    _match_Brain = nullptr;
    return;
  }
  const int32_t made = _match_Brain->GetSpawnUnitCount(_check_ref_id) - _start_spawn_count;
  // Several deploys within one frame give a single update and one sound.
  if (made == _now_spawn_count) return;
  _now_spawn_count = made;
  ShowProgress();
  if (made < _need_spawn_count) {
    PlayUiSound(Const::UISound_UI_Card_Nodate);
    if (animator != nullptr) animator->Play("Tutorial_Quest_Counting", 0, 0.0f);
    return;
  }
  PlayUiSound(Const::UISound_luckyspin_get_02);
  HideQuestItem();
}

void UITutorial_QuestItem::HideQuestItem() {
  // The object stays active so that the closing animation can play; Disable hides it at once.
  _match_Brain = nullptr;
  if (animator != nullptr) animator->Play("Tutorial_Quest_Counting_Last", 0, 0.0f);
}

void UITutorial_QuestItem::Disable() {
  _match_Brain = nullptr;
  gameObject()->SetActive(false);
}
