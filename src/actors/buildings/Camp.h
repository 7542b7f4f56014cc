#pragma once
// A camp: the building of reference type 5 (the 3v3 camps derive from it).

#include "actors/buildings/Building.h"

class Camp : public Building {};
