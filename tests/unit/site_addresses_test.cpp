// The fixed addresses, character for character.
#include <gtest/gtest.h>

#include <string>

#include "common/site_addresses.h"

namespace lanling {
namespace {

using namespace site_addresses;
namespace hosts = site_hosts;

std::u16string Join(std::u16string_view a, std::u16string_view b, std::u16string_view c = u"") {
  return std::u16string(a) + std::u16string(b) + std::u16string(c);
}

struct AddressCase {
  const char* row;
  std::u16string_view stored;
  std::u16string expected;
};

TEST(SiteAddresses, EveryRowIsSchemeHostAndPath) {
  const std::u16string shell = u"explorer.exe ";
  const AddressCase cases[] = {
      {"PlayerPage", PlayerPage, Join(u"http://", hosts::MusicHost, u"/mp33333/")},
      {"RecommendationPage", RecommendationPage, shell + Join(u"http://", hosts::MusicHost, u"/tuijian/")},
      {"OfficialSite", OfficialSite, shell + Join(u"http://", hosts::OfficialSiteHost)},
      {"OfficialSiteRoot", OfficialSiteRoot, shell + Join(u"http://", hosts::OfficialSiteHost, u"/")},
      {"GamesSite", GamesSite, shell + Join(u"http://", hosts::GamesSiteHost)},
      {"AddMusicPage", AddMusicPage, Join(u"http://", hosts::SecondSiteBareHost, u"/musc/add_music.asp")},
      {"UpdatePage", UpdatePage, Join(u"http://", hosts::SecondSiteHost, u"/gequ/update.htm")},
  };
  for (const auto& c : cases) EXPECT_EQ(c.stored, c.expected) << c.row;
}

TEST(SiteAddresses, DefaultBuildGivesTheReservedHosts) {
  if (hosts::SecondSiteBareHost != u"lanling-music.example") GTEST_SKIP() << "built with other hosts";
  EXPECT_EQ(PlayerPage, u"http://mp3.lanling-music.example/mp33333/");
  EXPECT_EQ(RecommendationPage, u"explorer.exe http://mp3.lanling-music.example/tuijian/");
  EXPECT_EQ(OfficialSite, u"explorer.exe http://www.lanling-soft.example");
  EXPECT_EQ(OfficialSiteRoot, u"explorer.exe http://www.lanling-soft.example/");
  EXPECT_EQ(GamesSite, u"explorer.exe http://www.lanling-games.example");
  EXPECT_EQ(AddMusicPage, u"http://lanling-music.example/musc/add_music.asp");
  EXPECT_EQ(UpdatePage, u"http://www.lanling-music.example/gequ/update.htm");
}

TEST(SiteAddresses, CommandLinesHaveOneBlankAndNoQuotes) {
  for (std::u16string_view line : {RecommendationPage, OfficialSite, OfficialSiteRoot, GamesSite}) {
    EXPECT_TRUE(line.starts_with(u"explorer.exe http://"));
    EXPECT_EQ(line.find(u'"'), std::u16string_view::npos);
    EXPECT_EQ(line.find(u' ', 13), std::u16string_view::npos) << "nothing after the address";
  }
}

TEST(SiteAddresses, HostsKeepTheirRelations) {
  EXPECT_EQ(std::u16string(hosts::SecondSiteHost), Join(u"www.", hosts::SecondSiteBareHost));
  EXPECT_TRUE(hosts::MusicHost.ends_with(Join(u".", hosts::SecondSiteBareHost)));
  EXPECT_NE(hosts::MusicHost, hosts::SecondSiteHost);
}

}  // namespace
}  // namespace lanling
