/*
 * Keeps a list of choosable hero ids and a current position in it, and redraws icon, edge and name
 * whenever the choice moves. Show takes the account's hero, rebuilds the list and draws; the
 * arrows go through Step, which derives _cur_card_id from _cur_index. Nothing leaves the screen
 * until the confirm button passes _cur_card_id to the change_hero hook.
 */
#include "ui/screens/collection/heroes/UISelectHero.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "refdata/IconData.h"
#include "refdata/RefRows.h"
#include "refdata/actors/RefActor.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/card/UICardHeroEdge.h"
#include "userdata/UserDataManager.h"
#include "userdata/account/UserGameData.h"
#include "userdata/cards/CardItem.h"
#include "userdata/honor/HonorSystem.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

// Rows of this actor type are the ones listed in the chooser and the ones whose icon a skin may
// replace.
constexpr int32_t kHeroType = 3;

void Play(int32_t sound) {
  if (SoundControl* control = SoundControl::instance()) control->PlayUISound(sound, 1);
}

// A hero's icon is the one of the skin it wears.
std::string HeroIcon(const RefActor* row) {
  // A null row means the random choice or an id without an actor row; both get the random icon.
  if (row == nullptr) return UISelectHero::kRandomIcon;
  std::string name = row->icon;
  if (row->type == kHeroType) {
    if (const SkinInfo* skin = SkinManager_Client::instance().GetCurrentSkinInfo(row->id); skin != nullptr && !skin->icon().empty()) {
      name = skin->icon();
    }
  }
  const auto sprite = IconData::GetSprite(name);
  return sprite != nullptr ? sprite->name : name;
}

}  // namespace

UISelectHero::Hooks& UISelectHero::hooks() {
  static Hooks hooks;
  return hooks;
}

void UISelectHero::InitSingleton() {
  UISingleton<UISelectHero>::InitSingleton();
  gameObject()->SetActive(false);
}

void UISelectHero::Show() {
  Play(Const::UISound_CardOpen);
  const auto& game = UserDataManager::is_instance_created() ? UserDataManager::instance().game_data() : nullptr;
  _cur_card_id = game != nullptr ? game->hero : kRandom;
  // Needs _cur_card_id set beforehand, because it looks for that id while filling the list.
  GetHeroCard();
  UpdateHero();
  UIBase::Show();
}

void UISelectHero::GetHeroCard() {
  // Entry 0 is always random, so the list is never empty after this call, even without user data.
  _list_hero_id.assign(1, kRandom);
  _cur_index = 0;
  if (!UserDataManager::is_instance_created()) return;
  for (const auto& card : UserDataManager::instance().card_list()) {
    const RefActor* row = card != nullptr ? RefRows::Probe<RefActor>(card->ref_id) : nullptr;
    if (row == nullptr || row->type != kHeroType) continue;
    _list_hero_id.push_back(row->id);
    // The index stays 0 unless a card matches. With random and two heroes listed, a matching third
    // makes the size 4 and the index 3.
    if (row->id == _cur_card_id) _cur_index = static_cast<int>(_list_hero_id.size()) - 1;
  }
}

void UISelectHero::UpdateHero() {
  const RefActor* row = _cur_card_id != kRandom ? RefRows::Probe<RefActor>(_cur_card_id) : nullptr;
  if (img_hero_icon != nullptr) img_hero_icon->set_sprite(HeroIcon(row));
  if (hero_edge != nullptr) {
    const auto& edge = hooks().hero_edge;
    // The shared pointer is held in a local so the edge record stays alive through both calls
    // below, which get it as a raw pointer.
    const std::shared_ptr<UserHonorHeroEdge> record = edge && _cur_card_id != kRandom ? edge(_cur_card_id) : nullptr;
    hero_edge->Setup(record.get());
    hero_edge->OnEdgeAnimation();
  }
  if (txt_hero_name != nullptr) {
    txt_hero_name->set_text(_cur_card_id == kRandom ? StringManager::FindUIString("BATTLE_HERONAME_RANDOM")
                                                    : StringManager::GetName(_cur_card_id));
  }
}

void UISelectHero::Step(int by) {
  // The list is empty until GetHeroCard first runs, and the remainder below would divide by zero.
  if (_list_hero_id.empty()) return;
  const int n = static_cast<int>(_list_hero_id.size());
  // The remainder keeps the sign in C++, hence the added n. With four entries, left from 0 gives
  // (-1 + 4) % 4 = 3, and right from 3 gives 4 % 4 = 0.
  _cur_index = ((_cur_index + by) % n + n) % n;
  _cur_card_id = _list_hero_id[static_cast<size_t>(_cur_index)];
  Play(Const::UISound_Default_Touch01);
  UpdateHero();
}

void UISelectHero::OnBtnLeft() { Step(-1); }
void UISelectHero::OnBtnRight() { Step(1); }

void UISelectHero::OnBtnSelectHero() {
  Play(Const::UISound_Default_Touch03);
  // Random is handed over as id 0; with no hook installed the screen just closes.
  if (const auto& change = hooks().change_hero) change(_cur_card_id);
  UIBase::Hide();
}
