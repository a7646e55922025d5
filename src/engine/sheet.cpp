/*
 * Turns the engine's current conjugation into a sheet and writes that sheet as plain text or as an
 * HTML page. LayOutVerb builds a VerbSheet, and the writers work from that alone, without the
 * engine. SheetAsText and SheetAsHtml both loop over Parts, then over verbs, moods, windows and
 * lines, and both take the heading's second line from AboutLine. Strings stay Windows-1252 until
 * AppendHtml converts them. FlowSheet stands apart: it sees only measured heights and returns
 * page, column and offset for each block.
 */
#include "engine/sheet.h"

#include <algorithm>
#include <numeric>

#include "engine/conjugation_export.h"
#include "engine/marks.h"
#include "lexicon/cp1252.h"

namespace flexin {
namespace {

// Tags of kTenseWindows.
constexpr int kIndicatif[] = {0, 1, 3, 6, 5, 2, 4, 7, 8};
// Tags are positions in kTenseWindows, so 9, 10, 15, 16 means présent, imparfait, passé,
// plus-que-parfait. Reordering that table would silently change what these lists select.
constexpr int kSubjonctif[] = {9, 10, 15, 16};
constexpr int kConditionnel[] = {17, 18, 19};
constexpr int kImperatif[] = {13, 14};
constexpr int kInfinitif[] = {20, 21};
constexpr int kParticipe[] = {11, 12};
constexpr int kInfinitivePresent = kInfinitif[0];

// Resource strings naming the modes, in the order of kModes.
constexpr std::array<StringId, kModes.size()> kModeStrings = {kAvoirModeString, kEtreModeString, kReflexiveModeString,
                                                              kPassiveModeString};

// What a person's line may begin with, before the verb's own words.
constexpr std::string_view kQue[] = {"que ", "qu'"};
// The trailing space keeps «il » from matching «ils parlent», so the order of the entries does not
// matter.
constexpr std::string_view kSubjects[] = {"je ", "j'", "tu ", "il ", "nous ", "vous ", "ils "};

// What a blank sheet keeps of a six-person line.
std::size_t PronounLength(std::string_view line) {
    // The que is measured first and the subject is looked for behind it: «que je parle» gives 4 +
    // 3 = 7, «qu'il parle» 3 + 3 = 6.
    std::size_t length = 0;
    for (std::string_view que : kQue)
        if (line.starts_with(que)) length = que.size();
    for (std::string_view subject : kSubjects)
        if (line.substr(length).starts_with(subject)) return length + subject.size();
    // Without a known subject the whole line counts as form, even if a que was found.
    return 0;
}

// Cuts after the first space only: «INDICATIF Passé composé» gives «Passé composé». A title
// without a space comes back whole, because npos + 1 wraps to 0.
std::string_view TenseOf(std::string_view title) { return title.substr(title.find(' ') + 1); }

// Escaping byte by byte after the conversion is sound because the bytes of a multi-byte UTF-8
// character are all 0x80 or above and cannot equal one of these four. The quote is escaped because
// the language tag is written inside an attribute.
void AppendHtml(std::string& out, std::string_view cp1252) {
    for (const char c : Cp1252ToUtf8(cp1252)) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
}

std::string Formatted(std::string_view format, std::string_view value) { return FormatResource(format, {value}); }

constexpr std::string_view kTextBlank = "________";

// Prints and screens: the windows three abreast, none split across pages,
// the answer sheet on pages of its own.
constexpr std::string_view kHtmlStyle =
    "@page{size:A4;margin:15mm}\n"
    "body{font-family:\"DejaVu Sans\",\"Noto Sans\",\"Liberation Sans\",Arial,Helvetica,sans-serif;"
    "font-size:10.5pt;line-height:1.35;margin:1.5em;color:#000}\n"
    "h1{font-size:16pt;margin:0 0 .1em}\n"
    ".about{margin:0 0 .6em;color:#333}\n"
    "h2{font-size:11pt;letter-spacing:.05em;border-bottom:1px solid #888;margin:.8em 0 .3em;break-after:avoid;"
    "page-break-after:avoid}\n"
    ".mood{display:grid;grid-template-columns:repeat(3,1fr);gap:.2em 1.2em}\n"
    ".window{break-inside:avoid;page-break-inside:avoid;margin-bottom:.4em}\n"
    "h3{font-size:10.5pt;margin:0 0 .1em}\n"
    ".window p{margin:0}\n"
    ".mark{text-decoration:underline}\n"
    ".blank{display:inline-block;min-width:8em;border-bottom:1px solid #000}\n"
    ".verb{margin-bottom:1.5em}\n"
    ".answers{break-before:page;page-break-before:always;font-size:18pt}\n";

}  // namespace

const std::array<SheetMood, 6> kSheetMoods = {{
    {"INDICATIF", kIndicatif},
    {"SUBJONCTIF", kSubjonctif},
    {"CONDITIONNEL", kConditionnel},
    {"IMP\xC9RATIF", kImperatif},
    {"INFINITIF", kInfinitif},
    {"PARTICIPE", kParticipe},
}};

// Reads what the engine composed last, so verb and mode must be set before the call. Titles, mood
// names and the auxiliary are views of constant strings and stay valid after the engine is gone;
// verb, translation and lines are copies.
VerbSheet LayOutVerb(const Engine& engine, std::span<const int> windows, const ConjugationModels* models) {
    VerbSheet sheet;
    SheetHeading& heading = sheet.heading;
    if (const auto& verb = engine.verbTable().verb) {
        heading.verb = *verb;
        // A verb that is a model of its own is not «konjugiert wie» itself.
        const auto model = models ? models->SummaryOf(*verb) : std::nullopt;
        if (model && model->name != *verb) heading.model = model->name;
    }
    // Reflexively the verb is named as its infinitive shows it: «se laver», «s'en aller».
    if (engine.currentMode() == Mode::Reflexive && !engine.window(kInfinitivePresent).text.empty())
        heading.verb = engine.window(kInfinitivePresent).text;
    if (!engine.translation().empty()) heading.translation = engine.translation();
    // The table's address decides, not its content: auxiliaryTable() must return the very object
    // avoirTable() returns for «avoir» to be named.
    heading.auxiliary = &engine.auxiliaryTable() == &engine.avoirTable() ? "avoir" : "\xEAtre";
    heading.mode = engine.currentMode();
    heading.table = engine.verbTable().tableNumber;
    for (const SheetMood& mood : kSheetMoods) {
        SheetGroup group{mood.name, {}};
        for (const int tag : mood.windows) {
            if (!windows.empty() && std::ranges::find(windows, tag) == windows.end()) continue;
            const TenseWindowDef& def = kTenseWindows[static_cast<std::size_t>(tag)];
            SheetWindow window{tag, TenseOf(def.title), {}};
            // Default options leave each text as the engine composed it, so these byte ranges also
            // fit the lines visited below.
            const std::vector<std::vector<ByteRange>> marks = MarkedLetters(engine, RecomposeWindow(engine, tag, {}));
            std::size_t index = 0;
            ForEachWindowLine(engine, tag, [&](std::string_view line) {
                const std::vector<ByteRange>* lineMarks = index < marks.size() ? &marks[index] : nullptr;
                // Counted before empty lines are skipped; otherwise each line after an empty one
                // would get its predecessor's marks.
                ++index;
                if (line.empty()) return;
                // Only windows of six lines have subjects. In the others the line is all form, so
                // a blank sheet empties it completely.
                const std::size_t pronoun = def.lines == 6 ? PronounLength(line) : 0;
                SheetLine& out = window.lines.emplace_back(
                    SheetLine{std::string(line.substr(0, pronoun)), std::string(line.substr(pronoun)), {}});
                if (!lineMarks) return;
                // Marks count from the start of the line and are moved to count from the start of
                // the form. In «j'achète» the è is [5, 6); less the 2 bytes of «j'» it becomes [3,
                // 4) of «achète». A mark that begins inside the pronoun is dropped.
                for (const ByteRange& r : *lineMarks)
                    if (r.start >= pronoun && r.end <= line.size())
                        out.marks.push_back({r.start - pronoun, r.end - pronoun});
            });
            // Windows without a line, such as the impératif passé in the passive, are left out,
            // and so are moods left without a window.
            if (!window.lines.empty()) group.windows.push_back(std::move(window));
        }
        if (!group.windows.empty()) sheet.moods.push_back(std::move(group));
    }
    return sheet;
}

std::vector<SheetPart> Parts(const Worksheet& sheet) {
    std::vector<SheetPart> parts{{sheet.blanks, false}};
    // Answers count only together with blanks; a sheet that is already filled in gets a single
    // part.
    if (sheet.blanks && sheet.answers) parts.push_back({false, true});
    return parts;
}

SheetLabels::SheetLabels(const StringTable& strings, std::string languageTag)
    : language(std::move(languageTag)),
      auxiliary(strings.Get(kSheetAuxiliaryString)),
      model(strings.Get(kSheetModelString)),
      table(strings.Get(kSheetTableString)),
      answers(strings.Get(kSheetAnswersString)) {
    // Stored in the order of kModes, because AboutLine uses a mode's position there as the index.
    for (std::size_t k = 0; k < kModes.size(); ++k) modes[k] = strings.Get(kModeStrings[k]);
}

std::string AboutLine(const SheetHeading& heading, const SheetLabels& labels) {
    std::string line = Formatted(labels.auxiliary, heading.auxiliary);
    // A mode that kModes does not list adds no label.
    if (const auto* mode = std::ranges::find(kModes, heading.mode); mode != kModes.end())
        line += " \xB7 " + labels.modes[static_cast<std::size_t>(mode - kModes.begin())];
    if (!heading.model.empty()) line += " \xB7 " + Formatted(labels.model, heading.model);
    if (heading.table != 0) line += " \xB7 " + Formatted(labels.table, std::to_string(heading.table));
    return line;
}

std::string SheetAsText(const Worksheet& sheet, const SheetLabels& labels) {
    std::string out;
    for (const SheetPart part : Parts(sheet)) {
        if (part.answerSheet) out += "\n" + labels.answers + "\n";
        for (const VerbSheet& verb : sheet.verbs) {
            // Puts an empty line before each verb except one that opens the text.
            if (!out.empty()) out += '\n';
            out += verb.heading.verb;
            if (verb.heading.translation) out += " \x96 " + *verb.heading.translation;
            out += '\n' + AboutLine(verb.heading, labels) + '\n';
            for (const SheetGroup& group : verb.moods) {
                for (const SheetWindow& window : group.windows) {
                    out += '\n';
                    out += kTenseWindows[static_cast<std::size_t>(window.tag)].title;
                    out += '\n';
                    for (const SheetLine& line : window.lines) {
                        out += line.pronoun;
                        out += part.blank ? kTextBlank : std::string_view(line.form);
                        out += '\n';
                    }
                }
            }
        }
    }
    return out;
}

namespace {

// The form with its marked letters in <b class="mark">, as the windows show them.
void AppendMarkedHtml(std::string& out, std::string_view form, const std::vector<ByteRange>& marks) {
    // End of the last mark written. Marks must come in ascending order: one that starts before
    // this point or runs past the form is skipped, and its letters are written unmarked.
    std::size_t at = 0;
    for (const ByteRange& r : marks) {
        if (r.start < at || r.end > form.size()) continue;
        // Pieces are cut before conversion, since offsets count Windows-1252 bytes and è takes two
        // in UTF-8. «achète» with [3, 4) becomes «ach», a marked «è», then «te».
        AppendHtml(out, form.substr(at, r.start - at));
        out += "<b class=\"mark\">";
        AppendHtml(out, form.substr(r.start, r.end - r.start));
        out += "</b>";
        at = r.end;
    }
    AppendHtml(out, form.substr(at));
}

}  // namespace

std::string SheetAsHtml(const Worksheet& sheet, const SheetLabels& labels) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"";
    AppendHtml(out, labels.language);
    out += "\"><head><meta charset=\"utf-8\">\n<title>";
    for (std::size_t i = 0; i < sheet.verbs.size(); ++i) {
        if (i > 0) out += ", ";
        AppendHtml(out, sheet.verbs[i].heading.verb);
    }
    out += "</title>\n<style>\n";
    out += kHtmlStyle;
    out += "</style></head>\n<body>\n";
    for (const SheetPart part : Parts(sheet)) {
        if (part.answerSheet) {
            out += "<h1 class=\"answers\">";
            AppendHtml(out, labels.answers);
            out += "</h1>\n";
        }
        for (const VerbSheet& verb : sheet.verbs) {
            out += "<section class=\"verb\">\n<h1><span lang=\"fr\">";
            AppendHtml(out, verb.heading.verb);
            out += "</span>";
            if (verb.heading.translation) {
                // The dash is already UTF-8 and is appended directly; AppendHtml would convert it
                // a second time.
                out += " \xE2\x80\x93 <span lang=\"de\">";
                AppendHtml(out, *verb.heading.translation);
                out += "</span>";
            }
            out += "</h1>\n<p class=\"about\">";
            AppendHtml(out, AboutLine(verb.heading, labels));
            out += "</p>\n";
            for (const SheetGroup& group : verb.moods) {
                out += "<h2 lang=\"fr\">";
                AppendHtml(out, group.mood);
                out += "</h2>\n<div class=\"mood\" lang=\"fr\">\n";
                for (const SheetWindow& window : group.windows) {
                    out += "<div class=\"window\"><h3>";
                    AppendHtml(out, window.title);
                    out += "</h3>";
                    for (const SheetLine& line : window.lines) {
                        out += "<p>";
                        AppendHtml(out, line.pronoun);
                        if (part.blank)
                            out += "<span class=\"blank\"></span>";
                        else
                            AppendMarkedHtml(out, line.form, line.marks);
                        out += "</p>";
                    }
                    out += "</div>\n";
                }
                out += "</div>\n";
            }
            out += "</section>\n";
        }
    }
    out += "</body></html>\n";
    return out;
}

