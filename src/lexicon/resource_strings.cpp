/*
 * Holds the program's built-in messages and fills values into them. StringTable::Get looks an id
 * up, first among the overrides and then in the built-in table, and hands the built-in text on in
 * Windows-1252. FormatResource then replaces the placeholders of such a text with its arguments,
 * in the order given. It checks each placeholder against the argument's type, so a text that does
 * not fit its arguments gives an odd message but reads no argument that is not there.
 */
#include "resource_strings.h"

#include <algorithm>
#include <iterator>

#include "cp1252.h"

namespace flexin {
namespace {

// clang-format off
constexpr ResourceStringDef kStrings[] = {
    {kSheetModelString, "_SheetModel", "konjugiert wie %s"},
    {kSheetUnconjugatedString, "_SheetUnconjugated", "Diese Verben konjugiert keine Regel, das Arbeitsblatt lässt sie aus: %s"},
    {kSheetAuxiliaryString, "_SheetAuxiliary", "Hilfsverb: %s"},
    {kSheetTableString, "_SheetTable", "Tabelle %s"},
    {kSheetAnswersString, "_SheetAnswers", "Lösungen"},
    {kNoAudioOutputString, "_NoAudioOutput", "Anhören nicht möglich: kein Audioausgang gefunden"},
    {kNoFrenchVoiceString, "_NoFrenchVoice", "Keine Aussprache: espeak-ng oder seine französische Stimme fehlt (Paket espeak-ng-data)"},
    {kNoPronunciationString, "_NoPronunciation", "Keine Aussprache: dieses Flexin ist ohne espeak-ng gebaut"},
    {kPerson1SString, "_Person1S", "1. Person Singular"},
    {kPerson2SString, "_Person2S", "2. Person Singular"},
    {kPerson3SString, "_Person3S", "3. Person Singular"},
    {kPerson1PString, "_Person1P", "1. Person Plural"},
    {kPerson2PString, "_Person2P", "2. Person Plural"},
    {kPerson3PString, "_Person3P", "3. Person Plural"},
    {kMasculineString, "_Masculine", "männlich"},
    {kFeminineString, "_Feminine", "weiblich"},
    {kNotStorableString, "_NotStorable", "Diese Zeichen kann die Verbliste nicht speichern: %s"},
    {kExportFailedString, "_ExportFailed", "Die Datei kann nicht geschrieben werden: %s"},
    {kLineCutString, "_LineCut", "Zeile %ld hat kein Zeilenende, die Datei ist abgeschnitten"},
    {kStrayControlString, "_StrayControl", "Steuerzeichen (NUL oder CR) mitten in Zeile %ld"},
    {kRulesCutString, "_RulesCut", "Die Konjugationsregeln enden vorzeitig in Zeile %ld"},
    {kNoVerbsString, "_NoVerbs", "Auf die Konjugationsregeln folgt kein Verb (Zeile %ld)"},
    {kAfricaTypeString, "_TAFRIKA", "Afrika"},
    {kBelgiumTypeString, "_TBELGIEN", "Belgien"},
    {kCanadaTypeString, "_TCANADA", "Kanada"},
    {kFamiliarTypeString, "_TARGOT", "Familiär"},
    {kTitleString, "_TITLE", "Flexin"},
    {kHelpFileString, "_HELPFILE", "flexinde.hlp"},
    {kNewerListShipsString, "_NewerListShips", "Eine neuere Verbliste wird mitgeliefert; die eigene, geänderte Verbliste bleibt unverändert."},
    {kOpenOtherString, "_OpenOther", "Eine andere Verbliste öffnen? „Nein“ beginnt mit der mitgelieferten Verbliste."},
    {kOpenedReadOnlyString, "_OpenedReadOnly", "Verbliste schreibgeschützt geöffnet, sie ist in einem anderen Fenster geöffnet"},
    {kUnsavedReadOnlyString, "_UnsavedReadOnly", "Die Änderungen an der Verbliste können nicht gespeichert werden (%s). Trotzdem beenden?"},
    {kChangedOutsideString, "_ChangedOutside", "Die Verbliste %s wurde seit dem letzten Speichern außerhalb von Flexin geändert."},
    {kStatusHint9String, "_StatusBarText9", "Angewendete Konjugationsregel"},
    {kStatusHint10String, "_StatusBarText10", "Entsprechende Tabelle im Bescherelle"},
    {kAvoirModeString, "_AVOIR", "Konjugation mit avoir"},
    {kEtreModeString, "_ETRE", "Konjugation mit être"},
    {kReflexiveModeString, "_REFLEX", "Reflexive Konjugation"},
    {kPassiveModeString, "_PASSIV", "Konjugation im Passiv"},
    {kLettersString, "_VERBTYPEN", "AEITRU"},
    {kAvoirTypeString, "_TAVOIR", "avoir"},
    {kEtreTypeString, "_TETRE", "être"},
    {kTransitiveTypeString, "_TTRANS", "transitiv"},
    {kIntransitiveTypeString, "_TINTRANS", "intransitiv"},
    {kReflexiveTypeString, "_TREFLEX", "reflexiv"},
    {kImpersonalTypeString, "_TIMPERS", "unpersönlich"},
    {kVerbListChangedString, "_VerblistChanged", "Verbliste geändert, Änderungen speichern?"},
    {kSaveFailedString, "_SaveFailed", "Die Verbliste kann nicht gespeichert werden: %s"},
    {kDamagedKeptString, "_DamagedKept", "Verbliste gespeichert. Die beim Laden beschädigte Originaldatei bleibt als %s erhalten."},
    {kOpenElsewhereString, "_OpenElsewhere", "Die Verbliste %s ist bereits in einem anderen Fenster geöffnet. Schreibgeschützt öffnen (Speichern nicht möglich) oder beenden?"},
    {kReadOnlyString, "_ReadOnlyList", "Verbliste schreibgeschützt, Speichern nicht möglich: %s"},
    {kRestoreBackupString, "_RestoreBackup", "Die Verbliste %s fehlt, ihre Sicherung flexin.sav ist vorhanden. Sicherung wiederherstellen?"},
    {kLcidString, "_SLcid", "1031"},
    {kLineEndString, "_FZLENDE", "Zeilenende falsch in Zeile %ld"},
    {kNoFileString, "_NIXWORT", "Verbliste „%s“ kann nicht geöffnet werden"},
    {kBadRuleString, "_FBEUG", "Fehler in den Konjugationsregeln bei Zeile %ld"},
    {kResizeHintString, "_RESIZEHINT", "Fenstergröße kann verändert werden, zum Beenden auf den Titel klicken"},
    {kAttributesCaptionString, "_AttributesCaption", "Verbliste bearbeiten"},
    {kAlreadyListedString, "_AlrThere", "Verb existiert bereits in der Verbliste"},
    {kVerbChangedString, "_AttrChanged", "Attribute oder Verb geändert, Änderungen speichern?"},
    {kRuleEditorCaptionString, "_KonjugationCaption", "Konjugationen bearbeiten"},
    {kRuleChangedString, "_KonjChanged", "Konjugation geändert, Änderungen speichern?"},
    {kTranslationCaptionString, "_VerbErrorCaption", "Übersetzung bearbeiten"},
    {kNoEntryString, "_VerbErrorNix", "Bitte ein Verb aus der Verbliste auswählen"},
    {kTakeListVerbString, "_VerbError",
     "Das Verb im Verbfenster muss eines aus der Verbliste sein, soll das Verb aus der Liste übernommen werden?"},
};
// clang-format on

}  // namespace

// Gives out the table itself, not a copy: the pointer stays valid as long as the program runs, and
// `count` receives the number of entries.
const ResourceStringDef* BuiltinStrings(std::size_t& count) {
    count = std::size(kStrings);
    return kStrings;
}

// An unknown id and a built-in text that cannot be converted both give an empty string, so a
// caller cannot tell the two apart.
std::string StringTable::Get(std::uint16_t id) const {
    // An override is returned as it is stored, without the conversion that the built-in texts go
    // through; it has to be in Windows-1252 already.
    if (const auto it = overrides_.find(id); it != overrides_.end()) return it->second;
    const auto* end = std::end(kStrings);
    // The binary search needs kStrings in ascending order of id. A new entry must go where its id
    // belongs, not beside related texts; out of order, it or its neighbours may not be found.
    const auto* it = std::lower_bound(std::begin(kStrings), end, id,
                                      [](const ResourceStringDef& d, std::uint16_t v) { return d.id < v; });
    if (it == end || it->id != id) return {};
    return Utf8ToCp1252(it->text).value_or(std::string());
}

// Understands %s, %d, %i and %u, the last three also with an "l", and "%%" for a percent sign.
// "Zeile %ld" with the number 12 becomes "Zeile 12". Widths and precisions are not supported and
// stay in the text as written. Arguments left over are ignored.
std::string FormatResource(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A percent sign at the very end has no conversion after it and is kept, so "100%" comes
        // out unchanged.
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
        // The "l" is only skipped: numbers are held in one type, so "%ld" and "%d" print the same.
        if (format[j] == 'l') ++j;
        if (j >= format.size()) {
            out.push_back(c);
            continue;
        }
        const char conv = format[j];
        // For an unknown conversion only the percent sign is written here. As i has not moved, the
        // loop copies the characters after it next, and "%x" stays "%x".
        if (conv != 's' && conv != 'd' && conv != 'u' && conv != 'i') {
            out.push_back(c);
            continue;
        }
        // From here on the placeholder counts as read: the loop goes on behind its conversion
        // letter, whether or not an argument is left.
        i = j;
        // A placeholder without an argument disappears from the message.
        if (next == args.end()) continue;
        const FormatArg& a = *next++;
        if (conv == 's') {
            // A number given for %s adds nothing, while a text given for a numeric placeholder
            // prints as 0. Either way the argument is used up, so the later ones keep their
            // places.
            out.append(a.isText ? a.text : std::string_view());
        } else if (conv == 'u') {
            // The mask keeps 32 bits even where long is wider: -1 prints as 4294967295 on every
            // platform.
            out.append(std::to_string(static_cast<unsigned long>(a.isText ? 0 : a.number) & 0xFFFFFFFFul));
        } else {
            out.append(std::to_string(a.isText ? 0 : a.number));
        }
    }
    // The limit holds for the finished message, so a long path can push out the words after it. In
    // Windows-1252 a character is one byte, and the cut cannot split one.
    if (out.size() > 255) out.resize(255);
    return out;
}

}  // namespace flexin
