// The top bar's reward runs: frozen at the amounts before a reward, the
// steps queued, one step counted up per arriving icon, then released.
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/lobby/UIAccount.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"

namespace {

constexpr float kStepSettle = 1.0f;
constexpr float kPoll = 0.1f;
// Used on both sides of the poll in ResetLayer, so the sorting order goes back no sooner than
// about a second after a run ends.
constexpr float kLayerWait = 0.5f;
constexpr int kSoundLimit = 10;

const UserGameData* Game() {
  // The instance is asked for only once it exists; without player data this is null and both
  // amounts below read as 0.
  return UserDataManager::is_instance_created() ? UserDataManager::instance().game_data().get() : nullptr;
}
int64_t GoldNow() { return Game() != nullptr ? Game()->gold : 0; }
int64_t RubyNow() { return Game() != nullptr ? Game()->Cash() : 0; }

// A null pointer passes through dynamic_cast as null, so the routines need just one test for a bar
// that is gone.
UIAccount* Bar(const engine::Ref<engine::Component>& self) { return dynamic_cast<UIAccount*>(self.get()); }

}  // namespace

void UIAccount::LockUpdate_SaveValue() {
  if (_lock_update) {
    // A run still going ends at once: the bar shows the real amounts again.
    _lock_update = false;
    _list_obtain_increase_gold.clear();
    _list_obtain_increase_ruby.clear();
    cur_count_gold = 0;
    cur_count_ruby = 0;
    _game_data_revision = -1;
    _league_revision = -1;
    Update();
  }
  _lock_update = true;
  // The setup methods compare these saved amounts with the current ones, so this has to run before
  // the reward reaches the player data. Taken later, both sides are equal and SetupObainIncrease
  // queues nothing.
  const UserGameData* game = Game();
  _pre_crystal = game != nullptr ? game->unpack_key : 0;
  _pre_gold = GoldNow();
  _pre_ruby = RubyNow();
}

void UIAccount::ProductStop() {
  // Empty queues also let a StopEffect or ResetLayer that is still polling finish, as both wait
  // for them.
  _list_obtain_increase_gold.clear();
  _list_obtain_increase_ruby.clear();
  _lock_update = false;
}

// Steps from `from` to `to` over n arrivals, the last one landing exactly.
// No arrivals queue nothing (the next arrival then counts to the real
// amount) rather than dividing by zero.
void UIAccount::Queue(std::deque<int64_t>& queue, int64_t from, int64_t to, int32_t n) {
  if (n <= 0) return;
  // The division drops the remainder and the last step takes it up: 100 to 205 over 4 arrivals has
  // a step of 26 and queues 126, 152, 178 and 205.
  const int64_t step = (to - from) / n;
  for (int32_t i = 1; i < n; ++i) queue.push_back(from + step * i);
  queue.push_back(to);
}

void UIAccount::SetupObainIncrease(int32_t obtain_type, int32_t obtain_count) {
  if (obtain_type == kObtainGold) {
    if (_pre_gold < GoldNow()) Queue(_list_obtain_increase_gold, _pre_gold, GoldNow(), obtain_count);
  } else if (obtain_type == kObtainRuby) {
    if (_pre_ruby < RubyNow()) Queue(_list_obtain_increase_ruby, _pre_ruby, RubyNow(), obtain_count);
  }
}

// Queues several rewards of one currency back to back. The entries of obtain_reward are totals to
// reach, not amounts to add: a saved 100 with totals 150 and 210 over 2 and 3 arrivals queues 125,
// 150, 170, 190 and 210.
void UIAccount::SetupObainIncrease2(int32_t obtain_type, const std::vector<int32_t>& obtain_count,
                                    const std::vector<int64_t>& obtain_reward) {
  const bool gold_type = obtain_type == kObtainGold || obtain_type == kObtainGoldByLeague;
  const bool ruby_type = obtain_type == kObtainRuby || obtain_type == kObtainRubyByLeague;
  if (!gold_type && !ruby_type) return;
  const int64_t saved = gold_type ? _pre_gold : _pre_ruby;
  const int64_t now = gold_type ? GoldNow() : RubyNow();
  const bool by_league = obtain_type == kObtainGoldByLeague || obtain_type == kObtainRubyByLeague;
  if (by_league && saved >= now) return;
  std::deque<int64_t>& queue = gold_type ? _list_obtain_increase_gold : _list_obtain_increase_ruby;
  int64_t from = saved;
  // The two lists are read in pairs; entries beyond the shorter one are ignored.
  const size_t runs = std::min(obtain_count.size(), obtain_reward.size());
  for (size_t k = 0; k < runs; ++k) {
    Queue(queue, from, obtain_reward[k], obtain_count[k]);
    // Moves on even after a reward with 0 arrivals, so the next one counts up from that total.
    from = obtain_reward[k];
  }
}

