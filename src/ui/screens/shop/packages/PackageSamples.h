#pragma once
// The code-built templates of the package offers, for tests and the sample
// client: the package slot with its large and compact product cells, the
// plus sign and the crown shield; the multi-product slot with its package
// cells; and the reward cell templates inside the cells.

#include <string>

#include "foundation/maths/FloatVector.h"

namespace engine {
class GameObject;
}
class UICashShop_SpecialPackageSlot;
class UICashshop_MultiPackageSlot;
class UICashShop_SpecialProduct;

namespace PackageSamples {

inline constexpr float kSlotWidth = 960.0f;
inline constexpr float kSlotHeight = 300.0f;
inline constexpr float kMultiHeight = 340.0f;

UICashShop_SpecialPackageSlot* BuildSlot(const char* name, engine::GameObject* parent);
UICashshop_MultiPackageSlot* BuildMultiSlot(const char* name, engine::GameObject* parent);
// A product cell with its reward roots and reward cell templates, as the
// package detail popup lists them (hidden).
UICashShop_SpecialProduct* BuildProductCell(const std::string& name, engine::GameObject* parent, Vector2f size);

}  // namespace PackageSamples
