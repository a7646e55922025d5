/*
 * Builds the tense windows in a scroll area and keeps their places, sizes and texts. table_ holds
 * the layout: most changes are made there and carried to the panels by PlaceFromTable, while
 * StoreWindowPlace brings back what the user dragged. Two copies serve as starting points,
 * arranged_ for a change of font and unpushed_ for a change of the shown options. Until ApplyFont
 * brings the first measures, lineHeight_ is 0 and SetLayout only places the windows. A change of
 * view resets shownVersion_, so that the next ShowTexts writes all texts again.
 */
#include "forms/tense_window_area.h"

#include <QEvent>
#include <QFont>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/engine.h"
#include "engine/explain.h"
#include "engine/marks.h"
#include "engine/sentence_forms.h"
#include "forms/data_messages.h"
#include "forms/main_window_parts.h"
#include "forms/pronunciation.h"
#include "platform/colours.h"
#include "platform/components.h"
#include "platform/text.h"

namespace flexin {

using platform::ToQt;

TenseWindowArea::TenseWindowArea(QWidget* parent, const StringTable& strings) : QObject(parent), strings_(strings) {
    scroll_ = new QScrollArea(parent);
    scroll_->setObjectName("KonjugationsBox");
    // The scroll area leaves the inner widget's size alone, so UpdateScrollRange has to set it
    // whenever a window moves or grows.
    scroll_->setWidgetResizable(false);
    area_ = new QWidget;
    area_->setObjectName("KonjugationsArea");
    scroll_->setWidget(area_);
    scroll_->installEventFilter(this);
}

QWidget* TenseWindowArea::widget() const { return scroll_; }

QString TenseWindowArea::Text(std::uint16_t id) const { return ToQt(strings_.Get(id)); }

// The index in kTenseWindows is also the index in table_.controls and table_.layout, and the tag
// on each widget. These must stay in step, since every lookup by window goes through that number.
void TenseWindowArea::CreateWindows() {
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const TenseWindowDef& def = kTenseWindows[static_cast<std::size_t>(i)];
        const QString name = QLatin1String(def.name);
        auto* panel = new platform::Panel(area_);
        panel->setObjectName(name + QLatin1String("Panel"));
        auto* label = new platform::Label(panel);
        label->setObjectName(name + QLatin1String("Label"));
        label->setText(ToQt(def.title));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* memo = new platform::Memo(panel);
        memo->setObjectName(name);
        // What a screen reader calls the window.
        memo->setAccessibleName(ToQt(def.title));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(label);
        layout->addWidget(memo, 1);
        for (QWidget* w : std::initializer_list<QWidget*>{panel, label, memo}) {
            // Panel, title and memo carry the same tag, so a right click on any of them leads
            // popupWindow to the same window.
            platform::SetTag(w, i);
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& pos) {
                // Set before the popup opens: its aboutToShow handler already asks which window
                // was clicked.
                popupComponent_ = w;
                if (popup_) popup_->popup(w->mapToGlobal(pos));
            });
        }
        connect(panel, &platform::Panel::mouseDown, this,
                [this, panel](Qt::MouseButton b, const QPoint& p) { OnTenseWindowPressed(panel, b, p); });
        connect(label, &platform::Label::mouseDown, this,
                [this, label](Qt::MouseButton b, const QPoint& p) { OnTenseTitlePressed(label, b, p); });
        // What the user arranged is what the table, and so saving, holds.
        connect(panel, &platform::Panel::placedByUser, this, [this, i] { StoreWindowPlace(i); });
        // Lets eventFilter adjust the scroll range while the user drags or resizes the panel.
        panel->installEventFilter(this);
        table_.controls[static_cast<std::size_t>(i)] = {panel, memo, label};
    }
}

