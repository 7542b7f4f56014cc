#pragma once
// Binding a platform account (the game services' or Facebook's) to a game
// account. An account keeps the platform account bound to it (the one its
// login or its last bind named). A bind that names a platform account held
// by another account is answered ALREADY_BINDED_ACCOUNT with that account's
// record, and the player chooses: binding again for the caller's own user
// id moves the platform account to it; binding for the holder's user id
// moves the device to the holder's account, which its next login opens.
// The bind answers are SampleAnswers' (SampleAccountBinds.cpp); this holds
// what they share with the other calls.

#include <cstdint>
#include <memory>

class SamplePlayer;
struct UserGameData;

namespace SampleAccountBinds {

// The result code of a bind whose platform account another account holds.
constexpr int32_t kAlreadyBound = 60;
// The name and the last login, this many days ago, of the older account
// that `SampleAnswers::SetOldAccount` makes.
constexpr const char* kOldAccountName = "Old Keep";
constexpr int64_t kOldAccountIdleDays = 30;

// The account's game record as another device reads it: its user id,
// name, castle level, hero and player icon.
std::shared_ptr<UserGameData> GameData(const SamplePlayer& player);

}  // namespace SampleAccountBinds
