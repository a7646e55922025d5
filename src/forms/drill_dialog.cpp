/*
 * Drills French verb forms on three stacked pages: the choice of a scope, the questions, and the
 * summary of a round. OnStart turns the choices into scope_ and builds run_, which supplies the
 * questions and grades the answers; the dialog only shows them. answered_ holds the question being
 * checked or already settled and is empty while an answer is awaited. run_ is empty outside a
 * drill, so the slots that need it test it first. The store is opened at the first start and kept
 * for later runs; when it fails, DropProgress puts one in memory in its place and the drill goes
 * on.
 */
#include "forms/drill_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

#include "config/configuration.h"
#include "config/help.h"
#include "config/language.h"
#include "config/languages.h"
#include "drill/common_verbs.h"
#include "forms/dialog_buttons.h"
#include "lookup/typed_verb.h"
#include "platform/components.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

using platform::FromQt;
using platform::ToQt;

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The texts the dialog makes while it runs, from the active language module.
enum class Msg : std::uint8_t {
    FirstMode,
    Right,
    Accent,
    Slip,
    Wrong,
    OtherForm,
    Count,
    RoundOver,
    Rights,
    NearMisses,
    Wrongs,
    DueToday,
    DueTomorrow,
    DueOn,
    Unseen,
    AllAsked,
    NothingToAsk,
    NoCommonVerbs,
    StoreNotOpened,
    StoreNotWritten,
    WithoutProgress,
    WithAvoir,
    WithEtre,
};
// Indexed by Msg, so a text added or moved here needs the same change at the same place in the
// enum. The texts are also the keys of the translations: a changed word loses its translation
// until the modules follow.
constexpr const char* kMessages[] = {
    "Erste Konjugationsart des Verbs",
    "Richtig!",
    "Fast richtig: Akzent — %1",
    "Fast richtig: ein Buchstabe daneben — noch ein Versuch",
    "Falsch — richtig: %1",
    "Falsche Zeitform: %1 — gesucht: %2",
    "%1/%2 · fällig: %3",
    "Runde beendet",
    "Richtig: %1",
    "Fast richtig: %1",
    "Falsch: %1",
    "Fällig heute: %1",
    "Fällig morgen: %1",
    "Fällig am %1: %2",
    "Noch nie abgefragt: %1",
    "Alles abgefragt: Für heute ist nichts mehr fällig.",
    "Nichts abzufragen: Die Auswahl enthält keine Formen.",
    "Die Liste der häufigsten Verben fehlt: %1",
    "Der Lernstand kann nicht geöffnet werden:\n%1\n\nDie Abfrage läuft ohne Lernstand; nichts wird gespeichert.",
    "Der Lernstand kann nicht gespeichert werden:\n%1\n\nDie Abfrage läuft ohne Lernstand weiter; nichts wird "
    "gespeichert.",
    "Ohne Lernstand: Nichts wird gespeichert.",
    "mit avoir",
    "mit être",
};
// Catches a text or an enumerator missing from one side: WithEtre is 22, so 23 texts are needed.
// It compares only the counts; two texts swapped would still compile.
static_assert(std::size(kMessages) == static_cast<std::size_t>(Msg::WithEtre) + 1);

constexpr const char* kContext = "TVerbabfrage";

// translate() gives back the German source text when the active module has no entry for it.
QString Message(Msg id) { return QCoreApplication::translate(kContext, kMessages[static_cast<std::size_t>(id)]); }

constexpr int kRoundLength = 10;
constexpr int kDefaultCommonCount = 20;
constexpr int kWindowColumns = 3;

// Letters a German keyboard types only with dead keys, or not at all (ç, œ).
constexpr const char* kLetters[] = {"é", "è", "ê", "à", "â", "î", "ô", "û", "ç", "ë", "ï", "œ"};

// The three tables and personBoxes_ share one index: entry 3 is FirstPlural, "Person1P" and
// "nous". Keep their order alike.
constexpr std::array<Person, 6> kPersons = {Person::FirstSingular, Person::SecondSingular, Person::ThirdSingular,
                                            Person::FirstPlural,   Person::SecondPlural,   Person::ThirdPlural};
constexpr const char* kPersonBoxNames[] = {"Person1S", "Person2S", "Person3S", "Person1P", "Person2P", "Person3P"};
constexpr const char* kPronouns[] = {"je", "tu", "il", "nous", "vous", "ils"};

// A tag is the index into the table itself, so it must lie from 0 to kTenseWindowCount - 1.
const TenseWindowDef& WindowDef(int tag) { return kTenseWindows[static_cast<std::size_t>(tag)]; }

// The text with its marked letters bold, underlined and red, as HTML.
// The ranges count bytes of the Windows-1252 text, one a letter.
QString MarkedHtml(std::string_view text, const std::vector<MarkedRange>& marks) {
    // Copies the text in turns, plain up to a mark and then the mark itself, and escapes each
    // piece on its own so that only the tags added here count as markup. For "parlé" with the mark
    // 4 to 5 it gives "parl", then the marked "é", then an empty rest.
    QString html;
    std::size_t at = 0;
    for (const MarkedRange& mark : marks) {
        // The marks must be in ascending order and must not overlap: with a begin below `at` the
        // unsigned length would wrap round and copy the whole rest.
        html += ToQt(text.substr(at, mark.begin - at)).toHtmlEscaped();
        html += QStringLiteral("<b><u><span style=\"color:#c00000\">") +
                ToQt(text.substr(mark.begin, mark.end - mark.begin)).toHtmlEscaped() +
                QStringLiteral("</span></u></b>");
        at = mark.end;
    }
    // substr throws when it starts past the end, so a last mark that reaches beyond the text is
    // cut back to its size.
    return html + ToQt(text.substr(std::min(at, text.size()))).toHtmlEscaped();
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(U(text), parent);
    label->setObjectName(name);
    return label;
}

