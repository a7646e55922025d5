// What a load makes of small odd inputs, in both forms and from every kind
// of stream: the whole outcome of each, down to the points where the
// progress steps fall, so that a change to the reading shows in any of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "lexicon_test_util.h"

namespace flexin::test {
namespace {

using namespace std::string_literals;

// Logs each warning, and each progress step with the rule entries and verbs
// read by then.
struct TranscriptFeedback : LoadFeedback {
    // Keeps a reference to the lexicon that is being filled, so the lexicon must outlive the
    // feedback. Load declares it first for that reason.
    explicit TranscriptFeedback(const Lexicon& lexicon) : lexicon_(lexicon) {}
    void ShowWarning(const std::string& message) override { log.push_back(message); }
    void StepProgress() override {
        // Sizes are taken at the moment of the call, not at the end, so "step 1 0" means one
        // pattern entry stored and no verb yet. This is what ties each step to a point in the
        // reading.
        log.push_back("step " + std::to_string(lexicon_.regelliste.size()) + " " +
                      std::to_string(lexicon_.verbliste.count()));
    }
    std::vector<std::string> log;

private:
    const Lexicon& lexicon_;
};

// Hands out its bytes a few at a time and cannot seek, like a pipe; it may
// fail (throw, as a file stream does on a read error) on reaching `failAt`.
class TrickleBuffer : public std::streambuf {
public:
    explicit TrickleBuffer(std::string bytes, std::size_t failAt = std::string::npos)
        : bytes_(std::move(bytes)), failAt_(failAt) {}

protected:
    // The stream calls this when the current chunk is used up. Seeking is not overridden, so the
    // base class refuses it and the loader cannot learn the size.
    int_type underflow() override {
        // The failure is tested before the end of the data, so failAt 0 throws on the very first
        // read. next_ does not move, so reading again throws again.
        if (next_ == failAt_) throw std::runtime_error("read error");
        if (next_ >= bytes_.size()) return traits_type::eof();
        // A chunk stops short of failAt_, otherwise next_ could jump over it and the equality test
        // above would never hold. With failAt 12 the chunks are bytes 0 to 6 and 7 to 11, then the
        // throw.
        const std::size_t end = std::min({next_ + kLoad, bytes_.size(), failAt_});
        char* begin = bytes_.data() + next_;
        setg(begin, begin, bytes_.data() + end);
        // Advances past the whole chunk at once, because the get area set by setg tracks the
        // position inside it.
        next_ = end;
        // to_int_type goes through unsigned char, so a byte such as 0xFF is not mistaken for
        // eof().
        return traits_type::to_int_type(*begin);
    }

private:
    // Smaller than most lines in the cases, so that lines straddle chunks: "A aimer=lieben\r\n"
    // has 16 bytes and needs at least three.
    static constexpr std::size_t kLoad = 7;
    std::string bytes_;
    std::size_t failAt_;
    std::size_t next_ = 0;
};

// Everything a load leaves behind, flattened to strings. The defaulted comparison lets one
// EXPECT_EQ check result, entries, warnings and steps together, including their order.
struct Outcome {
    int result;
    std::vector<std::string> verbs;  // attributes, verb and "=translation" if any
    std::vector<std::string> rules;  // pattern, table number, flags and the present slots
    std::vector<std::string> log;    // warnings and progress steps in order
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Outcome. Without it a failure would print raw bytes.
void PrintTo(const Outcome& o, std::ostream* os) {
    const auto list = [os](const char* name, const std::vector<std::string>& items) {
        *os << "\n  " << name << ":";
        // The brackets make empty items and trailing blanks visible, such as the empty verb "0 ".
        for (const std::string& item : items) *os << " [" << item << "]";
    };
    *os << "result " << o.result;
    list("verbs", o.verbs);
    list("rules", o.rules);
    list("log", o.log);
}

// Runs one load into a fresh lexicon and turns the lexicon and the feedback into an Outcome. The
// three loaders below differ only in the callback that supplies the bytes.
Outcome Load(const std::function<int(Lexicon&, LoadFeedback&)>& load) {
    Lexicon lexicon;
    TranscriptFeedback feedback(lexicon);
    // The load runs inside this initializer, so the loops below see the finished lexicon.
    Outcome out{load(lexicon, feedback), {}, {}, {}};
    std::size_t longest = 0;
    for (const auto& item : lexicon.verbliste.items()) {
        // The "=" is added whenever a translation is present, even an empty one: "0 cd=" has an
        // empty translation, "0 ab" has none.
        out.verbs.push_back(std::to_string(item.wort.attributes) + " " + std::string(item.verb) +
                            (item.wort.translation ? "=" + std::string(*item.wort.translation) : ""));
        longest = std::max(longest, item.verb.size());
    }
    // maxVerbLength must be the byte length of the longest verb stored, and 0 for an empty list.
    // Checking it here covers each case of the three tests.
    EXPECT_EQ(lexicon.maxVerbLength, static_cast<std::int32_t>(longest));
    // Entries that share a rule each print it in full. The rule is dereferenced unchecked, so the
    // loader has to give every entry one.
    for (const Vgl& entry : lexicon.regelliste) {
        std::string rule =
            entry.pattern + " #" + std::to_string(entry.rule->tableNumber) + " f" + std::to_string(entry.rule->flags);
        // Absent slots are left out but the index is kept, so "42:ai" means that slot 42 holds
        // "ai".
        for (std::size_t i = 0; i < entry.rule->slots.size(); ++i)
            if (entry.rule->slots[i]) rule += " " + std::to_string(i) + ":" + *entry.rule->slots[i];
        out.rules.push_back(rule);
    }
    out.log = std::move(feedback.log);
    return out;
}

// An istringstream can seek, so the loader can find the size here. With a default-constructed
// StringTable the warnings have the German wording built by the helpers below.
Outcome LoadFromMemory(const std::string& bytes) {
    return Load([&](Lexicon& lexicon, LoadFeedback& feedback) {
        std::istringstream in(bytes);
        return LoadLexicon(lexicon, in, feedback, StringTable{});
    });
}

// Goes through the overload that takes a folder and finds flexin.dat in it. The folder outlives
// the load because dir is declared outside the callback.
Outcome LoadFromFile(const std::string& bytes) {
    TempDir dir;
    WriteBytes(dir / "flexin.dat", bytes);
    return Load([&](Lexicon& lexicon, LoadFeedback& feedback) {
        return LoadLexicon(lexicon, dir.str(), feedback, StringTable{});
    });
}

Outcome LoadTrickling(const std::string& bytes, std::size_t failAt = std::string::npos) {
    return Load([&](Lexicon& lexicon, LoadFeedback& feedback) {
        // std::istream only points to its buffer and does not own it, so the buffer is declared
        // first and destroyed last.
        TrickleBuffer buffer(bytes, failAt);
        std::istream in(&buffer);
        return LoadLexicon(lexicon, in, feedback, StringTable{});
    });
}

std::string LineEndWarning(int line) { return "Zeilenende falsch in Zeile " + std::to_string(line); }
std::string CutWarning(int line) {
    return "Zeile " + std::to_string(line) + " hat kein Zeilenende, die Datei ist abgeschnitten";
}
// A stray NUL or CR costs only the rest of its line; the part before it is still read, unlike with
// a broken line end, which stops the reading.
std::string StrayWarning(int line) { return "Steuerzeichen (NUL oder CR) mitten in Zeile " + std::to_string(line); }
std::string RulesCutWarning(int line) {
    return "Die Konjugationsregeln enden vorzeitig in Zeile " + std::to_string(line);
}

TEST(OddInput, TextForm) {
    // Lengths on both sides of the line limit. Up to 1023 bytes before the LF are accepted, and a
    // CR counts among them: 1023 bytes and LF pass, as do 1022 with CR LF, while 1023 with CR LF
    // is one too many.
    const std::string v1022(1022, 'v'), v1023(1023, 'v'), v1024(1024, 'v');
    const struct {
        const char* name;
        // Literals with a NUL inside need the s suffix, since a plain literal would end at the
        // NUL. "\0"s and "0\r\n" are joined at run time because "\00" would be read as a single
        // octal escape.
        std::string bytes;
        // The result stays 0 in all the text cases, however damaged; only the log tells of the
        // damage. Steps depend on the size: before a verb of 1022 bytes the short "ab" earns none,
        // so the log goes from "step 0 0" to "step 0 2".
        Outcome outcome;
    } cases[] = {
        {"empty file: cut before its end line", "", {0, {}, {}, {"step 0 0", RulesCutWarning(1), "step 0 0"}}},
        {"only the end line", "0\r\n", {0, {}, {}, {"step 0 0", "step 0 0"}}},
        {"only the end line, no line end", "0", {0, {}, {}, {"step 0 0", CutWarning(1), "step 0 0"}}},
        {"end line with a bare CR: the rest of it is dropped",
         "0\rab\r\ncd\r\n",
         {0, {"0 cd"}, {}, {"step 0 0", StrayWarning(1), "step 0 1", "step 0 1"}}},
        {"one empty line: a block cut short", "\r\n", {0, {}, {}, {"step 0 0", RulesCutWarning(2), "step 0 0"}}},
        {"verbs without an end line are a block cut short",
         "A aimer\r\nfinir\r\n",
         {0, {}, {}, {"step 0 0", RulesCutWarning(3), "step 0 0"}}},
        {"a block and no end line",
         Block("a", "*=er"),
         {0, {}, {"*=er #0 f1"}, {"step 0 0", "step 1 0", RulesCutWarning(12), "step 1 0"}}},
        {"a block and the end line without line end",
         Block("a", "*=er") + "0",
         {0, {}, {"*=er #0 f1"}, {"step 0 0", "step 1 0", CutWarning(12), "step 1 0"}}},
        {"a block whose last line has no line end at the end of the file",
         Block("a", "*=er").substr(0, 25) + "ai",
         {0, {}, {"*=er #0 f1 42:ai"}, {"step 0 0", RulesCutWarning(12), "step 1 0"}}},
        {"a block cut short after its header", "e\r\n", {0, {}, {}, {"step 0 0", RulesCutWarning(2), "step 0 0"}}},
        {"a header without CR is a broken line end: the rest is lost",
         "a\n*=er\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
         {0, {}, {}, {"step 0 0", LineEndWarning(1), "step 0 0", "step 0 0"}}},
        {"NUL in a pattern line ends it",
         Block("a", "*=er\0,*=ir"s) + "0\r\n",
         {0, {}, {"*=er #0 f1"}, {"step 0 0", StrayWarning(2), "step 1 0", "step 1 0"}}},
        {"NUL in a header ends it, also before the end mark",
         "\0"s + "0\r\n" + std::string(20, '\n'),
         {0, {}, {}, {"step 0 0", StrayWarning(1), LineEndWarning(1), "step 0 0", "step 0 0"}}},
        {"CR without LF in a verb line drops the rest of it",
         "0\r\nab\rcd=x\r\nef\r",
         {0, {"0 ab", "0 ef"}, {}, {"step 0 0", StrayWarning(2), "step 0 1", CutWarning(3), "step 0 2"}}},
        {"LF alone ends a verb line",
         "0\r\nab\ncd=\n\n",
         {0, {"0 ab", "0 cd=", "0 "}, {}, {"step 0 0", "step 0 1", "step 0 2", "step 0 3", "step 0 3"}}},
        {"NUL in a verb line ends it, translation and all",
         "0\r\nA ab\0=x\r\ncd=y\0z\r\n"s,
         {0, {"1 ab", "0 cd=y"}, {}, {"step 0 0", StrayWarning(2), "step 0 1", "step 0 2", "step 0 2"}}},
        {"NUL in the last line, which has no line end",
         "0\r\nab\0cd=x"s,
         {0, {"0 ab"}, {}, {"step 0 0", StrayWarning(2), CutWarning(2), "step 0 1"}}},
        {"1023 bytes and LF",
         "0\r\n" + v1023 + "\nx",
         {0, {"0 " + v1023, "0 x"}, {}, {"step 0 0", "step 0 1", CutWarning(3), "step 0 2"}}},
        {"1024 bytes and LF", "0\r\n" + v1024 + "\nx", {0, {}, {}, {"step 0 0", LineEndWarning(2), "step 0 0"}}},
        {"1023 bytes at the end of the file",
         "0\r\n" + v1023,
         {0, {"0 " + v1023}, {}, {"step 0 0", CutWarning(2), "step 0 1"}}},
        {"1024 bytes at the end of the file",
         "0\r\n" + v1024,
         {0, {}, {}, {"step 0 0", LineEndWarning(2), "step 0 0"}}},
        {"1022 bytes and CR LF after a verb",
         "0\r\nab\r\n" + v1022 + "\r\n",
         {0, {"0 ab", "0 " + v1022}, {}, {"step 0 0", "step 0 2", "step 0 2"}}},
        {"1023 bytes and CR LF after a verb",
         "0\r\nab\r\n" + v1023 + "\r\nx\r\n",
         {0, {"0 ab"}, {}, {"step 0 0", LineEndWarning(3), "step 0 1"}}},
        {"one step a record at most, however far the record goes past the threshold",
         Block("a", "*=er") + "0\r\n" + "aimer\r\n" + "aimer\r\n" + "aimer\r\n" + "x",
         {0,
          {"0 aimer", "0 aimer", "0 aimer", "0 x"},
          {"*=er #0 f1"},
          {"step 0 0", "step 1 0", "step 1 1", "step 1 2", "step 1 3", CutWarning(16), "step 1 4"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both routes must give the same outcome down to the last step, so one expected value
        // serves for memory and file.
        EXPECT_EQ(LoadFromMemory(c.bytes), c.outcome);
        EXPECT_EQ(LoadFromFile(c.bytes), c.outcome);
    }
}

TEST(OddInput, BinaryForm) {
    // Three endings of two letters each. In the cases the record starting with \xC1 turns "aim"
    // into "aimer" with the first of them, while those starting with \xC0 add no ending.
    const std::string suffixes = "erirre";
    const struct {
        const char* name;
        std::string bytes;
        // Only the lone "D" yields result 1. Input that stops after the magic or among the endings
        // gives 0 and an empty list.
        Outcome outcome;
    } cases[] = {
        {"the first letter of the magic only",
         "D",
         {1, {}, {}, {"step 0 0", "Fehler in den Konjugationsregeln bei Zeile 0"}}},
        {"the magic only", "DVRB", {0, {}, {}, {"step 0 0", "step 0 0"}}},
        {"one suffix of three", "DVRB\0er"s, {0, {}, {}, {"step 0 0", "step 0 0", "step 0 0"}}},
        {"an empty verb",
         "DVRB\0"s + suffixes + "\xC1\0\0aim\xC0\0\0"s,
         {0, {"0 aimer", "0 "}, {}, {"step 0 0", "step 0 0", "step 0 0", "step 0 0", "step 0 1", "step 0 2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadFromMemory(c.bytes), c.outcome);
        EXPECT_EQ(LoadFromFile(c.bytes), c.outcome);
    }
}

// A stream that cannot seek has no known size: every record steps. A read
// error ends the bytes like the end of the file, except that the line it
// cuts, or the next one, is reported as broken.
TEST(OddInput, Streams) {
    const std::string text = Block("a", "*=er") + "0\r\nA aimer=lieben\r\nfinir\r\nx";
    const std::size_t verbs = text.find("A aimer");
    const std::string binary = "DVRB\0erirre\xC1\0\0aim\xC0\0\0fin"s;
    const auto npos = std::string::npos;
    const struct {
        const char* name;
        std::string bytes;
        std::size_t failAt;
        Outcome outcome;
    } cases[] = {
        {"text",
         text,
         npos,
         {0,
          {"1 aimer=lieben", "0 finir", "0 x"},
          {"*=er #0 f1"},
          {"step 0 0", "step 1 0", "step 1 1", "step 1 2", CutWarning(15), "step 1 3"}}},
        {"text, failing in a verb line",
         text,
         verbs + 3,
         {0, {}, {"*=er #0 f1"}, {"step 0 0", "step 1 0", LineEndWarning(13), "step 1 0"}}},
        {"text, failing after a verb line",
         text,
         verbs + 16,
         {0, {"1 aimer=lieben"}, {"*=er #0 f1"}, {"step 0 0", "step 1 0", "step 1 1", LineEndWarning(14), "step 1 1"}}},
        {"text, failing at the start", text, 0, {0, {}, {}, {"step 0 0", LineEndWarning(1), "step 0 0"}}},
        {"text, failing in a block", text, 12, {0, {}, {}, {"step 0 0", LineEndWarning(1), "step 0 0"}}},
        {"binary",
         binary,
         npos,
         {0, {"0 aimer", "0 fin"}, {}, {"step 0 0", "step 0 0", "step 0 0", "step 0 0", "step 0 1", "step 0 2"}}},
        {"binary, failing in a verb",
         binary,
         binary.size() - 2,
         {0, {"0 aimer", "0 f"}, {}, {"step 0 0", "step 0 0", "step 0 0", "step 0 0", "step 0 1", "step 0 2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadTrickling(c.bytes, c.failAt), c.outcome);
    }
}

}  // namespace
}  // namespace flexin::test
