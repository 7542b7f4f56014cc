// The sample replace-quest popup drawn offscreen on the player data: the
// quest's description, the free button counting down to its refill and
// the video button on offer all read where they belong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/draw/Screenshot.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"
#include "ui/framework/popup/ReplaceQuestSamples.h"
#include "ui/framework/popup/UIPopupReplaceQuest.h"
#include "ui/prompts/PromptFixture.h"
#include "userdata/LoginReplyFixture.h"
#include "userdata/UserDataManager.h"
#include "userdata/quests/UserQuest.h"

namespace {

// Fills the user data with one quest, a used-up free replacement and a video reward, opens the
// replace-quest popup on that quest and draws it offscreen at half size. The buttons' states are
// checked before the picture is taken, so the pixel counts are known to describe the countdown and
// the offer. The user data is a single shared instance, so it is destroyed both before it is
// filled and after the test.
constexpr float kScale = 0.5f;

class ReplaceQuestDrawingTest : public uitest::PromptTest {
 protected:
  void TearDown() override {
    // Runs even when an ASSERT has ended the test early, so the next test does not inherit this
    // data.
    UserDataManager::DestroyInstance();
    PromptTest::TearDown();
  }
  // Pixels of the object's box that differ from the colour at its top-left
  // corner.
  int Lit(const engine::Screenshot& shot, const engine::GameObject& o) const {
    const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float h = static_cast<float>(engine.screen().height);
    const auto px = [](float v) { return static_cast<int>(std::lround(v * kScale)); };
    // World y runs up, so the top edge comes from the upper corner c[2]. Clamping to the picture
    // keeps the loops from reading outside it.
    const int x0 = std::max(px(c[0].x), 0), y0 = std::max(px(h - c[2].y), 0);
    const int x1 = std::min(px(c[2].x), shot.surface()->w), y1 = std::min(px(h - c[0].y), shot.surface()->h);
    // The corner has to be bare ground, since each pixel unlike it counts as text.
    const uint32_t ground = shot.RgbAt(x0, y0);
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += shot.RgbAt(x, y) != ground;
    }
    return n;
  }
};

TEST_F(ReplaceQuestDrawingTest, TheCountdownAndTheVideoOfferRead) {
  UseUIStrings({{"QUEST_REPLACE_DETAIL", "Replace this quest with another one?"},
                {"QUEST_REPLACE_INSTANT", "Replace now"},
                {"QUEST_REPLACE_BTN", "Watch a video"}});
  UserDataManager::DestroyInstance();
  UserDataManager::instance().Init();
  // Starts from an empty data set; the rows follow as a sync on top of it.
  UserDataManager::instance().SetUserData(*logintest::Pack(nlohmann::ordered_json::parse(R"({"sync_data":{}})")));
  // Each table lists its column names under "c" and its rows under "r" in the same order, so the
  // quest row reads slot_id 1, ref_id 101, state 0, renew_seq 12. A free_count of 0 with refill
  // ticks remaining is what makes the free button count down instead of being open to a tap.
  UserDataManager::instance().SyncData(
      logintest::PackNode(
          nlohmann::ordered_json::parse(
              R"({"/user":{"/quest":{"":{"c":["slot_id","ref_id","state","renew_seq"],"r":[[1,101,0,12]]},)"
              R"("/renew":{"":{"c":["free_count","free_count_refill_remain_tick"],"r":[[0,3720500]]}}},)"
              R"("/ad":{"":{"c":["ad_reward_type","ad_reward_type_tick"],"r":[[4,0]]}}}})"))
          .get());
  UIPopupReplaceQuest* popup = ReplaceQuestSamples::BuildReplaceQuestPopup(*ui_root);
  popup->Show(UserDataManager::instance().quest_list().front());
  Settle();
  // Were the free button open or the video one closed, the texts below would still be lit but
  // would say something else.
  ASSERT_FALSE(popup->btn_replace_free->interactable());
  ASSERT_TRUE(popup->btn_replace_ad->interactable());

  engine::DrawOptions options;
  options.scale = kScale;
  std::string error;
  auto shot = engine::Screenshot::Create(engine, options, error);
  ASSERT_NE(shot, nullptr) << error;
  shot->Capture(engine);
  EXPECT_TRUE(shot->Save(std::filesystem::temp_directory_path() / "replace_quest.png", error)) << error;
  EXPECT_GT(Lit(*shot, *popup->text_desc->gameObject()), 0);
  EXPECT_GT(Lit(*shot, *popup->text_btn_free->gameObject()), 0);
  EXPECT_GT(Lit(*shot, *popup->text_btn_ad->gameObject()), 0);
}

}  // namespace