// For the widgets that are constructed from a caption and a parent: group boxes, radio buttons and
// check boxes. The hint may be "" for none but not null, since its first character is read.
template <class Box>
Box* MakeBox(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* box = new Box(U(caption), parent);
    box->setObjectName(name);
    if (*hint) platform::SetHint(box, U(hint));
    return box;
}

// The widgets side by side from the left.
QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    // Adding a widget to the layout makes it a child of the row. The buttons created with the
    // dialog as parent thus end up on their page and are hidden and shown with it. The stretch at
    // the end keeps the widgets at the left.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) layout->addWidget(w);
    layout->addStretch(1);
    return row;
}

}  // namespace

// The three pages are built before Retranslate and OnVerbSourceChosen run, because both use
// widgets that the builders create.
DrillDialog::DrillDialog(const StringTable& strings, Sources sources, QWidget* parent)
    : QDialog(parent), strings_(strings), sources_(std::move(sources)) {
    setObjectName("Verbabfrage");
    platform::KeepPlaceWhenReopened(this);
    platform::SetHelpContext(this, config::kDrillHelp);
    setWindowTitle(U("Verbabfrage"));
    setFont(platform::DefaultFont(platform::kDesignFontPixels));
    options_.roundLength = kRoundLength;

    pages_ = new QStackedWidget(this);
    pages_->setObjectName("Pages");
    scopePage_ = BuildScopePage();
    questionPage_ = BuildQuestionPage();
    summaryPage_ = BuildSummaryPage();
    // The first page added to a stacked widget becomes the current one, so the dialog starts with
    // the choice of a scope.
    for (QWidget* page : {scopePage_, questionPage_, summaryPage_}) pages_->addWidget(page);

    // Hides rather than ends: run_, the page and a half-typed answer stay as they are, and Open
    // comes back to them.
    QPushButton* close = MakeButton(this, "CloseButton", "S&chließen", "Das Fenster schließen; die Abfrage wartet");
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    Retranslate();
    OnVerbSourceChosen();
    startButton_->setDefault(true);
}

DrillDialog::~DrillDialog() = default;

