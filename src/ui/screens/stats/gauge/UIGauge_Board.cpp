/*
 * Places play-time rewards at equal distances and maps a play time onto that even scale. Setup
 * sorts the rows, positions the items and stores the maximum, then CalcWeight builds the
 * correction table and SetupGauge sets the fill through WeightValue. For a changed play time,
 * ProductFillGauge starts a coroutine that waits, tweens the fill and ends in OnComplete, which
 * asks the owner for a refresh. That path can outlive the board, so its callbacks hold an
 * engine::Ref and test it before each use.
 */
#include "ui/screens/stats/gauge/UIGauge_Board.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/MainControl.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/challenge/RefChallengeMode.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/UserDataManager.h"
#include "userdata/modes/ChallengeModeData.h"

namespace {

void Show(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

int32_t PlayTime() {
  const auto& mode = UserDataManager::instance().challenge_mode_data_manager().ChallengeModeData();
  return mode != nullptr ? mode->cur_season_acc_play_time : 0;
}

engine::Routine Fill(engine::Ref<UIGauge_Board> board, float to, float seconds, float delay,
                     std::function<void(float)> step, std::function<void()> done) {
  // The board is looked up only after both waits, because it may be destroyed during them. The
  // tween's start value is read then too, so it begins from the fill shown at that moment.
  co_await engine::WaitUntil([] { return !UIGauge_Board::search_shown || !UIGauge_Board::search_shown(); });
  co_await engine::WaitForSeconds(0.5f);
  UIGauge_Board* b = board.get();
  if (b == nullptr || b->img_gauge == nullptr) co_return;
  Show(b->tr_effect_flare, true);
  engine::Tweens::value(*b->gameObject(), b->img_gauge->fillAmount(), to, seconds)
      .setOnUpdate(std::move(step))
      .setOnComplete([board, delay, done] {
        UIGauge_Board* g = board.get();
        if (g == nullptr) return;
        Show(g->tr_effect_flare, false);
        if (g->tr_effect_flare_arrived != nullptr && g->tr_effect_flare != nullptr) {
          // Puts the arrival effect at the world position where the moving flare stopped; hiding
          // the flare does not change its transform.
          g->tr_effect_flare_arrived->transform().SetPosition(g->tr_effect_flare->transform().position());
          Show(g->tr_effect_flare_arrived, true);
        }
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // copies parameters into its own frame. Captures would stay in the lambda object, which is
        // gone once this statement ends, while the coroutine is still waiting.
        engine::MainControl::instance().StartCoroutine([](float wait, std::function<void()> then) -> engine::Routine {
          co_await engine::WaitForSeconds(wait);
          then();
        }(delay, done));
      });
}

}  // namespace

void UIGauge_Board::Setup(std::vector<const RefChallengeModeAccTimeReward*> rows,
                          UIGauge_RewardItem::RewardCallback callback) {
  // Null rows go first, since the sort and everything after it read each row. If none are left,
  // the board keeps its earlier state and is not shown.
  std::erase(rows, nullptr);
  if (rows.empty()) return;
  for (engine::GameObject* o : {tr_effect_flare, tr_effect_flare_arrived, tr_effect_flare_particles}) Show(o, false);
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    return a->season_acc_play_time < b->season_acc_play_time;
  });
  // A first threshold of 0 marks the left end and opens no section. Thresholds 0, 100, 400 and
  // thresholds 100, 400 both give two sections.
  const bool starts_at_zero = rows.front()->season_acc_play_time == 0;
  _max_section_count = static_cast<int>(rows.size()) - (starts_at_zero ? 1 : 0);
  if (img_gauge_base != nullptr) {
    const auto corners = img_gauge_base->gameObject()->GetComponent<engine::RectTransform>()->GetLocalCorners();
    _left = corners[0].x;
    _right = corners[2].x;
  }
  // One row at threshold 0 makes no section: it sits at the left end.
  const float step = _max_section_count > 0 ? (_right - _left) / static_cast<float>(_max_section_count) : 0.0f;
  std::vector<int32_t> thresholds;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Position p counts section borders from the left. With ends -400 and 400, two sections and a
    // half item width of 30, the step is 400: p = 0 lands at -370, p = 1 at 0 and p = 2 at 370.
    // The edge factor moves the outer items inwards so they do not stick out.
    const int p = static_cast<int>(i) + (starts_at_zero ? 0 : 1);
    const float edge = p == 0 ? 1.0f : (p == _max_section_count ? -1.0f : 0.0f);
    // Items from an earlier call are reused by index, and copies are made only for the rows beyond
    // them. Without a template or a root the remaining rows are left out.
    if (i >= _list_reward_item.size()) {
      if (reward_item_source == nullptr || tr_gauge_root == nullptr) break;
      reward_item_source->gameObject()->SetActive(false);
      _list_reward_item.push_back(GameObjectCache::Make(*reward_item_source, &tr_gauge_root->transform(), 1));
    }
    UIGauge_RewardItem* item = _list_reward_item[i];
    // A negative value means not measured yet, so the template's half width is read once and kept.
    if (_div_item_size_x < 0.0f && reward_item_source != nullptr) {
      _div_item_size_x = reward_item_source->gameObject()->GetComponent<engine::RectTransform>()->size().x / 2.0f;
    }
    // The height and depth the template gives (a pooled copy may come back
    // from elsewhere).
    Vector3f at = reward_item_source != nullptr ? reward_item_source->transform().localPosition()
                                                : item->transform().localPosition();
    at.x = static_cast<float>(p) * step + _left + std::max(_div_item_size_x, 0.0f) * edge;
    item->transform().SetLocalPosition(at);
    item->Setup(rows[i], callback);
    // A threshold of 0 closes no section, so it has no place in the correction table.
    if (rows[i]->season_acc_play_time != 0) thresholds.push_back(rows[i]->season_acc_play_time);
  }
  _current_value = PlayTime();
  // The rows are sorted, so the last one holds the maximum. It must be set before CalcWeight,
  // which divides by it.
  _max_value = rows.back()->season_acc_play_time;
  if (div_section != _div_section) CalcWeight(thresholds);
  SetupGauge(static_cast<float>(_max_value), _current_value);
  if (icon_gauge != nullptr) {
    if (const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance()) {
      const auto sprite = icons->GetCardStat_Index(13);
      if (sprite != nullptr) icon_gauge->set_sprite(sprite->name);
    }
  }
  gameObject()->SetActive(true);
}

