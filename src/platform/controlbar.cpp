/*
 * Lets the user drag tool bars about a strip of equal rows. A drag runs from a bar's press through
 * its moves, each of which has the parent's placeBar store the wanted place and move the bar, to
 * the release, which emits the parent's barMoved. flowBars starts from the stored places and never
 * writes them, so a bar pushed aside in a narrow window keeps its place. The methods that shift
 * bars between rows finish with updateHeight, which counts rows from the bars' actual y.
 */
#include "platform/controlbar.h"

#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace flexin::platform {

ToolBar::ToolBar(const QString& caption, QWidget* parent) : QFrame(parent), caption_(caption) {
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::NoFrame);
}

void ToolBar::addControl(QWidget* control) {
    control->setParent(this);
    control->setCursor(Qt::ArrowCursor);
    controls_.push_back(control);
    arrangeControls();
}

void ToolBar::arrangeControls() {
    int x = 2;
    for (QWidget* control : controls_) {
        control->setGeometry(x, 0, control->width(), height());
        x += control->width();
    }
}

void ToolBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    arrangeControls();
}

void ToolBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    pressOffset_ = event->position().toPoint();
}

void ToolBar::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    auto* bar = qobject_cast<ControlBar*>(parentWidget());
    if (!bar) return;
    // The event position is relative to the bar, which moves under the cursor, so it is mapped to
    // the parent first. Taking off pressOffset_ keeps the grabbed point under the mouse.
    const QPoint to = mapToParent(event->position().toPoint()) - pressOffset_;
    bar->placeBar(this, to.x(), to.y());
}

void ToolBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    if (auto* bar = qobject_cast<ControlBar*>(parentWidget())) Q_EMIT bar->barMoved(this);
}

ControlBar::ControlBar(QWidget* parent) : QFrame(parent) { setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed); }

void ControlBar::setRowSize(int rowSize) {
    // Bars stay in their rows: another font changes the row size, and a
    // place read in the old size would land in another row.
    const int old = rowSize_;
    rowSize_ = std::max(1, rowSize);
    for (ToolBar* bar : findChildren<ToolBar*>(Qt::FindDirectChildrenOnly)) {
        // Rounds to the nearest row, which absorbs the offset from centring: with old = 21, y = 22
        // gives (22 + 10) / 21 = 1.
        const int row = (bar->y() + old / 2) / old;
        bar->move(bar->x(), row * rowSize_ + (rowSize_ - bar->height()) / 2);
    }
    updateHeight();
}

void ControlBar::placeBar(ToolBar* bar, int left, int top) {
    // A stored place far off (or past int's range) must not stretch the bar
    // over the window: there are never more rows than bars.
    const qsizetype bars = findChildren<ToolBar*>(Qt::FindDirectChildrenOnly).size();
    const qint64 wanted = (static_cast<qint64>(top) + rowSize_ / 2) / rowSize_;
    const int row = static_cast<int>(std::clamp<qint64>(wanted, 0, std::max<qint64>(0, bars - 1)));
    left = std::max(0, left);
    bar->place_ = {left, row};
    bar->move(left, row * rowSize_ + (rowSize_ - bar->height()) / 2);
    updateHeight();
}

void ControlBar::flowBars(int width) {
    QList<ToolBar*> bars = findChildren<ToolBar*>(Qt::FindDirectChildrenOnly);
    std::sort(bars.begin(), bars.end(), [](const ToolBar* a, const ToolBar* b) {
        return std::pair(a->place_.row, a->place_.left) < std::pair(b->place_.row, b->place_.left);
    });
    int addedRows = 0, row = -1, right = 0;
    for (ToolBar* bar : bars) {
        // Equal only while bars share a row; after a wrap, row and addedRows have both grown, so
        // later bars of that stored row still match.
        if (const int wanted = bar->place_.row + addedRows; wanted != row) {
            row = wanted;
            right = 0;
        }
        int left = std::max(bar->place_.left, right);
        // Width 100, two bars of 60 stored at 0 and 30 in row 0: the second is pushed to 62, would
        // end at 122, and wraps to row 1. A bar at the left edge never wraps, however wide.
        if (left > 0 && left + bar->width() > width) {
            ++addedRows;
            ++row;
            left = 0;
        }
        bar->move(left, row * rowSize_ + (rowSize_ - bar->height()) / 2);
        right = left + bar->width() + 2;
    }
    updateHeight();
}

void ControlBar::updateHeight() {
    int rows = 1;
    for (QObject* child : children()) {
        if (auto* bar = qobject_cast<ToolBar*>(child)) rows = std::max(rows, bar->y() / rowSize_ + 1);
    }
    setFixedHeight(rows * rowSize_);
    updateGeometry();
}

QSize ControlBar::sizeHint() const { return {QFrame::sizeHint().width(), height()}; }

}  // namespace flexin::platform