void UIAccount::OnMoveIconCompleteGold() { Arrive(false); }
void UIAccount::OnMoveIconCompleteRuby() { Arrive(true); }

void UIAccount::Arrive(bool ruby) {
  // References to the bar's own fields: one body serves both currencies, and what it writes to
  // shown and saved outlasts the call.
  int64_t& shown = ruby ? cur_count_ruby : cur_count_gold;
  int64_t& saved = ruby ? _pre_ruby : _pre_gold;
  std::deque<int64_t>& queue = ruby ? _list_obtain_increase_ruby : _list_obtain_increase_gold;
  const int64_t real = ruby ? RubyNow() : GoldNow();
  // 0 marks that no run is going, so the first arrival counts up from the saved amount.
  if (shown == 0) shown = saved;
  int64_t next = real;
  if (!queue.empty()) {
    next = queue.front();
    queue.pop_front();
  }
  if (SoundControl* sound = SoundControl::instance()) {
    sound->PlayUISound(ruby ? Const::UISound_Default_RubyGet : Const::UISound_Default_GoldGet, kSoundLimit);
  }
  const float now = engine().time().time();
  if (saved < real) {
    engine::Text* label = ruby ? cash : gold;
    if (NumberCount* count = label != nullptr ? label->gameObject()->GetComponent<NumberCount>() : nullptr) {
      count->StartCount(shown, next, "{0}", "N0", nullptr);
    } else if (label != nullptr) {
      label->set_text(std::to_string(next));
    }
    shown = next;
    if (animator_obtain != nullptr) animator_obtain->Play(ruby ? "Ruby_Shake" : "Coin_Shake");
    _next_stop_effect = now + kStepSettle;
  }
  if (!queue.empty()) return;
  shown = 0;
  saved = real;
  // Set again here because the block above is skipped when the amount has not risen.
  _next_stop_effect = now + kStepSettle;
  StartRunEnd();
}

void UIAccount::StartRunEnd() {
  StartCoroutine(StopEffect(engine::Ref<engine::Component>(this)));
  StartCoroutine(ResetLayer(engine::Ref<engine::Component>(this)));
}

engine::Routine UIAccount::StopEffect(engine::Ref<engine::Component> self) {
  co_await engine::EndOfFrame();
  for (;;) {
    UIAccount* bar = Bar(self);
    if (bar == nullptr) co_return;
    // Both currencies share the lock and the settle time, so a gold run that ends while ruby steps
    // are still queued keeps the bar locked until those have landed too.
    const bool settled = bar->engine().time().time() >= bar->_next_stop_effect &&
                         bar->_list_obtain_increase_gold.empty() && bar->_list_obtain_increase_ruby.empty();
    if (settled) {
      bar->_next_stop_effect = 0;
      bar->_lock_update = false;
      co_return;
    }
    co_await engine::WaitForSeconds(kPoll);
  }
}

engine::Routine UIAccount::ResetLayer(engine::Ref<engine::Component> self) {
  co_await engine::WaitForSeconds(kLayerWait);
  for (;;) {
    UIAccount* bar = Bar(self);
    if (bar == nullptr) co_return;
    if (bar->_list_obtain_increase_gold.empty() && bar->_list_obtain_increase_ruby.empty()) break;
    co_await engine::WaitForSeconds(kPoll);
  }
  co_await engine::WaitForSeconds(kLayerWait);
  // Looked up again, since the bar may have gone during the wait.
  if (UIAccount* bar = Bar(self)) bar->SetSortingOrder(false, 0, "Default", 0);
}
