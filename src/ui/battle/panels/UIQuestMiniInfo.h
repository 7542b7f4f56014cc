#pragma once
// The quests the player is working on, listed for a look during a match:
// one row per quest in progress (complete quests and quests without their
// row are left out), the search screen's quest row, which redraws as the
// quest moves on. The status bar rebuilds it at every preparation and
// opens and closes it with its quest button.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine
class UISearchOpponent_QuestItem;

class UIQuestMiniInfo : public UISingleton<UIQuestMiniInfo> {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  engine::GameObject* root_QuestList = nullptr;
  engine::CanvasGroup* root_group = nullptr;
  UISearchOpponent_QuestItem* quest_source_item = nullptr;

  // The panel, hidden, under the status bar of a battle canvas.
  static UIQuestMiniInfo* Build(engine::GameObject& canvas);

  void InitSingleton() override;
  void SetupQuestList();
  void RemoveAllQuestSlot();
  void SetQuestListAlpha(float alpha);
  // Fades to fully shown or hidden; to the alpha it has, no fade starts.
  void FadingQuestList(bool is_fade_in);
  int32_t GetQuestCount() const { return static_cast<int32_t>(qitems_.size()); }
  bool fading() const { return fade_elapsed_ >= 0.0f; }
  void Update() override;

 private:
  float Alpha() const;

  std::vector<UISearchOpponent_QuestItem*> qitems_;
  float fade_from_ = 0.0f;
  float fade_to_ = 0.0f;
  float fade_elapsed_ = -1.0f;
};
