/*
 * Keeps the list of selectable heroes, shows it as two rows of pooled icons and hands the chosen
 * one to the user data. InitUserData has to fill the lists first; Show then re-sorts them, binds
 * the icons to rows and heroes, and starts from the hero the account already uses. A click runs
 * through OnClickHero to Select, which redraws the portrait and the text, but OnBtnConfirm is what
 * passes the choice to UserDataManager. _early_access_active ties the parts together: Show
 * computes it before sorting, because both the sort order and the icons' Setup depend on it.
 */
#include "ui/screens/collection/heroes/UIChangeHero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/scene/Messages.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "engine/NameHash.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "ui/framework/anim/PopupAnimation.h"
#include "ui/battle/overlays/UIActorTooltip.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/widgets/input/UITouchManager.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/heroes/UIChangeHero_Item.h"
#include "ui/screens/collection/wardrobe/UIHeroSkin_Select.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr int32_t kHeroType = 3;
constexpr int32_t kHiddenLeague = 99;
constexpr int kItemCacheType = 0;
constexpr int kSelectionSoundLimit = 5;

// Lets random sit in the same list as the real hero rows. It is a function-level static because
// _list_hero_list keeps its address; a temporary would leave that pointer dangling.
const RefActor& RandomEntry() {
  static const RefActor random = [] {
    RefActor row;
    row.id = UIChangeHero::kRandom;
    row.icon = "icon_card_hero_random";
    return row;
  }();
  return random;
}

// Null means not owned to the callers. It is also the answer for random and while no user data
// exists, so callers need no check of their own.
std::shared_ptr<CardItem> Card(int32_t id) {
  if (id == UIChangeHero::kRandom || !UserDataManager::is_instance_created()) return nullptr;
  return UserDataManager::instance().FindCard(id);
}

bool Has(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void Play(int32_t sound) {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(sound, 1);
}

// The selection highlight follows the icon; a plain frame is put under it.
void MoveOnto(engine::GameObject* frame, engine::Component* item) {
  if (frame == nullptr || item == nullptr) return;
  if (auto* highlight = frame->GetComponent<UISelectedHeroEffect>()) {
    highlight->Setup(item->transform());
    frame->SetActive(true);
    return;
  }
  frame->transform().SetParent(&item->gameObject()->transform(), false);
  frame->transform().SetLocalPosition({0, 0, 0});
  frame->transform().SetSiblingIndex(0);
  frame->SetActive(true);
}

}  // namespace

UIChangeHero::Hooks& UIChangeHero::hooks() {
  static Hooks hooks;
  return hooks;
}

void UIChangeHero::InitSingleton() {
  UISingleton<UIChangeHero>::InitSingleton();
  gameObject()->SetActive(false);
  if (hero_item_source != nullptr) hero_item_source->gameObject()->SetActive(false);
  for (engine::GameObject* part : {tr_early_access, tr_new_hero, tr_new_noti}) {
    if (part != nullptr) part->SetActive(false);
  }
  if (new_hero_tooltip != nullptr) new_hero_tooltip->gameObject()->SetActive(false);
  if (ps_change_effect != nullptr) ps_change_effect->gameObject()->SetActive(false);
  _select_effect_ani = select_effect != nullptr ? select_effect->GetComponent<PopupAnimation>() : nullptr;
  // The new hero's effect, played by the screen's animator, reports here.
  static const bool registered = [] {
    engine::MessageRegistry::Instance().Register<UIChangeHero, int>("OnAnimationProcess", &UIChangeHero::OnAnimationProcess);
    return true;
  }();
  (void)registered;
}

// Rebuilds the lists for the current account. The early-access ids come first because the hero
// list's filter reads them, and the list of seen heroes starts with what is already owned, so that
// Show announces only heroes gained later.
void UIChangeHero::InitUserData() {
  _list_earlyaccess_hero.clear();
  _list_prev_hero_list.clear();
  _list_hero_list.clear();
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    const auto id = static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(key, 0.0f));
    const RefActor* row = id != 0 ? RefRows::Probe<RefActor>(id) : nullptr;
    if (row != nullptr && row->type == kHeroType && Card(id) == nullptr) _list_earlyaccess_hero.push_back(id);
  }
  _list_hero_list.push_back(&RandomEntry());
  _list_prev_hero_list.push_back(kRandom);
  RefRows::ForEach<RefActor>([this](const RefActor& row) {
    const bool owned = Card(row.id) != nullptr;
    if (owned) _list_prev_hero_list.push_back(row.id);
    if (row.type != kHeroType) return;
    // An owned hero is listed whatever its unlock league is. An unowned one with league 5 is
    // listed; one with league 99 is not, unless it is in the early-access list.
    if (owned || row.unlock_league_ref_id < kHiddenLeague || Has(_list_earlyaccess_hero, row.id)) _list_hero_list.push_back(&row);
  });
  // A new account: no bubble follows an icon of the last one.
  _last_new_hero = nullptr;
  if (new_hero_tooltip != nullptr) new_hero_tooltip->gameObject()->SetActive(false);
}

