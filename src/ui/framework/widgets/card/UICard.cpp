/*
 * A card widget is filled from a reference row, reached through the card it holds or through a
 * placeholder made for the row. Setup draws the frame, icon and name and leaves the level blank;
 * UpdateState then fills in the level or greys the card and gives a reason. The league look is a
 * separate pass over the same images. A tap hands a fresh copy of the card to hooks shared by all
 * card widgets.
 */
#include "ui/framework/widgets/card/UICard.h"

#include <string>

#include "engine/rendering/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "refdata/league/RefLeague.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "userdata/UserDataManager.h"
#include "userdata/cards/CardItem.h"

namespace {

constexpr int32_t kTypeRandom = 100;
constexpr int32_t kRarityHero = 5;

std::string Name(const std::shared_ptr<const IconSprite>& sprite) { return sprite != nullptr ? sprite->name : std::string(); }

// The images take a material by name, so a loaded material gives its shader's name and a missing
// one the fallback.
std::string MaterialName(const std::shared_ptr<engine::Material>& m, const char* fallback) {
  return m != nullptr ? m->shader_name() : std::string(fallback);
}

// The league of the player's best points: the last whose cut-line they reach.
int32_t PlayerLeague() {
  // Without user data or a league record the player counts as league 0, so a row that unlocks at
  // league 1 or above is locked.
  if (!UserDataManager::is_instance_created() || UserDataManager::instance().league() == nullptr) return 0;
  const RefLeague* league = RefLeague::GetLeague(UserDataManager::instance().league()->total_season_max_point);
  return league != nullptr ? league->id : 0;
}

// Reaching the unlock league is enough: with a row that unlocks at 4, a player in league 3 is
// locked out and one in league 4 is not.
bool LeagueLocked(const RefActor& row) { return PlayerLeague() < row.unlock_league_ref_id; }

// Every active image under `root`, itself included.
template <class F>
void ForImages(engine::GameObject& root, const F& f) {
  // An inactive object ends the walk for its whole subtree, so images hidden now keep the material
  // they had.
  if (!root.activeSelf()) return;
  if (auto* image = root.GetComponent<engine::Image>()) f(*image);
  for (int i = 0; i < root.childCount(); ++i) ForImages(*root.GetChild(i), f);
}

}  // namespace

// One static function serves every card and is handed out by reference, so other code can assign
// it. It is empty until then, and a caller must test it before the call.
std::function<void(std::shared_ptr<CardItem>)>& UICard::show_card_info() {
  static std::function<void(std::shared_ptr<CardItem>)> hook;
  return hook;
}

std::function<void()>& UICard::push_ranking() {
  static std::function<void()> hook;
  return hook;
}

void UICard::Awake() {
  engine::GameObject& self = *gameObject();
  // The loops go over the addresses of the fields, so that what PartLink returns is written back
  // into the fields themselves.
  for (engine::Image** i : {&rarity_frame, &icon, &icon_attack_type, &rarity_ribbon}) *i = PartLink::Own(*i, self);
  for (engine::Text** t : {&txt_name, &txt_level, &txt_lockReason}) *t = PartLink::Own(*t, self);
  ui_hero_edge = PartLink::Own(ui_hero_edge, self);
  tr_max_count_root = PartLink::OwnObject(tr_max_count_root, self);
  for (engine::Text** t : {&txt_max_count, &txt_training_cost}) *t = PartLink::Own(*t, self);
}

void UICard::Setup(std::shared_ptr<CardItem> card, bool bForLeagueInfo) {
  card_ = std::move(card);
  league_refreshes_ = 0;
  for_league_info_ = bForLeagueInfo;
  // A null card, or one without a row, stops here: nothing is redrawn and the widget shows what it
  // showed before.
  if (const RefActor* row = refActor()) Setup(*row, bForLeagueInfo);
}

void UICard::Setup(const RefActor& cardActor, bool bForLeagueInfo) {
  // A card already held is kept, and its own row is drawn below; `cardActor` then only stands in
  // when that card has no row.
  if (card_ == nullptr) {
    // A placeholder of a card the player lacks; in no collection.
    card_ = std::make_shared<CardItem>(cardActor.id, 0);
    card_->card_state = CardItem::kCreated;
  }
  const RefActor* row = refActor();
  Draw(row != nullptr ? *row : cardActor);
  for_league_info_ = bForLeagueInfo;
  // Goes round RefreshLeagueState, so `league_refreshes_` counts only the refreshes asked for
  // after a setup.
  if (bForLeagueInfo) ApplyLeagueLook(true);
  if (ui_hero_edge != nullptr) {
    std::shared_ptr<UserHonorHeroEdge> edge;
    // Only the hero rarity looks up an edge. In every other case the edge object is disabled, so a
    // reused widget does not keep the edge of its previous card.
    if ((row != nullptr ? row->rarity : cardActor.rarity) == kRarityHero && UserDataManager::is_instance_created()) {
      edge = UserDataManager::instance().honor_system_manager().GetHeroEdge(card_->ref_id);
    }
    if (edge != nullptr) {
      ui_hero_edge->Setup(edge.get());
    } else {
      ui_hero_edge->Disable_Object();
    }
  }
}

