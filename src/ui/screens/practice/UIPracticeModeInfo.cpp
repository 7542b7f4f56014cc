/*
 * Fills the practice screen with the current league's stages, keeps track of the open stage, and
 * decides which slots are due a star or unlock effect. InitUserData indexes the reward rows by
 * league and stage, and Setup reads that index on Show and on a change of league, so InitUserData
 * has to run first. Setup reuses or makes one slot and one level panel per stage, then ClearCheck
 * compares the completion counts of neighbouring stages and sets the effect targets. Slots and
 * panels sit in two parallel lists, where the same index means the same stage.
 */
#include "ui/screens/practice/UIPracticeModeInfo.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/RefDataManager.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/GameConstConfig.h"
#include "refdata/singlemode/RefSingleModeConfig.h"
#include "refdata/singlemode/RefSingleModeRewards.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/battle/overlays/UIActorTooltip.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/input/UIEventHandler.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/UIPracticeModeInfo_desc.h"
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"
#include "ui/screens/practice/UIPracticeModeInfo_tab.h"
#include "ui/screens/practice/UIPracticeModeReward_Item.h"
#include "userdata/UserDataManager.h"

namespace {
constexpr int kSlotCacheType = 4;
constexpr int kDescCacheType = 5;

void Sound(int32_t id) {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(id, 1);
}

// Null stands both for no tooltip and for one that is not showing, so callers need a single test.
UIActorTooltip* ShownTooltip() {
  UIActorTooltip* tooltip = UIActorTooltip::instance();
  return tooltip != nullptr && tooltip->gameObject()->activeInHierarchy() ? tooltip : nullptr;
}

void CloseTooltip() {
  if (UIActorTooltip* tooltip = ShownTooltip()) tooltip->OnClose();
}

// The match reads the level last started here, once, at its set-up.
class PracticeModeScreens : public ModeScreens {
 public:
  // Without a practice screen the match gets a default PracticeChoice.
  PracticeChoice GetCurSelectedInfo() const override {
    const UIPracticeModeInfo* screen = UIPracticeModeInfo::instance();
    if (screen == nullptr) return {};
    const UIPracticeModeInfo::SelectedInfo info = screen->GetCurSelectedInfo();
    return {info.league_id, info.stage_id, info.level_id};
  }
};
}  // namespace

void UIPracticeModeInfo::InitSingleton() {
  UISingleton<UIPracticeModeInfo>::InitSingleton();
  gameObject()->SetActive(false);
  // The sources are templates for the copies made later, so they stay off themselves. Setup
  // switches each slot and panel on after making it.
  if (slot_source != nullptr) slot_source->gameObject()->SetActive(false);
  if (desc_source != nullptr) desc_source->gameObject()->SetActive(false);
  if (gauge_grid_source != nullptr) gauge_grid_source->gameObject()->SetActive(false);
  if (reward_item_source != nullptr) reward_item_source->gameObject()->SetActive(false);
  if (rt_gauge_flare != nullptr) rt_gauge_flare->gameObject()->SetActive(false);
  if (rt_gauge_flare_arrive != nullptr) rt_gauge_flare_arrive->gameObject()->SetActive(false);
  if (tr_effect_star != nullptr) tr_effect_star->SetActive(false);
  if (tr_effect_base != nullptr) tr_effect_base->SetActive(false);
  // The effects' animation events reach their target slot by name.
  static const bool registered = [] {
    // This runs in the initialiser of a static, so the handlers are registered once however often
    // a screen is initialised.
    UIEventHandler::RegisterMessages();
    engine::MessageRegistry::Instance().Register<UIPracticeModeInfo_slot, int>("OnAnimationProcess",
                                                                             &UIPracticeModeInfo_slot::OnAnimationProcess);
    engine::MessageRegistry::Instance().Register<UIPracticeModeInfo, uint32_t>("OnTouchEvent",
                                                                              &UIPracticeModeInfo::OnTouchEvent);
    return true;
  }();
  (void)registered;
  InstallModeScreens();
}

void UIPracticeModeInfo::InstallModeScreens() {
  // Install is given the address of this object, so it is static and outlives the call.
  static PracticeModeScreens screens;
  // A host that installed its own (the client's answers for every mode,
  // the challenge draft too) keeps it: there is one slot.
  if (!ModeScreens::IsInstalled()) ModeScreens::Install(&screens);
}

