/*
 * Maps numeric link kinds to actions that open screens. Init fills a static table, so ShowUI finds
 * no kind before Init has run; the actions reach the screens through hooks, and a step whose hook
 * is unset does nothing.
 */
#include "ui/framework/links/DirectShow_UI.h"

#include "engine/log/Log.h"

namespace {

template <typename F, typename... Args>
void Call(const F& hook, Args... args) {
  // Calling an empty std::function throws, so an unset hook is skipped here for all callers.
  if (hook) hook(args...);
}

int CurrentPage() {
  const auto& current = DirectShow_UI::hooks().menu_current_page;
  // -1 matches no page, so without the hook the page tests below always ask for a move.
  return current ? current() : -1;
}

}  // namespace

void DirectShow_UI::Init() {
  // emplace keeps an existing entry, so a repeated Init has to empty the table first.
  _dic_call_show_ui.clear();
  auto add = [](DirectShowUI_TYPE type, std::function<void()> action) {
    _dic_call_show_ui.emplace(static_cast<int32_t>(type), std::move(action));
  };
  using T = DirectShowUI_TYPE;
  // Kinds 0 to 4 are page numbers themselves: kind 3 runs MovePage(3). The page is captured by
  // value because the action outlives the loop.
  for (int page = 0; page <= 4; ++page) add(static_cast<T>(page), [page] { MovePage(page); });
  add(T::TYPE_RANKING, [] { ShowUI_Ranking(1); });
  add(T::TYPE_RANKING_LEAGUE_INFO, [] { ShowUI_Ranking(0); });
  add(T::TYPE_ACHIVEMENT_HONORICON, [] { ShowUI_Achivement_Tap(1); });
  add(T::TYPE_ACHIVEMENT_STORY, [] { ShowUI_Achivement_Tap(2); });
  add(T::TYPE_GAMEMODE_TRANING, [] { ShowUI_GameMode_UI(2); });
  add(T::TYPE_GAMEMODE_PRACTICE, [] { ShowUI_GameMode_UI(3); });
  add(T::TYPE_GAMEMODE_CHALLENGE, [] { ShowUI_GameMode_UI(4); });
  add(T::TYPE_LUCKY_SPIN, [] { ShowUI_LuckySpin(); });
  add(T::TYPE_REPLAY, [] { ShowUI_Replay_UI(0); });
  add(T::TYPE_BEST_REPLAY, [] { ShowUI_Replay_UI(1); });
  add(T::TYPE_UI_CARD_DECK, [] { ShowUI_CardDeck(); });
}

// The callback runs only for a known kind, after its action. True means the action ran, not that a
// screen appeared, since its hook may be unset.
bool DirectShow_UI::ShowUI(int show_type, const std::function<void()>& end_callback) {
  auto found = _dic_call_show_ui.find(show_type);
  if (found == _dic_call_show_ui.end()) {
    engine::LogWarning("no screen link of kind {0}", show_type);
    return false;
  }
  found->second();
  if (end_callback) end_callback();
  return true;
}

bool DirectShow_UI::ShowUI_From_Notice(int index, const std::function<void()>& end_callback) {
  // Out of range stays out of range: the kind comes from a notice's data.
  if (index <= 0) {
    engine::LogWarning("no screen link of notice index {0}", index);
    return false;
  }
  // Notice indices start at 1: index 1 becomes kind 0 and index 5 becomes kind 4. An index that is
  // too large is refused by the lookup in ShowUI.
  return ShowUI(index - 1, end_callback);
}

void DirectShow_UI::MovePage(int index) { Call(hooks().menu_select, index); }

void DirectShow_UI::ShowUI_Ranking(int index) { Call(hooks().ranking_show_tab, index); }

void DirectShow_UI::ShowUI_Achivement_Tap(int index) {
  const Hooks& h = hooks();
  // An unset achievement_active counts as not active, so the screen is shown; the tab is chosen
  // afterwards, on a screen already asked to open.
  if (!(h.achievement_active && h.achievement_active())) Call(h.achievement_show);
  Call(h.achievement_tab, index);
}

void DirectShow_UI::ShowUI_GameMode_UI(int index) {
  // The page is requested before the button, and not again when it is already current.
  if (CurrentPage() != 4) MovePage(4);
  Call(hooks().game_mode_button, index);
}

void DirectShow_UI::ShowUI_LuckySpin() {
  if (CurrentPage() != 1) MovePage(1);
  Call(hooks().cash_shop_lucky_spin);
}

void DirectShow_UI::ShowUI_Replay_UI(int tap_index) {
  const Hooks& h = hooks();
  // Both replay kinds open the battle log, with client id 0 when that hook is unset; only index 1
  // adds the best-replay step.
  Call(h.battle_log_show, h.client_id ? h.client_id() : 0, int64_t{0});
  if (tap_index == 1) Call(h.battle_log_delay_best_replay);
}

void DirectShow_UI::ShowUI_CardDeck() { Call(hooks().side_menu_management_castle); }
