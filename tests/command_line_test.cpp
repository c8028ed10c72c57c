// Splitting a command line into arguments: spaces, quotes and the backslashes before quotes.
#include "ui/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Arguments = std::vector<std::string>;

TEST(SplitCommandLineTest, FollowsTheRulesOfEveryWindowsRuntime) {
  const struct {
    std::string line;
    Arguments expected;
  } cases[] = {
      {"", {""}},
      {"zonepick.exe", {"zonepick.exe"}},
      {"zonepick.exe   ", {"zonepick.exe"}},
      {"\"C:\\Program Files\\zonepick.exe\" C:\\out\\r.txt",
       {"C:\\Program Files\\zonepick.exe", "C:\\out\\r.txt"}},
      // A backslash in the program's name never escapes its closing quote.
      {"\"C:\\tools\\\" arg", {"C:\\tools\\", "arg"}},
      {"p \"C:\\my files\\r.txt\"\tnext", {"p", "C:\\my files\\r.txt", "next"}},
      {"p \"\" \"\"", {"p", "", ""}},
      {"p C:\\a\\\\b", {"p", "C:\\a\\\\b"}},
      // A folder whose trailing backslash was doubled to keep the quote a quote.
      {"p \"C:\\my dir\\\\\" x", {"p", "C:\\my dir\\", "x"}},
      {"p a\\\"b", {"p", "a\"b"}},
      {"p a\\\\\\\"b", {"p", "a\\\"b"}},
      {"p a\\\\\"b c\"", {"p", "a\\b c"}},
      {"p a\"b c\"d", {"p", "ab cd"}},
      {"p \"a\"\"b c", {"p", "a\"b", "c"}},
      {"p \"unclosed arg", {"p", "unclosed arg"}},
      {"p \xCE\xB1\xCE\xB2.txt sub\xEF\xBC\x8Fr.txt",
       {"p", "\xCE\xB1\xCE\xB2.txt", "sub\xEF\xBC\x8Fr.txt"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::SplitCommandLine(c.line), c.expected) << c.line;
  }
}

}  // namespace
