/*
 * Provides a panel that the mouse can move and resize, a label that reports presses, and a text
 * view with selection, marks and notes. The panel records its geometry and the global mouse
 * position when a drag starts, and works out each step from those two. The text view keeps one
 * string with an anchor and a caret as offsets into it; setters change the data and ask for a
 * repaint, and painting splits the string into lines. Painting and hit testing share the same
 * margin, pitch and font metrics, so they must change together. An accessibility adapter exposes
 * the same string and offsets.
 */
#include "platform/controls.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace flexin::platform {

namespace {
constexpr int kLeft = 1, kTop = 2, kRight = 4, kBottom = 8;
// Both frame strips plus 8 pixels: 2 * 4 + 8 = 16. It limits the distance between opposite edges
// on both axes; as QRect::right() is left + width - 1, the smallest panel is 17 pixels across.
constexpr int kMinimumSize = 2 * kFrameX + 8;
}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // when hovering over the frame.
    setMouseTracking(true);
}

void Panel::setSizingFrame(bool on) {
    sizingFrame_ = on;
    // The margins keep laid-out children off the frame, so presses there reach the panel itself.
    setContentsMargins(on ? QMargins(kFrameX, kFrameY, kFrameX, kFrameY) : QMargins());
    if (!on) unsetCursor();
    update();
}

void Panel::beginMove(const QPoint& globalPos) {
    moving_ = true;
    pressGlobal_ = globalPos;
    pressGeometry_ = geometry();
    // The press may have landed on a child, which would then receive the moves and the release.
    // The grab brings them here until mouseReleaseEvent lets go.
    grabMouse(Qt::SizeAllCursor);
}

// A corner sets two bits: in a panel 100 wide and 50 high, (2, 3) gives kLeft | kTop = 3, and the
// right strip starts at x = 96. Without a sizing frame the result is 0, so no resize can start.
int Panel::frameEdges(const QPoint& pos) const {
    if (!sizingFrame_) return 0;
    int edges = 0;
    if (pos.x() < kFrameX) edges |= kLeft;
    if (pos.x() >= width() - kFrameX) edges |= kRight;
    if (pos.y() < kFrameY) edges |= kTop;
    if (pos.y() >= height() - kFrameY) edges |= kBottom;
    return edges;
}

void Panel::updateCursor(const QPoint& pos) {
    const int edges = frameEdges(pos);
    // Corners are tested before single sides, because a corner point would also satisfy the tests
    // for one side.
    if ((edges & (kLeft | kTop)) == (kLeft | kTop) || (edges & (kRight | kBottom)) == (kRight | kBottom))
        setCursor(Qt::SizeFDiagCursor);
    else if ((edges & (kRight | kTop)) == (kRight | kTop) || (edges & (kLeft | kBottom)) == (kLeft | kBottom))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (kLeft | kRight))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (kTop | kBottom))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

