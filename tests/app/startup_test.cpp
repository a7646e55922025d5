// Start-up: the progress steps in their order, the list-fill step rule,
// the binding of the tense windows, and where the data file is taken from.
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "config/data_directory.h"
#include "config/registry.h"
#include "fixture.h"
#include "forms/layout_rules.h"
#include "lexicon/loader.h"
#include "platform/system.h"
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

// Records the message boxes shown while it lives and answers them with OK.
struct RecordedBoxes {
    RecordedBoxes()
        : previous(flexin::platform::SetMessageBoxHook([this](const flexin::platform::MessageBoxRequest& box) {
              boxes.push_back(box);
              return int(QMessageBox::Ok);
          })) {}
    ~RecordedBoxes() { flexin::platform::SetMessageBoxHook(previous); }
    std::vector<flexin::platform::MessageBoxRequest> boxes;
    flexin::platform::MessageBoxHook previous;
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
    void dataFileWarnings_data();
    void dataFileWarnings();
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

void StartupTest::dataFileWarnings_data() {
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QString>("message");
    QTest::newRow("rule block with LF-only line ends") << true << QString("Zeilenende falsch in Zeile 1");
    QTest::newRow("missing file") << false << QString::fromUtf8("Wortliste \"%1/flexin.dat\" kann nicht geöffnet werden");
}

void StartupTest::dataFileWarnings() {
    QFETCH(bool, fileThere);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    QString folder = tmp.path();
    if (fileThere) {
        QFile good(FLEXIN_APP_TEST_DATA "/flexin.dat");
        QVERIFY(good.open(QIODevice::ReadOnly));
        QFile broken(tmp.filePath("flexin.dat"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(good.readAll().replace("\r\n", "\n"));
    } else {
        // With no file here the stored folder counts; it does not exist.
        folder = tmp.filePath("gone");
        message = message.arg(folder);
    }
    RecordedBoxes recorded;
    MainWindowFixture f(tmp.path().toUtf8().constData(), [&] {
        if (fileThere) return;
        flexin::config::Registry registry;
        QVERIFY(registry.OpenKey(QLatin1String(flexin::config::kFlexinKey), true));
        registry.WriteString(QStringLiteral("Directory"), folder);
        registry.CloseKey();
    });
    // Shown once, answered at once: start-up went on to the end.
    QCOMPARE(recorded.boxes.size(), std::size_t{1});
    const flexin::platform::MessageBoxRequest& box = recorded.boxes[0];
    QCOMPARE(box.text, message);
    QCOMPARE(box.caption, QString());
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!box.parent);
    QVERIFY(f.form->isVisible());
    QCOMPARE(f.rows(), 0);
    // The file dialogs start in the data folder even when its file is broken.
    if (fileThere) {
        QCOMPARE(QDir(f.form->OpenDialog1->directory()), QDir(folder));
        QCOMPARE(QDir(f.form->SaveDialog1->directory()), QDir(folder));
        QCOMPARE(f.form->SaveDialog1->acceptMode(), QFileDialog::AcceptSave);
    }
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
