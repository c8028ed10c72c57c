// How a step of zonepick-find ends the run other than with success.
#pragma once

#include <string>

// Its exit code and the line for standard error, without the program's name.
struct Failure {
  int code;
  std::string message;
};
