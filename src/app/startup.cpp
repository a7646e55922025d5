#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWindow>

#include "config/configuration.h"
#include "config/data_directory.h"
#include "drill/leitner.h"
#include "drill/progress_store.h"
#include "platform/text.h"

namespace flexin {

namespace {

// Read as the PNG it is: left to find the format itself, the reader loads
// every image format plugin to ask it first.
QIcon ProgramIcon() {
    QImageReader reader(QStringLiteral(":/flexin/flexin.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

Application::Application(StringTable& strings, Pronunciation* pronunciation, SpeechOutput* speech)
    : modules_(strings, QCoreApplication::applicationFilePath()),
      help_({QCoreApplication::applicationDirPath(), QCoreApplication::applicationDirPath() + "/../share/flexin"}) {
    // Every window carries the program's icon; the desktop file, by the
    // program's id, gives it where the window system asks for it.
    QGuiApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("de.qmx.flexin"));
    // A start at logon registered at the last session end runs only once.
    config::RemoveRestartEntry(config::AutostartFolder());
    // The user's own language when its module lies beside the program,
    // then the one chosen and stored.
    modules_.LoadNewResourceModule(config::LocaleIdOf(QLocale::system()));
    ApplyStoredLanguage();
    modules_.AdoptForm(&startScreen_);
    startScreen_.show();
    // A splash screen is painted at its first expose, which show() delivers
    // where the window system answers in time: painted once, not twice.
    if (const QWindow* window = startScreen_.windowHandle(); !window || !window->isExposed()) startScreen_.repaint();

    QApplication::setApplicationDisplayName(platform::ToQt(strings.Get(kTitleString)));

    mainWindow_ = std::make_unique<MainWindow>(strings, startScreen_.stepper(), pronunciation, speech);
    // The dialogs are built when first opened: building them all made up a
    // good part of the start, and most sessions open few of them. The bar
    // still moves by the steps their building took here: the about box's
    // one, the logical selection's two, the colour dialog's two and one for
    // each editor.
    startScreen_.StepProgress(7);
    MainWindow* form = mainWindow_.get();
    mainWindow_->SetColourDialog([this, form] {
        return Built(windowColours_, [form] {
            return std::make_unique<WindowColoursDialog>(form->tenseWindows(), form->customColours(), form);
        });
    });
    mainWindow_->SetEditorDialogs(
        [this, &strings, form] {
            return Built(logicalSelection_, [&] { return std::make_unique<LogicalSelectionDialog>(strings, form); });
        },
        [this, &strings, form] {
            return Built(verbAttributes_, [&] { return std::make_unique<VerbAttributesDialog>(strings, form); });
        },
        [this, &strings, form] {
            return Built(ruleEditor_, [&] { return std::make_unique<RuleEditorDialog>(strings, form); });
        });
    mainWindow_->SetSheetDialog(
        [this, form] { return Built(sheetDialog_, [form] { return std::make_unique<SheetDialog>(form); }); });
    // One path for the dialog and for the editors' renames and deletions.
    const std::filesystem::path progressFile = DefaultProgressFile();
    mainWindow_->SetDrillDialog(
        [this, &strings, form, progressFile] {
            return Built(drill_, [&] {
                return std::make_unique<DrillDialog>(
                    strings,
                    DrillDialog::Sources{form->lexicon(), form->verbListView(), progressFile,
                                         config::BundledCommonVerbsFile(), LocalDay},
                    form);
            });
        },
        progressFile);
    mainWindow_->SetHelpWindow(
        [this] { return Built(helpWindow_, [this] { return std::make_unique<HelpWindow>(help_); }); });
    mainWindow_->SetResources(&modules_, &help_);
    help_.SetHelpFile(platform::ToQt(strings.Get(kHelpFileString)));
    helpKey_ = std::make_unique<config::HelpKey>([this](const QObject* c) { mainWindow_->ShowHelpFor(c); });
    sessionRestart_ =
        std::make_unique<config::SessionRestart>(QCoreApplication::applicationFilePath(), config::AutostartFolder());
    modules_.AdoptForm(mainWindow_.get());

    startScreen_.StepProgress(2);
    startScreen_.hide();
}

int Application::Run() {
    if (mainWindow_->quitRequested()) return 0;
    mainWindow_->show();
    return QApplication::exec();
}

void Application::ApplyStoredLanguage() {
    config::Registry registry;
    if (!registry.OpenKey(QLatin1String(config::kFlexinKey), true)) return;
    if (!registry.ValueExists(QStringLiteral("Language"))) return;
    int locale = 0;
    try {
        locale = config::LocaleOfStoredLanguage(registry.ReadInteger(QStringLiteral("Language")));
    } catch (const config::RegistryError&) {
        // A bad value must not keep the program from starting; the main
        // window's configuration load reads it again and reports it once.
    }
    registry.CloseKey();
    if (locale) modules_.LoadNewResourceModule(locale);
}

template <class Dialog, class Build>
Dialog* Application::Built(std::unique_ptr<Dialog>& dialog, Build build) {
    if (!dialog) {
        dialog = build();
        // It shows the active language, as the forms built at start do.
        modules_.AdoptForm(dialog.get());
    }
    return dialog.get();
}

Application::~Application() {
    helpKey_.reset();
    helpWindow_.reset();
    sessionRestart_.reset();
    drill_.reset();
    sheetDialog_.reset();
    ruleEditor_.reset();
    verbAttributes_.reset();
    windowColours_.reset();
    logicalSelection_.reset();
    mainWindow_.reset();
}

}  // namespace flexin
