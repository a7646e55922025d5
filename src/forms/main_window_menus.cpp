// The main window's menus, tool bars and popups, and the commands that
// need no editor: quitting, the clipboard, the colours.
#include "forms/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <span>

#include "config/help.h"
#include "config/languages.h"
#include "forms/drill_dialog.h"
#include "forms/main_window_parts.h"
#include "forms/speech_controller.h"
#include "forms/window_colours_dialog.h"
#include "platform/components.h"
#include "platform/controlbar.h"
#include "platform/system.h"
#include "platform/verblist.h"

namespace flexin {

using main_window::kModeCommands;
using main_window::ModeCommand;
using main_window::U;

namespace {

using Handler = void (MainWindow::*)();

// A row becomes one of three things in BuildMenu, tested in this order: a separator when the
// caption is "-", a submenu when the submenu span is not empty, otherwise an action. The name
// becomes the Qt object name, by which Action() finds the item later, so renaming a row means
// changing its lookups too.
struct ItemDef {
    const char* name;
    const char* caption;  // "-": separator
    const char* hint;
    int shortcut;     // a Qt::Key with its modifiers, 0 for none
    int helpContext;  // a config::HelpContext, 0 for the menu's
    bool enabled;
    Handler handler;  // nullptr: bound elsewhere (the modes, the parts' commands) or by another form
    // Only a view of another table; the tables are constants with static storage, so the view
    // stays valid for the whole run.
    std::span<const ItemDef> submenu;
};

// One entry of the main menu. Its position in kMainMenu is also its index in menus_ and
// menuButtons_, and CreatePopups relies on the configuration menu being at index 2.
struct MenuDef {
    const char* name;
    const char* caption;
    const char* hint;
    int helpContext;
    std::span<const ItemDef> items;
};

// One item a language, in the order of config/languages.h.
constexpr auto kLanguageItems = [] {
    // The array takes its size from the language table, so a language added there gets its menu
    // item without a change here.
    std::array<ItemDef, std::size(config::kInterfaceLanguages)> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const config::InterfaceLanguage& language = config::kInterfaceLanguages[i];
        // The items share one handler, and a handler takes no argument, so the row itself does not
        // tell it which language was chosen.
        items[i] = {language.menuItem, language.caption, language.hint, 0, 0, true, &MainWindow::OnLanguageChosen, {}};
    }
    return items;
}();

// clang-format off
const ItemDef kFlexinItems[] = {
    {"M_ABFRAGE", "&Verbabfrage", "Lernfunktion aufrufen", 0, config::kDrillHelp, true, &MainWindow::OnDrill, {}},
    {"Auswahl", "Aus&wahl", "Logische Auswahl treffen", 0, 0, true, &MainWindow::OnLogicalSelection, {}},
    {"M_ALIKE", "&Gleich konjugierte Verben", "Die Verben zeigen, die wie das gezeigte konjugiert werden",
     (Qt::CTRL | Qt::Key_G).toCombined(), config::kAlikeVerbsHelp, true, &MainWindow::OnAlikeVerbs, {}},
    {"N8", "-", "", 0, 0, true, nullptr, {}},
    {"M_COPY_KONJ", "Konjugation &kopieren", "Alle 22 Zeitfenster als Text in die Zwischenablage kopieren", 0, 0,
     true, &MainWindow::OnCopyConjugation, {}},
    {"M_PRINT", "&Drucken…", "Die Konjugation als Tabelle drucken", (Qt::CTRL | Qt::Key_P).toCombined(), 0, true,
     &MainWindow::OnPrintConjugation, {}},
    {"M_EXPORT_PDF", "Als &PDF exportieren…", "Die Konjugation als PDF-Datei speichern", 0, 0, true,
     &MainWindow::OnExportPdf, {}},
    {"M_EXPORT_HTML", "Als &HTML exportieren…", "Die Konjugation als HTML-Tabelle speichern", 0, 0, true,
     &MainWindow::OnExportHtml, {}},
    {"M_SHEETS", "&Arbeitsblätter…",
     "Konjugationstabellen mehrerer Verben als Arbeitsblatt (PDF oder HTML), auch mit Lücken", 0, 0, true,
     &MainWindow::OnWorksheets, {}},
    {"N1", "-", "", 0, 0, true, nullptr, {}},
    {"M_ENDE", "&Ende", "Beenden des Flexin-Programmes", (Qt::CTRL | Qt::Key_Q).toCombined(), 0, true,
     &MainWindow::OnQuit, {}},
};
// clang-format on

const ItemDef kKonjugationItems[] = {
    {"M_AVIND", "&Avoir", "Konjugation mit avoir", Qt::Key_F5, config::kAvoirModeHelp, true, nullptr, {}},
    {"M_ETIND", "Ê&tre", "Konjugation mit être", Qt::Key_F6, config::kEtreModeHelp, true, nullptr, {}},
    {"M_REIND", "&Reflexiv", "Reflexive Konjugation", Qt::Key_F7, config::kReflexiveModeHelp, true, nullptr, {}},
    {"M_PAIND", "&Passiv", "Konjugation im Passiv", Qt::Key_F8, config::kPassiveModeHelp, true, nullptr, {}},
};

// Radio items of the sentence form (in SentenceForm's order), then the subject's options.
// clang-format off
const ItemDef kSentenceFormItems[] = {
    {"M_BEJAHT", "&bejaht", "Die Formen als Aussage zeigen", 0, 0, true, &MainWindow::OnShownOptions, {}},
    {"M_VERNEINT", "&verneint", "Die Formen verneint zeigen: je ne parle pas", 0, 0, true,
     &MainWindow::OnShownOptions, {}},
    {"M_FRAGE", "&Frage", "Die Formen als Frage zeigen: parle-t-il ?", 0, 0, true, &MainWindow::OnShownOptions, {}},
    {"M_VERNEINTE_FRAGE", "verneinte F&rage", "Die Formen als verneinte Frage zeigen: ne parle-t-il pas ?", 0, 0,
     true, &MainWindow::OnShownOptions, {}},
    {"N9", "-", "", 0, 0, true, nullptr, {}},
    {"M_WEIBLICH", "&weiblich", "Weibliches Subjekt: elle, elles, und die Partizipien weiblich: je suis allée", 0, 0,
     true, &MainWindow::OnShownOptions, {}},
    {"M_PLURAL", "&Plural", "Die Partizipien der Fenster ohne Personen im Plural: être allés", 0, 0, true,
     &MainWindow::OnShownOptions, {}},
    {"M_BEIDE", "il/elle/&on, ils/elles", "In der dritten Person beide Geschlechter nennen", 0, 0, true,
     &MainWindow::OnShownOptions, {}},
};
// clang-format on

// clang-format off
const ItemDef kKonfigurationItems[] = {
    {"Sprache1", "&Sprache", "", 0, 0, true, nullptr, kLanguageItems},
    {"M_FARBE", "&Farben", "Konfiguration der Farben", 0, 0, true, &MainWindow::OnConfigureColours, {}},
    {"M_FONT", "Schrif&tart", "Konfiguration der Schriftart", 0, 0, true, &MainWindow::OnChooseFont, {}},
    {"M_IPA", "Lautschrift (&IPA)", "Unter jeder Form ihre Aussprache in Lautschrift (IPA) zeigen", 0,
     config::kPronunciationHelp, true, nullptr, {}},
    {"M_MARKS", "Markierte &Buchstaben",
     "Die Buchstaben fett und unterstrichen zeigen, in denen eine Form vom regelmäßigen Muster ihrer Gruppe abweicht",
     0, config::kLetterMarksHelp, true, &MainWindow::OnLetterMarks, {}},
    {"M_SATZFORM", "Sat&zform", "", 0, config::kSentenceFormHelp, true, nullptr, kSentenceFormItems},
    {"M_SAVE_CONF", "S&peichern", "Konfiguration speichern", 0, 0, true, &MainWindow::OnSaveConfiguration, {}},
    {"M_LOAD_CONF", "&Laden", "Konfiguration laden", 0, 0, true, &MainWindow::OnLoadConfiguration, {}},
    {"N7", "-", "", 0, 0, true, nullptr, {}},
    {"M_ATTRIBUTES", "Verb&attribute", "Verbattribute und Übersetzungen bearbeiten", 0, 0, true,
     &MainWindow::OnVerbAttributes, {}},
    {"M_TRANSLATE", "&Übersetzung eingeben", "Übersetzungstext eingeben oder ändern", 0, 0, true, nullptr, {}},
    {"M_KONJUGATION", "Konjugations&definitionen", "", 0, 0, true, &MainWindow::OnRuleEditor, {}},
    {"M_SAVE_VERB", "&Verbliste speichern", "Verbliste und Konjugationsdefinitionen speichern",
     (Qt::CTRL | Qt::Key_S).toCombined(), 0, false, &MainWindow::OnSaveVerbList, {}},
};
// clang-format on

// clang-format off
const ItemDef kHilfeItems[] = {
    {"M_HELPCONTENTS", "I&nhalt", "Inhaltsverzeichnis der Hilfe", 0, 0, true, &MainWindow::OnHelpContents, {}},
    {"M_HELPUSING", "&Hilfe verwenden", "Informationen über die Verwendung der Hilfe", 0, 0, true,
     &MainWindow::OnHelpOnHelp, {}},
    {"N4", "-", "", 0, 0, true, nullptr, {}},
    {"M_INFO", "&Info", "Informationen zum Flexin-Programm", 0, 0, true, &MainWindow::OnAbout, {}},
};
// clang-format on

// In the order of the menu buttons.
constexpr std::array<MenuDef, 4> kMainMenu = {{
    {"Flexin1", "&Flexin", "Logische Auswahl und Ende des Programmes", config::kFlexinMenuHelp, kFlexinItems},
    {"Konjugation1", "&Konjugationen", "Auswahl der Konjugation", config::kConjugationMenuHelp, kKonjugationItems},
    {"Konfiguration1", "K&onfiguration", "Konfiguration des Flexin-Programmes", config::kConfigurationMenuHelp,
     kKonfigurationItems},
    {"Hilfe1", "&Hilfe", "Hilfe und Information", 0, kHilfeItems},
}};

// The two edit popups share their items.
// clang-format off
const ItemDef kEditPopupItems[] = {
    {"Undo", "&Rückgängig", "Letzte Änderung rückgängig machen", 0, 0, true, &MainWindow::OnUndo, {}},
    {"Cut", "&Ausschneiden", "In die Zwischenablage verschieben", 0, 0, true, &MainWindow::OnCut, {}},
    {"Copy", "&Kopieren", "In die Zwischenablage kopieren", 0, 0, true, &MainWindow::OnCopy, {}},
    {"Paste", "&Einfügen", "Aus der Zwischenablage einfügen", 0, 0, true, &MainWindow::OnPaste, {}},
    {"Clear", "&Löschen", "Markierten Text entfernen", 0, 0, true, &MainWindow::OnClear, {}},
    {"SelectAllPopup", "Alles &markieren", "Gesamten Feldinhalt markieren", 0, 0, true,
     &MainWindow::OnSelectAll, {}},
};
// clang-format on

// clang-format off
const ItemDef kKonfigurationsPopupItems[] = {
    {"ColorConfKonjPopup", "&Farbe konfigurieren", "Konfiguration der Farben", 0, 0, true,
     &MainWindow::OnConfigureTenseWindowColours, {}},
    {"ResizeKonjPopup", "&Größe ändern", "Fenstergröße verändern", 0, 0, true, nullptr, {}},
    {"N2", "-", "", 0, 0, true, nullptr, {}},
    {"CopyKonjPopup", "&Kopieren", "In die Zwischenablage kopieren", 0, 0, true, nullptr, {}},
    {"SelectAllKonjPopup", "Alles &markieren", "Gesamten Fensterinhalt markieren", 0, 0, true, nullptr, {}},
    {"NSpeak", "-", "", 0, 0, true, nullptr, {}},
    {"SpeakKonjPopup", "&Anhören", "Die markierten Zeilen oder das ganze Fenster auf Französisch vorlesen", 0,
     config::kPronunciationHelp, true, nullptr, {}},
};
// clang-format on

// Opened on the verb list.
// clang-format off
const ItemDef kAttributesPopupItems[] = {
    {"Attributes", "Verb&attribute", "", 0, 0, true, &MainWindow::OnEditSelectedVerb, {}},
    {"AttributesPopupKonjugation", "&Konjugation", "", 0, 0, true, &MainWindow::OnRuleOfShownVerb, {}},
    {"Delete", "Verb &löschen", "Das ausgewählte Verb aus der Liste löschen", 0, 0, true,
     &MainWindow::OnDeleteSelectedVerb, {}},
};
// clang-format on

// Below the edit items of the verb field's popup and the translation's.
const ItemDef kVerbPopupItems[] = {
    {"N5", "-", "", 0, 0, true, nullptr, {}},
    {"AddVerbPopup", "&Verb hinzufügen", "", 0, 0, true, &MainWindow::OnAddVerb, {}},
    {"VerbPopupKonjugation", "K&onjugation", "", 0, 0, true, &MainWindow::OnRuleOfTypedVerb, {}},
    {"VerbPopupDelete", "Verb lö&schen", "", 0, 0, true, &MainWindow::OnDeleteTypedVerb, {}},
};
// Neither row has a handler: CreatePopups passes the translate item to the verb field controller,
// together with its twin from the configuration menu.
const ItemDef kTranslationPopupItems[] = {
    {"N6", "-", "", 0, 0, true, nullptr, {}},
    {"TranslateTransPopup", "&Übersetzung eingeben", "", 0, 0, true, nullptr, {}},
};

// Where the tool bars start out in the control bar: row and order within it.
struct BarPlace {
    // The object name given to the bar in CreateToolBars, which looks the bar up by it.
    const char* bar;
    // Must be 0 or 1, as it indexes an array of two row positions in CreateToolBars.
    int row;
};
// Within a row the bars stand from left to right in the order listed: ToolBar5, ToolBar1 and
// ToolBar3 on top, ToolBar4 and ToolBar2 below.
constexpr BarPlace kBarPlaces[] = {
    {"ToolBar5", 0}, {"ToolBar1", 0}, {"ToolBar3", 0}, {"ToolBar4", 1}, {"ToolBar2", 1},
};

// Appends the rows to the menu and leaves what it already holds, so a second call adds further
// items below the first ones. CreatePopups uses this to put the verb and translation items under
// the shared edit items.
QMenu* BuildMenu(MainWindow* form, QMenu* menu, std::span<const ItemDef> items) {
    for (const ItemDef& def : items) {
        if (std::string_view(def.caption) == "-") {
            menu->addSeparator()->setObjectName(def.name);
            continue;
        }
        if (!def.submenu.empty()) {
            auto* sub = new QMenu(U(def.caption), menu);
            sub->setObjectName(def.name);
            // Both the submenu and the action that stands for it in the parent menu carry the
            // name, so a search for either type finds its object.
            sub->menuAction()->setObjectName(def.name);
            // The recursion passes the same form, so that items at any depth belong to the window
            // and have their shortcuts there.
            BuildMenu(form, sub, def.submenu);
            menu->addMenu(sub);
            continue;
        }
        // The parent is the window and not the menu: the action lives as long as the window and
        // can be found by name among its children.
        auto* action = new QAction(U(def.caption), form);
        action->setObjectName(def.name);
        platform::SetHint(action, U(def.hint));
        if (def.helpContext) platform::SetHelpContext(action, def.helpContext);
        if (def.shortcut) action->setShortcut(QKeySequence(def.shortcut));
        // M_SAVE_VERB is the row that starts out disabled; CreatePopups keeps its action in
        // saveVerbListItem_ so that it can be switched later.
        action->setEnabled(def.enabled);
        // Without a handler the action is created but does nothing until it is connected
        // elsewhere, as CreateMenus does for the modes.
        if (def.handler) QObject::connect(action, &QAction::triggered, form, def.handler);
        menu->addAction(action);
        // Without a menu bar the short-cuts live on the window.
        form->addAction(action);
    }
    return menu;
}

}  // namespace