bool UIChangeHero::CheckActiveEarlyaccess(int32_t ref_id) const {
  return _early_access_active && Has(_list_earlyaccess_hero, ref_id);
}

// Random first; early-access heroes next while active; then the owned
// (bookmarked first), then the others; by sort index, then by id, so equal
// indexes keep one order.
bool UIChangeHero::HeroBefore(const RefActor& x, const RefActor& y) const {
  if (x.id == y.id) return false;
  if (x.id == kRandom || y.id == kRandom) return x.id == kRandom;
  const auto cx = Card(x.id), cy = Card(y.id);
  if (_early_access_active) {
    // The early-access list is built once per account load, so a hero gained since then may still
    // be in it; the card check moves such a hero to the owned group.
    const bool ex = cx == nullptr && Has(_list_earlyaccess_hero, x.id);
    const bool ey = cy == nullptr && Has(_list_earlyaccess_hero, y.id);
    if (ex != ey) return ex;
  }
  if ((cx != nullptr) != (cy != nullptr)) return cx != nullptr;
  // Ownership is equal from here on, so a non-null cx means cy is non-null as well.
  if (cx != nullptr && cx->book_mark != cy->book_mark) return cx->book_mark;
  if (x.sort_index() != y.sort_index()) return x.sort_index() < y.sort_index();
  return x.id < y.id;
}

// Returns the icon at position i, copying the template until the pool is that long. Icons are
// reused between shows and not removed here, so an icon's index matches its hero's place in the
// sorted list. Null means the template or the first row is missing, or the copy failed.
UIChangeHero_Item* UIChangeHero::Item(size_t i) {
  while (_list_hero_item.size() <= i) {
    if (hero_item_source == nullptr || tr_hero_root[0] == nullptr) return nullptr;
    UIChangeHero_Item* item = GameObjectCache::Make(*hero_item_source, &tr_hero_root[0]->transform(), kItemCacheType);
    if (item == nullptr) return nullptr;
    if (auto* button = item->gameObject()->GetComponent<engine::Button>()) {
      button->RemoveAllListeners();
      button->AddListener([this, item] { OnClickHero(item); });
    }
    _list_hero_item.push_back(item);
  }
  return _list_hero_item[i];
}

// The battle screens' actor tooltip hears touch-downs while this screen is
// up (its skill tooltip uses it), and stops when the screen is confirmed.
void UIChangeHero::ListenActorTooltip(bool listen) {
  UIActorTooltip* tooltip = UIActorTooltip::instance();
  if (tooltip == nullptr) return;
  if (listen) {
    UITouchManager::instance().AddObject(UIActorTooltip::kTouchBegan, tooltip->gameObject());
  } else {
    UITouchManager::instance().RemoveObject(UIActorTooltip::kTouchBegan, tooltip->gameObject());
  }
}

