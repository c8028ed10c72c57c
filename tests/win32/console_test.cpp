// A console program's arguments come from the wide command line, so a file name outside the code
// page reaches the file system as the script wrote it, while messages show the code page's text.
#include "ui/win32/console.h"

#include <gtest/gtest.h>

#include "ui/win32/text.h"

namespace {

TEST(ConsoleTest, ArgumentsKeepEveryCharacterAndShowTheCodePagesText) {
  const std::wstring line =
      L"\"C:\\Program Files\\zonepick-find.exe\" --format \"%x %y\" C:\\out\\\x03B1\x03B2.txt";
  const win32::Console console(line.c_str());
  const std::vector<ui::FileName> arguments = console.Arguments();
  ASSERT_EQ(arguments.size(), 4u);
  EXPECT_EQ(arguments[0].Exact, "C:\\Program Files\\zonepick-find.exe");
  EXPECT_EQ(arguments[1].Exact, "--format");
  EXPECT_EQ(arguments[2].Shown, "%x %y");
  EXPECT_EQ(arguments[3].Exact, "C:\\out\\\xCE\xB1\xCE\xB2.txt");
  EXPECT_EQ(arguments[3].Shown, win32::ToAnsi(L"C:\\out\\\x03B1\x03B2.txt"));
  EXPECT_NE(arguments[3].Shown, arguments[3].Exact);
}

}  // namespace
