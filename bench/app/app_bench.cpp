// The desktop program's speed, offscreen: a keystroke in the verb field until
// all 22 tense windows hold their new text, a keystroke in the mask field
// over the full list, each also until the window has painted what it
// changed, on the shipped data and on a million generated verbs; and a
// process start until the main window's first paint has reached the
// display, beside that of a minimal Qt window.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/startup.h"
#include "forms/pronunciation.h"
#include "forms/speech_output.h"
#include "generated_lexicon.h"

extern char** environ;

namespace {

constexpr const char* kChildFlag = "--startup-child";
constexpr const char* kMinimalChildFlag = "--minimal-window-child";

flexin::StringTable& Strings() {
    static flexin::StringTable strings;
    return strings;
}

// The lists a keystroke is timed on: the shipped one and a generated one of
// a million verbs.
enum ListSize { kShipped, kMillion };

// A program on each list, built on first use, destroyed before the
// QApplication.
std::unique_ptr<flexin::Application> shared[2];
std::unique_ptr<flexin::bench::GeneratedLexiconDir> millionVerbs;

flexin::Application& App(ListSize size = kShipped) {
    std::unique_ptr<flexin::Application>& app = shared[size];
    if (!app) {
        if (size == kMillion && !millionVerbs)
            millionVerbs = std::make_unique<flexin::bench::GeneratedLexiconDir>(150, 1000000);
        // Settings of their own, or the second would find the first one's data
        // folder stored; and the data file in the current folder is the one
        // the program then opens.
        static const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           size == kMillion ? settings + QStringLiteral("/million") : settings);
        QDir::setCurrent(size == kMillion ? QString::fromStdString(millionVerbs->path())
                                          : QStringLiteral(FLEXIN_DATA_DIR));
        app = std::make_unique<flexin::Application>(Strings());
        app->mainWindow().show();
        QApplication::processEvents();
    }
    return *app;
}

void CloseApps() {
    for (std::unique_ptr<flexin::Application>& app : shared) app.reset();
    millionVerbs.reset();
}

// Counts the paints of a window's widgets, to tell that a keystroke's
// redraw has happened.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) {
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    long paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints_;
        return false;
    }

private:
    long paints_ = 0;
};

void Key(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

// Alternately types the last letter of `word` and takes it back. With
// `painted`, each keystroke lasts until the window has painted what it
// changed: the events the key left (the list's layout, the update requests)
// are run as the event loop would, which paints into the backing store.
void TypeAndErase(benchmark::State& state, QLineEdit* field, const QString& word, bool painted) {
    field->setText(word.left(word.size() - 1));
    QApplication::processEvents();
    const PaintCounter counter(field->window());
    const QString last = word.right(1);
    const int key = last.at(0).toUpper().unicode();
    bool add = true;
    for (auto _ : state) {
        if (add)
            Key(field, key, last);
        else
            Key(field, Qt::Key_Backspace, QString());
        if (painted) QApplication::processEvents();
        add = !add;
    }
    if (painted && counter.paints() == 0) state.SkipWithError("the keystrokes painted nothing");
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.paints()), benchmark::Counter::kAvgIterations);
}

void BM_VerbEditKeystroke(benchmark::State& state) {
    flexin::MainWindow& form = App(static_cast<ListSize>(state.range(0))).mainWindow();
    form.findChild<QLineEdit*>("MaskEdit")->clear();
    TypeAndErase(state, form.findChild<QLineEdit*>("VerbEdit"), QStringLiteral("parler"), state.range(1) != 0);
    state.counters["verbs"] = form.lexicon().verbliste.count();
}

void BM_MaskEditKeystroke(benchmark::State& state) {
    flexin::MainWindow& form = App(static_cast<ListSize>(state.range(0))).mainWindow();
    form.findChild<QLineEdit*>("VerbEdit")->setText(QStringLiteral("parler"));
    // "*e" keeps the verbs ending in e, "*er" most of the list.
    TypeAndErase(state, form.findChild<QLineEdit*>("MaskEdit"), QStringLiteral("*er"), state.range(1) != 0);
    form.findChild<QLineEdit*>("MaskEdit")->clear();
    QApplication::processEvents();
    state.counters["verbs"] = form.lexicon().verbliste.count();
}

// Each keystroke on the shipped list and on a million verbs, without and
// with the paint.
void KeystrokeArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"million", "painted"});
    for (const int size : {kShipped, kMillion})
        for (const int painted : {0, 1}) b->Args({size, painted});
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_VerbEditKeystroke)->Apply(KeystrokeArgs);
BENCHMARK(BM_MaskEditKeystroke)->Apply(KeystrokeArgs);

