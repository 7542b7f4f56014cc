/*
 * Fills two rows of cached cells, hero icons and the selected hero's skins, and keeps track of the
 * selection. InitUserData has to run before Show, because it loads the hero list that Show sorts
 * and lays out. Show, SelectHero and a pressed icon all go through OnClickHero, which has
 * BuildSkinRow refill the skin cells. Cells are matched to data by index and reused, so
 * _shown_skins, not the length of _list_skin_item, tells how many belong to the current row.
 */
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "match/cards/MatchCard.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UISaleItem.h"
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_HeroItem.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select_Item.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr int kHeroCacheType = 0;
constexpr int kSkinCacheType = 0;

bool PortraitExists(const SkinInfo& skin) {
  const auto& check = WardrobeHooks::Get().skin_portrait_exists;
  return check ? check(skin) : !skin.portrait().empty();
}

}  // namespace

UIHeroSkin_Select::UIHeroSkin_Select() = default;
UIHeroSkin_Select::~UIHeroSkin_Select() = default;

// The frame that marks a selection, moved onto the item it marks, behind
// the item's own pictures so it shows as a border.
void UIHeroSkin_Select::MoveSelectFrame(engine::GameObject* frame, engine::Component* item) {
  if (frame == nullptr || item == nullptr) return;
  frame->transform().SetParent(&item->gameObject()->transform(), false);
  frame->transform().SetLocalPosition({0, 0, 0});
  frame->transform().SetSiblingIndex(0);
  frame->SetActive(true);
}


float UIHeroSkin_Select::Now() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? engine->time().time() : 0.0f;
}

void UIHeroSkin_Select::InitSingleton() {
  UISingleton<UIHeroSkin_Select>::InitSingleton();
  gameObject()->SetActive(false);
  // The sources are templates to copy from, so they stay hidden; Show and BuildSkinRow switch the
  // copies on.
  if (hero_item_source != nullptr) hero_item_source->gameObject()->SetActive(false);
  if (skin_item_source != nullptr) skin_item_source->gameObject()->SetActive(false);
  if (skin_sale_item != nullptr) skin_sale_item->Hide();
}

void UIHeroSkin_Select::InitUserData() {
  ClearItems();
  _list_hero = HeroSkinOrder::OfferedHeroes();
}

void UIHeroSkin_Select::ClearItems() {
  RemovePreview();
  // The selection frames sit on pooled items: they come home first.
  for (engine::GameObject* frame : {select_hero_effect, select_skin_effect}) {
    if (frame == nullptr) continue;
    frame->transform().SetParent(&transform(), false);
    frame->SetActive(false);
  }
  for (UIHeroSkin_HeroItem* item : _list_hero_item) GameObjectCache::Delete(&item->gameObject()->transform());
  for (UIHeroSkin_Select_Item* item : _list_skin_item) GameObjectCache::Delete(&item->gameObject()->transform());
  _list_hero_item.clear();
  _list_skin_item.clear();
  _shown_skins = 0;
  // Without this reset OnClickHero would take the same hero, picked again, for a repeat and leave
  // the skin row empty.
  _current_hero = 0;
  _current_skin_item = nullptr;
}

// Makes cells until index i exists, then reuses them: with three cells, index 3 makes one more and
// index 1 makes none. On null, from an unset template or root or a failed Make, Show stops filling
// its row.
UIHeroSkin_HeroItem* UIHeroSkin_Select::HeroItem(size_t i) {
  while (_list_hero_item.size() <= i) {
    if (hero_item_source == nullptr || tr_hero_root == nullptr) return nullptr;
    UIHeroSkin_HeroItem* item = GameObjectCache::Make(*hero_item_source, &tr_hero_root->transform(), kHeroCacheType);
    if (item == nullptr) return nullptr;
    _list_hero_item.push_back(item);
  }
  return _list_hero_item[i];
}

UIHeroSkin_Select_Item* UIHeroSkin_Select::SkinItem(size_t i) {
  while (_list_skin_item.size() <= i) {
    if (skin_item_source == nullptr || tr_skin_root == nullptr) return nullptr;
    UIHeroSkin_Select_Item* item = GameObjectCache::Make(*skin_item_source, &tr_skin_root->transform(), kSkinCacheType);
    if (item == nullptr) return nullptr;
    if (auto* button = item->gameObject()->GetComponent<engine::Button>()) {
      // A cell from the cache may still carry a listener from earlier use; clearing first keeps
      // one press to one OnBtnClick.
      button->RemoveAllListeners();
      button->AddListener([item] { item->OnBtnClick(); });
    }
    _list_skin_item.push_back(item);
  }
  return _list_skin_item[i];
}

void UIHeroSkin_Select::Show() {
  UIBase::Show();
  HeroSkinOrder::SortHeroes(_list_hero);
  for (size_t i = 0; i < _list_hero.size(); ++i) {
    UIHeroSkin_HeroItem* item = HeroItem(i);
    if (item == nullptr) break;
    item->gameObject()->SetActive(true);
    item->Setup(*_list_hero[i], [this, item] { OnClickHero(item); });
    item->SetupSkinNoti();
  }
  // When the first icon is already the current hero this does nothing and the skin row stays;
  // OnClose sets _current_hero to 0 so that the next opening builds it again.
  if (!_list_hero_item.empty()) OnClickHero(_list_hero_item.front());
  UpdateHeroScrollPos(0);
  _next_update_discount_time = Now();
}

