// The data-file linter behind `flexin-cli check`.
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "lexicon/collation.h"
#include "lexicon/vgl.h"
#include "lookup/rule_index.h"

namespace flexin::cli {
namespace {

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// What would make the matcher or the reverse lookup treat a pattern other
// than its author meant.
std::vector<std::string> PatternProblems(std::string_view p) {
    std::vector<std::string> problems;
    // Returns at once, because front() and back() below need at least one character.
    if (p.empty()) {
        problems.push_back("is empty (matches only an empty verb)");
        return problems;
    }
    if (p.front() == '=') problems.push_back("begins with \"=\"");
    const bool suffix = p.front() == '*';
    const std::size_t eq = p.find('=');
    if (suffix && eq == std::string_view::npos) problems.push_back("begins with \"*\" but has no \"=\"");
    // The search starts behind the first "=", or at the end of the pattern when there is none,
    // where it finds nothing. In "*er=x=" the first is at 3, and the search from 4 finds the one
    // at 5.
    if (p.find('=', eq == std::string_view::npos ? p.size() : eq + 1) != std::string_view::npos)
        problems.push_back("has more than one \"=\"");
    if (p.find('*', 1) != std::string_view::npos) problems.push_back("has a \"*\" after its start (matched literally)");
    int classes = 0;
    bool open = false;
    // Brackets are followed by a single open flag, not by depth. For "a[b[c]" the second "[" is
    // reported as inside a class, the "]" closes both, and the count of 2 adds "more than one
    // class" below.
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
    // Only whole patterns are meant: a suffix pattern such as "*er=" may end in "=".
    if (eq != std::string_view::npos && p.back() == '=' && !suffix)
        problems.push_back("is a whole pattern ending in \"=\" (never matches)");
    return problems;
}

// Which verbs repeat an earlier one byte for byte. Open addressing over a
// power-of-two table at most half full: a slot holds entry + 1 below the
// table's bits and the hash's bits above them, so that a verb is read only
// when those agree. A set of strings would cost a million allocations.
std::vector<bool> Duplicates(const Wortarray& verbs) {
    const auto count = static_cast<std::size_t>(verbs.count());
    std::vector<bool> out(count);
    // Room for the half-full rule: 3 verbs give 2 * 3 + 2 = 8 slots and a mask of 7, so the stored
    // numbers 1 to 3 fit below the hash bits. The free slots also guarantee that the probing below
    // ends.
    std::vector<std::uint32_t> slots(std::bit_ceil(2 * count + 2));
    const std::size_t mask = slots.size() - 1;
    const auto high = static_cast<std::uint32_t>(~mask);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view v = verbs.verb(static_cast<int>(i));
        const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(v));
        // Linear probing: starts at the hash's low bits and wraps at the table's end until it
        // meets a free slot or an equal verb.
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            std::uint32_t& slot = slots[at];
            if (slot == 0) {
                // The number is stored plus one because 0 marks a free slot; the comparison below
                // takes the one off again.
                slot = (hash & high) | static_cast<std::uint32_t>(i + 1);
                break;
            }
            // Equal high bits only make a match likely, so the bytes decide.
            if ((slot & high) == (hash & high) && verbs.verb(static_cast<int>(slot & mask) - 1) == v) {
                // A repeat is not stored itself: the slot keeps the first occurrence, and a third
                // copy is still found through it.
                out[i] = true;
                break;
            }
        }
    }
    return out;
}

bool HasClass(std::string_view pattern) { return pattern.find('[') != std::string_view::npos; }

}  // namespace

