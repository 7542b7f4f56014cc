#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::AudioClip;
using engine::AudioSource;

// A pooled actor's source plays for its whole life: the record keeps the
// latest plays in order within a fixed size, and a reused slot reads only
// what its latest play wrote (a short name after a longer one included).
TEST(AudioSourceTest, ThePlayRecordStaysBoundedAndKeepsTheLatestPlaysInOrder) {
  AudioSource source;
  source.set_volume(0.5f);
  const AudioClip long_name("sfx_a_rather_long_clip_name_here", 1.0f);
  for (int i = 0; i < 1000; ++i) source.PlayOneShot(long_name);
  ASSERT_LE(source.plays().size(), AudioSource::kKeptPlays);
  for (int i = 0; i < 40; ++i) source.PlayOneShot(AudioClip("c" + std::to_string(i), 0.1f), 2.0f);
  auto plays = source.plays();
  ASSERT_GE(plays.size(), 3u);
  ASSERT_LE(plays.size(), AudioSource::kKeptPlays);
  for (size_t k = 0; k < plays.size(); ++k) {
    EXPECT_EQ(plays[k].clip, "c" + std::to_string(40 - plays.size() + k));
    EXPECT_FLOAT_EQ(plays[k].volume, 1.0f);
    EXPECT_TRUE(plays[k].one_shot);
  }
  source.set_clip(std::make_shared<AudioClip>("loop", 2.0f));
  source.PlayClip();
  EXPECT_EQ(source.plays().back().clip, "loop");
  EXPECT_FALSE(source.plays().back().one_shot);
  source.ClearPlays();
  EXPECT_TRUE(source.plays().empty());
}

}  // namespace