void UICard::SetupChallengeSelect(const RefActor& cardActor, bool bForLeagueInfo) {
  // A placeholder that reads the given row, not the ordinary table's.
  card_ = std::make_shared<CardItem>(cardActor.id, 0);
  card_->card_state = CardItem::kCreated;
  card_->SetRandomCard(&cardActor);
  Setup(cardActor, bForLeagueInfo);
  if (tr_max_count_root != nullptr) tr_max_count_root->SetActive(true);
  if (txt_max_count != nullptr) txt_max_count->set_text(std::to_string(cardActor.max_count));
  if (txt_training_cost != nullptr) txt_training_cost->set_text(std::to_string(cardActor.total_training_cost()));
}

void UICard::Draw(const RefActor& row) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons != nullptr) {
    // Rarities count from 1 and the icon tables from 0, so rarity 5 takes entry 4.
    if (rarity_frame != nullptr) rarity_frame->set_sprite(Name(icons->GetCardFrame(row.rarity - 1)));
    if (rarity_ribbon != nullptr) rarity_ribbon->set_sprite(Name(icons->GetCardRibbon(row.rarity - 1)));
    if (icon_attack_type != nullptr) icon_attack_type->set_sprite(Name(icons->GetUnitType(&row)));
  }
  if (icon != nullptr) icon->set_sprite(Name(IconData::GetSprite(row.icon)));
  if (txt_name != nullptr) {
    txt_name->set_text(row.type == kTypeRandom ? StringManager::FindString(3, row.tier) : StringManager::GetName(row.id));
  }
  if (txt_level != nullptr) {
    txt_level->gameObject()->SetActive(true);
    // Clears the level of a previous card; UpdateState writes the new one.
    txt_level->set_text("");
  }
  if (txt_lockReason != nullptr) txt_lockReason->gameObject()->SetActive(false);
}

const RefActor* UICard::refActor() const { return card_ != nullptr ? card_->ref_data() : nullptr; }

void UICard::UpdateState() {
  // States from kCreated upwards count as not owned, so the placeholders made in the setup methods
  // come out grey.
  greyed_ = card_ == nullptr || card_->card_state >= CardItem::kCreated;
  const std::string grey = greyed_ ? MaterialName(Const::Material_Grayscale, "RTS/Grayscale") : std::string();
  ForImages(*gameObject(), [&grey](engine::Image& image) { image.set_materialName(grey); });
  const bool level_shown = !greyed_;
  if (txt_level != nullptr) {
    txt_level->gameObject()->SetActive(level_shown);
    if (level_shown) txt_level->set_text("Lv." + std::to_string(card_->level));
  }
  if (txt_lockReason == nullptr) return;
  // The level and the lock reason exclude each other: exactly one of them is active after this
  // call.
  txt_lockReason->gameObject()->SetActive(!level_shown);
  if (level_shown) return;
  const RefActor* row = refActor();
  // The league's name is shown only if its row exists in the reference data; otherwise the general
  // "not found" text is used.
  const bool locked = row != nullptr && LeagueLocked(*row) &&
                      RefDataManager::ContainsRefData<RefLeague>(row->unlock_league_ref_id);
  txt_lockReason->set_text(locked ? StringManager::GetLeagueName(row->unlock_league_ref_id)
                                  : StringManager::FindUIString("CARD_INFO_NOT_FOUND_TITLE"));
}

void UICard::RefreshLeagueState(bool bForLeagueInfo) {
  ++league_refreshes_;
  ApplyLeagueLook(bForLeagueInfo);
}

void UICard::ApplyLeagueLook(bool bForLeagueInfo) {
  const RefActor* row = refActor();
  // Called with false, this clears the flag whatever the player's league.
  league_locked_ = bForLeagueInfo && row != nullptr && LeagueLocked(*row);
  const std::string bright = league_locked_ ? MaterialName(Const::Material_Grayscale_Bright, "RTS/GrayscaleBright") : std::string();
  // UpdateState writes the same material name on the same images, so whichever of the two runs
  // last decides the look.
  ForImages(*gameObject(), [&bright](engine::Image& image) { image.set_materialName(bright); });
}

void UICard::OnBtnShowCardInfo() {
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  const RefActor* row = refActor();
  if (row == nullptr) return;
  // Always a level-1 copy, whatever level the player holds.
  auto copy = std::make_shared<CardItem>(row->id, 1);
  copy->card_state = CardItem::kSeen;
  // A random card is given its row explicitly, as in SetupChallengeSelect, rather than by its id
  // alone.
  if (row->type == kTypeRandom) copy->SetRandomCard(row);
  if (show_card_info()) show_card_info()(copy);
  // Runs after the card info hook, and only for a card set up for the league view.
  if (for_league_info_ && push_ranking()) push_ranking()();
}

void UICard::OnHeroEdge() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}