// Builds the choices that ChosenVerbs, ChosenScope and OnStart read later. Nothing is stored when
// a box is ticked; the widgets themselves hold the state until the start. The mode box stays empty
// here, as Retranslate fills it.
QWidget* DrillDialog::BuildScopePage() {
    auto* page = new QWidget(this);
    page->setObjectName("ScopePage");

    auto* verbs = MakeBox<QGroupBox>(page, "VerbsGroup", "Verben", "");
    shownVerbs_ = MakeBox<QRadioButton>(verbs, "ShownVerbs", "&Verbliste wie angezeigt",
                                        "Die Verben, die die Verbliste gerade zeigt");
    commonVerbs_ = MakeBox<QRadioButton>(verbs, "CommonVerbs", "&Häufigste Verben",
                                         "Die häufigsten französischen Verben, nach Häufigkeit");
    commonCount_ = new QSpinBox(verbs);
    commonCount_->setObjectName("CommonCount");
    commonCount_->setRange(1, 1000);
    commonCount_->setValue(kDefaultCommonCount);
    platform::SetHint(commonCount_, U("Wie viele der häufigsten Verben"));
    typedVerbs_ = MakeBox<QRadioButton>(verbs, "TypedVerbs", "&Eigene Verben", "Infinitive, durch Kommas getrennt");
    typedVerbsEdit_ = new QLineEdit(verbs);
    typedVerbsEdit_->setObjectName("TypedVerbsEdit");
    platform::SetHint(typedVerbsEdit_, U("Infinitive, durch Kommas getrennt"));
    // Set before the signals are connected, so OnVerbSourceChosen does not run on a half-built
    // page; the constructor calls it once at the end.
    commonVerbs_->setChecked(true);
    auto* verbsLayout = new QGridLayout(verbs);
    verbsLayout->addWidget(shownVerbs_, 0, 0, 1, 2);
    verbsLayout->addWidget(commonVerbs_, 1, 0);
    verbsLayout->addWidget(commonCount_, 1, 1, Qt::AlignLeft);
    verbsLayout->addWidget(typedVerbs_, 2, 0);
    verbsLayout->addWidget(typedVerbsEdit_, 2, 1);
    verbsLayout->setColumnStretch(1, 1);
    // A new choice toggles two buttons, the one left and the one taken, so the slot can run twice.
    // It reads the state afresh each time, which makes the second run harmless.
    for (QRadioButton* r : {shownVerbs_, commonVerbs_, typedVerbs_})
        connect(r, &QRadioButton::toggled, this, &DrillDialog::OnVerbSourceChosen);

    auto* windows = MakeBox<QGroupBox>(page, "WindowsGroup", "Zeiten", "");
    auto* windowsLayout = new QGridLayout(windows);
    const std::vector<int> defaults = DefaultDrillWindows();
    for (int tag = 0; tag < kTenseWindowCount; ++tag) {
        const TenseWindowDef& def = WindowDef(tag);
        auto* box = new QCheckBox(ToQt(def.title), windows);
        box->setObjectName(QStringLiteral("Window_") + QLatin1String(def.name));
        // The windows' titles are French in every language.
        box->setProperty("LanguageNeutral", true);
        box->setChecked(std::find(defaults.begin(), defaults.end(), tag) != defaults.end());
        // Filled row by row, three to a row: tag 4 goes to row 1, column 1.
        windowsLayout->addWidget(box, tag / kWindowColumns, tag % kWindowColumns);
        // Stored under its tag, which is how ChosenScope turns a ticked box back into a window.
        windowBoxes_[static_cast<std::size_t>(tag)] = box;
    }

    auto* persons = MakeBox<QGroupBox>(page, "PersonsGroup", "Personen", "");
    auto* personsLayout = new QHBoxLayout(persons);
    for (std::size_t i = 0; i < kPersons.size(); ++i) {
        auto* box = new QCheckBox(U(kPronouns[i]), persons);
        box->setObjectName(kPersonBoxNames[i]);
        box->setProperty("LanguageNeutral", true);
        box->setChecked(true);
        personsLayout->addWidget(box);
        personBoxes_[i] = box;
    }
    personsLayout->addStretch(1);

    auto* modeLabel = MakeLabel(page, "ModeLabel", "&Konjugationsart:");
    modeBox_ = new QComboBox(page);
    modeBox_->setObjectName("ModeBox");
    modeLabel->setBuddy(modeBox_);

    auto* kind = MakeBox<QGroupBox>(page, "KindGroup", "Abfrage", "");
    produce_ = MakeBox<QRadioButton>(kind, "Produce", "&Formen bilden", "Die Form zu Verb, Zeit und Person eingeben");
    recognise_ = MakeBox<QRadioButton>(kind, "Recognise", "Formen e&rkennen", "Zeit und Person einer Form bestimmen");
    produce_->setChecked(true);
    strictAccents_ = MakeBox<QCheckBox>(kind, "StrictAccents", "Akzente &streng bewerten",
                                        "Ein fehlender oder falscher Akzent zählt als Fehler");
    askAll_ = MakeBox<QCheckBox>(kind, "AskAll", "A&lles abfragen",
                                 "Jede Form der Auswahl einmal abfragen, fällig oder nicht");
    auto* kindLayout = new QGridLayout(kind);
    kindLayout->addWidget(produce_, 0, 0);
    kindLayout->addWidget(recognise_, 1, 0);
    kindLayout->addWidget(strictAccents_, 0, 1);
    kindLayout->addWidget(askAll_, 1, 1);
    kindLayout->setColumnStretch(2, 1);

    scopeNote_ = new QLabel(page);
    scopeNote_->setObjectName("ScopeNote");
    scopeNote_->setWordWrap(true);
    startButton_ = MakeButton(this, "StartButton", "Abfrage s&tarten", "Die Abfrage mit dieser Auswahl beginnen");
    connect(startButton_, &QPushButton::clicked, this, &DrillDialog::OnStart);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(verbs);
    layout->addWidget(windows);
    layout->addWidget(persons);
    layout->addWidget(Row(page, {modeLabel, modeBox_}));
    layout->addWidget(kind);
    layout->addWidget(scopeNote_);
    layout->addStretch(1);
    layout->addWidget(Row(page, {startButton_}));
    return page;
}

