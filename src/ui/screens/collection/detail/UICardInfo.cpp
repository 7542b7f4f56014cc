/*
 * Fills and drives a detail screen that presents one card at a time. Show stores the card first,
 * then its helpers paint picture, texts, skill block, panels and level-up state from it, and the
 * object is activated last. Resetting the pages also works out skill_summon_actor_id, which the
 * skill block and the tooltip read later, so the reset has to come before them. The button
 * handlers take no card of their own and work on the one stored by the last Show.
 */
#include "ui/screens/collection/detail/UICardInfo.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/IconData.h"
#include "refdata/actors/RefActor.h"
#include "refdata/actors/RefActorBasePower.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/strings/StringManager.h"
#include "foundation/util/NumberFormat.h"
#include "ui/framework/anim/TurnOnManager.h"
#include "ui/framework/anim/UIBlurredBackground.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"
#include "ui/screens/collection/CollectionHooks.h"
#include "ui/screens/collection/CollectionLook.h"
#include "ui/screens/collection/deck/UIDeck.h"
#include "ui/screens/collection/detail/CardViewHooks.h"
#include "ui/screens/collection/stats/UICardStat.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"
#include "userdata/managers/progress/InfoCollecterClient.h"

namespace {

// RefActor type values that choose a branch on this screen; a type not listed here takes the
// ordinary unit path.
constexpr int32_t kTypeHero = 3;
constexpr int32_t kTypeArtifact = 6;
constexpr int32_t kTypeRandom = 100;
// Story missions reported through ReportStory: the first when an owned hero's picture is drawn,
// the second when an owned hero's skill tooltip is opened.
constexpr int32_t kMissionConfirmMyHero = 26;
constexpr int32_t kMissionConfirmMyHeroSkill = 27;

// Ignores a null part, so the callers can switch widgets without testing each one.
void Shown(engine::Component* part, bool shown) {
  if (part != nullptr) part->gameObject()->SetActive(shown);
}

void Shown(engine::GameObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

void SetText(engine::Text* t, const std::string& text) {
  if (t != nullptr) t->set_text(text);
}

void SetSprite(engine::Image* image, const std::shared_ptr<const IconSprite>& sprite) {
  if (image != nullptr) image->set_sprite(CollectionLook::SpriteName(sprite));
}

const Others_IconsData_Manager* Icons() { return Others_IconsData_Manager::instance(); }

// The cast to double keeps whole numbers exact up to 2^53; beyond that the value would be rounded
// before it is formatted.
std::string N0(int64_t v) { return NumberFormat::Format(static_cast<double>(v), "N0"); }

void ReportStory(int32_t mission, int32_t ref_id) {
  InfoCollecterClient::instance().CheckConfirmStoryReward(mission, ref_id, 0);
}

// Without user data the answer is false, so a card then counts as not owned.
bool Owned(int32_t ref_id) { return UserDataManager::is_instance_created() && UserDataManager::instance().FindCard(ref_id) != nullptr; }

}  // namespace

void UICardInfo::InitSingleton() {
  UISingleton<UICardInfo>::InitSingleton();
  gameObject()->SetActive(false);
  // The row templates stay with the screen, hidden, whatever list they
  // were drawn in.
  for (UICardStat* list : {stat, stat_upgrade}) {
    if (list == nullptr || list->stat_source == nullptr) continue;
    list->stat_source->transform().SetParent(&transform(), false);
    list->stat_source->SetActive(false);
  }
  Shown(tr_actor_skill_tooltip, false);
  Shown(btn_showSkilltooltip, false);
  // The screen starts on its stats page; the level-up mode keeps the page
  // it finds.
  Shown(layoutGroupPage[0], true);
  Shown(layoutGroupPage[1], false);
}

// Takes the hero's skin model out when the screen is disabled; ShowPicture calls Setup again for
// the next hero. The registered battle page refresh runs afterwards.
void UICardInfo::OnDisable() {
  if (hero_protrait != nullptr) hero_protrait->RemoveSkinItem();
  CollectionHooks::Run(CardViewHooks::Get().battle_page_hero_refresh);
}

// A null card is ignored and whatever was shown before stays. The same call serves a first opening
// and a change of card while the screen is already open.
void UICardInfo::Show(std::shared_ptr<CardItem> card_item, ShowType type) {
  if (card_item == nullptr) return;
  // Stored before the rest, because InitLayOutGroupPage dereferences cur_selected_item_ without a
  // test.
  cur_selected_item_ = std::move(card_item);
  const CardItem& card = *cur_selected_item_;
  // In the Upgrade mode skill_summon_actor_id is not worked out again, so it keeps the value of
  // the last show in another mode.
  if (type != ShowType::Upgrade) InitLayOutGroupPage(type);
  ShowPicture(card);
  ShowNames(card);
  const RefActor* row = card.ref_data();
  // A bookmark can be offered only while the deck screen is really visible and the card is in the
  // kSeen state.
  Shown(btn_bookmark, UIDeck::instance() != nullptr && UIDeck::instance()->gameObject()->activeInHierarchy() &&
                         card.card_state == CardItem::kSeen);
  ShowSkillBlock(card);
  ShowPanels(card, type);
  if (text_tier_n_rarity != nullptr) {
    text_tier_n_rarity->set_text(UIDeck::GetTierNRarityText(card));
    const int32_t rarity = row != nullptr ? row->rarity : 0;
    // Guards the index into RarityColors. A missing row counts as rarity 0, and a rarity outside
    // the table leaves the text's colour as it was.
    if (rarity >= 0 && rarity < static_cast<int32_t>(Const::RarityColors.size())) {
      text_tier_n_rarity->set_color(Const::RarityColors[static_cast<size_t>(rarity)]);
    }
  }
  Shown(stat, true);
  if (row != nullptr && row->type != kTypeRandom) ShowLevelUpState(card);
  RefreshBookmarkState(false);
  const bool result_up = CardViewHooks::UpgradeShown();
  // Must stay ahead of the SetActive call below: afterwards activeSelf is true and the condition
  // could not hold. Showing another card while the screen is open therefore keeps the first
  // snapshot, and none is taken while the upgrade result is shown.
  if (!gameObject()->activeSelf() && !result_up && background != nullptr) background->SnapScreen();
  Shown(tr_actor_skill_tooltip, false);
  if (unit_type != nullptr && Icons() != nullptr) SetSprite(unit_type, Icons()->GetUnitType(&card));
  gameObject()->SetActive(true);
  UIBase::Show();
}

// Ends in one of three looks: skin model or default image for a hero, portrait for a unit that has
// one, plain icon for the rest. Each path sets all five shared objects, since the previous card
// may have left any of them on.
void UICardInfo::ShowPicture(const CardItem& card) {
  const RefActor* row = card.ref_data();
  if (row != nullptr && row->type == kTypeHero) {
    Shown(unit_img, false);
    Shown(unit_portrait, false);
    Shown(tr_hero_parent, true);
    const std::optional<HeroSkinLook> skin = HeroSkinLooks::GetCurrentSkinInfo(card.ref_id);
    // Setup runs only when both the pivot and a current skin exist. If one is missing or Setup
    // fails, hero_default takes the model's place, so exactly one of the two is asked to show.
    const bool shown = hero_protrait != nullptr && skin.has_value() &&
                       hero_protrait->Setup(card.ref_id, skin->skin_id, Const::RenderTexture_Hero_UI_Index_Card_Info);
    Shown(tr_skin_parent, shown);
    Shown(hero_default, !shown);
    if (Owned(card.ref_id)) ReportStory(kMissionConfirmMyHero, card.ref_id);
    return;
  }
  Shown(tr_skin_parent, false);
  Shown(hero_default, false);
  // Artifacts and cards without a row go straight to the icon; a unit whose portrait sprite is
  // null ends there as well.
  const std::shared_ptr<const IconSprite> portrait =
      row != nullptr && row->type != kTypeArtifact ? card.image_sprite() : nullptr;
  if (portrait == nullptr) {
    Shown(unit_img, true);
    SetSprite(unit_img, card.icon_sprite());
    Shown(unit_portrait, false);
    Shown(tr_hero_parent, false);
    return;
  }
  Shown(unit_portrait, true);
  Shown(tr_hero_parent, true);
  Shown(unit_img, false);
  SetSprite(unit_portrait, portrait);
  if (unit_portrait != nullptr && ActorPortraitManager::instance != nullptr) {
    // Some portraits have their own placement. Without an entry the transform is left untouched.
    if (auto place = ActorPortraitManager::instance->GetCardInfoPortraitUnit(card.ref_id)) {
      unit_portrait->transform().SetLocalPosition(place->position);
      unit_portrait->transform().SetLocalScale(place->scale);
    }
  }
}

void UICardInfo::ShowNames(const CardItem& card) {
  const RefActor* row = card.ref_data();
  // Random cards take name and description by tier instead of by card id, and never get a level
  // suffix.
  if (row != nullptr && row->type == kTypeRandom) {
    SetText(unit_name, StringManager::FindString(3, row->tier));
    SetText(desc, StringManager::FindString(4, row->tier));
    return;
  }
  std::string name = StringManager::GetName(card.ref_id);
  // The comparison depends on the order of the card_state values: the growth level is added only
  // up to and including kNew.
  if (card.level >= 1 && card.card_state <= CardItem::kNew) name += " " + card.str_growth_level();
  SetText(unit_name, name);
  SetText(desc, StringManager::GetDesc(card.ref_id));
}

// A hero gets the block even with an empty skill_icon; another card needs an icon, and a missing
// row hides the block.
void UICardInfo::ShowSkillBlock(const CardItem& card) {
  const RefActor* row = card.ref_data();
  const bool hero = row != nullptr && row->type == kTypeHero;
  if (!hero && (row == nullptr || row->skill_icon.empty())) {
    Shown(tr_hero_skill, false);
    return;
  }
  SetSprite(img_skill_icon, card.skill_icon_sprite());
  SetText(txt_skill_name, StringManager::FindString(7, card.ref_id));
  SetText(txt_skill_desc, StringManager::FindString(9, card.ref_id));
  Shown(tr_hero_skill, true);
  // For cards other than heroes, an id of 0 from InitLayOutGroupPage means there is no tooltip to
  // open.
  Shown(btn_showSkilltooltip, hero || skill_summon_actor_id > 0);
}

void UICardInfo::ShowPanels(const CardItem& card, ShowType type) {
  if (type != ShowType::Upgrade) {
    Shown(sub_ui[0], true);
    Shown(sub_ui[1], false);
    if (stat != nullptr) stat->Setup(card, false);
    return;
  }
  Shown(sub_ui[0], false);
  Shown(sub_ui[1], true);
  SetText(unit_level, card.str_growth_level());
  // At the top level there is no next cost, so dashes stand in for the numbers: 12 copies read
  // "12/ - " and the gauge is full.
  if (card.is_max_level()) {
    SetText(unit_card_count, N0(card.count) + "/ - ");
    SetText(upgrade_cost, " - ");
    if (exp_gauge != nullptr) exp_gauge->set_fillAmount(1.0f);
  } else {
    const int32_t need = card.upgrade_card_cost();
    SetText(unit_card_count, N0(card.count) + "/" + N0(need));
    SetText(upgrade_cost, N0(card.upgrade_gold_cost()));
    // A need of 0 counts as full and avoids the division. 30 copies of 50 give 0.6; surplus copies
    // give more than 1, such as 75 of 50 = 1.5, passed on unclamped.
    const float ratio = need > 0 ? static_cast<float>(card.count) / static_cast<float>(need) : 1.0f;
    if (exp_gauge != nullptr) exp_gauge->set_fillAmount(ratio);
  }
  if (stat_upgrade != nullptr) stat_upgrade->Setup(card, true);
}

// Missing copies outrank missing gold. With a need of 20 copies and 1000 gold, 25 copies and 400
// gold leave the button usable, the cost red and the effects off; 10 copies grey everything
// whatever the gold.
void UICardInfo::ShowLevelUpState(const CardItem& card) {
  static constexpr engine::Color kGrey{0.55f, 0.55f, 0.55f, 1.0f};
  static constexpr engine::Color kRed{0.93f, 0.25f, 0.22f, 1.0f};
  static constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  const int64_t gold = UserDataManager::is_instance_created() && UserDataManager::instance().game_data() != nullptr
                           ? UserDataManager::instance().game_data()->gold
                           : 0;
  const bool cards_enough = card.count >= card.upgrade_card_cost();
  const bool gold_enough = gold >= card.upgrade_gold_cost();
  if (btn_upgrade != nullptr) {
    // Copies alone decide whether the button reacts; a lack of gold shows only in the colour and
    // the effects.
    btn_upgrade->set_interactable(cards_enough);
    CollectionLook::Grey(btn_upgrade->gameObject()->GetComponent<engine::Image>(), !cards_enough);
  }
  CollectionLook::Grey(icon_gold, !cards_enough);
  if (upgrade_cost != nullptr) upgrade_cost->set_color(!cards_enough ? kGrey : gold_enough ? kWhite : kRed);
  if (text_sta_upgrade != nullptr) text_sta_upgrade->set_color(!cards_enough ? kGrey : kWhite);
  const bool both = cards_enough && gold_enough;
  Shown(effect_upgradable, both);
  Shown(effect_upgradable_noti, both);
}

void UICardInfo::OnClose() {
  // While the tutorial still has steps left, the close button does nothing at all, not even its
  // sound.
  if (CardViewHooks::TutorialRemains()) return;
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  TurnOnManager::Show_UI();
  Hide();
}

void UICardInfo::SetDontDisable() {
  if (background != nullptr) background->SetDontDisable();
}

void UICardInfo::SetDisable() {
  if (background == nullptr) return;
  background->SetDisable();
  // Called by hand so that the background's cleanup happens now instead of at its next real
  // disable.
  background->OnDisable();
}

// Needs cur_selected_item_ to be set. Besides resetting the pages it decides
// skill_summon_actor_id, where 0 stands for no tooltip.
void UICardInfo::InitLayOutGroupPage(ShowType type) {
  OnTabLayoutGroup(type == ShowType::Common ? 0 : 1);
  OnBtnStatInfo();
  if (actor_skill_tooltip_stat != nullptr) Shown(actor_skill_tooltip_stat->stat_source, false);
  skill_summon_actor_id = 0;
  const CardItem& card = *cur_selected_item_;
  const RefActor* row = card.ref_data();
  if (row != nullptr) {
    const RefActorBasePower* base = RefActorBasePower::Get(*row, row->tier, 1, false);
    // Card 301 takes the id from its base power row: a param1 of 205 gives 205. Another card with
    // a skill icon and a base row uses its own ref_id, unless it is listed below, as 104 is, and
    // stays at 0.
    if (card.ref_id == 301) {
      if (base != nullptr) skill_summon_actor_id = static_cast<int>(base->param1);
    } else if (!row->skill_icon.empty()) {
      static constexpr int32_t kNoTooltip[] = {303, 104, 211, 308, 12, 410, 106};
      bool excluded = false;
      for (int32_t id : kNoTooltip) excluded = excluded || id == card.ref_id;
      if (!excluded && base != nullptr) skill_summon_actor_id = card.ref_id;
    }
  }
  Shown(btn_affnity, RefreshAndCheck_EffectiveActors());
}

void UICardInfo::OnTabLayoutGroup(int tabIndex) {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  // All pages go off first, so an index out of range leaves none showing.
  for (engine::GameObject* page : layoutGroupPage) Shown(page, false);
  if (tabIndex >= 0 && tabIndex < static_cast<int>(layoutGroupPage.size())) {
    Shown(layoutGroupPage[static_cast<size_t>(tabIndex)], true);
  }
}

void UICardInfo::OnBtnStatInfo() {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  Shown(layoutGroupPage[0], true);
  Shown(layoutGroupPage[1], false);
}

void UICardInfo::OnBtnAffinity() {
  CollectionLook::Sound(Const::UISound_Default_Touch01);
  // The counter page has no closing animation of its own here: it closes at once.
  engine::GameObject* page = layoutGroupPage[1];
  // Works as a toggle on the second page and leaves the first page as it is. A null page yields
  // false, which Shown then ignores.
  Shown(page, page != nullptr && !page->activeSelf());
}

void UICardInfo::HideAffinity() { Shown(layoutGroupPage[1], false); }

void UICardInfo::OnBtnShowActorToolTip() {
  // The rows are filled before the tooltip appears, so it does not open with the previous card's
  // values.
  RefreshActorSkillTooltip();
  Shown(tr_actor_skill_tooltip, true);
  if (cur_selected_item_ != nullptr && cur_selected_item_->is_hero() && Owned(cur_selected_item_->ref_id)) {
    ReportStory(kMissionConfirmMyHeroSkill, cur_selected_item_->ref_id);
  }
}

// The hero test comes first; then card 301 shows the state of the actor found by
// InitLayOutGroupPage, and the rest show their own skill.
void UICardInfo::RefreshActorSkillTooltip() {
  if (actor_skill_tooltip_stat == nullptr || cur_selected_item_ == nullptr) return;
  const CardItem& card = *cur_selected_item_;
  if (card.is_hero()) {
    actor_skill_tooltip_stat->SetupHeroSkill(card);
  } else if (card.ref_id == 301) {
    actor_skill_tooltip_stat->SetupSummonState(card, skill_summon_actor_id);
  } else {
    actor_skill_tooltip_stat->SetupActorSkill(card);
  }
}

void UICardInfo::OnBtnHideActorToolTip() { Shown(tr_actor_skill_tooltip, false); }
