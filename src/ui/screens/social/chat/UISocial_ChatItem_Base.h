#pragma once
// What every guild chat cell shares: the message it shows, its age text,
// the height rule (the measured content plus a margin sizes the cell and
// its row), the arrival animation's triggers and sounds, and the sender's
// profile button. The cells' texts from other players are set as plain
// text, never interpreted.

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class RectMask2D;
class RectTransform;
class Text;
}  // namespace engine

class GuildMessage;

class UISocial_ChatItem_Base : public engine::Component {
 public:
  engine::Text* txt_creation_time = nullptr;
  engine::RectTransform* rt_base = nullptr;
  engine::RectTransform* rt_root = nullptr;
  engine::Animator* new_chat_ani = nullptr;
  float add_size = 50.0f;
  float new_size_y = 0.0f;

  void Awake() override;

  virtual void UpdateCreationTime();
  // The height rule: content height plus `add_size` for the cell and its row.
  virtual void Setup();
  virtual float GetTextY() { return 0.0f; }
  virtual void SetupRtMask(engine::RectMask2D* mask);
  virtual void OnAnimationProcess(int index);
  void OnBtnProfile();

  const std::shared_ptr<GuildMessage>& message() const { return _message; }
  bool own_message() const;
  // The cell's height as the row takes it.
  float Height() const;
  // The sender's honour picture (`fallback` for an icon without a row;
  // unchanged when `fallback` is empty) and small league icon (no sprite
  // for a league without a row, unless `keep_missing`).
  static void SetHonor(engine::Image* image, int32_t icon, std::string_view fallback);
  static void SetLeague(engine::Image* image, int32_t league, bool keep_missing);

 protected:
  void Trigger(std::string_view name);
  bool VisibleInScene() const;
  static void SetText(engine::Text* text, const std::string& value);

  std::shared_ptr<GuildMessage> _message;
};
