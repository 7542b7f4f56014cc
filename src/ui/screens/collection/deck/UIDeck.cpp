/*
 * Runs the card collection screen: which cards it lists, which tab is open, what its badges count
 * and when it is drawn again. InitUserData reads the coming-soon and early-access ids,
 * GetRefActorList builds the shared list of actor rows from them, and the badges walk that list.
 * Update compares change counters with those of the last draw and redraws rows and badges only
 * when one has moved, so a screen held by the update lock catches up once it is released. The id
 * lists and the actor list are static and shared, while tab, selection and counters belong to the
 * screen object.
 */
#include "ui/screens/collection/deck/UIDeck.h"

#include <algorithm>
#include <charconv>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/screens/collection/result/ResultHooks.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/config/RefClientConfig.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck_Desc.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow.h"
#include "ui/screens/collection/deck/UIDeck_SlotRow_Item.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "userdata/LocalPref.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kTypeBuilding = 1;
constexpr int32_t kTypeHero = 3;
constexpr int32_t kTypeSpell = 4;
constexpr int32_t kTypeArtifact = 6;
constexpr int32_t kTypeRandom = 100;
// A row with this league enters the actor list only through the coming-soon or early-access ids.
constexpr int32_t kLeagueNotListed = 99;

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The castle's own cards and the blacksmith are collected only in early access.
bool IsCastleCard(int32_t id) { return (id >= 1 && id <= 5) || id == 704 || id == 10000; }

// Hooks are optional: one that nobody has set is passed over, since calling an empty std::function
// throws.
void RunBool(const std::function<void(bool)>& hook, bool b) {
  if (hook) hook(b);
}

}  // namespace

// Recolours every label, so the one lit before goes dark in the same pass. A filter_type outside
// the array lights none.
void UIDeck_Tab::SetTab(int filter_type) {
  for (size_t i = 0; i < tab_texts.size(); ++i) {
    if (tab_texts[i] != nullptr) tab_texts[i]->set_color(static_cast<int>(i) == filter_type ? color_on : color_off);
  }
}

// Draws the stored values without changing them. At a count of 0 the badge is hidden and its text
// keeps the old number, which is written anew before the badge shows again.
void UIDeck::TabNoties::Refresh() {
  CollectionLook::Show(new_noty, new_gain);
  CollectionLook::Show(count_noty, levelupable_count > 0);
  if (levelupable_count > 0 && count_noty_value != nullptr) count_noty_value->set_text(std::to_string(levelupable_count));
}

void UIDeck::TabNoties::Set(bool containNew, int countOfNoty) {
  new_gain = containNew;
  levelupable_count = countOfNoty;
  Refresh();
}

UIDeck::UIDeck() = default;
UIDeck::~UIDeck() = default;
// A copy shows the same tabs; its rows and random cards are its own.
UIDeck::UIDeck(const UIDeck& other)
    : UISingleton<UIDeck>(other),
      content_root(other.content_root),
      tab(other.tab),
      tab_noties(other.tab_noties),
      row_item_source(other.row_item_source),
      desc_source(other.desc_source),
      img_obtain_noti(other.img_obtain_noti),
      tr_tooltip(other.tr_tooltip),
      eff_upgrade(other.eff_upgrade),
      animations(other.animations),
      scroll_view(other.scroll_view) {}

void UIDeck::InitSingleton() {
  UISingleton<UIDeck>::InitSingleton();
  gameObject()->SetActive(false);
  if (row_item_source != nullptr) row_item_source->gameObject()->SetActive(false);
  if (desc_source != nullptr) desc_source->gameObject()->SetActive(false);
  CollectionLook::Show(tr_tooltip, false);
  current_slotitem_ = nullptr;
  current_desc_ = nullptr;
  _card_item_my_castle = std::make_shared<CardItem>(1, 1);
  _card_item_my_castle->card_state = CardItem::kSeen;
  filter_type_ = kFilterTier1;
  FitTallScreen();
}

