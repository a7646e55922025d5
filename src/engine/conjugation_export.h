// The 22 tense windows as the engine last composed them, written out for
// scripts (the clipboard and worksheets take engine/sheet.h's layout).
// Windows-1252 in and out; lines end in LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/sentence_forms.h"

namespace flexin {

// Calls `f` with each line of window `tag`, hidden and empty ones too.
template <class F>
void ForEachWindowLine(const Engine& engine, int tag, F&& f) {
    std::string_view text = engine.window(tag).text;
    const int lines = kTenseWindows[static_cast<std::size_t>(tag)].lines;
    for (int i = 0; i < lines; ++i) {
        const std::size_t end = text.find("\r\n");
        f(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 2);
    }
}

// What the windows are written with: recomposed for `shown`
// (sentence_forms.h), and with `marks` the marked letters (marks.h): in
// brackets in the text and TSV lines (j'appel[l]e), as "marks" in JSON.
// The defaults write the engine's lines as they are.
struct ExportOptions {
    ShownOptions shown;
    bool marks = false;
};

// Window `tag`'s lines (hidden and empty ones too) as `options` write them.
std::vector<std::string> ExportedLines(const Engine& engine, int tag, const ExportOptions& options);

// One row a window: the title, then every line (empty ones too, so a
// column is always the same person), TAB-separated.
std::string ConjugationAsTsv(const Engine& engine, const ExportOptions& options = {});

// {"verb": ..., "mode": ..., "windows": [{"title": ..., "lines": [...]}]},
// every line kept as in the TSV; `verb` is the one shown, also when no rule
// conjugates it (then every line is empty). With `options.marks` each
// window has "marks" too: per line a list of [start, end) character ranges.
std::string ConjugationAsJson(const Engine& engine, std::string_view verb, std::string_view mode,
                              const ExportOptions& options = {});

// `s` as a JSON string, quoted; bytes from 0x80 on as they are.
void AppendJsonString(std::string& out, std::string_view s);

}  // namespace flexin
