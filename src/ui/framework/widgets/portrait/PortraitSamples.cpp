/*
 * Creates a manager object under the given parent and fills its seven tables with fixed values.
 * Each table starts with an entry keyed 0, so a lookup in them finds a placement for any key.
 */
#include "ui/framework/widgets/portrait/PortraitSamples.h"

#include "engine/scene/GameObject.h"
#include "refdata/constants/GameConstShop.h"
#include "ui/framework/widgets/portrait/ActorPortraitManager.h"

namespace PortraitSamples {

ActorPortraitManager* BuildPortraitManager(engine::GameObject& parent) {
  engine::GameObject* object = engine::GameObject::Create("ActorPortraitManager", &parent);
  auto* manager = object->AddComponent<ActorPortraitManager>();
  using P = ActorPortraitManager::PortaritTransform;
  namespace R = GameConst::RewardType;
  // Heroes stand taller than units: their heads sit higher in the picture.
  manager->quest_detail_unit_tr_info = {P{0, {0, -20, 0}, {1, 1, 1}}, P{1000, {0, -48, 0}, {1.2f, 1.2f, 1}},
                                        P{1002, {6, -40, 0}, {1.15f, 1.15f, 1}}};
  // Key 1002 is tuned in the quest table but not here, so this screen gives it the default.
  manager->uicardinfo_unit_tr_info = {P{0, {0, -10, 0}, {1, 1, 1}}, P{1000, {0, -30, 0}, {1.1f, 1.1f, 1}}};
  manager->ui_daily_quest_unit = {P{0, {0, 0, 0}, {0.8f, 0.8f, 1}}};
  manager->ui_daily_quest_hero = {P{0, {0, -12, 0}, {0.9f, 0.9f, 1}}, P{1000, {0, -18, 0}, {1, 1, 1}}};
  manager->ui_cashshop_item_up = {P{0, {0, 0, 0}, {1, 1, 1}}, P{R::gold, {-20, 10, 0}, {0.9f, 0.9f, 1}},
                                  P{R::cash, {-20, 14, 0}, {0.9f, 0.9f, 1}}};
  // Cash has no entry in this table and takes the default, though the upper item's table lists it.
  manager->ui_cashshop_item_down = {P{0, {0, 0, 0}, {1, 1, 1}}, P{R::gold, {20, -10, 0}, {0.9f, 0.9f, 1}}};
  // The single-item lookup folds both piece variants onto these base types, so one entry serves
  // both forms.
  manager->ui_cashshop_one_item = {P{0, {0, 0, 0}, {1, 1, 1}}, P{R::card_piece, {0, 0, 0}, {1.3f, 1.3f, 1}},
                                   P{R::vip_package_piece, {0, 0, 0}, {1.2f, 1.2f, 1}}};
  return manager;
}

}  // namespace PortraitSamples
