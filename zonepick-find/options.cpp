#include "zonepick-find/options.h"

#include <cstdint>
#include <optional>

#include "zonepick-find/code_points.h"
#include "zonepick-find/key_names.h"
#include "zonepick-find/output_format.h"
#include "zonepick-find/whole_number.h"

namespace {

// Longer than a script would wait, and short enough for the clock's milliseconds in 31 bits.
constexpr int kMaxWaitSeconds = 24 * 60 * 60;

// Seconds as "5" or "0.5": digits, and one point with one to three decimals after it, read
// digit by digit, so that no text can make a number parser throw or stop early.
int ParseWait(const std::string& text) {
  const auto point = text.find('.');
  const std::string decimals = point == std::string::npos ? "0" : text.substr(point + 1);
  const auto seconds = ParseWholeNumber(text.substr(0, point), 0, kMaxWaitSeconds);
  const auto thousandths = !decimals.empty() && decimals.size() <= 3
                               ? ParseWholeNumber((decimals + "00").substr(0, 3), 0, 999)
                               : std::nullopt;
  const std::int64_t ms = seconds && thousandths ? *seconds * 1000 + *thousandths : -1;
  if (ms < 0 || ms > std::int64_t{kMaxWaitSeconds} * 1000) {
    throw BadCommandLine("--wait takes seconds, at most " + std::to_string(kMaxWaitSeconds) +
                         ", such as 5 or 0.5, not \"" + text + "\"");
  }
  return int(ms);
}

struct ClickKind {
  const char* name;
  ui::MouseButton button;
  int clicks;
};
constexpr ClickKind kClickKinds[] = {{"left", ui::MouseButton::Left, 1},
                                     {"right", ui::MouseButton::Right, 1},
                                     {"middle", ui::MouseButton::Middle, 1},
                                     {"double", ui::MouseButton::Left, 2}};

const ClickKind* FindClickKind(const std::string& name) {
  for (const ClickKind& kind : kClickKinds) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

void ParseClick(const std::string& name, FindOptions& options) {
  const ClickKind* kind = FindClickKind(name);
  if (!kind) {
    throw BadCommandLine("--click takes left, right, middle or double, not \"" + name + "\"");
  }
  options.Click = true;
  options.Button = kind->button;
  options.Clicks = kind->clicks;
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
      // "--click left" would click left and read a file "left": what was meant is plain.
      if (!options_end && FindClickKind(argument) && arguments[i - 1].Exact == "--click") {
        throw BadCommandLine("--click takes its kind after an \"=\": --click=" + argument);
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
    // The value in both its forms, as the region file's name is taken: the code page's text for
    // messages, and every character as the script gave it.
    const auto value_as_given = [&]() -> ui::FileName {
      if (has_value) {
        return {arguments[i].Shown.substr(arguments[i].Shown.find('=') + 1),
                arguments[i].Exact.substr(equals + 1)};
      }
      if (i + 1 == arguments.size()) throw BadCommandLine(name + " needs a value");
      return arguments[++i];
    };
    const auto wait_for = [&](FindOptions::Until until) {
      if (options.Wait != FindOptions::Until::Nothing) {
        throw BadCommandLine("one of --until-looks, --until-changes and --until-still only");
      }
      options.Wait = until;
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
    } else if (name == "--save-image") {
      options.SaveImage = true;
      options.ImageFile = value_as_given();
      if (options.ImageFile.Exact.empty()) throw BadCommandLine("--save-image needs a file name");
    } else if (name == "--until-looks") {
      wait_for(FindOptions::Until::Looks);
      options.Reference = value_as_given();
      if (options.Reference.Exact.empty()) throw BadCommandLine("--until-looks needs a file name");
    } else if (name == "--until-changes") {
      no_value();
      wait_for(FindOptions::Until::Changes);
    } else if (name == "--until-still") {
      wait_for(FindOptions::Until::Still);
      const std::string ms = value();
      const auto still = ParseWholeNumber(ms, 1, std::int64_t{kMaxWaitSeconds} * 1000);
      if (!still) {
        throw BadCommandLine("--until-still takes milliseconds, 1 to " +
                             std::to_string(kMaxWaitSeconds * 1000) + ", not \"" + ms + "\"");
      }
      options.StillMs = int(*still);
    } else if (name == "--tolerance") {
      const std::string text = value();
      const auto tolerance = ParseWholeNumber(text, 0, 255);
      if (!tolerance) {
        throw BadCommandLine("--tolerance takes a whole number from 0 to 255, not \"" + text +
                             "\"");
      }
      options.Tolerance = int(*tolerance);
      options.ToleranceGiven = true;
      // --- The point clicked, and what is typed after the click
    } else if (name == "--at") {
      try {
        options.At = ParseClickPoint(value());
      } catch (const BadClickPoint& error) {
        throw BadCommandLine(error.what());
      }
    } else if (name == "--type") {
      // The exact text: the code page's would type look-alikes for what lies outside it.
      InputStep text;
      text.Text = CodePoints(value_as_given().Exact);
      options.Input.push_back(text);
    } else if (name == "--key") {
      InputStep key;
      key.IsKey = true;
      try {
        key.Key = ParseKeyName(value());
      } catch (const BadKeyName& error) {
        throw BadCommandLine("--key: " + std::string(error.what()));
      }
      options.Input.push_back(key);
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
  if (options.ToleranceGiven && options.Wait == FindOptions::Until::Nothing) {
    throw BadCommandLine("--tolerance compares looks: it needs an --until- option");
  }
  return options;
}

std::string FindUsage() {
  return "Usage: zonepick-find [options] FILE\r\n"
         "Finds the window a Zonepick region file names, prints where its region is on the\r\n"
         "screen, and acts on it when asked.\r\n"
         "\r\n"
         "  --format TEXT, --format=TEXT\r\n"
         "                  what to print instead of \"%x %y %w %h\"; placeholders:\r\n"
         "                  %x %y    the region's top-left corner on the screen\r\n"
         "                  %w %h    the region's width and height\r\n"
         "                  %cx %cy  the point clicked on the screen: the region's\r\n"
         "                           centre, or the point --at names\r\n"
         "                  %ox %oy  the window's client area origin on the screen\r\n"
         "                  %i       the window's handle, in decimal\r\n"
         "                  %p       the window's process id\r\n"
         "                  %t       the window's title\r\n"
         "                  %%       a percent sign\r\n"
         "  --wait SECONDS, --wait=SECONDS\r\n"
         "                  look again every 100 ms until a window matches or the time is up;\r\n"
         "                  at most 86400, with up to three decimals (5, 0.5, 2.125)\r\n"
         "  --first         when several windows match, take the one in front\r\n"
         "  --activate      restore the window when minimised and bring it to the front\r\n"
         "  --click, --click=left|right|middle|double\r\n"
         "                  activate, then click the region's centre or --at's point\r\n"
         "                  (left when not named)\r\n"
         "  --at X,Y        the point --click clicks and %cx %cy print, from the region's\r\n"
         "                  top-left corner: in pixels (5,12) or in percent (10%,50%)\r\n"
         "  --type TEXT     activate, then type TEXT after the click\r\n"
         "  --key KEYS      activate, then press a key after the click: enter, tab, esc,\r\n"
         "                  space, backspace, delete, left, right, up, down, home, end,\r\n"
         "                  pageup, pagedown, f1 to f24, a to z, 0 to 9, after any of\r\n"
         "                  ctrl+ alt+ shift+ win+ (ctrl+s); each --type and --key in turn\r\n"
         "  --until-looks REF, --until-looks=REF\r\n"
         "                  wait until the region looks like REF, a PNG or BMP picture\r\n"
         "  --until-changes wait until the region differs from its first look\r\n"
         "  --until-still MS, --until-still=MS\r\n"
         "                  wait until the region has not changed for MS milliseconds;\r\n"
         "                  a wait looks every 100 ms until --wait's time is up, once without\r\n"
         "  --tolerance N, --tolerance=N\r\n"
         "                  in a wait, let each colour channel differ by up to N (0 to 255)\r\n"
         "  --save-image FILE, --save-image=FILE\r\n"
         "                  save the region's pixels as PNG, or as BMP for a name ending .bmp\r\n"
         "  --help, /?      print this and end\r\n"
         "  --              what follows is FILE, even when it starts with \"-\"\r\n"
         "\r\n"
         "Exit codes:\r\n"
         "  0  found, the action (if any) done and the line printed\r\n"
         "  2  no window matches, or the file names none\r\n"
         "  3  several windows match, without --first\r\n"
         "  4  bad command line or region file\r\n"
         "  5  found, but the action failed: minimised without --activate, covered, waiting\r\n"
         "     for a box of its own, run as administrator, or refused by Windows; or the\r\n"
         "     region's picture could not be seen whole or saved; or typing stopped\r\n"
         "     because another window took the front\r\n"
         "  6  the region did not come to look as asked within --wait\r\n"
         "  7  the line could not be written to standard output\r\n"
         "  8  an internal error\r\n";
}