// Checks the verb list by itself first, then the patterns and their templates, and last how the
// two meet through the rule index. What is wrong goes to the findings; a rule that no listed verb
// uses is only a note.
CheckReport CheckLexicon(const Lexicon& lexicon) {
    CheckReport report;
    const Wortarray& verbs = lexicon.verbliste;
    const Vglliste& rules = lexicon.regelliste;

    const std::vector<bool> duplicate = Duplicates(verbs);
    for (int i = 0; i < verbs.count(); ++i) {
        const std::string_view v = verbs.verb(i);
        auto add = [&](const std::string& finding) {
            report.findings.push_back("verb " + std::to_string(i + 1) + " " + Quote(v) + ": " + finding);
        };
        // A duplicate is not reported as out of order as well. Order is judged against the direct
        // predecessor alone: in a, z, b, c only b is reported. Different spellings that compare
        // equal count as out of order too.
        if (duplicate[static_cast<std::size_t>(i)])
            add("duplicate");
        else if (i > 0 && CompareVerbs(verbs.verb(i - 1), v) >= 0)
            add("out of order after " + Quote(verbs.verb(i - 1)));
        if (v.empty())
            add("empty verb");
        else if (v.front() == ' ' || v.back() == ' ')
            add("leading or trailing space");
        if (v.size() > 46) add("longer than 46 bytes (the reverse lookup cannot find it)");
    }

    std::map<std::string, int> patternCount;
    for (const Vgl& e : rules) {
        for (const std::string& problem : PatternProblems(e.pattern))
            report.findings.push_back("pattern " + Quote(e.pattern) + ": " + problem);
        // Testing for exactly 2 gives one finding per pattern, however often it is repeated.
        if (++patternCount[e.pattern] == 2)
            report.findings.push_back("pattern " + Quote(e.pattern) +
                                      ": listed more than once (later entries never chosen)");
        for (std::size_t s = 0; s < e.rule->slots.size(); ++s) {
            const auto& slot = e.rule->slots[s];
            if (!slot) continue;
            const std::string where =
                "pattern " + Quote(e.pattern) + " slot " + std::to_string(s) + " " + Quote(*slot) + ": ";
            if (slot->find('*') != std::string::npos && !HasClass(e.pattern))
                report.findings.push_back(where + "\"*\" in a template of a pattern without class");
            if (slot->front() == '|' || slot->back() == '|' || slot->find("||") != std::string::npos)
                report.findings.push_back(where + "empty alternative");
        }
    }
    // The plain scan's answers, without trying every pattern on each verb.
    const RuleIndex index(rules);
    // The lexicon's text is Windows-1252, where the first letter of the second verb is the single
    // byte 0xEA. The escape ends there because "t" is no hexadecimal digit.
    for (const char* aux : {"avoir", "\xEAtre", "aller"}) {
        if (index.FirstMatch(rules, aux) < 0) report.findings.push_back(std::string("no rule conjugates ") + aux);
    }

    std::vector<bool> entryReached(rules.size());
    for (int i = 0; i < verbs.count(); ++i) {
        // The first matching entry decides, so an entry hidden behind an earlier one stays
        // unmarked even if its pattern fits.
        const int e = index.FirstMatch(rules, verbs.verb(i));
        if (e >= 0 && rules[static_cast<std::size_t>(e)].rule)
            entryReached[static_cast<std::size_t>(e)] = true;
        else
            report.findings.push_back("verb " + std::to_string(i + 1) + " " + Quote(verbs.verb(i)) +
                                      ": matches no rule");
    }
    // Entries can share one rule, so reached rules are gathered by address: a rule used through
    // one pattern counts as reached for its other patterns too.
    std::set<const Daten*> reached;
    for (std::size_t e = 0; e < rules.size(); ++e)
        if (entryReached[e]) reached.insert(rules[e].rule.get());
    std::set<const Daten*> noted;
    for (const Vgl& e : rules) {
        // The insertion happens only for unreached rules and fails the second time, so a shared
        // rule is noted once, under its first pattern in the list.
        if (reached.count(e.rule.get()) || !noted.insert(e.rule.get()).second) continue;
        report.notes.push_back("note: no verb of the list reaches the rule of pattern " + Quote(e.pattern));
    }
    return report;
}

}  // namespace flexin::cli