// Has to run before CreateToolBars and CreatePopups: the first takes titles and hints from menus_
// and connects to M_HELPCONTENTS, the second looks up several configuration items by name. Within
// the method the menus are built first for the same reason, since the Action() calls below need
// the finished items.
void MainWindow::CreateMenus() {
    for (std::size_t i = 0; i < kMainMenu.size(); ++i) {
        const MenuDef& def = kMainMenu[i];
        auto* menu = new QMenu(U(def.caption), this);
        menu->setObjectName(def.name);
        menu->menuAction()->setObjectName(def.name);
        platform::SetHint(menu->menuAction(), U(def.hint));
        if (def.helpContext) platform::SetHelpContext(menu, def.helpContext);
        BuildMenu(this, menu, def.items);
        menus_[i] = menu;
    }
    alikeItem_ = Action("M_ALIKE");
    // One mode and one language at a time: radio items, the current one checked.
    auto* modes = new QActionGroup(this);
    for (std::size_t i = 0; i < kModeCommands.size(); ++i) {
        QAction* item = Action(kModeCommands[i].item);
        item->setCheckable(true);
        modes->addAction(item);
        // The mode is copied into the lambda, because the loop variable is gone by the time the
        // item is chosen. Qt emits triggered for a user's choice but not for setChecked(), so
        // checking an item from code does not run the command again.
        connect(item, &QAction::triggered, this, [this, mode = kModeCommands[i].mode] { OnModeCommand(mode); });
        modeItems_[i] = item;
    }
    // The items are already connected to their handler through the table; here they only become
    // radio items. None is checked yet at this point.
    auto* languages = new QActionGroup(this);
    for (const config::InterfaceLanguage& language : config::kInterfaceLanguages) {
        QAction* item = Action(language.menuItem);
        item->setCheckable(true);
        languages->addAction(item);
    }
}

