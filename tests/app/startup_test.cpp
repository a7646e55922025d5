// Start-up: the progress steps in their order, the list-fill step rule,
// the binding of the tense windows, and where the data file is taken from.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "config/data_directory.h"
#include "fixture.h"
#include "forms/layout_rules.h"
#include "lexicon/loader.h"
#include "platform/verblist.h"

using flexin::test::MainWindowFixture;

namespace {

class CountingFeedback : public flexin::LoadFeedback {
public:
    void ShowWarning(const std::string&) override { ++warnings; }
    void StepProgress() override { ++steps; }
    int steps = 0;
    int warnings = 0;
};

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listFillSteps_data();
    void listFillSteps();
    void progressStepsOfTheForms();
    void tenseWindowsBoundByNameClassAndTag();
    void dataDirectory();
};

void StartupTest::listFillSteps_data() {
    QTest::addColumn<int>("verbs");
    QTest::addColumn<int>("steps");
    QTest::newRow("empty") << 0 << 0;
    QTest::newRow("57: every item and a last one") << 57 << 58;
    QTest::newRow("58: every second item, no last one") << 58 << 29;
    QTest::newRow("5000") << 5000 << 58;
}

void StartupTest::listFillSteps() {
    QFETCH(int, verbs);
    QFETCH(int, steps);
    int counted = 0;
    flexin::StepListFill(verbs, [&](int by) { counted += by; });
    QCOMPARE(counted, steps);
}

void StartupTest::progressStepsOfTheForms() {
    // What the loader alone reports for the fixture file.
    flexin::Lexicon lexicon;
    CountingFeedback loader;
    flexin::StringTable strings;
    QCOMPARE(flexin::LoadLexicon(lexicon, FLEXIN_APP_TEST_DATA, loader, strings), 0);
    QCOMPARE(loader.warnings, 0);

    MainWindowFixture f;
    // Loader, then FormCreate's three steps, then one per verb (10 verbs:
    // s = 0) and a last one, then the logical selection's two, the colour
    // dialog's two and one each of the two editors.
    const int expected = loader.steps + 3 + 10 + 1 + 2 + 2 + 1 + 1;
    QCOMPARE(static_cast<int>(f.steps.size()), expected);
    for (int by : f.steps) QCOMPARE(by, 1);
    QCOMPARE(f.rows(), 10);
    QCOMPARE(f.form->lexicon().verbliste.count(), 10);

    flexin::TStartScreen screen;
    QCOMPARE(screen.size(), QSize(344, 275));
    screen.StepProgress(98);
    screen.StepProgress(5);
    QCOMPARE(screen.progress(), 100);
}

void StartupTest::tenseWindowsBoundByNameClassAndTag() {
    MainWindowFixture f;
    const auto& controls = f.form->tenseWindows().controls;
    for (int i = 0; i < flexin::kTenseWindowCount; ++i) {
        const auto& c = controls[static_cast<std::size_t>(i)];
        const QString name = QString::fromLatin1(flexin::kTenseWindows[static_cast<std::size_t>(i)].name);
        QVERIFY(c.panel && c.memo && c.label);
        QCOMPARE(c.memo->objectName(), name);
        QCOMPARE(c.panel->objectName(), name + "Panel");
        QCOMPARE(c.label->objectName(), name + "Label");
    }
    QCOMPARE(controls[0].label->text(), QString::fromUtf8("INDICATIF Présent"));
    QCOMPARE(controls[21].label->text(), QString("INFINITIF Passé"));
    QCOMPARE(f.farben->windowCount(), flexin::kTenseWindowCount);
}

void StartupTest::dataDirectory() {
    namespace fs = std::filesystem;
    QTemporaryDir tmp;
    const fs::path root = tmp.path().toStdString();
    const fs::path current = root / "cwd", user = root / "user" / "flexin", bundled = root / "bundled.dat";
    fs::create_directories(current);
    std::ofstream(bundled) << "bundled";

    // No file here: the per-user folder, with the bundled file copied in.
    QCOMPARE(flexin::config::ResolveDataDirectory(current, user, bundled), user);
    QVERIFY(fs::exists(user / "flexin.dat"));
    // An existing per-user file is kept.
    std::ofstream(user / "flexin.dat") << "edited";
    flexin::config::ResolveDataDirectory(current, user, bundled);
    std::ifstream in(user / "flexin.dat");
    std::string content;
    in >> content;
    QCOMPARE(QString::fromStdString(content), QString("edited"));
    // A file in the current folder wins.
    std::ofstream(current / "flexin.dat") << "here";
    QCOMPARE(flexin::config::ResolveDataDirectory(current, user, bundled), current);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
