#pragma once
// The graph widgets of the battle statistics: the two-line graph over the
// minutes of a match with a total gauge on top, the divided gauges of where
// each side spent its mana, and the town-hall tier-up times. The screen
// computes the numbers; these only lay them out.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/screens/stats/slots/StatisticsGauge.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// Both side totals as shares of their sum on two filled images, the totals
// beside them ("N0"); a sum of 0 fills nothing and writes " - ".
void SetTotalGauge(engine::Image* gauge_my, engine::Image* gauge_opponent, engine::Text* txt_my, engine::Text* txt_opponent,
                   int64_t my_total, int64_t opponent_total, bool dash_when_empty);

// Segments laid out in a row by their parent's layout group: the row is
// laid out again once their widths changed.
void MarkRowForLayout(const std::vector<engine::RectTransform*>& segments);

class UIBattleStatistics_LineGraph : public engine::Component {
 public:
  // One minute column: its label and the two markers.
  struct DuelPoiint {
    engine::Text* txt_barTime = nullptr;
    engine::RectTransform* root = nullptr;
    engine::RectTransform* myPoint = nullptr;
    engine::RectTransform* opponentPoint = nullptr;
    float myRate = 0.0f;
    float opponentRate = 0.0f;
    // Without a value only the label hides.
    void Setup(const GraphValues* value, float maxValue);
    void Setup(float my_rate, float opponent_rate);
  };
  // The segments of one line, one fewer than the points.
  struct LineGroup {
    std::vector<engine::RectTransform*> lineImages;
    float lineWidth = 3.0f;
    void Setup(const std::vector<engine::RectTransform*>& markers);
    void Clear();
  };
  // One segment between two given markers.
  struct LineInfo {
    engine::RectTransform* lineImage = nullptr;
    float lineWidth = 3.0f;
    void Setup(const engine::RectTransform& from, const engine::RectTransform& to) {
      if (lineImage != nullptr) SetupSegment(*lineImage, from, to, lineWidth);
    }
  };
  static void SetupSegment(engine::RectTransform& line, const engine::RectTransform& from, const engine::RectTransform& to,
                           float width);

  engine::Text* txt_statisticTitle = nullptr;
  engine::Image* gauge_my = nullptr;
  engine::Image* gauge_opponent = nullptr;
  engine::Text* txt_my_value = nullptr;
  engine::Text* txt_opponent_value = nullptr;
  std::vector<DuelPoiint> linePoints;
  LineGroup myLineGroup;
  LineGroup opponentLineGroup;
  engine::GameObject* tr_tooltip_3v3 = nullptr;
  int32_t _tooltip_index = -1;

  void Setup(const std::string& title, int32_t myTotalValue, int32_t opponentTotalValue,
             const std::vector<GraphValues>& values, bool teamMatch_3v3, int32_t tootip_index);
  void OnBtnShowPopup();
  // The cache's copy of a template points at the template's parts: find
  // them again by name under this object.
  void Link();
  void Awake() override { Link(); }
};

class UIBattleStatistics_UsingMana : public engine::Component {
 public:
  // Segment values with their title; a total of 0 gives equal shares.
  struct DivData {
    std::string name;
    std::vector<int32_t> values;
    int64_t Total() const;
    float GetIndexedRatio(size_t index) const;
  };
  struct DivGauge {
    engine::Text* txt_title = nullptr;
    std::vector<engine::RectTransform*> trArea;
    std::vector<engine::Text*> lenValue;
    void Setup(const DivData& data, float fullLength) const;
  };

  engine::Text* txt_statisticTitle = nullptr;
  int32_t gaugeFullLength = 300;
  DivGauge divgauge_my;
  DivGauge divgauge_opponent;
  engine::GameObject* tr_btn_tooltip = nullptr;
  int32_t _tooltip_index = -1;

  void Setup(const std::string& title, const DivData& myData, const DivData& opponentData, bool team_match,
             int32_t tooltip_index);
  void OnBtnShowPopup();
};

class UIBattleStatistics_TierUp : public engine::Component {
 public:
  struct TierTime {
    engine::Text* txt_tier = nullptr;
    engine::Text* txt_myTime = nullptr;
    engine::Text* txt_opponentTime = nullptr;
  };
  engine::Text* txt_statisticTitle = nullptr;
  // Row 0 is tier 2, row 1 tier 3.
  std::vector<TierTime> tiers;

  void Setup(const std::string& title, const std::vector<int32_t>& myTierUpFrames,
             const std::vector<int32_t>& opponentTierUpFrames);
  void Setup(const std::string& title, const std::vector<float>& myTierUpTimes,
             const std::vector<float>& opponentTierUpTimes);
  static std::string TimeToString(float seconds);
  static std::string FrameToString(int32_t frame);
};

// Per-minute bars with a total gauge; the screen keeps a list of them but
// no statistic of it makes one.
class UIBattleStatistics_BarGraph : public engine::Component {
 public:
  struct TimeLineBar {
    engine::Text* txt_barTime = nullptr;
    engine::Image* myBar = nullptr;
    engine::Text* myValue = nullptr;
    engine::Image* opponentBar = nullptr;
    engine::Text* opponentValue = nullptr;
    // Without a value only the label hides.
    void Setup(const GraphValues* value, int32_t maxVal);
  };
  engine::Text* txt_statisticTitle = nullptr;
  engine::Image* gauge_my = nullptr;
  engine::Text* txt_my_value = nullptr;
  engine::Image* gauge_opponent = nullptr;
  engine::Text* txt_opponent_value = nullptr;
  std::vector<TimeLineBar> bars;

  void Setup(const std::string& title, int32_t myTotalValue, int32_t opponentTotalValue,
             const std::vector<GraphValues>& values);
};
