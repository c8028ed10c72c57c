// How a step of zonepick-find ends the run other than with success: the exit codes a script tells
// apart, and the times the steps wait by.
#pragma once

#include <string>

enum FindExitCode {
  kFound = 0,           // found, and the action (if any) done
  kNoWindow = 2,        // no window matches, after --wait
  kSeveralWindows = 3,  // several windows match, without --first
  kBadInput = 4,        // a bad command line or region file
  kActionFailed = 5,    // found, but minimised without --activate, covered, or refused
  kLookNotReached = 6,  // the region did not come to look as asked within --wait
  kOutputFailed = 7,    // found and done, but the line could not be written
  kInternalError = 8,   // a fault of ours that no step foresaw, such as memory running out
};

// What the usage says of each code.
struct ExitCode {
  FindExitCode Code;
  const char* Meaning;
};
inline constexpr ExitCode kExitCodes[] = {
    {kFound, "found, the action (if any) done and the line printed"},
    {kNoWindow, "no window matches, or the file names none"},
    {kSeveralWindows,
     "several windows match, without --first; or --find found REF at several places, without "
     "--nth, or at fewer than --nth"},
    {kBadInput, "bad command line or region file"},
    {kActionFailed,
     "found, but the action failed: minimised without --activate, covered, waiting for a box of "
     "its own, run as administrator, or refused by Windows; or the region's picture could not be "
     "seen whole or saved; or a console window cannot get a character typed; or typing stopped "
     "because another window took the front"},
    {kLookNotReached,
     "the region did not come to look as asked, REF was not found or did not go, or the window "
     "did not close, within --wait"},
    {kOutputFailed, "the line could not be written to standard output"},
    {kInternalError, "an internal error"},
};

// How often a wait looks again, and how long an activation may take to show.
constexpr int kLookAgainMs = 100;
constexpr int kActivationPatienceMs = 1000;

// Its exit code and the line for standard error, without the program's name.
struct Failure {
  int code;
  std::string message;
};
