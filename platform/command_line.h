// Command lines as Windows reads them, and the programs that stand in here
// for the Windows ones a command line may name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanling::platform {

// Splits a whole command line into the program name and its arguments, by
// the rules Windows programs use: blanks and tabs separate, double quotes
// group, backslashes escape a quote only when they stand right before one.
std::vector<std::u16string> SplitCommandLine(std::u16string_view command_line);

// The program to start for a program name: the Windows shell, explorer.exe,
// is the desktop's opener, xdg-open; any other name stands as it is.
std::u16string ProgramFor(std::u16string_view program_name);

}  // namespace lanling::platform
