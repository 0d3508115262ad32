/*
 * Reads and writes replay scripts one line at a time. ParseReplayScript splits each line into a
 * time and words, ParseAction turns the words into one ReplayEvent, and WriteReplayEvent prints an
 * event back in the same words. Key names come from one table used in both directions. Numbers
 * pass through ParseNumber, which takes an upper limit for each field.
 */
#include "ReplayScript.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace {

// Takes decimal, or hexadecimal after "0x" or "0X", and rejects the word unless every character is
// consumed and the value is within limit. "0x10" gives 16, while "12ms" gives nothing, and so does
// a bare "0x", which is read as decimal and stops at the x. Requiring a leading digit keeps out
// the signs strtoull would otherwise accept.
std::optional<std::uint64_t> ParseNumber(const std::string& word, std::uint64_t limit) {
  if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0]))) return {};
  const bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
  char* end = nullptr;
  const unsigned long long value = std::strtoull(word.c_str(), &end, hex ? 16 : 10);
  if (*end != '\0' || value > limit) return {};
  return value;
}

const std::pair<const char*, platform::Key> KeyNames[] = {
    {"space", platform::Key::space}, {"escape", platform::Key::escape},
    {"left", platform::Key::left},   {"right", platform::Key::right},
    {"up", platform::Key::up},       {"down", platform::Key::down},
};

std::optional<platform::Key> ParseKey(const std::string& word) {
  for (const auto& [name, key] : KeyNames) {
    if (word == name) return key;
  }
  return {};
}

std::string KeyName(platform::Key key) {
  for (const auto& [name, named] : KeyNames) {
    if (named == key) return name;
  }
  return "?";
}

// Refuses "", "." and "..", and any character besides letters, digits, '-', '_' and '.', so a name
// such as "a/b" never reaches an output file name.
bool IsSafeShotName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
      return false;
  }
  return true;
}

// Parses the words after TIME; an error message, or empty.
std::string ParseAction(std::istringstream& words, ReplayEvent& event) {
  std::string action, first, rest;
  words >> action;
  if (action == "down" || action == "up") {
    // A missing key word leaves first empty, which reaches the unknown-key message as ''.
    words >> first;
    const std::optional<platform::Key> key = ParseKey(first);
    if (!key) return "unknown key '" + first + "'";
    event.kind = action == "down" ? ReplayEvent::Kind::key_down : ReplayEvent::Kind::key_up;
    event.key = *key;
  } else if (action == "joy") {
    words >> first;
    // "none" is checked before any number is parsed, so "joy none" yields an unplug event with no
    // coordinates.
    if (first == "none") {
      event.kind = ReplayEvent::Kind::unplug;
    } else {
      std::string y, buttons;
      words >> y >> buttons;
      const auto px = ParseNumber(first, 65535), py = ParseNumber(y, 65535);
      const auto pb = ParseNumber(buttons, 0xFFFFFFFF);
      if (!px || !py || !pb) return "joy wants X Y BUTTONS (positions 0 to 65535) or none";
      event.kind = ReplayEvent::Kind::joystick;
      event.joystick.x = static_cast<std::uint32_t>(*px);
      event.joystick.y = static_cast<std::uint32_t>(*py);
      event.joystick.buttons = static_cast<std::uint32_t>(*pb);
    }
  } else if (action == "close") {
    event.kind = ReplayEvent::Kind::close;
  } else if (action == "shot") {
    words >> event.name;
    if (!IsSafeShotName(event.name)) return "shot wants a NAME of letters, digits, '-', '_' or '.'";
    event.kind = ReplayEvent::Kind::shot;
  } else if (action == "route") {
    words >> event.name;
    if (event.name.empty()) return "route wants the FILE of a kelvro-trace input";
    event.kind = ReplayEvent::Kind::route;
  } else {
    return action.empty() ? "an action must follow the time" : "unknown action '" + action + "'";
  }
  // Any word left after a complete action fails the line, so "5 close now" is an error rather than
  // a close.
  if (words >> rest) return "unexpected '" + rest + "' after the action";
  return "";
}

}  // namespace

ReplayScript ParseReplayScript(std::istream& in) {
  ReplayScript script;
  std::string line;
  // number counts every line read, blank and comment lines included, so the message names the line
  // as it stands in the file.
  for (int number = 1; std::getline(in, line); ++number) {
    std::istringstream words(line);
    std::string time;
    // A line with no words fails the extraction and is skipped. Only a first word beginning with
    // '#' marks a comment, so "5 # note" reaches ParseAction and fails as unknown action '#'.
    if (!(words >> time) || time[0] == '#') continue;
    ReplayEvent event;
    const std::optional<std::uint64_t> at = ParseNumber(time, 0xFFFFFFFF);
    std::string error = at ? ParseAction(words, event) : "the line must start with a time in ms";
    // Parsing stops at the first bad line, and the events before it stay in the returned script
    // alongside the error.
    if (!error.empty()) {
      script.error = "line " + std::to_string(number) + ": " + error;
      return script;
    }
    event.time = static_cast<std::uint32_t>(*at);
    script.events.push_back(event);
  }
  return script;
}

std::string WriteReplayEvent(const ReplayEvent& event) {
  const std::string time = std::to_string(event.time) + " ";
  switch (event.kind) {
    case ReplayEvent::Kind::key_down:
      return time + "down " + KeyName(event.key);
    case ReplayEvent::Kind::key_up:
      return time + "up " + KeyName(event.key);
    case ReplayEvent::Kind::joystick:
      return time + "joy " + std::to_string(event.joystick.x) + " " +
             std::to_string(event.joystick.y) + " " + std::to_string(event.joystick.buttons);
    case ReplayEvent::Kind::unplug:
      return time + "joy none";
    case ReplayEvent::Kind::close:
      return time + "close";
    case ReplayEvent::Kind::shot:
      return time + "shot " + event.name;
    case ReplayEvent::Kind::route:
      return time + "route " + event.name;
  }
  // Reached only for a value outside the enumeration, since every Kind returns from the switch.
  return time + "close";
}
