#include "app/startup.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWindow>

#include "config/configuration.h"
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

Application::Application(StringTable& strings)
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

    mainWindow_ = std::make_unique<MainWindow>(strings, startScreen_.stepper());
    aboutBox_ = std::make_unique<AboutBox>(startScreen_.stepper(), mainWindow_.get());
    logicalSelection_ = std::make_unique<LogicalSelectionDialog>(strings, startScreen_.stepper(), mainWindow_.get());
    windowColours_ = std::make_unique<WindowColoursDialog>(mainWindow_->tenseWindows(), mainWindow_->customColours(), startScreen_.stepper(),
                                        mainWindow_.get());
    mainWindow_->SetColourDialog(windowColours_.get());
    verbAttributes_ = std::make_unique<VerbAttributesDialog>(strings, startScreen_.stepper(), mainWindow_.get());
    ruleEditor_ = std::make_unique<RuleEditorDialog>(strings, startScreen_.stepper(), mainWindow_.get());
    mainWindow_->SetEditorDialogs(logicalSelection_.get(), verbAttributes_.get(), ruleEditor_.get());
    mainWindow_->SetResources(&modules_, &help_);
    help_.SetHelpFile(platform::ToQt(strings.Get(kHelpFileString)));
    helpKey_ = std::make_unique<config::HelpKey>([this](const QObject* c) { mainWindow_->ShowHelpFor(c); });
    sessionRestart_ =
        std::make_unique<config::SessionRestart>(QCoreApplication::applicationFilePath(), config::AutostartFolder());
    // Every form built so far shows the active language.
    for (QWidget* form : std::initializer_list<QWidget*>{mainWindow_.get(), aboutBox_.get(), logicalSelection_.get(),
                                                         windowColours_.get(), verbAttributes_.get(), ruleEditor_.get()})
        modules_.AdoptForm(form);

    startScreen_.StepProgress(2);
    startScreen_.hide();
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

Application::~Application() {
    helpKey_.reset();
    sessionRestart_.reset();
    ruleEditor_.reset();
    verbAttributes_.reset();
    windowColours_.reset();
    logicalSelection_.reset();
    aboutBox_.reset();
    mainWindow_.reset();
}

}  // namespace flexin
