/*
 * Turns ready-made match numbers into gauge fills, marker positions, segment sizes and label
 * texts. The Setup calls write to parts held as plain pointers and skip a part that is null, so a
 * layout may leave parts out. The line graph works in two passes: it places each minute's markers
 * first, then stretches segments between their positions on screen. Tooltip taps go the other way,
 * through the stored page index to the popup, with the record taken from the statistics screen at
 * the time of the tap.
 */
#include "ui/screens/stats/statistics/StatisticsGraphs.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/log/Log.h"
#include "engine/rendering/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenToRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/FrameTime.h"
#include "foundation/util/NumberFormat.h"
#include "refdata/strings/StringManager.h"
#include "ui/framework/popup/PartLink.h"
#include "ui/screens/stats/statistics/UIBattleStatistics.h"
#include "ui/screens/stats/statistics/UIBattleStatisticsPopup.h"

namespace {

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->set_text(value);
}

// The trip through double is exact up to 2^53, far above the sum of two int32_t totals.
std::string N0(int64_t value) { return NumberFormat::Format(static_cast<double>(value), "N0"); }

// The popup page of a tooltip, while the screen holds a record.
void OpenPage(int32_t index) {
  // Record and team type are read from the screen at each tap, not kept by the widget. A team type
  // of -1 ends the call just as a missing record does.
  UIBattleStatistics* screen = UIBattleStatistics::instance();
  UIBattleStatisticsPopup* popup = UIBattleStatisticsPopup::instance();
  if (screen == nullptr || popup == nullptr || screen->match_log() == nullptr || screen->player_team_type() == -1) return;
  popup->ShowPage(screen->match_log(), screen->player_team_type(), index);
}

}  // namespace

