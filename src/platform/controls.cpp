#include "platform/controls.h"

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
    if (moving_ && event->button() == Qt::LeftButton) {
        moving_ = false;
        releaseMouse();
    }
    if (event->button() == Qt::LeftButton) resizeEdges_ = 0;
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

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFocusPolicy(Qt::ClickFocus);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Memo::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    setPlainText(text);
}

}  // namespace flexin::platform