// Copy and select-all are kept as members because OnTenseWindowMenuShown sets their enabled state
// each time the popup opens; the resize item needs only its connection.
void TenseWindowArea::BindPopup(QMenu* popup) {
    popup_ = popup;
    copyItem_ = main_window::PopupItem(popup, "CopyKonjPopup");
    selectAllItem_ = main_window::PopupItem(popup, "SelectAllKonjPopup");
    connect(main_window::PopupItem(popup, "ResizeKonjPopup"), &QAction::triggered, this,
            &TenseWindowArea::OnResizeTenseWindow);
    connect(copyItem_, &QAction::triggered, this, &TenseWindowArea::OnCopyTenseWindow);
    connect(selectAllItem_, &QAction::triggered, this, &TenseWindowArea::OnSelectAllTenseWindow);
    connect(popup, &QMenu::aboutToShow, this, &TenseWindowArea::OnTenseWindowMenuShown);
}

// The window last right-clicked, or -1 when there was none yet or the widget's tag is no window
// index. Callers must check for -1 before indexing the table.
int TenseWindowArea::popupWindow() const {
    if (!popupComponent_) return -1;
    const int tag = platform::Tag(popupComponent_);
    return tag >= 0 && tag < kTenseWindowCount ? tag : -1;
}

// --- sizes and places --------------------------------------------------------

void TenseWindowArea::SizeWindows(int charWidth, int lineHeight, int verbColumns) {
    // Kept so that a change of view or a newly loaded layout can size the windows again without a
    // new font. A lineHeight_ other than 0 also tells SetLayout and SetShownOptions that sizing
    // has taken place.
    charWidth_ = charWidth, lineHeight_ = lineHeight, verbColumns_ = verbColumns;
    // With the IPA every line has a second one under it.
    const int linePitch = ipaShown_ ? 2 * lineHeight : lineHeight;
    // Window 0's title gives the title height for all windows. The size hints depend on the
    // labels' font, which is why ApplyFont sets the fonts before it calls Arrange.
    const platform::Label* title0 = table_.controls[0].label;
    const int titleHeight = title0 ? title0->sizeHint().height() : 0;
    for (int i = 0; i < kTenseWindowCount; ++i) {
        config::TenseWindowLayout& entry = table_.layout[static_cast<std::size_t>(i)];
        const int lines = kTenseWindows[static_cast<std::size_t>(i)].lines;
        // The title in full, should the font's capitals be wide.
        const platform::Label* title = table_.controls[static_cast<std::size_t>(i)].label;
        const int titleWidth = title ? title->sizeHint().width() + 4 : 0;
        // A window the user sized keeps its size; another font scales it.
        if (entry.sizedByUser) continue;
        // Room for what the view adds to the lines: «ne … pas», «est-ce que».
        const int columns = entry.widthChars + verbColumns + AddedColumns(shownOptions_);
        // With 12 characters, 10 verb columns, nothing added and 8 pixels a character, the width
        // is 22 * 8 = 176, unless the title needs more. Six lines of 16 pixels under a title of 18
        // give 6 * 16 + 18 + 8 = 122 in height; with the IPA, 6 * 32 + 18 + 8 = 218.
        entry.width = static_cast<std::int16_t>(std::max(columns * charWidth, titleWidth));
        entry.height = static_cast<std::int16_t>(lines * linePitch + titleHeight + 8);
    }
}

// Changes the table alone; the panels follow only at the next PlaceFromTable.
void TenseWindowArea::ClearOverlaps() { config::ResolveOverlaps(table_.layout); }

// Sizes the windows for the given measures, derives their places from arranged_ and moves the
// panels there. arranged_ is left as it is once it has sizes, so repeated font changes add up no
// rounding or pushing.
void TenseWindowArea::Arrange(int charWidth, int lineHeight, int verbColumns) {
    SizeWindows(charWidth, lineHeight, verbColumns);
    const bool sized = std::any_of(arranged_.begin(), arranged_.end(),
                                   [](const config::TenseWindowLayout& e) { return e.width > 0 && e.height > 0; });
    // The places scale from those the user or the settings left, never from
    // those of the font before: a font and back gives the same arrangement.
    if (sized) config::ScalePlaces(arranged_, table_.layout);
    ClearOverlaps();
    // Default places have no sizes yet: the first sizing is what scales.
    if (!sized) arranged_ = table_.layout;
    // Taken after the overlaps are cleared: these are the places SetShownOptions starts from until
    // the next font, IPA change or move by the user.
    unpushed_ = table_.layout;
    PlaceFromTable();
    UpdateScrollRange();
}