// Builds the five bars, fills them and then places them in the control bar. It needs the menus
// from CreateMenus as well as controlBar_ and verbField_, which it uses without checking. The
// sizes set while building are provisional: SizeToolBar sets them again from the current font.
void MainWindow::CreateToolBars() {
    auto makeBar = [this](const char* name, const char* caption, int helpContext, bool transparent) {
        auto* bar = new platform::ToolBar(U(caption), controlBar_);
        bar->setObjectName(name);
        if (helpContext) platform::SetHelpContext(bar, helpContext);
        // The menu bar alone is made with transparent false and fills its own background; the
        // other bars let the control bar show through.
        bar->setAutoFillBackground(!transparent);
        return bar;
    };
    auto makeButton = [](const char* name, const QString& caption) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        button->setText(caption);
        button->setAutoRaise(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->resize(button->sizeHint());
        return button;
    };

    menuBar_ = makeBar("ToolBar5", "Flexin", config::kFlexinBarHelp, false);
    // Matched to the menus by index, so a further entry in kMainMenu needs a further name here, or
    // the loop reads past the end of this array.
    const char* menuButtonNames[] = {"Button1", "Button2", "Button3", "Button4"};
    for (std::size_t i = 0; i < std::size(kMainMenu); ++i) {
        QMenu* menu = menus_[i];
        QToolButton* button = makeButton(menuButtonNames[i], menu->title());
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        // No drop-down arrow: the button reads like a menu bar entry.
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        platform::SetHint(button, platform::Hint(menu->menuAction()));
        // The size from makeButton was taken before the menu and the style sheet were set, and
        // both can change the size hint. The height of the first of these buttons later sets the
        // row height.
        button->resize(button->sizeHint());
        menuBar_->addControl(button);
        menuButtons_[i] = button;
    }

    modeBar_ = makeBar("ToolBar1", "Konjugationen", config::kModeBarHelp, true);
    for (std::size_t i = 0; i < kModeCommands.size(); ++i) {
        const ModeCommand& def = kModeCommands[i];
        QToolButton* button = makeButton(def.button, U(def.caption));
        button->setCheckable(true);
        platform::SetHint(button, U(def.hint));
        // The engine decides which button shows pressed.
        connect(button, &QToolButton::clicked, this, [this, button, mode = def.mode] {
            // Qt has already toggled a checkable button when clicked arrives, so this second
            // toggle restores the state before the click. A raised button, for example, is pressed
            // by Qt, raised again here, and is then pressed only if the mode command leads to
            // that. setChecked() emits no clicked signal, so the lambda does not call itself.
            button->setChecked(!button->isChecked());
            OnModeCommand(mode);
        });
        modeBar_->addControl(button);
        modeButtons_[i] = button;
    }

    helpBar_ = makeBar("ToolBar3", "Hilfe", 0, true);
    helpButton_ = makeButton("ToolButton1", U("I&nhalt"));
    // Not its default action, which would show the item's text without its Alt key.
    connect(helpButton_, &QToolButton::clicked, Action("M_HELPCONTENTS"), &QAction::trigger);
    platform::SetHint(helpButton_, U("Inhaltsverzeichnis der Hilfe"));
    helpBar_->addControl(helpButton_);

    // Adds a label and its field to the bar, with the same hint on both. The order of the two
    // addControl calls puts the label first. Being the label's buddy, the field also gets the
    // focus when the label's Alt key is pressed.
    auto makeFilter = [](platform::ToolBar* bar, const char* labelName, const char* text, const char* editName,
                         const QString& hint) {
        auto* label = new QLabel(U(text));
        label->setObjectName(labelName);
        label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        label->resize(label->sizeHint().width() + 4, label->sizeHint().height());
        platform::SetHint(label, hint);
        auto* edit = new QLineEdit;
        edit->setObjectName(editName);
        edit->resize(main_window::kFilterEditWidth, edit->sizeHint().height());
        platform::SetHint(edit, hint);
        // Screen readers name the field by its label.
        label->setBuddy(edit);
        bar->addControl(label);
        bar->addControl(edit);
        return edit;
    };
    maskBar_ = makeBar("ToolBar4", "Mustervorgabe", config::kMaskHelp, true);
    QLineEdit* mask = makeFilter(maskBar_, "MaskLabel", "F&ilter:", "MaskEdit", U("Auswahlfilter mit „*“ und „?“"));

    wordBar_ = makeBar("ToolBar2", "Konjugiertes Wort", config::kConjugatedWordHelp, true);
    QLineEdit* word =
        makeFilter(wordBar_, "RekonText", "Konjugiertes &Wort:", "RekonEdit",
                   U("Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt"));
    // From here on the verb field controller has the two fields; the window keeps no pointer of
    // its own to them in this method.
    verbField_->BindFilters(mask, word);

    // Every control gets the height of a menu button, and a row is 4 pixels higher: buttons of 24
    // pixels make rows of 28. SizeToolBars uses the same margin when the font changes.
    const int h = menuButtons_[0]->height();
    controlBar_->setRowSize(h + 4);
    // The next free left edge in each row, both starting at 0. With bars 200 and 150 pixels wide
    // in the top row, the first goes to 0, the second to 202 and the third to 354.
    std::array<int, 2> rowLeft{};
    for (const BarPlace& place : kBarPlaces) {
        // A name in kBarPlaces must belong to a bar made above: findChild returns null for an
        // unknown one, and the next call uses the pointer at once.
        auto* bar = findChild<platform::ToolBar*>(QLatin1String(place.bar));
        // Sizing comes before placing, because the bar's width decides where its right neighbour
        // starts.
        SizeToolBar(bar, h);
        int& left = rowLeft[static_cast<std::size_t>(place.row)];
        controlBar_->placeBar(bar, left, place.row * controlBar_->rowSize());
        left += bar->width() + 2;
    }
}

