#include "app/startup.h"

#include <QApplication>

#include "config/configuration.h"
#include "platform/text.h"

namespace flexin {

Application::Application(StringTable& strings)
    : modules_(strings, QCoreApplication::applicationFilePath()),
      help_({QCoreApplication::applicationDirPath(), QCoreApplication::applicationDirPath() + "/../share/flexin"}) {
    // A start at logon registered at the last session end runs only once.
    config::RemoveRestartEntry(config::AutostartFolder());
    // The user's own language when its module lies beside the program,
    // then the one chosen and stored.
    modules_.LoadNewResourceModule(config::LocaleIdOf(QLocale::system()));
    ApplyStoredLanguage();
    modules_.AdoptForm(&startScreen_);
    startScreen_.show();
    startScreen_.repaint();

    QApplication::setApplicationDisplayName(platform::ToQt(strings.Get(kTitleString)));

    mainForm_ = std::make_unique<MainWindow>(strings, startScreen_.stepper());
    aboutBox_ = std::make_unique<AboutBox>(startScreen_.stepper(), mainForm_.get());
    logSelection_ = std::make_unique<LogicalSelectionDialog>(strings, startScreen_.stepper(), mainForm_.get());
    farben_ = std::make_unique<WindowColoursDialog>(mainForm_->tenseWindows(), mainForm_->customColours, startScreen_.stepper(),
                                        mainForm_.get());
    mainForm_->SetColourDialog(farben_.get());
    attribute_ = std::make_unique<VerbAttributesDialog>(strings, startScreen_.stepper(), mainForm_.get());
    konjDefinition_ = std::make_unique<RuleEditorDialog>(strings, startScreen_.stepper(), mainForm_.get());
    mainForm_->SetEditorDialogs(logSelection_.get(), attribute_.get(), konjDefinition_.get());
    mainForm_->SetResources(&modules_, &help_);
    help_.SetHelpFile(platform::ToQt(strings.Get(kHelpFileString)));
    helpKey_ = std::make_unique<config::HelpKey>([this](const QObject* c) { mainForm_->ShowHelpFor(c); });
    sessionRestart_ =
        std::make_unique<config::SessionRestart>(QCoreApplication::applicationFilePath(), config::AutostartFolder());
    // Every form built so far shows the active language.
    for (QWidget* form : std::initializer_list<QWidget*>{mainForm_.get(), aboutBox_.get(), logSelection_.get(),
                                                         farben_.get(), attribute_.get(), konjDefinition_.get()})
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
    konjDefinition_.reset();
    attribute_.reset();
    farben_.reset();
    logSelection_.reset();
    aboutBox_.reset();
    mainForm_.reset();
}

}  // namespace flexin
