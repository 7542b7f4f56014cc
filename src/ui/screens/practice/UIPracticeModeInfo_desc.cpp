/*
 * Fills the unfolding panel of a practice stage with one row per level and starts a match from the
 * row that is tapped. The panel sorts the rewards by level, binds each to a reused or new row,
 * then has the rows work out their clear and lock state from the shared UIPracticeModeInfo screen
 * and PracticeRules. A tap goes through the lock test, and for some levels a caution popup, before
 * StartBattle hands league, stage and level to the search hook. Setup has to run before the
 * checks, which walk the lists it fills.
 */
#include "ui/screens/practice/UIPracticeModeInfo_desc.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/util/NumberFormat.h"
#include "net/constants/NetConst.h"
#include "net/http/MsgPackMessage.h"
#include "refdata/constants/Const.h"
#include "refdata/singlemode/RefSingleModeRewards.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/popup/UIPopupRoot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/panels/UIArcodianEffect.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/PracticeLook.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"

namespace {
constexpr int kRowCacheType = 3;
constexpr int32_t kPracticeMatchType = 9;

UIPracticeModeInfo* Screen() { return UIPracticeModeInfo::instance(); }
}  // namespace

void UIPracticeModeInfo_desc_item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_difficulty = PartLink::Own(txt_difficulty, self);
  txt_amount = PartLink::Own(txt_amount, self);
  txt_start = PartLink::Own(txt_start, self);
  icon_reward = PartLink::Own(icon_reward, self);
  img_button = PartLink::Own(img_button, self);
  img_base = PartLink::Own(img_base, self);
  tr_check = PartLink::OwnObject(tr_check, self);
  // The start button calls its own row, not the template's it was copied from.
  if (auto* start = img_button != nullptr ? img_button->gameObject()->GetComponent<engine::Button>() : nullptr) {
    // The listener captures a Ref instead of the bare pointer and tests it at each tap, so a row
    // that can no longer be resolved is skipped and not called.
    engine::Ref<UIPracticeModeInfo_desc_item> me(this);
    start->RemoveAllListeners();
    start->AddListener([me] {
      if (UIPracticeModeInfo_desc_item* row = me.get()) row->OnBtnStart();
    });
  }
}

// Needs both a bound reward and a live screen; without either the row counts as normal.
bool UIPracticeModeInfo_desc_item::IsSpecial() const {
  const UIPracticeModeInfo* screen = Screen();
  return _ref_single_reward != nullptr && screen != nullptr && screen->config().IsSpecial(_ref_single_reward->stage_id);
}

// The row is hidden first and shown again only at the end, so a null reward leaves a reused row
// hidden. The reward is kept by pointer and must outlive its use here. Clear mark and lock are not
// touched: CompleteCheck has to follow.
void UIPracticeModeInfo_desc_item::Setup(const RefSingleModeRewards* reward) {
  gameObject()->SetActive(false);
  _ref_single_reward = reward;
  if (reward == nullptr) return;
  const std::string_view difficulty = PracticeRules::DifficultyName(reward->level_id);
  if (txt_difficulty != nullptr) {
    // A level without a difficulty name hides the label, since a reused row could still carry the
    // text of its former level.
    txt_difficulty->gameObject()->SetActive(!difficulty.empty());
    if (!difficulty.empty()) txt_difficulty->set_text(StringManager::FindUIString(difficulty));
  }
  if (icon_reward != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    const auto sprite = icons != nullptr ? icons->GetPaymentIcon(reward->reward_type_0, false) : nullptr;
    icon_reward->set_sprite(sprite != nullptr ? sprite->name : std::string());
  }
  if (txt_amount != nullptr) txt_amount->set_text(NumberFormat::Format(static_cast<double>(reward->reward_amount_0), "N0"));
  gameObject()->SetActive(true);
}

// The grey look is more than decoration: OnBtnStart reads it back from img_button to decide
// whether a normal row is locked. Leaving the button out of this list would break that test.
void UIPracticeModeInfo_desc_item::SetLocked(bool locked) {
  for (engine::Graphic* g : {static_cast<engine::Graphic*>(icon_reward), static_cast<engine::Graphic*>(img_base),
                             static_cast<engine::Graphic*>(img_button), static_cast<engine::Graphic*>(txt_start),
                             static_cast<engine::Graphic*>(txt_difficulty), static_cast<engine::Graphic*>(txt_amount)}) {
    PracticeLook::Grey(g, locked);
  }
}

