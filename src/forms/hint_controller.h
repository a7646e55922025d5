// The hint beside the cursor over the verb list (a verb's translation) and
// the status bar (what a panel shows): it follows the hovered entry and
// goes after a while, or once the cursor left the areas that show hints.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace flexin {

namespace platform {
class HintWindow;
}

class HintController {
public:
    // The window and its timer belong to `owner`; `showsHints` tells whether
    // a screen point lies in an area whose hints may stay.
    HintController(QWidget* owner, std::function<bool(const QPoint&)> showsHints);

    void Show(const QPoint& screenPos, const QString& text);
    void Hide();
    // The cursor is at `screenPos` over entry `index` of an area, `over` false
    // when it is past the area's entries; `text` is the entry's hint, none
    // hides it. Entries of all areas share their numbering.
    void Hover(int index, bool over, const QPoint& screenPos, const std::optional<QString>& text);
    // A tick of the timer: the hint goes after its time or with the cursor.
    void Tick();

    int lastIndex() const { return lastIndex_; }
    platform::HintWindow* window() const { return window_; }
    QTimer* timer() const { return timer_; }

private:
    std::function<bool(const QPoint&)> showsHints_;
    platform::HintWindow* window_;
    QTimer* timer_;
    int lastIndex_ = -1;
    std::uint8_t ticks_ = 0;
};

}  // namespace flexin
