/*
 * Shows the help file in a browser beside a searchable list of its sections. Each public request
 * goes through Show, which finds the file, lets Load read it when its path has changed, places the
 * window if it is hidden, and hands the anchor to GoTo. Load fills sections_ and the list in the
 * same order, so a list row doubles as an index into sections_ in search, selection and jumps.
 * Back, Forward and links move only the browser, whose sourceChanged signal brings the list
 * selection along. GoTo needs a loaded file, because it builds its address from loadedPath_.
 */
#include "forms/help_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextFrame>
#include <QUrl>
#include <algorithm>

#include "forms/dialog_buttons.h"
#include "platform/components.h"

namespace flexin {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

// The contents beside lines of some 75 characters; in the room beside a
// wide main window, narrower contents beside lines of some 35.
constexpr int kContentsWidthChars = 34;
constexpr int kWantedWidthChars = 120;
// Wins over the free room: with less space than this beside the main window, the help covers part
// of it.
constexpr int kLeastWidthChars = 60;

}  // namespace

// Having no parent, it is a top-level window that no other widget deletes; the widgets made here
// belong to it.
HelpWindow::HelpWindow(const config::HelpSystem& help) : QWidget(nullptr, Qt::Window), help_(help) {
    setObjectName("HelpViewer");
    // One grid:
    //   Suchen:   Zurück Vor Inhalt
    //   [search]  text ...
    //   contents  text ...
    auto* grid = new QGridLayout(this);
    backButton_ = MakeButton(this, "HelpBack", "&Zurück", "Zum vorher gezeigten Abschnitt");
    forwardButton_ = MakeButton(this, "HelpForward", "&Vor", "Zum danach gezeigten Abschnitt");
    QPushButton* home = MakeButton(this, "HelpHome", "&Inhalt", "Zum Inhaltsverzeichnis der Hilfe");
    auto* searchLabel = new QLabel(U("&Suchen:"), this);
    searchLabel->setObjectName("HelpSearchLabel");
    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName("HelpSearch");
    searchEdit_->setClearButtonEnabled(true);
    platform::SetHint(searchEdit_,
                      U("Nur die Abschnitte zeigen, die alle diese Wörter enthalten; die Eingabetaste springt zur "
                        "nächsten Stelle im Text"));
    searchLabel->setBuddy(searchEdit_);
    contents_ = new QListWidget(this);
    contents_->setObjectName("HelpContents");
    platform::SetHint(contents_, U("Die Abschnitte der Hilfe"));
    // Only the starting width: PlaceBeside sets it again once it knows how wide the window
    // becomes.
    contents_->setFixedWidth(fontMetrics().averageCharWidth() * kContentsWidthChars);
    // A long heading takes two lines rather than a scroll bar.
    contents_->setWordWrap(true);
    contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenExternalLinks(true);
    // Text off the window's edge reads more easily.
    browser_->document()->setDocumentMargin(fontMetrics().height());
    // The viewport is watched, not the browser, since its height is the one PadEnd copies into the
    // document.
    browser_->viewport()->installEventFilter(this);
    grid->addWidget(searchLabel, 0, 0);
    grid->addWidget(backButton_, 0, 1);
    grid->addWidget(forwardButton_, 0, 2);
    grid->addWidget(home, 0, 3);
    grid->addWidget(searchEdit_, 1, 0);
    grid->addWidget(contents_, 2, 0);
    grid->addWidget(browser_, 1, 1, 2, 4);
    // Column 4 holds no button, only part of the text, so it takes the spare width and the buttons
    // stay together at the left.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(2, 1);

    // No page has been visited yet; from here on the browser's availability signals switch both
    // buttons.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, this, [this] { GoTo(QLatin1String(config::kContentsAnchor)); });
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::OnSourceChanged);
    connect(searchEdit_, &QLineEdit::textChanged, this, &HelpWindow::OnSearchChanged);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &HelpWindow::OnFindNext);
    connect(contents_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { OnSectionChosen(contents_->row(item)); });
    // A click and the Enter key both lead here, and one gesture may raise both signals. The second
    // call finds the address already shown, so GoTo only scrolls and adds no history step.
    connect(contents_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { OnSectionChosen(contents_->row(item)); });
}

bool HelpWindow::ShowContents(QWidget* beside) { return Show(QLatin1String(config::kContentsAnchor), beside); }

bool HelpWindow::ShowHelpOnHelp(QWidget* beside) { return Show(QLatin1String(config::kHelpOnHelpAnchor), beside); }

bool HelpWindow::ShowContext(int context, QWidget* beside) { return Show(config::ContextAnchor(context), beside); }

