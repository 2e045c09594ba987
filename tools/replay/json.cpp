/*
 * Builds one JSON object by appending to a single string, key by key in a fixed order. Floats go
 * in as quoted hexadecimal, which keeps a finite value exact; text passes through jsonString,
 * while integers, booleans and the dot array stay unquoted.
 */
#include "tools/replay/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace replay {

std::string hexFloat(float value) {
    // to_chars rather than "%a", whose radix point follows the C locale of the process.
    const double wide = value;
    char buffer[48];
    // The sign is taken off and put back by hand because to_chars writes no 0x, which has to stand
    // between sign and digits: -1.5f gives 1.8p+0 here and -0x1.8p+0 in the end. Using signbit
    // keeps negative zero apart, as -0x0p+0.
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(wide), std::chars_format::hex);
    return (std::signbit(wide) ? "-0x" : "0x") + std::string(buffer, end);
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    // The unsigned type matters: as negative chars, bytes from 0x80 up would fall under the 0x20
    // test and be escaped. Here they pass through unchanged, so the result is valid UTF-8 only if
    // the text was.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

namespace {

const char* boolean(bool value) {
    return value ? "true" : "false";
}

}  // namespace

std::string stateLine(std::uint64_t round, const char* timer, const flight::Flight& flight,
                      const flight::Dot* dot) {
    const flight::Vars& v = flight.vars();
    const flight::Board& b = flight.board();
    std::string s;
    s.reserve(640);
    // An empty s marks the first field, which opens the object; later ones start with a comma. The
    // value is appended as it is, so it must already be finished JSON.
    auto field = [&s](const char* key, const std::string& value) {
        s += s.empty() ? "{\"" : ", \"";
        s += key;
        s += "\": ";
        s += value;
    };
    field("round", std::to_string(round));
    field("timer", jsonString(timer));
    field("dt", jsonString(hexFloat(v.dt)));
    field("vitesse", jsonString(hexFloat(v.vitesse)));
    field("ypos", jsonString(hexFloat(v.ypos)));
    field("repere", jsonString(hexFloat(v.repere)));
    field("poussee", jsonString(hexFloat(v.poussee)));
    field("fuel", std::to_string(b.fuel));
    field("slider", std::to_string(b.slider));
    field("engine", boolean(b.engine));
    field("dial", jsonString(b.dial == flight::Dial::Red ? "red" : "yellow"));
    field("jox_top", std::to_string(b.joxTop));
    field("jox_visible", boolean(b.joxVisible));
    field("jox_picture", jsonString(b.joxPicture == flight::Picture::Crash ? "crash" : "jox"));
    field("module_top", std::to_string(b.moduleTop));
    field("module_visible", boolean(b.moduleVisible));
    field("base_visible", boolean(b.baseVisible));
    field("flam1_top", std::to_string(b.flam1Top));
    field("flam1_visible", boolean(b.flam1Visible));
    field("lux_top", std::to_string(b.luxTop));
    field("dot", dot ? "[" + std::to_string(dot->top) + ", " + std::to_string(dot->bottom) + "]"
                     : std::string("null"));
    field("readout", jsonString(b.label1));
    field("report", jsonString(b.rapport));
    field("takeoff_button", boolean(b.comdecollVisible));
    s += "}";
    return s;
}

}  // namespace replay
