/*
 * Plugs the real services into the process-wide tables that lower layers read, and takes them out
 * again. Three of the services are function-local statics, built on first use and kept until the
 * program ends, so the raw pointers handed out by Install stay valid for as long as they are
 * installed. The icon hooks read reference rows and player data on each call, so Install can run
 * before either is loaded.
 */
#include "app/assembly/ServiceTables.h"

#include "actors/BattleServices.h"
#include "app/CaptureViews.h"
#include "app/assembly/ClientProgression.h"
#include "app/platform/PlatformUi.h"
#include "engine/audio/AudioSource.h"
#include "match/services/MatchPresentation.h"
#include "refdata/RefRows.h"
#include "refdata/skins/RefSkin.h"
#include "ui/framework/PlatformUiInstall.h"
#include "ui/framework/UIMatchServices.h"
#include "ui/framework/banner/UIProgressScreens.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/IconSpriteLookup.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"
#include "ui/framework/widgets/icons/SpritePack.h"
#include "userdata/events/EventData.h"
#include "userdata/UserDataManager.h"

namespace ServiceTables {

namespace {

// The target_actor value that marks a skin row as a castle skin.
constexpr int32_t kCastleActor = 1;

UIBattleServices& BattleSounds() {
  static UIBattleServices services;
  return services;
}

UIMatchPresentation& Presentation() {
  static UIMatchPresentation presentation;
  return presentation;
}

ClientProgression& Progression() {
  static ClientProgression progression;
  return progression;
}

// Starts the clip only on an idle source, so repeated calls do not restart music that is already
// playing.
void CheckAndPlayBGM() {
  SoundControl* sound = SoundControl::instance();
  if (sound != nullptr && sound->bgm_source != nullptr && !sound->bgm_source->isPlaying()) sound->bgm_source->PlayClip();
}

// A skin row as the payment icons read it: castle skins by their castle
// name, the others by their icon.
bool SkinInfo(int32_t skin_id, Others_IconsData_Manager::Hooks::Skin& skin) {
  const RefSkin* row = RefRows::Probe<RefSkin>(skin_id);
  // For an unknown id the function returns false and leaves the output as it was.
  if (row == nullptr) return false;
  // Both the castle name and the icon are copied whatever the kind of skin; this flag tells the
  // reader which one applies.
  skin.castle = row->target_actor == kCastleActor;
  skin.castle_name = row->castle_name();
  skin.icon = row->icon();
  return true;
}

// The ticket icon of a treasure event the player data holds.
bool EventTicketIcon(int32_t event_id, std::string& icon) {
  // Tested before instance(), so an icon look-up made before the player data exists returns false
  // without touching it.
  if (!UserDataManager::is_instance_created()) return false;
  std::shared_ptr<EventTreasureClientData> data = UserDataManager::instance().event_manager().GetClientData(event_id);
  if (data == nullptr) return false;
  icon = data->ticket_icon;
  return true;
}

void InstallIcons(const std::string& package_data_path) {
  // The separator is added here, so the package path is expected without a trailing slash. The
  // pack file is registered before the look-up is installed, so the look-up has it from the start.
  SpritePacks::AddBuiltInFile(package_data_path + "/icons/sprite_packs.json");
  IconSpriteLookup::Install();
  Others_IconsData_Manager::hooks().skin_info = &SkinInfo;
  Others_IconsData_Manager::hooks().event_ticket_icon = &EventTicketIcon;
}

}  // namespace

void Install(const std::string& package_data_path) {
  InstallPlatformUi();
  CaptureViews::current().check_n_play_bgm = &CheckAndPlayBGM;
  BattleServices::Install(&BattleSounds());
  MatchPresentation::Install(&Presentation());
  PlayerProgression::Install(&Progression());
  InstallIcons(package_data_path);
  UIProgressScreens::Install();
}

void Reset() {
  // Replaces whole tables, so entries that other code set in them go as well.
  PlatformUi::current() = PlatformUi{};
  CaptureViews::current() = CaptureViews{};
  // Null only detaches the service. The static object lives on, and a later Install hands out the
  // same one with whatever state it holds.
  BattleServices::Install(nullptr);
  MatchPresentation::Install(nullptr);
  PlayerProgression::Install(nullptr);
  IconData::Install(nullptr);
  IconSpriteLookup::Reset();
  Others_IconsData_Manager::hooks() = {};
  UIProgressScreens::Uninstall();
}

}  // namespace ServiceTables
