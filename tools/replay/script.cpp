/*
 * Turns one line of script text into a Command, or throws a ScriptError that carries the line
 * number and a message. parseLine splits the line into words, chooses the verb by the first and
 * lets the helpers check the rest in a fixed order: argument count, then integer form, then range.
 * No parsing state is kept between calls, so the caller has to supply the line number.
 */
#include "tools/replay/script.h"

#include <cerrno>
#include <cstdlib>

namespace replay {

namespace {

constexpr long long kMaxRounds = 10000000;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) {
                out.push_back(word);
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        out.push_back(word);
    }
    return out;
}

long long integer(const std::string& word, int line) {
    std::size_t start = (word[0] == '-') ? 1 : 0;
    // Rejects a lone "-" and forms that strtoll would let through, such as "+5" or the leading
    // digits of "5x".
    if (start == word.size() || word.find_first_not_of("0123456789", start) != std::string::npos) {
        throw ScriptError(line, "not an integer: '" + word + "'");
    }
    // strtoll leaves errno alone on success, so an old ERANGE would make a good number look out of
    // range.
    errno = 0;
    const long long value = std::strtoll(word.c_str(), nullptr, 10);
    if (errno == ERANGE) {
        throw ScriptError(line, "value out of range: " + word);
    }
    return value;
}

// `count` leaves out the verb: "slider 5" is two words and one argument. `w` must not be empty, or
// the unsigned subtraction wraps round.
void expectArguments(const std::vector<std::string>& w, std::size_t count, int line) {
    if (w.size() - 1 < count) {
        throw ScriptError(line, "'" + w[0] + "' needs an argument");
    }
    if (w.size() - 1 > count) {
        throw ScriptError(line, "too many arguments to '" + w[0] + "'");
    }
}

long long ranged(const std::vector<std::string>& w, long long low, long long high, int line) {
    // Must come first, since it guarantees that w[1] exists.
    expectArguments(w, 1, line);
    const long long value = integer(w[1], line);
    if (value < low || value > high) {
        throw ScriptError(line, "'" + w[0] + "' takes " + std::to_string(low) + " to " +
                                    std::to_string(high) + ", not " + w[1]);
    }
    return value;
}

}  // namespace

// `command` is untouched when the result is false, but may be half filled after a throw.
bool parseLine(const std::string& raw, int line, Command& command) {
    std::string text = raw;
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();  // scripts written on Windows
    }
    const std::vector<std::string> w = words(text);
    // Only the first word can open a comment: "run 5 # x" fails with too many arguments.
    if (w.empty() || w[0][0] == '#') {
        return false;
    }
    command = Command{Verb::Print, 0, line};
    const std::string& verb = w[0];
    if (verb == "engine") {
        expectArguments(w, 1, line);
        if (w[1] == "on") {
            command.verb = Verb::EngineOn;
        } else if (w[1] == "off") {
            command.verb = Verb::EngineOff;
        } else {
            throw ScriptError(line, "'engine' takes 'on' or 'off', not '" + w[1] + "'");
        }
    } else if (verb == "slider") {
        command.verb = Verb::Slider;
        command.argument = ranged(w, 0, 10, line);
    } else if (verb == "run") {
        command.verb = Verb::Run;
        command.argument = ranged(w, 1, kMaxRounds, line);
    } else if (verb == "new" || verb == "takeoff" || verb == "print") {
        expectArguments(w, 0, line);
        command.verb = verb == "new" ? Verb::New : verb == "takeoff" ? Verb::Takeoff : Verb::Print;
    } else {
        throw ScriptError(line, "unknown command '" + verb + "'");
    }
    return true;
}

}  // namespace replay
