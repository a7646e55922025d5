// The controls whose exact class the main window looks for when it binds
// the tense windows: a panel, its title label and its memo.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace flexin::platform {

// Width and height of a sizing frame (what the system's SM_CXFRAME and
// SM_CYFRAME used to give).
inline constexpr int kFrameX = 4;
inline constexpr int kFrameY = 4;

// A borderless panel. It can be moved with the mouse within its parent and,
// while it has a sizing frame, resized by dragging that frame.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    bool hasSizingFrame() const { return sizingFrame_; }
    // Only the style: geometry is left to the caller.
    void setSizingFrame(bool on);

    // Moves the panel with the mouse until the left button is released.
    void beginMove(const QPoint& globalPos);

Q_SIGNALS:
    // A press outside the sizing frame, on the panel or forwarded by a child.
    void mouseDown(Qt::MouseButton button, const QPoint& globalPos);
    // The user moved the panel or dragged its frame, and let go.
    void placedByUser();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Which edges a point of the frame grabs: bit 0 left, 1 top, 2 right, 3 bottom.
    int frameEdges(const QPoint& pos) const;
    void updateCursor(const QPoint& pos);

    bool sizingFrame_ = false;
    bool moving_ = false;
    int resizeEdges_ = 0;
    QPoint pressGlobal_;
    QRect pressGeometry_;
};

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button, const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A read-only memo: lines of text, no word wrap, with a mouse selection
// that can be copied (Ctrl+C without one copies the whole window, its
// accessibleName as the title). Setting the text does no layout; lines are shaped
// only when painted, so a refresh of many memos stays cheap. Tab reaches
// it, and screen readers read it as read-only text named by its
// accessibleName.
class Memo : public QFrame {
    Q_OBJECT
public:
    explicit Memo(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    bool hasSelection() const { return anchor_ != caret_; }
    QString selectedText() const;
    void selectAll();
    void copy() const;
    // The selection as offsets into text(); from <= to.
    qsizetype selectionStart() const { return std::min(anchor_, caret_); }
    qsizetype selectionEnd() const { return std::max(anchor_, caret_); }
    void setSelection(qsizetype from, qsizetype to);

    // Lines drawn on a marked background (0-based); kept until the next call.
    void setMarkedLines(QList<int> lines);
    const QList<int>& markedLines() const { return marked_; }
    // A note under each line (its IPA), in a lighter colour: with notes
    // every line takes two lines' height. Not part of text().
    void setLineNotes(QStringList notes);
    const QStringList& lineNotes() const { return notes_; }
    // Letters drawn bold and underlined in the text's own colour, so they
    // read on any window colour: per line (0-based) [start, end) offsets
    // into that line. Kept until the next call. Not part of text().
    using LetterRanges = QList<std::pair<qsizetype, qsizetype>>;
    void setLetterMarks(QList<LetterRanges> marks);
    const QList<LetterRanges>& letterMarks() const { return letterMarks_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Character offset in text_ nearest to a point.
    qsizetype offsetAt(const QPoint& pos) const;
    // From one line's top to the next's.
    int linePitch(const QFontMetrics& fm) const;

    QString text_;
    qsizetype anchor_ = 0;
    qsizetype caret_ = 0;
    QList<int> marked_;
    QStringList notes_;
    QList<LetterRanges> letterMarks_;
};

}  // namespace flexin::platform