// The children run from a copy of this program named as the program is,
// beside links to everything else in the program's folder: the start then
// finds the language modules and help files as the installed program does.
// They start in a folder without a list, their data folder a per-user one
// (XDG_DATA_HOME) that the first start fills with the bundled list: a
// user's usual start.
struct ChildSetup {
    QTemporaryDir root;
    QString program;
    QString workFolder;
    const char* error = nullptr;
};

ChildSetup& Setup() {
    static ChildSetup setup = [] {
        ChildSetup s;
        const QDir root(s.root.path());
        root.mkpath(QStringLiteral("bin"));
        root.mkpath(QStringLiteral("work"));
        root.mkpath(QStringLiteral("data"));
        s.program = root.filePath(QStringLiteral("bin/flexin"));
        s.workFolder = root.filePath(QStringLiteral("work"));
        const QDir programDir(QStringLiteral(FLEXIN_PROGRAM_DIR));
        for (const QFileInfo& file : programDir.entryInfoList(QDir::Files)) {
            if (file.fileName() == QLatin1String("flexin")) continue;
            QFile::link(file.absoluteFilePath(), root.filePath(QStringLiteral("bin/") + file.fileName()));
        }
        if (!QFile::copy(QCoreApplication::applicationFilePath(), s.program)) s.error = "copy of the program";
        setenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit().constData(), 1);
        return s;
    }();
    return setup;
}

// Starts a child in `mode` and gives the time from the spawn until it
// reports its main window painted, or an error.
struct ChildStart {
    double seconds = 0;
    const char* error = nullptr;
};

ChildStart TimeChildUntilPainted(const char* mode) {
    const ChildSetup& setup = Setup();
    if (setup.error) return {0, setup.error};
    int fds[2];
    if (pipe(fds) != 0) return {0, "pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const QByteArray program = setup.program.toLocal8Bit();
    const QByteArray work = setup.workFolder.toLocal8Bit();
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(mode),
                    const_cast<char*>(work.constData()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        close(fds[1]);
        return {0, "spawn"};
    }
    close(fds[1]);
    char buffer[16];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    const auto painted = std::chrono::steady_clock::now();
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (got <= 0) return {0, "child did not report"};
    return {std::chrono::duration<double>(painted - start).count(), nullptr};
}

// What the program's start is measured against: a Qt Widgets program with
// one main window holding a label, nothing else.
void BM_MinimalWindowUntilPainted(benchmark::State& state) {
    for (auto _ : state) {
        const ChildStart child = TimeChildUntilPainted(kMinimalChildFlag);
        if (child.error) {
            state.SkipWithError(child.error);
            return;
        }
        state.SetIterationTime(child.seconds);
    }
}
BENCHMARK(BM_MinimalWindowUntilPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The program's start as main does it. Each iteration also starts the
// minimal window once, untimed, so that "vs_minimal" compares the two
// under the same load of the machine.
void BM_StartUntilPainted(benchmark::State& state) {
    // The shared program holds the data folder's instance lock, and a child
    // would stop at the question whether to open it a second time.
    CloseApps();
    // The first start copies the bundled list into the data folder.
    if (const ChildStart first = TimeChildUntilPainted(kChildFlag); first.error) {
        state.SkipWithError(first.error);
        return;
    }
    double program = 0, minimal = 0;
    for (auto _ : state) {
        const ChildStart child = TimeChildUntilPainted(kChildFlag);
        const ChildStart reference = TimeChildUntilPainted(kMinimalChildFlag);
        if (child.error || reference.error) {
            state.SkipWithError(child.error ? child.error : reference.error);
            return;
        }
        state.SetIterationTime(child.seconds);
        program += child.seconds;
        minimal += reference.seconds;
    }
    if (minimal > 0) state.counters["vs_minimal"] = program / minimal;
}
BENCHMARK(BM_StartUntilPainted)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Reports on stdout, and quits, once the first paint of `window` has
// reached the display: the paint events of one pass, the flush of the
// backing store that ends that pass, then a round trip to the window system
// so that it has drawn what it was sent.
class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(const QWidget& window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &window_) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                QGuiApplication::sync();
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const QWidget& window_;
};

// As main() does it, less what waits for the user.
int StartupChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("flexin"));
    QApplication::setOrganizationName(QStringLiteral("flexin"));
    if (argc > 2) QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    flexin::StringTable strings;
    flexin::Pronunciation pronunciation;
    flexin::EspeakSpeech speech(pronunciation);
    flexin::Application flexinApp(strings, &pronunciation, &speech);
    const FirstPaintReport report(flexinApp.mainWindow());
    return flexinApp.Run();
}

int MinimalWindowChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Flexin"), &window));
    const FirstPaintReport report(window);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return StartupChild(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], kMinimalChildFlag) == 0) return MinimalWindowChild(argc, argv);
    // Settings of a first start, for this process and the children: a data
    // folder stored by the user would otherwise replace the shipped data.
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseApps();
    return 0;
}
