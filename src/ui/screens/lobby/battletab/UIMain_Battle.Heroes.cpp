// The battle tab's hero strip (a random-hero entry, then every hero the
// player can see) and the chosen hero's portrait.

#include <algorithm>

#include "actors/templates/ActorData.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstKeys.h"
#include "refdata/match/RefMatchConfig.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/anim/ShowAnimation.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/preview/RenderTextureCamera.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/widgets/Button.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/battle/UIMain_Battle_HeroItem.h"
#include "ui/screens/lobby/battletab/UIMain_Battle.h"
#include "ui/screens/lobby/battletab/TabShow.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/AccountRecords.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int kHeroType = 3;
// Rows that unlock above this league enter the strip only when owned or listed as early access.
constexpr int kLastStripLeague = 98;
// The `ref_id` of the random entry. The account stores the same choice as hero 0, so
// UpdateHeroPortrait converts 0 to this value before it looks for an item.
constexpr int kRandomEntry = -1;
constexpr float kStagger = 0.1f;
constexpr int kItemCacheType = 1;

using Sprite = Others_IconsData_Manager::Sprite;

using TabShow::IsShown;
using TabShow::SetActive;
using TabShow::SetShown;

void SetSprite(engine::Image* image, const Sprite& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

Sprite RandomHeroSprite() {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  return icons != nullptr ? icons->GetRandomHero() : nullptr;
}

// Backgrounds are keyed by the last three digits of the id, so 1003 asks for 3. Id 0, or a hero
// with no background of its own, gets the random one.
Sprite HeroBackground(int id) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons == nullptr) return nullptr;
  if (id != 0) {
    if (Sprite own = icons->GetHeroBG(id % 1000)) return own;
  }
  return icons->GetHeroBG_Random();
}

bool AllTutorialQuestsDone() {
  const auto& tutorial = UserDataManager::instance().tutorial();
  return tutorial != nullptr && tutorial->is_all_quest_completed();
}

int PlayerHero() {
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->hero : 0;
}

std::shared_ptr<CardItem> LevelOneCard(int ref_id) {
  return std::make_shared<CardItem>(ref_id, 1);
}

// Moves `o` along x to `world_x`, keeping its own y and z.
void MoveToX(engine::GameObject& o, float world_x) {
  // The world distance is added to local x as it is, so the result is exact only while the parents
  // neither scale nor rotate the object.
  const Vector3f local = o.transform().localPosition();
  o.transform().SetLocalPosition({local.x + world_x - o.transform().position().x, local.y, local.z});
}

float CentreX(const engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return (corners[0].x + corners[2].x) / 2.0f;
}

// The hero's select voice, from its actor's template.
void PlaySelectVoice(const RefActor& row) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr || row.actor_data.empty()) return;
  engine::GameObject* found = engine->templates().Find(row.actor_data);
  // The template may be registered under the bare name or under the "Actor/" prefix, so both are
  // tried.
  if (found == nullptr) found = engine->templates().Find("Actor/" + row.actor_data);
  const ActorData* data = found != nullptr ? found->GetComponent<ActorData>() : nullptr;
  const engine::AudioClip* clip = data != nullptr ? data->PickAudioClip(Const::ACtorSound_Hero_Select) : nullptr;
  if (clip == nullptr) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(clip, 1);
}

}  // namespace

// True only for heroes that BuildHeroList added from the early-access config. A configured hero
// already in the strip by league or ownership is not in this list.
bool UIMain_Battle::EarlyAccess(int hero) const {
  return std::find(_list_earlyaccess_hero.begin(), _list_earlyaccess_hero.end(), hero) != _list_earlyaccess_hero.end();
}

bool UIMain_Battle::ReachesEarlyAccessLeague() const {
  const int league = static_cast<int>(RefMatchConfig::GetValue(Const::MatchConfig_Early_Access_Card_Min_League_ID));
  const auto& record = UserDataManager::instance().league();
  return record != nullptr && record->total_season_max_league_ref_id >= league;
}

