#include "zonepick-find/options.h"

#include <cstdint>
#include <optional>

#include "zonepick-find/code_points.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/key_names.h"
#include "zonepick-find/output_format.h"
#include "zonepick-find/whole_number.h"

namespace {

// Longer than a script would wait, and short enough for the clock's milliseconds in 31 bits.
constexpr int kMaxWaitSeconds = 24 * 60 * 60;
// More misses than a picture of the largest screen has pixels.
constexpr long long kMaxMisses = 999999999;

constexpr std::int64_t kMaxWaitMs = std::int64_t{kMaxWaitSeconds} * 1000;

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
  if (ms < 0 || ms > kMaxWaitMs) {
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

// An option's value as the command line gave it: the code page's text, for what is printed and
// said, and every character as the script gave it, for file names and typed text.
struct Value {
  bool Given = false;
  ui::FileName Text;
};

// How an option takes its value: none, one (after a blank or an "="), or one only after an "=".
enum class Takes { Nothing, Value, ValueAfterEquals };

// One option: how the usage shows it, what it says of it, and what it does to the options.
struct Option {
  const char* Name;
  const char* Shown;  // what the usage shows before its help, when more than the name
  Takes Kind;
  std::string Help;  // one paragraph, wrapped by the usage; "\n" starts a line of its own
  void (*Apply)(FindOptions&, const Value&);
};

void WaitFor(FindOptions& options, FindOptions::Until until) {
  if (options.Wait != FindOptions::Until::Nothing) {
    throw BadCommandLine(
        "one of --until-looks, --until-changes, --until-still, --until-closed, --find and "
        "--until-gone only");
  }
  options.Wait = until;
}

void SetTitleRule(FindOptions& options, FindOptions::Title rule, const Value& value) {
  if (options.TitleRule != FindOptions::Title::FromFile) {
    throw BadCommandLine("one of --title-ends and --title-has only");
  }
  options.TitleRule = rule;
  options.TitleText = value.Text.Shown;
}

ui::FileName NamedFile(const char* option, const Value& value) {
  if (value.Text.Exact.empty()) throw BadCommandLine(std::string(option) + " needs a file name");
  return value.Text;
}

const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--format", "--format TEXT, --format=TEXT", Takes::Value,
       "what to print instead of \"%x %y %w %h\"; placeholders:\n"
       "%x %y    the region's top-left corner on the screen\n"
       "%w %h    the region's width and height\n"
       "%cx %cy  the point clicked on the screen: the region's\n"
       "         centre, or the point --at names\n"
       "%fx %fy  the region's top-left corner in the window's client\n"
       "         area, where a search found REF\n"
       "%ox %oy  the window's client area origin on the screen\n"
       "%i       the window's handle, in decimal\n"
       "%p       the window's process id\n"
       "%t       the window's title\n"
       "%%       a percent sign",
       [](FindOptions& o, const Value& v) {
         o.Format = v.Text.Shown;
         try {
           FormatOutput(o.Format, FoundRegion{});
         } catch (const BadFormat& error) {
           throw BadCommandLine("--format: " + std::string(error.what()));
         }
       }},
      {"--wait", "--wait SECONDS, --wait=SECONDS", Takes::Value,
       "look every " + std::to_string(kLookAgainMs) +
           " ms until a window matches or the time is up,\nat most " +
           std::to_string(kMaxWaitSeconds) + " s, with up to three decimals (5, 0.5, 2.125)",
       [](FindOptions& o, const Value& v) { o.WaitMs = ParseWait(v.Text.Shown); }},
      {"--first", nullptr, Takes::Nothing, "when several windows match, take the one in front",
       [](FindOptions& o, const Value&) { o.First = true; }},
      {"--pid", "--pid N", Takes::Value, "only the windows of process N match",
       [](FindOptions& o, const Value& v) {
         const auto process = ParseWholeNumber(v.Text.Shown, 1, 0xFFFFFFFFll);
         if (!process) {
           throw BadCommandLine(
               "--pid takes a process id, a whole number from 1 to 4294967295, "
               "not \"" +
               v.Text.Shown + "\"");
         }
         o.Process = ui::ProcessId(*process);
       }},
      {"--title-ends", "--title-ends TEXT", Takes::Value,
       "the window's title must end with TEXT, in place of the file's title rule",
       [](FindOptions& o, const Value& v) { SetTitleRule(o, FindOptions::Title::Ends, v); }},
      {"--title-has", "--title-has TEXT", Takes::Value,
       "the window's title must hold TEXT, in place of the file's title rule",
       [](FindOptions& o, const Value& v) { SetTitleRule(o, FindOptions::Title::Has, v); }},
      {"--activate", nullptr, Takes::Nothing,
       "restore the window when minimised and bring it to the front",
       [](FindOptions& o, const Value&) { o.Activate = true; }},
      {"--click", "--click, --click=left|right|middle|double", Takes::ValueAfterEquals,
       "activate, then click the region's centre or --at's point (left when not named)",
       [](FindOptions& o, const Value& v) {
         const std::string name = v.Given ? v.Text.Shown : "left";
         const ClickKind* kind = FindClickKind(name);
         if (!kind) {
           throw BadCommandLine("--click takes left, right, middle or double, not \"" + name +
                                "\"");
         }
         o.Click = true;
         o.Button = kind->button;
         o.Clicks = kind->clicks;
       }},
      {"--at", "--at X,Y", Takes::Value,
       "the point --click clicks and %cx %cy print, from the region's top-left corner: in "
       "pixels (5,12) or in percent (10%,50%)",
       [](FindOptions& o, const Value& v) {
         try {
           o.At = ParseClickPoint(v.Text.Shown);
         } catch (const BadClickPoint& error) {
           throw BadCommandLine(error.what());
         }
       }},
      {"--type", "--type TEXT", Takes::Value, "activate, then type TEXT after the click",
       [](FindOptions& o, const Value& v) {
         // The exact text: the code page's would type look-alikes for what lies outside it.
         InputStep text;
         text.Text = CodePoints(v.Text.Exact);
         o.Input.push_back(text);
       }},
      {"--key", "--key KEYS", Takes::Value,
       "activate, then press a key after the click: enter, tab, esc, space, backspace, delete, "
       "left, right, up, down, home, end, pageup, pagedown, f1 to f24, a to z, 0 to 9, after any "
       "of ctrl+ alt+ shift+ win+ (ctrl+s); each --type and --key in turn",
       [](FindOptions& o, const Value& v) {
         InputStep key;
         key.IsKey = true;
         try {
           key.Key = ParseKeyName(v.Text.Shown);
         } catch (const BadKeyName& error) {
           throw BadCommandLine("--key: " + std::string(error.what()));
         }
         o.Input.push_back(key);
       }},
      {"--type-file", "--type-file FILE", Takes::Value,
       "activate, then type the text of FILE (UTF-8, at most 1 MB), each line break as enter",
       [](FindOptions& o, const Value& v) {
         InputStep text;
         text.TextFile = NamedFile("--type-file", v);
         o.Input.push_back(text);
       }},
      {"--until-looks", "--until-looks REF, --until-looks=REF", Takes::Value,
       "wait until the region looks like REF, a PNG or BMP picture",
       [](FindOptions& o, const Value& v) {
         WaitFor(o, FindOptions::Until::Looks);
         o.Reference = NamedFile("--until-looks", v);
       }},
      {"--find", "--find REF, --find=REF", Takes::Value,
       "search the region for the picture REF (PNG or BMP) and take the place where it is as the "
       "region; with --wait, until it shows",
       [](FindOptions& o, const Value& v) {
         WaitFor(o, FindOptions::Until::Found);
         o.Reference = NamedFile("--find", v);
       }},
      {"--until-gone", "--until-gone REF, --until-gone=REF", Takes::Value,
       "wait until the picture REF is nowhere in the region",
       [](FindOptions& o, const Value& v) {
         WaitFor(o, FindOptions::Until::Gone);
         o.Reference = NamedFile("--until-gone", v);
       }},
      {"--anywhere", nullptr, Takes::Nothing,
       "with --find or --until-gone: search the whole client area, not the region",
       [](FindOptions& o, const Value&) { o.Anywhere = true; }},
      {"--nth", "--nth K", Takes::Value,
       "with --find: take the K-th place REF is found at, in reading order (top to bottom, "
       "then left to right)",
       [](FindOptions& o, const Value& v) {
         const auto nth = ParseWholeNumber(v.Text.Shown, 1, kMaxPlaces);
         if (!nth) {
           throw BadCommandLine("--nth takes a place's number, 1 to " + std::to_string(kMaxPlaces) +
                                ", not \"" + v.Text.Shown + "\"");
         }
         o.Nth = int(*nth);
       }},
      {"--all", nullptr, Takes::Nothing,
       "with --find: print one line for each place REF is found at, at most " +
           Thousands(kMaxPlaces) + "; no click or typing then",
       [](FindOptions& o, const Value&) { o.All = true; }},
      {"--misses", "--misses N, --misses N%", Takes::Value,
       "in a compare with REF, let N of its pixels (or N percent) differ by more than the "
       "tolerance",
       [](FindOptions& o, const Value& v) {
         const std::string& text = v.Text.Shown;
         const bool percent = !text.empty() && text.back() == '%';
         const auto misses = ParseWholeNumber(percent ? text.substr(0, text.size() - 1) : text, 0,
                                              percent ? 100 : kMaxMisses);
         if (!misses) {
           throw BadCommandLine(
               "--misses takes a number of pixels, or a percent from 0% to 100%, "
               "such as 20 or 2%, not \"" +
               text + "\"");
         }
         o.Misses = *misses;
         o.MissesInPercent = percent;
       }},
      {"--until-changes", nullptr, Takes::Nothing,
       "wait until the region differs from its first look, or, after a stage that acted on it, "
       "from its look right before the act",
       [](FindOptions& o, const Value&) { WaitFor(o, FindOptions::Until::Changes); }},
      {"--until-closed", nullptr, Takes::Nothing,
       "wait until the window has closed or is hidden; when no window matches, it has",
       [](FindOptions& o, const Value&) { WaitFor(o, FindOptions::Until::Closed); }},
      {"--until-still", "--until-still MS, --until-still=MS", Takes::Value,
       "wait until the region has not changed for MS milliseconds\n(each wait looks every " +
           std::to_string(kLookAgainMs) + " ms within --wait; once without it)",
       [](FindOptions& o, const Value& v) {
         WaitFor(o, FindOptions::Until::Still);
         const auto still = ParseWholeNumber(v.Text.Shown, 1, kMaxWaitMs);
         if (!still) {
           throw BadCommandLine("--until-still takes milliseconds, 1 to " +
                                std::to_string(kMaxWaitMs) + ", not \"" + v.Text.Shown + "\"");
         }
         o.StillMs = int(*still);
       }},
      {"--tolerance", "--tolerance N, --tolerance=N", Takes::Value,
       "let each colour channel differ by up to N (0 to 255)",
       [](FindOptions& o, const Value& v) {
         const auto tolerance = ParseWholeNumber(v.Text.Shown, 0, 255);
         if (!tolerance) {
           throw BadCommandLine("--tolerance takes a whole number from 0 to 255, not \"" +
                                v.Text.Shown + "\"");
         }
         o.Tolerance = int(*tolerance);
         o.ToleranceGiven = true;
       }},
      {"--save-image", "--save-image FILE, --save-image=FILE", Takes::Value,
       "save the region's pixels: PNG, or BMP for a name ending .bmp",
       [](FindOptions& o, const Value& v) {
         o.SaveImage = true;
         o.ImageFile = NamedFile("--save-image", v);
       }},
      {"--help", "--help, /?", Takes::Nothing, "print this and end",
       [](FindOptions& o, const Value&) { o.Help = true; }},
  };
  return options;
}