// The order matters: first the league flag, then the sort, then the icons, then the selection,
// which is looked up by id among icons already set up. UIBase::Show comes last, so the screen
// appears with its content in place.
void UIChangeHero::Show() {
  if (background != nullptr) background->SnapScreen();
  const bool data = UserDataManager::is_instance_created();
  const auto& league = data ? UserDataManager::instance().league() : nullptr;
  const auto min_league = static_cast<int32_t>(RefMatchConfig::GetValueWithDefault(Const::MatchConfig_Early_Access_Card_Min_League_ID, 0.0f));
  // Without league data early access is off. A missing config value defaults to 0, which any
  // league of 0 or more satisfies.
  _early_access_active = league != nullptr && league->total_season_max_league_ref_id >= min_league;
  std::stable_sort(_list_hero_list.begin(), _list_hero_list.end(),
                   [this](const RefActor* a, const RefActor* b) { return HeroBefore(*a, *b); });
  // Hidden before the loop because an icon's Setup may switch the marker on again for an
  // early-access hero.
  if (tr_early_access != nullptr) tr_early_access->SetActive(false);
  if (ps_change_effect != nullptr) ps_change_effect->gameObject()->SetActive(false);
  const size_t count = _list_hero_list.size();
  // Rounds up, so the first row gets the extra icon: with 7 heroes it holds indexes 0 to 3 and the
  // second row holds 4 to 6, where index 4 becomes sibling 0.
  const size_t first_row = (count + 1) / 2;
  UIChangeHero_Item* fresh = nullptr;
  for (size_t i = 0; i < count; ++i) {
    UIChangeHero_Item* item = Item(i);
    if (item == nullptr) break;
    engine::GameObject* row = tr_hero_root[i < first_row ? 0 : 1];
    if (row != nullptr) item->transform().SetParent(&row->transform(), false);
    item->transform().SetSiblingIndex(static_cast<int>(i < first_row ? i : i - first_row));
    // The modulo restarts the wave for the second row, so icons in one column pop in together.
    // With 7 heroes and the default start of 0.4, indexes 0 and 4 begin at 0.4 and index 3 at 0.7
    // seconds.
    const float delay = hero_button_start_delay + static_cast<float>(i % first_row) * kPopInStep;
    item->SetPopIn(delay);
    item->Setup(*_list_hero_list[i]);
    if (i + 1 == first_row && _select_effect_ani != nullptr) {
      _select_effect_ani->auto_open_n_close = true;
      _select_effect_ani->startDelay = delay + kPopInStep;
    }
    // A choosable hero not seen at the last show is new (early access never is).
    if (item->possesion() && !Has(_list_prev_hero_list, item->ref_id())) {
      _list_prev_hero_list.push_back(item->ref_id());
      // A later match overwrites fresh, so when several heroes were gained together all are marked
      // as seen but one is announced.
      if (!Has(_list_earlyaccess_hero, item->ref_id())) fresh = item;
    }
  }
  for (size_t i = count; i < _list_hero_item.size(); ++i) _list_hero_item[i]->gameObject()->SetActive(false);
  const int32_t hero = data && UserDataManager::instance().game_data() != nullptr ? UserDataManager::instance().game_data()->hero : 0;
  // Random sorts first, so a stored hero that is not in the list, or missing game data, ends up
  // selecting random.
  _select_item = _list_hero_item.empty() ? nullptr : _list_hero_item.front();
  for (size_t i = 0; i < count && i < _list_hero_item.size(); ++i) {
    if (_list_hero_item[i]->ref_id() == hero) _select_item = _list_hero_item[i];
  }
  RefreshPortrait();
  RedrawInfo();
  // The new hero is announced once: it is in the seen list from now on.
  if (fresh != nullptr) StartNewHero(fresh);
  RefreshSkinNoti();
  ListenActorTooltip(true);
  Play(Const::UISound_CardOpen);
  UIBase::Show();
}

void UIChangeHero::Select(UIChangeHero_Item* item) {
  _select_item = item;
  RefreshPortrait();
  RedrawInfo();
}

void UIChangeHero::OnClickHero(UIChangeHero_Item* item) {
  if (item == nullptr) {
    engine::LogError("select hero item null");
    return;
  }
  if (!item->possesion() || item == _select_item) return;
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(Const::UISound_hero_selection, kSelectionSoundLimit);
  // Choosing the newly gained hero dismisses its tooltip, but not while _product_new_hero is set.
  if (!_product_new_hero && item == _last_new_hero) {
    _last_new_hero = nullptr;
    if (new_hero_tooltip != nullptr) new_hero_tooltip->gameObject()->SetActive(false);
  }
  Select(item);
  PlaySelectEffect(*item);
}

// Draws the portrait for the selection, treating no selection as random. A hero whose skin does
// not load gets the random image, so one of the two images is shown and the other hidden.
void UIChangeHero::RefreshPortrait() {
  const int32_t id = _select_item != nullptr ? _select_item->ref_id() : kRandom;
  bool loaded = false;
  if (id != kRandom && hero_skin != nullptr) {
    const SkinInfo* worn = SkinManager_Client::instance().GetCurrentSkinInfo(id);
    loaded = hero_skin->Setup(id, worn != nullptr ? worn->skin_id() : 0, kPortraitPlacement);
  }
  if (hero_skin != nullptr && !loaded) hero_skin->RemoveSkinItem();
  if (tr_random_image != nullptr) tr_random_image->SetActive(!loaded);
  if (tr_hero_image != nullptr) tr_hero_image->SetActive(loaded);
  // The back image has to take the front sprite before the front one changes; the other way round
  // both would show the new background and the cross-fade would have nothing to fade from.
  if (img_hero_bg != nullptr && img_hero_bg_front != nullptr) img_hero_bg->set_sprite(img_hero_bg_front->sprite());
  if (img_hero_bg_front != nullptr) {
    const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
    // Backgrounds are looked up by the last three digits of the id: 1012 gives 12, for example.
    // Random, and a hero with no background of its own, use the random background.
    auto bg = icons != nullptr && id != kRandom ? icons->GetHeroBG(id % 1000) : nullptr;
    if (bg == nullptr && icons != nullptr) bg = icons->GetHeroBG_Random();
    img_hero_bg_front->set_sprite(bg != nullptr ? bg->name : std::string());
  }
  if (ani_in_hero != nullptr) ani_in_hero->SetTrigger(engine::NameHash("move"));
  // Show gets here before UIBase::Show, and while the screen is still inactive the skin animation
  // is skipped. A true loaded implies that hero_skin is not null.
  if (loaded && hero_skin->gameObject()->activeInHierarchy()) hero_skin->PlaySkinAni("select");
  if (portrait_back_ani != nullptr) {
    engine::Tweens::cancel(*portrait_back_ani->gameObject());
    portrait_back_ani->AppearAnimation();
  }
  MoveOnto(select_effect, _select_item);
}

