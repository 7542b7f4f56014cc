/*
 * Fills one hero tile with icon, level, wins and honour frame, and opens the hero's card on a
 * click. Awake ties the tile to its own parts, since tiles are copies of a template. One Setup
 * shows a hero of a player's profile, the other an honour frame's row with its win count. Both
 * store the hero id and level, and OnBtnClick builds the card from them. The screen that uses the
 * tile sets init_type, which decides what goes on the screen stack at a click.
 */
#include "ui/screens/social/profile/UIProfile_Hero_Item.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "foundation/util/NumberFormat.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "refdata/RefDataManager.h"
#include "refdata/actors/RefActor.h"
#include "refdata/honor/RefHonorHeroEdge.h"
#include "refdata/skins/RefSkin.h"
#include "refdata/strings/StringManager.h"
#include "social/profiles/Profile.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "ui/screens/social/guild/GuildScreenKit.h"
#include "ui/screens/social/profile/ProfileHooks.h"
#include "ui/screens/social/profile/UIProfile.h"
#include "ui/screens/social/profile/UIProfile_CardInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr int32_t kHeroRarity = 5;
constexpr const char* kRandomSprite = "icon_card_hero_random";
constexpr const char* kNone = " - ";

std::string N0(int32_t value) { return NumberFormat::Format(static_cast<double>(value), "N0"); }

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The hero's icon, in the skin the shown player put on it when that skin
// is known.
std::string HeroIcon(int32_t hero_id, const Profile* shown) {
  const RefActor* actor = RefDataManager::FindRefDataDic<RefActor>() != nullptr &&
                                  RefDataManager::ContainsRefData<RefActor>(hero_id)
                              ? RefDataManager::GetRefData<RefActor>(hero_id)
                              : nullptr;
  // An unknown hero starts from an empty name, and the skin's icon, if there is one, replaces it.
  // Skin 0 means none is worn, and a null profile is treated the same way.
  std::string icon = actor != nullptr ? actor->icon : std::string();
  const int32_t skin = shown != nullptr ? shown->GetSkinID(hero_id) : 0;
  if (skin != 0 && RefDataManager::FindRefDataDic<RefSkin>() != nullptr && RefDataManager::ContainsRefData<RefSkin>(skin)) {
    icon = RefDataManager::GetRefData<RefSkin>(skin)->icon();
  }
  return icon;
}

}  // namespace

void UIProfile_Hero_Item::Awake() {
  engine::GameObject& self = *gameObject();
  txt_level = PartLink::Own(txt_level, self);
  txt_wins = PartLink::Own(txt_wins, self);
  img_icon = PartLink::Own(img_icon, self);
  button = PartLink::Own(button, self);
  // A copy's button keeps its template's listener, which would open the
  // template's (empty) card: the copy answers its own clicks.
  if (button != nullptr) {
    button->RemoveAllListeners();
    button->AddListener([this] { OnBtnClick(); });
  }
  // The edge is linked first because its two parts are reached through it; in the other order the
  // new links would be written into the edge held before.
  ui_hero_edge = PartLink::Own(ui_hero_edge, self);
  if (ui_hero_edge != nullptr) {
    ui_hero_edge->icon_hero_edge = PartLink::Own(ui_hero_edge->icon_hero_edge, self);
    ui_hero_edge->ani_hero_edge = PartLink::Own(ui_hero_edge->ani_hero_edge, self);
  }
}

void UIProfile_Hero_Item::Setup(int32_t hero_id, const std::shared_ptr<UserMatchLogHero>& log_hero, int32_t level,
                                const Profile* shown, bool mine) {
  gameObject()->SetActive(true);
  _ref_id = hero_id;
  _level = level;
  // The random entry has a fixed sprite, no level text and a button that does not react, as there
  // is no card to open.
  const bool random = hero_id == kRandomHero;
  if (random) {
    GuildScreenKit::SetSprite(img_icon, kRandomSprite);
  } else {
    GuildScreenKit::SetSprite(img_icon, HeroIcon(hero_id, shown));
  }
  if (txt_level != nullptr) txt_level->gameObject()->SetActive(!random);
  if (button != nullptr) button->set_interactable(!random);
  // Either a level or a log is enough to show the hero in colour. Level 7 without wins shows the
  // level and a dash; level 0 with a log of 12 wins still shows 12. A log with zero wins looks the
  // same as no log.
  if (level > 0 || log_hero != nullptr) {
    GuildScreenKit::Grey(img_icon, false);
    SetText(txt_wins, log_hero != nullptr && log_hero->wins != 0 ? N0(log_hero->wins) : kNone);
    SetText(txt_level, StringManager::GetActorGrowthLevel(kHeroRarity, level));
  } else {
    // Never played and not in the shown profile's cards: on the own profile
    // a hero the player owns still shows as owned.
    const std::shared_ptr<CardItem> own = mine ? UserDataManager::instance().FindCard(hero_id) : nullptr;
    GuildScreenKit::Grey(img_icon, own == nullptr);
    SetText(txt_level, own != nullptr ? own->str_growth_level() : kNone);
    SetText(txt_wins, kNone);
    // The level passed in was 0 or less here; 1 gives OnBtnClick a usable level for the card it
    // opens.
    _level = 1;
  }
  // Reads _ref_id, so it must come after the id is stored above.
  SetupFrame(shown);
  // Pooled tiles may still carry another screen's type, so it is reset here. A screen other than
  // the profile must set its own type after this call.
  init_type = UIPROFILE;
}

