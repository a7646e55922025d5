// The 22 tense windows as the engine last composed them, written out for
// the clipboard, scripts and worksheets. Windows-1252 in and out; lines end
// in LF.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace flexin {

// Each window: its title, its non-empty lines, an empty line between
// windows. Empty when nothing is conjugated.
std::string ConjugationAsText(const Engine& engine);

// One row a window: the title, then every line (empty ones too, so a
// column is always the same person), TAB-separated.
std::string ConjugationAsTsv(const Engine& engine);

// {"verb": ..., "mode": ..., "windows": [{"title": ..., "lines": [...]}]},
// every line kept as in the TSV; `verb` is the one shown, also when no rule
// conjugates it (then every line is empty).
std::string ConjugationAsJson(const Engine& engine, std::string_view verb, std::string_view mode);

// `s` as a JSON string, quoted; bytes from 0x80 on as they are.
void AppendJsonString(std::string& out, std::string_view s);

// A complete HTML page (declared UTF-8, for the caller converts it) with
// `heading` and a two-column table: title, then the non-empty lines.
std::string ConjugationAsHtml(const Engine& engine, std::string_view heading);

}  // namespace flexin