// An owned card wins over the level 1 card made up for an early-access hero. Null means the player
// can't use the hero, and callers must check for it.
std::shared_ptr<CardItem> UIMain_Battle::HeroCard(int hero) const {
  if (auto owned = UserDataManager::instance().FindCard(hero)) return owned;
  if (EarlyAccess(hero)) return LevelOneCard(hero);
  return nullptr;
}

UIMain_Battle_HeroItem* UIMain_Battle::ItemOf(int ref_id) const {
  for (UIMain_Battle_HeroItem* item : _battle_heroes) {
    if (item->ref_id == ref_id) return item;
  }
  return nullptr;
}

// Collects the rows from three sources, then makes one item per row after the random entry. It
// appends without clearing, so it must run once: a second call would repeat the rows and items.
void UIMain_Battle::BuildHeroList() {
  auto contains = [this](int id) {
    return std::any_of(ref_hero_list.begin(), ref_hero_list.end(), [id](const RefActor* row) { return row->id == id; });
  };
  RefRows::ForEach<RefActor>([this](const RefActor& row) {
    if (row.type == kHeroType && row.unlock_league_ref_id <= kLastStripLeague) ref_hero_list.push_back(&row);
  });
  CompareHero& compare = compare_hero();
  for (const auto& card : UserDataManager::instance().card_list()) {
    const RefActor* row = card != nullptr ? RefRows::Probe<RefActor>(card->ref_id) : nullptr;
    if (row == nullptr || row->type != kHeroType) continue;
    // The comparer keeps its own list of owned hero cards, which is what lets it sort owned and
    // bookmarked heroes forward.
    compare.user_card_item.push_back(card);
    if (!contains(card->ref_id)) ref_hero_list.push_back(row);
  }
  for (int32_t key : Const::MatchConfig_Casual_EarlyAccessCards) {
    const int id = static_cast<int>(RefMatchConfig::GetValue(key));
    const RefActor* row = id != 0 ? RefRows::Probe<RefActor>(id) : nullptr;
    // This pass has to come last: `contains` then sees both the league rows and the owned heroes,
    // and only heroes that are in neither become early access.
    if (row == nullptr || row->type != kHeroType || contains(id)) continue;
    ref_hero_list.push_back(row);
    _list_earlyaccess_hero.push_back(id);
  }
  compare.list_earlyaccess_hero = _list_earlyaccess_hero;
  // The comparer is complete before this exit, so a layout without the strip still has its rows
  // and sort data.
  if (battle_heroes_source == nullptr || root_contents == nullptr) return;
  const UIMain_Battle_HeroItem& source = *battle_heroes_source;
  engine::Transform* parent = &root_contents->gameObject()->transform();
  auto* random = GameObjectCache::Make(source, parent, kItemCacheType);
  random->gameObject()->SetActive(true);
  random->ref_id = kRandomEntry;
  // The random entry must stay at index 0. Item i shows row i - 1, and UpdateHeroItems relies on
  // that offset.
  _battle_heroes.push_back(random);
  const auto* source_ani = source.gameObject()->GetComponentInChildren<ShowAnimation>(true);
  const float base_delay = source_ani != nullptr ? source_ani->startDelay : 0.0f;
  for (size_t i = 1; i <= ref_hero_list.size(); ++i) {
    auto* item = GameObjectCache::Make(source, parent, kItemCacheType);
    item->gameObject()->SetActive(false);
    item->Setup(*ref_hero_list[i - 1]);
    item->SetIconGrayscale(true);
    if (auto* ani = item->gameObject()->GetComponentInChildren<ShowAnimation>(true)) {
      // Items appear one after another: with a base delay of 0, the third hero starts at 0.3
      // seconds.
      ani->startDelay = base_delay + static_cast<float>(i) * kStagger;
    }
    _battle_heroes.push_back(item);
  }
}

