/*
 * Resolves class names to pairs of functions that find or add the matching component on a scene
 * object. A lookup passes two gates: the name must stand in the registry, and the table, built on
 * first use, must hold an entry for it. Overrides write into that same table and undo their change
 * when they end, so a lookup made meanwhile sees the substitute. Nothing here locks the table, so
 * an override must not begin or end while another thread looks up a name. Overrides of one name
 * must end in the reverse order of their start.
 */
#include "actors/templates/ActorClassTable.h"

#include <algorithm>
#include <map>
#include <string>

#include "actors/buildings/Barracks.h"
#include "actors/buildings/BurnTower.h"
#include "actors/heroes/Hero_Archer.h"
#include "actors/heroes/Hero_Aura.h"
#include "actors/heroes/Hero_Dudare.h"
#include "actors/heroes/Hero_Rora.h"
#include "actors/heroes/Hero_Ruziv.h"
#include "actors/heroes/Hero_Siege.h"
#include "actors/heroes/Hero_Stun.h"
#include "actors/heroes/Hero_Verodi.h"
#include "actors/heroes/Hero_Vezivoz.h"
#include "actors/spells/LingeringSpells.h"
#include "actors/spells/SeerAndSummon.h"
#include "actors/spells/SpellActor.h"
#include "actors/spells/UpgradeTypeActor.h"
#include "actors/buildings/Camp.h"
#include "actors/buildings/Camp_3v3.h"
#include "actors/buildings/MagicBuilding.h"
#include "actors/buildings/Mine.h"
#include "actors/buildings/TownHall.h"
#include "actors/buildings/TownHall_Orc.h"
#include "actors/buildings/TownHall_3v3_Sub.h"
#include "actors/buildings/TowerofDoom.h"
#include "actors/buildings/TurretTower.h"
#include "actors/buildings/Wall.h"
#include "actors/units/archers/AirHunters.h"
#include "actors/units/archers/ArcherUnits.h"
#include "actors/units/Blacksmith.h"
#include "actors/units/melee/Bomber.h"
#include "actors/units/air/CarrierShip.h"
#include "actors/units/Character.h"
#include "actors/units/air/DropShip.h"
#include "actors/units/Hero.h"
#include "actors/units/melee/IceGolem.h"
#include "actors/units/melee/IceGolem_Mini.h"
#include "actors/units/air/Inferno.h"
#include "actors/units/archers/Lich.h"
#include "actors/units/archers/MagicCat.h"
#include "actors/units/melee/Plunderer.h"
#include "actors/units/melee/Rhino.h"
#include "actors/units/melee/Salamander.h"
#include "actors/units/melee/ScareCrow.h"
#include "actors/units/melee/VikingGirl.h"
#include "actors/units/melee/MeleeUnits.h"
#include "actors/units/archers/Mice.h"
#include "actors/units/melee/Paladin.h"
#include "refdata/constants/Const.h"

