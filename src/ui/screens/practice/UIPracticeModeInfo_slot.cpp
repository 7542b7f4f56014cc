/*
 * Shows one practice stage and keeps its stars, enemy units and grey look in step with the cleared
 * levels. Setup builds the parts, SetupPreveCompleteCount sets the count already shown, and
 * SetStarCheck compares a newer count with it. When that yields a new star, the drawing is put off
 * until the animation events reach OnAnimationProcess, which updates the slot and passes control
 * back to the screen. The lock state covers the graphics, the units' touch and the flag behind
 * desc_show().
 */
#include "ui/screens/practice/UIPracticeModeInfo_slot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/singlemode/RefSingleModeStageInfo.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "userdata/cards/CardItem.h"
#include "ui/screens/practice/PracticeHooks.h"
#include "ui/screens/practice/PracticeLook.h"
#include "ui/screens/practice/UIPracticeModeInfo.h"

namespace {
constexpr int kUnitCacheType = 1;
constexpr int kStarCacheType = 2;
// Reference strings of a stage's goal line.
constexpr int32_t kStageTargetStringType = 401;

UIPracticeModeInfo* Screen() { return UIPracticeModeInfo::instance(); }
}  // namespace

void UIPracticeModeInfo_slot_row_item::Awake() { icon_unit = PartLink::Own(icon_unit, *gameObject()); }

engine::RectTransform* UIPracticeModeInfo_slot_row_item::rt_base() {
  // Looked up on first use and then kept, so repeated calls skip the component search.
  if (_rt_base == nullptr) _rt_base = gameObject()->GetComponent<engine::RectTransform>();
  return _rt_base;
}

// Hides the icon first, so a null card leaves a reused one out of sight. The card is shared, and
// this item keeps it alive until the next Setup.
void UIPracticeModeInfo_slot_row_item::Setup(std::shared_ptr<CardItem> card) {
  gameObject()->SetActive(false);
  _card = std::move(card);
  if (_card == nullptr) return;
  const auto sprite = _card->icon_sprite();
  if (icon_unit != nullptr) icon_unit->set_sprite(sprite != nullptr ? sprite->name : std::string());
  gameObject()->SetActive(true);
}

// Look and touch change together, so takes_touch() matches the lock state last drawn.
void UIPracticeModeInfo_slot_row_item::SetupMaterial(bool locked) {
  PracticeLook::Grey(icon_unit, locked);
  _takes_touch = !locked;
}

void UIPracticeModeInfo_slot::Awake() {
  engine::GameObject& self = *gameObject();
  txt_chapter = PartLink::Own(txt_chapter, self);
  txt_stage_target = PartLink::Own(txt_stage_target, self);
  btn_desc_open = PartLink::Own(btn_desc_open, self);
  tr_noti = PartLink::OwnObject(tr_noti, self);
  source_card = PartLink::Own(source_card, self);
  star_source = PartLink::Own(star_source, self);
  if (card_root != nullptr) card_root = &PartLink::OwnObject(card_root->gameObject(), self)->transform();
  if (star_root != nullptr) star_root = &PartLink::OwnObject(star_root->gameObject(), self)->transform();
  // The loop variables are references to the stored pointers, so each entry is replaced in place.
  // With plain copies the vectors would keep the old pointers, and SetupMaterial would grey those
  // parts instead.
  for (engine::Graphic*& g : child_img) g = PartLink::Own(g, self);
  for (engine::Graphic*& g : child_txt) g = PartLink::Own(g, self);
}

bool UIPracticeModeInfo_slot::IsSpecial() const {
  const UIPracticeModeInfo* screen = Screen();
  return _ref_single_stage != nullptr && screen != nullptr && screen->config().IsSpecial(_ref_single_stage->stage_id);
}

