/*
 * Lists the quests in progress and fades the list in and out. SetupQuestList removes the old rows,
 * copies the template row for each quest that qualifies and leaves the list at alpha 0.
 * FadingQuestList only records a start, an end and a clock; Update does the fading frame by frame.
 * A negative fade_elapsed_ means that no fade is running.
 */
#include "ui/battle/panels/UIQuestMiniInfo.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "ui/battle/panels/UISearchOpponent_QuestItem.h"
#include "ui/framework/widgets/WidgetSamples.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace {
constexpr int kPool = 1;
// Build makes a row 64 high, so a step of 70 leaves a gap of 6.
constexpr float kRowStep = 70.0f;
}  // namespace

UIQuestMiniInfo* UIQuestMiniInfo::Build(engine::GameObject& canvas) {
  engine::GameObject* root = WidgetSamples::Panel("QuestMiniInfo", &canvas, {-300, 560}, {440, 360},
                                                  {0.08f, 0.1f, 0.16f, 0.9f})
                                 ->gameObject();
  auto* panel = root->AddComponent<UIQuestMiniInfo>();
  panel->root_QuestList = WidgetSamples::Rect("QuestList", root, {0, 0}, {420, 340});
  panel->root_group = panel->root_QuestList->AddComponent<engine::CanvasGroup>();
  engine::GameObject* item = WidgetSamples::Panel("QuestRow", panel->root_QuestList, {0, 130}, {410, 64},
                                                  {0.95f, 0.95f, 0.9f, 1.0f})
                                 ->gameObject();
  panel->quest_source_item = item->AddComponent<UISearchOpponent_QuestItem>();
  panel->quest_source_item->txt_title = WidgetSamples::Label("Goal", item, {-50, 0}, {300, 56}, 18, "");
  panel->quest_source_item->txt_title->set_color({0.1f, 0.1f, 0.15f, 1});
  panel->quest_source_item->txt_remain_count = WidgetSamples::Label("Progress", item, {155, 0}, {90, 56}, 18, "");
  panel->quest_source_item->txt_remain_count->set_color({0.1f, 0.1f, 0.15f, 1});
  return panel;
}

void UIQuestMiniInfo::InitSingleton() {
  UISingleton<UIQuestMiniInfo>::InitSingleton();
  gameObject()->SetActive(false);
  // This row is the template for the copies and is not part of the list, so it stays hidden.
  if (quest_source_item != nullptr) quest_source_item->gameObject()->SetActive(false);
}

void UIQuestMiniInfo::SetupQuestList() {
  if (root_QuestList != nullptr) root_QuestList->SetActive(true);
  RemoveAllQuestSlot();
  if (quest_source_item != nullptr && root_QuestList != nullptr && UserDataManager::is_instance_created()) {
    const std::vector<std::shared_ptr<UserQuest>> quests = UserDataManager::instance().quest_list();
    for (const std::shared_ptr<UserQuest>& q : quests) {
      if (q == nullptr || q->ref_id == 0 || q->ref_data() == nullptr || q->is_complete()) continue;
      if (!q->is_proceeding()) continue;
      UISearchOpponent_QuestItem* row = GameObjectCache::Make(*quest_source_item, &root_QuestList->transform(), kPool);
      // Counts the rows made so far and not the quests visited, so a skipped quest leaves no gap:
      // the rows sit at 130, 60, -10 and so on.
      row->transform().SetLocalPosition({0.0f, 130.0f - kRowStep * static_cast<float>(qitems_.size()), 0.0f});
      row->Setup(q);
      qitems_.push_back(row);
    }
  }
  SetQuestListAlpha(0.0f);
}

// The rows go back through the cache, and the list is cleared at once because its plain pointers
// must not be used afterwards.
void UIQuestMiniInfo::RemoveAllQuestSlot() {
  for (UISearchOpponent_QuestItem* row : qitems_) GameObjectCache::Delete(&row->transform());
  qitems_.clear();
}

void UIQuestMiniInfo::SetQuestListAlpha(float alpha) {
  if (root_group != nullptr) root_group->set_alpha(alpha);
}

// Without a canvas group the list counts as fully shown, so a fade in has nothing to start.
float UIQuestMiniInfo::Alpha() const { return root_group != nullptr ? root_group->alpha() : 1.0f; }

void UIQuestMiniInfo::FadingQuestList(bool is_fade_in) {
  engine::LogWarning("FadingQuestList {0}", is_fade_in ? "True" : "False");
  // Stops a running fade first, so the early return below leaves the list at the alpha it has.
  fade_elapsed_ = -1.0f;
  const float target = is_fade_in ? 1.0f : 0.0f;
  if (Alpha() == target) return;
  // A fade can be turned round midway: from 0.4 it runs to 1, again over the full kFadeSeconds.
  fade_from_ = Alpha();
  fade_to_ = target;
  fade_elapsed_ = 0.0f;
}

void UIQuestMiniInfo::Update() {
  if (fade_elapsed_ < 0.0f) return;
  // The clamp makes t exactly 1 at the end, so the last step sets the final alpha before the clock
  // is reset.
  fade_elapsed_ = std::min(kFadeSeconds, fade_elapsed_ + engine().time().deltaTime());
  // At 0.25 s t is 0.5, and its square has covered a quarter of the way.
  const float t = fade_elapsed_ / kFadeSeconds;
  // Ease-in quadratic.
  SetQuestListAlpha(fade_from_ + (fade_to_ - fade_from_) * t * t);
  if (t >= 1.0f) fade_elapsed_ = -1.0f;
}
