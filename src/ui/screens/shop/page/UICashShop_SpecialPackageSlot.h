#pragma once
// The package slot lives with the package offers.
#include "ui/screens/shop/packages/UICashShop_SpecialPackageSlot.h"