// Rebinds the whole strip in two passes: first every row as a plain hero in sorted order, then the
// owned and early-access cards over their matching items. Comparing the cards bound before and
// after reveals a newly gained hero, which starts the new-hero effect.
void UIMain_Battle::UpdateHeroItems() {
  if (_battle_heroes.empty()) return;
  std::vector<int> shown_before;
  for (UIMain_Battle_HeroItem* item : _battle_heroes) {
    // Must be read before the items are set up again below, as it is the only record of which
    // cards the strip held.
    if (item->card() != nullptr) shown_before.push_back(item->card()->ref_id);
    item->SetIconGrayscale(true);
    item->gameObject()->SetActive(false);
  }
  CompareHero& compare = compare_hero();
  std::stable_sort(ref_hero_list.begin(), ref_hero_list.end(), compare);
  const bool reaches = ReachesEarlyAccessLeague();
  const bool early_shown = reaches && AllTutorialQuestsDone();
  for (size_t k = 0; k < ref_hero_list.size() && k + 1 < _battle_heroes.size(); ++k) {
    UIMain_Battle_HeroItem* item = _battle_heroes[k + 1];
    item->gameObject()->SetActive(false);
    item->Setup(*ref_hero_list[k]);
    // Early-access heroes need both the league and the finished tutorial quests to be visible;
    // other rows are shown regardless.
    item->gameObject()->SetActive(!EarlyAccess(ref_hero_list[k]->id) || early_shown);
  }
  std::vector<std::shared_ptr<CardItem>> owned;
  for (const auto& card : UserDataManager::instance().card_list()) {
    const RefActor* row = card != nullptr ? RefRows::Probe<RefActor>(card->ref_id) : nullptr;
    if (row != nullptr && row->type == kHeroType) owned.push_back(card);
  }
  if (reaches) {
    // Early-access heroes have no stored card, so each gets a level 1 card here to make its item
    // selectable.
    for (int id : _list_earlyaccess_hero) owned.push_back(LevelOneCard(id));
  }
  _new_hero_slot = nullptr;
  UISelectedHeroEffect* effect = nullptr;
  if (ui_effect.size() > kEffectSelectedHero && ui_effect[kEffectSelectedHero] != nullptr) {
    effect = ui_effect[kEffectSelectedHero]->GetComponent<UISelectedHeroEffect>();
  }
  UIMain_Battle_HeroItem* random = _battle_heroes[0];
  random->gameObject()->SetActive(true);
  random->SetupRandom(effect, [this, random] { OnClickHeroItem(*random); });
  for (const auto& card : owned) {
    for (size_t i = 1; i < _battle_heroes.size(); ++i) {
      UIMain_Battle_HeroItem* item = _battle_heroes[i];
      if (item->ref_id != card->ref_id) continue;
      item->Setup(card, effect, [this, item] { OnClickHeroItem(*item); });
      // -1 marks a filling in which no hero counts as new, otherwise every owned card would. The
      // end of this method turns it into 0, so the next call can detect additions.
      if (_last_add_new_hero == -1) continue;
      const bool seen = std::find(shown_before.begin(), shown_before.end(), card->ref_id) != shown_before.end();
      // With 1001 and 1002 bound before and 1005 now owned, only 1005 gets past this line. If
      // several heroes are new at once, the last one in card order keeps the slot and tooltip.
      if (seen || EarlyAccess(item->ref_id)) continue;
      const bool known = std::any_of(compare.user_card_item.begin(), compare.user_card_item.end(),
                                     [&card](const auto& c) { return c->ref_id == card->ref_id; });
      // The sort has already run, so the new hero keeps its place for now and moves among the
      // owned heroes at the next call.
      if (!known) compare.user_card_item.push_back(card);
      _last_add_new_hero = item->ref_id;
      _new_hero_slot = item;
      _tooltip_target = item->gameObject()->GetComponent<engine::RectTransform>();
      if (tooltip_new_hero != nullptr) tooltip_new_hero->Setup("", StringManager::FindString(5, item->ref_id));
    }
  }
  if (_new_hero_slot != nullptr) StartCoroutine(_StartNewHeroEffect());
  if (_last_add_new_hero == -1) {
    _last_add_new_hero = 0;
  } else if (_last_add_new_hero != 0) {
    // Sorting may have moved the announced hero to another item, so the tooltip's target is looked
    // up again by id.
    UIMain_Battle_HeroItem* target = ItemOf(_last_add_new_hero);
    _tooltip_target = target != nullptr ? target->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  }
}