namespace {

// Scans the registry from front to back, so the cost grows with its length and is paid on each
// lookup before the map is searched. The comparison is exact, including case: "mine" does not
// match "Mine".
bool IsRegisteredName(std::string_view name) {
  return std::find(Const::actor_classes.begin(), Const::actor_classes.end(), name) !=
         Const::actor_classes.end();
}

// The classes built so far; the others join as they are written.
std::map<std::string, ActorClassEntry, std::less<>>& Table() {
  // The local static is filled by the first call, so it does not depend on the order in which
  // globals of other source files are initialised. The transparent std::less<> lets find take a
  // string_view directly, without building a std::string for each lookup.
  static std::map<std::string, ActorClassEntry, std::less<>> table = [] {
    std::map<std::string, ActorClassEntry, std::less<>> t;
    // A new class needs its header above, a line in this list and its name in
    // Const::actor_classes; without the last, Find turns it away although the entry exists. The
    // string here is what descriptors are matched against, and nothing checks that it agrees with
    // the type in the angle brackets.
    for (const ActorClassEntry& e : {ActorClassEntry::Of<Mine>("Mine"), ActorClassEntry::Of<Camp>("Camp"),
                                     ActorClassEntry::Of<Character>("Character"),
                                     ActorClassEntry::Of<TownHall>("TownHall"),
                                     // The halls and camps of 3v3-style maps.
                                     ActorClassEntry::Of<TownHall_3v3_Main>("TownHall_3v3_Main"),
                                     ActorClassEntry::Of<TownHall_3v3_Sub>("TownHall_3v3_Sub"),
                                     ActorClassEntry::Of<TownHall_3v3_Sub_NoTeam>("TownHall_3v3_Sub_NoTeam"),
                                     ActorClassEntry::Of<Camp_3v3>("Camp_3v3"),
                                     // Buildings that guard, wear down or block.
                                     ActorClassEntry::Of<TownHall_Orc>("TownHall_Orc"), ActorClassEntry::Of<Wall>("Wall"),
                                     ActorClassEntry::Of<ArcherTower>("ArcherTower"),
                                     ActorClassEntry::Of<CannonTower>("CannonTower"),
                                     ActorClassEntry::Of<CatapultTower>("CatapultTower"),
                                     ActorClassEntry::Of<BallistaTower>("BallistaTower"),
                                     ActorClassEntry::Of<AirDefense>("AirDefense"),
                                     ActorClassEntry::Of<BurnTower>("BurnTower"),
                                     ActorClassEntry::Of<TowerofDoom>("TowerofDoom"),
                                     ActorClassEntry::Of<MagicBuilding>("MagicBuilding"),
                                     // Card spawning: barracks, heroes, transports and the builder figure.
                                     ActorClassEntry::Of<Barracks>("Barracks"), ActorClassEntry::Of<Hero>("Hero"),
                                     ActorClassEntry::Of<DropShip>("DropShip"),
                                     ActorClassEntry::Of<CarrierShip>("CarrierShip"),
                                     ActorClassEntry::Of<Blacksmith>("Blacksmith"),
                                     // Units that shoot: archers on the ground and in the air.
                                     ActorClassEntry::Of<Archer>("Archer"), ActorClassEntry::Of<ElfArcher>("ElfArcher"),
                                     ActorClassEntry::Of<Amazon>("Amazon"), ActorClassEntry::Of<Sniper>("Sniper"),
                                     ActorClassEntry::Of<GoblinTank>("GoblinTank"),
                                     ActorClassEntry::Of<FrostEnchantress>("FrostEnchantress"),
                                     ActorClassEntry::Of<Minion>("Minion"), ActorClassEntry::Of<Dragon>("Dragon"),
                                     ActorClassEntry::Of<DragonRider>("DragonRider"),
                                     ActorClassEntry::Of<GoblinFlight>("GoblinFlight"),
                                     // Ranged heroes.
                                     ActorClassEntry::Of<Hero_Archer>("Hero_Archer"),
                                     ActorClassEntry::Of<Hero_ChampionArcher>("Hero_ChampionArcher"),
                                     // Heroes with their own active skills.
                                     ActorClassEntry::Of<Hero_Zozazo>("Hero_Zozazo"),
                                     ActorClassEntry::Of<Hero_Zoro>("Hero_Zoro"),
                                     ActorClassEntry::Of<Hero_Dudare>("Hero_Dudare"),
                                     ActorClassEntry::Of<Hero_Siege>("Hero_Siege"),
                                     ActorClassEntry::Of<Hero_Stun>("Hero_Stun"),
                                     ActorClassEntry::Of<Hero_Vezivoz>("Hero_Vezivoz"),
                                     ActorClassEntry::Of<Hero_Verodi>("Hero_Verodi"),
                                     ActorClassEntry::Of<Hero_Rora>("Hero_Rora"),
                                     ActorClassEntry::Of<Hero_Ruziv>("Hero_Ruziv"),
                                     ActorClassEntry::Of<Hero_Ruziv_Tower>("Hero_Ruziv_Tower"),
                                     // Units that change one rule of the walking fighter.
                                     ActorClassEntry::Of<Bomber>("Bomber"), ActorClassEntry::Of<Golem>("Golem"),
                                     ActorClassEntry::Of<GrimReaper>("GrimReaper"),
                                     ActorClassEntry::Of<ChallengeBoss>("ChallengeBoss"),
                                     ActorClassEntry::Of<CastleNpc>("CastleNpc"),
                                     ActorClassEntry::Of<FlyingMouse>("FlyingMouse"),
                                     ActorClassEntry::Of<MouseShield>("MouseShield"),
                                     ActorClassEntry::Of<Paladin>("Paladin"),
                                     ActorClassEntry::Of<NewPaladin>("NewPaladin"),
                                     // Units that change one rule more: freezing, beams, shared
                                     // bodies, chains, plunder, rams, fire cones, decoys, piercing.
                                     ActorClassEntry::Of<IceGolem>("IceGolem"),
                                     ActorClassEntry::Of<IceGolem_Mini>("IceGolem_Mini"),
                                     ActorClassEntry::Of<Inferno>("Inferno"), ActorClassEntry::Of<Lich>("Lich"),
                                     ActorClassEntry::Of<MagicCat>("MagicCat"),
                                     ActorClassEntry::Of<Plunderer>("Plunderer"), ActorClassEntry::Of<Rhino>("Rhino"),
                                     ActorClassEntry::Of<Salamander>("Salamander"),
                                     ActorClassEntry::Of<ScareCrow>("ScareCrow"),
                                     ActorClassEntry::Of<VikingGirl>("VikingGirl"),
                                     // Spells: one strike, lingering, and the two that strike nothing.
                                     ActorClassEntry::Of<Spell_ArrowRain>("Spell_ArrowRain"),
                                     ActorClassEntry::Of<Spell_Meteo>("Spell_Meteo"),
                                     ActorClassEntry::Of<Spell_Rocket>("Spell_Rocket"),
                                     ActorClassEntry::Of<Spell_Frost>("Spell_Frost"),
                                     ActorClassEntry::Of<Spell_Plague>("Spell_Plague"),
                                     ActorClassEntry::Of<Spell_Heal>("Spell_Heal"),
                                     ActorClassEntry::Of<Spell_Berserk>("Spell_Berserk"),
                                     ActorClassEntry::Of<Spell_DarkFog>("Spell_DarkFog"),
                                     ActorClassEntry::Of<Spell_Seer>("Spell_Seer"),
                                     ActorClassEntry::Of<Spell_Summon>("Spell_Summon"),
                                     // Upgrade cards.
                                     ActorClassEntry::Of<BlackMine>("BlackMine"),
                                     ActorClassEntry::Of<BlessOfForest>("BlessOfForest"),
                                     ActorClassEntry::Of<ArousalHero>("ArousalHero")}) {
      // The key is an owned copy, while the entry keeps a view of the string literal, which lasts
      // as long as the program. With emplace a repeated name would be dropped silently and the
      // first entry would stay.
      t.emplace(std::string(e.name), e);
    }
    return t;
  }();
  return table;
}

}  // namespace

