// A status bar of fixed-width text panels; the last panel takes no more
// than its width, what is left stays empty. Too narrow for them in one row,
// the first panel takes a row of its own above the others.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace flexin::platform {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    struct Panel {
        int width = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
        QString text;
    };

    explicit StatusBar(int panelCount, QWidget* parent = nullptr);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    const Panel& panel(int i) const { return panels_[static_cast<std::size_t>(i)]; }
    void setPanelWidth(int i, int width);
    void setPanelAlignment(int i, Qt::Alignment alignment);
    void setPanelText(int i, const QString& text);
    QString panelText(int i) const { return panel(i).text; }
    // The first panel alone in the upper of two rows; the bar's height
    // (sizeHint) doubles.
    void setFirstPanelOwnRow(bool own);
    bool firstPanelOwnRow() const { return firstPanelOwnRow_; }
    // The height of a row of panels.
    int rowHeight() const { return fontMetrics().height() + 6; }
    // Where panel `i` is drawn, and the panel at a point (-1 for none).
    QRect panelRect(int i) const;
    int panelAt(const QPoint& pos) const;
    // The text as the panel shows it: cut short with «…» when it does not fit.
    QString shownText(int i) const;
    bool cutShort(int i) const;
    QSize sizeHint() const override;

Q_SIGNALS:
    void mouseMoved(const QPoint& pos);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<Panel> panels_;
    bool firstPanelOwnRow_ = false;
};

// The program's own hint window: a frameless, wrapping text box.
class HintWindow : public QWidget {
    Q_OBJECT
public:
    explicit HintWindow(QWidget* parent = nullptr);

    // The rectangle the text needs at the origin, wrapping beyond maxWidth.
    QRect calcHintRect(int maxWidth, const QString& text) const;
    void activateHint(const QRect& rect, const QString& text);
    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace flexin::platform