void MarkRowForLayout(const std::vector<engine::RectTransform*>& segments) {
  // Only the first segment is asked for its parent, so the segments must share one row object. An
  // empty list or a null first entry marks nothing.
  engine::GameObject* row = !segments.empty() && segments[0] != nullptr ? segments[0]->gameObject()->parent() : nullptr;
  auto* rect = row != nullptr ? row->GetComponent<engine::RectTransform>() : nullptr;
  if (rect != nullptr) engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void SetTotalGauge(engine::Image* gauge_my, engine::Image* gauge_opponent, engine::Text* txt_my, engine::Text* txt_opponent,
                   int64_t my_total, int64_t opponent_total, bool dash_when_empty) {
  // The 64-bit sum keeps two large int32_t totals from overflowing. Totals of 300 and 100 give a
  // sum of 400 and fills of 0.75 and 0.25.
  const int64_t sum = my_total + opponent_total;
  // With nothing on either side both gauges stay empty rather than 0/0.
  const float my_share = sum != 0 ? static_cast<float>(my_total) / static_cast<float>(sum) : 0.0f;
  const float opponent_share = sum != 0 ? static_cast<float>(opponent_total) / static_cast<float>(sum) : 0.0f;
  if (gauge_my != nullptr) gauge_my->set_fillAmount(my_share);
  if (gauge_opponent != nullptr) gauge_opponent->set_fillAmount(opponent_share);
  // The dash needs both an empty sum and the flag; 0 against 5 shows numbers on both sides.
  const bool dash = sum == 0 && dash_when_empty;
  SetText(txt_my, dash ? " - " : N0(my_total));
  SetText(txt_opponent, dash ? " - " : N0(opponent_total));
}

// The label is switched back on when a value comes, since an earlier Setup with fewer minutes may
// have hidden it.
void UIBattleStatistics_LineGraph::DuelPoiint::Setup(const GraphValues* value, float maxValue) {
  if (value == nullptr) {
    if (txt_barTime != nullptr) txt_barTime->gameObject()->SetActive(false);
    return;
  }
  if (txt_barTime != nullptr) txt_barTime->gameObject()->SetActive(true);
  Setup(value->GetMyRatio(maxValue), value->GetOpponentRatio(maxValue));
}

// Rates become heights through the top edge of root's rect, which is measured from root's pivot.
// With the pivot at the bottom and a height of 82.8, a rate of 0.5 puts the marker at 41.4.
void UIBattleStatistics_LineGraph::DuelPoiint::Setup(float my_rate, float opponent_rate) {
  const float top = root != nullptr ? root->rect().yMax() : 0.0f;
  if (myPoint != nullptr) myPoint->SetAnchoredPosition({0.0f, top * my_rate});
  if (opponentPoint != nullptr) opponentPoint->SetAnchoredPosition({0.0f, top * opponent_rate});
  myRate = my_rate;
  opponentRate = opponent_rate;
}

void UIBattleStatistics_LineGraph::LineGroup::Clear() {
  for (engine::RectTransform* line : lineImages) {
    if (line != nullptr) line->gameObject()->SetActive(false);
  }
}

// Hiding the whole group first keeps a shorter series from leaving old segments on display. Five
// markers show four segments, and one marker or none shows nothing. A null entry leaves a gap but
// shifts nothing, because segment k joins markers k and k + 1.
void UIBattleStatistics_LineGraph::LineGroup::Setup(const std::vector<engine::RectTransform*>& markers) {
  Clear();
  for (size_t k = 0; k + 1 < markers.size() && k < lineImages.size(); ++k) {
    engine::RectTransform* line = lineImages[k];
    if (line == nullptr || markers[k] == nullptr || markers[k + 1] == nullptr) continue;
    line->gameObject()->SetActive(true);
    SetupSegment(*line, *markers[k], *markers[k + 1], lineWidth);
  }
}

// The segment starts at `from` and reaches `to` as the screen shows it:
// `to` projected through the canvas's camera (screen pixels already on an
// overlay canvas) into the segment's own space, so its length and angle are
// the segment's local ones whatever the canvas scale.
void UIBattleStatistics_LineGraph::SetupSegment(engine::RectTransform& line, const engine::RectTransform& from,
                                                const engine::RectTransform& to, float width) {
  // The segment has to stand on `from` before the projection, because the local point is measured
  // from the segment's own origin.
  line.gameObject()->transform().SetPosition(from.gameObject()->transform().position());
  const engine::Camera* camera = engine::Canvas::CameraFor(*line.gameObject(), engine::Camera::main());
  const Vector3f world = to.gameObject()->transform().position();
  const Vector3f screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
  const std::optional<Vector2f> local = engine::ScreenPointToLocalPoint(line, {screen.x, screen.y}, camera);
  if (!local) return;
  line.SetSize({std::sqrt(local->x * local->x + local->y * local->y), width});
  line.SetPivot({0.0f, 0.5f});
  engine::Transform& t = line.gameObject()->transform();
  // The local point is seen from the segment's present rotation, so the angle is added to it. A
  // segment at 30 degrees that sees its target at 10 degrees ends at 40; a repeat with unmoved
  // markers adds about 0.
  t.SetLocalRotationZ(t.localRotationZ() + std::atan2(local->y, local->x) * 180.0f / 3.14159265f);
}

void UIBattleStatistics_LineGraph::Setup(const std::string& title, int32_t myTotalValue, int32_t opponentTotalValue,
                                         const std::vector<GraphValues>& values, bool teamMatch_3v3,
                                         int32_t tootip_index) {
  SetText(txt_statisticTitle, title);
  SetTotalGauge(gauge_my, gauge_opponent, txt_my_value, txt_opponent_value, myTotalValue, opponentTotalValue, true);
  if (values.size() > linePoints.size()) {
    engine::LogWarning("[Statistics {0}] BarGraph Time Slot Count Over:Slot{1}/Value{2}", title, linePoints.size(),
                       values.size());
  }
  // Values beyond the last point are dropped: 12 minutes on 10 points draw 10. The maximum below
  // looks at the drawn values only, so a peak in a dropped minute does not change the scale.
  const size_t drawn = std::min(values.size(), linePoints.size());
  int32_t max = 0;
  for (size_t i = 0; i < drawn; ++i) max = std::max(max, values[i].maxVal());
  std::vector<engine::RectTransform*> mine;
  std::vector<engine::RectTransform*> theirs;
  // The loop runs over points, not values, so that a point without a value gets null and hides its
  // label. Only drawn points pass their markers on, which keeps the lines from running to unused
  // columns.
  for (size_t i = 0; i < linePoints.size(); ++i) {
    DuelPoiint& point = linePoints[i];
    point.Setup(i < drawn ? &values[i] : nullptr, static_cast<float>(max));
    if (i >= drawn) continue;
    mine.push_back(point.myPoint);
    theirs.push_back(point.opponentPoint);
  }
  // The lines come after the loop because SetupSegment reads the marker positions that the loop
  // has just set.
  myLineGroup.Setup(mine);
  opponentLineGroup.Setup(theirs);
  if (tr_tooltip_3v3 != nullptr) {
    tr_tooltip_3v3->SetActive(teamMatch_3v3);
    _tooltip_index = tootip_index;
  }
}

// Must run before a copy's first Setup, which would otherwise write into the template's parts. The
// lists keep their size and order, so points and segments still match by index.
void UIBattleStatistics_LineGraph::Link() {
  engine::GameObject& self = *gameObject();
  for (engine::Text** t : {&txt_statisticTitle, &txt_my_value, &txt_opponent_value}) *t = PartLink::Own(*t, self);
  gauge_my = PartLink::Own(gauge_my, self);
  gauge_opponent = PartLink::Own(gauge_opponent, self);
  tr_tooltip_3v3 = PartLink::OwnObject(tr_tooltip_3v3, self);
  for (DuelPoiint& p : linePoints) {
    p.txt_barTime = PartLink::Own(p.txt_barTime, self);
    for (engine::RectTransform** r : {&p.root, &p.myPoint, &p.opponentPoint}) *r = PartLink::Own(*r, self);
  }
  for (LineGroup* group : {&myLineGroup, &opponentLineGroup}) {
    for (engine::RectTransform*& line : group->lineImages) line = PartLink::Own(line, self);
  }
  // A copied graph's tooltip still calls the template: bind it anew.
  if (auto* button = tr_tooltip_3v3 != nullptr ? tr_tooltip_3v3->GetComponent<engine::Button>() : nullptr) {
    // Clearing the listeners also keeps a repeated Link from stacking them. The new one holds a
    // Ref and tests it at the tap instead of using a plain this.
    engine::Ref<UIBattleStatistics_LineGraph> graph(this);
    button->RemoveAllListeners();
    button->AddListener([graph] {
      if (UIBattleStatistics_LineGraph* g = graph.get()) g->OnBtnShowPopup();
    });
  }
}

void UIBattleStatistics_LineGraph::OnBtnShowPopup() { OpenPage(_tooltip_index); }

int64_t UIBattleStatistics_UsingMana::DivData::Total() const {
  // The int64_t start value makes the sum run in 64 bits; a plain 0 would make it an int.
  return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// Three values of 0 give 1/3 each, so an empty side still shows its segments. Otherwise index 0 of
// {30, 10} gives 0.75, and an index past the values gives 0.
float UIBattleStatistics_UsingMana::DivData::GetIndexedRatio(size_t index) const {
  const int64_t total = Total();
  if (total == 0) return values.empty() ? 0.0f : 1.0f / static_cast<float>(values.size());
  return index < values.size() ? static_cast<float>(values[index]) / static_cast<float>(total) : 0.0f;
}

void UIBattleStatistics_UsingMana::DivGauge::Setup(const DivData& data, float fullLength) const {
  SetText(txt_title, data.name);
  const int64_t total = data.Total();
  for (size_t i = 0; i < data.values.size() && i < trArea.size(); ++i) {
    if (engine::RectTransform* area = trArea[i]) area->SetSize({data.GetIndexedRatio(i) * fullLength, area->size().y});
    if (i >= lenValue.size()) continue;
    // A zero beside other amounts gets no label, as its segment has no width. When the total is 0
    // the equal segments do show their zeros.
    const bool blank = (data.values[i] == 0 && total != 0) || fullLength == 0.0f;
    SetText(lenValue[i], blank ? std::string() : N0(data.values[i]));
  }
  MarkRowForLayout(trArea);
}

void UIBattleStatistics_UsingMana::Setup(const std::string& title, const DivData& myData, const DivData& opponentData,
                                         bool team_match, int32_t tooltip_index) {
  SetText(txt_statisticTitle, title);
  // Both bars get the same full length and are split by their own totals, so they compare shares,
  // not amounts: 10 of 20 looks like 500 of 1000.
  divgauge_my.Setup(myData, static_cast<float>(gaugeFullLength));
  divgauge_opponent.Setup(opponentData, static_cast<float>(gaugeFullLength));
  if (tr_btn_tooltip != nullptr) {
    tr_btn_tooltip->SetActive(team_match);
    _tooltip_index = tooltip_index;
  }
}

void UIBattleStatistics_UsingMana::OnBtnShowPopup() {
  // -1 is the index before Setup stores one, so a tap until then does nothing.
  if (_tooltip_index != -1) OpenPage(_tooltip_index);
}

void UIBattleStatistics_TierUp::Setup(const std::string& title, const std::vector<int32_t>& myTierUpFrames,
                                      const std::vector<int32_t>& opponentTierUpFrames) {
  const auto times = [](const std::vector<int32_t>& frames) {
    std::vector<float> out;
    for (int32_t frame : frames) out.push_back(FrameTime::FrameToTime(frame));
    return out;
  };
  // The lambda returns float vectors, so this picks the overload for seconds and does not call
  // itself.
  Setup(title, times(myTierUpFrames), times(opponentTierUpFrames));
}

void UIBattleStatistics_TierUp::Setup(const std::string& title, const std::vector<float>& myTierUpTimes,
                                      const std::vector<float>& opponentTierUpTimes) {
  SetText(txt_statisticTitle, title);
  const std::string format = StringManager::FindUIString("STATISTICS_TIERUP_NTIER");
  // The rows set how much is written. With one time given, row 0 (tier 2) shows it and row 1 shows
  // " - ".
  for (size_t i = 0; i < tiers.size(); ++i) {
    SetText(tiers[i].txt_tier, StringManager::Format(format, {std::to_string(i + 2)}));
    SetText(tiers[i].txt_myTime, i < myTierUpTimes.size() ? TimeToString(myTierUpTimes[i]) : " - ");
    SetText(tiers[i].txt_opponentTime, i < opponentTierUpTimes.size() ? TimeToString(opponentTierUpTimes[i]) : " - ");
  }
}

std::string UIBattleStatistics_TierUp::TimeToString(float seconds) {
  // The cast drops the fraction, so 89.9 seconds counts as 89.
  return StringManager::MakeTimeString_MinuteSecond(static_cast<int32_t>(seconds));
}

std::string UIBattleStatistics_TierUp::FrameToString(int32_t frame) { return TimeToString(FrameTime::FrameToTime(frame)); }

void UIBattleStatistics_BarGraph::TimeLineBar::Setup(const GraphValues* value, int32_t maxVal) {
  if (value == nullptr) {
    if (txt_barTime != nullptr) txt_barTime->gameObject()->SetActive(false);
    return;
  }
  if (txt_barTime != nullptr) {
    txt_barTime->gameObject()->SetActive(true);
    txt_barTime->set_text(std::to_string(value->minites) + "m");
  }
  const auto max = static_cast<float>(maxVal);
  if (myBar != nullptr) myBar->set_fillAmount(value->GetMyRatio(max));
  SetText(myValue, N0(value->myValue));
  if (opponentBar != nullptr) opponentBar->set_fillAmount(value->GetOpponentRatio(max));
  SetText(opponentValue, N0(value->opponentValue));
}

void UIBattleStatistics_BarGraph::Setup(const std::string& title, int32_t myTotalValue, int32_t opponentTotalValue,
                                        const std::vector<GraphValues>& values) {
  SetText(txt_statisticTitle, title);
  SetTotalGauge(gauge_my, gauge_opponent, txt_my_value, txt_opponent_value, myTotalValue, opponentTotalValue, true);
  if (values.size() > bars.size()) {
    engine::LogWarning("[Statistics {0}] BarGraph Time Slot Count Over:Slot{1}/Value{2}", title, bars.size(), values.size());
  }
  // This maximum covers every value, also those without a bar, and stays 0 for an empty list.
  int32_t max = 0;
  for (const GraphValues& v : values) max = std::max(max, v.maxVal());
  for (size_t i = 0; i < bars.size(); ++i) bars[i].Setup(i < values.size() ? &values[i] : nullptr, max);
}
