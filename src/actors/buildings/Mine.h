#pragma once
// A mine: the building of reference type 3, built on a mine field.

#include "actors/buildings/Building.h"

class Mine : public Building {};