// The ratio is width over height: 1080 by 1920 gives 0.5625 and changes nothing, 1080 by 2400
// gives 0.45 and counts as tall. The panels' end positions are added to, not set, so this must run
// once per screen object; a second run would shift them by another 40.
void UIDeck::FitTallScreen() {
  const engine::Screen& screen = engine().screen();
  if (screen.height <= 0 || static_cast<float>(screen.width) / static_cast<float>(screen.height) >= kTallScreenRatio) return;
  if (scroll_view != nullptr) {
    // A scroll view without a viewport of its own is resized through its own rectangle. The width
    // is kept.
    engine::RectTransform* view = scroll_view->viewport != nullptr ? scroll_view->viewport
                                                                   : scroll_view->gameObject()->GetComponent<engine::RectTransform>();
    if (view != nullptr) view->SetSize({view->size().x, kTallViewportHeight});
  }
  for (ShowAnimation* ani : animations) {
    if (ani != nullptr) ani->end_local_pos.y += kTallPanelDrop;
  }
}

void UIDeck::InitUserData() {
  // Both id lists are read only while empty, so calling this again adds no duplicates. New values
  // are taken up only after ResetLists.
  if (_actor_coming_soon.empty()) {
    const std::string text = RefClientConfig::GetString("new_card");
    size_t start = 0;
    // The bound includes text.size() so that the last item, which no comma follows, is read too;
    // start then becomes size + 1 and ends the loop. For "12,,x7,30" the list gets 12 and 30: the
    // empty item fails end > start, and "x7" fails to parse.
    while (start <= text.size()) {
      size_t end = text.find(',', start);
      if (end == std::string::npos) end = text.size();
      int32_t id = 0;
      // from_chars skips no blanks, so an item with a space beside its number is dropped.
      // Comparing ptr with the item's end rejects text such as "12a", which parses only in part.
      const auto [ptr, error] = std::from_chars(text.data() + start, text.data() + end, id);
      // An item that is no whole number is skipped.
      if (end > start && error == std::errc() && ptr == text.data() + end) _actor_coming_soon.push_back(id);
      start = end + 1;
    }
  }
  if (_actor_early_access.empty()) {
    for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
      const auto id = static_cast<int32_t>(RefMatchConfig::GetValue(key));
      // A value of 0 means the key names no card.
      if (id != 0) _actor_early_access.push_back(id);
    }
  }
  _early_access_unlock_level = static_cast<int32_t>(RefMatchConfig::GetValue(Const::MatchConfig_Early_Access_Card_Min_League_ID));
  // Back to the value from before the first draw, so the next CheckAndRefresh draws the screen
  // with the lists just read.
  revision_ = -1;
}

void UIDeck::ResetLists() {
  _actor_list.clear();
  _actor_rows.clear();
  _actor_coming_soon.clear();
  _actor_early_access.clear();
  _early_access_unlock_level = 3;
}

bool UIDeck::Actor_Early_Access(int32_t ref_id) { return Contains(_actor_early_access, ref_id); }

