// The program's numbered resource strings (65470..65535). The built-in
// texts are German; a loaded language module may replace any of them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace flexin {

struct ResourceStringDef {
    std::uint16_t id;
    const char* name;  // e.g. "_NIXWORT"
    const char* text;  // built-in German text, UTF-8 in the source
};

// The ids of the built-in strings, the numbers the language modules use.
enum StringId : std::uint16_t {
    kSheetModelString = 65470,          // _SheetModel
    kSheetUnconjugatedString = 65471,   // _SheetUnconjugated
    kSheetAuxiliaryString = 65472,      // _SheetAuxiliary
    kSheetTableString = 65473,          // _SheetTable
    kSheetAnswersString = 65474,        // _SheetAnswers
    kNoAudioOutputString = 65475,       // _NoAudioOutput
    kNoFrenchVoiceString = 65476,       // _NoFrenchVoice
    kNoPronunciationString = 65477,     // _NoPronunciation
    kPerson1SString = 65478,            // _Person1S
    kPerson2SString = 65479,            // _Person2S
    kPerson3SString = 65480,            // _Person3S
    kPerson1PString = 65481,            // _Person1P
    kPerson2PString = 65482,            // _Person2P
    kPerson3PString = 65483,            // _Person3P
    kMasculineString = 65484,           // _Masculine
    kFeminineString = 65485,            // _Feminine
    kNotStorableString = 65486,         // _NotStorable
    kExportFailedString = 65487,        // _ExportFailed
    kLineCutString = 65488,             // _LineCut
    kStrayControlString = 65489,        // _StrayControl
    kRulesCutString = 65490,            // _RulesCut
    kNoVerbsString = 65491,             // _NoVerbs
    kAfricaTypeString = 65492,          // _TAFRIKA
    kBelgiumTypeString = 65493,         // _TBELGIEN
    kCanadaTypeString = 65494,          // _TCANADA
    kFamiliarTypeString = 65495,        // _TARGOT
    kTitleString = 65496,               // _TITLE
    kHelpFileString = 65497,            // _HELPFILE
    kNewerListShipsString = 65498,      // _NewerListShips
    kOpenOtherString = 65499,           // _OpenOther
    kOpenedReadOnlyString = 65500,      // _OpenedReadOnly
    kUnsavedReadOnlyString = 65501,     // _UnsavedReadOnly
    kChangedOutsideString = 65502,      // _ChangedOutside
    kStatusHint9String = 65504,         // _StatusBarText9
    kStatusHint10String = 65505,        // _StatusBarText10
    kAvoirModeString = 65506,           // _AVOIR
    kEtreModeString = 65507,            // _ETRE
    kReflexiveModeString = 65508,       // _REFLEX
    kPassiveModeString = 65509,         // _PASSIV
    kLettersString = 65510,             // _VERBTYPEN
    kAvoirTypeString = 65511,           // _TAVOIR
    kEtreTypeString = 65512,            // _TETRE
    kTransitiveTypeString = 65513,      // _TTRANS
    kIntransitiveTypeString = 65514,    // _TINTRANS
    kReflexiveTypeString = 65515,       // _TREFLEX
    kImpersonalTypeString = 65516,      // _TIMPERS
    kVerbListChangedString = 65517,     // _VerblistChanged
    kSaveFailedString = 65518,          // _SaveFailed
    kDamagedKeptString = 65519,         // _DamagedKept
    kOpenElsewhereString = 65520,       // _OpenElsewhere
    kReadOnlyString = 65521,            // _ReadOnlyList
    kRestoreBackupString = 65522,       // _RestoreBackup
    kLcidString = 65523,                // _SLcid
    kLineEndString = 65524,             // _FZLENDE
    kNoFileString = 65525,              // _NIXWORT
    kBadRuleString = 65526,             // _FBEUG
    kResizeHintString = 65527,          // _RESIZEHINT
    kAttributesCaptionString = 65528,   // _AttributesCaption
    kAlreadyListedString = 65529,       // _AlrThere
    kVerbChangedString = 65530,         // _AttrChanged
    kRuleEditorCaptionString = 65531,   // _KonjugationCaption
    kRuleChangedString = 65532,         // _KonjChanged
    kTranslationCaptionString = 65533,  // _VerbErrorCaption
    kNoEntryString = 65534,             // _VerbErrorNix
    kTakeListVerbString = 65535,        // _VerbError
};

// Every built-in string, ordered by id.
const ResourceStringDef* BuiltinStrings(std::size_t& count);

// Lookup of the active texts, Windows-1252. Strings a module does not
// define fall back to the built-in ones; an unknown id gives "".
class StringTable {
public:
    std::string Get(std::uint16_t id) const;
    void Override(std::uint16_t id, std::string cp1252Text) { overrides_[id] = std::move(cp1252Text); }
    void ClearOverrides() { overrides_.clear(); }

private:
    std::map<std::uint16_t, std::string> overrides_;
};

// Formats as the Windows wvsprintfA does for the conversions the texts use
// (%s, %ld, %d, %u, %lu, %%), cut to 255 characters.
struct FormatArg {
    FormatArg(std::string_view s) : isText(true), text(s) {}
    FormatArg(const char* s) : isText(true), text(s) {}
    FormatArg(const std::string& s) : isText(true), text(s) {}
    FormatArg(long n) : isText(false), number(n) {}
    FormatArg(int n) : isText(false), number(n) {}
    bool isText;
    std::string_view text;
    long number = 0;
};
std::string FormatResource(std::string_view format, std::initializer_list<FormatArg> args);

}  // namespace flexin
