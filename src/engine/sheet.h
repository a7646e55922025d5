// Worksheets: the conjugation of one or more verbs as grammars print it,
// grouped by mood, with a heading, optionally with the forms left blank and
// an answer sheet after them. The clipboard, HTML files, the printer and
// PDF all write this one layout. Texts Windows-1252, except the HTML page
// (UTF-8); lines end in LF.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/alike.h"
#include "engine/engine.h"
#include "engine/sentence_forms.h"
#include "lexicon/resource_strings.h"

namespace flexin {

// A mood and its windows (tags) in the order grammars list them: the simple
// tenses, then the compound ones in the order of the simple tenses they are
// built on; the futur composé, a periphrasis with aller, comes last.
struct SheetMood {
    std::string_view name;  // as the windows' titles begin: "INDICATIF"
    std::span<const int> windows;
};
extern const std::array<SheetMood, 6> kSheetMoods;

// One line split where a blank sheet empties it: the subject pronoun (with
// que) stays, the rest is the answer. Lines without a subject (imperative,
// infinitive, participle) are all form.
struct SheetLine {
    std::string pronoun;  // "je ", "j'", "que tu ", ""
    std::string form;
    // The letters where the form departs from its regular pattern
    // (marks.h), as byte ranges of `form`.
    std::vector<ByteRange> marks;
};

struct SheetWindow {
    int tag = 0;
    std::string_view title;        // the tense without its mood: "Imparfait"
    std::vector<SheetLine> lines;  // the shown lines; hidden and empty ones left out
};

struct SheetGroup {
    std::string_view mood;
    std::vector<SheetWindow> windows;  // never empty
};

struct SheetHeading {
    std::string verb;
    std::optional<std::string> translation;  // German
    std::string_view auxiliary;              // "avoir" or "être", as the compound tenses use it
    Mode mode = Mode::None;
    // The verbs it is conjugated like, «appeler / jeter»; empty when no
    // model was asked for, none conjugates it, or it is its own model.
    std::string model;
    int table = 0;  // the rule's table number (0: none)
};

struct VerbSheet {
    SheetHeading heading;
    std::vector<SheetGroup> moods;  // the moods with a shown window, in kSheetMoods order
};

// The shown conjugation of `engine` laid out; `windows` (tags, any order)
// chooses windows, empty: all of them. With `models` (of the engine's
// lexicon) the heading names the verb's model.
VerbSheet LayOutVerb(const Engine& engine, std::span<const int> windows = {},
                     const ConjugationModels* models = nullptr);

// What one file or print job holds.
struct Worksheet {
    std::vector<VerbSheet> verbs;
    bool blanks = false;   // the forms left empty, pronouns kept
    bool answers = false;  // with blanks: the verbs again, filled in, after them
};

// The parts a worksheet is written in: the verbs as asked for, then, if it
// has one, the answer sheet.
struct SheetPart {
    bool blank;
    bool answerSheet;
};
std::vector<SheetPart> Parts(const Worksheet& sheet);

// The interface language's words around the French: the heading's labels.
struct SheetLabels {
    // Reads them from the active texts; `language` is their BCP 47 tag.
    SheetLabels(const StringTable& strings, std::string language);
    std::string language;
    std::string auxiliary;  // "Hilfsverb: %s"
    std::string model;      // "konjugiert wie %s"
    std::string table;      // "Tabelle %s"
    std::string answers;    // "Lösungen"
    std::array<std::string, kModes.size()> modes;
};

// The heading's second line: auxiliary, mode, model and table, joined by " · ".
std::string AboutLine(const SheetHeading& heading, const SheetLabels& labels);

// Plain text: per verb its heading, then each window's full title
// ("SUBJONCTIF Imparfait") and lines, an empty line between windows; a
// blank is a row of underscores.
std::string SheetAsText(const Worksheet& sheet, const SheetLabels& labels);

// A complete HTML page, UTF-8: sections per verb, lang attributes on the
// French and the German, and a print style that keeps windows whole.
std::string SheetAsHtml(const Worksheet& sheet, const SheetLabels& labels);

// Where the blocks of a sheet go on its pages: the printer measures, this
// places. Each verb's heading spans the page; its windows flow down
// `columns` columns of even length, none split.
struct SheetFlowVerb {
    double heading = 0;
    std::vector<double> blocks;
    bool newPage = false;  // begins a page (the answer sheet)
};
struct FlowPlace {
    int page = 0;
    int column = 0;          // 0 for a heading
    double top = 0;          // from the top of the page's printable area
    bool columnTop = false;  // a block that begins its column
};
struct SheetFlow {
    std::vector<FlowPlace> headings;             // one per verb
    std::vector<std::vector<FlowPlace>> blocks;  // per verb, per block
    int pages = 0;
};
// `gap` lies between blocks in a column and after a verb.
SheetFlow FlowSheet(std::span<const SheetFlowVerb> verbs, double pageHeight, int columns, double gap);

}  // namespace flexin
