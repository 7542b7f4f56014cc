/*
 * Builds the scene shared by the prompt, banner and notice tests and gives them ways to read it
 * back. Setup runs on top of the popup fixture: it adds the sound player, the notice layer and the
 * icon lists, and registers the first two as singletons once they are filled. Tests then call the
 * popup root, advance the clock by hand, and read the result from the played clips or the active
 * notices. A derived fixture has to call this SetUp first and this TearDown last, since both rest
 * on the base fixture's engine.
 */
#pragma once
// The sample popup root with the notice layer, the sound player (touch and
// alert clips) and the fixed sprite lists, on a manual clock; UI strings
// from the sample table plus a test's own rows.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/NameHash.h"
#include "engine/audio/AudioSource.h"
#include "foundation/util/Util.h"
#include "ui/framework/PopupTestFixture.h"
#include "ui/framework/notice/NoticeSamples.h"
#include "ui/framework/notice/UIInform.h"
#include "ui/framework/notice/UIInform_Item.h"
#include "ui/framework/sound/SoundControl.h"
#include "ui/framework/widgets/icons/Others_IconsData_Manager.h"

namespace uitest {

// The sample RefUIString table with rows of code -> English text added.
inline std::string UIStringsWith(const std::map<std::string, std::string>& rows) {
  std::string json = ReadFile(std::string(PROJECT_DATA_DIR) + "/refdata/RefUIString.json");
  // The last bracket closes the list of rows, so text put in front of it becomes further rows.
  const size_t end = json.rfind(']');
  std::string extra;
  for (const auto& [code, en] : rows) {
    // Each row opens with a comma, so the sample table must already have a row. The English text
    // goes in as it stands and must not contain quotes or backslashes. The key is the hash of the
    // code.
    extra += ",\n[" + std::to_string(Util::MakeHashCode(code)) + ", \"test\", \"\", \"" + en +
             "\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\", \"\"]";
  }
  json.insert(end, extra);
  return json;
}

// Wraps a name as a sprite, so tests can recognise an icon by its name without loading a picture.
inline Others_IconsData_Manager::Sprite S(const std::string& name) { return std::make_shared<IconSprite>(IconSprite{name}); }

class PromptTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    engine::GameObject* s = engine.CreateGameObject("Sound");
    sound = s->AddComponent<SoundControl>();
    sound->bgm_source = engine.CreateGameObject("bgm", s)->AddComponent<engine::AudioSource>();
    sound->effect_source = engine.CreateGameObject("fx", s)->AddComponent<engine::AudioSource>();
    sound->ui_sounds = {std::make_shared<engine::AudioClip>("effect_alert", 0.1f),
                        std::make_shared<engine::AudioClip>("effect_default_touch_01", 0.05f)};
    sound->InitSingleton();
    inform = NoticeSamples::BuildNoticeLayer(*ui_root);
    inform->InitSingleton();
    engine::GameObject* icons_object = engine.CreateGameObject("Icons");
    // Kept inactive while its lists are filled, so the component first becomes active with
    // complete data.
    icons_object->SetActive(false);
    icons = icons_object->AddComponent<Others_IconsData_Manager>();
    icons->sprite_payment = {S("pay_ruby"), S("pay_gold"), S("pay_key"), S("pay_gold_bundle")};
    // Sized so that index 11 exists; the slots not set below stay empty.
    icons->sprite_btn_frame.resize(12);
    icons->sprite_btn_frame[9] = S("frame_9");
    icons->sprite_btn_frame[11] = S("frame_11");
    icons_object->SetActive(true);
  }
  void TearDown() override {
    Others_IconsData_Manager::hooks() = {};
    PopupTest::TearDown();
  }
  void UseUIStrings(const std::map<std::string, std::string>& rows) {
    reftest::LoadFresh({{"RefUIString", UIStringsWith(rows)}});
  }
  int Plays(const std::string& clip) const {
    // Counts plays on the effect source by exact clip name; music is not included.
    int n = 0;
    for (const auto& play : sound->effect_source->plays()) n += play.clip == clip ? 1 : 0;
    return n;
  }
  // Active notice copies under the layer.
  std::vector<UIInform_Item*> Notices() const {
    std::vector<UIInform_Item*> shown;
    for (int i = 0; i < inform->gameObject()->childCount(); ++i) {
      engine::GameObject* child = inform->gameObject()->GetChild(i);
      if (child->activeSelf() && child->GetComponent<UIInform_Item>() != nullptr) {
        shown.push_back(child->GetComponent<UIInform_Item>());
      }
    }
    return shown;
  }
  void Seconds(double s) {
    // Adding a half rounds to the nearest frame: 0.4 / 0.02 may come out just under 20, and plain
    // truncation would then lose a frame.
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) engine.Tick(0.02);
  }

  SoundControl* sound = nullptr;
  UIInform* inform = nullptr;
  Others_IconsData_Manager* icons = nullptr;
};

}  // namespace uitest