// Returns the listed actor rows by unlock league, then id. The list is kept between calls, so the
// coming-soon and early-access ids must be read before the first one; ids read later do not change
// a list already built. An empty result is not kept: the next call goes through the table again.
const std::vector<const RefActor*>& UIDeck::GetRefActorList() {
  // The list holds the actor rows it points at; a table loaded anew (new
  // reference data) no longer holds the first of them, and the list is
  // made again from the new rows.
  const auto* table = RefDataManager::FindRefDataDic<RefActor>();
  if (!_actor_rows.empty()) {
    const RefDataManager::Row& first = _actor_rows.front();
    bool stale = table == nullptr || table->size() != _actor_table_size;
    if (!stale) {
      // The cast holds because only items that passed the dynamic_cast below are stored. Comparing
      // the pointers, not the ids, tells a reloaded row from the old one with the same id.
      auto it = table->find(static_cast<const RefActor*>(first.get())->id);
      stale = it == table->end() || it->second != first;
    }
    if (stale) {
      _actor_list.clear();
      _actor_rows.clear();
    }
  }
  if (!_actor_list.empty() || table == nullptr) return _actor_list;
  _actor_table_size = table->size();
  for (const auto& [id, item] : *table) {
    const auto* row = dynamic_cast<const RefActor*>(item.get());
    if (row == nullptr) continue;
    bool taken = false;
    // Castle cards are tested first, so neither their league nor the coming-soon list can let them
    // in.
    if (IsCastleCard(row->id)) {
      taken = Actor_Early_Access(row->id);
    } else if (row->unlock_league_ref_id != kLeagueNotListed || Contains(_actor_coming_soon, row->id)) {
      taken = true;
    } else {
      taken = Actor_Early_Access(row->id);
    }
    if (taken) {
      _actor_list.push_back(row);
      // This shared pointer keeps alive the row that the raw pointer in _actor_list refers to, so
      // both lists must be filled and cleared together. Only _actor_list is sorted below, so the
      // same index in the two need not mean the same row.
      _actor_rows.push_back(item);
    }
  }
  std::stable_sort(_actor_list.begin(), _actor_list.end(), [](const RefActor* a, const RefActor* b) {
    if (a->unlock_league_ref_id != b->unlock_league_ref_id) return a->unlock_league_ref_id < b->unlock_league_ref_id;
    return a->id < b->id;
  });
  return _actor_list;
}

void UIDeck::Show() {
  RunBool(CardViewHooks::Get().castle_backdrop, true);
  gameObject()->SetActive(true);
  UIBase::Show();
  CollectionLook::Sound(Const::UISound_Deck);
  // The result is not needed here; the call builds or renews the list before the rows are filled.
  GetRefActorList();
  // Missing player data or a missing tutorial counts as not completed, which opens the first tier
  // tab instead of the heroes.
  const bool tutorial_done = UserDataManager::is_instance_created() && UserDataManager::instance().tutorial() != nullptr &&
                             UserDataManager::instance().tutorial()->is_all_quest_completed();
  filter_type_ = tutorial_done ? kFilterHero : kFilterTier1;
  tab.SetTab(filter_type_);
  UpdateSlotRows();
  RefreshDeckNoties();
  RefreshNewCardNoti();
}

void UIDeck::Hide() {
  // The lock and the tooltip are cleared even when the screen is already off; the backdrop, top
  // bar and side menu are touched only if it was showing.
  LockShowAnimation(false);
  if (gameObject()->activeSelf()) {
    RunBool(CardViewHooks::Get().castle_backdrop, false);
    UIBase::Hide();
    ResultHooks& bar = ResultHooks::Get();
    if (ResultHooks::Ask(bar.account_locked)) ResultHooks::Run(bar.account_unlock_update);
    // The side menu comes back as the screen's own slide-out ends.
    if (show_animation == nullptr || show_animation->show_state != ShowAnimation::ShowState::Close) {
      const float delay = show_animation != nullptr ? show_animation->close_duration : 0.0f;
      const CardViewHooks& hooks = CardViewHooks::Get();
      // The delayed hook is preferred. With only the plain one set, the menu comes back at once.
      if (hooks.side_menu_after) {
        hooks.side_menu_after(delay);
      } else {
        RunBool(hooks.side_menu, true);
      }
    }
  }
  CollectionLook::Show(tr_tooltip, false);
}

void UIDeck::PushTurnOn() {
  if (!gameObject()->activeSelf()) return;
  // Set before the base class turns the screen on, so the lock is already in place during that
  // call. Hide lifts it again.
  LockShowAnimation(true);
  UIBase::PushTurnOn();
}

void UIDeck::LockShowAnimation(bool lock_ani) {
  if (show_animation != nullptr) show_animation->lock_appear = lock_ani;
  for (ShowAnimation* ani : animations) {
    if (ani != nullptr) ani->lock_appear = lock_ani;
  }
}

