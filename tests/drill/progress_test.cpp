// The learner's progress: the SQLite store under kills and two writers,
// and the drill's schedule over it, day by day on an injected clock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "drill/drill_conjugation.h"
#include "drill/drill_run.h"
#include "drill/progress_store.h"
#include "lexicon/cp1252.h"
#include "lexicon/loader.h"
#include "support/files.h"
#include "support/shipped_data.h"
#include "support/temp_dir.h"

namespace flexin {

void PrintTo(const DueCount& due, std::ostream* out) { *out << due.items << " on day " << due.day; }
void PrintTo(const ItemProgress& progress, std::ostream* out) {
    *out << "box " << progress.box << " due " << progress.due;
}

namespace {

std::string Cp(const char* utf8) { return *Utf8ToCp1252(utf8); }

DrillItem Numbered(int i) { return {"verb" + std::to_string(i), Mode::Avoir, 0, 0}; }

// What SQLite itself says of the file.
std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string out = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (sqlite3_step(check) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return out;
}

TEST(ProgressStore, KeepsItemsAcrossReopeningAndFollowsVerbEdits) {
    test::TempDir dir;
    const auto file = dir / "drill" / "progress.sqlite";
    const DrillItem etre{Cp("être"), Mode::Avoir, 0, 4};
    const DrillItem appeler{"appeler", Mode::Avoir, 5, 3};
    const DrillItem appelerReflexive{"appeler", Mode::Reflexive, 5, 3};
    {
        ProgressStore store(file);
        EXPECT_EQ(store.Record(etre, Outcome::Promote, 100), (ItemProgress{2, 103}));
        EXPECT_EQ(store.Record(etre, Outcome::Promote, 103), (ItemProgress{3, 110}));
        EXPECT_EQ(store.Record(appeler, Outcome::Demote, 100), (ItemProgress{1, 101}));
        EXPECT_EQ(store.Record(appelerReflexive, Outcome::Promote, 100), (ItemProgress{2, 103}));
    }
    ProgressStore store(file);
    EXPECT_EQ(store.Items(),
              (std::map<DrillItem, ItemProgress>{{etre, {3, 110}}, {appeler, {1, 101}}, {appelerReflexive, {2, 103}}}));

    store.RenameVerb("appeler", "rappeler");
    EXPECT_FALSE(store.Find(appeler));
    EXPECT_EQ(store.Find({"rappeler", Mode::Avoir, 5, 3}), (ItemProgress{1, 101}));
    EXPECT_EQ(store.Find({"rappeler", Mode::Reflexive, 5, 3}), (ItemProgress{2, 103}));
    store.DeleteVerb("rappeler");
    EXPECT_EQ(store.Items(), (std::map<DrillItem, ItemProgress>{{etre, {3, 110}}}));
    EXPECT_EQ(IntegrityCheck(file), "ok");
}

// The verb editors change the learner's file whether or not the drill has
// it open, and make none where the learner never drilled.
TEST(ProgressStore, VerbEditsFollowIntoAnExistingFileOnly) {
    test::TempDir dir;
    const auto file = dir / "progress.sqlite";
    const DrillItem appeler{"appeler", Mode::Avoir, 5, 3};
    const DrillItem appelerReflexive{"appeler", Mode::Reflexive, 5, 3};
    const DrillItem etre{Cp("être"), Mode::Avoir, 0, 4};
    ProgressStore drill(file);  // the dialog's, open throughout
    drill.Record(appeler, Outcome::Demote, 100);
    drill.Record(appelerReflexive, Outcome::Promote, 100);
    drill.Record(etre, Outcome::Promote, 100);

    RenameVerbProgress(file, "appeler", Cp("épeler"));
    EXPECT_EQ(drill.Items(), (std::map<DrillItem, ItemProgress>{{{Cp("épeler"), Mode::Avoir, 5, 3}, {1, 101}},
                                                                {{Cp("épeler"), Mode::Reflexive, 5, 3}, {2, 103}},
                                                                {etre, {2, 103}}}));
    DeleteVerbProgress(file, Cp("épeler"));
    EXPECT_EQ(drill.Items(), (std::map<DrillItem, ItemProgress>{{etre, {2, 103}}}));
    EXPECT_EQ(IntegrityCheck(file), "ok");

    for (const auto& missing : {dir / "none.sqlite", dir / "no-folder" / "progress.sqlite"}) {
        RenameVerbProgress(missing, Cp("être"), "naître");
        DeleteVerbProgress(missing, Cp("être"));
        EXPECT_FALSE(std::filesystem::exists(missing)) << missing;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "no-folder"));
}

// A store that cannot be changed says so, for the editor to note; it is
// left as it was.
TEST(ProgressStore, VerbEditsOnAFailingStoreThrow) {
    test::TempDir dir;
    const auto damaged = dir / "damaged.sqlite";
    test::WriteBytes(damaged, std::string(4096, 'x'));
    EXPECT_THROW(RenameVerbProgress(damaged, "appeler", "rappeler"), ProgressStoreError);
    EXPECT_EQ(test::ReadBytes(damaged), std::string(4096, 'x'));

    // Another window's write transaction that does not end.
    const auto locked = dir / "locked.sqlite";
    const DrillItem appeler{"appeler", Mode::Avoir, 5, 3};
    ProgressStore(locked).Record(appeler, Outcome::Promote, 100);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(locked.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_THROW(DeleteVerbProgress(locked, "appeler"), ProgressStoreError);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(ProgressStore(locked).Find(appeler), (ItemProgress{2, 103}));
}

TEST(ProgressStore, TwoWritersLoseNoAnswer) {
    test::TempDir dir;
    const auto file = dir / "progress.sqlite";
    ProgressStore first(file), second(file);
    // Each answer builds on the other window's last one.
    const DrillItem shared = Numbered(0);
    EXPECT_EQ(first.Record(shared, Outcome::Promote, 10).box, 2);
    EXPECT_EQ(second.Record(shared, Outcome::Promote, 10).box, 3);
    EXPECT_EQ(first.Record(shared, Outcome::Promote, 10).box, 4);
    EXPECT_EQ(second.Find(shared), (ItemProgress{4, 24}));

    // At the same time, each on items of its own and on one they share.
    constexpr int kAnswers = 150;
    auto drill = [](ProgressStore& store, int from) {
        for (int i = from; i < from + kAnswers; ++i) {
            store.Record(Numbered(i), Outcome::Promote, 10);
            store.Record(Numbered(0), Outcome::Demote, 10);
        }
    };
    std::thread one(drill, std::ref(first), 1);
    std::thread other(drill, std::ref(second), 1 + kAnswers);
    one.join();
    other.join();
    const auto items = first.Items();
    EXPECT_EQ(items.size(), 1u + 2 * kAnswers);
    for (int i = 1; i <= 2 * kAnswers; ++i) EXPECT_EQ(items.at(Numbered(i)), (ItemProgress{2, 13})) << i;
}

TEST(ProgressStore, StaysWholeWhenTheWriterIsKilled) {
    test::TempDir dir;
    const auto file = dir / "progress.sqlite";
    std::mt19937 random(20270104);
    int committed = 0;  // answers a writer said were stored, over all kills
    for (int kill = 0; kill < 10; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Records answers as fast as it can, telling each one once committed.
            close(pipeEnds[0]);
            ProgressStore store(file);
            for (int i = committed;; ++i) {
                store.Record(Numbered(i), Outcome::Promote, i);
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
        }
        close(pipeEnds[1]);
        // Killed after a random number of answers, most likely within the next one.
        const int before = std::uniform_int_distribution(1, 500)(random);
        int told = 0;
        for (int got = 0, i; got < before && read(pipeEnds[0], &i, sizeof i) == sizeof i; ++got) told = i + 1;
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed on its own";
        for (int i; read(pipeEnds[0], &i, sizeof i) == sizeof i;) told = i + 1;
        close(pipeEnds[0]);
        ASSERT_GT(told, committed);
        committed = told;

        ASSERT_EQ(IntegrityCheck(file), "ok") << "after kill " << kill;
        ProgressStore store(file);
        const auto items = store.Items();
        // Every answer told is there; one more may have been committed untold.
        EXPECT_GE(items.size(), static_cast<std::size_t>(committed));
        EXPECT_LE(items.size(), static_cast<std::size_t>(committed) + 1);
        for (int i = 0; i < committed; ++i) ASSERT_TRUE(items.contains(Numbered(i))) << i << " after kill " << kill;
    }
}

// A drill on the shipped list, on a store in a folder of its own and a
// clock the test turns.
class DrillRunTest : public ::testing::Test {
protected:
    DrillRunTest() { EXPECT_EQ(test::LoadShipped(lexicon_), 0); }

    DrillRun Run(DrillScope scope, DrillOptions options = {}) {
        return DrillRun(
            lexicon_, scope, *store_, [this] { return today_; }, options);
    }
    static DrillScope Present(const char* verb) { return {.verbs = {Cp(verb)}, .windows = {WindowTag("FIpre")}}; }
    DrillItem Present(const char* verb, int line) const { return {Cp(verb), Mode::Avoir, WindowTag("FIpre"), line}; }

    // The form the window shows, with its subject: a right answer.
    std::string RightAnswer(const DrillItem& item) const {
        DrillConjugation conjugation(lexicon_);
        EXPECT_TRUE(conjugation.Show(item.verb, item.mode));
        return Spellings(conjugation.Line(item.window, item.line)).front();
    }
    std::optional<AnswerGrade> AnswerRight(DrillRun& run) const {
        return run.Answer(RightAnswer(run.question()->item));
    }
    void ReopenStore() {
        store_.reset();
        store_.emplace(dir_ / "progress.sqlite");
    }

    test::TempDir dir_;
    Lexicon lexicon_;
    std::optional<ProgressStore> store_{std::in_place, dir_ / "progress.sqlite"};
    std::int64_t today_ = 20000;
};

TEST_F(DrillRunTest, ARightAnswerRestsTheItemThreeDays) {
    DrillRun run = Run(Present("appeler"));
    const DrillItem first = run.question()->item;
    ASSERT_EQ(AnswerRight(run)->verdict, Verdict::Right);
    EXPECT_EQ(store_->Find(first), (ItemProgress{2, today_ + 3}));
    EXPECT_NE(run.question()->item, first);
}

TEST_F(DrillRunTest, AMissedItemComesBackAndIsDueTomorrow) {
    DrillRun run = Run(Present("appeler"));
    const DrillItem missed = run.question()->item;
    const auto grade = run.Answer("xxxxxxxx");
    ASSERT_EQ(grade->verdict, Verdict::Wrong);
    EXPECT_FALSE(grade->anotherTry);
    EXPECT_EQ(store_->Find(missed), (ItemProgress{1, today_ + 1}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(run.question()->item, missed);
        AnswerRight(run);
    }
    // The third question after it; right now, it is not promoted for that.
    ASSERT_EQ(run.question()->item, missed);
    EXPECT_EQ(AnswerRight(run)->verdict, Verdict::Right);
    EXPECT_EQ(store_->Find(missed), (ItemProgress{1, today_ + 1}));
    const DrillSummary summary = run.Summary();
    EXPECT_EQ(summary.right, 3);
    EXPECT_EQ(summary.wrong, 1);

    // The next program start, the same day: what was never asked comes first.
    ReopenStore();
    EXPECT_NE(Run(Present("appeler")).question()->item, missed);
    // The next day it is due, and due comes first.
    ++today_;
    ReopenStore();
    EXPECT_EQ(Run(Present("appeler")).question()->item, missed);
}

TEST_F(DrillRunTest, AsksDueThenUnseenThenDueLater) {
    store_->Record(Present("parler", 0), Outcome::Promote, today_ - 3);  // due today
    store_->Record(Present("parler", 1), Outcome::Promote, today_);      // due in three days
    store_->Record(Present("parler", 2), Outcome::Demote, today_ - 5);   // due four days ago
    const auto order = [this](DrillOptions options) {
        DrillRun run = Run(Present("parler"), options);
        std::vector<int> lines;
        while (run.question()) {
            lines.push_back(run.question()->item.line);
            AnswerRight(run);
        }
        return lines;
    };
    std::vector<int> lines = order({.seed = 1});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], 2);
    EXPECT_EQ(lines[1], 0);
    std::sort(lines.begin() + 2, lines.begin() + 5);
    EXPECT_EQ(std::vector<int>(lines.begin() + 2, lines.begin() + 5), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(lines[5], 1);
    // «Alles abfragen»: the scope's order, whatever is due.
    EXPECT_EQ(order({.everything = true}), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(DrillRunTest, OneSlipGetsAnotherTryButNoPromotion) {
    DrillRun run = Run({.verbs = {"appeler"}, .windows = {WindowTag("FIpre")}, .persons = {Person::FirstPlural}});
    const DrillItem nous = Present("appeler", 3);
    ASSERT_EQ(run.question()->item, nous);
    const auto slip = run.Answer("appellons");
    EXPECT_EQ(slip->verdict, Verdict::Wrong);
    EXPECT_TRUE(slip->anotherTry);
    EXPECT_EQ(slip->marks.answer.size(), 1u);
    EXPECT_FALSE(store_->Find(nous));
    ASSERT_EQ(run.question()->item, nous);
    EXPECT_EQ(run.Answer("nous appelons")->verdict, Verdict::Right);
    EXPECT_EQ(store_->Find(nous), (ItemProgress{1, today_ + 1}));
    EXPECT_EQ(run.Summary().nearMisses, 1);

    // A second slip in a row is a miss.
    ++today_;
    DrillRun again = Run({.verbs = {"appeler"}, .windows = {WindowTag("FIpre")}, .persons = {Person::FirstPlural}});
    EXPECT_TRUE(again.Answer("appellons")->anotherTry);
    EXPECT_FALSE(again.Answer("apelons")->anotherTry);
    EXPECT_EQ(store_->Find(nous), (ItemProgress{1, today_ + 1}));
    EXPECT_EQ(again.Summary().wrong, 1);
}

TEST_F(DrillRunTest, StrictAccentsDoNotPromoteAnAccentSlip) {
    const DrillScope vous{.verbs = {Cp("être")}, .windows = {WindowTag("FIpre")}, .persons = {Person::SecondPlural}};
    const DrillItem item{Cp("être"), Mode::Avoir, WindowTag("FIpre"), 4};
    for (const bool strict : {false, true}) {
        ReopenStore();
        store_->DeleteVerb(item.verb);
        DrillRun run = Run(vous, {.strictAccents = strict});
        const auto grade = run.Answer("etes");
        EXPECT_EQ(grade->verdict, Verdict::Accent);
        EXPECT_EQ(store_->Find(item)->box, strict ? 1 : 2) << strict;
        EXPECT_EQ(run.Summary().nearMisses, 1);
    }
}

TEST_F(DrillRunTest, AChangedRuleCountsFromTheNextAnswer) {
    DrillRun run = Run({.verbs = {"appeler"}, .windows = {WindowTag("FIpre")}, .persons = {Person::FirstPlural}});
    ASSERT_EQ(run.question()->item, Present("appeler", 3));
    // An edit makes the rule double the «l» for nous too, while the question is shown.
    Vgl& entry = lexicon_.regelliste[*FirstMatchingEntry(lexicon_.regelliste, "appeler")];
    entry.rule = std::make_shared<Daten>(*entry.rule);
    constexpr std::size_t kPresentNous = 6;  // the indicatif présent is slots 3 to 8
    entry.rule->slots[kPresentNous] = "e**ons";
    const auto grade = run.Answer("nous appelons");
    EXPECT_EQ(grade->verdict, Verdict::Wrong);
    EXPECT_EQ(grade->expected, "appellons");
}

TEST_F(DrillRunTest, RoundsOfTenThenASummary) {
    DrillRun run = Run({.verbs = {"parler"}, .windows = {WindowTag("FIpre"), WindowTag("FIimp")}});
    for (int i = 0; i < 10; ++i) AnswerRight(run);
    EXPECT_TRUE(run.roundOver());
    EXPECT_EQ(run.question(), nullptr);
    DrillSummary summary = run.Summary();
    EXPECT_EQ(summary.right, 10);
    EXPECT_EQ(summary.due, (std::vector<DueCount>{{today_ + 3, 10}}));
    EXPECT_EQ(summary.unseen, 2);
    EXPECT_EQ(run.askedInRound(), 10);
    EXPECT_EQ(run.DueToday(), 0);

    run.NextRound();
    EXPECT_EQ(run.askedInRound(), 0);
    AnswerRight(run);
    ++today_;
    run.Answer("xxxxxxxx");
    // The missed item still comes back before the drill runs dry.
    ASSERT_NE(run.question(), nullptr);
    AnswerRight(run);
    EXPECT_EQ(run.question(), nullptr);
    EXPECT_FALSE(run.roundOver());
    summary = run.Summary();
    EXPECT_EQ(summary.right, 2);
    EXPECT_EQ(summary.wrong, 1);
    EXPECT_EQ(summary.due, (std::vector<DueCount>{{today_ + 1, 1}, {today_ - 1 + 3, 11}}));
    EXPECT_EQ(summary.unseen, 0);
    // Three days on, all but the missed item are due, and that one too.
    today_ += 2;
    EXPECT_EQ(run.DueToday(), 12);
    --today_;
    EXPECT_EQ(run.DueToday(), 1);
}

TEST(ProgressStore, InMemoryKeepsAnswersOnlyForItsLife) {
    test::TempDir dir;
    const std::filesystem::path current = std::filesystem::current_path();
    std::filesystem::current_path(dir / "");
    {
        ProgressStore store = ProgressStore::InMemory();
        store.Record(Numbered(1), Outcome::Promote, 100);
        EXPECT_EQ(store.Find(Numbered(1)), (ItemProgress{2, 103}));
    }
    EXPECT_TRUE(ProgressStore::InMemory().Items().empty());
    // No file was made for it.
    EXPECT_TRUE(std::filesystem::is_empty(dir / ""));
    std::filesystem::current_path(current);
}

}  // namespace
}  // namespace flexin
