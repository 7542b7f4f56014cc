#pragma once
// The wardrobe's castle skin tab: the castle's skins in a recycling list,
// owned first; a pressed cell unfolds the castle at every tier in that skin
// with the buy or equip button. It also keeps the lobby's castle button on
// the worn castle skin, and puts the basic skin back on when the worn one
// cannot be drawn.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "ui/framework/UISingleton.h"

namespace engine {
class Image;
class LoopScrollRect;
}  // namespace engine
class SkinInfo;
class TeamColorData;
class UICastleSkin_Slot;

class UICastleSkin_Select : public UISingleton<UICastleSkin_Select> {
 public:
  static constexpr const char* kTeamColorAsset = "building.group0";

  engine::LoopScrollRect* lsr = nullptr;
  // The team-colour material castle pictures are drawn with.
  std::string mat_team_ui = "UI/TeamColor";

  void InitSingleton() override;
  void InitUserData() override;
  void Show() override;
  void Hide() override;
  // Draws the image with the team-colour material and its own mask; false
  // (nothing set) without the team-colour table.
  bool SetMaterialProperty(engine::Image& image);
  void RefreshCurrentCastleSkinSlot();
  void OnBtnSlotClick(UICastleSkin_Slot* slot);
  void SetSkinItem(int index, UICastleSkin_Slot* slot);
  // The skin `skin_id` was bought: its slot plays the purchase and puts it
  // on when it is the one shown; otherwise it is shown as owned, not put on.
  void BuyComplete(int32_t skin_id);
  void DirectEquip();
  void ChangeSkin();

  const std::vector<SkinInfo*>& list_castle_skin() const { return _list_castle_skin; }
  UICastleSkin_Slot* select_item_slot() const { return _select_item_slot; }
  const TeamColorData* team_color_data() const { return _team_color_data.get(); }

 private:
  void RefreshCastle_Item();
  void FoldOpenSlot();
  static engine::Routine AtFrameEnd(engine::Ref<engine::Component> self, void (*then)(UICastleSkin_Select&));

  std::shared_ptr<TeamColorData> _team_color_data;
  UICastleSkin_Slot* _select_item_slot = nullptr;
  bool _init = false;
  std::vector<SkinInfo*> _list_castle_skin;
};