// Needs the menus from CreateMenus and the existing verb list, verb field, tense window area and
// speech controller. The order inside matters too: an item must be built before Action() can look
// it up, which is why the translation items are bound only after the second round of BuildMenu.
void MainWindow::CreatePopups() {
    auto makePopup = [this](const char* name, std::span<const ItemDef> items) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        BuildMenu(this, menu, items);
        return menu;
    };
    // Two popups are built from the same table, so there are two actions named "Undo", two named
    // "Cut" and so on. Do not look these up by name; their handlers go by popupComponent_ instead.
    verbFieldPopup_ = makePopup("VerbPopup", kEditPopupItems);
    QMenu* translationPopup = makePopup("TranslationPopup", kEditPopupItems);
    QMenu* tenseWindowPopup = makePopup("KonfigurationsPopup", kKonfigurationsPopupItems);
    verbListPopup_ = makePopup("AttributesPopup", kAttributesPopupItems);
    tenseWindowArea_->BindPopup(tenseWindowPopup);
    // Index 2 is the configuration menu, the one that holds M_IPA. The speech item comes from the
    // tense window popup, which therefore has to be built first.
    speechController_->BindItems(Action("SpeakKonjPopup"), tenseWindowPopup, Action("M_IPA"), menus_[2]);
    BuildMenu(this, verbFieldPopup_, kVerbPopupItems);
    BuildMenu(this, translationPopup, kTranslationPopupItems);
    saveVerbListItem_ = Action("M_SAVE_VERB");
    Action("M_MARKS")->setCheckable(true);
    // Takes over the state the tense windows already have. Since setChecked() does not emit
    // triggered, OnLetterMarks is not run by this.
    Action("M_MARKS")->setChecked(tenseWindowArea_->marksShown());
    auto* forms = new QActionGroup(this);
    // The group makes the sentence forms exclude one another. Each name must be that of an item in
    // kSentenceFormItems, as the result of Action() is used without a check.
    for (const char* name : main_window::kSentenceFormNames) forms->addAction(Action(name))->setCheckable(true);
    Action(main_window::kSentenceFormNames[0])->setChecked(true);
    // Left out of the group on purpose of use: each of these options can be on or off together
    // with any sentence form.
    for (const char* name : {"M_WEIBLICH", "M_PLURAL", "M_BEIDE"}) Action(name)->setCheckable(true);
    verbField_->BindTranslationItems(Action("M_TRANSLATE"), Action("TranslateTransPopup"), translationPopup);
    // aboutToShow comes before the popup is visible, so the controller can still adjust the items.
    // Both edit popups report to the same slot.
    connect(translationPopup, &QMenu::aboutToShow, verbField_, &VerbFieldController::OnEditMenuShown);
    connect(verbFieldPopup_, &QMenu::aboutToShow, verbField_, &VerbFieldController::OnEditMenuShown);
    connect(verbList_, &QAbstractItemView::doubleClicked, this, &MainWindow::OnEditSelectedVerb);

    // The custom policy makes Qt send a signal instead of opening the widget's own context menu,
    // such as the standard one of a QLineEdit. The position arrives in the widget's coordinates
    // and has to be mapped to the screen for the popup.
    auto attach = [this](QWidget* component, QMenu* popup) {
        component->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(component, &QWidget::customContextMenuRequested, this, [this, component, popup](const QPoint& pos) {
            // Must be set before an item can be chosen: popup() returns at once, and the edit
            // commands learn only from this member which widget they are to act on.
            popupComponent_ = component;
            popup->popup(component->mapToGlobal(pos));
        });
    };
    attach(verbField_->verbField(), verbFieldPopup_);
    attach(verbField_->translationField(), translationPopup);
    attach(verbList_, verbListPopup_);
    // Tense windows attach theirs when they are built.
}

