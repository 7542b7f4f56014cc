#pragma once
// A package slot offering several products (a scheduled group or a
// circular offer with more than one item), as far as the page needs it.

#include "ui/screens/shop/page/UICashShop_SpecialPackageSlot.h"

class UICashshop_MultiPackageSlot : public UICashShop_SpecialPackageSlot {};
