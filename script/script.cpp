/*
 * Turns the bytes of a script into a list of commands, one line at a time. feed() cuts whatever
 * chunks it is given at the newlines, holding an unfinished line in `partial_` until the rest
 * comes, and finish() takes a last line without a newline. Both pass whole lines to endLine(),
 * where parseLine() splits the text into words and checks the verb and its argument. The first
 * failure sets `failed_`, after which neither takes anything more, so finish() belongs after the
 * last feed().
 */
#include "script/script.h"

#include <algorithm>
#include <charconv>

#include "script/quote.h"

namespace replay {

namespace {

// The words are views into `text`, none of them empty, so they hold only while its bytes do.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (true) {
        at = text.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) {
            return out;
        }
        const std::size_t end = std::min(text.find_first_of(" \t", at), text.size());
        out.push_back(text.substr(at, end - at));
        at = end;
    }
}

std::string name(std::string_view verb) {
    return "'" + std::string(verb) + "'";
}

// `w` holds the verb first and must not be empty, or the subtraction would wrap round.
bool argumentCount(const std::vector<std::string_view>& w, std::size_t count, std::string& error) {
    if (w.size() - 1 < count) {
        error = name(w[0]) + " needs an argument";
    } else if (w.size() - 1 > count) {
        error = "too many arguments to " + name(w[0]);
    } else {
        return true;
    }
    return false;
}

// The one argument of `slider` or `run`, a decimal integer from `low` to `high`.
bool ranged(const std::vector<std::string_view>& w, std::int32_t low, std::int32_t high,
            std::int32_t& value, std::string& error) {
    if (!argumentCount(w, 1, error)) {
        return false;
    }
    const std::string_view word = w[1];
    const std::size_t digits = word[0] == '-' ? 1 : 0;
    // A lone "-" has no digits after the sign. With the digits checked here, from_chars can fail
    // below only on a number too large for 64 bits.
    if (digits == word.size() || word.find_first_not_of("0123456789", digits) != word.npos) {
        error = "not an integer: " + quoted(word);
        return false;
    }
    std::int64_t wide = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), wide);
    if (fault != std::errc() || wide < low || wide > high) {
        error = name(w[0]) + " takes " + std::to_string(low) + " to " + std::to_string(high) +
                ", not " + quoted(word);
        return false;
    }
    // Between two 32-bit bounds by now, so the cast loses nothing; on a failure `value` was left
    // as it was.
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool engine(const std::vector<std::string_view>& w, Command& command, std::string& error) {
    if (!argumentCount(w, 1, error)) {
        return false;
    }
    if (w[1] == "on" || w[1] == "off") {
        command.verb = w[1] == "on" ? Verb::EngineOn : Verb::EngineOff;
        return true;
    }
    error = "'engine' takes 'on' or 'off', not " + quoted(w[1]);
    return false;
}

bool bare(const std::vector<std::string_view>& w, Verb verb, Command& command, std::string& error) {
    command.verb = verb;
    return argumentCount(w, 0, error);
}

}  // namespace

LineKind parseLine(std::string_view text, Command& command, std::string& error) {
    if (!text.empty() && text.back() == '\r') {
        text.remove_suffix(1);  // scripts written on Windows
    }
    const std::vector<std::string_view> w = words(text);
    if (w.empty() || w[0][0] == '#') {
        return LineKind::Blank;
    }
    // Clears what a reused `command` held, since only `slider` and `run` set an argument.
    command.argument = 0;
    bool good = false;
    if (w[0] == "engine") {
        good = engine(w, command, error);
    } else if (w[0] == "slider") {
        command.verb = Verb::Slider;
        good = ranged(w, 0, kMaxSlider, command.argument, error);
    } else if (w[0] == "run") {
        command.verb = Verb::Run;
        good = ranged(w, 1, kMaxRounds, command.argument, error);
    } else if (w[0] == "new") {
        good = bare(w, Verb::New, command, error);
    } else if (w[0] == "takeoff") {
        good = bare(w, Verb::Takeoff, command, error);
    } else if (w[0] == "print") {
        good = bare(w, Verb::Print, command, error);
    } else {
        error = "unknown command " + quoted(w[0]);
    }
    return good ? LineKind::Command : LineKind::Bad;
}

bool ScriptReader::feed(std::string_view bytes) {
    while (!failed_ && !bytes.empty()) {
        if (line_ > kMaxScriptLines) {
            return fail("a script has at most " + std::to_string(kMaxScriptLines) + " lines");
        }
        const std::size_t newline = bytes.find('\n');
        const std::size_t length = newline == bytes.npos ? bytes.size() : newline;
        // Checked before anything is appended, so `partial_` never outgrows the limit: with 4000
        // bytes held, 96 more fit and 97 fail.
        if (partial_.size() + length > kLineLimit) {
            return fail("longer than " + std::to_string(kLineLimit) + " bytes");
        }
        if (newline == bytes.npos) {
            partial_.append(bytes);
            return true;
        }
        // A line that lies whole in this chunk is parsed in place, without a copy.
        if (partial_.empty()) {
            endLine(bytes.substr(0, length));
        } else {
            partial_.append(bytes.substr(0, length));
            endLine(partial_);
            partial_.clear();
        }
        // A bad line does not return at once; the loop condition sees `failed_` and stops.
        bytes.remove_prefix(length + 1);
    }
    return !failed_;
}

bool ScriptReader::finish() {
    if (!failed_ && !partial_.empty()) {
        endLine(partial_);
        partial_.clear();
    }
    return !failed_;
}

bool ScriptReader::endLine(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    if (line_ == 1 && text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());  // left by some editors at the very start
    }
    Command command;
    std::string error;
    switch (parseLine(text, command, error)) {
        case LineKind::Bad:
            return fail(error);
        case LineKind::Command:
            command.line = line_;
            commands_.push_back(command);
            break;
        case LineKind::Blank:
            break;
    }
    // Counted only after a good line, so fail() reports the number of the bad one.
    ++line_;
    return true;
}

bool ScriptReader::fail(std::string message) {
    failed_ = true;
    error_ = ScriptError{line_, std::move(message)};
    return false;
}

}  // namespace replay
