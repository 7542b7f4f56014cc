/*
 * Fills the castle skin list, remembers the one unfolded cell in _select_item_slot, and passes
 * presses, purchases and equips between the cells and the wardrobe. The first Show after
 * InitUserData loads the skins; each Show then installs the fill callback and refreshes the cells,
 * which come back through SetSkinItem. A purchase returns through BuyComplete: the matching cell
 * plays its effect and calls DirectEquip, and once the wardrobe has equipped the skin, ChangeSkin
 * refreshes the castle button and the list. Work that must wait for the end of the frame goes
 * through AtFrameEnd.
 */
#include "ui/screens/collection/wardrobe/UICastleSkin_Select.h"

#include <algorithm>
#include <tuple>

#include "actors/presentation/TeamColorData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainControl.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/LoopScrollRect.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/Const.h"
#include "ui/framework/anim/UIScreenLock.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/screens/collection/wardrobe/HeroSkinOrder.h"
#include "ui/screens/collection/wardrobe/TeamColorBlock.h"
#include "ui/screens/collection/wardrobe/UICastleSkin_Slot.h"
#include "ui/screens/collection/wardrobe/UIWardrobe.h"
#include "ui/screens/collection/wardrobe/WardrobeHooks.h"
#include "userdata/managers/cosmetics/SkinManager_Client.h"

namespace {

constexpr float kScrollSpeed = 1000.0f;
constexpr int32_t kTier2 = 2;

SkinManager_Client& Skins() { return SkinManager_Client::instance(); }

// Without the icon manager the picture counts as present, so a worn skin is not swapped for the
// basic one merely because nothing could be looked up.
bool TierPictureExists(const SkinInfo& skin) {
  const Others_IconsData_Manager* icons = Others_IconsData_Manager::instance();
  return icons == nullptr || icons->GetCastleSkin(skin.GetCastleTier(kTier2)) != nullptr;
}

void ShowCastleButton(int32_t skin_id) {
  const WardrobeHooks& hooks = WardrobeHooks::Get();
  if (hooks.castle_button_skin) hooks.castle_button_skin(skin_id);
}

}  // namespace

void UICastleSkin_Select::InitSingleton() {
  UISingleton<UICastleSkin_Select>::InitSingleton();
  gameObject()->SetActive(false);
}

void UICastleSkin_Select::InitUserData() {
  _team_color_data = TeamColorData::Load(kTeamColorAsset);
  // Makes the next Show load the skins again; the open cell and the list are dropped with it, as
  // both point at objects chosen before this reset.
  _init = false;
  _select_item_slot = nullptr;
  _list_castle_skin.clear();
  RefreshCurrentCastleSkinSlot();
}

void UICastleSkin_Select::RefreshCurrentCastleSkinSlot() {
  SkinInfo* worn = Skins().GetCurrentSkinInfo(SkinInfo::kCastle);
  if (worn == nullptr) return;
  if (TierPictureExists(*worn)) {
    ShowCastleButton(worn->skin_id());
    return;
  }
  SkinInfo* basic = Skins().GetBasicSkinInfo(SkinInfo::kCastle);
  UIWardrobe* wardrobe = UIWardrobe::instance();
  // The basic look missing its picture too: asking again would change nothing.
  if (basic == nullptr || basic == worn || wardrobe == nullptr) return;
  const int32_t checked = worn->skin_id();
  wardrobe->SkinEquip(*basic, [checked] { ShowCastleButton(checked); });
}

void UICastleSkin_Select::Show() {
  if (!_init) {
    _list_castle_skin = Skins().GetDicActorSkin_List(SkinInfo::kCastle);
    if (lsr != nullptr) lsr->totalCount = static_cast<int>(_list_castle_skin.size());
    _init = true;
  }
  // Set before the refresh below, because a cell without a callback ignores the index the list
  // sends it.
  UICastleSkin_Slot::SetFunc([this](int index, UICastleSkin_Slot* slot) { SetSkinItem(index, slot); });
  UIBase::Show();
  RefreshCastle_Item();
}

void UICastleSkin_Select::FoldOpenSlot() {
  if (_select_item_slot == nullptr) return;
  _select_item_slot->HideDesc();
  _select_item_slot = nullptr;
}

// Runs `then` on the tab at the end of this frame, when the tab is still
// there; the routine lives on the application's root, as the tab may hide.
engine::Routine UICastleSkin_Select::AtFrameEnd(engine::Ref<engine::Component> self, void (*then)(UICastleSkin_Select&)) {
  co_await engine::EndOfFrame{};
  if (auto* tab = dynamic_cast<UICastleSkin_Select*>(self.get())) then(*tab);
}