void UIDeck::SetUpdateLock(bool b) {
  _update_lock = b;
  ResultHooks& bar = ResultHooks::Get();
  if (b) {
    if (bar.account_lock_update) bar.account_lock_update(true);
    return;
  }
  // The screen's own lock is off by now, but the bar may stay held: with 120 on its gauge and 150
  // castle experience nothing happens here, and a later call with false has to find the two equal.
  if (!UserDataManager::is_instance_created() || !bar.account_view_exp) return;
  if (bar.account_view_exp() == UserDataManager::instance().castle_exp() && bar.account_lock_update) {
    bar.account_lock_update(false);
  }
}

void UIDeck::SetTutorialLock(bool b) {
  if (scroll_view != nullptr) scroll_view->set_enabled(!b);
}

void UIDeck::SetInteractable(engine::Component* c, bool enable) {
  if (c == nullptr) return;
  if (auto* group = c->gameObject()->GetComponent<engine::CanvasGroup>()) group->set_interactable(enable);
}

void UIDeck::OnEnable() {
  for (UIDeck_SlotRow* row : row_list_) row->OnEdgeAni();
}

void UIDeck::Update() { CheckAndRefresh(); }

void UIDeck::CheckAndRefresh() {
  if (_update_lock || !UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  if (data.game_data() == nullptr) return;
  // Before the first draw there is no held game data or summary revision, so both flags are true
  // and revision_ alone decides. After that, a change in any of the three counters is enough.
  const bool same_data = _game_data == nullptr || _game_data->revision() == _game_data_revision;
  const bool same_summery = !has_summery_ || data.card_summery().revision() == _card_summery_revision;
  if (revision_ == data.revision() && same_data && same_summery) return;
  revision_ = data.revision();
  tab.SetTab(filter_type_);
  // The game data is held so that its own revision can be compared next time, even if the
  // manager's counter has not moved.
  _game_data = data.game_data();
  _game_data_revision = _game_data->revision();
  RefreshCardSummery();
  if (_card_item_my_castle == nullptr) _card_item_my_castle = std::make_shared<CardItem>(1, 1);
  _card_item_my_castle->ref_id = 1;
  _card_item_my_castle->level = data.castle_level();
  UpdateSlotRows();
  RefreshDeckNoties();
}

void UIDeck::RefreshCardSummery() {
  if (!UserDataManager::is_instance_created()) return;
  has_summery_ = true;
  _card_summery_revision = UserDataManager::instance().card_summery().revision();
}

void UIDeck::RefreshNewCardNoti() {
  if (img_obtain_noti == nullptr || !UserDataManager::is_instance_created()) return;
  const int32_t seen = LocalPref::getInt(Const::PrefID_Card_ObtainInfo, 0);
  // With 4 stored and a castle at level 5 the mark shows; once 5 is stored it goes. Nothing stored
  // counts as 0.
  img_obtain_noti->gameObject()->SetActive(seen < UserDataManager::instance().castle_level());
}

void UIDeck::OnTab(int filter_type) {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  // A touch on the open tab still sounds but does not fill the rows again.
  if (filter_type == filter_type_) return;
  filter_type_ = filter_type;
  tab.SetTab(filter_type_);
  UpdateSlotRows();
}

void UIDeck::OnBtnClose() {
  if (CardViewHooks::TutorialRemains()) return;
  CollectionLook::Sound(Const::UISound_Default_Touch03);
  Hide();
}

void UIDeck::OnBtnCardCrafting() {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  if (current_slotitem_ == nullptr || current_slotitem_->card_item() == nullptr) return;
  if (const auto& open = CardViewHooks::Get().card_crafting) open(current_slotitem_->card_item()->ref_id);
}

void UIDeck::OnBtnTooltip() {
  if (tr_tooltip != nullptr) tr_tooltip->SetActive(!tr_tooltip->activeSelf());
}

// Gives the tab index whose badge a card counts for. Heroes go to their own tab whatever their
// tier; tiers 1 to 3 become tabs 2 to 4. The answer -1 means no tab, and callers must test for it
// before indexing.
int UIDeck::TabOf(const CardItem& card) const {
  const RefActor* row = card.ref_data();
  if (row == nullptr) return -1;
  if (row->type == kTypeHero) return kFilterHero;
  if (row->tier >= 1 && row->tier <= 3) return row->tier + 1;
  return -1;
}

void UIDeck::RefreshDeckNoties() {
  for (TabNoties& t : tab_noties) t.Set(false, 0);
  if (!UserDataManager::is_instance_created()) return;
  UserDataManager& data = UserDataManager::instance();
  const int64_t gold = data.game_data() != nullptr ? data.game_data()->gold : 0;
  for (const RefActor* row : GetRefActorList()) {
    std::shared_ptr<CardItem> card = data.FindCard(row->id);
    if (card == nullptr) continue;
    const int tab_index = TabOf(*card);
    if (tab_index < 0) continue;
    TabNoties& t = tab_noties[static_cast<size_t>(tab_index)];
    // Each card is measured against the full gold, not what earlier ones would leave: with 100
    // gold, two cards costing 80 each both count.
    if (!card->is_max_level() && card->count >= card->upgrade_card_cost() && gold >= card->upgrade_gold_cost()) {
      ++t.levelupable_count;
    }
    if (card->card_state == CardItem::kNew) t.new_gain = true;
  }
  totalUpgradable_ = 0;
  for (TabNoties& t : tab_noties) {
    totalUpgradable_ += t.levelupable_count;
    t.Refresh();
  }
}

// Reads the flags as RefreshDeckNoties last left them; it does not look at the cards.
bool UIDeck::IsNew() const {
  return std::any_of(tab_noties.begin(), tab_noties.end(), [](const TabNoties& t) { return t.new_gain; });
}

// The order of the tests matters: a flying hero reads as a hero, because the air flag is looked at
// only after hero, building and spell. A card without a row gets the ground unit text.
std::string UIDeck::GetUnitTypeText(const CardItem& card) {
  const RefActor* row = card.ref_data();
  if (row == nullptr) return StringManager::FindUIString("CARD_TYPE_UNIT_GROUND");
  if (row->type == kTypeHero) return StringManager::FindUIString("CARD_TYPE_HERO");
  if (row->type == kTypeBuilding) return StringManager::FindUIString("CARD_TYPE_BUILDING");
  if (row->type == kTypeSpell) return StringManager::FindUIString("CARD_TYPE_SPELL");
  if (row->is_air_unit) return StringManager::FindUIString("CARD_TYPE_UNIT_AIR");
  if (row->type == kTypeArtifact) return StringManager::FindUIString("CARD_TYPE_UNIT_ARTIFACT");
  return StringManager::FindUIString("CARD_TYPE_UNIT_GROUND");
}

std::string UIDeck::GetTierNRarityText(const CardItem& card) {
  const RefActor* row = card.ref_data();
  if (row == nullptr) return {};
  // Without a tier only rarity 5 has a text; with one, the rarity picks the string and the tier
  // fills it. Tier 2 with rarity 3 gives CARD_RARITY_RARE with "2".
  if (row->tier < 1) return row->rarity == 5 ? StringManager::FindUIString("CARD_RARITY_HERO") : std::string();
  static constexpr const char* kRarity[] = {"CARD_RARITY_COMMON", "CARD_RARITY_UNCOMMON", "CARD_RARITY_RARE",
                                            "CARD_RARITY_LEGENDARY"};
  std::string_view key;
  if (row->type == kTypeRandom) {
    key = "CARD_RARITY_RANDOM";
  } else if (row->rarity >= 1 && row->rarity <= 4) {
    key = kRarity[row->rarity - 1];
  } else {
    return {};
  }
  return StringManager::FormatUIString(key, {std::to_string(row->tier)});
}

std::string UIDeck::GetTierText(const CardItem& card) {
  const int32_t tier = card.tier();
  if (tier < 1) return {};
  return StringManager::FormatUIString("CARD_VALUE_TierN", {std::to_string(tier)});
}
