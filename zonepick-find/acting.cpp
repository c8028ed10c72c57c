#include "zonepick-find/acting.h"

#include <cstdint>
#include <limits>
#include <string>

#include "common/window_match.h"
#include "zonepick-find/failure.h"
#include "zonepick-find/whole_number.h"

void RequireInputReaches(ui::WindowSystem& windows, ui::WindowSearch& search,
                         const FoundRegion& found) {
  if (!search.IsEnabled(found.Window)) {
    const ui::WindowHandle box = search.EnabledOwnedWindow(found.Window);
    throw Failure{kActionFailed, box != 0
                                     ? "the window is waiting for its box \"" +
                                           common::ComparableTitle(windows, box) + "\""
                                     : std::string("the window takes no input: it is disabled")};
  }
  const auto theirs = search.IntegrityLevel(found.Window);
  const auto ours = search.OwnIntegrityLevel();
  if (theirs && ours && *theirs > *ours) {
    throw Failure{kActionFailed,
                  "the window runs as administrator: run the script as administrator to click it"};
  }
}

void ClickRegion(ui::WindowSystem& windows, ui::WindowSearch& search, ui::InputSender& input,
                 const FoundRegion& found, const ClickRequest& request) {
  const std::string where = PointText(found.PointX(), found.PointY());
  const std::string at = (request.AtMiddle ? "the region's centre " : "the point ") + where;
  const auto fits = [](std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
  };
  const ui::WindowHandle under =
      fits(found.PointX()) && fits(found.PointY())
          ? search.TopLevelWindowAt({std::int32_t(found.PointX()), std::int32_t(found.PointY())})
          : 0;
  if (under == 0) {
    throw Failure{kActionFailed, at + " is on no window"};
  }
  if (under != found.Window) {
    throw Failure{kActionFailed, "another window covers " + at + ": \"" +
                                     common::ComparableTitle(windows, under) + "\""};
  }
  RequireInputReaches(windows, search, found);
  switch (input.Click(found.Window, {std::int32_t(found.PointX()), std::int32_t(found.PointY())},
                      request.Button, request.Clicks)) {
    case ui::InputSender::InputOutcome::Refused:
      throw Failure{kActionFailed, "Windows refused the click at " + where};
    case ui::InputSender::InputOutcome::NotAnswering:
      throw Failure{kActionFailed, "the window stopped answering at the click at " + where};
    case ui::InputSender::InputOutcome::Taken:
    case ui::InputSender::InputOutcome::TakerGone:
      break;
  }
}

// --- Typing

namespace {

std::string Counted(std::size_t count, const std::string& what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

// As Unicode names it: U+ and at least four hex digits.
std::string CodePoint(char32_t character) {
  std::string hex;
  for (char32_t rest = character; rest != 0 || hex.size() < 4; rest >>= 4) {
    hex.insert(hex.begin(), "0123456789ABCDEF"[rest & 0xF]);
  }
  return "U+" + hex;
}

// A console window gets characters only as the keys that make them: one that no key of its
// keyboard layout makes is refused before anything is typed, rather than lost.
void RequireTypeable(ui::InputSender& input, const FoundRegion& found,
                     const std::vector<std::pair<char32_t, const ui::KeyStroke*>>& pieces) {
  std::size_t characters = 0;
  for (const auto& [character, key] : pieces) {
    if (key) continue;
    ++characters;
    if (input.CanType(found.Window, std::uint32_t(character))) continue;
    throw Failure{kActionFailed, "the console window cannot get " + CodePoint(character) +
                                     ", character " + std::to_string(characters) +
                                     " of the text: a console takes only the characters that the "
                                     "keys of its keyboard layout make; nothing was typed"};
  }
}

}  // namespace

void TypeInput(ui::WindowSystem& windows, ui::WindowSearch& search, ui::InputSender& input,
               const FoundRegion& found, const std::vector<InputStep>& steps) {
  // One piece of input each, in their order: a character (a key of 0) or a key.
  std::vector<std::pair<char32_t, const ui::KeyStroke*>> pieces;
  for (const InputStep& step : steps) {
    if (step.IsKey) {
      pieces.push_back({0, &step.Key});
    } else {
      for (const char32_t character : step.Text) pieces.push_back({character, nullptr});
    }
  }
  if (pieces.empty()) return;
  if (!search.WindowExists(found.Window) || !search.IsVisible(found.Window)) {
    throw Failure{kActionFailed, "the window has closed: nothing was typed"};
  }
  RequireInputReaches(windows, search, found);
  RequireTypeable(input, found, pieces);
  std::size_t characters = 0;
  std::size_t keys = 0;
  const auto sent = [&] {
    return Counted(characters, "character") + " and " + Counted(keys, "key");
  };
  // Each piece of input goes to the window in front when it is read; once another window took the
  // front, nothing more may go.
  const auto require_in_front = [&] {
    const ui::WindowHandle front = windows.ForegroundWindow();
    if (front == found.Window) return;
    throw Failure{kActionFailed, "typing stopped after " + sent() + " sent: " +
                                     (front == 0 ? std::string("no window is in front any more")
                                                 : "\"" + common::ComparableTitle(windows, front) +
                                                       "\" took the front")};
  };
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    require_in_front();
    const auto [character, key] = pieces[piece];
    const auto outcome = key ? input.PressKey(found.Window, *key)
                             : input.TypeCharacter(found.Window, std::uint32_t(character));
    if (outcome == ui::InputSender::InputOutcome::Refused) {
      throw Failure{kActionFailed,
                    "typing stopped after " + sent() + " sent: Windows refused the input"};
    }
    // In, whether or not its reading could be seen.
    ++(key ? keys : characters);
    if (outcome == ui::InputSender::InputOutcome::NotAnswering) {
      throw Failure{kActionFailed, "typing stopped after " + sent() +
                                       " sent, the last not yet read when the window stopped "
                                       "answering"};
    }
    // A window that the input closed took it: the last input closing it is a success.
    if (outcome == ui::InputSender::InputOutcome::TakerGone && piece + 1 < pieces.size()) {
      throw Failure{kActionFailed, "the window closed after " + sent()};
    }
  }
}
