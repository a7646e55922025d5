#include "resource_strings.h"

#include <algorithm>
#include <iterator>

#include "cp1252.h"

namespace flexin {
namespace {

constexpr ResourceStringDef kStrings[] = {
    {65478, "_Person1S", "1. Person Singular"},
    {65479, "_Person2S", "2. Person Singular"},
    {65480, "_Person3S", "3. Person Singular"},
    {65481, "_Person1P", "1. Person Plural"},
    {65482, "_Person2P", "2. Person Plural"},
    {65483, "_Person3P", "3. Person Plural"},
    {65484, "_Masculine", "männlich"},
    {65485, "_Feminine", "weiblich"},
    {65486, "_NotStorable", "Diese Zeichen kann die Verbliste nicht speichern: %s"},
    {65487, "_ExportFailed", "Die Datei kann nicht geschrieben werden: %s"},
    {65492, "_TAFRIKA", "Afrika"},
    {65493, "_TBELGIEN", "Belgien"},
    {65494, "_TCANADA", "Kanada"},
    {65495, "_TARGOT", "Familiär"},
    {65496, "_TITLE", "Flexin"},
    {65497, "_HELPFILE", "flexinde.hlp"},
    {65498, "_NewerListShips", "Eine neuere Verbliste wird mitgeliefert; die eigene, geänderte Verbliste bleibt unverändert."},
    {65499, "_OpenOther", "Eine andere Verbliste öffnen? Nein beginnt mit der mitgelieferten Verbliste."},
    {65500, "_OpenedReadOnly", "Verbliste schreibgeschützt geöffnet, sie ist in einem anderen Fenster geöffnet"},
    {65501, "_UnsavedReadOnly", "Die Änderungen an der Verbliste können nicht gespeichert werden (%s). Trotzdem beenden?"},
    {65504, "_StatusBarText9", "Angewendete Konjugationsregel"},
    {65505, "_StatusBarText10", "Entsprechende Tabelle im Bescherelle"},
    {65506, "_AVOIR", "Konjugation mit avoir"},
    {65507, "_ETRE", "Konjugation mit être"},
    {65508, "_REFLEX", "Reflexive Konjugation"},
    {65509, "_PASSIV", "Konjugation im Passiv"},
    {65510, "_VERBTYPEN", "AEITRU"},
    {65511, "_TAVOIR", "avoir"},
    {65512, "_TETRE", "être"},
    {65513, "_TTRANS", "transitiv"},
    {65514, "_TINTRANS", "intransitiv"},
    {65515, "_TREFLEX", "reflexiv"},
    {65516, "_TIMPERS", "unpersönlich"},
    {65517, "_VerblistChanged", "Verbliste geändert, Änderungen speichern?"},
    {65518, "_SaveFailed", "Die Verbliste kann nicht gespeichert werden: %s"},
    {65519, "_DamagedKept", "Verbliste gespeichert. Die beim Laden beschädigte Originaldatei bleibt als %s erhalten."},
    {65520, "_OpenElsewhere", "Die Verbliste %s ist bereits in einem anderen Fenster geöffnet. Schreibgeschützt öffnen (Speichern nicht möglich)? Nein beendet das Programm."},
    {65521, "_ReadOnlyList", "Verbliste schreibgeschützt, Speichern nicht möglich: %s"},
    {65522, "_RestoreBackup", "Die Verbliste %s fehlt, ihre Sicherung flexin.sav ist vorhanden. Sicherung wiederherstellen?"},
    {65523, "_SLcid", "1031"},
    {65524, "_FZLENDE", "Zeilenende falsch in Zeile %ld"},
    {65525, "_NIXWORT", "Wortliste \"%s\" kann nicht geöffnet werden"},
    {65526, "_FBEUG", "Fehler in der Beugungsliste bei Zeile %ld"},
    {65527, "_RESIZEHINT", "Fenstergröße kann verändert werden, zum Beenden auf den Titel klicken"},
    {65528, "_AttributesCaption", "Verbliste bearbeiten"},
    {65529, "_AlrThere", "Verb existiert bereits in der Verbliste"},
    {65530, "_AttrChanged", "Attribute oder Verb geändert, Änderungen speichern?"},
    {65531, "_KonjugationCaption", "Konjugationen bearbeiten"},
    {65532, "_KonjChanged", "Konjugation geändert, Änderungen speichern?"},
    {65533, "_VerbErrorCaption", "Übersetzung bearbeiten"},
    {65534, "_VerbErrorNix", "Bitte ein Verb aus der Verbliste auswählen"},
    {65535, "_VerbError",
     "Das Verb im Verbfenster muss eines aus der Verbliste sein, soll das Verb aus der Liste übernommen werden?"},
};

}  // namespace

const ResourceStringDef* BuiltinStrings(std::size_t& count) {
    count = std::size(kStrings);
    return kStrings;
}

std::string StringTable::Get(std::uint16_t id) const {
    if (const auto it = overrides_.find(id); it != overrides_.end()) return it->second;
    const auto* end = std::end(kStrings);
    const auto* it = std::lower_bound(std::begin(kStrings), end, id,
                                      [](const ResourceStringDef& d, std::uint16_t v) { return d.id < v; });
    if (it == end || it->id != id) return {};
    return Utf8ToCp1252(it->text).value_or(std::string());
}

std::string FormatResource(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out.push_back(c);
            continue;
        }
        std::size_t j = i + 1;
        if (format[j] == '%') {
            out.push_back('%');
            i = j;
            continue;
        }
        if (format[j] == 'l') ++j;
        if (j >= format.size()) {
            out.push_back(c);
            continue;
        }
        const char conv = format[j];
        if (conv != 's' && conv != 'd' && conv != 'u' && conv != 'i') {
            out.push_back(c);
            continue;
        }
        i = j;
        if (next == args.end()) continue;
        const FormatArg& a = *next++;
        if (conv == 's') {
            out.append(a.isText ? a.text : std::string_view());
        } else if (conv == 'u') {
            out.append(std::to_string(static_cast<unsigned long>(a.isText ? 0 : a.number) & 0xFFFFFFFFul));
        } else {
            out.append(std::to_string(a.isText ? 0 : a.number));
        }
    }
    if (out.size() > 255) out.resize(255);
    return out;
}

}  // namespace flexin
