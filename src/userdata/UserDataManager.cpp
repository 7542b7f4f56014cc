/*
 * Creates and drops the shared instance, and fills the tables of callbacks that the login reset
 * and the sync walk run later. User keys, reset places and season kinds hold one callback each,
 * the newest winning, while a login step gathers several in the order registered.
 */
#include "userdata/UserDataManager.h"

#include "userdata/ClientRecordTypes.h"
#include "userdata/UserRecordTypes.h"
#include "userdata/match/MatchRecordTypes.h"
#include "userdata/sync/SyncData.h"
#include "userdata/sync/SyncHandler.h"

UserDataManager& UserDataManager::CreateInstance() {
  instance_ = new UserDataManager();
  return *instance_;
}

void UserDataManager::DestroyInstance() {
  delete instance_;
  // Cleared so that `instance` makes a new object instead of returning the deleted one.
  instance_ = nullptr;
}

UserDataManager::UserDataManager() {
  // Must come before the loop, which would otherwise find only empty slots.
  RegisterOwnSteps();
  // The path-handler managers register their callbacks in their reset.
  for (const auto& reset : resets_) {
    if (reset) reset();
  }
}

void UserDataManager::Init() {
  ClientRecordTypes::Register();
  MatchRecordTypes::Register();
  SyncData::RegisterTypes();
  RefreshInterval::RegisterTypes();
  UserRecordTypes::Register();
  SyncData::Init();
}

void UserDataManager::RegisterUserKey(const std::string& key, UserStep step) { user_steps_[key] = std::move(step); }

void UserDataManager::RegisterReset(ResetPlace place, std::function<void()> reset) {
  resets_[static_cast<size_t>(place)] = std::move(reset);
}

void UserDataManager::RegisterLoginStep(LoginStep step, std::function<void(const MsgPackMessage&)> run) {
  login_steps_[static_cast<size_t>(step)].push_back(std::move(run));
}

void UserDataManager::RegisterSeasonOwner(SeasonKind kind, SeasonOwner owner) { season_owners_[kind] = std::move(owner); }
