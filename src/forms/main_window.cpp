#include "forms/main_window.h"

#include <charconv>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <span>
#include <stdexcept>

#include "config/configuration.h"
#include "config/data_directory.h"
#include "config/help.h"
#include "config/language.h"
#include "forms/about_box.h"
#include "forms/window_colours_dialog.h"
#include "forms/layout_rules.h"
#include "lexicon/loader.h"
#include "lookup/mask.h"
#include "platform/components.h"
#include "platform/controlbar.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/verblist.h"

namespace flexin {

using platform::ToQt;

namespace {

constexpr int kStatusPanelCount = 11;
constexpr int kDesignLeft = 233, kDesignTop = 109, kDesignWidth = 693, kDesignHeight = 584;
constexpr int kFontPixels = 11;
constexpr int kStatusFontPixels = 12;
constexpr int kVerbEditMinimumWidth = 100;
constexpr int kHintMaxWidth = 300;
constexpr int kHintOffset = 10;
constexpr int kHintTimeoutTicks = 10;
constexpr int kTimerInterval = 250;
constexpr int kFilterEditWidth = 120;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The loader's warnings go to a message box of their own (no owner, the
// default caption), its steps to the start screen.
class StartupFeedback : public LoadFeedback {
public:
    explicit StartupFeedback(const ProgressStep& progress) : progress_(progress) {}
    void ShowWarning(const std::string& cp1252Message) override {
        platform::MessageBox(nullptr, ToQt(cp1252Message), QString(), QMessageBox::Ok, QMessageBox::Warning);
    }
    void StepProgress() override {
        if (progress_) progress_(1);
    }

private:
    const ProgressStep& progress_;
};

using Handler = void (MainWindow::*)();

struct ItemDef {
    const char* name;
    const char* caption;  // "-": separator
    const char* hint;
    int shortcut;         // a Qt::Key, 0 for none
    int helpContext;
    bool enabled;
    Handler handler;      // nullptr: provided by another form
    std::span<const ItemDef> submenu;
};

struct MenuDef {
    QMenu* MainWindow::*menu;
    const char* name;
    const char* caption;
    const char* hint;
    int helpContext;
    std::span<const ItemDef> items;
};

// Languages come with their switching; the items are here already so the
// menu is complete.
const ItemDef kLanguageItems[] = {
    {"M_FRANZOESISCH", "&Französisch", "Text- und Menüsprache französisch", 0, 0, true,
     &MainWindow::M_FRANZOESISCHClick, {}},
    {"M_DEUTSCH", "&Deutsch", "Text- und Menüsprache deutsch", 0, 0, true, &MainWindow::M_FRANZOESISCHClick, {}},
    {"M_ENGLISCH", "&Englisch", "Text- und Menüsprache englisch", 0, 0, true, &MainWindow::M_FRANZOESISCHClick, {}},
    {"M_PORTUGIESISCH", "&Portugiesisch", "Text- und Menüsprache portugiesisch", 0, 0, true,
     &MainWindow::M_FRANZOESISCHClick, {}},
};

const ItemDef kFlexinItems[] = {
    {"M_ABFRAGE", "&Verbabfrage", "Lernfunktion aufrufen", 0, 0, false, nullptr, {}},
    {"Auswahl", "Auswahl", "Logische Auswahl treffen", 0, 0, true, &MainWindow::M_Auswahl, {}},
    {"N1", "-", "", 0, 0, true, nullptr, {}},
    {"M_ENDE", "&Ende", "Beenden des Flexin-Programmes", 0, 0, true, &MainWindow::M_ENDEClick, {}},
};

const ItemDef kKonjugationItems[] = {
    {"M_AVIND", "&avoir", "Konjugation mit avoir", Qt::Key_F5, 300, true, &MainWindow::M_AVINDClick, {}},
    {"M_ETIND", "ê&tre", "Konjugation mit être", Qt::Key_F6, 310, true, &MainWindow::M_ETINDClick, {}},
    {"M_REIND", "&reflexiv", "Reflexive Konjugation", Qt::Key_F7, 320, true, &MainWindow::M_REINDClick, {}},
    {"M_PAIND", "&passiv", "Konjugation im Passiv", Qt::Key_F8, 330, true, &MainWindow::M_PAINDClick, {}},
};

const ItemDef kKonfigurationItems[] = {
    {"Sprache1", "&Sprache", "", 0, 0, true, nullptr, kLanguageItems},
    {"M_FARBE", "&Farben", "Konfiguration der Farben", 0, 0, true, &MainWindow::SetColorClick, {}},
    {"M_FONT", "Fon&t", "Konfiguration der Schriftart", 0, 0, true, &MainWindow::M_FONTClick, {}},
    {"M_SAVE_CONF", "S&peichern", "Konfiguration speichern", 0, 0, true, &MainWindow::ConfSave, {}},
    {"M_LOAD_CONF", "&Laden", "Konfiguration laden", 0, 0, true, &MainWindow::ConfLoad, {}},
    {"N7", "-", "", 0, 0, true, nullptr, {}},
    {"M_ATTRIBUTES", "Verb&attribute", "Verbattribute und Übersetzungen bearbeiten", 0, 0, true,
     &MainWindow::M_ATTRIBUTESClick, {}},
    {"M_TRANSLATE", "&Übersetzung eingeben", "Übersetzungstext eingeben oder ändern", 0, 0, true,
     &MainWindow::M_TRANSLATEClick, {}},
    {"M_KONJUGATION", "&Konjugationen", "", 0, 0, true, &MainWindow::M_KONJUGATIONClick, {}},
    {"M_SAVE_VERB", "&Verbliste speichern", "Verbliste und Konjugationsdefinitionen speichern", 0, 0, false,
     &MainWindow::M_SAVE_VERBClick, {}},
};

const ItemDef kHilfeItems[] = {
    {"M_HELPCONTENTS", "Inhalt", "Inhaltsverzeichnis der Hilfe", 0, 0, true, &MainWindow::M_HELPCONTENTSClick, {}},
    {"M_HELPUSING", "&Hilfe verwenden", "Informationen über die Verwendung der Hilfe", 0, 0, true,
     &MainWindow::M_HELPUSINGClick, {}},
    {"N4", "-", "", 0, 0, true, nullptr, {}},
    {"M_INFO", "&Info", "Informationen zum Flexin-Programm", 0, 0, true, &MainWindow::M_INFOClick, {}},
};

const MenuDef kMainMenu[] = {
    {&MainWindow::Flexin1, "Flexin1", "&Flexin", "Logische Auswahl und Ende des Programmes", 20, kFlexinItems},
    {&MainWindow::Konjugation1, "Konjugation1", "&Konjugationen", "Auswahl der Konjugation", 30, kKonjugationItems},
    {&MainWindow::Konfiguration1, "Konfiguration1", "K&onfiguration", "Konfiguration des Flexin-Programmes", 40,
     kKonfigurationItems},
    {&MainWindow::Hilfe1, "Hilfe1", "&Hilfe", "Hilfe und Information", 0, kHilfeItems},
};

// The two edit popups share their items.
const ItemDef kEditPopupItems[] = {
    {"Undo", "&Rückgängig", "Letzte Änderung rückgängig machen", 0, 0, true, &MainWindow::UndoClick, {}},
    {"Cut", "&Ausschneiden", "In die Zwischenablage verschieben", 0, 0, true, &MainWindow::CutClick, {}},
    {"Copy", "&Kopieren", "In die Zwischenablage kopieren", 0, 0, true, &MainWindow::CopyClick, {}},
    {"Paste", "&Einfügen", "Aus der Zwischenablage einfügen", 0, 0, true, &MainWindow::PasteClick, {}},
    {"Clear", "&Löschen", "Markierten Text entfernen", 0, 0, true, &MainWindow::ClearClick, {}},
    {"SelectAllPopup", "Alles &markieren", "Gesamten Feldinhalt markieren", 0, 0, true,
     &MainWindow::SelectAllPopupClick, {}},
};

const ItemDef kKonfigurationsPopupItems[] = {
    {"ColorConfKonjPopup", "&Farbe konfigurieren", "Konfiguration der Farben", 0, 0, true,
     &MainWindow::ColorConfKonjPopupClick, {}},
    {"ResizeKonjPopup", "&Größe ändern", "Fenstergröße verändern", 0, 0, true, &MainWindow::ResizeKonjPopupClick, {}},
    {"N2", "-", "", 0, 0, true, nullptr, {}},
    {"CopyKonjPopup", "&Kopieren", "In die Zwischenablage kopieren", 0, 0, true, &MainWindow::CopyKonjPopupClick, {}},
    {"SelectAllKonjPopup", "Alles &markieren", "Gesamten Fensterinhalt markieren", 0, 0, true,
     &MainWindow::SelectAllKonjPopupClick, {}},
};

// Opened on the verb list.
const ItemDef kAttributesPopupItems[] = {
    {"Attributes", "Verb&attribute", "", 0, 0, true, &MainWindow::AuswahlWindowDblClick, {}},
    {"AttributesPopupKonjugation", "&Konjugation", "", 0, 0, true, &MainWindow::AttributesPopupKonjClick, {}},
    {"Delete", "Verb &löschen", "Das ausgewählte Verb aus der Liste löschen", 0, 0, true,
     &MainWindow::AttributesPopupDeleteClick, {}},
};

// Below the edit items of the verb field's popup and the translation's.
const ItemDef kVerbPopupItems[] = {
    {"N5", "-", "", 0, 0, true, nullptr, {}},
    {"AddVerbPopup", "&Verb hinzufügen", "", 0, 0, true, &MainWindow::AddVerbPopupClick, {}},
    {"VerbPopupKonjugation", "K&onjugation", "", 0, 0, true, &MainWindow::VerbPopupKonjClick, {}},
    {"VerbPopupDelete", "Verb lö&schen", "", 0, 0, true, &MainWindow::VerbPopupDeleteClick, {}},
};
const ItemDef kTranslationPopupItems[] = {
    {"N6", "-", "", 0, 0, true, nullptr, {}},
    {"TranslateTransPopup", "&Übersetzung eingeben", "", 0, 0, true, &MainWindow::AddTransPopupClick, {}},
};

struct ModeCommand {
    Mode mode;
    QAction* MainWindow::*item;
    QToolButton* MainWindow::*button;
};
constexpr ModeCommand kModeCommands[] = {
    {Mode::Avoir, &MainWindow::M_AVIND, &MainWindow::B_AVIND},
    {Mode::Etre, &MainWindow::M_ETIND, &MainWindow::B_ETIND},
    {Mode::Reflexive, &MainWindow::M_REIND, &MainWindow::B_REIND},
    {Mode::Passive, &MainWindow::M_PAIND, &MainWindow::B_PAIND},
};

struct ModeButtonDef {
    QToolButton* MainWindow::*button;
    const char* name;
    const char* caption;
    const char* hint;
    Handler handler;
};
const ModeButtonDef kModeButtons[] = {
    {&MainWindow::B_AVIND, "B_AVIND", "&Avoir", "Konjugation mit avoir", &MainWindow::M_AVINDClick},
    {&MainWindow::B_ETIND, "B_ETIND", "Ê&tre", "Konjugation mit être", &MainWindow::M_ETINDClick},
    {&MainWindow::B_REIND, "B_REIND", "&Reflexiv", "Reflexive Konjugation", &MainWindow::M_REINDClick},
    {&MainWindow::B_PAIND, "B_PAIND", "&Passiv", "Konjugation im Passiv", &MainWindow::M_PAINDClick},
};

struct LanguageTag {
    const char* item;
    int localeId;
};
constexpr LanguageTag kLanguageTags[] = {
    {"M_ENGLISCH", 1033}, {"M_DEUTSCH", 1031}, {"M_FRANZOESISCH", 1036}, {"M_PORTUGIESISCH", 1046}};

// Where the tool bars start out in the control bar: row and order within it.
struct BarPlace {
    platform::ToolBar* MainWindow::*bar;
    int row;
};
constexpr BarPlace kBarPlaces[] = {
    {&MainWindow::ToolBar5, 0}, {&MainWindow::ToolBar1, 0}, {&MainWindow::ToolBar3, 0},
    {&MainWindow::ToolBar4, 1}, {&MainWindow::ToolBar2, 1},
};

constexpr std::uint16_t kLcidString = 65523;
constexpr std::uint16_t kLettersString = 65510;
constexpr std::uint16_t kResizeHintString = 65527;
constexpr std::uint16_t kStatusHint9String = 65504;
constexpr std::uint16_t kStatusHint10String = 65505;
constexpr std::uint16_t kVerbListChangedString = 65517;

// A menu or another window taking the focus is not leaving the field.
bool LeavesField(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

QMenu* BuildMenu(MainWindow* form, QMenu* menu, std::span<const ItemDef> items) {
    for (const ItemDef& def : items) {
        if (std::string_view(def.caption) == "-") {
            menu->addSeparator()->setObjectName(def.name);
            continue;
        }
        if (!def.submenu.empty()) {
            auto* sub = new QMenu(U(def.caption), menu);
            sub->setObjectName(def.name);
            sub->menuAction()->setObjectName(def.name);
            BuildMenu(form, sub, def.submenu);
            menu->addMenu(sub);
            continue;
        }
        auto* action = new QAction(U(def.caption), form);
        action->setObjectName(def.name);
        platform::SetHint(action, U(def.hint));
        if (def.helpContext) platform::SetHelpContext(action, def.helpContext);
        if (def.shortcut) action->setShortcut(QKeySequence(def.shortcut));
        action->setEnabled(def.enabled);
        if (def.handler) QObject::connect(action, &QAction::triggered, form, def.handler);
        menu->addAction(action);
        // Without a menu bar the short-cuts live on the window.
        form->addAction(action);
    }
    return menu;
}

}  // namespace

MainWindow::MainWindow(const StringTable& strings, ProgressStep progress, QWidget* parent)
    : QMainWindow(parent),
      strings_(strings),
      progress_(std::move(progress)),
      engine_(lexicon_, strings),
      view_(lexicon_),
      tenseWindows_{engine_.layout(), {}} {
    setObjectName("MainForm");
    customColours[0] = 0x010101;
    for (std::size_t i = 1; i < customColours.size(); ++i) customColours[i] = 0x101010 * static_cast<platform::TColor>(i);
    hintWindow = new platform::HintWindow(this);
    hintWindow->setObjectName("hintWindow");
    CreateComponents();
    try {
        FormCreate();
    } catch (const std::exception& e) {
        platform::MessageBox(this, QString::fromLocal8Bit(e.what()), Text(kTitleString), QMessageBox::Ok,
                             QMessageBox::Critical);
    }
}

MainWindow::~MainWindow() = default;

QString MainWindow::Text(std::uint16_t id) const { return ToQt(strings_.Get(id)); }

QAction* MainWindow::Action(const char* name) const { return findChild<QAction*>(QLatin1String(name)); }

void MainWindow::CreateComponents() {
    setFont(platform::ResolveFont("MS Sans Serif", kFontPixels));
    setWindowTitle(Text(kTitleString));
    setGeometry(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);

    auto* central = new QWidget(this);
    central->setObjectName("Client");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    Panel2 = new QWidget(central);
    Panel2->setObjectName("Panel2");
    auto* top = new QVBoxLayout(Panel2);
    top->setContentsMargins(0, 0, 0, 0);
    ControlBar1 = new platform::ControlBar(Panel2);
    ControlBar1->setObjectName("ControlBar1");
    platform::SetColor(ControlBar1, platform::clMenu);
    ControlBar1->setRowSize(21);
    top->addWidget(ControlBar1);
    column->addWidget(Panel2);

    Panel1 = new QWidget(central);
    Panel1->setObjectName("Panel1");
    auto* middle = new QVBoxLayout(Panel1);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    column->addWidget(Panel1, 1);

    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName("Panel3");
    platform::SetHelpContext(Panel3, 1000);
    Panel3->installEventFilter(this);
    middle->addWidget(Panel3);

    VerbEdit = new QLineEdit(Panel3);
    VerbEdit->setObjectName("VerbEdit");
    platform::SetHint(VerbEdit, U("zu konjugierendes Verb"));
    platform::SetHelpContext(VerbEdit, 1000);
    VerbEdit->setMinimumWidth(kVerbEditMinimumWidth);
    VerbEdit->installEventFilter(this);
    connect(VerbEdit, &QLineEdit::textChanged, this, &MainWindow::VerbEditChange);

    Translation = new QLineEdit(Panel3);
    Translation->setObjectName("Translation");
    platform::SetHint(Translation, U("Übersetzung des Verbes, falls vorhanden"));
    platform::SetHelpContext(Translation, 1040);
    Translation->setReadOnly(true);
    platform::SetColor(Translation, platform::clActiveBorder);

    Panel4 = new QWidget(Panel1);
    Panel4->setObjectName("Panel4");
    auto* row = new QHBoxLayout(Panel4);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    middle->addWidget(Panel4, 1);

    AuswahlWindow = new platform::VerbListBox(Panel4);
    AuswahlWindow->setObjectName("AuswahlWindow");
    platform::SetHelpContext(AuswahlWindow, 1010);
    row->addWidget(AuswahlWindow);
    connect(AuswahlWindow, &platform::VerbListBox::userSelected, this, &MainWindow::AuswahlWindowClick);
    connect(AuswahlWindow, &platform::VerbListBox::mouseDown, this, &MainWindow::HideInfoHint);
    connect(AuswahlWindow, &platform::VerbListBox::mouseMoved, this, &MainWindow::AuswahlWindowMouseMove);

    KonjugationsBox = new QScrollArea(Panel4);
    KonjugationsBox->setObjectName("KonjugationsBox");
    KonjugationsBox->setWidgetResizable(false);
    KonjugationsArea = new QWidget;
    KonjugationsArea->setObjectName("KonjugationsArea");
    KonjugationsBox->setWidget(KonjugationsArea);
    KonjugationsBox->installEventFilter(this);
    row->addWidget(KonjugationsBox, 1);

    StatusBar = new platform::StatusBar(kStatusPanelCount, central);
    StatusBar->setObjectName("StatusBar");
    StatusBar->setFont(platform::ResolveFont("MS Sans Serif", kStatusFontPixels));
    StatusBar->setFixedHeight(StatusBar->sizeHint().height());
    for (int i = 1; i <= 9; ++i) StatusBar->setPanelAlignment(i, Qt::AlignHCenter);
    connect(StatusBar, &platform::StatusBar::mouseMoved, this, &MainWindow::StatusBarMouseMove);
    connect(StatusBar, &platform::StatusBar::resized, this, &MainWindow::StatusBarResize);
    column->addWidget(StatusBar);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kTimerInterval);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::MainTimer);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName("OpenDialog1");
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName("SaveDialog1");
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);

    CreateMenus();
    CreateToolBars();
    CreatePopups();
    CreateTenseWindows();

    for (QLineEdit* edit : {MaskEdit, RekonEdit}) edit->installEventFilter(this);
}

