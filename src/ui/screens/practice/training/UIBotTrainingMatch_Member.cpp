/*
 * Builds a pool of hero rows, turns it into a row of icons and keeps the large view in step with
 * the chosen one. Init has to run first, since it fills the pool and records the model's resting
 * depth. Then SetupMy or SetupOpponent fixes which side the panel plays, and both end in
 * UpdateHeroInfo. A tap comes back through OnClickHeroItem, which updates the selected id and card
 * before redrawing. A null selected card is drawn as the random hero throughout.
 */
#include "ui/screens/practice/training/UIBotTrainingMatch_Member.h"

#include <algorithm>
#include <string>

#include "app/MainControl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectCache.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/GameConstMatch.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/hero/UISelectedHeroEffect.h"
#include "ui/framework/widgets/panels/UITooltipText.h"
#include "ui/screens/practice/training/TrainingRules.h"
#include "ui/screens/practice/training/UIBotTrainingMatch_HeroItem.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kComputerName = 11000;
constexpr float kModelDepth = 5.0f;

void SetActive(engine::Component* c, bool active) {
  if (c != nullptr) c->gameObject()->SetActive(active);
}
void SetActive(engine::Transform* t, bool active) {
  if (t != nullptr) t->gameObject()->SetActive(active);
}

bool Contains(const std::vector<const RefActor*>& list, int32_t id) {
  return std::any_of(list.begin(), list.end(), [id](const RefActor* row) { return row->id == id; });
}

// Null for a card that is not a hero's. OwnedHeroCards filters on this, which is why BuildHeroPool
// can add the row of an owned card without checking it again.
const RefActor* HeroRow(const CardItem& card) {
  const RefActor* row = card.ref_data();
  return row != nullptr && row->type == GameConst::RefActor::Type::hero ? row : nullptr;
}

int32_t CastleLevel() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->castle_level : 0;
}

std::vector<std::shared_ptr<CardItem>> OwnedHeroCards() {
  std::vector<std::shared_ptr<CardItem>> cards;
  if (!UserDataManager::is_instance_created()) return cards;
  for (const auto& card : UserDataManager::instance().card_list()) {
    if (card != nullptr && HeroRow(*card) != nullptr) cards.push_back(card);
  }
  return cards;
}

}  // namespace

// The sorts take this comparer by value, so its card list and early-access ids have to be filled
// in before each sort, not after.
CompareHero& UIBotTrainingMatch_Member::compare_hero() {
  static CompareHero compare;
  return compare;
}

// Prefers the user's own card; otherwise makes a new one that is not added to the user's data.
std::shared_ptr<CardItem> UIBotTrainingMatch_Member::makeHeroCard(int32_t ref_id) {
  if (UserDataManager::is_instance_created()) {
    if (auto card = UserDataManager::instance().FindCard(ref_id)) return card;
  }
  return std::make_shared<CardItem>(ref_id, 1);
}

void UIBotTrainingMatch_Member::Init() {
  SetActive(hero_skill_toolip, false);
  // Read once only, because ShowModel later moves this same transform. With a resting z of 12 the
  // player's model stands at 7; reading the depth again at that point would make 7 the base and
  // push the next model to 2.
  if (hero_skin != nullptr && !_skin_base_known) {
    _skin_base_z = hero_skin->transform().localPosition().z;
    _skin_base_known = true;
  }
  if (_ref_hero_list.empty()) BuildHeroPool();
}

// Gathers heroes in three passes: rows within the league limit, then owned heroes beyond it, then
// early-access heroes still absent. The Contains checks keep a hero from appearing twice.
void UIBotTrainingMatch_Member::BuildHeroPool() {
  _list_earlyaccess_hero.clear();
  if (const auto* table = RefDataManager::FindRefDataDic<RefActor>()) {
    for (const auto& [key, value] : *table) {
      const auto* row = dynamic_cast<const RefActor*>(value.get());
      if (row != nullptr && row->type == GameConst::RefActor::Type::hero &&
          row->unlock_league_ref_id <= TrainingRules::kLastOfferedUnlockLeague) {
        _ref_hero_list.push_back(row);
      }
    }
  }
  const auto owned = OwnedHeroCards();
  for (const auto& card : owned) {
    if (!Contains(_ref_hero_list, card->ref_id)) _ref_hero_list.push_back(HeroRow(*card));
  }
  for (int32_t id : TrainingRules::EarlyAccessHeroes()) {
    if (Contains(_ref_hero_list, id)) continue;
    _ref_hero_list.push_back(RefRows::Probe<RefActor>(id));
    // Records only the heroes that early access alone brought in. If the early-access ids are A, B
    // and C, with A inside the league limit and B owned, just C is listed, and SetupMy hides just
    // C when early access is not allowed.
    _list_earlyaccess_hero.push_back(id);
  }
  CompareHero& compare = compare_hero();
  compare._user_card_item = owned;
  compare.early_access = TrainingRules::EarlyAccessHeroes();
  std::stable_sort(_ref_hero_list.begin(), _ref_hero_list.end(), compare);
}

