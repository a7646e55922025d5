// The desktop program's speed, offscreen: a keystroke in the verb field until
// all 22 tense windows hold their new text, a keystroke in the mask field
// over the full list, each also until the window has painted what it
// changed, on the shipped data and on a million generated verbs; and a
// process start until the main window is shown, beside that of a minimal Qt
// window.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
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

// Starts this program again as a child in `mode` and gives the time from
// the spawn until it reports its main window shown, or an error.
struct ChildStart {
    double seconds = 0;
    const char* error = nullptr;
};

ChildStart TimeChildUntilShown(const char* mode) {
    int fds[2];
    if (pipe(fds) != 0) return {0, "pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    self[n > 0 ? n : 0] = '\0';
    char* argv[] = {self, const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, argv, environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        close(fds[0]);
        close(fds[1]);
        return {0, "spawn"};
    }
    close(fds[1]);
    char buffer[16];
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    const auto shown = std::chrono::steady_clock::now();
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (got <= 0) return {0, "child did not report"};
    return {std::chrono::duration<double>(shown - start).count(), nullptr};
}

// What the program's start is measured against: a Qt Widgets program with
// one main window holding a label, nothing else.
void BM_MinimalWindowUntilShown(benchmark::State& state) {
    for (auto _ : state) {
        const ChildStart child = TimeChildUntilShown(kMinimalChildFlag);
        if (child.error) {
            state.SkipWithError(child.error);
            return;
        }
        state.SetIterationTime(child.seconds);
    }
}
BENCHMARK(BM_MinimalWindowUntilShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The program's start as main does it. Each iteration also starts the
// minimal window once, untimed, so that "vs_minimal" compares the two
// under the same load of the machine.
void BM_StartUntilShown(benchmark::State& state) {
    // The shared program holds the data folder's instance lock, and a child
    // would stop at the question whether to open it a second time.
    CloseApps();
    double program = 0, minimal = 0;
    for (auto _ : state) {
        const ChildStart child = TimeChildUntilShown(kChildFlag);
        const ChildStart reference = TimeChildUntilShown(kMinimalChildFlag);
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
BENCHMARK(BM_StartUntilShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

int StartupChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(FLEXIN_DATA_DIR));
    flexin::StringTable strings;
    flexin::Application flexinApp(strings);
    flexinApp.mainWindow().show();
    // Shown: the show event and the layout pass have run.
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
}

int MinimalWindowChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Flexin"), &window));
    window.show();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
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
