#include "platform/controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace flexin::platform {

namespace {
constexpr int kLeft = 1, kTop = 2, kRight = 4, kBottom = 8;
constexpr int kMinimumSize = 2 * kFrameX + 8;
}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setMouseTracking(true);
}

void Panel::setSizingFrame(bool on) {
    sizingFrame_ = on;
    setContentsMargins(on ? QMargins(kFrameX, kFrameY, kFrameX, kFrameY) : QMargins());
    if (!on) unsetCursor();
    update();
}

void Panel::beginMove(const QPoint& globalPos) {
    moving_ = true;
    pressGlobal_ = globalPos;
    pressGeometry_ = geometry();
    grabMouse(Qt::SizeAllCursor);
}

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
    if (edges != 0 && event->button() == Qt::LeftButton) {
        resizeEdges_ = edges;
        pressGlobal_ = global;
        pressGeometry_ = geometry();
        return;
    }
    Q_EMIT mouseDown(event->button(), global);
}

void Panel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint delta = event->globalPosition().toPoint() - pressGlobal_;
    if (moving_) {
        // Within the parent: never left of or above its origin.
        const QPoint to = pressGeometry_.topLeft() + delta;
        move(std::max(0, to.x()), std::max(0, to.y()));
    } else if (resizeEdges_ != 0) {
        QRect g = pressGeometry_;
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
    const bool placed = (moving_ || resizeEdges_ != 0) && geometry() != pressGeometry_;
    if (moving_) {
        moving_ = false;
        releaseMouse();
    }
    resizeEdges_ = 0;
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
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::mousePressEvent(QMouseEvent* event) {
    Q_EMIT mouseDown(event->button(), event->globalPosition().toPoint());
}

namespace {
constexpr int kMemoMargin = 2;
}

Memo::Memo(QWidget* parent) : QFrame(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setCursor(Qt::IBeamCursor);
}

void Memo::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    anchor_ = caret_ = 0;
    update();
}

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
    const int line = std::max(0, (pos.y() - kMemoMargin) / fm.height());
    qsizetype start = 0;
    for (int i = 0; i < line; ++i) {
        const qsizetype next = text_.indexOf(u'\n', start);
        if (next < 0) return text_.size();
        start = next + 1;
    }
    qsizetype end = text_.indexOf(u'\n', start);
    if (end < 0) end = text_.size();
    const int x = pos.x() - kMemoMargin;
    for (qsizetype i = start; i < end; ++i) {
        const int left = fm.horizontalAdvance(text_.mid(start, i - start));
        const int right = fm.horizontalAdvance(text_.mid(start, i - start + 1));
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
    if (event->buttons() & Qt::LeftButton) {
        caret_ = offsetAt(event->position().toPoint());
        update();
    }
}

void Memo::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy))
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
    int y = kMemoMargin;
    qsizetype start = 0;
    while (start <= text_.size() && y < height()) {
        qsizetype end = text_.indexOf(u'\n', start);
        if (end < 0) end = text_.size();
        const QString line = text_.mid(start, end - start);
        if (to > start && from <= end && from != to) {
            const qsizetype a = std::max(from, start) - start, b = std::min(to, end) - start;
            const int x0 = fm.horizontalAdvance(line.left(a)), x1 = fm.horizontalAdvance(line.left(b));
            painter.fillRect(QRect(kMemoMargin + x0, y, std::max(x1 - x0, 2), fm.height()), palette().highlight());
        }
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(kMemoMargin, y + fm.ascent(), line);
        y += fm.height();
        start = end + 1;
    }
}

}  // namespace flexin::platform