void Panel::mousePressEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    const int edges = frameEdges(event->position().toPoint());
    // Only the left button resizes; a press with another button on the frame goes on to mouseDown.
    if (edges != 0 && event->button() == Qt::LeftButton) {
        resizeEdges_ = edges;
        pressGlobal_ = global;
        pressGeometry_ = geometry();
        return;
    }
    Q_EMIT mouseDown(event->button(), global);
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    // Global positions are used because the panel moves during the drag and local ones would shift
    // with it. The delta is taken from the press, not from the last event, so limits hit on the
    // way leave no lasting offset.
    const QPoint delta = event->globalPosition().toPoint() - pressGlobal_;
    if (moving_) {
        // Within the parent: never left of or above its origin.
        const QPoint to = pressGeometry_.topLeft() + delta;
        move(std::max(0, to.x()), std::max(0, to.y()));
    } else if (resizeEdges_ != 0) {
        QRect g = pressGeometry_;
        // The dragged edge stops short of the opposite one: with left 100, right 199 and a delta
        // of 150, min(250, 199 - 16) puts the left edge at 183.
        if (resizeEdges_ & kLeft) g.setLeft(std::min(g.left() + delta.x(), g.right() - kMinimumSize));
        if (resizeEdges_ & kRight) g.setRight(std::max(g.right() + delta.x(), g.left() + kMinimumSize));
        if (resizeEdges_ & kTop) g.setTop(std::min(g.top() + delta.y(), g.bottom() - kMinimumSize));
        if (resizeEdges_ & kBottom) g.setBottom(std::max(g.bottom() + delta.y(), g.top() + kMinimumSize));
        setGeometry(g);
    } else {
        updateCursor(event->position().toPoint());
    }
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // Worked out before the drag state is cleared below. A click that leaves the geometry as it
    // was reports nothing.
    const bool placed = (moving_ || resizeEdges_ != 0) && geometry() != pressGeometry_;
    if (moving_) {
        moving_ = false;
        releaseMouse();
    }
    resizeEdges_ = 0;
    // Emitted last, so a slot finds the mouse released and may start a new move.
    if (placed) Q_EMIT placedByUser();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!sizingFrame_) return;
    QPainter painter(this);
    const QBrush frame = palette().button();
    painter.fillRect(QRect(0, 0, width(), kFrameY), frame);
    painter.fillRect(QRect(0, height() - kFrameY, width(), kFrameY), frame);
    painter.fillRect(QRect(0, 0, kFrameX, height()), frame);
    painter.fillRect(QRect(width() - kFrameX, 0, kFrameX, height()), frame);
    // Drawn after the strips, which would otherwise cover the outline.
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::mousePressEvent(QMouseEvent* event) {
    // The global position lets a receiver pass it straight to Panel::beginMove.
    Q_EMIT mouseDown(event->button(), event->globalPosition().toPoint());
}

namespace {

constexpr int kMemoMargin = 2;

// The memo as screen readers see it: read-only text, named by its
// accessibleName (the tense window's title), its lines as the text.
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(Memo* memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // With two base classes the void pointer must point at the text interface part of the
        // object, hence the cast before it is returned.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return memo()->text();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // There is at most one selection, index 0; for another index, or with nothing selected,
        // both offsets stay 0.
        if (selectionIndex != 0 || !memo()->hasSelection()) return;
        *startOffset = static_cast<int>(memo()->selectionStart());
        *endOffset = static_cast<int>(memo()->selectionEnd());
    }
    int selectionCount() const override { return memo()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    // Collapses the selection at offset 0, so the caret goes to the start of the text as well.
    void removeSelection(int) override { memo()->setSelection(0, 0); }
    void setSelection(int, int startOffset, int endOffset) override { memo()->setSelection(startOffset, endOffset); }
    int cursorPosition() const override { return static_cast<int>(memo()->selectionEnd()); }
    void setCursorPosition(int position) override { memo()->setSelection(position, position); }
    QString text(int startOffset, int endOffset) const override {
        return memo()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(memo()->text().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }

private:
    Memo* memo() const { return static_cast<Memo*>(widget()); }
};

QAccessibleInterface* MemoAccessibleFactory(const QString& className, QObject* object) {
    // The name test is what makes the cast to Memo valid. Returning nullptr leaves other objects
    // to the other factories.
    if (className == QLatin1String(Memo::staticMetaObject.className()) && object && object->isWidgetType())
        return new MemoAccessible(static_cast<Memo*>(object));
    return nullptr;
}

}  // namespace

Memo::Memo(QWidget* parent) : QFrame(parent) {
    // A function-level static, so the factory is installed once, with the first Memo, and not
    // again for later ones.
    static const bool accessible = (QAccessible::installFactory(&MemoAccessibleFactory), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // The automatic fill uses this role; paintEvent itself draws no background behind unmarked,
    // unselected text.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setCursor(Qt::IBeamCursor);
}

void Memo::setText(const QString& text) {
    // Setting the same text again keeps the user's selection and costs no repaint.
    if (text == text_) return;
    const QString old = std::exchange(text_, text);
    // The old offsets could lie past the end of the new text. Marked lines, notes and letter marks
    // are left as they are; the caller replaces them.
    anchor_ = caret_ = 0;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text_);
        QAccessible::updateAccessibility(&event);
    }
}

