// The short labels the drawn battle gives its actors: two or three capitals
// from the name, a kind prefix dropped.

#include <gtest/gtest.h>

#include <string>

#include "ui/battle/views/ActorMark.h"

namespace {

TEST(ActorMarkTest, LabelsAreTwoOrThreeCapitalsOfTheName) {
  struct Case {
    const char* name;
    const char* label;
  };
  for (Case c : {Case{"goblin", "GOB"}, Case{"viking", "VIK"}, Case{"archer", "ARC"}, Case{"hero_verodi", "VER"},
                 Case{"spell_firepillar", "FIR"}, Case{"archer_tower", "AT"}, Case{"hero_ruziv_tower", "RT"},
                 Case{"townhall", "TH"}, Case{"building_mine", "MIN"}, Case{"ox", "OX"}, Case{"a_b_c_d", "ABC"},
                 Case{"hero_", "HER"}, Case{"", ""}}) {
    EXPECT_EQ(std::string(MarkLabel(c.name).text()), c.label) << c.name;
  }
}

}  // namespace