// For a row of the honour frame table: the number shown is the row's win_count, not a player's
// wins. The icon is the hero's default one, as no profile is given. Level text, greying and
// init_type are not touched.
void UIProfile_Hero_Item::Setup(int32_t ref_id, const RefHonorHeroEdge& hero_edge) {
  gameObject()->SetActive(true);
  _ref_id = ref_id;
  _level = 1;
  SetText(txt_wins, std::to_string(hero_edge.win_count));
  GuildScreenKit::SetSprite(img_icon, HeroIcon(ref_id, nullptr));
  if (ui_hero_edge != nullptr) ui_hero_edge->Setup(hero_edge.level);
}

void UIProfile_Hero_Item::SetupFrame(const Profile* shown) {
  if (ui_hero_edge == nullptr) return;
  const std::shared_ptr<UserHonorHeroEdge> edge = shown != nullptr ? shown->GetHeroEdge(_ref_id) : nullptr;
  // A hero without an honour frame hides it, which also clears the frame a reused tile had for its
  // last hero.
  if (edge == nullptr) {
    ui_hero_edge->gameObject()->SetActive(false);
    return;
  }
  // A level without its row leaves the frame as it was.
  if (RefDataManager::FindRefDataDic<RefHonorHeroEdge>() == nullptr ||
      !RefDataManager::ContainsRefData<RefHonorHeroEdge>(edge->level)) {
    return;
  }
  ui_hero_edge->gameObject()->SetActive(true);
  ui_hero_edge->Setup(RefDataManager::GetRefData<RefHonorHeroEdge>(edge->level));
}

// Unlike the profile form above, a level without a row hides the frame here instead of leaving it
// as it was.
void UIProfile_Hero_Item::SetupFrame(int32_t level) {
  if (ui_hero_edge == nullptr) return;
  const bool known =
      RefDataManager::FindRefDataDic<RefHonorHeroEdge>() != nullptr && RefDataManager::ContainsRefData<RefHonorHeroEdge>(level);
  ui_hero_edge->gameObject()->SetActive(known);
  if (known) ui_hero_edge->Setup(RefDataManager::GetRefData<RefHonorHeroEdge>(level));
}

void UIProfile_Hero_Item::OnEnableFrameAni() {
  if (ui_hero_edge != nullptr) ui_hero_edge->OnEdgeAnimation();
}

bool UIProfile_Hero_Item::grey() const { return GuildScreenKit::IsGrey(img_icon); }

// For the profile and the card page the card opens first and the owner is pushed afterwards; the
// season record is pushed through its hook before the card opens. An unknown init_type opens
// nothing. The card is a new CardItem made from the stored id and level, so it carries nothing
// else from the player's own card.
void UIProfile_Hero_Item::OnBtnClick() {
  UISingletonBase* owner = nullptr;
  switch (init_type) {
    case UIPROFILE:
      owner = UIProfile::instance();
      break;
    case UIPROFILE_CARDINFO:
      owner = UIProfile_CardInfo::instance();
      break;
    case UISEASONRECORD:
      if (const auto& push = ProfileHooks::Get().season_record_push) push();
      break;
    default:
      return;
  }
  if (const auto& open = ProfileHooks::Get().card_info) open(std::make_shared<CardItem>(_ref_id, _level));
  // The owner is null for the season record, which has already been pushed, and when the owning
  // screen has no instance.
  if (owner != nullptr) owner->PushTurnOn();
}