namespace {

// How many columns `blocks` take filled down to `length` each.
int ColumnsNeeded(std::span<const double> blocks, double length, double gap) {
    int columns = 1;
    double used = 0;
    for (const double block : blocks) {
        // The gap counts only between two blocks, not above the first of a column. Blocks 3, 3, 3
        // with gap 1 and length 7 fill one column with 3 + 1 + 3 and need a second.
        const double next = used > 0 ? used + gap + block : block;
        if (next <= length) {
            used = next;
        } else {
            ++columns;
            used = block;
        }
    }
    return columns;
}

// The shortest column length that takes `blocks` in `columns` columns.
double BalancedLength(std::span<const double> blocks, int columns, double gap) {
    if (blocks.empty()) return 0;
    const double total = std::accumulate(blocks.begin(), blocks.end(), 0.0) + gap * double(blocks.size() - 1);
    // No length can be below the tallest block, nor below an even share once each column break has
    // absorbed one gap. Blocks 3, 3, 3 in two columns with gap 1 total 11, so low is (11 - 1) / 2
    // = 5.
    double low = std::max(*std::ranges::max_element(blocks), (total - gap * (columns - 1)) / columns);
    double high = total;
    // Blocks cannot be split, so the even share may be too short: in that example length 5 needs
    // three columns, and the search closes in on 7.
    if (ColumnsNeeded(blocks, low, gap) <= columns) return low;
    // Enough steps to come within a thousandth of a point of the least length.
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (ColumnsNeeded(blocks, middle, gap) <= columns ? high : low) = middle;
    }
    // high is the end that has been found to fit, while low has failed, so only high may be
    // returned.
    return high;
}

}  // namespace