void MainWindow::CreateMenus() {
    for (const MenuDef& def : kMainMenu) {
        auto* menu = new QMenu(U(def.caption), this);
        menu->setObjectName(def.name);
        menu->menuAction()->setObjectName(def.name);
        platform::SetHint(menu->menuAction(), U(def.hint));
        if (def.helpContext) platform::SetHelpContext(menu, def.helpContext);
        BuildMenu(this, menu, def.items);
        this->*def.menu = menu;
    }
    M_AVIND = Action("M_AVIND");
    M_ETIND = Action("M_ETIND");
    M_REIND = Action("M_REIND");
    M_PAIND = Action("M_PAIND");
}

void MainWindow::CreateToolBars() {
    auto makeBar = [this](const char* name, const char* caption, int helpContext, bool transparent) {
        auto* bar = new platform::ToolBar(U(caption), ControlBar1);
        bar->setObjectName(name);
        if (helpContext) platform::SetHelpContext(bar, helpContext);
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

    ToolBar5 = makeBar("ToolBar5", "Flexin", 10, false);
    QToolButton* MainWindow::*menuButtons[] = {&MainWindow::Button1, &MainWindow::Button2, &MainWindow::Button3,
                                              &MainWindow::Button4};
    const char* menuButtonNames[] = {"Button1", "Button2", "Button3", "Button4"};
    for (std::size_t i = 0; i < std::size(kMainMenu); ++i) {
        QMenu* menu = this->*kMainMenu[i].menu;
        QToolButton* button = makeButton(menuButtonNames[i], menu->title());
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        // No drop-down arrow: the button reads like a menu bar entry.
        button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
        platform::SetHint(button, platform::Hint(menu->menuAction()));
        button->resize(button->sizeHint());
        ToolBar5->addControl(button);
        this->*menuButtons[i] = button;
    }

    ToolBar1 = makeBar("ToolBar1", "Konjugationen", 100, true);
    for (const ModeButtonDef& def : kModeButtons) {
        QToolButton* button = makeButton(def.name, U(def.caption));
        button->setCheckable(true);
        platform::SetHint(button, U(def.hint));
        // The engine decides which button shows pressed.
        connect(button, &QToolButton::clicked, this, [this, button, handler = def.handler] {
            button->setChecked(!button->isChecked());
            (this->*handler)();
        });
        ToolBar1->addControl(button);
        this->*def.button = button;
    }

    ToolBar3 = makeBar("ToolBar3", "Hilfe", 0, true);
    ToolButton1 = makeButton("ToolButton1", U("Inhalt"));
    ToolButton1->setDefaultAction(Action("M_HELPCONTENTS"));
    platform::SetHint(ToolButton1, U("Inhaltsverzeichnis der Hilfe"));
    ToolBar3->addControl(ToolButton1);

    auto makeFilter = [](platform::ToolBar* bar, QLabel*& label, const char* labelName, const char* text,
                             QLineEdit*& edit, const char* editName, const QString& hint) {
        label = new QLabel(U(text));
        label->setObjectName(labelName);
        label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        label->resize(label->sizeHint().width() + 4, label->sizeHint().height());
        platform::SetHint(label, hint);
        edit = new QLineEdit;
        edit->setObjectName(editName);
        edit->resize(kFilterEditWidth, edit->sizeHint().height());
        platform::SetHint(edit, hint);
        bar->addControl(label);
        bar->addControl(edit);
    };
    ToolBar4 = makeBar("ToolBar4", "Mustervorgabe", 1020, true);
    makeFilter(ToolBar4, MaskLabel, "MaskLabel", "Muster:", MaskEdit, "MaskEdit", U("Auswahlmuster mit '*' und '?'"));
    connect(MaskEdit, &QLineEdit::textChanged, this, &MainWindow::MaskEditChange);

    ToolBar2 = makeBar("ToolBar2", "Konjugiertes Wort", 1030, true);
    makeFilter(ToolBar2, RekonText, "RekonText", "Konjugiertes Wort:", RekonEdit, "RekonEdit",
               U("Konjugiertes Wort suchen|Ein konjugiertes Wort wird auf mögliche Grundformen zurückgeführt"));

    const int h = Button1->height();
    ControlBar1->setRowSize(h + 4);
    std::array<int, 2> rowLeft{};
    for (const BarPlace& place : kBarPlaces) {
        platform::ToolBar* bar = this->*place.bar;
        SizeToolBar(bar, h);
        int& left = rowLeft[static_cast<std::size_t>(place.row)];
        ControlBar1->placeBar(bar, left, place.row * ControlBar1->rowSize());
        left += bar->width() + 2;
    }
}

void MainWindow::CreatePopups() {
    auto makePopup = [this](const char* name, std::span<const ItemDef> items) {
        auto* menu = new QMenu(this);
        menu->setObjectName(name);
        BuildMenu(this, menu, items);
        return menu;
    };
    VerbPopup = makePopup("VerbPopup", kEditPopupItems);
    TranslationPopup = makePopup("TranslationPopup", kEditPopupItems);
    KonfigurationsPopup = makePopup("KonfigurationsPopup", kKonfigurationsPopupItems);
    AttributesPopup = makePopup("AttributesPopup", kAttributesPopupItems);
    CopyKonjPopup = Action("CopyKonjPopup");
    SelectAllKonjPopup = Action("SelectAllKonjPopup");
    BuildMenu(this, VerbPopup, kVerbPopupItems);
    BuildMenu(this, TranslationPopup, kTranslationPopupItems);
    M_TRANSLATE = Action("M_TRANSLATE");
    M_TRANSLATE->setCheckable(true);
    M_SAVE_VERB = Action("M_SAVE_VERB");
    TranslateTransPopup = Action("TranslateTransPopup");
    TranslateTransPopup->setCheckable(true);
    connect(TranslationPopup, &QMenu::aboutToShow, this, &MainWindow::TranslationPopupPopup);
    connect(VerbPopup, &QMenu::aboutToShow, this, &MainWindow::TranslationPopupPopup);
    connect(AuswahlWindow, &QAbstractItemView::doubleClicked, this, &MainWindow::AuswahlWindowDblClick);
    Translation->installEventFilter(this);

    auto attach = [this](QWidget* component, QMenu* popup) {
        component->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(component, &QWidget::customContextMenuRequested, this, [this, component, popup](const QPoint& pos) {
            popupComponent_ = component;
            popup->popup(component->mapToGlobal(pos));
        });
    };
    attach(VerbEdit, VerbPopup);
    attach(Translation, TranslationPopup);
    attach(AuswahlWindow, AttributesPopup);
    // Tense windows attach theirs when they are built.
    connect(KonfigurationsPopup, &QMenu::aboutToShow, this, &MainWindow::KonfigurationsPopupPopup);
}

void MainWindow::CreateTenseWindows() {
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const TenseWindowDef& def = kTenseWindows[static_cast<std::size_t>(i)];
        const QString name = QLatin1String(def.name);
        auto* panel = new platform::Panel(KonjugationsArea);
        panel->setObjectName(name + QLatin1String("Panel"));
        auto* label = new platform::Label(panel);
        label->setObjectName(name + QLatin1String("Label"));
        label->setText(ToQt(def.title));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* memo = new platform::Memo(panel);
        memo->setObjectName(name);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(label);
        layout->addWidget(memo, 1);
        for (QWidget* w : std::initializer_list<QWidget*>{panel, label, memo}) {
            platform::SetTag(w, i);
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& pos) {
                popupComponent_ = w;
                KonfigurationsPopup->popup(w->mapToGlobal(pos));
            });
        }
        connect(panel, &platform::Panel::mouseDown, this,
                [this, panel](Qt::MouseButton b, const QPoint& p) { IMouseDown(panel, b, p); });
        connect(label, &platform::Label::mouseDown, this,
                [this, label](Qt::MouseButton b, const QPoint& p) { LabelMouseDown(label, b, p); });
        panel->installEventFilter(this);
    }
}

