/*
 * Answers the packaged program's command line. A lone --help or --version prints its text to out,
 * and Print turns the write's outcome into 0 or 1. Every other argument list is named on err and
 * gives 2.
 */
#include "cli/CommandLine.h"

#include <cstring>

namespace {

const char HelpText[] =
    "Usage: kelvro [--help | --version]\n"
    "Kelvro, a side-view rope-swinging action game. Without arguments it opens\n"
    "its window and plays.\n"
    "\n"
    "  Space or pad A        shoot the hook, hold to stay on the rope\n"
    "  Left/Right, stick     push left or right\n"
    "  Up/Down, stick        lengthen or shorten the rope\n"
    "  Escape                leave the game; on the title, quit\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "See kelvro(6) for the files and environment variables it uses.\n";

// Gives 1 when the flush fails or the stream's error flag is set after the write, so a text that
// never reached the reader is not reported as success.
int Print(std::FILE* out, const char* text) {
  std::fputs(text, out);
  return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

}  // namespace

int AnswerCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // Only a single --help or --version is understood; anything else, or
  // anything after it, is named.
  const char* first = argc > 1 ? argv[1] : "";
  if (argc == 2 && std::strcmp(first, "--help") == 0) return Print(out, HelpText);
  if (argc == 2 && std::strcmp(first, "--version") == 0)
    return Print(out, "kelvro " KELVRO_VERSION "\n");
  // Names the offending argument: for "kelvro --help x" that is x, which follows a known option;
  // for "kelvro -v x" it is -v, the first one.
  const char* unexpected =
      argc > 2 && (std::strcmp(first, "--help") == 0 || std::strcmp(first, "--version") == 0)
          ? argv[2]
          : first;
  std::fprintf(err, "kelvro: unknown argument '%s' (try --help)\n", unexpected);
  return 2;
}