// Waits until the quest and card pack screens are gone, checking ten times a second, then one
// second more, so the effect isn't played behind them.
engine::Routine UIMain_Battle::_StartNewHeroEffect() {
  while (LobbyHooks::Shown("UIQuestInfoDetail_2") || LobbyHooks::Shown("UIWinnerCardpack") ||
         LobbyHooks::Shown("UICardPackOpen")) {
    co_await engine::WaitForSeconds(0.1f);
  }
  co_await engine::WaitForSeconds(1.0f);
  // The slot is tested after the wait because another UpdateHeroItems call may have cleared it
  // meanwhile. In that case the items are simply shown.
  if (_new_hero_slot != nullptr) {
    const std::string sprite = _new_hero_slot->icon != nullptr ? _new_hero_slot->icon->sprite() : std::string();
    if (icon_new_hero_eff != nullptr) icon_new_hero_eff->set_sprite(sprite);
    if (icon_new_hero_eff_gray != nullptr) icon_new_hero_eff_gray->set_sprite(sprite);
    if (tr_new_hero_eff != nullptr) {
      tr_new_hero_eff->SetActive(true);
      MoveToX(*tr_new_hero_eff, _new_hero_slot->transform().position().x);
    }
    ScrollToTargetLeagueItem();
  } else {
    for (UIMain_Battle_HeroItem* item : _battle_heroes) item->gameObject()->SetActive(true);
  }
  // The effect's own animation ends with event 4; without one it ends here.
  auto* animator = tr_new_hero_eff != nullptr ? tr_new_hero_eff->GetComponent<engine::Animator>() : nullptr;
  if (animator == nullptr || !animator->hasController()) EndNewHeroEffect();
}

// Finishes the effect by showing the hero's item with its tooltip, or by rebinding the strip when
// no slot is left. The slot is cleared last because the tooltip's position is taken from it.
void UIMain_Battle::EndNewHeroEffect() {
  SetActive(tr_new_hero_eff, false);
  if (_new_hero_slot != nullptr) {
    _new_hero_slot->gameObject()->SetActive(true);
    if (tooltip_new_hero != nullptr) {
      tooltip_new_hero->Setup("", StringManager::FindString(5, _last_add_new_hero));
      tooltip_new_hero->gameObject()->SetActive(true);
      MoveToX(*tooltip_new_hero->gameObject(), _new_hero_slot->transform().position().x);
    }
  } else {
    UpdateHeroItems();
  }
  _new_hero_slot = nullptr;
}

// Both edges must lie within the strip: with a strip from 100 to 500, an item from 450 to 530 is
// outside. Without a strip root everything counts as inside.
bool UIMain_Battle::InsideStrip(const engine::RectTransform& target) const {
  if (slot_root == nullptr) return true;
  const auto bound = slot_root->GetWorldCorners();
  const auto item = target.GetWorldCorners();
  return bound[0].x <= item[0].x && bound[2].x >= item[2].x;
}

void UIMain_Battle::UpdateNewHeroTooltip() {
  if (_battle_heroes.empty() || tooltip_new_hero == nullptr || _tooltip_target == nullptr) return;
  const auto* last = _battle_heroes.back()->gameObject()->GetComponentInChildren<engine::CanvasGroup>(true);
  // The last item has the longest start delay, so the tooltip waits until that item is fully
  // opaque before it is placed and shown.
  if (last != nullptr && last->alpha() != 1.0f) return;
  MoveToX(*tooltip_new_hero->gameObject(), CentreX(*_tooltip_target));
  tooltip_new_hero->gameObject()->SetActive(InsideStrip(*_tooltip_target));
}