// Builds the stage configuration and the reward index from scratch. The maps are cleared first, so
// a second run does not count the rows twice.
void UIPracticeModeInfo::InitUserData() {
  using namespace GameConst::SingleMode::Config;
  // The configuration is read before the loop below, because IsSpecial depends on it.
  _config.normal_stage_begin_level = RefSingleModeConfig::GetValue(normal_stage_begin_level);
  _config.special_stage_begin_id = RefSingleModeConfig::GetValue(special_stage_begin_id);
  _config.special_stage_begin_level = RefSingleModeConfig::GetValue(special_stage_begin_level);
  _noti_active = true;
  _dic_list_reward.clear();
  _dic_normal_star_count.clear();
  if (const auto* table = RefDataManager::FindRefDataDic<RefSingleModeRewards>()) {
    for (const auto& [key, value] : *table) {
      const auto* row = dynamic_cast<const RefSingleModeRewards*>(value.get());
      if (row == nullptr) continue;
      // The index keeps pointers into the reference table, not copies, so it holds as long as
      // those rows stay loaded.
      _dic_list_reward[row->league_id][row->stage_id].push_back(row);
      // One row is one star. A league with three normal stages of 5 rows and a special stage of 4
      // counts 15 here, not 19.
      if (!_config.IsSpecial(row->stage_id)) ++_dic_normal_star_count[row->league_id];
    }
  }
  // A height of 0 would divide by zero. Without a usable screen size the default ratio of 0.5625
  // stays.
  if (engine::Engine* e = engine::Engine::Current(); e != nullptr && e->screen().height > 0) {
    _aspect_ratio = static_cast<float>(e->screen().width) / static_cast<float>(e->screen().height);
  }
  // Comes last because the viewport height depends on the aspect ratio set just above.
  ApplyViewportLayout();
}

// Once all accumulated rewards are collected, the reward panel goes and the list takes its room.
// Without user data they count as not collected, so the panel stays. The x position and width are
// left as they were.
void UIPracticeModeInfo::ApplyViewportLayout() {
  if (rt_viewport == nullptr) return;
  const Vector2f at = rt_viewport->anchoredPosition();
  const Vector2f size = rt_viewport->size();
  const bool all_paid =
      UserDataManager::is_instance_created() && UserDataManager::instance().single_mode_data_manager().IsGetAll_AccReward();
  if (rt_reward_info != nullptr) rt_reward_info->gameObject()->SetActive(!all_paid);
  if (all_paid) {
    rt_viewport->SetAnchoredPosition({at.x, -111});
    rt_viewport->SetSize({size.x, 690});
  } else {
    rt_viewport->SetAnchoredPosition({at.x, -273});
    // Narrower screens get a taller list: 1080 x 2340 gives about 0.46 and a height of 527, while
    // 1080 x 1920 gives 0.5625 and 475.
    rt_viewport->SetSize({size.x, _aspect_ratio < 0.56f ? 527.0f : 475.0f});
  }
}

void UIPracticeModeInfo::Show() {
  // The screen is snapped before UIBase::Show puts this one up.
  if (background != nullptr) {
    background->SnapScreen();
    background->RefreshColor();
  }
  Setup();
  ListenToTouches(true);
  UIBase::Show();
  Sound(Const::UISound_Deck);
}

void UIPracticeModeInfo::Hide() {
  // Cleared before the test below, so it goes off even when the screen stays up for a match.
  _noti_active = false;
  // Under a starting or running practice match the screen stays up.
  if (PracticeHooks::Get().search_active && PracticeHooks::Get().search_active()) return;
  RemoveSelect();
  UIBase::Hide();
  CloseTooltip();
}

void UIPracticeModeInfo::HideNLockAni() {
  ListenToTouches(false);
  UIBase::HideNLockAni();
  CloseTooltip();
}

void UIPracticeModeInfo::OnBtnClose() {
  if (background != nullptr) background->SetDisable();
  Sound(Const::UISound_Default_Touch01);
  TurnOnManager::Show_UI();
  // Hide does not stop the touch listening itself, and it returns early under a match, so
  // listening is ended here first.
  ListenToTouches(false);
  Hide();
}

// Just records the league. The list changes when Setup runs, which OnBtnLeagueTab sees to.
void UIPracticeModeInfo::OnTab(int32_t league_id) {
  if (league_id != _cur_league_id) _cur_league_id = league_id;
}

void UIPracticeModeInfo::OnBtnLeagueTab(int32_t league_id) {
  if (league_id == _cur_league_id) return;
  Sound(Const::UISound_Default_Touch01);
  CloseTooltip();
  // Setup gives the same slots to other stages, so the open stage is folded first. Otherwise the
  // selection would carry over to whatever stage lands in that slot.
  RemoveSelect();
  OnTab(league_id);
  Setup();
  // Done after Setup, so the new list and its layout are in place before it is put at the top.
  if (view_scroll != nullptr) view_scroll->set_verticalNormalizedPosition(1.0f);
}

