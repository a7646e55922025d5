#include "forms/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QLockFile>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "config/data_directory.h"
#include "config/help.h"
#include "config/language.h"
#include "config/tense_window_layout.h"
#include "forms/data_messages.h"
#include "forms/main_window_parts.h"
#include "forms/speech_controller.h"
#include "lexicon/loader.h"
#include "lookup/mask.h"
#include "platform/components.h"
#include "platform/controlbar.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/verblist.h"

namespace flexin {

using main_window::kFontPixels;
using main_window::kModeCommands;
using main_window::kStatusFontPixels;
using main_window::U;
using platform::ToQt;

namespace {

// Panel 0 for notes and hints, panels 1 to 10 for the engine; ApplyEngineState counts on this
// split.
constexpr int kStatusPanelCount = 11;
constexpr int kDesignLeft = 233, kDesignTop = 109, kDesignWidth = 693, kDesignHeight = 584;

}  // namespace

MainWindow::MainWindow(const StringTable& strings, ProgressStep progress, Pronunciation* pronunciation,
                       SpeechOutput* speech, QWidget* parent)
    : QMainWindow(parent),
      strings_(strings),
      progress_(std::move(progress)),
      session_(strings),
      hints_(this, [this](const QPoint& screenPos) { return ShowsHints(screenPos); }),
      pronunciation_(pronunciation),
      speech_(speech) {
    session_.SetVerbEditObserver(this);
    setObjectName("MainForm");
    customColours_[0] = 0x010101;
    for (std::size_t i = 1; i < customColours_.size(); ++i)
        customColours_[i] = 0x101010 * static_cast<platform::TColour>(i);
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

// Gives null when no action below this window has that name.
QAction* MainWindow::Action(const char* name) const { return findChild<QAction*>(QLatin1String(name)); }

void MainWindow::CreateComponents() {
    setFont(platform::DefaultFont(kFontPixels));
    setWindowTitle(Text(kTitleString));
    setGeometry(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight);

    auto* central = new QWidget(this);
    central->setObjectName("Client");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    barArea_ = new QWidget(central);
    barArea_->setObjectName("Panel2");
    auto* top = new QVBoxLayout(barArea_);
    top->setContentsMargins(0, 0, 0, 0);
    controlBar_ = new platform::ControlBar(barArea_);
    controlBar_->setObjectName("ControlBar1");
    platform::SetColour(controlBar_, platform::clMenu);
    controlBar_->setRowSize(21);
    top->addWidget(controlBar_);
    column->addWidget(barArea_);

    workArea_ = new QWidget(central);
    workArea_->setObjectName("Panel1");
    auto* middle = new QVBoxLayout(workArea_);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    column->addWidget(workArea_, 1);

    fieldRow_ = new QWidget(workArea_);
    fieldRow_->setObjectName("Panel3");
    platform::SetHelpContext(fieldRow_, config::kVerbFieldHelp);
    fieldRow_->installEventFilter(this);
    middle->addWidget(fieldRow_);

    verbField_ = new VerbFieldController(fieldRow_, session_, strings_);
    connect(verbField_, &VerbFieldController::verbChosen, this, &MainWindow::OnVerbChosen);
    connect(verbField_, &VerbFieldController::lexiconModified, this, &MainWindow::LexiconModified);
    connect(verbField_, &VerbFieldController::filtersApplied, this, &MainWindow::ShowFilterState);
    connect(verbField_, &VerbFieldController::candidatePicked, this, [this](const QString& verb) {
        SetStatusNote(
            data_messages::Message(data_messages::kCandidateNotListed).arg(verb, ToQt(verbField_->lookedUpWord())));
    });

    listRow_ = new QWidget(workArea_);
    listRow_->setObjectName("Panel4");
    auto* row = new QHBoxLayout(listRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    middle->addWidget(listRow_, 1);

    // The list over what the filters leave of it, with the way back to every verb.
    auto* listColumn = new QWidget(listRow_);
    listColumn->setObjectName("ListColumn");
    auto* listLayout = new QVBoxLayout(listColumn);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(1);
    row->addWidget(listColumn);
    verbList_ = new platform::VerbListBox(listColumn);
    verbList_->setObjectName("AuswahlWindow");
    platform::SetHelpContext(verbList_, config::kVerbListHelp);
    listLayout->addWidget(verbList_, 1);
    filterCount_ = new QLabel(listColumn);
    filterCount_->setObjectName("FilterCount");
    // Its text is made from numbers whenever the list changes.
    filterCount_->setProperty("LanguageNeutral", true);
    filterCount_->setWordWrap(true);
    listLayout->addWidget(filterCount_);
    // «Konjugiert wie …» of the verb shown; a click lists the verbs sharing it.
    alikeButton_ = new QToolButton(listColumn);
    alikeButton_->setObjectName("AlikeButton");
    alikeButton_->setAutoRaise(true);
    alikeButton_->setProperty("LanguageNeutral", true);
    platform::SetHint(alikeButton_, U("Die Verben zeigen, die wie dieses konjugiert werden"));
    platform::SetHelpContext(alikeButton_, config::kAlikeVerbsHelp);
    connect(alikeButton_, &QToolButton::clicked, this, &MainWindow::OnAlikeVerbs);
    listLayout->addWidget(alikeButton_);
    allVerbsButton_ = new QToolButton(listColumn);
    allVerbsButton_->setObjectName("AllVerbsButton");
    allVerbsButton_->setText(U("Alle &Verben"));
    platform::SetHint(
        allVerbsButton_,
        U("Alle Verben zeigen: Filter, konjugiertes Wort, logische Auswahl und „Gleich konjugierte Verben“ "
          "aufheben"));
    connect(allVerbsButton_, &QToolButton::clicked, this, &MainWindow::OnAllVerbs);
    // The list alone decides the column's width, in every language.
    for (QWidget* w : {static_cast<QWidget*>(filterCount_), static_cast<QWidget*>(alikeButton_),
                       static_cast<QWidget*>(allVerbsButton_)})
        w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    listLayout->addWidget(allVerbsButton_);
    verbField_->BindList(verbList_);
    connect(verbList_, &platform::VerbListBox::mouseDown, this, [this] { hints_.Hide(); });
    connect(verbList_, &platform::VerbListBox::mouseMoved, this, &MainWindow::OnVerbListHover);

    tenseWindowArea_ = new TenseWindowArea(listRow_, strings_);
    connect(tenseWindowArea_, &TenseWindowArea::statusHint, this, &MainWindow::ShowHintOrStartNote);
    connect(tenseWindowArea_, &TenseWindowArea::moved, this, &MainWindow::PlaceTranslation);
    row->addWidget(tenseWindowArea_->widget(), 1);
    tenseWindowArea_->SetPronunciation(pronunciation_);
    speechController_ =
        new SpeechController(*tenseWindowArea_, session_.engine(), strings_, pronunciation_, speech_, this);
    connect(speechController_, &SpeechController::statusHint, this, &MainWindow::ShowHintOrStartNote);
    connect(speechController_, &SpeechController::ipaToggled, this,
            [this] { tenseWindowArea_->ShowTexts(session_.engine()); });

    statusBar_ = new platform::StatusBar(kStatusPanelCount, central);
    statusBar_->setObjectName("StatusBar");
    statusBar_->setFont(platform::DefaultFont(kStatusFontPixels));
    statusBar_->setFixedHeight(statusBar_->sizeHint().height());
    for (int i = 1; i <= 9; ++i) statusBar_->setPanelAlignment(i, Qt::AlignHCenter);
    connect(statusBar_, &platform::StatusBar::mouseMoved, this, &MainWindow::OnStatusBarHover);
    connect(statusBar_, &platform::StatusBar::resized, this, &MainWindow::OnStatusBarResized);
    column->addWidget(statusBar_);

    CreateMenus();
    CreateToolBars();
    CreatePopups();
    tenseWindowArea_->CreateWindows();
    speechController_->BindWindows();
}

void MainWindow::FormCreate() {
    hintHandler_ = new platform::HintHandler([this](const QString& hint) { ShowHintOrStartNote(hint); }, this);
    MarkModuleLanguage();

    // No stored size: a first start, sized once the windows are.
    remembered_ = {0, 0, 0, 0, 0};

    LoadConfiguration();
    main_window::MessageFeedback feedback(progress_);
    quitRequested_ = !OpenVerbList(feedback);
    if (progress_) progress_(1);

    const QString dataFolder = config::PathToQt(dataDirectory_);
    openDialog_.setDirectory(dataFolder);
    saveDialog_.setDirectory(dataFolder);

    if (progress_) progress_(1);

    MeasureText();
    // The default places suit short verbs and a narrow font; a long verb
    // widens the windows past their neighbours, which would hide forms.
    tenseWindowArea_->Arrange(charWidth_, lineHeight_, VerbColumns());

    attributeLetters_ = Text(kLettersString);
    if (progress_) progress_(1);

    FillVerbList();
    if (remembered_.width <= 0 || remembered_.height <= 0) {
        const QRect first = FirstStartBounds();
        remembered_ = {first.x(), first.y(), first.width(), first.height(), remembered_.state};
    }
    // Beside the other window on the folder, which took the same bounds,
    // rather than exactly over it: its title bar stays in sight.
    if (openElsewhere_) {
        const int step = FrameMargins().top();
        remembered_.left += step;
        remembered_.top += step;
    }
}

void MainWindow::FillVerbList() {
    verbList_->verbModel()->setList(&session_.visibleList());
    StepListFill(session_.visibleList().count(), progress_);
    ShowFilterState();
}

void MainWindow::OnShown() {
    ArrangeMainWindow();
    verbField_->verbField()->setFocus();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored; arranging again then would undo what the user has moved.
    if (!event->spontaneous()) OnShown();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    hints_.Hide();
    // A translation still being typed counts as an edit: closing does not
    // take the focus from its field, so it would never be stored. One the
    // list cannot store keeps the program open to be corrected.
    if (!verbField_->StoreTranslation()) {
        event->ignore();
        return;
    }
    // Unsaved edits of the verb list or the rules are not dropped silently.
    if (saveVerbListItem_->isEnabled()) {
        const int answer =
            platform::MessageBox(this, Text(kVerbListChangedString), Text(kAttributesCaptionString),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question);
        // Anything but a plain No or a successful save keeps the program open.
        if (answer != QMessageBox::No && !(answer == QMessageBox::Yes && SaveVerbList())) {
            event->ignore();
            return;
        }
    } else if (unsavedEdits_ && readOnlyNote_) {
        // Where saving is not possible the user still learns what is lost.
        // Enter keeps the program open: quitting drops the edits.
        if (platform::MessageBox(this, Format(kUnsavedReadOnlyString, platform::FromQt(readOnlyNote_())),
                                 Text(kAttributesCaptionString), QMessageBox::Warning,
                                 {{QMessageBox::Yes, QString()}, {QMessageBox::No, QString()}},
                                 QMessageBox::No) != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// --- verb shown, modes -------------------------------------------------------

void MainWindow::ShowVerb() { ShowTypedVerb(verbField_->Typed()); }

void MainWindow::ShowTypedVerb(const TypedVerb& typed) {
    session_.Show(typed, verbList_->itemIndex());
    ApplyEngineState();
    SetStatusNote(typed.folded ? data_messages::Message(data_messages::kFoundEntry).arg(ToQt(typed.verb)) : QString());
    MarkLookedUpForms();
    ShowFilterState();
    ShowModel(typed.verb);
}

void MainWindow::ShowModel(const std::string& verb) {
    const auto model = verb.empty() ? std::nullopt : session_.ModelSummary(verb);
    QString text;
    if (model) {
        const bool one = model->verbs == 1;
        const char* message = model->tableNumber != 0
                                  ? (one ? data_messages::kModelWithTableOne : data_messages::kModelWithTable)
                                  : (one ? data_messages::kModelOne : data_messages::kModel);
        // Replaced by name, not arg(): the messages without a table have no %2.
        text = data_messages::Message(message).replace(QStringLiteral("%1"), ToQt(model->name));
        text.replace(QStringLiteral("%2"), QString::number(model->tableNumber));
        text.replace(QStringLiteral("%3"),
                     config::InterfaceLocale(strings_).toString(static_cast<qlonglong>(model->verbs)));
    }
    // The column is as wide as the list: a longer line is cut with «…», and
    // screen readers get it whole.
    const int room = alikeButton_->parentWidget()->width() - 2 * alikeButton_->fontMetrics().averageCharWidth();
    alikeButton_->setText(room > 0 ? alikeButton_->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
    alikeButton_->setAccessibleName(text);
    alikeButton_->setEnabled(model.has_value());
    alikeItem_->setEnabled(model.has_value());
}

void MainWindow::OnVerbChosen(const TypedVerb& typed) {
    ShowTypedVerb(typed);
    // Only here: after an edit the verb field may name a verb just deleted,
    // and the edit's own notes matter more.
    if (!typed.folded && !typed.verb.empty() && !session_.Listed(typed.verb))
        SetStatusNote(data_messages::Message(data_messages::kNotInList).arg(ToQt(typed.verb)));
}

void MainWindow::ShowFilterState() {
    const QLocale locale = config::InterfaceLocale(strings_);
    const QString total = locale.toString(session_.lexicon().verbliste.count());
    const bool filtered = !session_.view().showsFullList();
    filterCount_->setText(filtered ? data_messages::Message(data_messages::kFilteredCount)
                                         .arg(locale.toString(session_.visibleList().count()), total)
                                   : data_messages::Message(data_messages::kVerbCount).arg(total));
    // A conjugated word without candidates leaves the full list, but is a
    // filter the user set all the same.
    allVerbsButton_->setEnabled(filtered || verbField_->FiltersSet());
}

void MainWindow::SetStatusNote(const QString& note) {
    // An emptied note clears panel 0 only if the panel still shows it; a hint that has taken its
    // place stays. statusNote_ changes last because that comparison needs the old note.
    if (note == statusNote_) return;
    if (!note.isEmpty())
        statusBar_->setPanelText(0, note);
    else if (statusBar_->panel(0).text == statusNote_)
        ShowHintOrStartNote(QString());
    statusNote_ = note;
}

void MainWindow::ShowHintOrStartNote(const QString& hint) {
    // A note said at start stays until the user does something: the hint
    // under a mouse resting on the window would replace it before it is read.
    if (!hint.isEmpty() && startNote_ && !(hintHandler_ && hintHandler_->userActed())) return;
    statusBar_->setPanelText(0, !hint.isEmpty() ? hint : startNote_ ? startNote_() : QString());
}

void MainWindow::MarkLookedUpForms() {
    const std::string& word = verbField_->lookedUpWord();
    const bool lookedUp = !word.empty() && !session_.view().showsFullList() && verbField_->SelectedItem();
    const QStringList found = tenseWindowArea_->MarkForms(session_.engine(), lookedUp ? word : std::string());
    if (!found.isEmpty()) SetStatusNote(ToQt(word) + QLatin1String(": ") + found.join(QLatin1String("; ")));
}

void MainWindow::OnModeCommand(Mode mode) {
    session_.SetMode(mode);
    ApplyEngineState();
}

void MainWindow::ApplyEngineState() {
    const Engine& engine = session_.engine();
    tenseWindowArea_->ShowTexts(engine);
    for (int panel = 1; panel <= 10; ++panel) statusBar_->setPanelText(panel, ToQt(engine.statusPanel(panel)));
    for (std::size_t i = 0; i < kModeCommands.size(); ++i) {
        const Mode mode = kModeCommands[i].mode;
        const bool enabled = engine.commandEnabled(mode);
        modeItems_[i]->setEnabled(enabled);
        // The item of the mode shown, whichever the user chose.
        modeItems_[i]->setChecked(engine.pressedButton() == mode);
        modeButtons_[i]->setEnabled(enabled);
        if (engine.pressedButton() != Mode::None) modeButtons_[i]->setChecked(engine.pressedButton() == mode);
    }
    verbField_->ShowTranslation(ToQt(engine.translation()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == fieldRow_ && event->type() == QEvent::Resize) PlaceTranslation();
    return QMainWindow::eventFilter(watched, event);
}

// --- hints -------------------------------------------------------------------

bool MainWindow::ShowsHints(const QPoint& screenPos) const {
    // The viewport's width leaves out the list's vertical scroll bar, over which a hint does not
    // stay.
    const QRect list(verbList_->mapToGlobal(QPoint(0, 0)), QSize(verbList_->viewport()->width(), verbList_->height()));
    const QRect status(statusBar_->mapToGlobal(QPoint(0, 0)), statusBar_->size());
    return list.contains(screenPos) || status.contains(screenPos);
}

void MainWindow::OnVerbListHover(const QPoint& viewportPos) {
    const int index = verbList_->itemAt(viewportPos);
    std::optional<QString> translation;
    if (index >= 0)
        if (const WortView wort = session_.visibleList().wort(index); wort.translation)
            translation = ToQt(*wort.translation);
    hints_.Hover(index, index >= 0, verbList_->viewport()->mapToGlobal(viewportPos), translation);
}

void MainWindow::OnStatusBarHover(const QPoint& pos) {
    const int panel = statusBar_->panelAt(pos);
    std::optional<QString> text;
    // A text cut short shows in full over its panel: every reading of a lookup.
    if (panel >= 0 && statusBar_->cutShort(panel))
        text = statusBar_->panelText(panel);
    else if (panel >= 0)
        if (const QString& hint = statusHintTexts_[static_cast<std::size_t>(panel)]; !hint.isEmpty()) text = hint;
    hints_.Hover(panel, panel >= 0, statusBar_->mapToGlobal(pos), text);
}
}  // namespace flexin