// The stage is kept by address and must outlive the slot's use of it. It is stored before
// SetupUnits, which dereferences it without a test.
void UIPracticeModeInfo_slot::Setup(const RefSingleModeStageInfo& stage) {
  _ref_single_stage = &stage;
  if (tr_noti != nullptr) tr_noti->SetActive(false);
  if (star_source != nullptr) star_source->gameObject()->SetActive(false);
  if (source_card != nullptr) source_card->gameObject()->SetActive(false);
  const UIPracticeModeInfo* screen = Screen();
  if (txt_chapter != nullptr) {
    // The special title goes to the stage whose id equals the first special id, not to whatever
    // IsSpecial() accepts. If that id were 11, stage 11 would get it and stage 12 a numbered
    // title.
    const bool special = screen != nullptr && stage.stage_id == screen->config().special_stage_begin_id;
    txt_chapter->set_text(special ? StringManager::FindUIString("MODE_PRACTICE_STAGE_SPECIAL")
                                  : StringManager::FormatUIString("MODE_PRACTICE_STAGE_TITLE", {std::to_string(stage.stage_id)}));
  }
  if (txt_stage_target != nullptr) txt_stage_target->set_text(StringManager::FindString(kStageTargetStringType, stage.stage_id));
  SetupUnits();
  // Stars go back to the cache and are made anew, unlike the units, which are reused in place. The
  // list is cleared before the early return below, so no pointer to a returned star stays behind.
  for (engine::Image* star : _icon_stars) GameObjectCache::Delete(engine::Ref<engine::Transform>(&star->transform()));
  _icon_stars.clear();
  if (star_source == nullptr || star_root == nullptr || screen == nullptr) return;
  // One star per level counted by the screen. They are only created here; RefreshStar gives them
  // their lit or unlit sprite.
  const int32_t stars = screen->GetStageStarCount(stage.league_id, stage.stage_id);
  for (int32_t i = 0; i < stars; ++i) {
    engine::Image* star = GameObjectCache::Make(*star_source, star_root, kStarCacheType);
    star->gameObject()->SetActive(true);
    _icon_stars.push_back(star);
  }
}

void UIPracticeModeInfo_slot::SetupUnits() {
  _list_ref_id = PracticeRules::StageUnits(*_ref_single_stage);
  // One configured level applies to every unit of the stage.
  const auto level = static_cast<int32_t>(RefMatchConfig::GetValue("singlemode.card_level"));
  for (size_t i = 0; i < _list_ref_id.size(); ++i) {
    if (i == _list_row_item.size()) {
      if (source_card == nullptr || card_root == nullptr) break;
      _list_row_item.push_back(GameObjectCache::Make(*source_card, card_root, kUnitCacheType));
    }
    _list_row_item[i]->Setup(std::make_shared<CardItem>(_list_ref_id[i], level));
    if (UIPracticeModeInfo* screen = Screen()) screen->RegisterPickItem(_list_row_item[i]);
  }
  // Unit icons are kept for reuse: a slot that held five units and now fields three hides items 3
  // and 4.
  for (size_t i = _list_ref_id.size(); i < _list_row_item.size(); ++i) _list_row_item[i]->gameObject()->SetActive(false);
}

// Sets both counts alike, so there is no difference to celebrate yet. From 2 and 2, a later
// SetStarCheck with 3 compares 2 against 3. The older count stays put until this or
// UpdatePreveCompleteCount moves it.
void UIPracticeModeInfo_slot::SetupPreveCompleteCount(int32_t count) {
  _complete_count = count;
  _pre_complete_count = count;
}

void UIPracticeModeInfo_slot::ProductCheck() {
  const PracticeRules::Product p = PracticeRules::CheckProduct(_pre_complete_count, _complete_count, !IsSpecial());
  _star_product = p.star;
  _base_product = p.base;
}

// The new count must be stored before ProductCheck, which compares it with the older one. The
// second argument affects only the lock of a normal stage.
void UIPracticeModeInfo_slot::SetStarCheck(int32_t cur, int32_t prev) {
  if (tr_noti != nullptr) tr_noti->SetActive(false);
  _complete_count = cur;
  ProductCheck();
  // A new star is drawn when the star effect reaches it.
  if (!_star_product) RefreshStar();
  UIPracticeModeInfo* screen = Screen();
  // The slot the screen is presenting keeps its present look; its unlocking is drawn by animation
  // event 0.
  if (screen == nullptr || screen->product_slot() == this) return;
  if (!IsSpecial() && prev >= 0) {
    // For a normal stage, 0 locks, 1 or more opens, and a negative value leaves the lock alone. A
    // special stage ignores the value and follows the totals.
    SetupMaterial(prev < 1);
  } else if (IsSpecial()) {
    SetupMaterial(!screen->Totals().SpecialOpen());
  }
}

