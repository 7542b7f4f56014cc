#pragma once
// What the shop decides about its time-limited packages before it draws
// them: which league packages and scheduled groups are valid (stricter
// about reference rows than the page's activity rules, looser about the
// end: any time left counts), the order and league gate of the scheduled
// groups it places, when a cooled-down league package may be offered again
// and which, and when the shop tab's new-package badge comes on.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/util/Util.h"

struct UserLeaguePackage;
struct UserScheduledPackageGroup;

namespace PackageSchedule {

bool CheckUserLeaguePackage(const UserLeaguePackage& package);
bool CheckScheduledPackage(const UserScheduledPackageGroup& group);
// Groups with a reference row first, by its view sequence, then by id.
int CompareSchedulePackage(const UserScheduledPackageGroup& x, const UserScheduledPackageGroup& y);

// A scheduled group the shop places, with how many products it offers
// (one: a single-product slot; more: a multi-product slot).
struct PlacedGroup {
  std::shared_ptr<UserScheduledPackageGroup> group;
  int products = 0;
};
// The active groups in order that have products and pass the league gate
// (the champion league, lowered to the least any product asks; none on a
// review server).
std::vector<PlacedGroup> GroupsToPlace();

// The earliest time a resale may be asked for: `delay_minutes` after the
// latest sale end among the league packages that ended less than that long
// ago (or now, when none did).
Util::DateTime ResellStartTime(int64_t delay_minutes, Util::DateTime now);
// The league package to offer again: resellable, under its limit, the one
// whose sale ended first (before now); the first found on a tie; none.
std::shared_ptr<UserLeaguePackage> PickResellPackage(Util::DateTime now);

// The crown package is announced: the player's best league has reached the
// shop's crown league and the crown package is on sale.
bool CrownOnOffer();

// The shop tab's badge across the checks of one login.
struct NewPackageBadge {
  int32_t activate_package_count = 0;
  bool show_new_package = false;
  bool show_new_package_beginner = false;

  void Login() { *this = {}; }
  // `valid_league` and `valid_scheduled` packages now; `crown_or_season`
  // whether a crown or season package is on offer; `beginner_on_sale` the
  // beginner package's status. True: the badge comes on.
  bool Decide(int32_t valid_league, int32_t valid_scheduled, bool crown_or_season, bool beginner_on_sale);
};

}  // namespace PackageSchedule