// None has two meanings that the caller cannot tell apart: the name is not registered, or it is
// registered but has no entry in the table.
const ActorClassEntry* ActorClassTable::Find(std::string_view name) {
  if (!IsRegisteredName(name)) return nullptr;
  auto& table = Table();
  auto it = table.find(name);
  // The pointer leads into the map's own node, which stays put when other names are added or
  // removed. An override of the same name changes the entry in place, so a pointer kept from
  // before then shows the substitute's functions. Where an override added the name itself, the
  // pointer dies with that override.
  return it == table.end() ? nullptr : &it->second;
}

// Saves what the table held and then writes the new entry, in that order, since the write destroys
// the old value. The stored entry still views the caller's name characters, so these must outlive
// any reading of the entry's name.
ActorClassTable::Override::Override(const ActorClassEntry& entry) {
  // Leaving here keeps active_ false, which tells the destructor that there is nothing to undo.
  // Callers can ask active() whether the substitute was taken.
  if (!IsRegisteredName(entry.name)) return;
  // An owned copy, because the destructor needs the key later and the caller's view may no longer
  // be valid by then.
  name_ = std::string(entry.name);
  auto& table = Table();
  auto it = table.find(entry.name);
  if (it != table.end()) {
    previous_ = it->second;
    // Tells an entry that was replaced from one that was added. The default previous_ holds null
    // functions, so putting it back for a name that had no entry would make Find return an
    // unusable entry instead of none.
    had_previous_ = true;
    it->second = entry;
  } else {
    // A registered name without an entry can be given one this way, and Find resolves it until the
    // override ends.
    table.emplace(std::string(entry.name), entry);
  }
  active_ = true;
}

// Restores what this object saved, not what the table held at the very start. If A and then B
// override "Mine", B has saved A's entry: ending B brings back A's, and ending A brings back the
// first. Ended the other way round, B would put A's entry back last and leave it there.
ActorClassTable::Override::~Override() {
  if (!active_) return;
  auto& table = Table();
  if (had_previous_) {
    // Writes over the entry in place, so pointers handed out by Find for this name stay valid and
    // show the earlier functions again.
    table[name_] = previous_;
  } else {
    // Removes the name altogether, so that Find gives none for it again, as before the override.
    table.erase(name_);
  }
}