void UICastleSkin_Select::RefreshCastle_Item() {
  HeroSkinOrder::SortSkins(_list_castle_skin);
  if (_select_item_slot == nullptr) {
    if (lsr != nullptr) lsr->RefillCells(0);
    return;
  }
  // The open cell closes at once and the cells are refilled once this
  // frame's presses are over.
  _select_item_slot->HideDescAtOnce();
  // Cleared before the refill, so Setup finds no selected cell and leaves every panel hidden.
  _select_item_slot = nullptr;
  engine::MainControl::instance().StartCoroutine(AtFrameEnd(engine::Ref<engine::Component>(this), [](UICastleSkin_Select& tab) {
    if (tab.lsr != nullptr) tab.lsr->RefillCells(0);
  }));
}

void UICastleSkin_Select::Hide() {
  if (_select_item_slot == nullptr) {
    UIBase::Hide();
    return;
  }
  // With a cell open, the base Hide waits for the end of the frame; the continuation names
  // UIBase::Hide because the tab's own Hide would run this method again.
  FoldOpenSlot();
  engine::MainControl::instance().StartCoroutine(
      AtFrameEnd(engine::Ref<engine::Component>(this), [](UICastleSkin_Select& tab) { tab.UIBase::Hide(); }));
}

void UICastleSkin_Select::SetSkinItem(int index, UICastleSkin_Slot* slot) {
  if (slot == nullptr || index < 0 || index >= static_cast<int>(_list_castle_skin.size())) return;
  SkinInfo* skin = _list_castle_skin[static_cast<size_t>(index)];
  // A recycled cell taking another skin folds.
  if (slot == _select_item_slot && slot->skin_info() != skin) _select_item_slot = nullptr;
  // Comes after the check above, because Setup keeps the panel open for the cell that
  // select_item_slot still names.
  slot->Setup(skin);
}

void UICastleSkin_Select::OnBtnSlotClick(UICastleSkin_Slot* slot) {
  if (slot == nullptr) return;
  if (SoundControl* sound = SoundControl::instance()) sound->PlayUISound(Const::UISound_Default_Touch01, 1);
  // With cell A open, pressing B folds A and opens B; pressing B again folds it and leaves no cell
  // selected.
  if (_select_item_slot != nullptr) {
    _select_item_slot->HideDesc();
    if (_select_item_slot == slot) {
      _select_item_slot = nullptr;
      return;
    }
  }
  // Stored before the scroll, during which the list may call Setup on this cell again: only the
  // selected cell stays open there.
  _select_item_slot = slot;
  slot->ShowDesc();
  if (lsr != nullptr) lsr->SrollToCell(slot->list_index(), kScrollSpeed);
}

void UICastleSkin_Select::BuyComplete(int32_t skin_id) {
  UICastleSkin_Slot* slot = _select_item_slot;
  // The cell releases the lock itself when its effect ends, so this branch returns without
  // touching it.
  if (slot != nullptr && slot->skin_info() != nullptr && slot->skin_info()->skin_id() == skin_id) {
    slot->BuyComplete();
    return;
  }
  // Bought after the panel was folded or another skin was picked: shown as
  // owned, not put on.
  if (UIScreenLock* lock = UIScreenLock::instance()) lock->Hide();
  RefreshCastle_Item();
}

void UICastleSkin_Select::DirectEquip() {
  UIWardrobe* wardrobe = UIWardrobe::instance();
  if (_select_item_slot == nullptr || _select_item_slot->skin_info() == nullptr || wardrobe == nullptr) return;
  wardrobe->SkinEquip(*_select_item_slot->skin_info(), [this] { ChangeSkin(); });
}

void UICastleSkin_Select::ChangeSkin() {
  RefreshCurrentCastleSkinSlot();
  RefreshCastle_Item();
}

// Each picture keeps its own colour and mask (one shared set would leave
// every castle picture with the mask set last).
bool UICastleSkin_Select::SetMaterialProperty(engine::Image& image) {
  if (_team_color_data == nullptr) return false;
  // A recycled cell's image already carries its block, which is reused instead of adding a second
  // component.
  TeamColorBlock* values = image.gameObject()->GetComponent<TeamColorBlock>();
  if (values == nullptr) values = image.gameObject()->AddComponent<TeamColorBlock>();
  values->block.SetColor(Const::Material_TeamColor, Const::TeamColors[0]);
  // The mask is looked up by the sprite on the image, so the sprite has to be set before this
  // call, as the cell's Setup does.
  values->block.SetTexture(Const::Material_TeamMask, _team_color_data->GetMaskTexture(image.sprite()));
  image.set_materialName(mat_team_ui);
  return true;
}
