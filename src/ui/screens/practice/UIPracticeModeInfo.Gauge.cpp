// The practice screen's star gauge: the player's stars over all leagues on
// a bar as long as the largest reward threshold, a grid line per star and
// each accumulated reward at its threshold.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"
#include "ui/screens/practice/UIPracticeModeReward_Item.h"
#include "userdata/UserDataManager.h"
#include "userdata/modes/SingleModeData.h"

namespace {
constexpr int kGridCacheType = 6;
constexpr int kRewardCacheType = 7;
constexpr float kFillPause = 1.0f;
constexpr float kFillTime = 1.0f;
constexpr float kArriveShown = 1.0f;

engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Keeps the y as it is, so a flare moves along the bar without leaving its height.
void SetX(engine::RectTransform* rect, float x) {
  if (rect == nullptr) return;
  rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

// Without a user data manager this answers true, which also stops UpdateGaugeGrid before
// BuildGaugeGrid would ask for the instance.
bool AllPaid() {
  return !UserDataManager::is_instance_created() ||
         UserDataManager::instance().single_mode_data_manager().IsGetAll_AccReward();
}

// Holds the mark through a Ref, since it may be destroyed during the wait.
engine::Routine HideLater(engine::Ref<engine::RectTransform> mark, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::RectTransform* m = mark.get()) m->gameObject()->SetActive(false);
}
}  // namespace

void UIPracticeModeInfo::UpdateGaugeGrid() {
  // Items from an earlier build take the new count here; items built further down get it through
  // Setup. The layout is applied before the exit below, so it also follows the moment when the
  // last reward is paid.
  for (UIPracticeModeReward_Item* item : _list_reward_item) item->Refresh(_clear_count);
  ApplyViewportLayout();
  if (AllPaid()) return;
  if (_gauge_grid_list.empty()) BuildGaugeGrid();
  if (gauge_reward_process == nullptr || _gauge_grid_count <= 0) return;
  const int32_t s = _clear_count;
  if (s <= 0) {
    gauge_reward_process->set_fillAmount(0.0f);
    SetProcessText();
  } else if (s < _gauge_grid_count) {
    // 12 stars of 40 give a target of 0.3. Here the text waits until the fill has arrived, while
    // an empty or a full bar sets it at once.
    OnCompleteTargetGauge(static_cast<float>(s) / static_cast<float>(_gauge_grid_count));
  } else {
    gauge_reward_process->set_fillAmount(1.0f);
    SetProcessText();
  }
}

// The steps depend on one another: the largest threshold comes first because the spacing divides
// by it, and the lines come before the items because an item takes its x from a line.
void UIPracticeModeInfo::BuildGaugeGrid() {
  _gauge_grid_count = 0;
  RemoveAllGaugeGrid();
  const auto& records = UserDataManager::instance().single_mode_data_manager().SingleModeAccRewardMap();
  for (const auto& [point, record] : records) {
    if (record != nullptr) _gauge_grid_count = std::max(_gauge_grid_count, record->acc_point);
  }
  engine::RectTransform* gauge = RectOf(gauge_reward_process);
  if (gauge == nullptr || _gauge_grid_count <= 0) return;
  // Corners 0 and 2 lie diagonally opposite, so their difference is the bar's width and height.
  const auto corners = gauge->GetLocalCorners();
  const float w = corners[2].x - corners[0].x;
  const float h = corners[2].y - corners[0].y;
  // A bar 600 wide with a largest threshold of 30 gives a step of 20. Lines stand at 20, 40 and so
  // on up to 580, and the end of the bar gets none.
  const float step = w / static_cast<float>(_gauge_grid_count);
  if (gauge_grid_source != nullptr) {
    for (int32_t i = 1; i < _gauge_grid_count; ++i) {
      engine::Image* line = GameObjectCache::Make(*gauge_grid_source, &gauge->transform(), kGridCacheType);
      line->gameObject()->SetActive(true);
      if (engine::RectTransform* r = RectOf(line)) {
        r->SetSize({2.0f, h});
        r->SetAnchoredPosition({step * static_cast<float>(i), 0.0f});
      }
      _gauge_grid_list.push_back(line);
    }
  }
  _list_reward_item.clear();
  if (reward_item_source == nullptr) return;
  UIPracticeModeReward_Item* claimable = nullptr;
  const float item_y = RectOf(reward_item_source) != nullptr ? RectOf(reward_item_source)->anchoredPosition().y : 0.0f;
  for (const auto& [point, record] : records) {
    if (record == nullptr) continue;
    UIPracticeModeReward_Item* item = GameObjectCache::Make(*reward_item_source, &gauge->transform(), kRewardCacheType);
    item->Setup(record, _clear_count);
    // The line for threshold n is at index n - 1: threshold 5 uses index 4, at x 100 with a step
    // of 20. The largest threshold has no line and takes the bar's full width.
    const int32_t line = record->acc_point - 1;
    const bool on_line = line >= 0 && line < static_cast<int32_t>(_gauge_grid_list.size());
    const float x = on_line ? RectOf(_gauge_grid_list[static_cast<size_t>(line)])->anchoredPosition().x : gauge->size().x;
    // Across at its threshold, at the template's height.
    if (engine::RectTransform* r = RectOf(item)) r->SetAnchoredPosition({x - w / 2.0f, item_y});
    // When several rewards are claimable, the last one in the map's order is the one raised.
    if (item->CurState() == UIPracticeModeReward_Item::RewardState::Activate) claimable = item;
    _list_reward_item.push_back(item);
  }
  // The claimable item draws above the others once the frame is laid out.
  if (claimable != nullptr) {
    engine::Ref<UIPracticeModeReward_Item> raise(claimable);
    // The Ref is passed as a parameter and not captured: the closure is a temporary that is gone
    // when the routine resumes, while parameters live in the coroutine's frame.
    engine::MainControl::instance().StartCoroutine([](engine::Ref<UIPracticeModeReward_Item> item) -> engine::Routine {
      co_await engine::EndOfFrame{};
      if (UIPracticeModeReward_Item* i = item.get()) i->gameObject()->SetAsLastSibling();
    }(raise));
  }
}