// Brings the new hero's item into the strip, and does nothing while no new hero is pending. The
// argument is not used.
void UIMain_Battle::ScrollToTargetLeagueItem(int) {
  if (_new_hero_slot == nullptr || root_contents == nullptr || slot_root == nullptr) return;
  // The corners read below are only right once the layout has placed the rebound items.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root_contents);
  if (slot_scroll != nullptr) slot_scroll->set_enabled(false);
  UIMain_Battle_HeroItem* target = nullptr;
  for (UIMain_Battle_HeroItem* item : _battle_heroes) {
    if (item->card() != nullptr && item->card()->ref_id == _new_hero_slot->ref_id) {
      target = item;
      break;
    }
  }
  if (target != nullptr) {
    const auto* rect = target->gameObject()->GetComponent<engine::RectTransform>();
    const auto bound = slot_root->GetWorldCorners();
    const auto item = rect->GetWorldCorners();
    Vector2f at = root_contents->anchoredPosition();
    if (bound[0].x > item[0].x) {
      at.x += bound[0].x - item[0].x;
    } else if (bound[2].x < item[2].x) {
      // Scrolls half an item further than needed. With the strip ending at 500 and an item from
      // 480 to 580, the shift is 80 + 50 = 130, leaving it at 350 to 450. On the left side the
      // edges are just aligned.
      at.x -= item[2].x - bound[2].x + (item[2].x - item[0].x) / 2.0f;
    }
    root_contents->SetAnchoredPosition(at);
  }
  if (slot_scroll != nullptr) slot_scroll->set_enabled(true);
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root_contents);
}

void UIMain_Battle::OnCurrentHeroChanged() {
  if (LobbyHooks::Shown("UIHeroSkin_Select")) return;
  for (UIMain_Battle_HeroItem* item : _battle_heroes) item->UpdateCurrent();
  UpdateHeroPortrait();
}