const Option* FindOption(const std::string& name) {
  for (const Option& option : Options()) {
    if (name == option.Name) return &option;
  }
  return nullptr;
}

// The usage's columns: the names from the third, the help from the nineteenth, and no line
// longer than a console of 80 columns shows without a break of its own.
constexpr std::size_t kHelpColumn = 18;
constexpr std::size_t kWidth = 80;

// The text from the column it starts at: each of its lines ("\n") on a line of its own from
// indent on, as it stands when it fits, else broken between words.
std::string Lines(const std::string& text, std::size_t column, std::size_t indent) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    if (column + line.size() <= kWidth) {
      out += line;
    } else {
      std::size_t line_start = column;
      for (std::size_t at = 0; at <= line.size();) {
        std::size_t blank = line.find(' ', at);
        if (blank == std::string::npos) blank = line.size();
        const std::string word = line.substr(at, blank - at);
        if (column != line_start && column + 1 + word.size() > kWidth) {
          out += "\r\n" + std::string(indent, ' ');
          column = line_start = indent;
        }
        if (column != line_start) {
          out += ' ';
          ++column;
        }
        out += word;
        column += word.size();
        at = blank + 1;
      }
    }
    if (end == std::string::npos) return out + "\r\n";
    out += "\r\n" + std::string(indent, ' ');
    column = indent;
    start = end + 1;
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
      // "--click left" would click left and read a file "left": what was meant is plain.
      if (!options_end && FindClickKind(argument) && arguments[i - 1].Exact == "--click") {
        throw BadCommandLine("--click takes its kind after an \"=\": --click=" + argument);
      }
      files.push_back(arguments[i]);
      continue;
    }
    if (argument == "--") {
      options_end = true;
      continue;
    }
    const auto equals = argument.find('=');
    const std::string name = argument.substr(0, equals);
    const Option* option = FindOption(name);
    if (!option) throw BadCommandLine("there is no option " + arguments[i].Shown);
    Value value;
    if (equals != std::string::npos) {
      if (option->Kind == Takes::Nothing) throw BadCommandLine(name + " takes no value");
      value.Given = true;
      value.Text = {arguments[i].Shown.substr(arguments[i].Shown.find('=') + 1),
                    argument.substr(equals + 1)};
    } else if (option->Kind == Takes::Value) {
      if (i + 1 == arguments.size()) throw BadCommandLine(name + " needs a value");
      value.Given = true;
      value.Text = arguments[++i];
    }
    option->Apply(options, value);
    if (options.Help) return options;
  }
  if (files.empty()) throw BadCommandLine("no region file named");
  if (files.size() > 1) {
    throw BadCommandLine("one region file only, not \"" + files[0].Shown + "\" and \"" +
                         files[1].Shown + "\"");
  }
  options.File = files[0];
  if (options.File.Exact.empty()) throw BadCommandLine("the region file's name is empty");
  if (options.ToleranceGiven &&
      (options.Wait == FindOptions::Until::Nothing || options.Wait == FindOptions::Until::Closed)) {
    throw BadCommandLine("--tolerance compares looks: it needs an --until- option or --find");
  }
  if (options.Misses && !options.Searches() && options.Wait != FindOptions::Until::Looks) {
    throw BadCommandLine(
        "--misses compares with a picture: it needs --until-looks, --find or --until-gone");
  }
  if (options.Anywhere && !options.Searches()) {
    throw BadCommandLine("--anywhere is where --find or --until-gone searches: it needs one");
  }
  if ((options.Nth > 0 || options.All) && options.Wait != FindOptions::Until::Found) {
    throw BadCommandLine(std::string(options.All ? "--all" : "--nth") +
                         " takes a place --find found: it needs --find");
  }
  if (options.Nth > 0 && options.All) throw BadCommandLine("one of --nth and --all only");
  if (options.All && (options.Click || !options.Input.empty())) {
    throw BadCommandLine("--all prints every place: it cannot click or type into one");
  }
  if (options.Wait == FindOptions::Until::Closed &&
      (options.BringsToFront() || options.SaveImage)) {
    throw BadCommandLine(
        "--until-closed waits until the window has gone: nothing can be saved, activated, "
        "clicked or typed there");
  }
  return options;
}