void MainWindow::FormCreate() {
    hintHandler_ = new platform::HintHandler([this](const QString& hint) { StatusBar->setPanelText(0, hint); }, this);

    // A module whose locale string is no number checks no language item;
    // the error is shown and start-up goes on with the verb list.
    int lcid = 0;
    const std::string lcidText = strings_.Get(kLcidString);
    const auto [end, error] = std::from_chars(lcidText.data(), lcidText.data() + lcidText.size(), lcid);
    if (error != std::errc() || end != lcidText.data() + lcidText.size() || lcidText.empty()) {
        lcid = 0;
        platform::MessageBox(this, QStringLiteral("'%1' is not a valid integer value").arg(ToQt(lcidText)),
                             Text(kTitleString), QMessageBox::Ok, QMessageBox::Critical);
    }
    for (const LanguageTag& tag : kLanguageTags) {
        QAction* item = Action(tag.item);
        platform::SetTag(item, tag.localeId);
        item->setCheckable(true);
        item->setChecked(tag.localeId == lcid);
    }

    rememberedTop = y();
    rememberedLeft = x();
    rememberedWidth = width();
    rememberedHeight = height();
    rememberedState = isMaximized() ? 2 : isMinimized() ? 1 : 0;

    LoadConfiguration();
    StartupFeedback feedback(progress_);
    LoadLexicon(lexicon_, dataDirectory_.string(), feedback, strings_);
    view_.InvalidateIndex();
    if (progress_) progress_(1);

    engine_.PrepareAuxiliaries();
    const QString dataFolder = config::PathToQt(dataDirectory_);
    OpenDialog1->setDirectory(dataFolder);
    SaveDialog1->setDirectory(dataFolder);

    BindTenseWindows();
    if (progress_) progress_(1);

    MeasureText();
    SizeTenseWindows();
    // The default places suit short verbs and a narrow font; a long verb
    // widens the windows past their neighbours, which would hide forms.
    ResolveOverlaps(tenseWindows_.layout);

    attributeLetters_ = Text(kLettersString);
    if (progress_) progress_(1);

    FillVerbList();
}

