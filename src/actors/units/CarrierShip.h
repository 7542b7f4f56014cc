#pragma once
// A carrier ship: a flying unit the team 3v3 rules list while it lives.

#include "actors/units/Character.h"

class CarrierShip : public Character {};
