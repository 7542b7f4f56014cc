#pragma once
// Whether an offer is active, that is, whether the shop shows a slot for
// it: one rule per kind of package record. The rules read the player's
// records, the reference tables and the clock, and change nothing. An offer
// with one second or less to go is no longer active.

class RefShop;
struct UserCircularShop;
struct UserLeaguePackage;
struct UserScheduledPackageGroup;
struct UserShopBeginnerPackage;

namespace PackageDataExtention {

// Its sale has begun, it was bought fewer times than its row allows (a
// missing row sets no limit), and more than a second is left.
bool IsActivePackage_Leauge(const UserLeaguePackage& package);
// The same; a row's limit of 0 sets no limit.
bool IsActivePackage_Scheduled(const UserScheduledPackageGroup& group);
// More than a second is left (the shop also counts the purchases).
bool IsActivePackage_Circular(const UserCircularShop& shop);
// On a review server: any status but 2. Otherwise status 1, or more than
// a second of its sale left.
bool IsActivePackage_Beginner(const UserShopBeginnerPackage& package);
// Crown-package rows (types 3 and 4) while the player's crown step is
// below the row's step; every other row always.
bool IsActivePackage_RefShop(const RefShop& row);

}  // namespace PackageDataExtention
