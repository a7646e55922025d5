// forms: the 48 simple forms of each verb read from standard input.
#include <string>
#include <string_view>

#include "cli/commands/commands.h"
#include "cli/text_io.h"
#include "engine/compiled_rules.h"
#include "engine/conjugate.h"
#include "lexicon/cp1252.h"
#include "lexicon/pattern.h"
#include "lookup/rule_index.h"

namespace flexin::cli {

int RunForms(Invocation& call) {
    const bool showPattern = call.args().Flag("--pattern");
    const Session* session = call.Load();
    if (!session) return 1;
    // A batch of its own: the rules compiled for UTF-8 output, the index
    // of rules alone rather than the session's indices for reverse lookup.
    const Vglliste& regelliste = session->lexicon().regelliste;
    const RuleIndex rules(regelliste);
    const CompiledRules compiled(regelliste, CompiledRules::Encoding::kUtf8);
    Answers output(call.out(), call.args().Flag("--line-buffered"));
    std::string& buffer = output.text();
    Daten table;
    InputLines input(call.in());
    while (const auto line = input.Next()) {
        const std::string_view verb = *line;
        MatchResult match;
        const int e = rules.FirstMatch(regelliste, verb, match);
        const Vgl* entry = e >= 0 ? &regelliste[static_cast<std::size_t>(e)] : nullptr;
        AppendCp1252AsUtf8(buffer, verb);
        if (entry && entry->rule) {
            if (showPattern) {
                buffer.push_back('\t');
                AppendCp1252AsUtf8(buffer, entry->pattern);
            }
            compiled.AppendForms(buffer, verb, *entry->rule, match, '\t');
        } else {
            // No rule found this way: the full scan also skips entries
            // that carry no rule.
            Conjugate(table, verb, regelliste);
            if (showPattern) {
                buffer.push_back('\t');
                AppendCp1252AsUtf8(buffer, table.pattern.value_or("?"));
            }
            for (const auto& slot : table.slots) {
                buffer.push_back('\t');
                if (slot) AppendCp1252AsUtf8(buffer, *slot);
            }
        }
        buffer.push_back('\n');
        output.LineDone(input);
    }
    output.Flush();
    input.Finish();
    return 0;
}

}  // namespace flexin::cli
