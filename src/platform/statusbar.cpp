/*
 * Draws a row of text panels and a separate hint box. panelRect computes every panel's place from
 * the current widths and size, and painting, hit testing and text shortening all go through it, so
 * they agree without stored positions. The panel setters only change data and schedule a repaint;
 * switching between one and two rows also tells the layout, since the preferred height changes.
 * For the hint, the caller measures with calcHintRect, positions the result and passes it to
 * activateHint.
 */
#include "platform/statusbar.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "platform/colours.h"

namespace flexin::platform {

namespace {
constexpr int kTextMargin = 2;
constexpr int kHintMargin = 2;
}  // namespace

StatusBar::StatusBar(int panelCount, QWidget* parent) : QWidget(parent), panels_(static_cast<std::size_t>(panelCount)) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusBar::setPanelWidth(int i, int width) {
    panels_[static_cast<std::size_t>(i)].width = width;
    update();
}

void StatusBar::setPanelAlignment(int i, Qt::Alignment alignment) {
    panels_[static_cast<std::size_t>(i)].alignment = alignment;
    update();
}

void StatusBar::setPanelText(int i, const QString& text) {
    Panel& p = panels_[static_cast<std::size_t>(i)];
    if (p.text == text) return;
    p.text = text;
    update();
}

QSize StatusBar::sizeHint() const { return {200, (firstPanelOwnRow_ ? 2 : 1) * rowHeight()}; }

void StatusBar::setFirstPanelOwnRow(bool own) {
    if (own == firstPanelOwnRow_) return;
    firstPanelOwnRow_ = own;
    updateGeometry();
    update();
}

// Widths 50, 80 and 60 in a bar 100 wide and 20 high: panel 1 starts at 50, is cut to 50 and gives
// (50, 1, 48, 18). Panel 2 would start at 130, so its width becomes 0 - 2 = -2, which paintEvent
// skips.
QRect StatusBar::panelRect(int i) const {
    const bool ownRow = firstPanelOwnRow_ && i == 0;
    const int first = firstPanelOwnRow_ && i > 0 ? 1 : 0;
    const int top = firstPanelOwnRow_ && i > 0 ? height() / 2 : 0;
    const int rowHeight = firstPanelOwnRow_ ? height() / 2 : height();
    int x = 0;
    for (int k = first; k < i; ++k) x += panel(k).width;
    const int w = ownRow ? width() : std::min(panel(i).width, width() - x);
    return {x, top + 1, std::max(0, w) - 2, rowHeight - 2};
}

int StatusBar::panelAt(const QPoint& pos) const {
    // Growing each rectangle by a pixel closes the gaps between panels; one squeezed out at width
    // -2 grows to 0 and matches no point.
    for (int i = 0; i < panelCount(); ++i)
        if (panelRect(i).adjusted(-1, -1, 1, 1).contains(pos)) return i;
    return -1;
}

QString StatusBar::shownText(int i) const {
    // The same margins as in paintEvent; they must stay equal for the shortened text to fit.
    const int room = panelRect(i).width() - 2 * kTextMargin;
    return fontMetrics().elidedText(panel(i).text, Qt::ElideRight, std::max(0, room));
}

bool StatusBar::cutShort(int i) const { return shownText(i) != panel(i).text; }

void StatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < panelCount(); ++i) {
        const QRect r = panelRect(i);
        if (r.width() <= 0) continue;
        qDrawShadePanel(&painter, r, palette(), true, 1);
        // A text too long for its panel ends in «…», never mid-word unseen.
        painter.drawText(r.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignVCenter | panel(i).alignment,
                         shownText(i));
    }
}

void StatusBar::mouseMoveEvent(QMouseEvent* event) { Q_EMIT mouseMoved(event->position().toPoint()); }

void StatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

HintWindow::HintWindow(QWidget* parent) : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    // Showing the hint must not take the focus from the window in use.
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetColour(this, clInfoBk);
}

QRect HintWindow::calcHintRect(int maxWidth, const QString& text) const {
    QRect r = fontMetrics().boundingRect(QRect(0, 0, maxWidth, 0), Qt::TextWordWrap, text);
    // Text of 100 by 30 gives 108 by 36. paintEvent takes 4 off the left and 2 off the other
    // sides, leaving 102 by 32, so the text wraps as measured.
    return QRect(0, 0, r.width() + 2 * kHintMargin + 4, r.height() + 2 * kHintMargin + 2);
}

void HintWindow::activateHint(const QRect& rect, const QString& text) {
    text_ = text;
    setGeometry(rect);
    show();
    raise();
    // Needed when the hint is already visible at the same rectangle and only its text changes.
    update();
}

void HintWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(clInfoBk));
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(rect().adjusted(kHintMargin + 2, kHintMargin, -kHintMargin, -kHintMargin),
                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
}

}  // namespace flexin::platform
