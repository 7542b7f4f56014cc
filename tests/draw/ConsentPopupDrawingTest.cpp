// The targeting-consent popup drawn offscreen once open, with the sample
// string table's texts: its question and both answers are lit inside their
// own rectangles. The picture is kept in the temporary folder.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "app/MainControl.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "refdata/StringManager.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/consent/ConsentSamples.h"
#include "ui/framework/consent/UIPopupGDPR_TargetAD.h"
#include "ui/framework/text/QText.h"

namespace {

constexpr float kScale = 0.5f;
constexpr uint32_t kWhite = 0xFFFFFF;

class ConsentPopupDrawingTest : public uitest::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    root = engine.CreateGameObject("MainControl")->AddComponent<MainControl>();
    root->InstallAsRoot();
    for (const char* name : {"display", "korean", "common", "thai"}) {
      root->ref_font.push_back(std::make_shared<engine::Font>(name));
    }
  }
  void TearDown() override {
    engine::MainControl::Install(nullptr);
    PopupTest::TearDown();
  }
  int LitIn(const engine::Screenshot& shot, const engine::GameObject& o) const {
    const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float h = static_cast<float>(engine.screen().height);
    const auto px = [](float v) { return static_cast<int>(std::lround(v * kScale)); };
    int lit = 0;
    for (int y = std::max(px(h - c[2].y), 0); y < std::min(px(h - c[0].y), shot.surface()->h); ++y) {
      for (int x = std::max(px(c[0].x), 0); x < std::min(px(c[2].x), shot.surface()->w); ++x) {
        lit += shot.RgbAt(x, y) == kWhite;
      }
    }
    return lit;
  }

  MainControl* root = nullptr;
};

TEST_F(ConsentPopupDrawingTest, TheOpenPopupShowsItsQuestionAndBothAnswers) {
  UIPopupGDPR_TargetAD* popup = ConsentSamples::BuildTargetAdPopup(*ui_root);
  popup->InitSingleton();
  popup->Show(UIPopupGDPR_TargetAD::Type::ViewAd, nullptr, nullptr);
  Settle();
  engine::DrawOptions options;
  options.scale = kScale;
  std::string error;
  auto shot = engine::Screenshot::Create(engine, options, error);
  ASSERT_NE(shot, nullptr) << error;
  shot->Capture(engine);
  EXPECT_TRUE(shot->Save(std::filesystem::temp_directory_path() / "consent_target_ad.png", error)) << error;
  EXPECT_EQ(popup->text_desc->text(), StringManager::FindUIString("AGREEMENT_GDPR_TARGETING_AD_DESC_BY_VIEWAD"));
  EXPECT_EQ(popup->text_confirm_yes->text(), "Yes, please");
  EXPECT_EQ(popup->text_confirm_no->text(), "No, thanks");
  EXPECT_GT(LitIn(*shot, *popup->text_desc->gameObject()), 0) << "the question";
  EXPECT_GT(LitIn(*shot, *popup->text_confirm_yes->gameObject()), 0) << "yes";
  EXPECT_GT(LitIn(*shot, *popup->text_confirm_no->gameObject()), 0) << "no";
}

}  // namespace