std::vector<std::vector<ui::FileName>> SplitStages(const std::vector<ui::FileName>& arguments) {
  std::vector<std::vector<ui::FileName>> stages(1);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0 && arguments[i].Exact == kThen) {
      stages.push_back({arguments[0]});
    } else {
      stages.back().push_back(arguments[i]);
    }
  }
  return stages;
}

std::string FindUsage() {
  std::string usage =
      "Usage: zonepick-find [options] FILE [--then [options] FILE]...\r\n"
      "Finds the window a Zonepick region file names, prints where its region is on the\r\n"
      "screen, and acts on it when asked.\r\n"
      "\r\n";
  const auto row = [&](const std::string& names, const std::string& help) {
    usage += "  " + names;
    if (2 + names.size() < kHelpColumn) {
      usage += std::string(kHelpColumn - 2 - names.size(), ' ');
    } else {
      usage += "\r\n" + std::string(kHelpColumn, ' ');
    }
    usage += Lines(help, kHelpColumn, kHelpColumn);
  };
  for (const Option& option : Options())
    row(option.Shown ? option.Shown : option.Name, option.Help);
  row("--", "what follows is FILE, even when it starts with \"-\"");
  row(std::string(kThen) + " [options] FILE",
      "a stage more: when this one has succeeded, the next runs with options of its own on its "
      "own region file");
  usage += "\r\nExit codes:\r\n";
  for (const ExitCode& code : kExitCodes) {
    usage += "  " + std::to_string(code.Code) + "  " + Lines(code.Meaning, 5, 5);
  }
  return usage;
}