// Builds the rows for both kinds of question; ShowQuestion then shows either the answer with its
// letters or the two choice boxes. The check and continue buttons share one place, and one of them
// is hidden at a time.
QWidget* DrillDialog::BuildQuestionPage() {
    auto* page = new QWidget(this);
    page->setObjectName("QuestionPage");
    countLabel_ = new QLabel(page);
    countLabel_->setObjectName("CountLabel");
    countLabel_->setAlignment(Qt::AlignRight);
    promptLabel_ = new QLabel(page);
    promptLabel_->setObjectName("PromptLabel");
    promptLabel_->setWordWrap(true);
    // Plain text, so that a character such as "<" in a prompt is shown and not read as markup.
    promptLabel_->setTextFormat(Qt::PlainText);
    QFont big = platform::DefaultFont(platform::kDesignFontPixels * 3 / 2);
    big.setBold(true);
    promptLabel_->setFont(big);

    auto* answerLabel = MakeLabel(page, "AnswerLabel", "&Antwort:");
    answerEdit_ = new QLineEdit(page);
    answerEdit_->setObjectName("AnswerEdit");
    answerEdit_->setFont(platform::DefaultFont(platform::kDesignFontPixels * 3 / 2));
    platform::SetHint(answerEdit_, U("Die gesuchte Form, mit oder ohne Pronomen"));
    answerLabel->setBuddy(answerEdit_);
    answerRow_ = new QWidget(page);
    auto* answerLayout = new QHBoxLayout(answerRow_);
    answerLayout->setContentsMargins(0, 0, 0, 0);
    answerLayout->addWidget(answerLabel);
    answerLayout->addWidget(answerEdit_, 1);

    accentRow_ = new QWidget(page);
    auto* accents = new QHBoxLayout(accentRow_);
    accents->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < std::size(kLetters); ++i) {
        auto* button = new QToolButton(accentRow_);
        button->setObjectName(QStringLiteral("Letter%1").arg(i + 1));
        button->setText(U(kLetters[i]));
        button->setAccessibleName(U(kLetters[i]));
        button->setProperty("LanguageNeutral", true);
        // A click leaves the cursor in the answer; Tab still reaches the letters.
        button->setFocusPolicy(Qt::TabFocus);
        // The lambda keeps its own copy of the letter, taken when the button is made.
        connect(button, &QToolButton::clicked, this, [this, letter = button->text()] { InsertLetter(letter); });
        accents->addWidget(button);
    }
    accents->addStretch(1);

    auto* windowLabel = MakeLabel(page, "ReadingWindowLabel", "&Zeit:");
    readingWindowBox_ = new QComboBox(page);
    readingWindowBox_->setObjectName("ReadingWindowBox");
    windowLabel->setBuddy(readingWindowBox_);
    auto* personLabel = MakeLabel(page, "ReadingPersonLabel", "Pers&on:");
    readingPersonBox_ = new QComboBox(page);
    readingPersonBox_->setObjectName("ReadingPersonBox");
    personLabel->setBuddy(readingPersonBox_);
    // Filled per question: sized to what they hold then.
    for (QComboBox* box : {readingWindowBox_, readingPersonBox_}) box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    readingRow_ = Row(page, {windowLabel, readingWindowBox_, personLabel, readingPersonBox_});
    connect(readingWindowBox_, &QComboBox::currentIndexChanged, this, &DrillDialog::OnReadingWindowChosen);

    feedbackLabel_ = new QLabel(page);
    feedbackLabel_->setObjectName("FeedbackLabel");
    feedbackLabel_->setWordWrap(true);
    // Rich text, so whatever ShowFeedback receives as html must have its texts escaped already.
    feedbackLabel_->setTextFormat(Qt::RichText);
    feedbackLabel_->setFont(platform::DefaultFont(platform::kDesignFontPixels * 4 / 3));
    // Room for two lines from the start, as the hint about a slip takes two; the buttons below
    // then do not jump when feedback appears. The metrics follow the font set just before, so the
    // order matters.
    feedbackLabel_->setMinimumHeight(feedbackLabel_->fontMetrics().lineSpacing() * 2);

    checkButton_ = MakeButton(this, "CheckButton", "&Prüfen", "Die Antwort prüfen (Eingabetaste)");
    continueButton_ = MakeButton(this, "ContinueButton", "&Weiter", "Zur nächsten Frage (Eingabetaste)");
    QPushButton* finish = MakeButton(this, "FinishButton", "&Beenden", "Die Runde beenden und die Übersicht zeigen");
    connect(checkButton_, &QPushButton::clicked, this, &DrillDialog::OnCheck);
    connect(continueButton_, &QPushButton::clicked, this, &DrillDialog::OnContinue);
    connect(finish, &QPushButton::clicked, this, &DrillDialog::OnFinishRound);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(countLabel_);
    layout->addWidget(promptLabel_);
    layout->addWidget(answerRow_);
    layout->addWidget(accentRow_);
    layout->addWidget(readingRow_);
    layout->addWidget(feedbackLabel_);
    // The buttons under the feedback, where the eyes are.
    layout->addWidget(Row(page, {checkButton_, continueButton_, finish}));
    layout->addStretch(1);
    return page;
}

// Only the frame is made here. ShowSummary fills the label and decides which of the two buttons is
// the default.
QWidget* DrillDialog::BuildSummaryPage() {
    auto* page = new QWidget(this);
    page->setObjectName("SummaryPage");
    summaryLabel_ = new QLabel(page);
    summaryLabel_->setObjectName("SummaryLabel");
    summaryLabel_->setTextFormat(Qt::RichText);
    summaryLabel_->setWordWrap(true);
    summaryLabel_->setFont(platform::DefaultFont(platform::kDesignFontPixels * 4 / 3));
    moreButton_ = MakeButton(this, "MoreButton", "&10 weitere", "Zehn weitere Fragen");
    scopeButton_ = MakeButton(this, "ScopeButton", "&Neue Auswahl", "Zurück zur Auswahl der Verben und Zeiten");
    connect(moreButton_, &QPushButton::clicked, this, &DrillDialog::OnMoreQuestions);
    connect(scopeButton_, &QPushButton::clicked, this, &DrillDialog::OnNewScope);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summaryLabel_);
    layout->addWidget(Row(page, {moreButton_, scopeButton_}));
    layout->addStretch(1);
    return page;
}

// The German sources in the order of Msg, untranslated, for checking them against the language
// modules.
QStringList DrillDialog::MessageSources() {
    QStringList out;
    for (const char* text : kMessages) out << U(text);
    return out;
}

