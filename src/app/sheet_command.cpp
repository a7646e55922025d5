/*
 * Builds a worksheet from the command line alone: the arguments become a SheetRequest, a data
 * folder is loaded into a Session, and MakeSheet's result is written as PDF or HTML. AsksForSheet
 * is the test to make first; RunSheetCommand then parses before it starts Qt, so a usage error
 * ends early with status 2. Verbs and window names are converted from UTF-8 to Windows-1252 on the
 * way in and back to UTF-8 for messages.
 */
#include "app/sheet_command.h"

#include <QGuiApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "config/data_directory.h"
#include "config/registry.h"
#include "forms/sheet_printer.h"
#include "lexicon/cp1252.h"
#include "session/session.h"
#include "session/sheet_verbs.h"

namespace flexin {
namespace {

// Printed with %s through data(), which needs a terminating zero: a view of the whole literal has
// one behind it, a shortened view would not.
constexpr std::string_view kUsage =
    "usage: flexin --sheet --verbs VERB,... [--windows TITLE,...] [--blank] [--answers] [--data DIR] "
    "--pdf FILE|--html FILE";

// An optional without a value means the option was not given; an option given twice keeps its last
// value.
struct SheetArguments {
    SheetRequest request;
    std::optional<std::string> data, pdf, html;
};

struct UsageError {
    std::string message;
};

// Receives what Session::Load reports when there is no form: warnings go to standard error as
// UTF-8, and progress steps are dropped because no bar shows them.
class StderrFeedback : public LoadFeedback {
public:
    void ShowWarning(const std::string& cp1252Message) override {
        std::fprintf(stderr, "flexin: %s\n", Cp1252ToUtf8(cp1252Message).c_str());
    }
    void StepProgress() override {}
};

// Throws instead of substituting characters, so that no altered verb is looked up; `what` names
// the option in the message.
std::string Core(std::string_view utf8, std::string_view what) {
    if (auto text = Utf8ToCp1252(utf8)) return *text;
    throw UsageError{std::string(what) + " holds characters Windows-1252 cannot: " + std::string(utf8)};
}

SheetArguments Parse(int argc, char* argv[]) {
    SheetArguments args;
    // Takes the loop's index by reference and moves it onto the value, so the loop goes on behind
    // it. The value is taken as it stands: in "--pdf --html" the file is named "--html".
    const auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) throw UsageError{std::string(argv[i]) + " needs a value"};
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Skipped wherever it stands, since AsksForSheet finds it at any position.
        if (arg == "--sheet") continue;
        if (arg == "--verbs") {
            args.request.verbs = SplitSheetList(Core(value(i), "--verbs"));
        } else if (arg == "--windows") {
            const SheetWindows windows = ParseSheetWindows(Core(value(i), "--windows"));
            if (!windows.unknown.empty()) throw UsageError{"no tense window " + Cp1252ToUtf8(windows.unknown)};
            args.request.windows = windows.tags;
        } else if (arg == "--blank") {
            args.request.blanks = true;
        } else if (arg == "--answers") {
            args.request.answers = true;
        } else if (arg == "--data") {
            args.data = value(i);
        } else if (arg == "--pdf") {
            args.pdf = value(i);
        } else if (arg == "--html") {
            args.html = value(i);
        } else {
            throw UsageError{"unknown argument " + std::string(arg)};
        }
    }
    if (args.request.verbs.empty()) throw UsageError{"--verbs names no verb"};
    // Equal means both or neither was given. RunSheetCommand relies on exactly one being set when
    // it picks the path and the writer.
    if (args.pdf.has_value() == args.html.has_value()) throw UsageError{"one of --pdf and --html is needed"};
    if (args.request.answers && !args.request.blanks) throw UsageError{"--answers needs --blank"};
    return args;
}

// The folder the program itself takes: the one its settings store, else as
// at its first start (flexin-cli follows the same rule).
std::filesystem::path ProgramDataFolder() {
    QString stored;
    config::Registry registry;
    if (registry.OpenKey(QLatin1String(config::kFlexinKey), false)) {
        try {
            stored = registry.ReadString(QStringLiteral("Directory"));
        } catch (const config::RegistryError&) {
            // A value of another type stores no folder.
        }
    }
    // With an error code, current_path gives an empty path instead of throwing when the working
    // directory cannot be read.
    std::error_code ec;
    return LocateDataFolder(config::PathFromQt(stored), std::filesystem::current_path(ec), config::UserDataFolder(),
                            config::BundledDataFile())
        .directory;
}

}  // namespace

bool AsksForSheet(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--sheet") return true;
    return false;
}

int RunSheetCommand(int argc, char* argv[]) {
    SheetArguments args;
    try {
        args = Parse(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "flexin: %s\n%s\n", e.message.c_str(), kUsage.data());
        return 2;
    }
    // No window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the environment variable has to be set
    // before it.
    QGuiApplication app(argc, argv);
    // The per-user folder is found under the program's names.
    QGuiApplication::setApplicationName(QStringLiteral("flexin"));
    QGuiApplication::setOrganizationName(QStringLiteral("flexin"));

    const StringTable strings;
    Session session(strings);
    StderrFeedback feedback;
    // A folder given with --data is used directly, and the stored setting is then not read at all.
    const std::filesystem::path folder = args.data ? std::filesystem::path(*args.data) : ProgramDataFolder();
    if (session.Load(folder, feedback, strings).status != 0) {
        std::fprintf(stderr, "flexin: cannot read %s\n", (folder / "flexin.dat").string().c_str());
        return 1;
    }
    const SheetOfVerbs made = MakeSheet(session.lexicon(), strings, args.request);
    for (const std::string& verb : made.unconjugated)
        std::fprintf(stderr, "flexin: no rule conjugates %s\n", Cp1252ToUtf8(verb).c_str());
    // Every failing verb has been named by now; one is enough to stop before a file is written.
    if (!made.unconjugated.empty()) return 1;

    // The built-in texts: German.
    const SheetLabels labels(strings, "de");
    const QString path = QString::fromLocal8Bit(args.pdf ? *args.pdf : *args.html);
    if (!(args.pdf ? WriteWorksheetPdf(path, made.sheet, labels) : WriteWorksheetHtml(path, made.sheet, labels))) {
        std::fprintf(stderr, "flexin: cannot write %s\n", path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

}  // namespace flexin