// Offsets outside the text are clamped: in a text of 5 characters, (3, 99) selects 3 to 5. A from
// greater than to is allowed and kept, with the caret at the lower end.
void Memo::setSelection(qsizetype from, qsizetype to) {
    anchor_ = std::clamp<qsizetype>(from, 0, text_.size());
    caret_ = std::clamp<qsizetype>(to, 0, text_.size());
    update();
}

void Memo::setMarkedLines(QList<int> lines) {
    if (lines == marked_) return;
    marked_ = std::move(lines);
    update();
}

void Memo::setLineNotes(QStringList notes) {
    if (notes == notes_) return;
    notes_ = std::move(notes);
    update();
}

void Memo::setLetterMarks(QList<LetterRanges> marks) {
    if (marks == letterMarks_) return;
    letterMarks_ = std::move(marks);
    update();
}

// One note list, even of empty notes, doubles the pitch of every line: a font height of 15 gives
// 30. offsetAt and paintEvent both use it, so clicks land on the line that was drawn.
int Memo::linePitch(const QFontMetrics& fm) const { return notes_.isEmpty() ? fm.height() : 2 * fm.height(); }

QString Memo::selectedText() const {
    const qsizetype from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    return text_.mid(from, to - from);
}

void Memo::selectAll() {
    anchor_ = 0;
    caret_ = text_.size();
    update();
}

void Memo::copy() const {
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

qsizetype Memo::offsetAt(const QPoint& pos) const {
    const QFontMetrics fm(font());
    const int line = std::max(0, (pos.y() - kMemoMargin) / linePitch(fm));
    qsizetype start = 0;
    for (int i = 0; i < line; ++i) {
        const qsizetype next = text_.indexOf(u'\n', start);
        // Below the last line: the end of the text, so dragging down selects to the end.
        if (next < 0) return text_.size();
        start = next + 1;
    }
    qsizetype end = text_.indexOf(u'\n', start);
    if (end < 0) end = text_.size();
    const int x = pos.x() - kMemoMargin;
    for (qsizetype i = start; i < end; ++i) {
        const int left = fm.horizontalAdvance(text_.mid(start, i - start));
        const int right = fm.horizontalAdvance(text_.mid(start, i - start + 1));
        // The nearer side of the letter wins: for one drawn from 10 to 18, x = 13 gives the offset
        // before it and x = 14 goes on to the next. Whole prefixes are measured, as in paintEvent,
        // rather than single letters added up.
        if (x < (left + right) / 2) return i;
    }
    return end;
}

void Memo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        anchor_ = caret_ = offsetAt(event->position().toPoint());
        update();
    }
    // Kept here: passed on, the press would reach the panel and move it.
    event->accept();
}

void Memo::mouseMoveEvent(QMouseEvent* event) {
    // Moves carry no button of their own, so the held buttons are asked. Only the caret follows;
    // the anchor stays where the press put it.
    if (event->buttons() & Qt::LeftButton) {
        caret_ = offsetAt(event->position().toPoint());
        update();
    }
}

void Memo::keyPressEvent(QKeyEvent* event) {
    // Tested before the plain copy, because copy() does nothing without a selection. Empty lines
    // are left out and a line break closes the text.
    if (event->matches(QKeySequence::Copy) && !hasSelection()) {
        // Ctrl+C with nothing selected: the whole window, title and lines.
        QStringList lines{accessibleName()};
        for (const QString& line : text_.split(u'\n'))
            if (!line.isEmpty()) lines << line;
        QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
    } else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else
        QFrame::keyPressEvent(event);
}

