#pragma once
// A carrier ship: a flying transport that carries its card's units to the
// point it was sent to; the team 3v3 rules list it while it lives.

#include "actors/units/DropShip.h"

class CarrierShip : public DropShip {};