// Returns whether this level is cleared, which is separate from whether it is open. Without a
// reward or screen it returns false and leaves the mark and the lock as they were.
bool UIPracticeModeInfo_desc_item::CompleteCheck() {
  UIPracticeModeInfo* screen = Screen();
  if (_ref_single_reward == nullptr || screen == nullptr) return false;
  const RefSingleModeRewards& r = *_ref_single_reward;
  _complete = screen->Cleared(r.league_id, r.stage_id, r.level_id);
  if (tr_check != nullptr) tr_check->SetActive(_complete);
  _pre_level_complete = screen->Cleared(r.league_id, r.stage_id, r.level_id - 1);
  _pre_stage_complete = screen->Cleared(r.league_id, r.stage_id - 1, screen->config().normal_stage_begin_level);
  // The open rule looks up clears through this callback, so it works from the same records as the
  // clear mark above.
  const auto cleared = [screen](int32_t l, int32_t s, int32_t v) { return screen->Cleared(l, s, v); };
  const bool open = PracticeRules::IsLevelOpen(screen->config(), cleared, screen->Totals(), r.league_id, r.stage_id, r.level_id);
  if (IsSpecial() && !open) _pre_stage_complete = false;
  SetLocked(!open);
  return _complete;
}

// Can only unlock: while the special stages are closed, the row keeps the look CompleteCheck gave
// it. There is no test for a special row here, so the caller has to filter, as the panel's
// CheckActiveSpecial does.
void UIPracticeModeInfo_desc_item::CheckActiveSpecial() {
  UIPracticeModeInfo* screen = Screen();
  if (screen != nullptr && screen->Totals().SpecialOpen()) SetLocked(false);
}

void UIPracticeModeInfo_desc_item::OnBtnStart() {
  if (_ref_single_reward == nullptr) return;
  UIPracticeModeInfo* screen = Screen();
  if (screen == nullptr) return;
  const int32_t level = _ref_single_reward->level_id;
  const bool special = IsSpecial();
  // A special row asks the totals afresh at each tap, whatever its button looks like. A normal row
  // relies on the grey set by the last CompleteCheck, so that pass must have run for the current
  // clears.
  const bool locked = special ? !screen->Totals().SpecialOpen() : PracticeLook::IsGrey(img_button);
  if (locked) {
    const std::string_view notice = PracticeRules::LockedNotice(special, level);
    UIInform* inform = UIInform::instance();
    // A locked tap ends here in any case; the notice is dropped when the rules name no text for
    // this level or no UIInform exists.
    if (!notice.empty() && inform != nullptr) inform->Single(1, StringManager::FindUIString(notice));
    return;
  }
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  // Only Korean players starting level 3 or 4 are asked first, with the first text for 3 and the
  // second for 4. If there is no popup root, the match starts without the question.
  if (StringManager::cur_language_type() == StringManager::KO && (level == 3 || level == 4)) {
    UIPopupRoot* popups = UIPopupRoot::instance();
    if (popups != nullptr) {
      // The caution comes up over a still screen: every running motion ends.
      engine::Tweens::cancelAll();
      // The answer comes later than this call, so the handler holds a Ref and checks that the row
      // can still be reached.
      engine::Ref<UIPracticeModeInfo_desc_item> self(this);
      popups->SpawnPopup(UIPopupRoot::BuiltInType::YesNo, StringManager::FindUIString("MODE_PRACTIC_CAUTION_TITLE"),
                         StringManager::FindUIString(level == 3 ? "MODE_PRACTIC_CAUTION_DESC_1" : "MODE_PRACTIC_CAUTION_DESC_2"),
                         [self](UIPopup&) {
                           if (UIPracticeModeInfo_desc_item* row = self.get()) row->StartBattle();
                         },
                         {});
      return;
    }
  }
  StartBattle();
}

// Reached straight from the tap or later from the popup's answer, so reward and screen are tested
// again. The lock is not, which makes OnBtnStart the place that guards it.
void UIPracticeModeInfo_desc_item::StartBattle() {
  UIPracticeModeInfo* screen = Screen();
  if (_ref_single_reward == nullptr || screen == nullptr) return;
  const RefSingleModeRewards& r = *_ref_single_reward;
  if (screen->background != nullptr) screen->background->SetDontDisable();
  auto params = std::make_shared<MsgPackMessage>();
  params->put(NetConst::Message_LeagueID, MsgPackValue(r.league_id));
  params->put(NetConst::Message_StageID, MsgPackValue(r.stage_id));
  params->put(NetConst::Message_StageLevel, MsgPackValue(r.level_id));
  // The chosen level and the slot are both set before the search hook runs, so anything that reads
  // them from the screen during the hook finds the stage being started. RemoveSelect comes after
  // it for the same reason.
  screen->SetSelectedInfo(r.league_id, r.stage_id, r.level_id);
  // The match intro shows the units of the stage being started, not of the
  // slot touched last.
  screen->OnSelectItem(screen->SlotOfStage(r.stage_id));
  if (PracticeHooks::Get().start_search) PracticeHooks::Get().start_search(kPracticeMatchType, 0, params);
  screen->RemoveSelect();
}