void MainWindow::BindTenseWindows() {
    for (QObject* component : findChildren<QObject*>()) {
        const QString name = component->objectName();
        if (name.size() <= 1 || !name.startsWith(u'F')) continue;
        const int tag = platform::Tag(component);
        if (tag < 0 || tag >= kTenseWindowCount) continue;
        TenseWindowControls& c = tenseWindows_.controls[static_cast<std::size_t>(tag)];
        const QMetaObject* meta = component->metaObject();
        if (meta == &platform::Panel::staticMetaObject)
            c.panel = static_cast<platform::Panel*>(component);
        else if (meta == &platform::Memo::staticMetaObject)
            c.memo = static_cast<platform::Memo*>(component);
        else if (meta == &platform::Label::staticMetaObject)
            c.label = static_cast<platform::Label*>(component);
    }
}

void MainWindow::FillVerbList() {
    AuswahlWindow->verbModel()->setList(&view_.visibleList());
    StepListFill(view_.visibleList().count(), progress_);
}

void MainWindow::MeasureText() {
    const QFontMetrics fm(font());
    charWidth_ = fm.horizontalAdvance(u'n');
    lineHeight_ = fm.height();
}

void MainWindow::SizeTenseWindows() {
    const platform::Label* title0 = tenseWindows_.controls[0].label;
    const int titleHeight = title0 ? title0->sizeHint().height() : 0;
    for (int i = 0; i < kTenseWindowCount; ++i) {
        TenseWindowLayout& entry = tenseWindows_.layout[static_cast<std::size_t>(i)];
        const int lines = kTenseWindows[static_cast<std::size_t>(i)].lines;
        entry.width = static_cast<std::int16_t>((entry.widthChars + lexicon_.maxVerbLength) * charWidth_);
        entry.height = static_cast<std::int16_t>(lines * lineHeight_ + titleHeight + 8);
    }
}

