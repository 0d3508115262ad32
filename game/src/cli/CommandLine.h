#pragma once

#include <cstdio>

// The few arguments a packaged program answers: --help and --version print
// one short text to `out` and give 0; any other argument is named on `err`
// and gives 2. Called only when there are arguments: without any, the game
// simply runs. A text that cannot be written gives 1.
int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err);
