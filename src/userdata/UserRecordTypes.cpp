/*
 * Runs the five registration groups one after another.
 */
#include "userdata/UserRecordTypes.h"

void UserRecordTypes::Register() {
  RegisterCardsAndRewards();
  RegisterEventsAndSeasons();
  RegisterAccountAndModes();
  RegisterQuestsAndLeague();
  RegisterShop();
}