// Fills in what depends on the active language; runs once in the constructor and again after a
// change of language. The current mode is kept by its index, not its text, since the text changes.
void DrillDialog::Retranslate() {
    // A box not yet filled has the index -1, which becomes 0, the first mode. The index is read
    // before clear(), which would lose it.
    const int mode = std::max(modeBox_->currentIndex(), 0);
    modeBox_->clear();
    modeBox_->addItem(Message(Msg::FirstMode));
    // ChosenScope maps index 1 to kModes[0], index 2 to kModes[1] and so on, so the order of these
    // names must match that table.
    for (const std::uint16_t id : {kAvoirModeString, kEtreModeString, kReflexiveModeString, kPassiveModeString})
        modeBox_->addItem(ToQt(strings_.Get(id)));
    modeBox_->setCurrentIndex(mode);
    // The fields beside the choices are named by them.
    commonCount_->setAccessibleName(QString(commonVerbs_->text()).remove(u'&'));
    // The ampersand only marks the shortcut key: "&Eigene Verben" is read out as "Eigene Verben".
    typedVerbsEdit_->setAccessibleName(QString(typedVerbs_->text()).remove(u'&'));
    if (withoutProgress_) scopeNote_->setText(Message(Msg::WithoutProgress));
    if (pages_->currentWidget() == summaryPage_) ShowSummary();
    // Skipped once answered_ is set: the page then shows a settled question, and its prompt stays
    // as it was.
    if (pages_->currentWidget() == questionPage_ && run_ && run_->question() && !answered_)
        ShowPrompt(*run_->question());
}

void DrillDialog::Open() {
    // Comes first because isVisible() below is true only when the window and the page around the
    // row are visible too. Before show() the focus would go to the choice box even for a typed
    // answer.
    show();
    raise();
    activateWindow();
    if (pages_->currentWidget() == questionPage_)
        (answerRow_->isVisible() ? static_cast<QWidget*>(answerEdit_) : readingWindowBox_)->setFocus();
}

// --- the scope ---------------------------------------------------------------

void DrillDialog::OnVerbSourceChosen() {
    // Only the field that belongs to the chosen source can be edited. The others keep their
    // contents for a later change of mind.
    commonCount_->setEnabled(commonVerbs_->isChecked());
    typedVerbsEdit_->setEnabled(typedVerbs_->isChecked());
    if (typedVerbs_->isChecked()) typedVerbsEdit_->setFocus();
}

// The verbs of the chosen source, as copies: a later filter on the list does not change a scope
// already made. Typed verbs are split at commas and semicolons, and blank parts are dropped, so
// "etre, ;Parler" yields two verbs.
std::vector<std::string> DrillDialog::ChosenVerbs() const {
    std::vector<std::string> verbs;
    if (shownVerbs_->isChecked()) {
        const WortarrayView& shown = sources_.shown.visibleList();
        for (int i = 0; i < shown.count(); ++i) verbs.emplace_back(shown.verb(i));
    } else if (commonVerbs_->isChecked()) {
        // rankedVerbs_ is filled by OnStart, so this branch relies on OnStart having read the file
        // first.
        verbs = MostCommonVerbs(rankedVerbs_, sources_.lexicon, static_cast<std::size_t>(commonCount_->value()));
    } else {
        // Typed as forgivingly as in the verb field: «etre», «Parler».
        for (const QString& verb : typedVerbsEdit_->text().split(QRegularExpression(QStringLiteral("[,;]"))))
            if (const QString trimmed = verb.simplified(); !trimmed.isEmpty())
                verbs.push_back(ResolveTypedVerb(sources_.lexicon.verbliste, FromQt(trimmed)).verb);
    }
    return verbs;
}

// Reads the page into a scope. Windows and persons are cleared first, so that the scope holds
// exactly the ticked ones, in table order, whatever it was created with.
DrillScope DrillDialog::ChosenScope() const {
    DrillScope scope;
    scope.verbs = ChosenVerbs();
    scope.windows.clear();
    for (int tag = 0; tag < kTenseWindowCount; ++tag)
        if (windowBoxes_[static_cast<std::size_t>(tag)]->isChecked()) scope.windows.push_back(tag);
    // Index 0 is the verb's own first mode and leaves scope.mode untouched. The other entries are
    // shifted by one against kModes.
    if (const int mode = modeBox_->currentIndex(); mode > 0) scope.mode = kModes[static_cast<std::size_t>(mode - 1)];
    scope.persons.clear();
    for (std::size_t i = 0; i < kPersons.size(); ++i)
        if (personBoxes_[i]->isChecked()) scope.persons.push_back(kPersons[i]);
    scope.kind = recognise_->isChecked() ? QuestionKind::Recognise : QuestionKind::Produce;
    return scope;
}

// Opens the progress file on first use, not when the dialog is built. When that throws,
// DropProgress fills store_ with one in memory, so there is a store to return on both paths.
ProgressStore& DrillDialog::Store() {
    if (!store_) {
        try {
            store_.emplace(sources_.progressFile);
        } catch (const ProgressStoreError& error) {
            DropProgress(Message(Msg::StoreNotOpened).arg(U(error.what())));
        }
    }
    return *store_;
}

