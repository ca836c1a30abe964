/*
 * Loads a folder of text files under a temporary root and checks the names, texts, order and the
 * refusal of paths outside that root.
 */
#include "platform/io/resources.h"

#include <gtest/gtest.h>

#include "platform/io/errors.h"
#include "platform/io/files.h"
#include "temp_folder.h"

namespace xh {
namespace {

TEST(Resources, AFolderLoadsByNameAndMayNotLeaveTheRoot) {
  testing::TempFolder dir;
  Resources::SetRoot(dir.path());
  WriteText(dir / "SkillAssets/2.json", "二");
  WriteText(dir / "SkillAssets/10.json", "十");
  WriteText(dir / "SkillAssets/sub/x.json", "not listed");
  const auto assets = Resources::LoadAll("SkillAssets");
  ASSERT_EQ(assets.size(), 2u);
  // Names sort as text without their extension, so "10" comes before "2".
  EXPECT_EQ(assets[0].name, "10");
  EXPECT_EQ(assets[1].text, "二");
  EXPECT_TRUE(Resources::LoadAll("BuffAssets").empty());
  EXPECT_THROW(Resources::LoadAll("../elsewhere"), IoError);
  EXPECT_THROW(Resources::LoadAll("/etc"), IoError);
}

}  // namespace
}  // namespace xh
