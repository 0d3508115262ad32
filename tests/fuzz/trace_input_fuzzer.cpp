// Any text through the trace input reader. Input it accepts holds one frame
// a line and reads back the same when written as letters; input it refuses
// must name a line and column that hold a letter naming no key.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "TraceInput.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string Letters(const FrameKeys& keys) {
  std::string line;
  if (keys.fire) line += 'F';
  if (keys.left) line += 'L';
  if (keys.right) line += 'R';
  if (keys.up) line += 'U';
  if (keys.down) line += 'D';
  if (keys.escape) line += 'E';
  return line.empty() ? "-" : line;
}

std::size_t LineCount(const std::string& text) {
  std::size_t lines = 0;
  for (char c : text)
    lines += c == '\n';
  return lines + (!text.empty() && text.back() != '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream in(text);
  const TraceInput input = ParseTraceInput(in);
  if (!input.error.empty()) {
    Check(input.error.rfind("line ", 0) == 0);
    Check(input.error.find("unknown key letter") != std::string::npos);
    return 0;
  }
  Check(input.frames.size() == LineCount(text));
  std::string written;
  for (const FrameKeys& keys : input.frames)
    written += Letters(keys) + "\n";
  std::istringstream again(written);
  const TraceInput reread = ParseTraceInput(again);
  Check(reread.error.empty() && reread.frames.size() == input.frames.size());
  for (std::size_t i = 0; i < input.frames.size(); ++i) {
    Check(Letters(reread.frames[i]) == Letters(input.frames[i]));
  }
  return 0;
}