// Fills the texts and the skill icon for the selection. For random, row is null, which hides level
// and skill; for a hero not owned, card is null, which hides the level.
void UIChangeHero::RedrawInfo() {
  const int32_t id = _select_item != nullptr ? _select_item->ref_id() : kRandom;
  if (tr_early_desc != nullptr) tr_early_desc->SetActive(Has(_list_earlyaccess_hero, id));
  const auto card = Card(id);
  const RefActor* row = id != kRandom ? RefRows::Probe<RefActor>(id) : nullptr;
  if (txt_level != nullptr) {
    const bool shown = row != nullptr && card != nullptr && !Has(_list_earlyaccess_hero, id);
    txt_level->gameObject()->SetActive(shown);
    if (shown) txt_level->set_text(card->str_growth_level());
  }
  if (icon_skill != nullptr) {
    icon_skill->gameObject()->SetActive(row != nullptr);
    if (row != nullptr) {
      const auto sprite = IconData::GetSprite(row->skill_icon);
      icon_skill->set_sprite(sprite != nullptr ? sprite->name : row->skill_icon);
    }
  }
  if (txt_name != nullptr) {
    txt_name->set_text(row != nullptr ? StringManager::GetName(id) : StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
  }
  if (txt_win != nullptr) {
    const int32_t wins = row != nullptr && UserDataManager::is_instance_created()
                             ? UserDataManager::instance().match_log_manager().GetHeroWinCount(id)
                             : -1;
    txt_win->set_text(wins == 0 ? std::string("-")
                                : StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {std::to_string(wins)}));
  }
}

void UIChangeHero::OnBtnConfirm() {
  Play(Const::UISound_Default_Touch01);
  const int32_t id = _select_item != nullptr ? _select_item->ref_id() : kRandom;
  if (UserDataManager::is_instance_created()) {
    UserDataManager& data = UserDataManager::instance();
    // Confirming the hero already in use changes nothing and plays no deploy sound. Random is
    // stored as id 0.
    if (data.game_data() != nullptr && data.game_data()->hero != id) {
      data.ChangeHero(id);
      PlayHeroSound(Const::ActorSound_Deploy);
    }
  }
  ListenActorTooltip(false);
  TurnOnManager::Show_UI();
  Hide();
}

void UIChangeHero::OnBtnWardrobe() {
  UIWardrobe* wardrobe = UIWardrobe::instance();
  if (wardrobe == nullptr) return;
  wardrobe->set_close_call_back([] { TurnOnManager::Show_UI(); });
  if (ps_change_effect != nullptr) ps_change_effect->gameObject()->SetActive(false);
  wardrobe->Show(UIWardrobe::kHeroTab);
  const int32_t id = _select_item != nullptr ? _select_item->ref_id() : kRandom;
  // Random is id 0 on this screen but 1000 in the wardrobe, so it has to be translated.
  if (UIHeroSkin_Select* heroes = UIHeroSkin_Select::instance()) heroes->SelectHero(id == kRandom ? kWardrobeRandomHero : id);
  // The snapshot stays while the screen is set aside for the wardrobe.
  if (background != nullptr) background->SetDontDisable();
  PushTurnOn();
}

void UIChangeHero::Hide() {
  if (background != nullptr) background->SetDisable();
  UIBase::Hide();
}

// Icons are refreshed even while the screen is hidden; the portrait can wait, because Show redraws
// it.
void UIChangeHero::RefreshSkin() {
  for (UIChangeHero_Item* item : _list_hero_item) item->RefreshIcon();
  if (gameObject()->activeSelf()) RefreshPortrait();
}