void DrillDialog::DropProgress(const QString& message) {
    // A store given up on is not asked again: its errors would come back at every answer.
    withoutProgress_ = true;
    // Remembered before the reset: on a failed opening no run exists yet, and OnStart builds one
    // itself. On a failed write the drill is under way and has to be built anew.
    const bool running = run_.has_value();
    // The run was built on *store_, so it has to go before the store is replaced.
    run_.reset();
    store_.emplace(ProgressStore::InMemory());
    scopeNote_->setText(Message(Msg::WithoutProgress));
    platform::MessageBox(this, message, windowTitle(), QMessageBox::Ok, QMessageBox::Warning);
    // Starts over with the same scope and options on the store in memory, so the count of the
    // round begins again.
    if (running) run_.emplace(sources_.lexicon, *scope_, *store_, sources_.today, options_);
}

void DrillDialog::OnStart() {
    // The file is read at most once for the dialog, on the first start that needs it. The flag is
    // separate from the list because the result may be empty.
    if (commonVerbs_->isChecked() && !rankedVerbsRead_) {
        rankedVerbs_ = ReadCommonVerbs(sources_.commonVerbsFile);
        rankedVerbsRead_ = true;
    }
    if (commonVerbs_->isChecked() && rankedVerbs_.empty()) {
        scopeNote_->setText(Message(Msg::NoCommonVerbs).arg(config::PathToQt(sources_.commonVerbsFile)));
        return;
    }
    options_.strictAccents = strictAccents_->isChecked();
    options_.everything = askAll_->isChecked();
    // A fresh seed for each start. It stays in options_, so a run rebuilt by DropProgress gets the
    // same one.
    options_.seed = std::random_device{}();
    // Kept as a member: ShowQuestion offers its windows as choices and DropProgress rebuilds from
    // it. Boxes ticked later do not touch a drill under way.
    scope_ = ChosenScope();
    // May show a warning and change to a store in memory, so the run is built only after this has
    // returned.
    ProgressStore& store = Store();
    run_.emplace(sources_.lexicon, *scope_, store, sources_.today, options_);
    // No question at the very start means the scope yields nothing to ask. The run is dropped
    // again, and the user stays on the scope page with the note.
    if (!run_->question()) {
        scopeNote_->setText(Message(Msg::NothingToAsk));
        run_.reset();
        return;
    }
    ShowQuestion();
}

// Ends the run but keeps store_ and the ticked boxes, so the next start goes on with the same
// progress and the same choices.
void DrillDialog::OnNewScope() {
    run_.reset();
    answered_.reset();
    pages_->setCurrentWidget(scopePage_);
    startButton_->setDefault(true);
    startButton_->setFocus();
}

// --- questions ---------------------------------------------------------------

QString DrillDialog::PromptText(const DrillQuestion& question) const {
    // A copy, so that the parts put into the interface's language do not alter the run's question.
    DrillPrompt prompt = question.prompt;
    // The parts in German are the interface's; the rest is French or the list's.
    const Person person = PersonOf(question.item.window, question.item.line);
    if (question.kind == QuestionKind::Produce && (person == Person::Masculine || person == Person::Feminine))
        prompt.person = strings_.Get(PersonStringId(person));
    // An empty auxiliary means the prompt names none and stays that way. A mode other than Avoir
    // gets the text for être.
    if (!prompt.auxiliary.empty())
        prompt.auxiliary = FromQt(Message(question.item.mode == Mode::Avoir ? Msg::WithAvoir : Msg::WithEtre));
    return ToQt(prompt.Text());
}

// Gives the window's title and, where the line has a person, a comma and that person. A line
// without one has the string id 0 and keeps the title alone.
QString DrillDialog::LineName(const FormLine& line) const {
    QString name = ToQt(WindowDef(line.window).title);
    if (const std::uint16_t id = PersonStringId(PersonOf(line.window, line.line)))
        name += QStringLiteral(", ") + ToQt(strings_.Get(id));
    return name;
}

void DrillDialog::ShowPrompt(const DrillQuestion& question) {
    const QString prompt = PromptText(question);
    promptLabel_->setText(prompt);
    promptLabel_->setAccessibleName(prompt);
    // The question shown is not yet counted, hence the one added: with 2 asked in a round of 10
    // and 7 due, the label reads "3/10 · fällig: 7".
    countLabel_->setText(
        Message(Msg::Count).arg(run_->askedInRound() + 1).arg(options_.roundLength).arg(run_->DueToday()));
}

// Brings the page back to the state before an answer, undoing what ShowFeedback locked, and shows
// the run's current question. Without a run or a question it goes to the summary instead, so
// callers need not check first.
void DrillDialog::ShowQuestion() {
    answered_.reset();
    const DrillQuestion* question = run_ ? run_->question() : nullptr;
    if (!question) {
        ShowSummary();
        return;
    }
    pages_->setCurrentWidget(questionPage_);
    ShowPrompt(*question);
    const bool producing = question->kind == QuestionKind::Produce;
    answerRow_->setVisible(producing);
    accentRow_->setVisible(producing);
    readingRow_->setVisible(!producing);
    if (producing) {
        answerEdit_->clear();
        // ShowFeedback made the field read-only when the last question was settled.
        answerEdit_->setReadOnly(false);
        answerEdit_->setAccessibleDescription(promptLabel_->text());
        answerEdit_->setFocus();
    } else {
        // The windows of the scope are the choices.
        const QSignalBlocker quiet(readingWindowBox_);
        readingWindowBox_->clear();
        // The tag travels as the item's data, so CheckReading gets it back without counting
        // positions in a list that holds only part of the windows.
        for (int tag : scope_->windows) readingWindowBox_->addItem(ToQt(WindowDef(tag).title), tag);
        readingWindowBox_->setCurrentIndex(0);
        // Called by hand because the box's signals are blocked while it is filled. The persons are
        // thus listed once, for the final choice, and not for each step on the way.
        OnReadingWindowChosen();
        readingWindowBox_->setFocus();
    }
    readingWindowBox_->setEnabled(true);
    readingPersonBox_->setEnabled(true);
    feedbackLabel_->clear();
    feedbackLabel_->setAccessibleName(QString());
    checkButton_->show();
    continueButton_->hide();
    checkButton_->setDefault(true);
}