// Takes over stored places as the new starting point. Unlike ShowIpa, it neither doubles nor
// halves the tops when the IPA view changes: the places given are taken as belonging to that view.
// The texts are not rewritten here, only marked as out of date, so a ShowTexts has to follow.
void TenseWindowArea::SetLayout(const config::TenseWindowPlaces& layout, bool ipaShown) {
    table_.layout = layout;
    arranged_ = layout;
    if (ipaShown != ipaShown_) {
        ipaShown_ = ipaShown;
        shownVersion_.reset();
    }
    // Sized already (a load of the configuration during the run): the
    // stored sizes are those of the font they were saved with, the windows
    // take the font in use and the view's heights, the places scale with
    // them. At start-up the sizing follows.
    if (lineHeight_)
        Arrange(charWidth_, lineHeight_, verbColumns_);
    else
        PlaceFromTable();
}

void TenseWindowArea::ShowIpa(bool shown) {
    // Without this return, a second call with the same value would double or halve the tops again.
    if (shown == ipaShown_) return;
    ipaShown_ = shown;
    shownVersion_.reset();
    // A line takes twice the height with the IPA under it, so the tops are spread or drawn
    // together by the same factor before the windows are sized.
    if (shown)
        config::DoubleTops(table_.layout);
    else
        config::HalveTops(table_.layout);
    SizeWindows(charWidth_, lineHeight_, verbColumns_);
    ClearOverlaps();
    // The tops now belong to the new view. Were the old copies kept, the next font change or
    // change of the shown options would bring back the places of the view just left.
    arranged_ = table_.layout;
    unpushed_ = table_.layout;
    PlaceFromTable();
    UpdateScrollRange();
}

// Marks need no extra room, so nothing is sized or placed; the reset alone makes the next
// ShowTexts paint or remove them.
void TenseWindowArea::ShowMarks(bool shown) {
    if (shown == marksShown_) return;
    marksShown_ = shown;
    shownVersion_.reset();
}

void TenseWindowArea::SetShownOptions(const ShownOptions& options) {
    if (options == shownOptions_) return;
    shownOptions_ = options;
    shownVersion_.reset();
    // Sized already: the windows take the width of the view's lines, and
    // move clear of neighbours they grew over. At start-up the sizing follows.
    if (!lineHeight_) return;
    // From the places the windows had before another view pushed them
    // aside: back in that view, they are where they were.
    for (std::size_t i = 0; i < table_.layout.size(); ++i) {
        // Only the places go back. SizeWindows works out the sizes anew, and those the user chose
        // must survive. unpushed_ is not updated afterwards: a window at left 200 that a wider
        // neighbour pushes to 230 starts from 200 again at the next change.
        table_.layout[i].left = unpushed_[i].left;
        table_.layout[i].top = unpushed_[i].top;
    }
    SizeWindows(charWidth_, lineHeight_, verbColumns_);
    ClearOverlaps();
    PlaceFromTable();
    UpdateScrollRange();
}

void TenseWindowArea::PlaceFromTable() {
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const config::TenseWindowLayout& entry = table_.layout[static_cast<std::size_t>(i)];
        if (platform::Panel* panel = table_.controls[static_cast<std::size_t>(i)].panel)
            panel->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
}

// Puts every panel back to what the table says, colours included, and ends any resize mode on the
// way. The table holds sizes without the sizing frame, so the frame has to go before they are
// applied.
void TenseWindowArea::PlaceWindows() {
    bool endedResize = false;
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const config::TenseWindowLayout& entry = table_.layout[static_cast<std::size_t>(i)];
        platform::Panel* panel = table_.controls[static_cast<std::size_t>(i)].panel;
        if (!panel) continue;
        // Read before the frame is removed, and remembered over all panels, so that the status bar
        // is cleared only if a resize prompt was there.
        endedResize = endedResize || panel->hasSizingFrame();
        panel->setSizingFrame(false);
        panel->move(entry.left, entry.top);
        table_.ApplyColours(i);
        panel->resize(entry.width, entry.height);
    }
    UpdateScrollRange();
    // The resize prompt would otherwise outlive the mode it describes.
    if (endedResize) Q_EMIT statusHint(QString());
}

