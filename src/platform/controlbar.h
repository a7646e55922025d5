// A control bar holding tool bars at pixel places, in rows of its row size;
// the user drags a bar by its background to another place.
#pragma once

#include <QFrame>
#include <QString>
#include <vector>

namespace flexin::platform {

class ControlBar;

// A flat bar of controls side by side, sized by the owner (SizeToolBar).
class ToolBar : public QFrame {
    Q_OBJECT
    friend class ControlBar;

public:
    explicit ToolBar(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    // Appends a control at the right end.
    void addControl(QWidget* control);
    const std::vector<QWidget*>& controls() const { return controls_; }
    // Lays the controls out from the left edge at their current widths.
    void arrangeControls();
    // Where the user or the settings put the bar: the left edge and the
    // row. Its place on screen may lie right of or below that, where wider
    // neighbours pushed it (ControlBar::flowBars).
    struct Place {
        int left = 0;
        int row = 0;
    };
    Place place() const { return place_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString caption_;
    std::vector<QWidget*> controls_;
    Place place_;
    bool dragging_ = false;
    QPoint pressOffset_;
};

class ControlBar : public QFrame {
    Q_OBJECT
public:
    explicit ControlBar(QWidget* parent = nullptr);

    int rowSize() const { return rowSize_; }
    // Keeps every bar in its row.
    void setRowSize(int rowSize);
    // Puts a bar at a place; the top snaps to the start of a row.
    void placeBar(ToolBar* bar, int left, int top);
    // Rows as high as the lowest bar needs.
    void updateHeight();
    // Bars go to their places (ToolBar::place) in their order; one that
    // would cover its left neighbour moves right of it, one that would reach
    // past `width` starts a new row, and the rows below move down. From the
    // places, not from where the last flow left them: narrower bars (a
    // smaller font) close up again.
    void flowBars(int width);
    QSize sizeHint() const override;

Q_SIGNALS:
    void barMoved(ToolBar* bar);

private:
    int rowSize_ = 21;
};

}  // namespace flexin::platform
