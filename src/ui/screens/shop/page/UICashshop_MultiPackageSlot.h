#pragma once
// The multi-product package slot lives with the package offers.
#include "ui/screens/shop/packages/UICashshop_MultiPackageSlot.h"