// Takes the colours from the table, so a new layout has to be set before this is called for its
// text colours to show.
void TenseWindowArea::ApplyFont(const QFont& font, int charWidth, int lineHeight, int verbColumns) {
    for (std::size_t i = 0; i < table_.controls.size(); ++i) {
        const TenseWindowControls& c = table_.controls[i];
        const config::TenseWindowColours& colours = table_.layout[i].colours;
        if (c.panel) {
            c.panel->setFont(font);
            platform::SetFontColour(c.panel, colours.titleText);
        }
        if (c.memo) {
            c.memo->setFont(font);
            platform::SetFontColour(c.memo, colours.windowText);
        }
    }
    // The arrangement grows with the windows, so no window covers another
    // and the whole stays as wide, relative to the font, as it was.
    Arrange(charWidth, lineHeight, verbColumns);
}

void TenseWindowArea::SetVisible(bool visible) { scroll_->setVisible(visible); }

// The size at which nothing needs scrolling, from the table rather than the panels, so a sizing
// frame does not count. With the rightmost edge at 600 and a frame width of 1, the width is 600 +
// 2 * 1 + 2 = 604.
QSize TenseWindowArea::NeededSize() const {
    int right = 0, bottom = 0;
    for (const config::TenseWindowLayout& e : table_.layout) {
        right = std::max(right, e.left + e.width);
        bottom = std::max(bottom, e.top + e.height);
    }
    const int frame = 2 * scroll_->frameWidth() + 2;
    return {right + frame, bottom + frame};
}

// Measures the panels themselves, sizing frame included, so the range follows a drag before the
// table knows of it. Qt holds back a hidden widget's move and resize events until it is shown, so
// code that places windows calls this directly and does not rely on eventFilter.
void TenseWindowArea::UpdateScrollRange() {
    QRect bounds;
    for (const TenseWindowControls& c : table_.controls) {
        if (c.panel) bounds |= c.panel->geometry();
    }
    // The area starts at 0, so its size is the last covered pixel plus one: a panel at left 300
    // with width 200 has right() 499 and needs 500. With no panels the null rectangle's right() is
    // -1, which gives 0.
    area_->resize(bounds.right() + 1, bounds.bottom() + 1);
}

// Only watches: every event goes on to its widget.
bool TenseWindowArea::eventFilter(QObject* watched, QEvent* event) {
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == scroll_ && placed) Q_EMIT moved();
    if (qobject_cast<platform::Panel*>(watched) && placed) UpdateScrollRange();
    return QObject::eventFilter(watched, event);
}

// --- what they show ----------------------------------------------------------

