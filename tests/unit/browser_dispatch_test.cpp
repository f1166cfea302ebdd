// The embedded browser's automation member 104, Navigate, and its errors.
#include <gtest/gtest.h>

#include <vector>

#include "platform/browser_dispatch.h"

namespace lanling::platform {
namespace {

// The callback captures this, so a Browser must stay where it was built: a copy would still record
// into the original's list. navigated is declared first and therefore outlives dispatch.
struct Browser {
  std::vector<std::u16string> navigated;
  BrowserDispatch dispatch{[this](const std::u16string& address) { navigated.push_back(address); }};
};

// Turns the outcome into a number, with 0 for success. Exceptions other than RuntimeError pass
// through and fail the test.
std::int32_t ErrorOf(Browser& browser, std::int32_t member, std::vector<Variant> arguments) {
  try {
    browser.dispatch.Invoke(member, arguments);
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

TEST(BrowserDispatch, NavigateHandsTheAddressOnUnchanged) {
  Browser browser;
  const std::u16string odd = u"http://mp3.lanling-music.example/mp33333/ %20#x";
  EXPECT_EQ(ErrorOf(browser, 104, {odd}), 0);
  EXPECT_EQ(ErrorOf(browser, 104, {odd}), 0);
  EXPECT_EQ(browser.navigated, (std::vector<std::u16string>{odd, odd}));
}

TEST(BrowserDispatch, WrongCallsAreTheRuntimesErrors) {
  struct Case {
    std::int32_t member;
    std::vector<Variant> arguments;
    std::int32_t error;
  };
  // Each row breaks one thing: an unknown member gives 438, a wrong number of arguments 450, and
  // an argument that is no string 13.
  const Case cases[] = {
      {999, {std::u16string(u"http://x/")}, 438},
      {103, {std::u16string(u"http://x/")}, 438},
      {104, {}, 450},
      {104, {std::u16string(u"http://x/"), std::u16string(u"http://y/")}, 450},
      {104, {std::int32_t{7}}, 13},
      {104, {1.5}, 13},
  };
  for (const auto& c : cases) {
    Browser browser;
    EXPECT_EQ(ErrorOf(browser, c.member, c.arguments), c.error) << "member " << c.member;
    // A rejected call must fail before the callback runs.
    EXPECT_TRUE(browser.navigated.empty());
  }
}

}  // namespace
}  // namespace lanling::platform
