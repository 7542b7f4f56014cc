#pragma once
// The code-built templates of the package offers, for tests and the sample
// client: the package slot with its large and compact product cells, the
// plus sign and the crown shield; the multi-product slot with its package
// cells; and the reward cell templates inside the cells.

namespace engine {
class GameObject;
}
class UICashShop_SpecialPackageSlot;
class UICashshop_MultiPackageSlot;

namespace PackageSamples {

inline constexpr float kSlotWidth = 960.0f;
inline constexpr float kSlotHeight = 300.0f;
inline constexpr float kMultiHeight = 340.0f;

UICashShop_SpecialPackageSlot* BuildSlot(const char* name, engine::GameObject* parent);
UICashshop_MultiPackageSlot* BuildMultiSlot(const char* name, engine::GameObject* parent);

}  // namespace PackageSamples
