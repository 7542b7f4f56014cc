#include "ui/battle/emotion/EmoticonSamples.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/assets/TemplateCatalogue.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "refdata/RefRows.h"
#include "refdata/skins/RefEmoticon.h"
#include "ui/battle/emotion/UIEmoticon.h"

namespace EmoticonSamples {
namespace {

// Scale per layout: the board, the equip cells, the change preview, (3),
// the chat cells, (5), the battle.
constexpr float kScales[] = {1.0f, 0.9f, 1.1f, 1.0f, 0.8f, 1.0f, 0.3f};
// The layout scales multiply this side: 100 at the battle's 0.3 shows as 30.
constexpr float kSide = 100.0f;

}  // namespace

engine::GameObject* RegisterTemplate(engine::Engine& engine, const std::string& data_name) {
  engine::GameObject* o = engine.templates().Create("Emoticon/" + data_name);
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSize({kSide, kSide});
  o->AddComponent<engine::Image>()->set_sprite(data_name);
  auto* animator = o->AddComponent<engine::Animator>();
  animator->set_clips({engine::AnimationClip("Emoticon_Scale_End", 0.2f), engine::AnimationClip("Emoticon_Play", 1.0f)});
  auto* emoticon = o->AddComponent<UIEmoticon>();
  // The order of kScales becomes the index GetUITransform takes, so a scale inserted midway would
  // shift every later layout.
  for (float scale : kScales) emoticon->arr_ui_transform.emplace_back("", Vector3f{0, 0, 0}, Vector3f{scale, scale, 1});
  return o;
}

int RegisterSampleEmoticons(engine::Engine& engine) {
  int count = 0;
  RefRows::ForEachShared<RefEmoticon>([&](std::shared_ptr<RefEmoticon> row) {
    // Checked against the live catalogue, so when two rows name one asset the first registers it
    // and the second is skipped and not counted.
    if (row->param1.empty() || engine.templates().Contains("Emoticon/" + row->param1)) return;
    RegisterTemplate(engine, row->param1);
    ++count;
  });
  return count;
}

}  // namespace EmoticonSamples