void UIPracticeModeInfo_slot::RefreshStar() {
  UIPracticeModeInfo* screen = Screen();
  for (size_t i = 0; i < _icon_stars.size(); ++i) {
    const bool lit = static_cast<int32_t>(i) < _complete_count;
    // The screen's first sprite is the lit star and the second the unlit one. A count of 2 on
    // three stars lights 0 and 1 and leaves 2 unlit; unless exactly two sprites are set, nothing
    // changes.
    if (screen != nullptr && screen->icons_clear.size() == 2) _icon_stars[i]->set_sprite(screen->icons_clear[lit ? 0 : 1]);
  }
}

engine::Transform* UIPracticeModeInfo_slot::GetTargetStar() const {
  // The newest lit star: the last of the first `_complete_count`.
  if (_complete_count < 1 || static_cast<size_t>(_complete_count) > _icon_stars.size()) return nullptr;
  // A count of 2 gives index 1. The guard has ruled out 0, so the subtraction cannot wrap around.
  return &_icon_stars[static_cast<size_t>(_complete_count) - 1]->transform();
}

// Sets the whole lock state at once, including the desc_show() flag and the touch of each unit,
// hidden ones too.
void UIPracticeModeInfo_slot::SetupMaterial(bool locked) {
  _desc_show = !locked;
  for (engine::Graphic* g : child_img) PracticeLook::Grey(g, locked);
  for (engine::Graphic* g : child_txt) PracticeLook::Grey(g, locked);
  for (UIPracticeModeInfo_slot_row_item* unit : _list_row_item) unit->SetupMaterial(locked);
}

void UIPracticeModeInfo_slot::NotiCheck() {
  UIPracticeModeInfo* screen = Screen();
  if (tr_noti == nullptr || screen == nullptr || _ref_single_stage == nullptr) return;
  const auto cleared = [screen](int32_t l, int32_t s, int32_t v) { return screen->Cleared(l, s, v); };
  tr_noti->SetActive(PracticeRules::ShowsNewStageMark(screen->config(), cleared, screen->noti_active(),
                                                      _ref_single_stage->league_id, _ref_single_stage->stage_id));
}

void UIPracticeModeInfo_slot::InActiveNoti() {
  if (tr_noti != nullptr) tr_noti->SetActive(false);
  if (PracticeHooks::Get().refresh_mode_button) PracticeHooks::Get().refresh_mode_button();
}

void UIPracticeModeInfo_slot::OnAnimationProcess(int event) {
  UIPracticeModeInfo* screen = Screen();
  if (screen == nullptr) return;
  switch (event) {
    case 0:
      SetupMaterial(false);
      // NotiCheck reads the screen's noti_active, so it has to run before the flag is cleared on
      // the next line; the other way round the rule would be given false.
      NotiCheck();
      screen->set_noti_active(false);
      if (PracticeHooks::Get().refresh_mode_button) PracticeHooks::Get().refresh_mode_button();
      break;
    case 1: screen->RemoveProductSlot(); break;
    case 5:
      // Draws the star that SetStarCheck held back, before the screen goes on with BaseGetProduct.
      RefreshStar();
      screen->BaseGetProduct();
      break;
    case 6:
      if (screen->tr_effect_star != nullptr) screen->tr_effect_star->SetActive(false);
      screen->RefreshClearCount();
      screen->UpdateGaugeGrid();
      break;
    default: break;
  }
}

void UIPracticeModeInfo_slot::SetupClickEvent(std::function<void()> action) {
  // An empty action or a missing button keeps the former listener. Otherwise the old one is
  // replaced, so repeated setup does not run several actions on one tap.
  if (!action || btn_desc_open == nullptr) return;
  btn_desc_open->RemoveAllListeners();
  btn_desc_open->AddListener(std::move(action));
}

// Returns 0 when no stage has been set up.
int32_t UIPracticeModeInfo_slot::GetDeckID(int index) const {
  return _ref_single_stage != nullptr ? PracticeRules::DeckId(*_ref_single_stage, index) : 0;
}