// Reads _me for the opponent flag, so the side must be decided before icons are made. The icon
// starts inactive and is shown by the setup methods once it has content. Returns null, adding
// nothing, when the source or the slot root is missing.
UIBotTrainingMatch_HeroItem* UIBotTrainingMatch_Member::MakeItem() {
  if (hero_item_source == nullptr || root_slot == nullptr) return nullptr;
  UIBotTrainingMatch_HeroItem* item = GameObjectCache::Make(*hero_item_source, root_slot, kHeroItemCacheType);
  item->SetOwner(this);
  item->SetOpponent(!_me);
  item->gameObject()->SetActive(false);
  _hero_items.push_back(item);
  return item;
}

// The handler holds raw pointers to the panel and the icon, so it must not be called after either
// is gone.
std::function<void()> UIBotTrainingMatch_Member::ClickOf(UIBotTrainingMatch_HeroItem* item) {
  return [this, item] { OnClickHeroItem(item); };
}

// Can be called repeatedly: the icons are made and the pool sorted on the first call, while the
// cards are looked up afresh each time. The computer's earlier choice is kept and shown again.
void UIBotTrainingMatch_Member::SetupOpponent() {
  _me = false;
  if (_hero_items.empty()) {
    std::stable_sort(_ref_hero_list.begin(), _ref_hero_list.end(), CompareOpponentHero{});
    // The first icon is reserved for the random entry, so hero icons start at index 1.
    MakeItem();
    for (const RefActor* row : _ref_hero_list) {
      if (UIBotTrainingMatch_HeroItem* item = MakeItem()) {
        item->Setup(*row);
        item->SetIconGrayscale(true);
      }
    }
  }
  _is_ai = true;
  std::vector<std::shared_ptr<CardItem>> cards;
  cards.reserve(_ref_hero_list.size());
  // Built in pool order, the same order the icons were made in, so icon i belongs to card i - 1.
  // With three heroes there are four icons, and icon 3 takes cards[2].
  for (const RefActor* row : _ref_hero_list) cards.push_back(makeHeroCard(row->id));
  for (size_t i = 0; i < _hero_items.size(); ++i) {
    UIBotTrainingMatch_HeroItem* item = _hero_items[i];
    if (i == 0) {
      item->SetupRandom(effect_hero_item, ClickOf(item));
    } else if (i - 1 < cards.size()) {
      item->Setup(cards[i - 1], effect_hero_item, ClickOf(item));
      // Has to follow Setup, which has just put the card's current icon on; the computer's heroes
      // show their own art instead.
      item->RefreshIcon(true);
    }
    item->gameObject()->SetActive(true);
  }
  // The computer is labelled with the player's own castle level: at castle level 12 its name
  // follows "Lv.12".
  if (user_name != nullptr) {
    user_name->set_text(StringManager::Format("<color=FFD44EFF>Lv.{0}</color>{1}",
                                              {std::to_string(CastleLevel()), StringManager::GetName(kComputerName)}));
  }
  UpdateHeroInfo(_selected_hero_card);
}