void MainWindow::SizeToolBar(platform::ToolBar* bar, int h) {
    int width = 2;
    for (QWidget* control : bar->controls()) {
        control->resize(control->width(), h);
        width += control->width();
    }
    bar->resize(width, h);
    bar->arrangeControls();
}

void MainWindow::ComputeLetterColumns() {
    const QFontMetrics fm(AuswahlWindow->font());
    int sum = 0;
    for (int i = 5; i >= 0; --i) {
        if (i < attributeLetters_.size()) sum += fm.horizontalAdvance(attributeLetters_.at(i));
        letterColumns_[static_cast<std::size_t>(i)] = sum;
    }
    AuswahlWindow->verbDelegate()->setLetters(attributeLetters_, letterColumns_);
    AuswahlWindow->verbDelegate()->setItemHeight(lineHeight_ + 1);
}

void MainWindow::SizeListAndVerbField() {
    AuswahlWindow->setFixedWidth(charWidth_ * lexicon_.maxVerbLength + letterColumns_[0]);
    VerbEdit->setGeometry(0, 0, std::max(kVerbEditMinimumWidth, charWidth_ * lexicon_.maxVerbLength),
                          lineHeight_ + lineHeight_ / 2);
    Panel3->setFixedHeight(VerbEdit->height());
}

void MainWindow::PlaceTranslation() {
    Translation->setGeometry(KonjugationsBox->x(), 0, KonjugationsBox->width(), lineHeight_ + lineHeight_ / 2);
}

void MainWindow::ArrangeMainWindow() {
    move(rememberedLeft, rememberedTop);
    resize(rememberedWidth, rememberedHeight);
    setWindowState(rememberedState == 2 ? Qt::WindowMaximized
                   : rememberedState == 1 ? Qt::WindowMinimized
                                          : Qt::WindowNoState);
    MeasureText();

    const int h = Button1->sizeHint().height();
    ControlBar1->setRowSize(h + 4);
    for (platform::ToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4, ToolBar5}) {
        SizeToolBar(bar, h);
        ControlBar1->placeBar(bar, bar->x(), bar->y());
    }

    ComputeLetterColumns();
    SizeListAndVerbField();

    bool endedResize = false;
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const TenseWindowLayout& entry = tenseWindows_.layout[static_cast<std::size_t>(i)];
        platform::Panel* panel = tenseWindows_.controls[static_cast<std::size_t>(i)].panel;
        if (!panel) continue;
        endedResize = endedResize || panel->hasSizingFrame();
        panel->setSizingFrame(false);
        panel->move(entry.left, entry.top);
        tenseWindows_.ApplyColours(i);
        panel->resize(entry.width, entry.height);
    }
    UpdateScrollRange();
    // The resize prompt would otherwise outlive the mode it describes.
    if (endedResize) StatusBar->setPanelText(0, QString());

    Panel1->layout()->activate();
    centralWidget()->layout()->activate();
    PlaceTranslation();
    SizeStatusBar();
}