// Returns false, after a warning, when no file is found or it cannot be opened; a help text loaded
// earlier then stays as it was.
bool HelpWindow::Show(const QString& anchor, QWidget* beside) {
    const QString path = help_.FindHelpFile();
    // Taken before Load, which overwrites loadedPath_.
    const bool fresh = path != loadedPath_;
    if (path.isEmpty() || !Load(path)) {
        QMessageBox::warning(beside, QCoreApplication::translate("THelpViewer", "Hilfe"),
                             QCoreApplication::translate("THelpViewer", "Die Hilfedatei „%1“ wurde nicht gefunden.")
                                 .arg(help_.helpFile()));
        return false;
    }
    // Placed only when hidden, so a window the reader has moved stays where it is on the next
    // request.
    if (!isVisible()) {
        PlaceBeside(beside);
        show();
    }
    GoTo(anchor);
    // Loading the file is no step to go back to.
    if (fresh) browser_->clearHistory();
    raise();
    activateWindow();
    return true;
}

// A path already loaded is not read again. Otherwise the file is opened before any member changes,
// so a failure leaves the old text, list and path matching each other.
bool HelpWindow::Load(const QString& path) {
    if (path == loadedPath_) return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray html = file.readAll();
    // Before setSource, whose sourceChanged signal makes OnSourceChanged look into sections_.
    sections_ = config::HelpSections(std::string_view(html.constData(), static_cast<std::size_t>(html.size())));
    loadedPath_ = path;
    browser_->setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
    // The new text brings a fresh root frame without the padding.
    PadEnd();
    setWindowTitle(config::WithoutProgramName(browser_->documentTitle(), QGuiApplication::applicationDisplayName()));
    {
        const QSignalBlocker quiet(contents_);
        contents_->clear();
        for (const config::HelpSection& s : sections_) contents_->addItem(QString::fromStdString(s.title));
    }
    // The new rows all start out visible, so the words still in the search field are applied
    // again.
    OnSearchChanged(searchEdit_->text());
    return true;
}

void HelpWindow::GoTo(const QString& anchor) {
    // A shown view lays a new text out bit by bit, its scroll range growing
    // behind: the whole of it first, or the anchor is out of reach.
    const QTextDocument* document = browser_->document();
    // The rectangle itself is not wanted; asking for the last block makes the layout run to the
    // end.
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    QUrl url = QUrl::fromLocalFile(loadedPath_);
    url.setFragment(anchor);
    if (browser_->source() == url) {
        // Asked again, after scrolling: back to its top.
        browser_->scrollToAnchor(anchor);
        return;
    }
    // Only the fragment differs from the loaded address, so the browser scrolls without reloading
    // and records a step for Back.
    browser_->setSource(url, QTextDocument::HtmlResource);
}

void HelpWindow::Retranslate() {
    if (loadedPath_.isEmpty()) return;
    const QString path = help_.FindHelpFile();
    if (path.isEmpty() || path == loadedPath_) return;
    // Read before Load replaces both the text and sections_. The place is kept by its anchor, not
    // by the scroll position, as the other text has other heights.
    const QString shown = shownSection();
    if (!Load(path)) return;
    GoTo(shown);
    // The pages seen before are in the other language.
    browser_->clearHistory();
}

// The last section in sections_ whose heading is at or above the top edge wins. With a margin of
// 16 and the view scrolled to 500, headings at 0, 300, 510 and 900 give the third, since 510 is
// within 516. Without sections the result is empty.
QString HelpWindow::shownSection() const {
    // The heading at the top lies within the document's margin of it.
    const int top = browser_->verticalScrollBar()->value() + static_cast<int>(browser_->document()->documentMargin());
    QString shown = sections_.empty() ? QString() : QString::fromStdString(sections_.front().anchor);
    for (const config::HelpSection& s : sections_) {
        const int y = AnchorTop(QString::fromStdString(s.anchor));
        if (y >= 0 && y <= top) shown = QString::fromStdString(s.anchor);
    }
    return shown;
}

// The top of the first block carrying the anchor, in document coordinates like the scroll value it
// is compared with; -1 when no block has it.
int HelpWindow::AnchorTop(const QString& anchor) const {
    const QTextDocument* document = browser_->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return static_cast<int>(document->documentLayout()->blockBoundingRect(block).top());
        }
    }
    return -1;
}

