// The targeting-consent popup drawn offscreen once open, with the sample
// string table's texts: its question, wrapped into lines, and both answers
// are lit inside their own rectangles. The picture is kept in the temporary
// folder.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MainControl.h"
#include "engine/draw/DrawContext.h"
#include "engine/draw/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "refdata/strings/StringManager.h"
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
  // The white pixels inside an object's rectangle: how many, how many rows
  // they span from the first lit row to the last, and the rightmost lit
  // column as counted from the rectangle's right edge.
  struct Lit {
    int pixels = 0;
    int height = 0;
    int right_margin = 1 << 20;
  };
  Lit LitIn(const engine::Screenshot& shot, const engine::GameObject& o) const {
    const auto c = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float h = static_cast<float>(engine.screen().height);
    const auto px = [](float v) { return static_cast<int>(std::lround(v * kScale)); };
    const int x0 = std::max(px(c[0].x), 0), x1 = std::min(px(c[2].x), shot.surface()->w);
    Lit lit;
    int first_row = -1, last_row = -1;
    for (int y = std::max(px(h - c[2].y), 0); y < std::min(px(h - c[0].y), shot.surface()->h); ++y) {
      for (int x = x0; x < x1; ++x) {
        if (shot.RgbAt(x, y) != kWhite) continue;
        ++lit.pixels;
        if (first_row < 0) first_row = y;
        last_row = y;
        lit.right_margin = std::min(lit.right_margin, x1 - 1 - x);
      }
    }
    lit.height = first_row < 0 ? 0 : last_row - first_row + 1;
    return lit;
  }
  // The output pixels one line of a text takes: one line's ink fits in it,
  // two lines' ink does not.
  static int LinePixels(const engine::Text& text) {
    std::string error;
    auto face = engine::LoadFont(DEFAULT_FONT_FILE, error);
    EXPECT_NE(face, nullptr) << error;
    return face ? face->LineHeight(static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * kScale))) : 0;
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
  // The question wraps into lines inside its box rather than running on
  // past its right edge; the answers fit on one line each.
  const Lit question = LitIn(*shot, *popup->text_desc->gameObject());
  EXPECT_GT(question.pixels, 0);
  EXPECT_GT(question.height, LinePixels(*popup->text_desc)) << "more than one line";
  EXPECT_GT(question.right_margin, 0);
  for (const QText* answer : {popup->text_confirm_yes, popup->text_confirm_no}) {
    const Lit lit = LitIn(*shot, *answer->gameObject());
    EXPECT_GT(lit.pixels, 0) << answer->text();
    EXPECT_LE(lit.height, LinePixels(*answer)) << answer->text();
    EXPECT_GT(lit.right_margin, 0) << answer->text();
  }
}

}  // namespace
