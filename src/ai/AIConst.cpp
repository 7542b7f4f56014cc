/*
 * Defines the display labels that AIConst.h declares, as arrays indexed by the value of the
 * matching enumeration. The header's extern declarations give these constants external linkage, so
 * the include has to stay. The order here must follow the enumerations: the compiler rejects too
 * many entries, but a missing one shifts those after it and leaves an empty text at the end.
 */
#include "ai/AIConst.h"

namespace AIConst {

// The labels are stored text of the graph tool, kept exactly as written.
const std::array<std::string_view, 20> ProcessTypeLabels = {
    "선택하세요",   "초반러쉬",     "성소건설",      "막사건설",      "티어 업그레이드",
    "카드등록(이전)", "AI 상태변경",   "귀환",          "귀환취소",      "딜레이(초)",
    "기본 방어",    "기본 공격",    "공격스펠 사용", "유닛카드 등록", "스펠카드 등록",
    "탐색스펠 사용", "# 설정파일 변경", "항복",          "카드등록(능력치계산)", "감정표현"};

const std::array<std::string_view, 5> ConditionTypeLabels = {"선택하세요", "노드 결과", "입력 값", "상태 변수",
                                                             "AI 상태"};

// Entry 2 belongs to LessEqual and entry 4 to GreatEqual; sorting the symbols by the names of the
// values would turn the comparison shown for a stored graph around.
const std::array<std::string_view, 6> ConditionSymbolLabels = {"==", "!=", ">=", ">", "<=", "<"};

const std::array<std::string_view, 8> AIStateLabels = {"일반상태", "영웅정찰", "유닛정찰", "귀환",
                                                       "귀환취소", "초반빌드", "공격상태", "방어상태"};

// The prefix before the slash tells whose reading it is, but the groups are not contiguous: entry
// 35 is an AI reading between Config entries. The Extra entries spell out a difference, left minus
// right.
const std::array<std::string_view, 62> GameStateValueLabels = {
    "선택없음",
    "AI/ 덱 등록개수",
    "AI/ 인구수",
    "AI/ 실질인구수",
    "AI/ 잠재인구수",
    "AI/ 마나",
    "AI/ 티어",
    "AI/ 티어업 진행중?",
    "AI/ 타워가 차지하는 인구수",
    "AI/ 영웅 필드배치",
    "AI/ 건설한 성소개수",
    "AI/ 남은 카드슬롯",
    "AI/ 미건설 아군진영 성소개수",
    "AI/ 영웅의 체력",
    "AI/ 귀환 쿨타임",
    "AI/ 탐색 쿨타임",
    "AI/ 스펠의 쿨타임",
    "AI/ 공중유닛 카드 유무",
    "AI/ 대공유닛 카드 유무",
    "User/ 덱 등록개수",
    "User/ 인구수",
    "User/ 실질 인구수",
    "User/ 잠재 인구수",
    "User/ 마나",
    "User/ 티어",
    "User/ 티어업 진행중?",
    "User/ 영웅 필드 배치",
    "User/ 건설한 성소개수",
    "User/ 남은 카드슬롯",
    "User/ 귀환 쿨타임",
    "User/ 공중유닛 카드 유무",
    "User/ 대공유닛 카드 유무",
    "Extra/ AI실질 인구수 - User실질 인구수",
    "Config/ Config_WeakTroops(Tier)",
    "Config/ Config_WeakTroops_Hero(Tier)",
    "AI/ 공격받는 중?",
    "Config/ Config_CanDeployHeroHpRatio",
    "Config/ Config_Mana_Capacity_Ratio",
    "Extra/ AI잠재 인구수 - User실질 인구수",
    "Extra/ AI잠재 인구수 - User잠재 인구수",
    "AI/ 귀환중?",
    "User/ 귀환중?",
    "AI/ 실질 공격인구수",
    "AI/ 잠재 공격인구수",
    "User/ 실질 공격인구수",
    "User/ 잠재 공격인구수",
    "AI/ 유닛카드 개수",
    "AI/ 스펠카드 개수",
    "User/ 유닛카드 개수",
    "User/ 스펠카드 개수",
    "AI/ 언락카드개수/ Tier1",
    "AI/ 언락카드개수/ Tier2",
    "AI/ 언락카드개수/ Tier3",
    "User/ 언락카드개수/ Tier1",
    "User/ 언락카드개수/ Tier2",
    "User/ 언락카드개수/ Tier3",
    "AI/ 최종 목표",
    "Extra/ AI성소개수 - User성소개수",
    "Extra/ AI잠재 인구수 - User실질 공격 인구수",
    "AI/ 최단건설 성소 개수",
    "AI/ 최적건설 성소 개수",
    "AI/ 막사의 개수"};

}  // namespace AIConst
