#pragma once
// What the reward fly-in reaches in screens built above the framework (the
// account bar, the lobby menu, the card-pack reveal, the new-card screen).
// Each hook reports "absent" or does nothing until the client installs it,
// so the fly-in runs alone in tests and before those screens exist.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct CardItem;
struct RewardDataSetForClient;

struct RewardRootHooks {
  // Where an icon lands and who is told of each arrival.
  struct Target {
    engine::Transform* dest = nullptr;
    engine::GameObject* receiver = nullptr;
  };

  // The account bar: its gold (10) or ruby (30) icon, and the split of the
  // gain into `count` count-up steps.
  std::function<Target(int32_t reward_type)> account_target;
  std::function<void(int32_t reward_type, int32_t count)> account_obtain_increase;
  // The lobby menu: its castle tab, the number of arrivals it waits for,
  // drawing above the other screens, and the sound of each arrival.
  std::function<Target()> menu_target;
  std::function<void(int32_t count)> menu_move_icon_count;
  std::function<void()> menu_draw_on_top;
  std::function<void(int32_t sound_id)> menu_move_sound;
  // The card-pack reveal: opened on a won pack, its pack image, shown.
  std::function<void(std::shared_ptr<RewardDataSetForClient> reward, const std::string& pack_sprite)> show_quest_reward;
  std::function<Target()> card_pack_target;
  std::function<bool()> card_pack_shown;
  // The new-card screen on a card the player did not own.
  std::function<void(std::shared_ptr<CardItem> card)> show_new_card;
  std::function<bool()> new_card_shown;

  static RewardRootHooks& Get() {
    static RewardRootHooks hooks;
    return hooks;
  }
  Target Account(int32_t type) const { return account_target ? account_target(type) : Target{}; }
  Target Menu() const { return menu_target ? menu_target() : Target{}; }
  Target CardPack() const { return card_pack_target ? card_pack_target() : Target{}; }
  bool CardPackShown() const { return card_pack_shown && card_pack_shown(); }
  bool NewCardShown() const { return new_card_shown && new_card_shown(); }
};
