#pragma once
// The season package model lives with the package popups.
#include "ui/screens/shop/popups/SeasonPackage.h"