// Spreads the heroes evenly over 0 to 1: of five, index 2 gives 2/4 = 0.5 and index 4 gives 1. A
// single hero would divide by zero, so it gets 0.
void UIHeroSkin_Select::UpdateHeroScrollPos(size_t index) {
  const size_t count = _list_hero.size();
  _hero_scroll_pos = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
  if (scroll_rect != nullptr) scroll_rect->set_horizontalNormalizedPosition(std::min(_hero_scroll_pos, 1.0f));
}

void UIHeroSkin_Select::SelectHero(int32_t ref_id) {
  // Stands for not found: with five heroes and five cells it stays 5, which gives 5/4 = 1.25, cut
  // to 1 for the scroll view, its far end.
  size_t index = _list_hero_item.size();
  for (size_t i = 0; i < _list_hero_item.size(); ++i) {
    if (_list_hero_item[i]->ref_id() == ref_id && _list_hero_item[i]->gameObject()->activeSelf()) {
      index = i;
      OnClickHero(_list_hero_item[i]);
      break;
    }
  }
  UpdateHeroScrollPos(index);
}

void UIHeroSkin_Select::SelectSkin(int32_t actor_id, int32_t skin_id) {
  // The hero comes first because picking it refills the row searched below.
  SelectHero(actor_id);
  for (UIHeroSkin_Select_Item* item : shown_skin_items()) {
    if (item->skin_info() != nullptr && item->skin_info()->skin_id() == skin_id) {
      item->OnBtnClick();
      return;
    }
  }
}

void UIHeroSkin_Select::OnClickHero(UIHeroSkin_HeroItem* item) {
  if (item == nullptr || item->ref_id() == _current_hero) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  _current_hero = item->ref_id();
  MoveSelectFrame(select_hero_effect, item);
  BuildSkinRow(_current_hero);
}

// A skin whose portrait is missing is put aside until the catalogue is
// rebuilt; true when it was the one worn (the basic skin goes on instead).
bool UIHeroSkin_Select::CheckPortraits(std::vector<SkinInfo*>& skins) {
  SkinManager_Client& catalogue = SkinManager_Client::instance();
  bool worn_failed = false;
  for (SkinInfo* skin : skins) {
    // The flag keeps a skin that failed once from being handled again at each rebuild of the row.
    if (skin->check_asset_bundle || PortraitExists(*skin)) continue;
    skin->check_asset_bundle = true;
    if (catalogue.SameCurrentSkin(skin)) {
      SkinManager_Client::ChangeBasicSkin(*skin);
      worn_failed = true;
    }
    skin->LoadAssetFailed();
  }
  return worn_failed;
}

void UIHeroSkin_Select::BuildSkinRow(int32_t ref_id) {
  SkinManager_Client& catalogue = SkinManager_Client::instance();
  std::vector<SkinInfo*> skins = catalogue.GetDicActorSkin_List(ref_id);
  if (skins.empty()) return;
  // Has to come before the cells' Setup, which asks the catalogue for each skin's state and must
  // see the change to the basic skin.
  const bool worn_failed = CheckPortraits(skins);
  HeroSkinOrder::SortSkins(skins);
  // Cleared before the loop, not after it, because Setup on the worn skin's cell reports that cell
  // to the tab. A stale pointer would also make OnBtnClick ignore a press on a reused cell that
  // now holds another skin.
  _current_skin_item = nullptr;
  size_t shown = 0;
  for (SkinInfo* skin : skins) {
    // Skipped skins leave no gap: of A, B and C with B inactive, A takes cell 0 and C takes cell
    // 1.
    if (!skin->activation()) continue;
    UIHeroSkin_Select_Item* item = SkinItem(shown);
    if (item == nullptr) break;
    ++shown;
    item->gameObject()->SetActive(true);
    item->Setup(skin);
  }
  _shown_skins = shown;
  // Cells left over from a longer row are hidden but kept: with seven made and four shown, 4 to 6
  // are switched off.
  for (size_t i = shown; i < _list_skin_item.size(); ++i) _list_skin_item[i]->gameObject()->SetActive(false);
  if (worn_failed) {
    if (SkinInfo* basic = catalogue.GetBasicSkinInfo(ref_id); basic != nullptr && UIWardrobe::instance() != nullptr) {
      UIWardrobe::instance()->SkinEquip(*basic, nullptr);
    }
  }
}

std::vector<UIHeroSkin_Select_Item*> UIHeroSkin_Select::shown_skin_items() const {
  const size_t n = std::min(_shown_skins, _list_skin_item.size());
  return {_list_skin_item.begin(), _list_skin_item.begin() + static_cast<std::ptrdiff_t>(n)};
}

void UIHeroSkin_Select::RefreshNotice(int32_t ref_id) {
  for (UIHeroSkin_HeroItem* item : _list_hero_item) {
    if (item->ref_id() == ref_id) {
      item->SetupSkinNoti();
      return;
    }
  }
}

// Asks the hero list, not the icons, so it can answer before Show has made a cell. Heroes the
// player lacks do not count.
bool UIHeroSkin_Select::CheckTapNewNoti() const {
  const SkinManager_Client& catalogue = SkinManager_Client::instance();
  return std::any_of(_list_hero.begin(), _list_hero.end(), [&catalogue](const RefActor* hero) {
    return HeroSkinOrder::OwnsHero(hero->id) && catalogue.CheckHeroNoti(hero->id);
  });
}

void UIHeroSkin_Select::OnClose() {
  _current_hero = 0;
  _ingame_root_show_time = 0.0f;
  RemovePreview();
  if (outgame_skin != nullptr) outgame_skin->RemoveSkinItem();
  UIBase::Hide();
}