// Leaves a viewport's height of blank space after the text, so that even a short last section can
// scroll to the top, where shownSection looks for it.
void HelpWindow::PadEnd() {
    QTextFrame* root = browser_->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const int room = browser_->viewport()->height();
    // Setting the format lays the document out anew, so an unchanged height is left alone.
    if (static_cast<int>(format.bottomMargin()) == room) return;
    format.setBottomMargin(room);
    root->setFrameFormat(format);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == browser_->viewport() && event->type() == QEvent::Resize) PadEnd();
    return QWidget::eventFilter(watched, event);
}

// The widths reckoned here include the window frame, as move() counts it; resize() wants them
// without.
void HelpWindow::PlaceBeside(const QWidget* beside) {
    const int charWidth = fontMetrics().averageCharWidth();
    if (!beside || !beside->isVisible()) {
        resize(charWidth * kWantedWidthChars, fontMetrics().height() * 36);
        return;
    }
    const QScreen* screen = beside->screen();
    const QRect free = screen ? screen->availableGeometry() : beside->frameGeometry();
    const QRect main = beside->frameGeometry();
    // The frame the window system adds, as the main window has it.
    const QSize frame = main.size() - beside->size();
    const int wanted = charWidth * kWantedWidthChars + frame.width();
    // QRect::right() is the last pixel inside, so this difference is the exact free width; the
    // sums below add 1 for the same reason. On a screen 1920 wide, a main window from 100 to 1099
    // leaves 820 at the right and 100 at the left. If 856 are wanted, the help goes right, 820
    // wide, at x 1100.
    const int right = free.right() - main.right();
    const int left = main.left() - free.left();
    // Beside on the side with room, else on the roomier side covering as
    // little of the main window as it must.
    const bool onRight = right >= std::min(wanted, left) || right >= left;
    int width =
        std::min(std::max(std::min(wanted, onRight ? right : left), charWidth * kLeastWidthChars), free.width());
    // Narrow, the contents give the text its room; the buttons keep theirs.
    contents_->setFixedWidth(std::min(charWidth * kContentsWidthChars, width * 3 / 8));
    searchEdit_->setFixedWidth(contents_->width());
    // Asked only after the fixed widths above are set, since the minimum size depends on them.
    width = std::min(std::max(width, minimumSizeHint().width() + frame.width()), free.width());
    const int x =
        onRight ? std::min(main.right() + 1, free.right() + 1 - width) : std::max(main.left() - width, free.left());
    const int height = std::min(main.height(), free.height());
    // The height never exceeds the free height, so the upper bound cannot fall below the lower
    // one, which std::clamp requires.
    const int y = std::clamp(main.top(), free.top(), free.bottom() + 1 - height);
    resize(width - frame.width(), height - frame.height());
    move(x, y);
}

void HelpWindow::OnSourceChanged(const QUrl& source) {
    const std::optional<std::size_t> index = config::SectionIndex(sections_, source.fragment().toStdString());
    // An address that matches no section leaves the selection as it is.
    if (!index) return;
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentRow(static_cast<int>(*index));
}

// Rows are hidden, not removed, to keep row numbers equal to section indices. The binary search
// needs the found indices in ascending order: with 1 and 4 found among six rows, only those two
// stay visible.
void HelpWindow::OnSearchChanged(const QString& query) {
    const std::vector<std::size_t> found = config::SearchSections(sections_, query.toStdString());
    for (int row = 0; row < contents_->count(); ++row)
        contents_->item(row)->setHidden(!std::binary_search(found.begin(), found.end(), static_cast<std::size_t>(row)));
}

void HelpWindow::OnFindNext() {
    const QString query = searchEdit_->text().trimmed();
    if (query.isEmpty()) return;
    if (browser_->find(query)) return;
    // From the top once more.
    QTextCursor start = browser_->textCursor();
    start.movePosition(QTextCursor::Start);
    browser_->setTextCursor(start);
    // A query found nowhere leaves the cursor at the start of the text.
    browser_->find(query);
}

void HelpWindow::OnSectionChosen(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= sections_.size()) return;
    const QString anchor = QString::fromStdString(sections_[static_cast<std::size_t>(row)].anchor);
    GoTo(anchor);
    // A search marks its first place in the section.
    const QString query = searchEdit_->text().trimmed();
    if (query.isEmpty()) return;
    // GoTo has just scrolled the section to the top, so the viewport's corner gives its first
    // block; starting at that block's beginning lets a match in the heading count.
    QTextCursor at = browser_->cursorForPosition(QPoint(0, 0));
    at.movePosition(QTextCursor::StartOfBlock);
    const QTextCursor hit = browser_->document()->find(query, at);
    // The match becomes the browser's cursor, so Enter in the search field goes on from here.
    if (!hit.isNull()) browser_->setTextCursor(hit);
}

}  // namespace flexin
