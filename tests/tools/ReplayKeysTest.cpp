// The window's keys over a watched replay press the replay screen's
// buttons: Space pauses and resumes, each + or - steps the speed once, Q
// closes the replay; a button that is off takes no key.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/headless/HeadlessReplay.h"
#include "engine/Engine.h"
#include "engine/draw/Window.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "field/Field.h"
#include "match/services/MatchPresentation.h"
#include "match/session/TimeScaleControl.h"
#include "replay/MatchLogFile.h"
#include "replay/MatchManager_Replay.h"
#include "tools/client/ReplayKeys.h"
#include "ui/battle/BattleHand.h"
#include "ui/battle/BattleScreen.h"
#include "ui/battle/replay/UIReplay.h"
#include "ui/battle/views/BattleView.h"
#include "ui/battle/views/BattleViews.h"
#include "ui/framework/UIMatchServices.h"

namespace clienttest {
namespace {

// Plays a stored match log in a headless replay and hands one set of window controls after another
// to PressReplayButtons, reading the effect from the replay session and the screen's speed label.
// The steps build on each other: the speed one press leaves is where the next begins, and closing
// comes last because it ends the replay. The replay lives in an inner block, so it is destroyed
// before the installed hand, presentation and time scale are put back.
TEST(ReplayKeysTest, KeysPressTheReplayScreensButtons) {
  engine::LogCapture quiet;
  BattleViews::InstallForHeadlessRuns();
  UIMatchPresentation presentation;
  MatchPresentation::Install(&presentation);
  std::string error;
  std::shared_ptr<MatchLog> log = MatchLogFile::Load(std::string(TEST_DATA_DIR) + "/match_log/sudden_death_1v1.log", error);
  ASSERT_NE(log, nullptr) << error;
  HeadlessReplayOptions o;
  o.data_folder = PROJECT_DATA_DIR;
  {
    HeadlessReplay r(o, log);
    r.engine().screen() = engine::Screen{1080, 1920};
    ASSERT_TRUE(BattleView::Attach(r.engine(), *Field::instance()));
    UIReplay& screen = *BattleScreen::Build(r.engine(), *Field::instance()).replay;
    for (int i = 0; i < 60; ++i) r.Step();  // past the ready wait
    ASSERT_TRUE(r.replay().start_game());

    engine::WindowControls keys;
    keys.toggle_pause = true;
    PressReplayButtons(screen, keys);
    EXPECT_TRUE(r.replay().is_paused());
    // The same controls value is pressed twice: the flag counts as one press for each call, not as
    // the state wanted, so the second call resumes.
    PressReplayButtons(screen, keys);
    EXPECT_FALSE(r.replay().is_paused());

    // Clearing the value drops the pause flag, which would otherwise press pause again along with
    // the speed.
    keys = {};
    keys.speed_change = 1;
    PressReplayButtons(screen, keys);
    EXPECT_EQ(screen.text_timescale->text(), "x2");
    keys.speed_change = -2;  // two presses of -: x4, then x0.5
    PressReplayButtons(screen, keys);
    EXPECT_EQ(screen.text_timescale->text(), "x0.5");

    // The label stands at x0.5, so a step taken in spite of the switched-off button would show as
    // another text.
    screen.btn_timescale->set_interactable(false);
    keys.speed_change = 1;
    PressReplayButtons(screen, keys);
    EXPECT_EQ(screen.text_timescale->text(), "x0.5") << "a button that is off takes no key";

    keys = {};
    keys.quit = true;
    PressReplayButtons(screen, keys);
    EXPECT_FALSE(screen.gameObject()->activeSelf());
    EXPECT_FALSE(r.replay().start_game()) << "Q closed the replay";
  }
  BattleHand::Install(nullptr);
  // The presentation is a local object of this test, so the installed pointer to it has to be
  // taken back before the test returns.
  MatchPresentation::Install(nullptr);
  TimeScaleControl::reset();
}

}  // namespace
}  // namespace clienttest
