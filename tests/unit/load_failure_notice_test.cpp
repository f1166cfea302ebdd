// The notice a browser shows for a page it cannot show: outside text stays
// text, the retry link goes only to web addresses, and the text stands in the
// part of the page the window shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/load_failure_notice.h"

namespace lanling::platform {
namespace {

// The ampersand must be replaced without touching the ampersands of the new entities: "<" has to
// end as "&lt;", not as "&amp;lt;".
TEST(LoadFailureNotice, EscapesMarkupAndQuotes) {
  EXPECT_EQ(EscapeHtml("a<b>&\"c\"'d'"), "a&lt;b&gt;&amp;&quot;c&quot;&#39;d&#39;");
  EXPECT_EQ(EscapeHtml("无法连接 to host:80"), "无法连接 to host:80");
}

// The two texts try different ways out of their place: the address closes a quoted attribute, the
// reason closes a paragraph. The test looks both for the absence of raw tags and for the escaped
// text, since merely dropping the input would satisfy the first half.
TEST(LoadFailureNotice, AddressAndReasonFromOutsideStayText) {
  const std::string address = "http://x.example/\"><script>alert(1)</script>";
  const std::string reason = "</p><img src=x onerror=alert(2)>";
  const std::string html = LoadFailureNoticeHtml({.address = address, .reason = reason}, {0, 65, 785, 480});
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_EQ(html.find("<img"), std::string::npos);
  EXPECT_NE(html.find("地址：http://x.example/&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(html.find("原因：&lt;/p&gt;&lt;img src=x onerror=alert(2)&gt;"), std::string::npos);
  // The retry link's address cannot end its attribute.
  EXPECT_NE(html.find("href=\"http://x.example/&quot;&gt;&lt;script&gt;"), std::string::npos);
}

// retry is what the caller asks for, offered is whether the link must appear in the page.
struct RetryCase {
  const char* address;
  bool retry;
  bool offered;
};

// The link needs both the caller's wish and an http or https address, in either letter case. The
// last row shows a web address without a link because retry is false.
TEST(LoadFailureNotice, RetryGoesOnlyToWebAddresses) {
  const RetryCase cases[] = {
      {"http://mp3.example/", true, true},
      {"HTTPS://mp3.example/", true, true},
      {"javascript:alert(1)", true, false},
      {"data:text/html,<b>x</b>", true, false},
      {"file:///etc/passwd", true, false},
      {"", true, false},
      {"http://mp3.example/", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    const std::string html = LoadFailureNoticeHtml({.address = c.address, .reason = "r", .retry = c.retry}, {0, 0, 10, 10});
    // The link is recognised by its label and closing tag, so rewording it means changing this
    // search too; otherwise the rows expecting no link would pass for the wrong reason.
    EXPECT_EQ(html.find(">重试</a>") != std::string::npos, c.offered);
    EXPECT_NE(html.find("无法显示此网页"), std::string::npos);
  }
}

// The variable's value is escaped exactly once on its way into the page. If BadProxyReason escaped
// it as well, "<b>" would come out as "&amp;lt;b&amp;gt;" and the search would fail.
TEST(LoadFailureNotice, BadProxyReasonNamesTheVariableAndItsValue) {
  const std::string html = LoadFailureNoticeHtml(
      {.address = "http://a/", .reason = BadProxyReason("HTTPS_PROXY", "<b>garbage</b>"), .retry = false}, {0, 0, 9, 9});
  EXPECT_NE(html.find("HTTPS_PROXY=&lt;b&gt;garbage&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(html.find(">重试</a>"), std::string::npos);
}

// The rectangle is given as left, top, width and height, in page pixels. Four different numbers
// are used so that a swapped pair shows.
TEST(LoadFailureNotice, TextStandsInTheVisibleArea) {
  const std::string html = LoadFailureNoticeHtml({.address = "http://a/", .reason = "r"}, {3, 65, 785, 398});
  EXPECT_NE(html.find("left:3px;top:65px;width:785px;height:398px"), std::string::npos);
}

}  // namespace
}  // namespace lanling::platform
