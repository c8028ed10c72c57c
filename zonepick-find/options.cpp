#include "zonepick-find/options.h"

#include <cmath>

#include "zonepick-find/output_format.h"

namespace {

// Longer than a script would wait, and short enough for the clock's milliseconds in 31 bits.
constexpr int kMaxWaitSeconds = 24 * 60 * 60;

// Seconds as "5" or "0.5": digits, and at most three decimals after a point.
int ParseWait(const std::string& text) {
  const auto point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
  const bool digits_only = text.find_first_not_of("0123456789.") == std::string::npos;
  if (!digits_only || whole.empty() || decimals.size() > 3 ||
      (point != std::string::npos && decimals.empty()) || whole.size() > 6 ||
      std::stoi(whole) > kMaxWaitSeconds) {
    throw BadCommandLine("--wait takes seconds, at most " + std::to_string(kMaxWaitSeconds) +
                         ", such as 5 or 0.5, not \"" + text + "\"");
  }
  return std::stoi(whole) * 1000 +
         (decimals.empty() ? 0 : std::stoi((decimals + "00").substr(0, 3)));
}

void ParseClick(const std::string& kind, FindOptions& options) {
  options.Click = true;
  if (kind == "left") {
    options.Button = ui::MouseButton::Left;
  } else if (kind == "right") {
    options.Button = ui::MouseButton::Right;
  } else if (kind == "middle") {
    options.Button = ui::MouseButton::Middle;
  } else if (kind == "double") {
    options.Button = ui::MouseButton::Left;
    options.Clicks = 2;
  } else {
    throw BadCommandLine("--click takes left, right, middle or double, not \"" + kind + "\"");
  }
}

}  // namespace

FindOptions ParseFindOptions(const std::vector<ui::FileName>& arguments) {
  FindOptions options;
  options.Format = kDefaultFormat;
  std::vector<ui::FileName> files;
  bool options_end = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i].Exact;
    if (options_end || argument.empty() || argument[0] != '-' || argument == "-") {
      if (argument == "/?" && !options_end) {
        options.Help = true;
        return options;
      }
      files.push_back(arguments[i]);
      continue;
    }
    const auto equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const bool has_value = equals != std::string::npos;
    // The value in the code page's text: what the format prints is that text.
    const auto value = [&]() -> std::string {
      if (has_value) return arguments[i].Shown.substr(arguments[i].Shown.find('=') + 1);
      if (i + 1 == arguments.size()) throw BadCommandLine(name + " needs a value");
      return arguments[++i].Shown;
    };
    const auto no_value = [&] {
      if (has_value) throw BadCommandLine(name + " takes no value");
    };
    if (argument == "--") {
      options_end = true;
    } else if (name == "--help") {
      options.Help = true;
      return options;
    } else if (name == "--format") {
      options.Format = value();
      try {
        FormatOutput(options.Format, FoundRegion{});
      } catch (const BadFormat& error) {
        throw BadCommandLine("--format: " + std::string(error.what()));
      }
    } else if (name == "--wait") {
      options.WaitMs = ParseWait(value());
    } else if (name == "--first") {
      no_value();
      options.First = true;
    } else if (name == "--activate") {
      no_value();
      options.Activate = true;
    } else if (name == "--click") {
      ParseClick(has_value ? argument.substr(equals + 1) : "left", options);
    } else {
      throw BadCommandLine("there is no option " + arguments[i].Shown);
    }
  }
  if (files.empty()) throw BadCommandLine("no region file named");
  if (files.size() > 1) {
    throw BadCommandLine("one region file only, not \"" + files[0].Shown + "\" and \"" +
                         files[1].Shown + "\"");
  }
  options.File = files[0];
  if (options.File.Exact.empty()) throw BadCommandLine("the region file's name is empty");
  return options;
}

std::string FindUsage() {
  return "Usage: zonepick-find [options] FILE\r\n"
         "Finds the window a Zonepick region file names, prints where its region is on the\r\n"
         "screen, and acts on it when asked.\r\n"
         "\r\n"
         "  --format TEXT   what to print instead of \"%x %y %w %h\"; placeholders:\r\n"
         "                  %x %y    the region's top-left corner on the screen\r\n"
         "                  %w %h    the region's width and height\r\n"
         "                  %cx %cy  the region's centre on the screen\r\n"
         "                  %ox %oy  the window's client area origin on the screen\r\n"
         "                  %i       the window's handle, in decimal\r\n"
         "                  %p       the window's process id\r\n"
         "                  %t       the window's title\r\n"
         "                  %%       a percent sign\r\n"
         "  --wait SECONDS  look again every 100 ms until a window matches or the time is up\r\n"
         "  --first         when several windows match, take the one in front\r\n"
         "  --activate      restore the window when minimised and bring it to the front\r\n"
         "  --click[=left|right|middle|double]\r\n"
         "                  activate, then click the region's centre (left when not named)\r\n"
         "  --help, /?      print this and end\r\n"
         "\r\n"
         "Exit codes: 0 found (and done), 2 no window matches, 3 several windows match,\r\n"
         "4 bad command line or region file, 5 found but the action failed.\r\n";
}