void Memo::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QFontMetrics fm(font());
    const qsizetype from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    const int pitch = linePitch(fm);
    // Shaped, DejaVu Sans puts the tilde of «ɔ̃» under the «ɔ» (Qt 6.4 with
    // its mark anchors); unshaped, a mark sits where the font draws it.
    QFont noteFont = font();
    noteFont.setStyleStrategy(QFont::PreferNoShaping);
    int y = kMemoMargin;
    qsizetype start = 0;
    // The <= gives an empty text, or an empty line after a final line break, its own pass. Lines
    // starting below the widget are not measured or drawn.
    for (int index = 0; start <= text_.size() && y < height(); ++index) {
        qsizetype end = text_.indexOf(u'\n', start);
        if (end < 0) end = text_.size();
        const QString line = text_.mid(start, end - start);
        // A marked line looks selected across the whole width.
        const bool marked = marked_.contains(index);
        if (marked) painter.fillRect(QRect(0, y, width(), pitch), palette().highlight());
        // Cuts the selection to this line: for "ab", a line break and "cd", selecting 1 to 4 gives
        // 1 to 2 on the first line and 0 to 1 on the second. An empty line inside the selection
        // still shows, 2 pixels wide.
        if (to > start && from <= end && from != to) {
            const qsizetype a = std::max(from, start) - start, b = std::min(to, end) - start;
            const int x0 = fm.horizontalAdvance(line.left(a)), x1 = fm.horizontalAdvance(line.left(b));
            painter.fillRect(QRect(kMemoMargin + x0, y, std::max(x1 - x0, 2), fm.height()), palette().highlight());
        }
        const QColor ink = palette().color(marked ? QPalette::HighlightedText : QPalette::Text);
        painter.setPen(ink);
        painter.drawText(kMemoMargin, y + fm.ascent(), line);
        // The list may be shorter than the text; lines beyond it have no letter marks.
        if (index < letterMarks_.size())
            for (const auto& [a, b] : letterMarks_[index]) {
                // Bold by overstrike, one pixel to the right: the letters keep
                // their advances, so selection and hit testing stay exact.
                const int x0 = kMemoMargin + fm.horizontalAdvance(line.left(a));
                const int x1 = kMemoMargin + fm.horizontalAdvance(line.left(b));
                painter.drawText(x0 + 1, y + fm.ascent(), line.mid(a, b - a));
                const int underline = y + fm.ascent() + std::max(1, fm.underlinePos());
                painter.fillRect(QRect(x0, underline, std::max(x1 - x0, 2), std::max(1, fm.lineWidth())), ink);
            }
        if (index < notes_.size() && !notes_[index].isEmpty()) {
            // Lighter: the text's colour a third of the way to the background's.
            const QColor ground = marked ? palette().color(QPalette::Highlight) : palette().color(QPalette::Base);
            // Two parts ink to one part ground, per channel: black on white gives (0 + 255) / 3 =
            // 85.
            painter.setPen(QColor((2 * ink.red() + ground.red()) / 3, (2 * ink.green() + ground.green()) / 3,
                                  (2 * ink.blue() + ground.blue()) / 3));
            painter.setFont(noteFont);
            painter.drawText(kMemoMargin, y + fm.height() + fm.ascent(), notes_[index]);
            // Back to the normal font, or the next line would be drawn with the note's font and no
            // longer match fm.
            painter.setFont(font());
        }
        y += pitch;
        // Skips the line break; after the last line, start is size + 1, which ends the loop.
        start = end + 1;
    }
    // Reached with Tab: show where the focus is.
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Text), 1, Qt::DotLine);
        painter.setPen(pen);
        // A one-pixel pen draws the right and bottom sides one pixel outside the rectangle, so it
        // is shrunk to stay visible.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace flexin::platform