// Finds the leagues from the stage rows, so a league without stages gets no tab.
void UIPracticeModeInfo::SetupLeagueTabs() {
  if (league_tabs == nullptr) return;
  std::vector<int32_t> leagues;
  if (const auto* table = RefDataManager::FindRefDataDic<RefSingleModeStageInfo>()) {
    for (const auto& [key, value] : *table) {
      const auto* row = dynamic_cast<const RefSingleModeStageInfo*>(value.get());
      if (row != nullptr) leagues.push_back(row->league_id);
    }
  }
  // std::unique drops equal neighbours, hence the sort: 2, 1, 1, 2 becomes 1, 2.
  std::sort(leagues.begin(), leagues.end());
  leagues.erase(std::unique(leagues.begin(), leagues.end()), leagues.end());
  league_tabs->Setup(leagues, [this](int32_t league) { OnBtnLeagueTab(league); });
  league_tabs->Select(_cur_league_id);
}

// Opens the touched stage's panel and folds the one open before, so at most one stage is selected.
// While a tooltip is showing the touch does nothing here.
void UIPracticeModeInfo::OnClickSlotItem(UIPracticeModeInfo_slot* slot, UIPracticeModeInfo_desc* desc) {
  if (ShownTooltip() != nullptr) return;
  Sound(Const::UISound_Default_Touch01);
  if (_select_desc != nullptr) _select_desc->Hide();
  // A second touch on the open stage folds it.
  if (_select_slot == slot) {
    _select_slot = nullptr;
    _select_desc = nullptr;
    return;
  }
  _select_slot = slot;
  if (slot != nullptr) slot->InActiveNoti();
  _select_desc = desc;
  // Needs _select_slot, so it comes after the assignment above.
  SetScrollPosition();
  if (desc != nullptr) desc->Show();
}

void UIPracticeModeInfo::RemoveSelect() {
  if (_select_desc != nullptr) _select_desc->Hide();
  _select_slot = nullptr;
  _select_desc = nullptr;
}

UIPracticeModeInfo_slot* UIPracticeModeInfo::SlotOfStage(int32_t stage_id) const {
  for (UIPracticeModeInfo_slot* slot : _list_info_slot) {
    if (slot->ref_single_stage() != nullptr && slot->ref_single_stage()->stage_id == stage_id) return slot;
  }
  return nullptr;
}

// The number of reward rows is the number of stars. An unknown league or stage gives 0.
int32_t UIPracticeModeInfo::GetStageStarCount(int32_t league_id, int32_t stage_id) const {
  const auto* rows = GetSingleReward(league_id, stage_id);
  return rows != nullptr ? static_cast<int32_t>(rows->size()) : 0;
}

// Returns null when the league or stage has no rows. The pointer leads into _dic_list_reward and
// holds until InitUserData clears that map.
const std::vector<const RefSingleModeRewards*>* UIPracticeModeInfo::GetSingleReward(int32_t league_id,
                                                                                   int32_t stage_id) const {
  const auto league = _dic_list_reward.find(league_id);
  if (league == _dic_list_reward.end()) return nullptr;
  const auto stage = league->second.find(stage_id);
  return stage != league->second.end() ? &stage->second : nullptr;
}

int32_t UIPracticeModeInfo::current_league_normal_star() const {
  const auto it = _dic_normal_star_count.find(_cur_league_id);
  return it != _dic_normal_star_count.end() ? it->second : 0;
}

// Without user data no level counts as cleared.
bool UIPracticeModeInfo::Cleared(int32_t league_id, int32_t stage_id, int32_t level_id) const {
  if (!UserDataManager::is_instance_created()) return false;
  bool clear = false;
  UserDataManager::instance().single_mode_data_manager().GetSinlgeModeState(league_id, stage_id, level_id, clear);
  return clear;
}

// Pairs the player's cleared count with the number of normal stars in the current league. The
// recorded count is fetched because the call fills both, and is not used.
PracticeRules::StarTotals UIPracticeModeInfo::Totals() const {
  int32_t cleared = 0;
  int32_t recorded = 0;
  if (UserDataManager::is_instance_created()) {
    UserDataManager::instance().single_mode_data_manager().GetSinlgeModeClearCount(cleared, recorded);
  }
  return {cleared, current_league_normal_star()};
}

// The map is keyed by the icon's rectangle, so registering one again replaces its entry and
// PickItem does not test it twice.
void UIPracticeModeInfo::RegisterPickItem(UIPracticeModeInfo_slot_row_item* item) {
  if (item != nullptr && item->rt_base() != nullptr) _dic_pick_check[item->rt_base()] = item;
}