void MainWindow::SizeStatusBar() {
    const QFontMetrics fm(StatusBar->font());
    statusPanelsWidth_ = 0;
    int next = 1;
    for (const IndicatorDef& indicator : kIndicators) {
        const int w = fm.horizontalAdvance(Text(indicator.stringId)) + 8;
        StatusBar->setPanelWidth(next++, w);
        statusPanelsWidth_ += w;
    }
    engine_.LoadIndicatorTexts(strings_);
    int widest = 0;
    for (const Vgl& entry : lexicon_.regelliste) widest = std::max(widest, fm.horizontalAdvance(ToQt(entry.pattern)));
    StatusBar->setPanelWidth(9, widest + 8);
    StatusBar->setPanelWidth(10, fm.horizontalAdvance(QStringLiteral("99")) + 8);
    statusPanelsWidth_ += widest + 8 + fm.horizontalAdvance(QStringLiteral("99")) + 8;
    StatusBarResize();
    statusHintTexts_[9] = Text(kStatusHint9String);
    statusHintTexts_[10] = Text(kStatusHint10String);
}

void MainWindow::StatusBarResize() {
    StatusBar->setPanelWidth(0, StatusBar->width() - statusPanelsWidth_ - StatusBar->height());
}

void MainWindow::UpdateScrollRange() {
    QRect bounds;
    for (const TenseWindowControls& c : tenseWindows_.controls) {
        if (c.panel) bounds |= c.panel->geometry();
    }
    KonjugationsArea->resize(bounds.right() + 1, bounds.bottom() + 1);
}

