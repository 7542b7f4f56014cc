// A result row: its texts by display type, its delayed count and a stop
// that shows the end values at once (before the delay: no effect at all).

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/widgets/count/NumberCount.h"
#include "ui/screens/collection/result/UIResultSlot.h"

namespace uitest {
namespace {

using Display = UIResultSlot::DisplayType;

// Builds one result row by hand and checks its texts right after Setup, after frames have run and
// after an early StopAddAnimation. SetUp creates the text and effect objects the row works on, so
// a test can call Setup at once. Setup's four numbers are the value, its gain, the maximum and the
// maximum's gain, followed by the delay in seconds.
class UIResultSlotTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::GameObject* o = engine.CreateGameObject("Row", ui_root);
    row = o->AddComponent<UIResultSlot>();
    row->txt_name = Text("Name", o);
    row->txt_value = Text("Value", o);
    // The counter sits on the same object as the text it counts in. Its half second comes on top
    // of the delay given to Setup: with a delay of 0.2 the count ends after about 0.7 seconds,
    // which the 100 frames of the first test have to cover.
    row->txt_value->gameObject()->AddComponent<NumberCount>()->duration = 0.5f;
    row->txt_add_value = Text("Add", o);
    row->txt_max_value = Text("Max", o);
    row->txt_max_value->gameObject()->AddComponent<NumberCount>()->duration = 0.5f;
    row->txt_add_max_value = Text("AddMax", o);
    row->eff_upgrade = engine.CreateGameObject("Effect", o);
  }
  engine::Text* Text(const char* name, engine::GameObject* parent) {
    return engine.CreateGameObject(name, parent)->AddComponent<engine::Text>();
  }
  UIResultSlot* row = nullptr;
};

TEST_F(UIResultSlotTest, APercentRowCountsItsValueUpAfterTheDelay) {
  row->Setup("Damage", "", IntFloat(10), IntFloat(5), IntFloat(0), IntFloat(0), 0.2f, "N0", Display::Percent);
  EXPECT_EQ(row->txt_value->text(), "10%");
  EXPECT_EQ(row->txt_add_value->text(), "+5%");
  EXPECT_FALSE(row->eff_upgrade->activeSelf());
  Frames(100);
  EXPECT_TRUE(row->eff_upgrade->activeSelf());
  EXPECT_EQ(row->txt_value->text(), "15%");
  EXPECT_TRUE(row->stop_animation());
}

TEST_F(UIResultSlotTest, AStopBeforeTheDelayShowsTheEndWithoutEffectOrCount) {
  row->Setup("Hit points", "", IntFloat(100), IntFloat(20), IntFloat(0), IntFloat(0), 1.0f, "N0", Display::Normal);
  EXPECT_EQ(row->txt_add_value->text(), "+20");
  row->StopAddAnimation();
  EXPECT_EQ(row->txt_value->text(), "120");
  // A delayed start that outlived the stop could switch the effect on during these frames, or
  // count from 100 again.
  Frames(100);
  EXPECT_FALSE(row->eff_upgrade->activeSelf());
  EXPECT_EQ(row->txt_value->text(), "120");
  row->StopAddAnimation();  // again: the same end texts
  EXPECT_EQ(row->txt_value->text(), "120");
}

TEST_F(UIResultSlotTest, ANormalRowWithAMaximumShowsItsGainUnsigned) {
  row->set_stop_animation(false);
  // No frame runs before the checks, so the value is still the start value 1,000 and not 1,250.
  row->Setup("Exp", "", IntFloat(1000), IntFloat(250), IntFloat(2000), IntFloat(0), 0.0f, "N0", Display::Normal);
  EXPECT_EQ(row->txt_value->text(), "1,000");
  EXPECT_EQ(row->txt_add_value->text(), "250");
  EXPECT_EQ(row->txt_max_value->text(), "2,000");
  // A marker: if the next Setup wrote its maximum of 9, this text would be gone.
  row->txt_max_value->set_text("kept");
  row->Setup("Time", "", IntFloat(3), IntFloat(1), IntFloat(9), IntFloat(2), 0.0f, "N0", Display::Second);
  EXPECT_EQ(row->txt_max_value->text(), "kept");  // seconds never touch the maximum
}

}  // namespace
}  // namespace uitest
