// The main window's configuration (load, save, the stored language), the
// interface languages and the help.
#include "forms/main_window.h"

#include <QAction>
#include <charconv>

#include "config/data_directory.h"
#include "config/help.h"
#include "config/language.h"
#include "config/languages.h"
#include "forms/about_box.h"
#include "forms/data_messages.h"
#include "forms/help_window.h"
#include "forms/main_window_parts.h"
#include "forms/speech_controller.h"
#include "platform/components.h"
#include "platform/controlbar.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

using platform::ToQt;

// The configuration as the stored settings see it: this window's
// remembered bounds, its tool bars, the custom colours and the table.
config::Configuration MainWindow::CurrentConfiguration(const config::MainWindowBounds& bounds) const {
    config::Configuration c;
    c.dataDirectory = dataDirectory_;
    c.bounds = bounds;
    // Where the user put each bar, not where wider neighbours pushed it.
    for (platform::ToolBar* bar : findChildren<platform::ToolBar*>())
        c.toolBars.push_back({bar->objectName(), bar->place().left, bar->place().row * controlBar_->rowSize()});
    std::copy(customColours_.begin(), customColours_.end(), c.customColours.begin());
    c.windows = tenseWindowArea_->table().layout;
    c.ipaShown = tenseWindowArea_->ipaShown();
    c.marksShown = tenseWindowArea_->marksShown();
    const ShownOptions& shown = tenseWindowArea_->shownOptions();
    c.sentenceForm = static_cast<std::int32_t>(shown.form);
    c.feminineSubject = shown.feminine;
    c.pluralParticiples = shown.plural;
    c.bothGenders = shown.bothGenders;
    return c;
}

void MainWindow::LoadConfiguration() {
    config::Configuration c = CurrentConfiguration(remembered_);
    config::Registry registry;
    const auto defaultFolder = [this] {
        defaultFolder_ = config::DataDirectory();
        return defaultFolder_;
    };
    config::LoadConfiguration(registry, c, defaultFolder, [this](const QString& message) {
        platform::MessageBox(this, message, Text(kTitleString), QMessageBox::Ok, QMessageBox::Critical);
    });
    dataDirectory_ = c.dataDirectory;
    remembered_ = c.bounds;

    // At start-up the start screen has applied the language already.
    if (const int locale = c.language ? config::LocaleOfStoredLanguage(*c.language) : 0; locale && modules_) {
        for (const config::InterfaceLanguage& language : config::kInterfaceLanguages) {
            QAction* item = Action(language.menuItem);
            if (language.localeId != locale || item->isChecked()) continue;
            if (!modules_->LoadNewResourceModule(locale)) break;
            for (const config::InterfaceLanguage& other : config::kInterfaceLanguages)
                Action(other.menuItem)->setChecked(other.localeId == locale);
        }
    }

    for (const config::ToolBarPlace& place : c.toolBars)
        if (auto* bar = findChild<platform::ToolBar*>(place.name)) controlBar_->placeBar(bar, place.left, place.top);
    std::copy(c.customColours.begin(), c.customColours.end(), customColours_.begin());
    // Stored in the IPA view where it cannot be shown: the plain view's places.
    const bool ipa = c.ipaShown && speechController_->IpaAvailable();
    if (c.ipaShown && !ipa) config::HalveTops(c.windows);
    tenseWindowArea_->SetLayout(c.windows, ipa);
    tenseWindowArea_->ShowMarks(c.marksShown);
    Action("M_MARKS")->setChecked(c.marksShown);
    // A form the menu does not know (a newer program's) leaves the one shown.
    if (c.sentenceForm >= 0 && c.sentenceForm < static_cast<std::int32_t>(main_window::kSentenceFormNames.size()))
        Action(main_window::kSentenceFormNames[static_cast<std::size_t>(c.sentenceForm)])->setChecked(true);
    Action("M_WEIBLICH")->setChecked(c.feminineSubject);
    Action("M_PLURAL")->setChecked(c.pluralParticiples);
    Action("M_BEIDE")->setChecked(c.bothGenders);
    // A load during the run may switch the view: its lines follow.
    OnShownOptions();
}

void MainWindow::OnLetterMarks() {
    tenseWindowArea_->ShowMarks(Action("M_MARKS")->isChecked());
    tenseWindowArea_->ShowTexts(session_.engine());
}

