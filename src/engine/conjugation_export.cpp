/*
 * Writes the engine's tense windows out as plain lines, as tab-separated rows or as JSON. Both
 * writers walk the windows in tag order and append to one string. With default options the lines
 * come straight from the composed window text; with others the window is recomposed first, and
 * marked letters are worked out from those recomposed lines, so that the ranges fit the text they
 * go with. The TSV carries its marks as brackets inside the lines, the JSON as a separate list of
 * ranges beside unbracketed lines.
 */
#include "engine/conjugation_export.h"

#include <cstdio>

#include "engine/marks.h"

namespace flexin {
namespace {

// Calls `f` with each line of window `tag` as `options` write them.
template <class F>
void ForEachLine(const Engine& engine, int tag, const ExportOptions& options, F&& f) {
    // The vector lives until the loop ends, so a view passed to `f` holds for that call alone; `f`
    // must copy what it keeps.
    for (const std::string& line : ExportedLines(engine, tag, options)) f(std::string_view(line));
}

std::string_view Title(int tag) { return kTenseWindows[static_cast<std::size_t>(tag)].title; }

}  // namespace

std::vector<std::string> ExportedLines(const Engine& engine, int tag, const ExportOptions& options) {
    std::vector<std::string> out;
    if (options.shown == ShownOptions{} && !options.marks) {
        ForEachWindowLine(engine, tag, [&out](std::string_view line) { out.emplace_back(line); });
        return out;
    }
    const std::vector<RecomposedLine> shown = RecomposeWindow(engine, tag, options.shown);
    if (!options.marks) {
        for (const RecomposedLine& line : shown) out.push_back(line.text);
        return out;
    }
    const std::vector<std::vector<ByteRange>> marks = MarkedLetters(engine, shown);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::string line;
        std::size_t at = 0;
        // A line's ranges have to ascend without overlapping, as each gap is measured from the end
        // of the last range. For j'appelle with [7, 8), seven bytes are copied, then l in
        // brackets, and `at` becomes 8, which leaves the final e for the append after the loop.
        for (const ByteRange& m : marks[i]) {
            line.append(shown[i].text, at, m.start - at);
            line += '[';
            line.append(shown[i].text, m.start, m.end - m.start);
            line += ']';
            at = m.end;
        }
        line.append(shown[i].text, at);
        out.push_back(std::move(line));
    }
    return out;
}

void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        // Unsigned, since plain char may be signed: \xEA would then be negative, pass the test
        // below 0x20 and be escaped like a control character.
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

std::string ConjugationAsTsv(const Engine& engine, const ExportOptions& options) {
    std::string out;
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        out += Title(tag);
        ForEachLine(engine, tag, options, [&out](std::string_view line) {
            out += '\t';
            out += line;
        });
        out += '\n';
    }
    return out;
}

std::string ConjugationAsJson(const Engine& engine, std::string_view verb, std::string_view mode,
                              const ExportOptions& options) {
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
        // Marks alone also call for recomposing, because MarkedLetters below works on `shown`,
        // which stays empty otherwise.
        const bool recomposed = options.shown != ShownOptions{} || options.marks;
        const std::vector<RecomposedLine> shown =
            recomposed ? RecomposeWindow(engine, tag, options.shown) : std::vector<RecomposedLine>{};
        bool first = true;
        auto line = [&out, &first](std::string_view text) {
            if (!first) out += ", ";
            first = false;
            AppendJsonString(out, text);
        };
        if (recomposed)
            for (const RecomposedLine& l : shown) line(l.text);
        else
            ForEachWindowLine(engine, tag, line);
        out += "]";
        if (options.marks) {
            // Windows-1252 holds one character a byte: the byte ranges are
            // the character ranges of the UTF-8 text.
            out += ", \"marks\": [";
            bool firstLine = true;
            for (const std::vector<ByteRange>& ranges : MarkedLetters(engine, shown)) {
                out += firstLine ? "[" : ", [";
                firstLine = false;
                for (std::size_t r = 0; r < ranges.size(); ++r) {
                    if (r > 0) out += ", ";
                    out += '[' + std::to_string(ranges[r].start) + ", " + std::to_string(ranges[r].end) + ']';
                }
                out += ']';
            }
            out += ']';
        }
        out += "}";
    }
    out += "\n]}\n";
    return out;
}

}  // namespace flexin
