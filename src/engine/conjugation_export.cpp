#include "engine/conjugation_export.h"

#include <cstdio>

namespace flexin {
namespace {

std::string_view Title(int tag) { return kTenseWindows[static_cast<std::size_t>(tag)].title; }

}  // namespace

void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string ConjugationAsTsv(const Engine& engine) {
    std::string out;
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        out += Title(tag);
        ForEachWindowLine(engine, tag, [&out](std::string_view line) {
            out += '\t';
            out += line;
        });
        out += '\n';
    }
    return out;
}

std::string ConjugationAsJson(const Engine& engine, std::string_view verb, std::string_view mode) {
    std::string out = "{\"verb\": ";
    AppendJsonString(out, verb);
    out += ", \"mode\": ";
    AppendJsonString(out, mode);
    out += ", \"windows\": [";
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        out += tag > 0 ? ",\n  " : "\n  ";
        out += "{\"title\": ";
        AppendJsonString(out, Title(tag));
        out += ", \"lines\": [";
        bool first = true;
        ForEachWindowLine(engine, tag, [&out, &first](std::string_view line) {
            if (!first) out += ", ";
            first = false;
            AppendJsonString(out, line);
        });
        out += "]}";
    }
    out += "\n]}\n";
    return out;
}

}  // namespace flexin
