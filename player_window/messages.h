// The two fixed information messages of the header links.
#pragma once

#include <string_view>

#include "site_hosts.h"

namespace lanling::messages {

inline constexpr std::u16string_view kAboutUsTitle = u"关于岚铃软件";
// Joined by the compiler from its five pieces and the two host settings.
inline constexpr std::u16string_view kAboutUsText =
    u"一群被感情所伤的90后，欢迎您访问" LANLING_OFFICIAL_SITE_HOST u" 和" LANLING_PARTNER_SITE_HOST
    u"感谢您对我们的支持和信赖，我们提供最好最流行的歌曲！";

inline constexpr std::u16string_view kStatementTitle = u"软件申明";
inline constexpr std::u16string_view kStatementText =
    u"岚铃软件遵循软件法，所有歌曲均搜集于网络，我们只提供在线试听服务，不提供下载地址，"
    u"故此我们不承担任何版权纠纷问题，使用我们软件的朋友请遵循我们的使用协议，"
    u"同时也感谢您的使用，温馨提示：点缩小窗口直接在右下角，双击即可打开！";

}  // namespace lanling::messages
