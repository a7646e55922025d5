// A small lexicon of real French rules and verbs for the engine tests,
// written in UTF-8 and loaded as a data file would be.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "lexicon/cp1252.h"
#include "lexicon/loader.h"
#include "support/french_rules.h"
#include "support/load_feedback.h"

namespace flexin::test {

// Rule blocks: header, patterns, nine affix lines; then the verb list.
inline const std::string kFixture = R"(a
=avoir
ayant,eu,eue
ai,as,a,avons,avez,ont
avais,avais,avait,avions,aviez,avaient
eus,eus,eut,eûmes,eûtes,eurent
aurai,auras,aura,aurons,aurez,auront
aie,aies,ait,ayons,ayez,aient
eusse,eusses,eût,eussions,eussiez,eussent
aie,ayons,ayez
aurais,aurais,aurait,aurions,auriez,auraient
a
=être
étant,été,-
suis,es,est,sommes,êtes,sont
étais,étais,était,étions,étiez,étaient
fus,fus,fut,fûmes,fûtes,furent
serai,seras,sera,serons,serez,seront
sois,sois,soit,soyons,soyez,soient
fusse,fusses,fût,fussions,fussiez,fussent
sois,soyons,soyez
serais,serais,serait,serions,seriez,seraient
e
=aller
allant,allé,allée
vais,vas,va,allons,allez,vont
allais,allais,allait,allions,alliez,allaient
allai,allas,alla,allâmes,allâtes,allèrent
irai,iras,ira,irons,irez,iront
aille,ailles,aille,allions,alliez,aillent
allasse,allasses,allât,allassions,allassiez,allassent
va,allons,allez
irais,irais,irait,irions,iriez,iraient
6a
*=er
)" + std::string(kErEndings) + R"(16a
*e[lt]=er
ant,é,ée
*e,*es,*e,ons,ez,*ent
ais,ais,ait,ions,iez,aient
ai,as,a,âmes,âtes,èrent
*erai,*eras,*era,*erons,*erez,*eront
*e,*es,*e,ions,iez,*ent
asse,asses,ât,assions,assiez,assent
*e,ons,ez
*erais,*erais,*erait,*erions,*eriez,*eraient
a
*=yer
yant,yé,yée
ie|ye,ies|yes,ie|ye,yons,yez,ient|yent
yais,yais,yait,yions,yiez,yaient
yai,yas,ya,yâmes,yâtes,yèrent
ierai|yerai,ieras|yeras,iera|yera,ierons|yerons,ierez|yerez,ieront|yeront
ie|ye,ies|yes,ie|ye,yions,yiez,ient|yent
yasse,yasses,yât,yassions,yassiez,yassent
ie|ye,yons,yez
ierais|yerais,ierais|yerais,ierait|yerait,ierions|yerions,ieriez|yeriez,ieraient|yeraient
e
*=enir
enant,enu,enue
iens,iens,ient,enons,enez,iennent
enais,enais,enait,enions,eniez,enaient
ins,ins,int,înmes,întes,inrent
iendrai,iendras,iendra,iendrons,iendrez,iendront
ienne,iennes,ienne,enions,eniez,iennent
insse,insses,înt,inssions,inssiez,inssent
iens,enons,enez
iendrais,iendrais,iendrait,iendrions,iendriez,iendraient
3e
ass=eoir
eyant,is,ise
ieds,ieds,ied,eyons,eyez,eyent
eyais,eyais,eyait,eyions,eyiez,eyaient
is,is,it,îmes,îtes,irent
iérai,iéras,iéra,iérons,iérez,iéront
eye,eyes,eye,eyions,eyiez,eyent
isse,isses,ît,issions,issiez,issent
ieds,eyons,eyez
iérais,iérais,iérait,iérions,iériez,iéraient
19a
ha=ïr
ïssant,ï,ïe
is,is,it,ïssons,ïssez,ïssent
ïssais,ïssais,ïssait,ïssions,ïssiez,ïssaient
ïs,ïs,ït,ïmes,ïtes,ïrent
ïrai,ïras,ïra,ïrons,ïrez,ïront
ïsse,ïsses,ïsse,ïssions,ïssiez,ïssent
ïsse,ïsses,ït,ïssions,ïssiez,ïssent
is,ïssons,ïssez
ïrais,ïrais,ïrait,ïrions,ïriez,ïraient
a
pl=euvoir
euvant,u,
,,eut,,,euvent
,,euvait,,,euvaient
,,ut,,,urent
,,euvra,,,euvront
,,euve,,,euvent
,,ût,,,ussent

,,euvrait,,,euvraient
ae
mont=er
)" + std::string(kErEndings) + R"(7
ch=oir
,u,ue
ois,ois,oit,,,oient
,,,,,
,,ut,,,urent
oirai,oiras,oira,oirons,oirez,oiront
,,oie,,,
,,ût,,,
,,
oirais,oirais,oirait,oirions,oiriez,oiraient
a
g=ésir
isant,,
is,is,ît,isons,isez,isent
isais,isais,isait,isions,isiez,isaient






0
AT aimer=lieben
EI aller=gehen
ATP appeler=rufen
P asseoir
AT avoir=haben
I choir
AITH haïr=hassen
AIT habiter=wohnen
AI gésir
ATP laver=waschen
T parler=sprechen
AIM2 pleuvoir=regnen
EI venir=kommen
)";

