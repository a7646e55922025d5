// The data-file linter behind `flexin-cli check`.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "lexicon/collation.h"
#include "lexicon/vgl.h"

namespace flexin::cli {
namespace {

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// What would make the matcher or the reverse lookup treat a pattern other
// than its author meant.
std::vector<std::string> PatternProblems(std::string_view p) {
    // The problems are phrases without a subject; CheckLexicon puts the quoted pattern in front of
    // each.
    std::vector<std::string> problems;
    // Leaving early here is what lets the checks below call front() and back(), which need at
    // least one character.
    if (p.empty()) {
        problems.push_back("is empty (matches only an empty verb)");
        return problems;
    }
    if (p.front() == '=') problems.push_back("begins with \"=\"");
    const bool suffix = p.front() == '*';
    const std::size_t eq = p.find('=');
    if (suffix && eq == std::string_view::npos) problems.push_back("begins with \"*\" but has no \"=\"");
    // Without any "=" the search starts at the end of the pattern and finds nothing, so only a
    // second "=" is reported.
    if (p.find('=', eq == std::string_view::npos ? p.size() : eq + 1) != std::string_view::npos)
        problems.push_back("has more than one \"=\"");
    if (p.find('*', 1) != std::string_view::npos) problems.push_back("has a \"*\" after its start (matched literally)");
    int classes = 0;
    bool open = false;
    // An inner "[" is reported but still counted, and the next "]" closes both: "[ab[c]" yields
    // the nested-class problem and, with classes at 2, the one about more than one class, but not
    // the unclosed one.
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '[') {
            if (open) problems.push_back("has a \"[\" inside a class");
            open = true;
            ++classes;
            if (eq != std::string_view::npos && i < eq)
                problems.push_back("has a class before \"=\" (the reverse lookup takes it literally)");
        } else if (p[i] == ']') {
            if (!open) problems.push_back("has a \"]\" without \"[\"");
            open = false;
        }
    }
    if (open) problems.push_back("has an unclosed \"[\"");
    if (classes > 1) problems.push_back("has more than one class");
    // A leading "*" exempts the pattern: "er=" is reported, "*er=" is not.
    if (eq != std::string_view::npos && p.back() == '=' && !suffix)
        problems.push_back("is a whole pattern ending in \"=\" (never matches)");
    return problems;
}

bool HasClass(std::string_view pattern) { return pattern.find('[') != std::string_view::npos; }

}  // namespace

CheckReport CheckLexicon(const Lexicon& lexicon) {
    CheckReport report;
    const Wortarray& verbs = lexicon.verbliste;
    const Vglliste& rules = lexicon.regelliste;

    // Holds the verbs seen so far, so that a repeat is found even when other verbs stand between.
    // A repeat is reported as a duplicate only: for a, c, b, c the b is out of order and the
    // second c is just a duplicate.
    std::set<std::string> seen;
    for (int i = 0; i < verbs.count(); ++i) {
        const std::string& v = verbs.verb(i);
        const std::string where = "verb " + std::to_string(i + 1) + " " + Quote(v) + ": ";
        if (!seen.insert(v).second) report.findings.push_back(where + "duplicate");
        else if (i > 0 && CompareVerbs(verbs.verb(i - 1), v) >= 0)
            report.findings.push_back(where + "out of order after " + Quote(verbs.verb(i - 1)));
        // The empty case comes first because front() and back() in the other branch need a
        // character.
        if (v.empty()) report.findings.push_back(where + "empty verb");
        else if (v.front() == ' ' || v.back() == ' ') report.findings.push_back(where + "leading or trailing space");
        if (v.size() > 46) report.findings.push_back(where + "longer than 46 bytes (the reverse lookup cannot find it)");
    }

    std::map<std::string, int> patternCount;
    for (const Vgl& e : rules) {
        for (const std::string& problem : PatternProblems(e.pattern))
            report.findings.push_back("pattern " + Quote(e.pattern) + ": " + problem);
        // Testing for exactly 2 gives one finding per pattern, however many copies follow.
        if (++patternCount[e.pattern] == 2)
            report.findings.push_back("pattern " + Quote(e.pattern) + ": listed more than once (later entries never chosen)");
        for (std::size_t s = 0; s < e.rule->slots.size(); ++s) {
            const auto& slot = e.rule->slots[s];
            if (!slot) continue;
            const std::string where =
                "pattern " + Quote(e.pattern) + " slot " + std::to_string(s) + " " + Quote(*slot) + ": ";
            if (slot->find('*') != std::string::npos && !HasClass(e.pattern))
                report.findings.push_back(where + "\"*\" in a template of a pattern without class");
            // A bar at either end or two in a row leaves an alternative without text: "a|" and
            // "a||b" are both reported, once per slot.
            if (slot->front() == '|' || slot->back() == '|' || slot->find("||") != std::string::npos)
                report.findings.push_back(where + "empty alternative");
        }
    }
    // The lexicon is in Windows-1252, where ê is the single byte EA.
    for (const char* aux : {"avoir", "\xEAtre", "aller"}) {
        if (!FirstMatchingEntry(rules, aux)) report.findings.push_back(std::string("no rule conjugates ") + aux);
    }

    // Rules are compared by address because several patterns can share one. Reaching a rule
    // through one pattern clears it for the others too.
    std::set<const Daten*> reached;
    for (int i = 0; i < verbs.count(); ++i) {
        const auto e = FirstMatchingEntry(rules, verbs.verb(i));
        const Daten* rule = e ? rules[*e].rule.get() : nullptr;
        if (rule) reached.insert(rule);
        else report.findings.push_back("verb " + std::to_string(i + 1) + " " + Quote(verbs.verb(i)) + ": matches no rule");
    }
    std::set<const Daten*> noted;
    for (const Vgl& e : rules) {
        // The insert runs only for unreached rules and fails on the second pattern of the same
        // rule, so a shared rule gets one note, under its first pattern.
        if (reached.count(e.rule.get()) || !noted.insert(e.rule.get()).second) continue;
        report.notes.push_back("note: no verb of the list reaches the rule of pattern " + Quote(e.pattern));
    }
    return report;
}

}  // namespace flexin::cli
