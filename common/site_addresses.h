// The fixed web addresses. A row loaded into an embedded browser is the bare
// address; a row opened in the system's web browser is its whole command line,
// "explorer.exe " and the address. Each is one finished constant of the build.
#pragma once

#include <string_view>

#include "site_hosts.h"

namespace lanling {

namespace site_hosts {
inline constexpr std::u16string_view MusicHost = LANLING_MUSIC_HOST;
inline constexpr std::u16string_view OfficialSiteHost = LANLING_OFFICIAL_SITE_HOST;
inline constexpr std::u16string_view GamesSiteHost = LANLING_GAMES_SITE_HOST;
inline constexpr std::u16string_view SecondSiteHost = LANLING_SECOND_SITE_HOST;
inline constexpr std::u16string_view SecondSiteBareHost = LANLING_SECOND_SITE_BARE_HOST;
inline constexpr std::u16string_view PartnerSiteHost = LANLING_PARTNER_SITE_HOST;
}  // namespace site_hosts

#define LANLING_SHELL u"explorer.exe "

namespace site_addresses {
inline constexpr std::u16string_view PlayerPage = u"http://" LANLING_MUSIC_HOST u"/mp33333/";
inline constexpr std::u16string_view RecommendationPage =
    LANLING_SHELL u"http://" LANLING_MUSIC_HOST u"/tuijian/";
inline constexpr std::u16string_view OfficialSite = LANLING_SHELL u"http://" LANLING_OFFICIAL_SITE_HOST;
inline constexpr std::u16string_view OfficialSiteRoot =
    LANLING_SHELL u"http://" LANLING_OFFICIAL_SITE_HOST u"/";
inline constexpr std::u16string_view GamesSite = LANLING_SHELL u"http://" LANLING_GAMES_SITE_HOST;
inline constexpr std::u16string_view AddMusicPage =
    u"http://" LANLING_SECOND_SITE_BARE_HOST u"/musc/add_music.asp";
inline constexpr std::u16string_view UpdatePage = u"http://" LANLING_SECOND_SITE_HOST u"/gequ/update.htm";
}  // namespace site_addresses

#undef LANLING_SHELL

}  // namespace lanling
