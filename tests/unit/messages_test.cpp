// The two information messages: exact texts and their make-up.
#include <gtest/gtest.h>

#include "common/site_addresses.h"
#include "player_window/messages.h"

namespace lanling {
namespace {

// The two host names are taken from the shared constants, so changing a host changes the expected
// text with it. There is a blank before 和 but none after it.
TEST(Messages, AboutUsIsItsFivePiecesWithNothingBetween) {
  const std::u16string expected = std::u16string(u"一群被感情所伤的90后，欢迎您访问") +
                                  std::u16string(site_hosts::OfficialSiteHost) + u" 和" +
                                  std::u16string(site_hosts::PartnerSiteHost) +
                                  u"感谢您对我们的支持和信赖，我们提供最好最流行的歌曲！";
  EXPECT_EQ(messages::kAboutUsText, expected);
  // 45 is the fixed text in UTF-16 units: 17 before the first host, 2 for the blank and 和, and 26
  // after the second host.
  EXPECT_EQ(messages::kAboutUsText.size(),
            45 + site_hosts::OfficialSiteHost.size() + site_hosts::PartnerSiteHost.size());
}

TEST(Messages, StatementIs111CharactersOfFullWidthPunctuation) {
  EXPECT_EQ(messages::kStatementText.size(), 111u);
  // Also catches a half-width comma or blank, which is easy to miss by eye.
  for (char16_t c : messages::kStatementText) EXPECT_GT(c, 0x7F) << "no ASCII character";
  EXPECT_TRUE(messages::kStatementText.ends_with(u"温馨提示：点缩小窗口直接在右下角，双击即可打开！"));
}

TEST(Messages, Titles) {
  EXPECT_EQ(messages::kStatementTitle, u"软件申明");
  EXPECT_EQ(messages::kAboutUsTitle, u"关于岚铃软件");
}

}  // namespace
}  // namespace lanling
