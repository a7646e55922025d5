/*
 * Shows one hint window beside the cursor and takes it away by a repeating timer. Hover shows or
 * hides by the entry's index, and Tick ends a hint after its time or outside the hint areas. Both
 * rely on lastIndex_, which keeps mouse moves within one entry from showing its hint again.
 */
#include "forms/hint_controller.h"

#include <QCursor>
#include <QTimer>

#include "platform/statusbar.h"

namespace flexin {

namespace {

constexpr int kHintMaxWidth = 300;
constexpr int kHintOffset = 10;
// The hint goes on tick 11, after about 2.75 seconds at 250 ms a tick.
constexpr int kHintTimeoutTicks = 10;
constexpr int kTimerInterval = 250;

}  // namespace

HintController::HintController(QWidget* owner, std::function<bool(const QPoint&)> showsHints)
    : showsHints_(std::move(showsHints)), window_(new platform::HintWindow(owner)), timer_(new QTimer(owner)) {
    window_->setObjectName("hintWindow");
    timer_->setObjectName("Timer1");
    timer_->setInterval(kTimerInterval);
    QObject::connect(timer_, &QTimer::timeout, owner, [this] { Tick(); });
}

void HintController::Show(const QPoint& screenPos, const QString& text) {
    QRect rect = window_->calcHintRect(kHintMaxWidth, text);
    rect.moveTopLeft(screenPos + QPoint(kHintOffset, kHintOffset));
    window_->activateHint(rect, text);
    timer_->start();
    ticks_ = 0;
}

void HintController::Hide() {
    if (!window_->isVisible()) return;
    window_->hide();
    timer_->stop();
    ticks_ = 0;
}

void HintController::Hover(int index, bool over, const QPoint& screenPos, const std::optional<QString>& text) {
    if (!over) {
        Hide();
    } else if (index != lastIndex_) {
        if (text)
            Show(screenPos, *text);
        else
            Hide();
    }
    lastIndex_ = index;
}

void HintController::Tick() {
    ++ticks_;
    if (ticks_ > kHintTimeoutTicks) {
        // lastIndex_ stays, so the hint does not come back while the cursor remains on the same
        // entry.
        Hide();
        return;
    }
    if (showsHints_(QCursor::pos())) return;
    // Forgotten, so that coming back to the same entry shows its hint again.
    lastIndex_ = -1;
    Hide();
}

}  // namespace flexin