// Pairs each sub-section's end with its true share of the maximum, while _default_section_ratio
// holds the equal share each one takes on screen. Thresholds 100 and 400 with one sub-section each
// give the shares 0.25 and 0.75 against an equal 0.5. Thresholds must come in ascending order: the
// map keeps insertion order, and WeightValue walks it expecting rising ends.
void UIGauge_Board::CalcWeight(const std::vector<int32_t>& thresholds) {
  _div_section = div_section;
  _dic_weight_value.clear();
  const int sections = std::max(_div_section, 1);
  _default_section_ratio =
      _max_section_count > 0 ? 1.0f / static_cast<float>(_max_section_count * sections) : 0.0f;
  int32_t previous = 0;
  for (int32_t t : thresholds) {
    // Whole-number division: a section of 100 in 3 parts has size 33 and ends at 33, 66 and 99.
    const int32_t size = (t - previous) / sections;
    for (int j = 1; j <= sections; ++j) {
      const int32_t end = previous + j * size;
      // A repeated end (a repeated threshold, or a section shorter than its
      // sub-sections) enters the table once.
      if (_dic_weight_value.contains(end)) {
        engine::LogWarning("gauge threshold {0} repeated: entered once", end);
        continue;
      }
      _dic_weight_value.emplace(end, _max_value > 0 ? static_cast<float>(size) / static_cast<float>(_max_value) : 0.0f);
    }
    previous = t;
  }
}

// Returns the amount to add to a play time so that dividing by the maximum gives its place on the
// even scale. With thresholds 100 and 400, value 100 stops at the first entry: (0.5 - 0.25) * 400
// = 100, and (100 + 100) / 400 fills half the gauge, where the first of the two rewards stands. A
// value inside a sub-section gets the shift of that sub-section's end. At 0 and at the maximum
// both scales agree, so the shift is 0.
int32_t UIGauge_Board::WeightValue(int32_t value) const {
  if (value == 0 || _dic_weight_value.empty() || value == _max_value) return 0;
  float display = 0.0f, real = 0.0f;
  for (const auto& [end, share] : _dic_weight_value) {
    display += _default_section_ratio;
    real += share;
    if (end >= value) break;
  }
  return static_cast<int32_t>(std::ceil((display - real) * static_cast<float>(_max_value)));
}

void UIGauge_Board::SetupGauge(float target, int32_t current) {
  if (img_gauge == nullptr) return;
  // A 0 maximum has no scale: the gauge stays empty rather than dividing.
  float fill = 0.0f;
  if (target == 0.0f || current == 0) {
    fill = 0.0f;
  } else if (target <= static_cast<float>(current)) {
    // At or past the target the gauge is simply full, with no correction applied.
    fill = 1.0f;
  } else {
    fill = static_cast<float>(current + WeightValue(current)) / target;
  }
  img_gauge->set_fillAmount(fill);
}

bool UIGauge_Board::CheckProcessUpdateFill(int32_t play_time) const {
  // _current_value changes only in Setup, so after a fill this stays true for the new play time
  // until the board is set up again.
  return _current_value < _max_value && play_time != _current_value;
}

void UIGauge_Board::ProductFillGauge(int32_t play_time) {
  if (_max_value <= 0) return;
  // A play time past the last threshold makes this larger than 1, which is why the step below caps
  // the fill amount.
  const float to = static_cast<float>(play_time + WeightValue(play_time)) / static_cast<float>(_max_value);
  engine::Ref<UIGauge_Board> self(this);
  auto step = [self](float value) {
    UIGauge_Board* b = self.get();
    if (b == nullptr) return;
    if (b->img_gauge != nullptr) b->img_gauge->set_fillAmount(std::min(value, 1.0f));
    if (b->tr_effect_flare != nullptr) {
      Vector3f at = b->tr_effect_flare->transform().localPosition();
      // Turns the fill share into a local x between the measured ends: with -400 and 400, a value
      // of 0.5 gives 0.
      at.x = b->_left + (b->_right - b->_left) * value;
      b->tr_effect_flare->transform().SetLocalPosition(at);
    }
  };
  auto done = [self] {
    if (UIGauge_Board* b = self.get()) b->OnComplete();
  };
  // The lobby's root runs it, so it goes on while the board is hidden.
  engine::MainControl::instance().StartCoroutine(
      Fill(self, to, gauge_product_time, gauge_product_complete_delay, std::move(step), std::move(done)));
}

void UIGauge_Board::OnComplete() {
  // The refresh runs first, so that a set-up made in it has updated the reward states before the
  // triggers are chosen from them.
  if (refresh_reward_info) refresh_reward_info();
  for (UIGauge_RewardItem* item : _list_reward_item) item->SetAniTrigger(false);
}

void UIGauge_Board::RemoveItem() {
  for (UIGauge_RewardItem* item : _list_reward_item) {
    GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
  }
  // The items now belong to the cache, so their pointers must not be reused; the next Setup makes
  // new copies.
  _list_reward_item.clear();
}
