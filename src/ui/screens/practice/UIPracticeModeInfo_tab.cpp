/*
 * Makes and reuses the league tabs above the practice list and marks the chosen one. The row of
 * tabs gives each league a tab in list order, and each tap passes that league's id to the caller's
 * callback. A tap does not change the mark by itself: the caller has to call Select, after Setup
 * has assigned the leagues.
 */
#include "ui/screens/practice/UIPracticeModeInfo_tab.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"

namespace {
constexpr int kTabCacheType = 8;
}  // namespace

void UIPracticeModeInfo_tab::Awake() {
  engine::GameObject& self = *gameObject();
  btn_tab = PartLink::Own(btn_tab, self);
  txt_league = PartLink::Own(txt_league, self);
  tr_selected = PartLink::OwnObject(tr_selected, self);
}

void UIPracticeModeInfo_tab::Setup(int32_t league_id, std::function<void(int32_t)> on_tap) {
  _league_id = league_id;
  if (txt_league != nullptr) {
    txt_league->set_text(StringManager::FormatUIString("MODE_PRACTICE_LEAGUE_TAB", {std::to_string(league_id)}));
  }
  if (btn_tab != nullptr) {
    // The listener holds the league id by value, so a reused tab must drop the old one or it would
    // still report its former league.
    btn_tab->RemoveAllListeners();
    if (on_tap) btn_tab->AddListener([on_tap = std::move(on_tap), league_id] { on_tap(league_id); });
  }
}

void UIPracticeModeInfo_tab::SetSelected(bool selected) {
  _selected = selected;
  if (tr_selected != nullptr) tr_selected->SetActive(selected);
}

void UIPracticeModeInfo_tabs::Setup(const std::vector<int32_t>& league_ids, std::function<void(int32_t)> on_tap) {
  if (tab_source != nullptr) tab_source->gameObject()->SetActive(false);
  for (size_t i = 0; i < league_ids.size(); ++i) {
    // Tabs are added only when the list outgrows those kept; without a template or root the
    // remaining leagues get none.
    if (i == _tabs.size()) {
      if (tab_source == nullptr || tab_root == nullptr) break;
      _tabs.push_back(GameObjectCache::Make(*tab_source, tab_root, kTabCacheType));
    }
    _tabs[i]->gameObject()->SetActive(true);
    _tabs[i]->Setup(league_ids[i], on_tap);
  }
  for (size_t i = league_ids.size(); i < _tabs.size(); ++i) _tabs[i]->gameObject()->SetActive(false);
}

void UIPracticeModeInfo_tabs::Select(int32_t league_id) {
  // Hidden tabs keep the league id of an earlier setup, so the active test stops a stale match
  // from being marked.
  for (UIPracticeModeInfo_tab* tab : _tabs) tab->SetSelected(tab->gameObject()->activeSelf() && tab->league_id() == league_id);
}

std::vector<UIPracticeModeInfo_tab*> UIPracticeModeInfo_tabs::shown() const {
  std::vector<UIPracticeModeInfo_tab*> out;
  for (UIPracticeModeInfo_tab* tab : _tabs) {
    if (tab->gameObject()->activeSelf()) out.push_back(tab);
  }
  return out;
}
