/*
 * Draws the selected hero as a model with name, level and wins, or a random portrait when the hero
 * id is 0. UpdateSelectedHero reads the id from the user data and uses _mainBattle_revision as the
 * id last handled, so an unchanged hero is not set up again. Model visibility has a second input:
 * ActiveSkin sets lock_active_hero_skin, which DrawHero respects. Animation events switch the
 * model between two kinds of mask.
 */
#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/preview/HeroSkin_Pivot.h"
#include "ui/framework/preview/HeroSkinLooks.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

using Sprite = Others_IconsData_Manager::Sprite;

// A missing sprite sets an empty name, so the picture drawn before does not linger.
void SetSprite(engine::Image* image, const Sprite& sprite) {
  if (image != nullptr) image->set_sprite(sprite != nullptr ? sprite->name : std::string());
}

Sprite RandomHeroSprite() {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  return icons != nullptr ? icons->GetRandomHero() : nullptr;
}

// The hero's own background, the random one for a hero without.
Sprite HeroBackground(int ref_id) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  if (icons == nullptr) return nullptr;
  if (ref_id >= 0) {
    // Backgrounds are looked up by the last three digits of the id: 2015 asks for 15. The -1 that
    // DrawRandom passes skips this and takes the random background.
    if (Sprite own = icons->GetHeroBG(ref_id % 1000)) return own;
  }
  return icons->GetHeroBG_Random();
}

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

// 0 stands for the random hero and is also the answer while there is no user data.
int SelectedHero() {
  if (!UserDataManager::is_instance_created()) return 0;
  const auto& game = UserDataManager::instance().game_data();
  return game != nullptr ? game->hero : 0;
}

}  // namespace

void MainBattle_SelectedHero::InitMainBattle() {
  MainBattleBase::InitMainBattle();
  ShowEffects(false);
  SetActive(tr_new_hero, false);
  _mainBattle_revision = -1;
}

void MainBattle_SelectedHero::UpdateSelectedHero() {
  const int hero = SelectedHero();
  if (hero != 0) {
    DrawHero(hero);
  } else {
    DrawRandom();
  }
  // Stored even when DrawHero kept the old portrait or fell back to the random one, so a later
  // update with the same id does not try again. ForceUpdateSelectHero does, by resetting the key
  // first.
  _mainBattle_revision = hero;
  // The random hero is 0 in the game data but -1 in this lookup. The count is refreshed on each
  // update, even if the portrait is not.
  const int wins = UserDataManager::instance().match_log_manager().GetHeroWinCount(hero != 0 ? hero : -1);
  if (txt_win_count != nullptr) {
    txt_win_count->set_text(wins == 0 ? std::string("-")
                                      : StringManager::FormatUIString("PROFILE_BATTLE_RESULT_WIN", {std::to_string(wins)}));
  }
  Show();
  ShowEffects(false);
}

void MainBattle_SelectedHero::ForceUpdateSelectHero() {
  _mainBattle_revision = -1;
  UpdateSelectedHero();
}

// A hero whose card the player lacks keeps the portrait drawn before; one
// whose model cannot be set up shows the random portrait.
void MainBattle_SelectedHero::DrawHero(int hero) {
  // A new level or skin on the same hero does not get past this test; such a change needs
  // ForceUpdateSelectHero.
  if (_mainBattle_revision == hero) return;
  const auto card = UserDataManager::instance().FindCard(hero);
  if (card == nullptr) return;
  const auto skin = HeroSkinLooks::GetCurrentSkinInfo(card->ref_id);
  const int32_t skin_id = skin.has_value() ? skin->skin_id : 0;
  if (hero_skin == nullptr || !hero_skin->Setup(card->ref_id, skin_id, HeroSkin_Pivot::kUITypeBasic)) {
    DrawRandom();
    return;
  }
  SetActive(img_random_hero != nullptr ? img_random_hero->gameObject() : nullptr, false);
  // While ActiveSkin(false) is in force the hero is set up but stays hidden, so an update cannot
  // bring the model back over another screen.
  ShowModel(!lock_active_hero_skin);
  if (txt_hero_name != nullptr) txt_hero_name->set_text(StringManager::GetName(card->ref_id));
  if (txt_hero_level != nullptr) txt_hero_level->set_text(card->str_growth_level());
  SetBackground(card->ref_id);
}

void MainBattle_SelectedHero::DrawRandom() {
  if (img_random_hero != nullptr) {
    SetSprite(img_random_hero, RandomHeroSprite());
    img_random_hero->gameObject()->SetActive(true);
  }
  ShowModel(false);
  if (txt_hero_name != nullptr) txt_hero_name->set_text(StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
  if (txt_hero_level != nullptr) txt_hero_level->set_text("");
  SetBackground(-1);
}

void MainBattle_SelectedHero::SetBackground(int ref_id) { SetSprite(img_backGround, HeroBackground(ref_id)); }

void MainBattle_SelectedHero::ShowModel(bool show) {
  if (hero_skin != nullptr) hero_skin->gameObject()->SetActive(show);
}

bool MainBattle_SelectedHero::RandomShown() const {
  return img_random_hero != nullptr && img_random_hero->gameObject()->activeSelf();
}

// Masks by the rectangle of img_hero_mask from here until the end event switches to the image.
// Exactly one of img_mask and rt_mask is meant to be set, and both are written before SetupMask
// reads them. The random portrait has no model to mask.
void MainBattle_SelectedHero::OnAnimEventUpdateHeroMaskWhenStart() {
  if (RandomShown() || hero_skin == nullptr) return;
  hero_skin->img_mask = nullptr;
  hero_skin->rt_mask = img_hero_mask != nullptr ? img_hero_mask->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  hero_skin->SetupMask();
}

void MainBattle_SelectedHero::OnAnimEventUpdateHeroMaskWhenEnd() {
  if (RandomShown() || hero_skin == nullptr) return;
  hero_skin->img_mask = img_hero_mask;
  hero_skin->rt_mask = nullptr;
  hero_skin->SetupMask();
}

// Hides or restores the model and the plate together. With the random hero the model stays off
// even when active is true, and only the plate returns. The mask is refreshed after the model has
// been switched on.
void MainBattle_SelectedHero::ActiveSkin(bool active) {
  lock_active_hero_skin = !active;
  const bool show = active && SelectedHero() != 0;
  ShowModel(show);
  if (show && hero_skin != nullptr) hero_skin->RefreshMask();
  SetActive(tr_foward_ui, active);
}

void MainBattle_SelectedHero::UpdateNewHeroTooltip(bool active) { SetActive(tr_new_hero, active); }

// Call it after any update of the panel: UpdateSelectedHero ends by hiding these effects.
void MainBattle_SelectedHero::PlayGetHeroEffect() {
  ShowEffects(true);
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_MainBattle_GetHero, 1);
  if (UIMenu* menu = UIMenu::instance()) menu->ResetMoveIconCount();
}

// The tooltip goes as soon as the player opens the hero list, whether or not a hero is then
// changed.
void MainBattle_SelectedHero::OnBtnShowChangeHero() {
  UpdateNewHeroTooltip(false);
  LobbyHooks::Close("UIPenaltyGuardInfo");
  LobbyHooks::Show("UIChangeHero");
  if (UIMainBattle* page = UIMainBattle::instance()) page->PushTurnOn();
}

void MainBattle_SelectedHero::ShowEffects(bool show) {
  for (engine::GameObject* effect : tr_get_hero_effect) SetActive(effect, show);
}