// The value() call throws when the text has no Windows-1252 form, so a mistyped literal ends the
// test instead of being compared as something else.
inline std::string U(std::string_view utf8) { return Utf8ToCp1252(utf8).value(); }
inline std::string Utf8(std::string_view cp1252) { return Cp1252ToUtf8(cp1252); }

// The fixture as a data file: Windows-1252 with CR LF.
inline Lexicon LoadFixtureLexicon(std::string_view utf8 = kFixture) {
    // Conversion comes first, then a CR goes before every LF. The text passed in must therefore
    // use bare LF: one that already had CR LF would end up with two CRs.
    std::string bytes;
    for (char c : U(utf8)) {
        if (c == '\n') bytes += '\r';
        bytes += c;
    }
    Lexicon lexicon;
    std::istringstream in(bytes);
    RecordingFeedback feedback;
    LoadLexicon(lexicon, in, feedback, StringTable{});
    // A non-fatal check, because the fatal gtest assertions need a function returning void. With a
    // warning the test fails but still runs on the lexicon as far as it was loaded.
    EXPECT_TRUE(feedback.warnings.empty()) << "fixture warning";
    return lexicon;
}

// Lines of a composed window, UTF-8.
inline std::vector<std::string> Lines(const Engine& engine, int tag) {
    // Splits at CR LF and keeps empty lines, so a line's index is its place in the window.
    // "a\r\n\r\nb" gives "a", "" and "b"; an empty window gives one empty line, not an empty list.
    std::vector<std::string> out;
    const std::string& text = engine.window(tag).text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        // On the last line end is npos and the difference is huge; substr cuts it down to what is
        // left of the text.
        out.push_back(Utf8(text.substr(start, end - start)));
        if (end == std::string::npos) return out;
        start = end + 2;
    }
}

// Turns a window's name into its index in kTenseWindows, which is the tag that engine.window()
// takes.
inline int Tag(std::string_view name) {
    for (int i = 0; i < kTenseWindowCount; ++i)
        if (name == kTenseWindows[static_cast<std::size_t>(i)].name) return i;
    // The failure is recorded without leaving the test, and 0 is returned so that the caller still
    // has a valid index.
    ADD_FAILURE() << "no window " << name;
    return 0;
}

// An engine over the fixture with its auxiliaries prepared.
class EngineTest : public ::testing::Test {
protected:
    // PrepareAuxiliaries runs before a verb is shown; tests that build their own engine make the
    // same call first.
    EngineTest() : lexicon_(LoadFixtureLexicon()), engine_(lexicon_, StringTable{}) { engine_.PrepareAuxiliaries(); }

    // The list entry of `verb` (UTF-8), which must exist; valid until the
    // next call.
    const Wortarray::Item* Entry(std::string_view verb) const {
        // The list holds Windows-1252, so the name is converted before the byte comparison. Letter
        // case and accents must match exactly.
        const std::string v = U(verb);
        // Cleared first, so that a failed lookup does not leave the previous verb's entry behind.
        // On a match the item is copied into entry_, and the pointer returned leads there, not to
        // the loop's variable.
        entry_.reset();
        for (const auto& item : lexicon_.verbliste.items())
            if (item.verb == v) return &entry_.emplace(item);
        ADD_FAILURE() << "no entry " << verb;
        return nullptr;
    }
    // Shows `verb` as if selected in the list (or typed, with selected false).
    void Show(std::string_view verb, bool selected = true) {
        // If a verb meant to be selected is not in the list, Entry fails the test and the null it
        // returns shows the verb as typed text.
        engine_.ShowVerb(U(verb), selected ? Entry(verb) : nullptr);
    }
    std::string Line(std::string_view window, int line) const {
        const auto lines = Lines(engine_, Tag(window));
        return static_cast<std::size_t>(line) < lines.size() ? lines[static_cast<std::size_t>(line)] : "<none>";
    }

    // Must stay above engine_, which is constructed from it: members are built in the order of
    // declaration and destroyed in reverse.
    Lexicon lexicon_;
    Engine engine_;
    // What Entry gave last: list entries are read in place.
    mutable std::optional<Wortarray::Item> entry_;
};

}  // namespace flexin::test