void TenseWindowArea::ShowTexts(const Engine& engine) {
    // Cheap to call after each keystroke: nothing happens while the engine's version is the one
    // shown. An empty shownVersion_ equals no version, which is how a change of view forces a
    // rewrite although the engine's texts are the same.
    if (engine.windowsVersion() == shownVersion_) return;
    shownVersion_ = engine.windowsVersion();
    for (int i = 0; i < kTenseWindowCount; ++i) {
        platform::Memo* memo = table_.controls[static_cast<std::size_t>(i)].memo;
        if (!memo) continue;
        // Recomposed only where asked for: the engine's own lines cost nothing more.
        const bool recompose = !engine.window(i).text.empty() && (marksShown_ || shownOptions_ != ShownOptions{});
        const std::vector<RecomposedLine> lines =
            recompose ? RecomposeWindow(engine, i, shownOptions_) : std::vector<RecomposedLine>{};
        const std::string text = recompose ? JoinLines(lines) : engine.window(i).text;
        // The memo separates lines by a single \n. The number of lines stays the same, so line
        // numbers from the engine, the notes and the marks fit the memo's lines.
        memo->setText(ToQt(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QStringList notes;
        if (ipaShown_ && pronunciation_ && !text.empty())
            for (std::string_view line : WindowLines(text)) notes << pronunciation_->Pronounce(line).ipa;
        // Set even when empty, which removes the notes once the IPA is switched off.
        memo->setLineNotes(std::move(notes));
        ShowMarksOf(engine, lines, *memo);
    }
}

void TenseWindowArea::ShowMarksOf(const Engine& engine, const std::vector<RecomposedLine>& lines,
                                  platform::Memo& memo) const {
    QList<platform::Memo::LetterRanges> marks;
    QStringList described;
    // Computed only when shown: a keystroke without marks costs nothing more.
    if (marksShown_ && !lines.empty()) {
        // One entry for each line, in the same order, with byte offsets counted from the start of
        // that line.
        const std::vector<std::vector<ByteRange>> marked = MarkedLetters(engine, lines);
        for (std::size_t l = 0; l < lines.size(); ++l) {
            // Windows-1252 has one character a byte, each one UTF-16 unit.
            platform::Memo::LetterRanges ranges;
            for (const ByteRange& m : marked[l])
                ranges.append({static_cast<qsizetype>(m.start), static_cast<qsizetype>(m.end)});
            marks.append(ranges);
            for (const ByteRange& form : lines[l].form) {
                QStringList letters;
                // Ranges are half-open. In "nous mangeons" the form is 5 to 13 and a mark on its
                // first e is 9 to 10: it lies inside, so the letter is named for the form. A mark
                // outside every form is still painted but not described.
                for (const ByteRange& m : marked[l])
                    if (m.start >= form.start && m.end <= form.end)
                        letters << ToQt(lines[l].text.substr(m.start, m.end - m.start));
                if (!letters.isEmpty())
                    described << data_messages::Message(data_messages::kMarkedLetters)
                                     .arg(ToQt(lines[l].text.substr(form.start, form.end - form.start)),
                                          letters.join(QLatin1String(", ")));
            }
        }
    }
    // Runs without marks too: the empty lists clear what the memo showed and described before.
    memo.setLetterMarks(std::move(marks));
    memo.setAccessibleDescription(described.join(QLatin1String("; ")));
}

// Splits at each \r\n: "a\r\nb" gives "a" and "b", a break at the end gives a last empty line, and
// empty text gives one empty line, never none. The views point into `text`, which has to outlive
// them.
std::vector<std::string_view> TenseWindowArea::WindowLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        // Without a further break, end is npos and the length far too large; substr cuts it to the
        // rest of the text.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 2;
    }
}

// Marks the lines that show `word` and returns where they are, as window title and, if the line
// has a person, its name. An empty word finds nothing and so clears all marks.
QStringList TenseWindowArea::MarkForms(const Engine& engine, const std::string& word) {
    std::array<QList<int>, kTenseWindowCount> marks;
    QStringList found;
    if (!word.empty()) {
        for (const FormLine& l : LinesShowingForm(engine, word)) {
            marks[static_cast<std::size_t>(l.window)].append(l.line);
            QString where = ToQt(kTenseWindows[static_cast<std::size_t>(l.window)].title);
            if (const std::uint16_t id = PersonStringId(PersonOf(l.window, l.line)))
                where += QLatin1String(", ") + Text(id);
            found << where;
        }
    }
    // Every memo gets its list, even an empty one, or marks of the word before would stay.
    for (int i = 0; i < kTenseWindowCount; ++i)
        if (platform::Memo* memo = table_.controls[static_cast<std::size_t>(i)].memo)
            memo->setMarkedLines(marks[static_cast<std::size_t>(i)]);
    return found;
}

// --- moving and resizing -----------------------------------------------------