// Draws the account's current hero, or the random one for hero 0. It completes the cross-fade that
// OnClickHeroItem prepares: the old pictures on the back images fade out while the new front ones
// fade in.
void UIMain_Battle::UpdateHeroPortrait() {
  if (_change_lock) return;
  const int hero = PlayerHero();
  const int marked = hero == 0 ? kRandomEntry : hero;
  if (cur_hero_edge != nullptr) {
    for (UIMain_Battle_HeroItem* item : _battle_heroes) {
      if (item->ref_id == marked) cur_hero_edge->Setup(item->gameObject()->transform());
    }
  }
  int id = 0;
  std::shared_ptr<CardItem> card;
  if (hero != 0) {
    card = HeroCard(hero);
    // A hero with neither an owned nor an early-access card leaves the portrait as it was, though
    // the strip's edge has already moved.
    if (card == nullptr) return;
    if (text_hero_level != nullptr) text_hero_level->set_text(card->str_growth_level());
    if (text_hero_name != nullptr) text_hero_name->set_text(StringManager::GetName(card->ref_id));
    id = card->ref_id;
  } else {
    SetSprite(img_hero_front, RandomHeroSprite());
    if (text_hero_level != nullptr) text_hero_level->set_text("");
    if (text_hero_name != nullptr) text_hero_name->set_text(StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
  }
  RenderTextureCamera* camera = RenderTextureCamera::instance;
  engine::Graphic* fade_target = nullptr;
  // The live model is used only if the camera accepts the hero. Otherwise even a known hero gets
  // the flat random-hero picture, and the fade targets that image instead.
  if (id != 0 && camera != nullptr && camera->ShowObject(id, 0)) {
    SetShown(img_hero_front, false);
    SetShown(render_image, true);
    fade_target = render_image;
  } else {
    SetSprite(img_hero_front, RandomHeroSprite());
    SetShown(img_hero_front, true);
    SetShown(render_image, false);
    fade_target = img_hero_front;
  }
  FadeTo(fade_target, 1.0f, replace_fade_time);
  if (id != 0) {
    SetShown(btn_hero_skill, true);
    const RefActor* row = RefRows::Probe<RefActor>(card->ref_id);
    if (btn_hero_skill != nullptr && row != nullptr) {
      if (auto* face = btn_hero_skill->gameObject()->GetComponent<engine::Image>()) face->set_sprite(row->skill_icon);
    }
    SetSprite(img_hero_bg_front, HeroBackground(id));
  } else {
    SetShown(btn_hero_skill, false);
    SetSprite(img_hero_bg_front, HeroBackground(0));
  }
  FadeTo(img_hero_bg_back, 0.0f, replace_fade_time);
  FadeTo(img_hero_bg_front, 1.0f, replace_fade_time);
  FadeTo(img_hero_back, 0.0f, replace_fade_time);
  // Has an effect only while a new hero's slot is pending, so ordinary hero changes don't move the
  // strip.
  ScrollToTargetLeagueItem();
  if (cur_edge != nullptr) {
    const auto edge = id != 0 ? UserDataManager::instance().honor_system_manager().GetHeroEdge(id) : nullptr;
    if (edge != nullptr) {
      cur_edge->Setup(edge.get());
      cur_edge->OnEdgeAnimation();
    } else {
      cur_edge->Setup(0);
    }
  }
}

void UIMain_Battle::OnClickHeroItem(UIMain_Battle_HeroItem& item) {
  // A grey hero shows a row only: an item re-bound to one after the strip
  // was sorted keeps the listener of the card it held, which would pick the
  // random hero.
  if (item.card() == nullptr && item.ref_id != kRandomEntry) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  // Early-access heroes can't be picked in ranked mode; the player gets a message and the
  // selection stays.
  if (EarlyAccess(item.card_id()) && cur_game_mode == match_ranked) {
    if (UIInform* inform = UIInform::instance()) inform->Single(1, StringManager::FindUIString("CARD_INFO_AVALIABLE_DESC"));
    return;
  }
  if (cur_game_mode == match_casual) SetShown(text_hero_level, false);
  // Tapping the selected hero again stops here, before the fades, the hero change and the voice.
  if (selected_hero_id == item.card_id()) return;
  if (item.card() != nullptr && item.card()->ref_id == _last_add_new_hero) HideNewHeroTooltip();
  // The old pictures are copied to the back images before the hero changes, since
  // UpdateHeroPortrait replaces the front ones.
  if (img_hero_bg_back != nullptr && img_hero_bg_front != nullptr) img_hero_bg_back->set_sprite(img_hero_bg_front->sprite());
  if (img_hero_back != nullptr && img_hero_front != nullptr) img_hero_back->set_sprite(img_hero_front->sprite());
  // A fade still running from a quick earlier tap would go on changing the alphas set below.
  if (render_image != nullptr) engine::Tweens::cancel(*render_image->gameObject());
  if (img_hero_bg_front != nullptr) engine::Tweens::cancel(*img_hero_bg_front->gameObject());
  FadeTo(img_hero_bg_back, 1.0f, 0.0f);
  FadeTo(img_hero_back, 1.0f, 0.0f);
  FadeTo(img_hero_bg_front, 0.0f, 0.0f);
  FadeTo(img_hero_front, 0.0f, 0.0f);
  FadeTo(render_image, 0.0f, 0.0f);
  UserDataManager::instance().ChangeHero(item.card_id());
  selected_hero_id = item.card_id();
  if (item.card() != nullptr && LobbyHooks::Ask("UITutorial_TEST.StageIndex") != 0) {
    if (const RefActor* row = RefRows::Probe<RefActor>(item.card()->ref_id)) PlaySelectVoice(*row);
  }
  SetShown(text_earlyaccess_desc, EarlyAccess(item.ref_id));
  engine::Log("item.ref_id : {0}", item.ref_id);
}

void UIMain_Battle::SelectFirstHero() {
  // Clicks the button rather than setting the hero, so the selection takes the same path as a
  // player's tap.
  if (UIMain_Battle_HeroItem* item = ItemOf(1000); item != nullptr && item->button != nullptr) item->button->Click();
}

void UIMain_Battle::SelectHero(int hero_id) {
  if (UIMain_Battle_HeroItem* item = ItemOf(hero_id); item != nullptr && item->button != nullptr) item->button->Click();
}

// Both resets matter: the id keeps UpdateHeroItems from finding the target again, and the null
// target keeps UpdateNewHeroTooltip from showing the tooltip again.
void UIMain_Battle::HideNewHeroTooltip() {
  SetShown(tooltip_new_hero, false);
  _last_add_new_hero = 0;
  _tooltip_target = nullptr;
}

// While locked, UpdateHeroPortrait returns at once; unlocking refreshes the items and portrait to
// catch up with changes made in between.
void UIMain_Battle::SetChangeHeroLock(bool b) {
  _change_lock = b;
  if (!b) OnCurrentHeroChanged();
}

void UIMain_Battle::RefreshSkinChange(int hero_id) {
  for (UIMain_Battle_HeroItem* item : _battle_heroes) {
    if (item->ref_id == hero_id) item->RefreshIcon();
  }
}

// Shows the early-access items on the league condition alone, without asking for the tutorial
// quests as UpdateHeroItems does.
void UIMain_Battle::CheckEarlyaccess() {
  if (!ReachesEarlyAccessLeague()) return;
  for (UIMain_Battle_HeroItem* item : _battle_heroes) {
    if (EarlyAccess(item->ref_id)) item->gameObject()->SetActive(true);
  }
}

void UIMain_Battle::ActiveEventNoti(int game_mode) {
  if (tr_event_noti == nullptr) return;
  const bool show = !_list_earlyaccess_hero.empty() && AllTutorialQuestsDone() && game_mode != match_ranked;
  tr_event_noti->SetActive(show);
  // The notice is attached once, to the first early-access hero's item. Later calls only switch it
  // on or off, and a failed lookup is tried again next time.
  if (!show || _event_noti_target != nullptr) return;
  _event_noti_target = ItemOf(_list_earlyaccess_hero.front());
  if (_event_noti_target == nullptr) return;
  tr_event_noti->SetParent(_event_noti_target->gameObject(), true);
  MoveToX(*tr_event_noti, _event_noti_target->transform().position().x);
}

// Does nothing until ActiveEventNoti has found a target. After that the notice shows only outside
// ranked mode, with none of these screens open and its item fully inside the strip.
void UIMain_Battle::UpdateEventHeroNoti() {
  if (tr_event_noti == nullptr || _event_noti_target == nullptr) return;
  static constexpr const char* kCovering[] = {"UIQuestInfoDetail_2", "UIWinnerCardpack", "UICardPackOpen",
                                              "UIRanking",           "UIRankUp",         "UISeasonEnd",
                                              "UIChallengeSeasonEnd", "UISearchOpponent", "UIProfile",
                                              "UIChallengeProfile",  "UILoginNotice",    "UIShopNotice"};
  bool covered = false;
  for (const char* screen : kCovering) covered = covered || LobbyHooks::Shown(screen);
  const auto* rect = _event_noti_target->gameObject()->GetComponent<engine::RectTransform>();
  tr_event_noti->SetActive(cur_game_mode != match_ranked && !covered && rect != nullptr && InsideStrip(*rect));
}

// Works as a toggle: a press while the tooltip is open closes it. The random entry has no card, so
// a press then opens nothing.
void UIMain_Battle::OnBtnTouchDown_HeroSkill() {
  if (_match_tooltip) OnBtnTouchUp_MatchMode(0);
  if (tooltip_hero_skill == nullptr) return;
  if (IsShown(tooltip_hero_skill)) {
    SetShown(tooltip_hero_skill, false);
    return;
  }
  const int hero = PlayerHero();
  const auto card = hero != 0 ? HeroCard(hero) : nullptr;
  if (card == nullptr) return;
  _pick_check = false;
  tooltip_hero_skill->gameObject()->SetActive(true);
  tooltip_hero_skill->Setup(StringManager::FindString(7, card->ref_id), StringManager::FindString(9, card->ref_id));
}
