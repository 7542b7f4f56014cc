#pragma once
// The game's constant tables: integer codes (ConstCodes.h), hashed
// configuration and preference keys (ConstKeys.h), animation, sound and link
// ids (AnimationIds.h), and here the fixed numbers of the battlefield, a few
// interface colours, the registry of actor behaviour class names and the
// rendering ids that start-up resolves once through Init.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/rendering/RenderIds.h"
#include "foundation/maths/IntVector2.h"
#include "refdata/constants/AnimationIds.h"
#include "refdata/constants/ConstCodes.h"
#include "refdata/constants/ConstKeys.h"

namespace Const {

inline constexpr int32_t NavMesh_FieldOffset = 1;
inline constexpr int32_t NavMesh_ObstacleOffset = 5;

// Cells of the 1v1 battlefield and of the larger 3v3 one.
inline constexpr int32_t GridCountX = 25;
inline constexpr int32_t GridCountY = 45;
inline constexpr int32_t GridCountX_3v3 = 37;
inline constexpr int32_t GridCountY_3v3 = 45;

inline constexpr int32_t DominationType_TownHall = 1;
inline constexpr int32_t DominationType_Barracks = 2;
inline constexpr int32_t DominationType_Mine = 3;
inline constexpr int32_t DominationType_Wall = 4;
inline constexpr int32_t DominationType_DefenseTower = 5;
inline constexpr int32_t DominationType_Camp = 6;
inline constexpr int32_t DominationType_Spell = 7;
inline constexpr int32_t DominationType_SmallTower = 8;

inline constexpr int32_t MaxTrainingQueue = 5;
inline constexpr int32_t MaxBarracks = 3;

// Grid points of the two sides, the first side's first.
inline constexpr std::array<IntVector2, 2> Townhall_Position = {{{12, 2}, {12, 42}}};
inline constexpr std::array<IntVector2, 2> Townhall_Position_UnitTest = {{{12, 2}, {12, 42}}};
inline constexpr std::array<IntVector2, 2> Hero_Position = {{{12, 7}, {12, 37}}};
inline constexpr std::array<IntVector2, 2> Character_Startup_TargetPosition = {{{0, 39}, {0, 7}}};
inline constexpr std::array<IntVector2, 2> Character_Startup_TargetPosition_BattleTest = {
    {{0, 25}, {0, 19}}};
inline constexpr std::array<IntVector2, 2> DropShip_StartPosition = {{{0, -5}, {0, 50}}};

inline constexpr std::array<int32_t, 6> RankingPageCardpackID = {9, 2, 3, 4, 5, 6};

// A preference-name prefix.
inline constexpr std::string_view PrefID_PrimaryGS_Prefix = "primary_gs";

inline constexpr std::string_view Update_Newcard = "newcard";
inline constexpr std::string_view Update_RenewBattle = "renewbattle";
inline constexpr std::string_view Update_NewIcon = "newicon";
inline constexpr std::string_view Update_NewStory = "newstory";
inline constexpr std::string_view Update_NewChat = "newchat";
inline constexpr std::string_view Update_TeamBattle = "teambattle";

// Interface colours. Two team-colour channels exceed 1 (502/255, 420/255);
// they are kept as given.
inline constexpr std::array<engine::Color, 3> TeamColors = {
    engine::Color::FromBytes(152, 212, 502),
    engine::Color::FromBytes(420, 126, 78),
    engine::Color{0.8f, 0.8f, 0.8f, 1.0f},
};
inline constexpr std::array<engine::Color, 5> RarityColors = {
    engine::Color{1.0f, 1.0f, 1.0f, 1.0f},
    engine::Color{0.52f, 0.69f, 0.99f, 1.0f},
    engine::Color{0.82f, 0.59f, 0.08f, 1.0f},
    engine::Color{0.82f, 0.22f, 0.89f, 1.0f},
    engine::Color{0.79f, 0.2f, 0.2f, 1.0f},
};
inline constexpr std::array<engine::Color, 3> LeaugePointFontColors = {
    engine::Color::FromBytes(120, 203, 255),
    engine::Color::FromBytes(255, 162, 22),
    engine::Color::FromBytes(255, 220, 81),
};
inline constexpr engine::Color SaleTextColor_Global = engine::Color::FromBytes(50, 50, 50);
inline constexpr engine::Color NotSelectTapColor = engine::Color::FromBytes(122, 109, 90);

// The behaviour classes an actor's display descriptor may name, by their
// simple class names, in registration order.
inline constexpr std::array<std::string_view, 94> actor_classes = {
    "TownHall", "TownHall_Orc", "Character", "Archer", "Minion", "Dragon", "Bomber", "GrimReaper",
    "ElfArcher", "Paladin", "MagicCat", "FrostEnchantress", "Projectile", "ObliqueProjectile",
    "Projectile_Meteo", "Projectile_Chain", "BallistaArrow", "ArcherTower", "BurnTower", "Mine",
    "BlackMine", "Barracks", "Camp", "MagicBuilding", "CannonTower", "BallistaTower",
    "CatapultTower", "TowerofDoom", "AirDefense", "Wall", "Blacksmith", "DropShip", "DragonRider",
    "Golem", "IceGolem", "VikingGirl", "Rhino", "Inferno", "CarrierShip", "GoblinFlight",
    "GoblinTank", "MouseShield", "Amazon", "ChallengeBoss", "Plunderer", "Lich", "IceGolem_Mini",
    "ScareCrow", "NewPaladin", "Salamander", "Sniper", "FlyingMouse", "Spell_ArrowRain",
    "Spell_Meteo", "Spell_Rocket", "Spell_Plague", "Spell_Berserk", "Spell_Frost", "Spell_Heal",
    "Spell_Seer", "Spell_Summon", "Spell_DarkFog", "BlessOfForest", "ArousalHero", "Hero",
    "Hero_Archer", "Hero_Zozazo", "Hero_Dudare", "Hero_Zoro", "Hero_ChampionArcher", "Hero_Stun",
    "Hero_Siege", "Hero_Ruziv", "Hero_Ruziv_Tower", "Hero_Vezivoz", "Hero_Verodi", "Hero_Rora",
    "Effect_Single", "Effect_ConstructBuilding", "Effect_TownHallBurning", "Effect_Smash",
    "Effect_Buff", "Effect_GatherDirection", "Effect_GatherFlag", "Effect_UnitDelay",
    "Effect_UnitDelay_Building", "Effect_Spell", "Effect_BuildingSubtract", "Effect_DisarmParts",
    "CastleNpc", "TownHall_3v3_Main", "TownHall_3v3_Sub", "TownHall_3v3_Sub_NoTeam", "Camp_3v3",
};

// An entry of the actor class registry: the class name and its place in
// actor_classes. The battle's actor and projectile factories look a
// descriptor's class name up here.
struct ActorClass {
  std::string_view name;
  int32_t index = 0;
};

// Empty until Init; Init fills it from actor_classes.
const std::map<std::string, ActorClass, std::less<>>& actor_class_map();

// Rendering ids; 0 (and the materials empty) until Init.
inline int32_t Material_TeamColor = 0;
inline int32_t Material_TeamMask = 0;
inline int32_t Material_MainTex = 0;
inline int32_t Material_AlphaTex = 0;
inline int32_t Material_TintColor = 0;
inline int32_t Material_FogMask = 0;
inline int32_t Material_FogTrans = 0;
inline int32_t Material_EnableExternalAlpha = 0;
inline int32_t Material_Alpha = 0;
inline int32_t Material_Amount = 0;

// Material_Grayscale and Material_GrayverodIext are one shared material.
inline std::shared_ptr<engine::Material> Material_Grayscale;
inline std::shared_ptr<engine::Material> Material_GrayverodIext;
inline std::shared_ptr<engine::Material> Material_Grayscale_Bright;

inline int32_t SortingLayer_Effect = 0;
inline int32_t SortingLayer_Default = 0;
inline int32_t SortingLayer_ShadowEffect = 0;
inline int32_t SortingLayer_Actor = 0;
inline int32_t SortingLayer_Actor_Attachment = 0;
inline int32_t SortingLayer_Actor_Attachment2 = 0;
inline int32_t SortingLayer_UI = 0;
inline int32_t SortingLayer_Shadow = 0;

// Called once by start-up before any screen or match exists (and by the skin
// preview tool): resolves the shader property ids, fills actor_class_map,
// creates the grayscale materials and stores the ids of the known sorting
// layers. A repeated call leaves the same state.
void Init();

// The simple names of actor_classes, same order and length.
std::vector<std::string> GetActorClassNames();

// The preference key under which a downloaded bundle's checksum is stored:
// the 31-hash of "asset_bundle_{version}_{bundle_name}".
int32_t PrefID_AssetBundleCRC(std::string_view bundle_name);

// The largest of the client configuration number
// "request_link_account_battle_count", 3 and the shop configuration value
// "beginner_package_step_sequence_goal". Read anew on every call.
int32_t RankedMatch_PlayCount_Compare_Value();

// The flag picture address of a country code on the primary CDN, or nothing
// for a missing or empty code or one longer than 2 characters. On a device
// whose system country is "CN", "TW" shows the "tw_cn" flag.
std::optional<std::string> makeFlagUrl(std::optional<std::string_view> cc);

}  // namespace Const
