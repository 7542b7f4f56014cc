#include "ui/screens/lobby/battle/MainBattle_SelectedHero.h"

#include <string>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/screens/lobby/LobbyHooks.h"
#include "ui/screens/lobby/UIMenu.h"
#include "ui/screens/lobby/battle/UIMainBattle.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/league/LeagueData.h"

namespace {

constexpr const char* kRandomHeroSprite = "icon_card_hero_random";
constexpr const char* kRandomBackSprite = "hero_bg_random";

void SetActive(engine::GameObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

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
  _mainBattle_revision = hero;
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

// A hero whose card the player lacks keeps the portrait drawn before.
void MainBattle_SelectedHero::DrawHero(int hero) {
  if (_mainBattle_revision == hero) return;
  const auto card = UserDataManager::instance().FindCard(hero);
  if (card == nullptr) return;
  const auto sprite = card->icon_sprite();
  if (sprite == nullptr || img_hero == nullptr) {
    DrawRandom();
    return;
  }
  img_hero->set_sprite(sprite->name);
  img_hero->gameObject()->SetActive(true);
  SetActive(img_random_hero != nullptr ? img_random_hero->gameObject() : nullptr, false);
  SetActive(hero_skin, !lock_active_hero_skin);
  if (txt_hero_name != nullptr) txt_hero_name->set_text(StringManager::GetName(card->ref_id));
  if (txt_hero_level != nullptr) txt_hero_level->set_text(card->str_growth_level());
  if (img_backGround != nullptr) img_backGround->set_sprite("hero_bg_" + std::to_string(card->ref_id % 1000));
}

void MainBattle_SelectedHero::DrawRandom() {
  if (img_random_hero != nullptr) {
    img_random_hero->set_sprite(kRandomHeroSprite);
    img_random_hero->gameObject()->SetActive(true);
  }
  SetActive(img_hero != nullptr ? img_hero->gameObject() : nullptr, false);
  SetActive(hero_skin, false);
  if (txt_hero_name != nullptr) txt_hero_name->set_text(StringManager::FindUIString("BATTLE_HERONAME_RANDOM"));
  if (txt_hero_level != nullptr) txt_hero_level->set_text("");
  if (img_backGround != nullptr) img_backGround->set_sprite(kRandomBackSprite);
}

void MainBattle_SelectedHero::ActiveSkin(bool active) {
  lock_active_hero_skin = !active;
  SetActive(hero_skin, active && SelectedHero() != 0);
  SetActive(tr_foward_ui, active);
}

void MainBattle_SelectedHero::UpdateNewHeroTooltip(bool active) { SetActive(tr_new_hero, active); }

void MainBattle_SelectedHero::PlayGetHeroEffect() {
  ShowEffects(true);
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_MainBattle_GetHero, 1);
  if (UIMenu* menu = UIMenu::instance()) menu->ResetMoveIconCount();
}

void MainBattle_SelectedHero::OnBtnShowChangeHero() {
  UpdateNewHeroTooltip(false);
  LobbyHooks::Close("UIPenaltyGuardInfo");
  LobbyHooks::Show("UIChangeHero");
  if (UIMainBattle* page = UIMainBattle::instance()) page->PushTurnOn();
}

void MainBattle_SelectedHero::ShowEffects(bool show) {
  for (engine::GameObject* effect : tr_get_hero_effect) SetActive(effect, show);
}
