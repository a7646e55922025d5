#include "forms/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "config/data_directory.h"
#include "config/tense_window_layout.h"
#include "engine/explain.h"
#include "forms/main_window_parts.h"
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
using main_window::kVerbEditMinimumWidth;
using main_window::U;
using platform::ToQt;

namespace {

constexpr int kStatusPanelCount = 11;
constexpr int kDesignLeft = 233, kDesignTop = 109, kDesignWidth = 693, kDesignHeight = 584;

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

// A menu or another window taking the focus is not leaving the field.
bool LeavesField(const QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace

MainWindow::MainWindow(const StringTable& strings, ProgressStep progress, QWidget* parent)
    : QMainWindow(parent),
      strings_(strings),
      progress_(std::move(progress)),
      engine_(lexicon_, strings),
      view_(lexicon_),
      hints_(this, [this](const QPoint& screenPos) { return ShowsHints(screenPos); }) {
    setObjectName("MainForm");
    customColours_[0] = 0x010101;
    for (std::size_t i = 1; i < customColours_.size(); ++i) customColours_[i] = 0x101010 * static_cast<platform::TColour>(i);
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
    platform::SetHelpContext(fieldRow_, 1000);
    fieldRow_->installEventFilter(this);
    middle->addWidget(fieldRow_);

    verbEdit_ = new QLineEdit(fieldRow_);
    verbEdit_->setObjectName("VerbEdit");
    platform::SetHint(verbEdit_, U("zu konjugierendes Verb"));
    platform::SetHelpContext(verbEdit_, 1000);
    verbEdit_->setMinimumWidth(kVerbEditMinimumWidth);
    verbEdit_->setAccessibleName(U("Verb"));
    verbEdit_->installEventFilter(this);
    connect(verbEdit_, &QLineEdit::textChanged, this, &MainWindow::OnVerbTyped);

    translationEdit_ = new QLineEdit(fieldRow_);
    translationEdit_->setObjectName("Translation");
    platform::SetHint(translationEdit_, U("Übersetzung des Verbes, falls vorhanden"));
    platform::SetHelpContext(translationEdit_, 1040);
    translationEdit_->setReadOnly(true);
    translationEdit_->setAccessibleName(U("Übersetzung"));
    platform::SetColour(translationEdit_, platform::clActiveBorder);

    listRow_ = new QWidget(workArea_);
    listRow_->setObjectName("Panel4");
    auto* row = new QHBoxLayout(listRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    middle->addWidget(listRow_, 1);

    verbList_ = new platform::VerbListBox(listRow_);
    verbList_->setObjectName("AuswahlWindow");
    platform::SetHelpContext(verbList_, 1010);
    row->addWidget(verbList_);
    connect(verbList_, &platform::VerbListBox::userSelected, this, &MainWindow::OnVerbListClicked);
    connect(verbList_, &platform::VerbListBox::mouseDown, this, [this] { hints_.Hide(); });
    connect(verbList_, &platform::VerbListBox::mouseMoved, this, &MainWindow::OnVerbListHover);

    tenseScroll_ = new QScrollArea(listRow_);
    tenseScroll_->setObjectName("KonjugationsBox");
    tenseScroll_->setWidgetResizable(false);
    tenseArea_ = new QWidget;
    tenseArea_->setObjectName("KonjugationsArea");
    tenseScroll_->setWidget(tenseArea_);
    tenseScroll_->installEventFilter(this);
    row->addWidget(tenseScroll_, 1);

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
    CreateTenseWindows();

    for (QLineEdit* edit : {maskEdit_, wordEdit_}) edit->installEventFilter(this);
}

void MainWindow::FormCreate() {
    hintHandler_ = new platform::HintHandler([this](const QString& hint) { ShowHintOrStartNote(hint); }, this);
    MarkModuleLanguage();

    // No stored size: a first start, sized once the windows are.
    remembered_ = {0, 0, 0, 0, 0};

    LoadConfiguration();
    StartupFeedback feedback(progress_);
    quitRequested_ = !OpenVerbList(feedback);
    view_.InvalidateIndex();
    if (progress_) progress_(1);

    engine_.PrepareAuxiliaries();
    const QString dataFolder = config::PathToQt(dataDirectory_);
    openDialog_.setDirectory(dataFolder);
    saveDialog_.setDirectory(dataFolder);

    BindTenseWindows();
    if (progress_) progress_(1);

    MeasureText();
    SizeTenseWindows();
    // The default places suit short verbs and a narrow font; a long verb
    // widens the windows past their neighbours, which would hide forms.
    config::ResolveOverlaps(tenseWindows_.layout);

    attributeLetters_ = Text(kLettersString);
    if (progress_) progress_(1);

    FillVerbList();
    if (remembered_.width <= 0 || remembered_.height <= 0) {
        const QRect first = FirstStartBounds();
        remembered_ = {first.x(), first.y(), first.width(), first.height(), remembered_.state};
    }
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
    verbList_->verbModel()->setList(&view_.visibleList());
    StepListFill(view_.visibleList().count(), progress_);
}

void MainWindow::OnShown() {
    ArrangeMainWindow();
    verbEdit_->setFocus();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) OnShown();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    hints_.Hide();
    // A translation still being typed counts as an edit: closing does not
    // take the focus from its field, so it would never be stored. One the
    // list cannot store keeps the program open to be corrected.
    if (!StoreTranslation()) {
        event->ignore();
        return;
    }
    // Unsaved edits of the verb list or the rules are not dropped silently.
    if (saveVerbListItem_->isEnabled()) {
        const int answer = platform::MessageBox(this, Text(kVerbListChangedString), Text(kAttributesCaptionString),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                QMessageBox::Question);
        // Anything but a plain No or a successful save keeps the program open.
        if (answer != QMessageBox::No && !(answer == QMessageBox::Yes && SaveVerbList())) {
            event->ignore();
            return;
        }
    } else if (unsavedEdits_ && !readOnlyNote_.isEmpty()) {
        // Where saving is not possible the user still learns what is lost.
        if (platform::MessageBox(this, Format(kUnsavedReadOnlyString, platform::FromQt(readOnlyNote_)),
                                 Text(kAttributesCaptionString), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Warning) != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

// --- verb shown, modes -------------------------------------------------------

const Wortarray::Item* MainWindow::SelectedItem() const {
    const int index = verbList_->itemIndex();
    const WortarrayView& list = view_.visibleList();
    if (index < 0 || index >= list.count()) return nullptr;
    return &list.item(index);
}

void MainWindow::ShowVerb() {
    ShowTypedVerb(ResolveTypedVerb(view_.visibleList(), platform::FromQt(verbEdit_->text())));
}

void MainWindow::ShowTypedVerb(const TypedVerb& typed) {
    if (typed.pronominal)
        engine_.ShowPronominal(typed.verb, SelectedItem(), typed.particle);
    else
        engine_.ShowVerb(typed.verb, SelectedItem());
    ApplyEngineState();
    SetStatusNote(typed.folded ? QStringLiteral("\u00AB%1\u00BB").arg(ToQt(typed.verb)) : QString());
    MarkLookedUpForms();
}

void MainWindow::SetStatusNote(const QString& note) {
    if (note == statusNote_) return;
    if (!note.isEmpty())
        statusBar_->setPanelText(0, note);
    else if (statusBar_->panel(0).text == statusNote_)
        ShowHintOrStartNote(QString());
    statusNote_ = note;
}

void MainWindow::ShowHintOrStartNote(const QString& hint) { statusBar_->setPanelText(0, hint.isEmpty() ? startNote_ : hint); }

void MainWindow::MarkLookedUpForms() {
    std::array<QList<int>, kTenseWindowCount> marks;
    QStringList found;
    if (!lookedUpWord_.empty() && !view_.showsFullList() && SelectedItem()) {
        static constexpr std::uint16_t kPersonStrings[] = {0, kPerson1SString, kPerson2SString, kPerson3SString, kPerson1PString, kPerson2PString, kPerson3PString, kMasculineString, kFeminineString};
        for (const FormLine& l : LinesShowingForm(engine_, lookedUpWord_)) {
            marks[static_cast<std::size_t>(l.window)].append(l.line);
            QString where = ToQt(kTenseWindows[static_cast<std::size_t>(l.window)].title);
            if (const std::uint16_t id = kPersonStrings[static_cast<std::size_t>(PersonOf(l.window, l.line))])
                where += QLatin1String(", ") + Text(id);
            found << where;
        }
    }
    for (int i = 0; i < kTenseWindowCount; ++i)
        if (platform::Memo* memo = tenseWindows_.controls[static_cast<std::size_t>(i)].memo)
            memo->setMarkedLines(marks[static_cast<std::size_t>(i)]);
    if (!found.isEmpty()) SetStatusNote(ToQt(lookedUpWord_) + QLatin1String(": ") + found.join(QLatin1String("; ")));
}

void MainWindow::OnModeCommand(Mode mode) {
    engine_.SetMode(mode);
    ApplyEngineState();
}

void MainWindow::ApplyEngineState() {
    if (engine_.windowsVersion() != shownWindowsVersion_) {
        shownWindowsVersion_ = engine_.windowsVersion();
        for (int i = 0; i < kTenseWindowCount; ++i) {
            if (platform::Memo* memo = tenseWindows_.controls[static_cast<std::size_t>(i)].memo)
                memo->setText(ToQt(engine_.window(i).text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        }
    }
    for (int panel = 1; panel <= 10; ++panel) statusBar_->setPanelText(panel, ToQt(engine_.statusPanel(panel)));
    for (std::size_t i = 0; i < kModeCommands.size(); ++i) {
        const Mode mode = kModeCommands[i].mode;
        const bool enabled = engine_.commandEnabled(mode);
        modeItems_[i]->setEnabled(enabled);
        modeButtons_[i]->setEnabled(enabled);
        if (engine_.pressedButton() != Mode::None) modeButtons_[i]->setChecked(engine_.pressedButton() == mode);
    }
    const QString translation = ToQt(engine_.translation());
    if (translationEdit_->text() != translation) translationEdit_->setText(translation);
}

// --- verb field, filters, list -----------------------------------------------

void MainWindow::ShowListSelection(int index) {
    verbList_->verbModel()->setList(&view_.visibleList());
    verbList_->setItemIndex(index);
}

void MainWindow::OnVerbTyped() {
    if (suppressVerbSearch_) {
        suppressVerbSearch_ = false;
        return;
    }
    const std::string text = platform::FromQt(verbEdit_->text());
    const WortarrayView& list = view_.visibleList();
    // Forgiving input: «etre», «Parler », «se laver» select the entry meant.
    const TypedVerb typed = ResolveTypedVerb(list, text);
    verbList_->setItemIndex(typed.entry >= 0 ? typed.entry : list.empty() ? -1 : FindNearest(list, typed.verb));
    ShowTypedVerb(typed);
}

void MainWindow::ApplyFilters() {
    platform::WaitCursor wait;
    const std::string mask = platform::FromQt(maskEdit_->text());
    const std::string word = platform::FromQt(wordEdit_->text());
    const std::string verb = platform::FromQt(verbEdit_->text());
    const RebuildResult result = view_.MaskEditChange({mask, word, selectionMasks_, verb});
    if (!result.changed) return;
    lookedUpWord_ = word;
    ShowListSelection(result.selected);
    ShowVerb();
}

void MainWindow::OnVerbListClicked() {
    const Wortarray::Item* item = SelectedItem();
    if (!item) return;
    suppressVerbSearch_ = true;
    const QString text = ToQt(item->verb);
    if (verbEdit_->text() == text)
        suppressVerbSearch_ = false;
    else
        verbEdit_->setText(text);
    ShowVerb();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool edit = watched == verbEdit_ || watched == maskEdit_ || watched == wordEdit_;
    if (edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            // Paging and arrow keys in a field move the list's selection as if pressed there.
            QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(verbList_, &copy);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (watched == verbEdit_) {
                // Enter takes the selected entry into the field.
                if (const Wortarray::Item* item = SelectedItem()) {
                    verbEdit_->setText(ToQt(item->verb));
                    const Wortarray::Item* again = SelectedItem();
                    translationEdit_->setText(again && again->wort.translation ? ToQt(*again->wort.translation)
                                                                          : QString());
                }
                return true;
            }
            if (watched == wordEdit_) {
                ApplyFilters();
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (watched == translationEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down) {
            // Store what is typed, then walk the list as from the verb field.
            StoreTranslation();
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(verbList_, &copy);
            return true;
        }
        // Enter confirms: stored as when leaving the field, so switching
        // editing off afterwards drops nothing.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            StoreTranslation();
            return true;
        }
    }
    if (watched == translationEdit_ && LeavesField(event)) StoreTranslation();
    if (watched == wordEdit_ && LeavesField(event)) ApplyFilters();
    if ((watched == fieldRow_ && event->type() == QEvent::Resize) ||
        (watched == tenseScroll_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move))) {
        PlaceTranslation();
    }
    if (qobject_cast<platform::Panel*>(watched) && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        UpdateScrollRange();
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- hints -------------------------------------------------------------------

bool MainWindow::ShowsHints(const QPoint& screenPos) const {
    const QRect list(verbList_->mapToGlobal(QPoint(0, 0)), QSize(verbList_->viewport()->width(), verbList_->height()));
    const QRect status(statusBar_->mapToGlobal(QPoint(0, 0)), statusBar_->size());
    return list.contains(screenPos) || status.contains(screenPos);
}

void MainWindow::OnVerbListHover(const QPoint& viewportPos) {
    const int index = verbList_->itemAt(viewportPos);
    std::optional<QString> translation;
    if (index >= 0)
        if (const Wort& wort = view_.visibleList().wort(index); wort.translation) translation = ToQt(*wort.translation);
    hints_.Hover(index, index >= 0, verbList_->viewport()->mapToGlobal(viewportPos), translation);
}

void MainWindow::OnStatusBarHover(const QPoint& pos) {
    int x = pos.x();
    int panel = 0;
    while (panel < statusBar_->panelCount() && x >= statusBar_->panel(panel).width) {
        x -= statusBar_->panel(panel).width;
        ++panel;
    }
    std::optional<QString> text;
    if (panel < statusBar_->panelCount())
        if (const QString& hint = statusHintTexts_[static_cast<std::size_t>(panel)]; !hint.isEmpty()) text = hint;
    hints_.Hover(panel, panel < statusBar_->panelCount(), statusBar_->mapToGlobal(pos), text);
}
}  // namespace flexin