// Goes through the window's close event, just as the window's close button does, so whatever is
// done or refused there holds for this command too.
void MainWindow::OnQuit() { close(); }

void MainWindow::OnDrill() {
    // Opened() may return null, and then the command does nothing; the colour commands below
    // follow the same rule.
    if (DrillDialog* drill = Opened(drill_)) drill->Open();
}

// --- colours -----------------------------------------------------------------

void MainWindow::OnConfigureColours() {
    WindowColoursDialog* dialog = Opened(windowColours_);
    if (!dialog) return;
    // The menu command is not tied to a tense window and passes -1, whereas the popup's command
    // below passes the window the popup belongs to. The selection has to be prepared before
    // exec(), which returns only when the dialog is closed.
    dialog->PrepareWindowSelection(-1);
    dialog->exec();
}

void MainWindow::OnConfigureTenseWindowColours() {
    WindowColoursDialog* dialog = Opened(windowColours_);
    if (!dialog) return;
    dialog->PrepareWindowSelection(tenseWindowArea_->popupWindow());
    dialog->exec();
}

// --- clipboard ---------------------------------------------------------------

namespace {

// Runs the edit action on the component the popup was opened on when it is
// an edit field or a memo; anything else only beeps.
template <typename OnEdit, typename OnMemo>
void EditAction(QWidget* component, OnEdit onEdit, OnMemo onMemo) {
    // The cast also gives null for a null pointer, so a missing component falls through to the
    // beep, as does a widget of another kind such as the verb list.
    if (auto* edit = qobject_cast<QLineEdit*>(component)) {
        onEdit(edit);
    } else if (auto* memo = qobject_cast<platform::Memo*>(component)) {
        onMemo(memo);
    } else {
        platform::Beep();
    }
}

}  // namespace