// Rebuilds the row from nothing on each call, so changes in the user's cards show up. Every hero
// first gets a grey icon without a handler, then those with a card are set up again in colour and
// become selectable.
void UIBotTrainingMatch_Member::SetupMy() {
  RemoveHeroItem();
  _me = true;
  CompareHero& compare = compare_hero();
  compare._user_card_item = OwnedHeroCards();
  compare.early_access = TrainingRules::EarlyAccessHeroes();
  std::stable_sort(_ref_hero_list.begin(), _ref_hero_list.end(), compare);
  const bool early_allowed = TrainingRules::EarlyAccessAllowed();
  MakeItem();
  for (const RefActor* row : _ref_hero_list) {
    const bool early_only =
        std::find(_list_earlyaccess_hero.begin(), _list_earlyaccess_hero.end(), row->id) != _list_earlyaccess_hero.end();
    // Skipping the icon is enough: the card made for this hero further down finds no matching
    // ref_id and is ignored.
    if (early_only && !early_allowed) continue;
    if (UIBotTrainingMatch_HeroItem* item = MakeItem()) {
      item->Setup(*row);
      item->SetIconGrayscale(true);
    }
  }
  _is_ai = false;
  std::vector<std::shared_ptr<CardItem>> cards;
  for (int32_t id : _list_earlyaccess_hero) cards.push_back(std::make_shared<CardItem>(id, 1));
  // Owned cards go after the made ones, so for a hero present in both, the later Setup leaves the
  // owned card on the icon.
  for (const auto& card : compare._user_card_item) cards.push_back(card);
  const auto& game = UserDataManager::is_instance_created() ? UserDataManager::instance().game_data() : nullptr;
  // Must be set before the icons are given their cards, because each Setup compares its card with
  // this id to place the highlight. An id of 0 puts it on the random entry.
  _selected_hero_id = game != nullptr ? game->hero : 0;
  _selected_hero_card = _selected_hero_id != 0 ? UserDataManager::instance().FindCard(_selected_hero_id) : nullptr;
  for (UIBotTrainingMatch_HeroItem* item : _hero_items) item->gameObject()->SetActive(true);
  if (!_hero_items.empty()) _hero_items[0]->SetupRandom(effect_hero_item, ClickOf(_hero_items[0]));
  for (const auto& card : cards) {
    // Starts at 1 to leave the random entry alone.
    for (size_t i = 1; i < _hero_items.size(); ++i) {
      if (_hero_items[i]->ref_id == card->ref_id) _hero_items[i]->Setup(card, effect_hero_item, ClickOf(_hero_items[i]));
    }
  }
  if (user_name != nullptr) {
    user_name->set_text(StringManager::Format("<color=FFD44EFF>Lv.{0}</color> {1}",
                                              {std::to_string(CastleLevel()), game != nullptr ? game->name : ""}));
  }
  UpdateHeroInfo(_selected_hero_card);
}

// Applies a choice on either side. The screen_shown check silences only the sound; the selection
// still goes through while the screen is not yet shown. Choosing the current hero again does
// nothing more, and the random entry arrives here as id 0 with a null card.
void UIBotTrainingMatch_Member::OnClickHeroItem(UIBotTrainingMatch_HeroItem* item) {
  if (item == nullptr) return;
  if (screen_shown != nullptr && screen_shown()) {
    if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  }
  const int32_t id = item->card_id();
  if (id == _selected_hero_id) return;
  // Only the player's side writes to the user data and touches the edge frame; the computer's
  // choice stays in this panel.
  if (_me) {
    if (UserDataManager::is_instance_created()) UserDataManager::instance().ChangeHero(id);
    if (ui_eff_hero_edge != nullptr) ui_eff_hero_edge->Setup(item->transform());
    if (ui_hero_edge != nullptr) {
      const auto edge = UserDataManager::is_instance_created()
                            ? UserDataManager::instance().honor_system_manager().GetHeroEdge(id)
                            : nullptr;
      if (edge != nullptr) {
        ui_hero_edge->Setup(edge.get());
        ui_hero_edge->OnEdgeAnimation();
      } else {
        ui_hero_edge->Setup(int32_t{0});
      }
    }
  }
  _selected_hero_id = id;
  _selected_hero_card = item->card();
  UpdateHeroInfo(_selected_hero_card);
  // Comes after the new id is stored, since UpdateCurrent moves the highlight only to an icon
  // whose card_id equals the selected id.
  item->UpdateCurrent();
}