void UIPracticeModeInfo_desc::Awake() {
  engine::GameObject& self = *gameObject();
  desc_source = PartLink::Own(desc_source, self);
  ae = PartLink::Own(ae, self);
  // The root is swapped for this panel's own before Setup parents any rows to it; otherwise the
  // rows would be made under the root the pointer was copied with.
  if (content_root != nullptr) content_root = &PartLink::OwnObject(content_root->gameObject(), self)->transform();
}

// A null or empty list returns early: earlier rows, counts and height stay as they were and the
// panel is not shown. Only the pointers are copied, so the reference data must outlive the panel's
// use of it.
void UIPracticeModeInfo_desc::Setup(const std::vector<const RefSingleModeRewards*>* rewards) {
  if (desc_source != nullptr) desc_source->gameObject()->SetActive(false);
  if (rewards == nullptr || rewards->empty()) return;
  _list_single_reward = *rewards;
  // Row order is level order: levels 3, 1, 2 become 1, 2, 3, and equal levels keep their incoming
  // order. The comparison reads through both pointers, so the list must not contain nulls.
  std::stable_sort(_list_single_reward.begin(), _list_single_reward.end(),
                   [](const RefSingleModeRewards* a, const RefSingleModeRewards* b) { return a->level_id < b->level_id; });
  for (size_t i = 0; i < _list_single_reward.size(); ++i) {
    // Rows are kept between calls and added one at a time. With two rows and three rewards, i = 2
    // equals the size and a third row is made. Without a template or root the loop stops, leaving
    // fewer rows than rewards.
    if (i == _list_reward_item.size()) {
      if (desc_source == nullptr || content_root == nullptr) break;
      _list_reward_item.push_back(GameObjectCache::Make(*desc_source, content_root, kRowCacheType));
    }
    UIPracticeModeInfo_desc_item* row = _list_reward_item[i];
    if (auto* rect = row->gameObject()->GetComponent<engine::RectTransform>()) {
      // Rows share one column: x stays at the panel's centre.
      rect->SetAnchoredPosition({0.0f, PracticeRules::RowY(static_cast<int>(i))});
    }
    row->Setup(_list_single_reward[i]);
  }
  // Surplus rows are hidden, not released: with five rows and three rewards, rows 3 and 4 go dark
  // and wait for a longer list.
  for (size_t i = _list_single_reward.size(); i < _list_reward_item.size(); ++i) _list_reward_item[i]->gameObject()->SetActive(false);
  // The open height depends on the number of rewards and must be set before Show starts the
  // unfolding.
  if (ae != nullptr) ae->or_height = static_cast<float>(PracticeRules::OpenHeight(static_cast<int>(_list_single_reward.size())));
  CompleteCheck();
  Show();
}

// Counts from zero on each call, so it can be repeated after every match. Three cleared rows of a
// special stage give a total of 3 and a normal count of 0.
int32_t UIPracticeModeInfo_desc::CompleteCheck() {
  _complete_count = 0;
  _normal_complete_count = 0;
  // Bounded by both lists: hidden surplus rows still hold an old reward and must not be counted,
  // and there may be fewer rows than rewards if no template was set.
  for (size_t i = 0; i < _list_single_reward.size() && i < _list_reward_item.size(); ++i) {
    UIPracticeModeInfo_desc_item* row = _list_reward_item[i];
    if (!row->CompleteCheck()) continue;
    ++_complete_count;
    if (!row->IsSpecial()) ++_normal_complete_count;
  }
  return _complete_count;
}

void UIPracticeModeInfo_desc::CheckActiveSpecial() {
  for (UIPracticeModeInfo_desc_item* row : _list_reward_item) {
    if (row->IsSpecial()) row->CheckActiveSpecial();
  }
}

void UIPracticeModeInfo_desc::Show() {
  gameObject()->SetActive(true);
  if (ae != nullptr) ae->Expand(true);
}

// Only folds the panel; the object is not deactivated here, while Show activates it before
// expanding.
void UIPracticeModeInfo_desc::Hide() {
  if (ae != nullptr) ae->Collapse(true);
}
