// The program's command line: --help and --version answer and exit 0, any
// other argument is named and gives 2, and a text that cannot be written is
// a failure. None of these opens a window, so no display is needed.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::string read_text(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program with `arguments` (already quoted for the shell) and
// `redirect_out` as the destination of its standard output.
Outcome run_program(const std::string& arguments, const std::string& redirect_out = "") {
  const fs::path scratch = fs::temp_directory_path() / ("kelvro-cli-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  const std::string out = redirect_out.empty() ? (scratch / "out").string() : redirect_out;
  const std::string command = std::string("'") + KELVRO_PROGRAM + "' " + arguments + " >'" + out +
                              "' 2>'" + (scratch / "err").string() + "' </dev/null";
  const int status = std::system(command.c_str());
  Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                  redirect_out.empty() ? read_text(scratch / "out") : "",
                  read_text(scratch / "err")};
  fs::remove_all(scratch);
  return outcome;
}

int line_count(const std::string& text) {
  int lines = 0;
  for (const char c : text)
    lines += c == '\n';
  return lines;
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const Outcome version = run_program("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("kelvro ") + KELVRO_VERSION + "\n");
  EXPECT_EQ(version.err, "");

  const Outcome help = run_program("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: kelvro [--help | --version]\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("Escape"), std::string::npos) << "names the controls";
  EXPECT_LT(line_count(help.out), 24) << "one short text";
  EXPECT_EQ(help.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsNamedAndGivesTwo) {
  const struct {
    const char* arguments;
    const char* named;
  } cases[] = {
      {"--bogus", "'--bogus'"},
      {"-h", "'-h'"},
      {"''", "''"},
      {"level3", "'level3'"},
      {"--help extra", "'extra'"},
      {"--version --help", "'--help'"},
      {"--", "'--'"},
      {"--help=yes", "'--help=yes'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Outcome outcome = run_program(c.arguments);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(line_count(outcome.err), 1) << outcome.err;
    EXPECT_NE(outcome.err.find(c.named), std::string::npos) << outcome.err;
  }
}

TEST(CommandLine, AnAnswerThatCannotBeWrittenIsAFailure) {
  EXPECT_EQ(run_program("--version", "/dev/full").status, 1);
  EXPECT_EQ(run_program("--help", "/dev/full").status, 1);
}

}  // namespace