void MainWindow::OnShownOptions() {
    ShownOptions options;
    for (std::size_t form = 0; form < main_window::kSentenceFormNames.size(); ++form)
        if (Action(main_window::kSentenceFormNames[form])->isChecked()) options.form = static_cast<SentenceForm>(form);
    options.feminine = Action("M_WEIBLICH")->isChecked();
    options.plural = Action("M_PLURAL")->isChecked();
    options.bothGenders = Action("M_BEIDE")->isChecked();
    tenseWindowArea_->SetShownOptions(options);
    tenseWindowArea_->ShowTexts(session_.engine());
}

void MainWindow::OnSaveConfiguration() {
    const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    // The client area, as loading restores it; a maximized window's normal
    // bounds, to which it returns.
    const QRect normal = normalGeometry();
    const QRect g = state != 0 && normal.isValid() ? normal : geometry();
    config::Configuration c = CurrentConfiguration({g.x(), g.y(), g.width(), g.height(), state});
    // The last checked item in menu order wins.
    c.language = 0;
    for (const config::InterfaceLanguage& language : config::kInterfaceLanguages)
        if (Action(language.menuItem)->isChecked()) c.language = language.stored;
    config::Registry registry;
    config::ConfSave(registry, c);
}

// Puts the texts of the active module on every form and lays the main
// window out again, out of sight.
void MainWindow::ReloadForms() {
    hide();
    // Before the forms: an open help window follows the language.
    if (help_) help_->SetHelpFile(Text(kHelpFileString));
    if (modules_) modules_->ReinitializeForms();
    verbField_->Retranslate();
    // The save item's hint and the start note in the new language; a status
    // note shown keeps its panel, the start note returns after it.
    if (readOnlyNote_) ShowReadOnlyNote();
    if (startNote_ && statusNote_.isEmpty()) ShowHintOrStartNote(QString());
    ShowTitle();
    attributeLetters_ = Text(kLettersString);
    ArrangeMainWindow();
    show();
}

void MainWindow::OnLoadConfiguration() {
    LoadConfiguration();
    ReloadForms();
}

void MainWindow::MarkModuleLanguage() {
    // A module whose locale string is no number checks no language item;
    // the error is shown and start-up goes on with the verb list.
    int lcid = 0;
    const std::string lcidText = strings_.Get(kLcidString);
    const auto [end, error] = std::from_chars(lcidText.data(), lcidText.data() + lcidText.size(), lcid);
    if (error != std::errc() || end != lcidText.data() + lcidText.size() || lcidText.empty()) {
        lcid = 0;
        platform::MessageBox(this, data_messages::Message(data_messages::kNoLocaleNumber).arg(ToQt(lcidText)),
                             Text(kTitleString), QMessageBox::Ok, QMessageBox::Critical);
    }
    for (const config::InterfaceLanguage& language : config::kInterfaceLanguages) {
        QAction* item = Action(language.menuItem);
        platform::SetTag(item, language.localeId);
        item->setChecked(language.localeId == lcid);
    }
}

void MainWindow::OnLanguageChosen() {
    auto* item = qobject_cast<QAction*>(sender());
    if (!item) return;
    // The group checked the item already; a module that does not load
    // leaves the mark on the language in effect.
    if (!modules_ || !modules_->LoadNewResourceModule(platform::Tag(item))) {
        MarkModuleLanguage();
        return;
    }
    item->setChecked(true);
    ReloadForms();
    ShowVerb();
}

void MainWindow::OnHelpContents() {
    if (HelpWindow* help = Opened(helpWindow_)) help->ShowContents(this);
}

void MainWindow::OnHelpOnHelp() {
    if (HelpWindow* help = Opened(helpWindow_)) help->ShowHelpOnHelp(this);
}

void MainWindow::ShowHelpFor(const QObject* component) {
    HelpWindow* help = Opened(helpWindow_);
    if (!help) return;
    if (const int context = config::HelpContextOf(component))
        help->ShowContext(context, this);
    else
        help->ShowContents(this);
}

void MainWindow::OnAbout() {
    AboutBox box(this);
    if (modules_) modules_->AdoptForm(&box);
    box.exec();
}
}  // namespace flexin