// Rebuilds the list for _cur_league_id. Existing slots are filled again, missing ones are made and
// surplus ones hidden, so after a league of 8 stages one of 5 reuses five slots and hides three.
void UIPracticeModeInfo::Setup() {
  ApplyViewportLayout();
  SetupLeagueTabs();
  std::vector<const RefSingleModeStageInfo*> stages;
  if (const auto* table = RefDataManager::FindRefDataDic<RefSingleModeStageInfo>()) {
    for (const auto& [key, value] : *table) {
      const auto* row = dynamic_cast<const RefSingleModeStageInfo*>(value.get());
      if (row != nullptr && row->league_id == _cur_league_id) stages.push_back(row);
    }
  }
  // The order matters beyond display: ClearCheck takes the slot before as the preceding stage and
  // the slot after as the one that is unlocked.
  std::stable_sort(stages.begin(), stages.end(),
                   [](const RefSingleModeStageInfo* a, const RefSingleModeStageInfo* b) { return a->stage_id < b->stage_id; });
  for (size_t i = 0; i < stages.size(); ++i) {
    // The lists grow one pair at a time, both together, which keeps their indices matched. If a
    // template or the content root is absent, the stages without a slot are left out.
    if (i == _list_info_slot.size()) {
      if (slot_source == nullptr || desc_source == nullptr || content_root == nullptr) break;
      _list_info_slot.push_back(GameObjectCache::Make(*slot_source, content_root, kSlotCacheType));
      _list_info_desc.push_back(GameObjectCache::Make(*desc_source, content_root, kDescCacheType));
      // Each stage's level panel sits right under it.
      _list_info_desc.back()->transform().SetSiblingIndex(_list_info_slot.back()->transform().GetSiblingIndex() + 1);
    }
    UIPracticeModeInfo_slot* slot = _list_info_slot[i];
    UIPracticeModeInfo_desc* desc = _list_info_desc[i];
    slot->gameObject()->SetActive(true);
    desc->gameObject()->SetActive(true);
    slot->Setup(*stages[i]);
    desc->Setup(GetSingleReward(_cur_league_id, stages[i]->stage_id));
    // Takes the count from the panel, so the panel's own Setup has to run before it.
    slot->SetupPreveCompleteCount(desc->complete_count());
    slot->SetupClickEvent([this, slot, desc] { OnClickSlotItem(slot, desc); });
    desc->Hide();
  }
  // A starting target for the handler. BaseGetProduct aims it at the product slot when there is
  // one.
  if (animation_event_handler != nullptr && !_list_info_slot.empty()) {
    animation_event_handler->ui_target = _list_info_slot.front()->gameObject();
  }
  // Surplus pairs stay in the lists for a longer league, so code that walks the lists has to test
  // activeSelf.
  for (size_t i = stages.size(); i < _list_info_slot.size(); ++i) {
    _list_info_slot[i]->gameObject()->SetActive(false);
    _list_info_desc[i]->gameObject()->SetActive(false);
  }
  // The panels have just been set up, so their counts are taken as they are, without a recount.
  ClearCheck(false);
  RefreshClearCount();
  UpdateGaugeGrid();
  // Opening the list counts as having seen the news. It comes after ClearCheck, which may have
  // switched the flag on.
  _noti_active = false;
  const PracticeHooks& hooks = PracticeHooks::Get();
  if (hooks.refresh_mode_button) hooks.refresh_mode_button();
  if (hooks.clear_mode_bubble) hooks.clear_mode_bubble();
  if (hooks.hub_inactive_noti) hooks.hub_inactive_noti();
  // Slots and panels were switched on and off above, so the layout is rebuilt at once and not left
  // for a later pass.
  if (auto* rect = content_root != nullptr ? content_root->gameObject()->GetComponent<engine::RectTransform>() : nullptr) {
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

// Clearing the targets also ends effect routines that are still waiting, since StarProduct and
// BaseProduct compare their slot with these fields on waking and stop when they differ.
void UIPracticeModeInfo::RemoveProductSlot() {
  if (tr_effect_star != nullptr) tr_effect_star->SetActive(false);
  if (tr_effect_base != nullptr) tr_effect_base->SetActive(false);
  _product_slot = nullptr;
  _star_product_targer = nullptr;
}

// Refreshes the slots' stars and picks the targets of the two effects. With desc_check the panels
// recount their completed levels first; without it the present counts are used.
void UIPracticeModeInfo::ClearCheck(bool desc_check) {
  RemoveProductSlot();
  int32_t before = 0;
  if (desc_check) {
    for (UIPracticeModeInfo_desc* desc : _list_info_desc) {
      // Summed before the recount, so that the total from before the win can be compared below.
      before += desc->complete_count();
      desc->CompleteCheck();
    }
  }
  if (_list_info_slot.size() == _list_info_desc.size()) {
    for (size_t i = 0; i < _list_info_slot.size(); ++i) {
      if (!_list_info_slot[i]->gameObject()->activeSelf()) continue;
      const int32_t cur = _list_info_desc[i]->complete_count();
      // The first stage has none before it, which -1 marks. Counts of 3, 1 and 0 reach
      // SetStarCheck as (3, -1), (1, 3) and (0, 1).
      const int32_t prev = i == 0 ? -1 : _list_info_desc[i - 1]->complete_count();
      UIPracticeModeInfo_slot* slot = _list_info_slot[i];
      slot->UpdatePreveCompleteCount();
      slot->SetStarCheck(cur, prev);
      if (slot->base_product()) {
        _noti_active = true;
        // The effect belongs to the stage being opened, which is the next slot. A hidden slot is
        // left over from another league and is not a target.
        if (i + 1 < _list_info_slot.size() && _list_info_slot[i + 1]->gameObject()->activeSelf()) {
          _product_slot = _list_info_slot[i + 1];
        }
      } else if (slot != _product_slot) {
        // Not run for the slot that the previous round chose as the unlock target.
        slot->NotiCheck();
      }
      // If several slots report a new star, the last one becomes the target.
      if (slot->star_product()) _star_product_targer = slot;
    }
  } else {
    engine::Log("_list_info_slot.Count != _list_info_desc.Count");
  }
  if (PracticeHooks::Get().hub_update_clear_count) PracticeHooks::Get().hub_update_clear_count();
  const PracticeRules::StarTotals totals = Totals();
  // A special stage needs more than the stage before it, so its unlock effect is dropped until the
  // star totals open it.
  if (_product_slot != nullptr && _product_slot->IsSpecial() && !totals.SpecialOpen()) {
    _product_slot = nullptr;
  } else if (desc_check && _product_slot == nullptr && before < current_league_normal_star() && totals.SpecialOpen()) {
    // The normal stars have just been completed, so the first shown special stage is unlocked.
    // With 15 normal stars, a sum of 14 before the recount leads here once the special stage is
    // open, while a sum of 15 does not, so the effect is not repeated at later checks.
    for (UIPracticeModeInfo_slot* slot : _list_info_slot) {
      if (!slot->gameObject()->activeSelf() || !slot->IsSpecial()) continue;
      _product_slot = slot;
      slot->SetupMaterial(true);
      break;
    }
  }
  for (UIPracticeModeInfo_desc* desc : _list_info_desc) desc->CheckActiveSpecial();
  // Comes last, when the star target is settled. The unlock effect is not started here, as it
  // follows from an event of the star effect.
  StarGetProduct();
}

void UIPracticeModeInfo::RefreshClearCount() {
  int32_t cleared = 0;
  int32_t recorded = 0;
  if (UserDataManager::is_instance_created()) {
    UserDataManager::instance().single_mode_data_manager().GetSinlgeModeClearCount(cleared, recorded);
  }
  _clear_count = cleared;
  if (txt_clear_count != nullptr) {
    // With 12 cleared and 20 recorded the text is "<size=20>12</size>/20", which sets the first
    // number in its own size.
    txt_clear_count->set_text(
        StringManager::Format("<size=20>{0}</size>/{1}", {std::to_string(cleared), std::to_string(recorded)}));
  }
}

// Tells whether the lobby's button should carry a mark, stopping at the first stage that
// qualifies.
bool UIPracticeModeInfo::NotiActive() {
  // Setup and Hide switch the flag off and ClearCheck switches it on for a newly opened stage, so
  // news already seen is not searched for again.
  if (!_noti_active) return false;
  // Every league's stages, not only the listed one: a pending first level
  // anywhere is news for the lobby's button.
  const PracticeRules::ClearQuery cleared = [this](int32_t league, int32_t stage, int32_t level) {
    return Cleared(league, stage, level);
  };
  for (const auto& [league_id, stages] : _dic_list_reward) {
    for (const auto& [stage_id, rows] : stages) {
      // Stages without a reward row for the normal starting level are passed over.
      const bool first_level_row = std::any_of(rows.begin(), rows.end(), [this](const RefSingleModeRewards* row) {
        return row != nullptr && row->level_id == _config.normal_stage_begin_level;
      });
      if (first_level_row && PracticeRules::ShowsNewStageMark(_config, cleared, true, league_id, stage_id)) return true;
    }
  }
  return false;
}