void MainWindow::FormShow() {
    ArrangeMainWindow();
    VerbEdit->setFocus();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    HideInfoHint();
    // A translation still being typed counts as an edit: closing does not
    // take the focus from its field, so it would never be stored.
    TransExit();
    // Unsaved edits of the verb list or the rules are not dropped silently.
    if (M_SAVE_VERB->isEnabled()) {
        const int answer = platform::MessageBox(this, Text(kVerbListChangedString), Text(kAttributesCaptionString),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                QMessageBox::Question);
        // Anything but a plain No or a successful save keeps the program open.
        if (answer != QMessageBox::No && !(answer == QMessageBox::Yes && SaveVerbList())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void MainWindow::M_ENDEClick() { close(); }

// --- verb shown, modes -------------------------------------------------------

const Wortarray::Item* MainWindow::SelectedItem() const {
    const int index = AuswahlWindow->itemIndex();
    const Wortarray& list = view_.visibleList();
    if (index < 0 || index >= list.count()) return nullptr;
    return &list.item(index);
}

void MainWindow::ShowVerb() {
    const std::string text = platform::FromQt(VerbEdit->text());
    engine_.ShowVerb(text, SelectedItem());
    ApplyEngineState();
}

void MainWindow::SetMode(Mode mode) {
    engine_.SetMode(mode);
    ApplyEngineState();
}

void MainWindow::M_AVINDClick() { SetMode(Mode::Avoir); }
void MainWindow::M_ETINDClick() { SetMode(Mode::Etre); }
void MainWindow::M_REINDClick() { SetMode(Mode::Reflexive); }
void MainWindow::M_PAINDClick() { SetMode(Mode::Passive); }

void MainWindow::ApplyEngineState() {
    if (engine_.windowsVersion() != shownWindowsVersion_) {
        shownWindowsVersion_ = engine_.windowsVersion();
        for (int i = 0; i < kTenseWindowCount; ++i) {
            if (platform::Memo* memo = tenseWindows_.controls[static_cast<std::size_t>(i)].memo)
                memo->setText(ToQt(engine_.window(i).text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        }
    }
    for (int panel = 1; panel <= 10; ++panel) StatusBar->setPanelText(panel, ToQt(engine_.statusPanel(panel)));
    for (const ModeCommand& command : kModeCommands) {
        const bool enabled = engine_.commandEnabled(command.mode);
        (this->*command.item)->setEnabled(enabled);
        (this->*command.button)->setEnabled(enabled);
        if (engine_.pressedButton() != Mode::None)
            (this->*command.button)->setChecked(engine_.pressedButton() == command.mode);
    }
    const QString translation = ToQt(engine_.translation());
    if (Translation->text() != translation) Translation->setText(translation);
}

// --- verb field, filters, list -----------------------------------------------

void MainWindow::ShowListSelection(int index) {
    AuswahlWindow->verbModel()->setList(&view_.visibleList());
    AuswahlWindow->setItemIndex(index);
}

void MainWindow::VerbEditChange() {
    if (suppressVerbSearch_) {
        suppressVerbSearch_ = false;
        return;
    }
    const std::string text = platform::FromQt(VerbEdit->text());
    const Wortarray& list = view_.visibleList();
    AuswahlWindow->setItemIndex(list.empty() ? -1 : FindNearest(list, text));
    engine_.ShowVerb(text, SelectedItem());
    ApplyEngineState();
}

void MainWindow::MaskEditChange() {
    platform::WaitCursor wait;
    const std::string mask = platform::FromQt(MaskEdit->text());
    const std::string word = platform::FromQt(RekonEdit->text());
    const std::string verb = platform::FromQt(VerbEdit->text());
    const RebuildResult result = view_.MaskEditChange({mask, word, selectionMasks, verb});
    if (!result.changed) return;
    ShowListSelection(result.selected);
    ShowVerb();
}

void MainWindow::AuswahlWindowClick() {
    const Wortarray::Item* item = SelectedItem();
    if (!item) return;
    suppressVerbSearch_ = true;
    const QString text = ToQt(item->verb);
    if (VerbEdit->text() == text)
        suppressVerbSearch_ = false;
    else
        VerbEdit->setText(text);
    ShowVerb();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool edit = watched == VerbEdit || watched == MaskEdit || watched == RekonEdit;
    if (edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // EditKeyDown: the list moves its selection as if the key were pressed there.
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(AuswahlWindow, &copy);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (watched == VerbEdit) {
                // VerbEditKeyPress: take the selected entry into the field.
                if (const Wortarray::Item* item = SelectedItem()) {
                    VerbEdit->setText(ToQt(item->verb));
                    const Wortarray::Item* again = SelectedItem();
                    Translation->setText(again && again->wort.translation ? ToQt(*again->wort.translation)
                                                                          : QString());
                }
                return true;
            }
            if (watched == RekonEdit) {
                MaskEditChange();
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (watched == Translation && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down) {
            // TransKeyDown: store, then walk the list as from the verb field.
            TransExit();
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(AuswahlWindow, &copy);
            return true;
        }
    }
    if (watched == Translation && LeavesField(event)) TransExit();
    if (watched == RekonEdit && LeavesField(event)) MaskEditChange();
    if ((watched == Panel3 && event->type() == QEvent::Resize) ||
        (watched == KonjugationsBox && (event->type() == QEvent::Resize || event->type() == QEvent::Move))) {
        PlaceTranslation();
    }
    if (qobject_cast<platform::Panel*>(watched) && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        UpdateScrollRange();
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- hints -------------------------------------------------------------------

void MainWindow::ShowInfoHint(const QPoint& screenPos, const QString& text) {
    QRect rect = hintWindow->calcHintRect(kHintMaxWidth, text);
    rect.moveTopLeft(screenPos + QPoint(kHintOffset, kHintOffset));
    hintWindow->activateHint(rect, text);
    Timer1->start();
    hintTicks = 0;
}

void MainWindow::HideInfoHint() {
    if (!hintWindow->isVisible()) return;
    hintWindow->hide();
    Timer1->stop();
    hintTicks = 0;
}

void MainWindow::AuswahlWindowMouseMove(const QPoint& viewportPos) {
    const int index = AuswahlWindow->itemAt(viewportPos);
    if (index < 0) {
        HideInfoHint();
    } else if (index != lastHintIndex) {
        const Wort& wort = view_.visibleList().wort(index);
        if (wort.translation)
            ShowInfoHint(AuswahlWindow->viewport()->mapToGlobal(viewportPos), ToQt(*wort.translation));
        else
            HideInfoHint();
    }
    lastHintIndex = index;
}

void MainWindow::StatusBarMouseMove(const QPoint& pos) {
    int x = pos.x();
    int panel = 0;
    while (panel < StatusBar->panelCount() && x >= StatusBar->panel(panel).width) {
        x -= StatusBar->panel(panel).width;
        ++panel;
    }
    if (panel >= StatusBar->panelCount()) {
        HideInfoHint();
    } else if (panel != lastHintIndex) {
        const QString& text = statusHintTexts_[static_cast<std::size_t>(panel)];
        if (!text.isEmpty())
            ShowInfoHint(StatusBar->mapToGlobal(pos), text);
        else
            HideInfoHint();
    }
    lastHintIndex = panel;
}

void MainWindow::MainTimer() {
    ++hintTicks;
    if (hintTicks > kHintTimeoutTicks) {
        HideInfoHint();
        return;
    }
    const QPoint cursor = QCursor::pos();
    const QRect list(AuswahlWindow->mapToGlobal(QPoint(0, 0)),
                     QSize(AuswahlWindow->viewport()->width(), AuswahlWindow->height()));
    if (list.contains(cursor)) return;
    const QRect status(StatusBar->mapToGlobal(QPoint(0, 0)), StatusBar->size());
    if (status.contains(cursor)) return;
    lastHintIndex = -1;
    HideInfoHint();
}

// --- tense windows: moving, resizing, context menu ---------------------------

int MainWindow::TenseWindowIndex(const QObject* component) const {
    if (!component) return -1;
    const int tag = platform::Tag(component);
    return tag >= 0 && tag < kTenseWindowCount ? tag : -1;
}

void MainWindow::EndResizeMode(platform::Panel* panel) {
    const QRect g = panel->geometry();
    panel->setSizingFrame(false);
    panel->setGeometry(g.left() + platform::kFrameX - 1, g.top() + platform::kFrameY - 1,
                       g.width() - (2 * platform::kFrameX - 2), g.height() - (2 * platform::kFrameY - 2));
    StatusBar->setPanelText(0, QString());
}

void MainWindow::IMouseDown(QObject* sender, Qt::MouseButton button, const QPoint& globalPos) {
    auto* panel = qobject_cast<platform::Panel*>(sender);
    if (!panel) return;
    if (panel->hasSizingFrame()) EndResizeMode(panel);
    if (button == Qt::LeftButton) panel->beginMove(globalPos);
}

void MainWindow::LabelMouseDown(QObject* sender, Qt::MouseButton button, const QPoint& globalPos) {
    auto* label = qobject_cast<QWidget*>(sender);
    if (label) IMouseDown(label->parentWidget(), button, globalPos);
}

void MainWindow::ResizeKonjPopupClick() {
    const int index = TenseWindowIndex(popupComponent_);
    if (index < 0) return;
    platform::Panel* panel = tenseWindows_.controls[static_cast<std::size_t>(index)].panel;
    if (!panel) return;
    const QRect g = panel->geometry();
    panel->setSizingFrame(true);
    panel->setGeometry(g.left() - (platform::kFrameX - 1), g.top() - (platform::kFrameY - 1),
                       g.width() + 2 * platform::kFrameX - 2, g.height() + 2 * platform::kFrameY - 2);
    StatusBar->setPanelText(0, Text(kResizeHintString));
}

void MainWindow::KonfigurationsPopupPopup() {
    const int index = TenseWindowIndex(popupComponent_);
    const platform::Memo* memo = index < 0 ? nullptr : tenseWindows_.controls[static_cast<std::size_t>(index)].memo;
    CopyKonjPopup->setEnabled(memo && memo->hasSelection());
    SelectAllKonjPopup->setEnabled(memo && !memo->text().isEmpty());
}

void MainWindow::CopyKonjPopupClick() {
    const int index = TenseWindowIndex(popupComponent_);
    if (index < 0) return;
    platform::Memo* memo = tenseWindows_.controls[static_cast<std::size_t>(index)].memo;
    memo->setFocus();
    memo->copy();
}

void MainWindow::SelectAllKonjPopupClick() {
    const int index = TenseWindowIndex(popupComponent_);
    if (index < 0) return;
    platform::Memo* memo = tenseWindows_.controls[static_cast<std::size_t>(index)].memo;
    memo->setFocus();
    memo->selectAll();
}

void MainWindow::SetColorClick() {
    if (!farben_) return;
    farben_->PrepareWindowSelection(-1);
    farben_->exec();
}

void MainWindow::ColorConfKonjPopupClick() {
    if (!farben_) return;
    farben_->PrepareWindowSelection(TenseWindowIndex(popupComponent_));
    farben_->exec();
}

// --- font --------------------------------------------------------------------

void MainWindow::M_FONTClick() {
    const platform::Panel* panel0 = tenseWindows_.controls[0].panel;
    QFontDialog dialog(panel0 ? panel0->font() : font(), this);
    dialog.setObjectName("FontDialog1");
    if (dialog.exec() != QDialog::Accepted) return;
    ApplyFont(dialog.selectedFont());
}

void MainWindow::ApplyFont(const QFont& chosen) {
    setFont(chosen);
    MeasureText();
    ComputeLetterColumns();
    KonjugationsBox->hide();
    SizeListAndVerbField();
    for (std::size_t i = 0; i < tenseWindows_.controls.size(); ++i) {
        const TenseWindowControls& c = tenseWindows_.controls[i];
        const TenseWindowColours& colours = tenseWindows_.layout[i].colours;
        if (c.panel) {
            c.panel->setFont(chosen);
            platform::SetFontColor(c.panel, colours.titleText);
        }
        if (c.memo) {
            c.memo->setFont(chosen);
            platform::SetFontColor(c.memo, colours.windowText);
        }
    }
    SizeTenseWindows();
    for (std::size_t i = 0; i < tenseWindows_.controls.size(); ++i) {
        const TenseWindowLayout& entry = tenseWindows_.layout[i];
        if (platform::Panel* panel = tenseWindows_.controls[i].panel) panel->resize(entry.width, entry.height);
    }
    ResolveOverlaps(tenseWindows_.layout);
    KonjugationsBox->show();
    PlaceTranslation();
}

// --- clipboard ---------------------------------------------------------------

namespace {

// Runs the edit action on the component the popup was opened on when it is
// an edit field or a memo; anything else only beeps.
template <typename OnEdit, typename OnMemo>
void EditAction(QWidget* component, OnEdit onEdit, OnMemo onMemo) {
    if (auto* edit = qobject_cast<QLineEdit*>(component)) {
        onEdit(edit);
    } else if (auto* memo = qobject_cast<platform::Memo*>(component)) {
        onMemo(memo);
    } else {
        platform::Beep();
    }
}

}  // namespace

void MainWindow::UndoClick() {
    EditAction(popupComponent_, [](QLineEdit* e) { e->undo(); }, [](platform::Memo*) {});
}
void MainWindow::CutClick() {
    // A memo is read-only: cutting can only copy.
    EditAction(popupComponent_, [](QLineEdit* e) { e->cut(); }, [](platform::Memo* m) { m->copy(); });
}
void MainWindow::CopyClick() {
    EditAction(popupComponent_, [](QLineEdit* e) { e->copy(); }, [](platform::Memo* m) { m->copy(); });
}
void MainWindow::PasteClick() {
    EditAction(popupComponent_, [](QLineEdit* e) { e->paste(); }, [](platform::Memo*) {});
}
void MainWindow::ClearClick() {
    EditAction(
        popupComponent_, [](QLineEdit* e) { if (e->hasSelectedText()) e->del(); },
        [](platform::Memo*) {});
}
void MainWindow::SelectAllPopupClick() {
    EditAction(popupComponent_, [](QLineEdit* e) { e->selectAll(); }, [](platform::Memo* m) { m->selectAll(); });
}

// The configuration as the stored settings see it: this window's
// remembered bounds, its tool bars, the custom colours and the table.
config::Configuration MainWindow::CurrentConfiguration(const config::MainWindowBounds& bounds) const {
    config::Configuration c;
    c.dataDirectory = dataDirectory_;
    c.bounds = bounds;
    for (platform::ToolBar* bar : findChildren<platform::ToolBar*>())
        c.toolBars.push_back({bar->objectName(), bar->x(), bar->y()});
    std::copy(customColours.begin(), customColours.end(), c.customColours.begin());
    c.windows = tenseWindows_.layout;
    return c;
}

void MainWindow::LoadConfiguration() {
    config::Configuration c =
        CurrentConfiguration({rememberedLeft, rememberedTop, rememberedWidth, rememberedHeight, rememberedState});
    config::Registry registry;
    config::LoadConfiguration(registry, c, &config::DataDirectory, [this](const QString& message) {
        platform::MessageBox(this, message, Text(kTitleString), QMessageBox::Ok, QMessageBox::Critical);
    });
    dataDirectory_ = c.dataDirectory;
    rememberedLeft = c.bounds.left;
    rememberedTop = c.bounds.top;
    rememberedWidth = c.bounds.width;
    rememberedHeight = c.bounds.height;
    rememberedState = c.bounds.state;

    // At start-up the start screen has applied the language already.
    if (const int locale = c.language ? config::LocaleOfStoredLanguage(*c.language) : 0; locale && modules_) {
        for (const LanguageTag& tag : kLanguageTags) {
            QAction* item = Action(tag.item);
            if (tag.localeId != locale || item->isChecked()) continue;
            if (!modules_->LoadNewResourceModule(locale)) break;
            for (const LanguageTag& other : kLanguageTags) Action(other.item)->setChecked(other.localeId == locale);
        }
    }

    for (const config::ToolBarPlace& place : c.toolBars)
        if (auto* bar = findChild<platform::ToolBar*>(place.name)) ControlBar1->placeBar(bar, place.left, place.top);
    std::copy(c.customColours.begin(), c.customColours.end(), customColours.begin());
    tenseWindows_.layout = c.windows;
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const TenseWindowLayout& entry = tenseWindows_.layout[static_cast<std::size_t>(i)];
        if (platform::Panel* panel = tenseWindows_.controls[static_cast<std::size_t>(i)].panel)
            panel->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
}

void MainWindow::ConfSave() {
    const int state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    config::Configuration c = CurrentConfiguration({x(), y(), width(), height(), state});
    // The last checked item in menu order wins.
    c.language = 0;
    for (const config::LanguageChoice& choice : config::kLanguageChoices)
        for (const LanguageTag& tag : kLanguageTags)
            if (tag.localeId == choice.localeId && Action(tag.item)->isChecked()) c.language = choice.stored;
    config::Registry registry;
    config::ConfSave(registry, c);
}

// Puts the texts of the active module on every form and lays the main
// window out again, out of sight.
void MainWindow::ReloadForms() {
    hide();
    if (modules_) modules_->ReinitializeForms();
    if (help_) help_->SetHelpFile(Text(kHelpFileString));
    setWindowTitle(Text(kTitleString));
    attributeLetters_ = Text(kLettersString);
    ArrangeMainWindow();
    show();
}

void MainWindow::ConfLoad() {
    LoadConfiguration();
    ReloadForms();
}

void MainWindow::M_FRANZOESISCHClick() {
    auto* item = qobject_cast<QAction*>(sender());
    if (!item) return;
    // The item toggled itself; only a module that loads changes the marks.
    item->setChecked(!item->isChecked());
    if (!modules_ || !modules_->LoadNewResourceModule(platform::Tag(item))) return;
    for (const LanguageTag& tag : kLanguageTags) Action(tag.item)->setChecked(Action(tag.item) == item);
    ReloadForms();
    ShowVerb();
}

void MainWindow::M_HELPCONTENTSClick() {
    if (help_) help_->ShowContents(this);
}

void MainWindow::M_HELPUSINGClick() {
    if (help_) help_->ShowHelpOnHelp(this);
}

void MainWindow::ShowHelpFor(const QObject* component) {
    if (!help_) return;
    if (const int context = config::HelpContextOf(component))
        help_->ShowContext(context, this);
    else
        help_->ShowContents(this);
}

void MainWindow::M_INFOClick() {
    AboutBox box(progress_, this);
    if (modules_) modules_->AdoptForm(&box);
    box.exec();
}

}  // namespace flexin
