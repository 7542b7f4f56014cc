#pragma once
// The league tab of the season record: one item per past season of a
// profile, at most six (the first six records in the profile's order),
// newest first. Without the profile's season records, or with none, it
// shows its no-record message.

#include <memory>
#include <vector>

#include "ui/framework/UISingleton.h"
#include "ui/screens/stats/season/UISeasonRecord_Item.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct Profile;
class UIBlurredBackground;

class UISeasonRecord : public UISingleton<UISeasonRecord> {
 public:
  static constexpr size_t kMaxSeasons = 6;
  static constexpr int kItemCacheType = 1;

  UIBlurredBackground* background = nullptr;
  engine::GameObject* tr_not_record = nullptr;
  engine::Transform* content_root = nullptr;
  UISeasonRecord_Item* item_source = nullptr;
  bool dont_turn_on = false;

  void InitSingleton() override;
  void OnEnable() override;
  void Show(const std::shared_ptr<Profile>& profile);
  void Setup(const std::shared_ptr<Profile>& profile);
  void OnBtnClose();

  const std::vector<UISeasonRecord_Item*>& items() const { return list_record_item; }
  // The seasons of a profile as the list shows them: the first six game
  // records in the profile's order with their wins and cards, newest first.
  static std::vector<PrevSeasonRecrod> Gather(const Profile& profile);

 private:
  using UIBase::Show;
  std::vector<UISeasonRecord_Item*> list_record_item;
};