// Lists the lines of the chosen window, with the line number as data. A line without a person,
// having the string id 0, appears as a dash but can still be chosen.
void DrillDialog::OnReadingWindowChosen() {
    readingPersonBox_->clear();
    const int tag = readingWindowBox_->currentData().toInt();
    // With no window chosen the data is invalid and toInt() gives 0, which would pass for the
    // window with tag 0. The index tells the two apart.
    if (readingWindowBox_->currentIndex() < 0) return;
    for (int line = 0; line < WindowDef(tag).lines; ++line) {
        const std::uint16_t id = PersonStringId(PersonOf(tag, line));
        readingPersonBox_->addItem(id ? ToQt(strings_.Get(id)) : QStringLiteral("—"), line);
    }
}

void DrillDialog::InsertLetter(const QString& letter) {
    // A read-only field marks a settled question; its answer must not change any more.
    if (answerEdit_->isReadOnly()) return;
    // Goes in at the cursor and replaces selected text, as a typed letter would.
    answerEdit_->insert(letter);
    answerEdit_->setFocus();
}

void DrillDialog::OnCheck() {
    if (!run_ || !run_->question()) return;
    // A copy taken before the answer is given: CheckReading and ShowFeedback still need this
    // question afterwards, whatever the run holds by then.
    answered_ = *run_->question();
    try {
        if (answered_->kind == QuestionKind::Produce)
            CheckProducedForm();
        else
            CheckReading();
    } catch (const ProgressStoreError& error) {
        // The progress could not be written. The answer is forgotten, DropProgress rebuilds the
        // run in memory, and ShowQuestion shows that run's first question.
        answered_.reset();
        DropProgress(Message(Msg::StoreNotWritten).arg(U(error.what())));
        ShowQuestion();
    }
}

// Grades the typed form. It ends in one of four ways: nothing typed, the form gone from the list,
// a second try, or a settled verdict. Only the last leaves answered_ set.
void DrillDialog::CheckProducedForm() {
    const std::string typed = FromQt(answerEdit_->text());
    // An input with nothing left after normalising is not graded, so pressing Enter too early does
    // not count as a mistake.
    if (NormaliseAnswer(typed).empty()) {
        answered_.reset();
        platform::Beep();
        return;
    }
    const std::optional<AnswerGrade> grade = run_->Answer(typed);
    if (!grade) {
        // An edit of the list took the form away: on to the next.
        ShowQuestion();
        return;
    }
    const QString expected = ToQt(grade->expected);
    if (grade->anotherTry) {
        // Cleared so that the same question counts as open again. ShowFeedback must then be told
        // false, as its settled part reads answered_.
        answered_.reset();
        ShowFeedback(Message(Msg::Slip).toHtmlEscaped() + QStringLiteral("<br>") +
                         MarkedHtml(grade->answer, grade->marks.answer),
                     Message(Msg::Slip), false);
        // The next key typed replaces the whole answer, while the feedback still shows the earlier
        // one with its marks.
        answerEdit_->selectAll();
        return;
    }
    switch (grade->verdict) {
        case Verdict::Right:
            ShowFeedback(QStringLiteral("<span style=\"color:#006000\"><b>%1</b></span>")
                             .arg(Message(Msg::Right).toHtmlEscaped()),
                         Message(Msg::Right), true);
            break;
        case Verdict::Accent:
            // The message is escaped before the form is put in, not after, or the tags from
            // MarkedHtml would show as text. The marks for the expected form belong to that text
            // and not to the typed one.
            ShowFeedback(Message(Msg::Accent).toHtmlEscaped().arg(MarkedHtml(grade->expected, grade->marks.expected)),
                         Message(Msg::Accent).arg(expected), true);
            break;
        case Verdict::Wrong:
            if (!grade->foundAs.empty()) {
                // The typed form exists for this verb but in another place. When it fits several
                // lines, only the first is named.
                const QString where = LineName(grade->foundAs.front());
                ShowFeedback(Message(Msg::OtherForm)
                                 .toHtmlEscaped()
                                 .arg(where.toHtmlEscaped(), MarkedHtml(grade->expected, grade->marks.expected)),
                             Message(Msg::OtherForm).arg(where, expected), true);
            } else {
                ShowFeedback(
                    Message(Msg::Wrong).toHtmlEscaped().arg(MarkedHtml(grade->expected, grade->marks.expected)),
                    Message(Msg::Wrong).arg(expected), true);
            }
            break;
    }
}