void UIBotTrainingMatch_Member::UpdateHeroInfo(const std::shared_ptr<CardItem>& card) {
  // DelayHideSkinUI switches this root off, so it is turned on again whenever the hero is drawn.
  SetActive(tr_ui_root, true);
  if (card == nullptr) {
    if (hero_level != nullptr) hero_level->set_text(StringManager::Format("Lv.{0}", {"?"}));
    if (hero_name != nullptr) hero_name->set_text(StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
    SetActive(hero_skill_icon, false);
    RemoveHeroSkin();
    SetActive(hero_skin, false);
    SetActive(hero_image_random, true);
    return;
  }
  if (hero_level != nullptr) hero_level->set_text(card->str_growth_level());
  if (hero_name != nullptr) hero_name->set_text(StringManager::GetName(card->ref_id));
  if (hero_skill_icon != nullptr) {
    const RefActor* row = RefRows::Probe<RefActor>(card->ref_id);
    const auto sprite = row != nullptr ? IconData::GetSprite(row->skill_icon) : nullptr;
    // Falls back to the icon name from the row when no sprite is found, and to an empty name when
    // there is no row either.
    hero_skill_icon->set_sprite(sprite != nullptr ? sprite->name : (row != nullptr ? row->skill_icon : std::string()));
    SetActive(hero_skill_icon, true);
  }
  ShowModel(*card);
}

// Shows either the model or the random-hero picture, never both: a missing holder or a failed load
// brings the picture up. The player's hero wears its current skin, the computer's the basic one.
void UIBotTrainingMatch_Member::ShowModel(const CardItem& card) {
  bool loaded = false;
  if (hero_skin != nullptr) {
    const int32_t skin = _me ? HeroSkinLooks::CurrentSkinId(card.ref_id) : HeroSkinLooks::kBasicSkin;
    loaded = hero_skin->Setup(card.ref_id, skin, Const::RenderTexture_Hero_UI_BotTraining);
    if (loaded && _me) {
      // The player's model stands a little nearer; from the holder's own
      // depth each time, so choices do not pile the offset up.
      Vector3f at = hero_skin->transform().localPosition();
      at.z = _skin_base_z - kModelDepth;
      hero_skin->transform().SetLocalPosition(at);
    }
  }
  SetActive(hero_skin, loaded);
  SetActive(hero_image_random, !loaded);
}

void UIBotTrainingMatch_Member::OnTouchDownHeroSkill() {
  // The random choice has no card, so pressing the skill then opens nothing.
  if (_selected_hero_card == nullptr || hero_skill_toolip == nullptr) return;
  const int32_t id = _selected_hero_card->ref_id;
  SetActive(hero_skill_toolip, true);
  hero_skill_toolip->Setup(StringManager::FindString(7, id), StringManager::FindString(9, id));
}

void UIBotTrainingMatch_Member::OnToubhUpHeroSkill() { SetActive(hero_skill_toolip, false); }

void UIBotTrainingMatch_Member::RemoveHeroSkin() {
  if (hero_skin != nullptr) hero_skin->RemoveSkinItem();
}

// Emptying the list matters as much as returning the icons to the cache: SetupOpponent makes new
// icons only when the list is empty, and the old pointers must not be used again.
void UIBotTrainingMatch_Member::RemoveHeroItem() {
  for (UIBotTrainingMatch_HeroItem* item : _hero_items) GameObjectCache::Delete(engine::Ref<engine::Transform>(&item->transform()));
  _hero_items.clear();
}

void UIBotTrainingMatch_Member::OnActiveSelectHeroEdge() {
  if (_me && ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}

// Static, and handed a Ref instead of using this, because the routine may run on another object
// and outlast the panel. The Ref is looked up again after the wait, and nothing happens if the
// panel has gone.
engine::Routine UIBotTrainingMatch_Member::HideSkinLater(engine::Ref<UIBotTrainingMatch_Member> self, float delay) {
  co_await engine::WaitForSeconds{delay};
  if (UIBotTrainingMatch_Member* member = self.get()) {
    SetActive(member->hero_skin, false);
    SetActive(member->tr_ui_root, false);
  }
}

void UIBotTrainingMatch_Member::DelayHideSkinUI(float delay) {
  // On the root, so the wait completes when the screen is hidden first.
  engine::Component* host = MainControl::instance();
  // Without a main control the panel runs the wait itself.
  if (host == nullptr) host = this;
  host->StartCoroutine(HideSkinLater(engine::Ref<UIBotTrainingMatch_Member>(this), delay));
}