// On a memo this does nothing and stays silent; the beep is kept for components that are neither
// field nor memo. Pasting and clearing treat a memo in the same way.
void MainWindow::OnUndo() {
    EditAction(
        popupComponent_, [](QLineEdit* e) { e->undo(); }, [](platform::Memo*) {});
}
void MainWindow::OnCut() {
    // A memo is read-only: cutting can only copy.
    EditAction(
        popupComponent_, [](QLineEdit* e) { e->cut(); }, [](platform::Memo* m) { m->copy(); });
}
void MainWindow::OnCopy() {
    EditAction(
        popupComponent_, [](QLineEdit* e) { e->copy(); }, [](platform::Memo* m) { m->copy(); });
}
void MainWindow::OnPaste() {
    EditAction(
        popupComponent_, [](QLineEdit* e) { e->paste(); }, [](platform::Memo*) {});
}
void MainWindow::OnClear() {
    EditAction(
        popupComponent_,
        [](QLineEdit* e) {
            // Without a selection del() would remove the character to the right of the cursor,
            // whereas this command is meant for marked text only. With the cursor before the "l"
            // of "parler" and nothing marked, the word stays whole.
            if (e->hasSelectedText()) e->del();
        },
        [](platform::Memo*) {});
}
// Works on a memo as well as on a field, since selecting changes no text; a following copy then
// takes the whole content.
void MainWindow::OnSelectAll() {
    EditAction(
        popupComponent_, [](QLineEdit* e) { e->selectAll(); }, [](platform::Memo* m) { m->selectAll(); });
}
}  // namespace flexin