// Hands lines and items back to the cache and empties both lists, so no pointer to a returned
// object stays behind. The empty line list makes the next UpdateGaugeGrid build again.
void UIPracticeModeInfo::RemoveAllGaugeGrid() {
  for (engine::Image* line : _gauge_grid_list) GameObjectCache::Delete(engine::Ref<engine::Transform>(&line->transform()));
  for (UIPracticeModeReward_Item* item : _list_reward_item) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
  }
  _gauge_grid_list.clear();
  _list_reward_item.clear();
}

void UIPracticeModeInfo::SetProcessText() {
  if (txt_process_count == nullptr) return;
  txt_process_count->set_text(StringManager::Format("<color=#FBE584FF><size=24>{0}</size></color>/{1}",
                                                    {std::to_string(_clear_count), std::to_string(_gauge_grid_count)}));
}

void UIPracticeModeInfo::OnCompleteTargetGauge(float target) {
  engine::MainControl::instance().StartCoroutine(GaugeFill(engine::Ref<UIPracticeModeInfo>(this), target));
}

// Pauses for a second, then moves the fill from where it stands to the target within another
// second, with the flare at its edge. The screen is held through a Ref and looked up again after
// each wait, because the routine runs on the main control and can outlast it.
engine::Routine UIPracticeModeInfo::GaugeFill(engine::Ref<UIPracticeModeInfo> self, float target) {
  co_await engine::WaitForSeconds(kFillPause);
  UIPracticeModeInfo* screen = self.get();
  if (screen == nullptr || screen->gauge_reward_process == nullptr) co_return;
  engine::Image* gauge = screen->gauge_reward_process;
  engine::RectTransform* flare = screen->rt_gauge_flare;
  const float width = RectOf(gauge) != nullptr ? RectOf(gauge)->size().x : 0.0f;
  if (flare != nullptr) {
    flare->SetAnchoredPosition({0.0f, 0.0f});
    flare->gameObject()->SetActive(true);
  }
  // Shared with the tween: it may outlive this routine.
  auto done = std::make_shared<bool>(false);
  const int fill = engine::Tweens::value(*gauge->gameObject(), gauge->fillAmount(), target, kFillTime)
                       .setOnUpdate([gauge, flare, width](float f) {
                         gauge->set_fillAmount(f);
                         SetX(flare, width * f);
                       })
                       .setOnComplete([done] { *done = true; })
                       .id();
  // A cancelled fill (a global tween reset) never completes: it ends here
  // as if it had, at the target.
  while (!*done && engine::Tweens::isTweening(fill)) {
    co_await engine::NextFrame{};
    // With the screen gone, the gauge and flare pointers must not be used any more, so the routine
    // stops before touching them.
    if (self.get() == nullptr) co_return;
  }
  gauge->set_fillAmount(target);
  engine::RectTransform* arrive = screen->rt_gauge_flare_arrive;
  if (flare != nullptr) flare->gameObject()->SetActive(false);
  if (arrive != nullptr) {
    // The arrival mark takes the flare's last place; without a flare the same point is worked out
    // from the width, 180 for a target of 0.3 on 600.
    SetX(arrive, flare != nullptr ? flare->anchoredPosition().x : width * target);
    arrive->gameObject()->SetActive(true);
    // Hidden by a separate routine, so the text below changes at once and does not wait for the
    // mark.
    engine::MainControl::instance().StartCoroutine(HideLater(engine::Ref<engine::RectTransform>(arrive), kArriveShown));
  }
  screen->SetProcessText();
}
