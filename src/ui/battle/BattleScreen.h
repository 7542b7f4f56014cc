#pragma once
// Makes the battle screen of a drawn match in its engine, once the field is
// set up: the battle canvas with the touch input and the drag icon, the
// camera's zoom parent round the field, the placement preview and the skill
// marker on the field, the ping root with its looks and the card hand.
// Each screen is registered and prepared for the match, the hand installed
// as the battle screen's, and the battle screen shown.
// Headless runs make none of it.

namespace engine {
class Engine;
}
class Field;
class UIBattle;
class UICardDeck;
class UISpawnPingRoot;
class UIZoom;
class UIMatchStatus;
class UIUnlockBoard;
class UIUnlockBoardTower;
class UIPlayerStatus_BuildPopup;
class UIMineEffectRoot;
class UIEmotionBoard;
class UIActorStatusRoot;
class UIBattleGameMenu;
class UITownHallHit;
class UIBattleNetError;
class UIWaitSync;
class UIBattleDebug;
class UIUnitNameRoot;
class UIRecord_Option;
class UIBattleEffectRoot;
class UIReplay;

struct BattleScreen {
  UIBattle* battle = nullptr;
  UIZoom* zoom = nullptr;
  UISpawnPingRoot* pings = nullptr;
  // Installed as the battle screen's hand.
  UICardDeck* hand = nullptr;
  // The bar across the top: time, sudden death.
  UIMatchStatus* status = nullptr;
  // The board an empty hand slot opens (hidden until then).
  UIUnlockBoard* unlock_board = nullptr;
  UIUnlockBoardTower* tower_board = nullptr;
  // The mana and population copy on the unlock board.
  UIPlayerStatus_BuildPopup* build_status = nullptr;
  // The mana-gain texts, over the field.
  UIMineEffectRoot* mine_effects = nullptr;
  // The hero lines and emoticons the player's emotion button opens.
  UIEmotionBoard* emotion_board = nullptr;
  // One bar over each actor (they replace the overlay's plain bars).
  UIActorStatusRoot* actor_status = nullptr;
  // The menu (volumes, options, surrender) and its button at the top left.
  UIBattleGameMenu* menu = nullptr;
  // The flash when the player's side's town hall is hit.
  UITownHallHit* hall_hit = nullptr;
  // The panel while the connection is broken or catching up.
  UIBattleNetError* net_error = nullptr;
  // The overlay while the match catches up after a reconnection.
  UIWaitSync* wait_sync = nullptr;
  // The debug texts over actors (a test server's tool).
  UIBattleDebug* debug = nullptr;
  // The names over freshly dropped units.
  UIUnitNameRoot* unit_names = nullptr;
  // The layer the actor bars lie under, and a game master's recording
  // options that can switch it off (with other parts of the battle).
  UIBattleEffectRoot* effect_root = nullptr;
  UIRecord_Option* record_option = nullptr;
  // Over a replay: its clocks, the members' panels and the playback controls.
  UIReplay* replay = nullptr;

  // Nothing (all null) when the field has no rectangle.
  static BattleScreen Build(engine::Engine& engine, Field& field);
};