void TenseWindowArea::StoreWindowPlace(int index) {
    const platform::Panel* panel = table_.controls[static_cast<std::size_t>(index)].panel;
    QRect g = panel->geometry();
    // The table holds the window without its sizing frame.
    if (panel->hasSizingFrame())
        g.adjust(platform::kFrameX - 1, platform::kFrameY - 1, -(platform::kFrameX - 1), -(platform::kFrameY - 1));
    config::TenseWindowLayout& entry = table_.layout[static_cast<std::size_t>(index)];
    // Compared before the new size is stored below. A mere move leaves the flag alone, and once
    // set it stays, so SizeWindows no longer touches this window.
    entry.sizedByUser = entry.sizedByUser || g.width() != entry.width || g.height() != entry.height;
    entry.left = static_cast<std::int16_t>(g.left());
    entry.top = static_cast<std::int16_t>(g.top());
    entry.width = static_cast<std::int16_t>(g.width());
    entry.height = static_cast<std::int16_t>(g.height());
    // What the user arranged is what another font scales from.
    arranged_ = table_.layout;
    unpushed_ = table_.layout;
}

// Undoes OnResizeTenseWindow's enlargement, so the window itself stays where it is. Were kFrameX
// 4, a window at left 100 and 200 wide would have become 97 and 206, and here returns to 100 and
// 200.
void TenseWindowArea::EndResizeMode(platform::Panel* panel) {
    const QRect g = panel->geometry();
    panel->setSizingFrame(false);
    panel->setGeometry(g.left() + platform::kFrameX - 1, g.top() + platform::kFrameY - 1,
                       g.width() - (2 * platform::kFrameX - 2), g.height() - (2 * platform::kFrameY - 2));
    Q_EMIT statusHint(QString());
}

void TenseWindowArea::OnTenseWindowPressed(QObject* sender, Qt::MouseButton button, const QPoint& globalPos) {
    auto* panel = qobject_cast<platform::Panel*>(sender);
    if (!panel) return;
    // Any button ends the resize mode. The frame goes before the move begins, so the window is
    // dragged at its own size.
    if (panel->hasSizingFrame()) EndResizeMode(panel);
    if (button == Qt::LeftButton) panel->beginMove(globalPos);
}

void TenseWindowArea::OnTenseTitlePressed(QObject* sender, Qt::MouseButton button, const QPoint& globalPos) {
    auto* label = qobject_cast<QWidget*>(sender);
    // The title's parent is the panel: pressing the title moves the whole window.
    if (label) OnTenseWindowPressed(label->parentWidget(), button, globalPos);
}

void TenseWindowArea::OnResizeTenseWindow() {
    const int index = popupWindow();
    if (index < 0) return;
    platform::Panel* panel = table_.controls[static_cast<std::size_t>(index)].panel;
    if (!panel) return;
    const QRect g = panel->geometry();
    panel->setSizingFrame(true);
    // The frame is added around the window, not taken from it. StoreWindowPlace and EndResizeMode
    // subtract the same amounts, so all three must change together.
    panel->setGeometry(g.left() - (platform::kFrameX - 1), g.top() - (platform::kFrameY - 1),
                       g.width() + 2 * platform::kFrameX - 2, g.height() + 2 * platform::kFrameY - 2);
    Q_EMIT statusHint(Text(kResizeHintString));
}

// --- copy, select --------------------------------------------------------------

platform::Memo* TenseWindowArea::PopupMemo() const {
    const int index = popupWindow();
    return index < 0 ? nullptr : table_.controls[static_cast<std::size_t>(index)].memo;
}

// Runs as the popup opens, when popupComponent_ is already the widget just clicked. Without a
// window both items are disabled.
void TenseWindowArea::OnTenseWindowMenuShown() {
    const platform::Memo* memo = PopupMemo();
    copyItem_->setEnabled(memo && memo->hasSelection());
    selectAllItem_->setEnabled(memo && !memo->text().isEmpty());
}

void TenseWindowArea::OnCopyTenseWindow() {
    if (platform::Memo* memo = PopupMemo()) {
        memo->setFocus();
        memo->copy();
    }
}

void TenseWindowArea::OnSelectAllTenseWindow() {
    if (platform::Memo* memo = PopupMemo()) {
        // With the focus here, keys pressed next, such as F5 to speak the selection, reach this
        // window.
        memo->setFocus();
        memo->selectAll();
    }
}

}  // namespace flexin