// Compares the chosen window and line with the question. A form can have several correct readings,
// so a wrong choice is answered with the full list of them.
void DrillDialog::CheckReading() {
    const FormLine reading{readingWindowBox_->currentData().toInt(), readingPersonBox_->currentData().toInt()};
    if (run_->AnswerReading(reading) == Verdict::Right) {
        ShowFeedback(
            QStringLiteral("<span style=\"color:#006000\"><b>%1</b></span>").arg(Message(Msg::Right).toHtmlEscaped()),
            Message(Msg::Right), true);
        return;
    }
    QStringList right;
    for (const FormLine& line : answered_->readings) right << LineName(line);
    // Joined by semicolons, since a single name may already contain a comma between window and
    // person.
    const QString names = right.join(QStringLiteral("; "));
    ShowFeedback(Message(Msg::Wrong).toHtmlEscaped().arg(QStringLiteral("<b>%1</b>").arg(names.toHtmlEscaped())),
                 Message(Msg::Wrong).arg(names), true);
}

// Shows the feedback as html for the eye and as plain text for screen readers. With settled true
// it also locks the answer and changes the check button for the continue button; answered_ must
// then be set.
void DrillDialog::ShowFeedback(const QString& html, const QString& plain, bool settled) {
    feedbackLabel_->setText(html);
    feedbackLabel_->setAccessibleName(plain);
    // The focus stays in the answer: a screen reader finds the feedback there too.
    answerEdit_->setAccessibleDescription(plain);
    if (!settled) return;
    answerEdit_->setReadOnly(true);
    readingWindowBox_->setEnabled(false);
    readingPersonBox_->setEnabled(false);
    checkButton_->hide();
    continueButton_->show();
    // Enter now leads to the next question, though the focus is still in the answer field.
    continueButton_->setDefault(true);
    // The choice boxes were just disabled and cannot keep the focus. A typed answer is only
    // read-only, so the field keeps it.
    if (answered_->kind == QuestionKind::Recognise) continueButton_->setFocus();
}

// The end of a round is tested before the question, so the summary comes up even when the run has
// more to ask.
void DrillDialog::OnContinue() {
    if (!run_) return;
    if (run_->roundOver() || !run_->question())
        ShowSummary();
    else
        ShowQuestion();
}

void DrillDialog::OnFinishRound() { ShowSummary(); }

// --- the summary -------------------------------------------------------------

void DrillDialog::ShowSummary() {
    // The question just settled is done with; an empty answered_ also lets a later change of
    // language redraw the prompt.
    answered_.reset();
    pages_->setCurrentWidget(summaryPage_);
    if (!run_) return;
    const DrillSummary summary = run_->Summary();
    const std::int64_t today = sources_.today();
    // The entries are HTML, escaped one by one and later joined with line breaks. The empty one
    // leaves a blank line between the results and what is due.
    QStringList lines{QStringLiteral("<b>%1</b>").arg(Message(Msg::RoundOver).toHtmlEscaped()),
                      Message(Msg::Rights).arg(summary.right).toHtmlEscaped(),
                      Message(Msg::NearMisses).arg(summary.nearMisses).toHtmlEscaped(),
                      Message(Msg::Wrongs).arg(summary.wrong).toHtmlEscaped(), QString()};
    int dueNow = 0;
    // Overdue items count as due today: 3 from two days ago and 4 from today give 7. The days
    // after today get a line each below.
    for (const DueCount& due : summary.due)
        if (due.day <= today) dueNow += due.items;
    if (dueNow) lines << Message(Msg::DueToday).arg(dueNow).toHtmlEscaped();
    for (const DueCount& due : summary.due) {
        if (due.day <= today) continue;
        if (due.day == today + 1) {
            lines << Message(Msg::DueTomorrow).arg(due.items).toHtmlEscaped();
            continue;
        }
        // Days are counted from 1 January 1970, so day 365 is 1 January 1971.
        const QDate date = QDate(1970, 1, 1).addDays(due.day);
        lines << Message(Msg::DueOn)
                     .arg(config::InterfaceLocale(strings_).toString(date, QLocale::ShortFormat))
                     .arg(due.items)
                     .toHtmlEscaped();
    }
    if (summary.unseen) lines << Message(Msg::Unseen).arg(summary.unseen).toHtmlEscaped();
    // A round ended early leaves its question for the next.
    const bool more = run_->roundOver() || run_->question();
    // Said only when the round did not reach its end and yet no question is left.
    if (!more) lines << Message(Msg::AllAsked).toHtmlEscaped();
    if (withoutProgress_) lines << Message(Msg::WithoutProgress).toHtmlEscaped();
    summaryLabel_->setText(lines.join(QStringLiteral("<br>")));
    QStringList plain;
    // Turns tags and escaped characters back into plain text, so a screen reader does not read out
    // markup.
    for (const QString& line : lines) plain << QTextDocumentFragment::fromHtml(line).toPlainText();
    summaryLabel_->setAccessibleName(plain.join(u'\n'));
    moreButton_->setEnabled(more);
    // With nothing more to ask, the button for more questions is disabled, so Enter and the focus
    // go to the new choice instead.
    QPushButton* next = more ? moreButton_ : scopeButton_;
    next->setDefault(true);
    next->setFocus();
}

void DrillDialog::OnMoreQuestions() {
    if (!run_) return;
    // The new round must begin before ShowQuestion asks for a question. Should there be none,
    // ShowQuestion returns to the summary.
    run_->NextRound();
    ShowQuestion();
}

}  // namespace flexin
