#pragma once
// The notification banner, as far as the popup factory needs it until the
// lobby's own banner lands: each show operation records what it shows (the
// kind and its numbers), and the banner hands itself back to the pool after
// its show time; the waiting variant stays until hidden. A hero-story
// banner lowers the factory's story count when it hides.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Transform;
}

class UINotiBanner : public engine::Component {
 public:
  float show_time = 3.0f;
  engine::Transform* viewport = nullptr;

  void Awake() override;

  void ShowQuest(const void* quest) { Show("quest", 0, quest); }
  void ShowQuestWaiting(const void* quest);
  void ShowTrophy(const void* trophy) { Show("trophy", 0, trophy); }
  void ShowAttendanceReward(const void* reward, int32_t product_type) { Show("attendance_reward", product_type, reward); }
  void ShowAttendanceSlot(const void* slot) { Show("attendance_slot", 0, slot); }
  void ShowHonorIcon(const void* mission) { Show("honor_icon", 0, mission); }
  void ShowHeroStory(const void* mission, int sequence) { Show("hero_story", sequence, mission); }
  void ShowEventTreasure(const void* data, int32_t amount) { Show("event_treasure", amount, data); }
  void ShowEventCoin(const std::string& sprite, int32_t amount);
  void ShowDailyQuest(const void* slot) { Show("daily_quest", 0, slot); }
  void Hide();

  const std::string& kind() const { return kind_; }
  int32_t value() const { return value_; }
  const void* subject() const { return subject_; }
  const std::string& sprite() const { return sprite_; }
  bool waiting() const { return waiting_; }

 private:
  void Show(const char* kind, int32_t value, const void* subject);
  engine::Routine HideAfter(float seconds);

  std::string kind_;
  std::string sprite_;
  int32_t value_ = 0;
  const void* subject_ = nullptr;
  bool waiting_ = false;
};