// Heights, gap and result share one unit, and columns must be at least 1. Pages count from 0 in
// the places, and flow.pages is their number, which is 1 even without verbs.
SheetFlow FlowSheet(std::span<const SheetFlowVerb> verbs, double pageHeight, int columns, double gap) {
    SheetFlow flow;
    int page = 0;
    double y = 0;  // used on the page
    for (const SheetFlowVerb& verb : verbs) {
        // Skipped at the top of a page, so that no empty page arises.
        if (verb.newPage && y > 0) ++page, y = 0;
        const double length = BalancedLength(verb.blocks, columns, gap);
        // A verb that fits on a page is never split; one that does not
        // begins on a page of its own.
        if (y > 0 && y + verb.heading + length > pageHeight) ++page, y = 0;
        flow.headings.push_back({page, 0, y});
        y += verb.heading;
        // Down to the balanced length while the verb fits, else to the page's end.
        const bool fits = y + length <= pageHeight;
        std::vector<FlowPlace>& places = flow.blocks.emplace_back();
        int column = 0;
        double top = y, used = 0, bottom = y;
        for (const double block : verb.blocks) {
            // Taken anew for each block, because top drops to 0 once the verb runs on to a page
            // without its heading.
            const double limit = fits ? length : pageHeight - top;
            // A block taller than the limit is still placed when its column is empty, so every
            // block gets a place.
            if (used > 0 && used + gap + block > limit) {
                // bottom restarts with the page, so that it measures only the page the verb ends
                // on.
                if (++column == columns) ++page, column = 0, top = 0, bottom = 0;
                used = 0;
            }
            places.push_back({page, column, top + (used > 0 ? used + gap : 0), used == 0});
            if (used > 0) used += gap;
            used += block;
            bottom = std::max(bottom, top + used);
        }
        // The next verb starts below the deepest column, not below the last one filled.
        y = bottom + gap;
    }
    flow.pages = page + 1;
    return flow;
}

}  // namespace flexin
