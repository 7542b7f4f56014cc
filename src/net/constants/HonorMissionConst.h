/*
 * Holds compile-time integers only: the honor-mission ids, which run from 1 to 34 without a gap,
 * and a separate slot number. There is no state and no order of calls.
 */
#pragma once
// Honor-mission ids and constants of the honor-mission manager.

#include <cstdint>

struct HonorMissionConst {
  // The number in each name is its value.
  struct MssionID {
    // These are plain int32_t values, so the compiler accepts any other integer in their place;
    // they can serve as case labels because no two are equal.
    static constexpr int32_t ID_01_Battle_GroundMeleeUnitRegist = 1;
    static constexpr int32_t ID_02_Battle_GroundRangeUnitRegist = 2;
    static constexpr int32_t ID_03_Battle_AirUnitRegist = 3;
    static constexpr int32_t ID_04_Battle_SpellRegist = 4;
    static constexpr int32_t ID_05_Battle_TowerRegist = 5;
    static constexpr int32_t ID_06_Battle_LegendaryRegist = 6;
    static constexpr int32_t ID_07_Battle_Slot6GoblinRegist = 7;
    static constexpr int32_t ID_08_Battle_Slot6WizardRegist = 8;
    static constexpr int32_t ID_09_Battle_RandomCrystalBall = 9;
    static constexpr int32_t ID_10_Battle_AllSlotRandom = 10;
    static constexpr int32_t ID_11_Battle_Win_WinterRepublic = 11;
    // The word after the number does not follow the numbering: 11 and 13 say Battle while 12 says
    // Client. A range of ids therefore cannot stand for one of these groups.
    static constexpr int32_t ID_12_Client_Win_DecorationGolem = 12;
    static constexpr int32_t ID_13_Battle_Win_OpponentMouse = 13;
    static constexpr int32_t ID_14_Battle_Win_OpponentCat = 14;
    static constexpr int32_t ID_15_Battle_Win_OpponentGoblin = 15;
    static constexpr int32_t ID_16_Battle_Win_CrystalBall = 16;
    static constexpr int32_t ID_17_Battle_Win_MoreCardRegist = 17;
    static constexpr int32_t ID_18_Battle_Win_LessCardRegist = 18;
    static constexpr int32_t ID_19_Battle_Win_MapTwinCanyon = 19;
    static constexpr int32_t ID_20_Battle_Win_OpponentDragon = 20;
    static constexpr int32_t ID_21_Game_RankedMatchStreak = 21;
    static constexpr int32_t ID_22_Client_BurningTime = 22;
    static constexpr int32_t ID_23_Battle_KillOpoonentCastle = 23;
    static constexpr int32_t ID_24_Client_BuildCamp = 24;
    static constexpr int32_t ID_25_Client_KillOpponentCamp = 25;
    static constexpr int32_t ID_26_Client_CastleTierUpgrade = 26;
    static constexpr int32_t ID_27_Game_AchiveChampionLeague = 27;
    static constexpr int32_t ID_28_Game_OpenMatchRewardCardPack = 28;
    static constexpr int32_t ID_29_Client_ViewReplay = 29;
    static constexpr int32_t ID_30_Game_SingleModeAllClear = 30;
    static constexpr int32_t ID_31_Game_RubyPaymentForChallengeMode = 31;
    static constexpr int32_t ID_32_Client_KillChallengeModeBoss = 32;
    static constexpr int32_t ID_33_Game_RubyPaymentForGoblinShop = 33;
    static constexpr int32_t ID_34_Game_LuckySpinPlay = 34;
  };
  struct CodeConst {
    // A slot number, not a mission id, although it equals ID_06_Battle_LegendaryRegist. The names
    // of missions 7 and 8 mention the same slot.
    static constexpr int32_t Mission_Using_Slot = 6;
  };
  struct MissionRequestKey {};
};
