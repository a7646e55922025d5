// The main window's sizes and places: tool bars, list and fields, the
// status bar, the window's bounds on screen and the font.
#include "forms/main_window.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/main_window_parts.h"
#include "platform/components.h"
#include "platform/controlbar.h"
#include "platform/statusbar.h"
#include "platform/text.h"
#include "platform/verblist.h"

namespace flexin {

using main_window::kVerbEditMinimumWidth;
using platform::ToQt;

namespace {

// Columns for verbs when the list holds none or only short ones: an empty
// list keeps a usable list and whole window titles.
constexpr int kMinimumVerbColumns = 7;
constexpr int kGuessedBorder = 4;

}  // namespace

void MainWindow::MeasureText() {
    const QFontMetrics fm(font());
    charWidth_ = fm.horizontalAdvance(u'n');
    lineHeight_ = fm.height();
}

int MainWindow::VerbColumns() const { return std::max<int>(session_.lexicon().maxVerbLength, kMinimumVerbColumns); }

void MainWindow::GiveFont(QWidget* control) {
    // A button with a style sheet (the menu buttons) keeps the font it was
    // polished with unless it is given the new one, and so its size.
    if (control->font() != font()) control->setFont(font());
}

int MainWindow::ToolBarRowHeight() {
    // As high as the tallest button in the current font; a field's text
    // fits in a button's height.
    int h = 0;
    for (const platform::ToolBar* bar : {modeBar_, wordBar_, helpBar_, maskBar_, menuBar_}) {
        for (QWidget* control : bar->controls()) {
            GiveFont(control);
            if (qobject_cast<QToolButton*>(control)) h = std::max(h, control->sizeHint().height());
        }
    }
    return h;
}

void MainWindow::SizeToolBar(platform::ToolBar* bar, int h) {
    // Widths from the texts in the current font and language, so that a
    // larger font or a longer translation neither clips nor runs together.
    const int charWidth = QFontMetrics(font()).horizontalAdvance(u'n');
    int width = 2;
    for (QWidget* control : bar->controls()) {
        GiveFont(control);
        int w = control->sizeHint().width();
        if (qobject_cast<QLineEdit*>(control))
            w = std::max(main_window::kFilterEditWidth,
                         main_window::kFilterEditWidth * charWidth / main_window::kDesignCharWidth);
        else if (qobject_cast<QLabel*>(control))
            w += 4;
        control->resize(w, h);
        width += w;
    }
    bar->resize(width, h);
    bar->arrangeControls();
}

void MainWindow::SizeToolBars() {
    const int h = ToolBarRowHeight();
    controlBar_->setRowSize(h + 4);
    for (platform::ToolBar* bar : {modeBar_, wordBar_, helpBar_, maskBar_, menuBar_}) SizeToolBar(bar, h);
    controlBar_->flowBars(width());
}

void MainWindow::ComputeLetterColumns() {
    const QFontMetrics fm(verbList_->font());
    // Half a cell right of the last letter: flush against the scroll bar a
    // letter's edge is lost in it.
    int sum = charWidth_ / 2;
    for (int i = 5; i >= 0; --i) {
        if (i < attributeLetters_.size()) sum += fm.horizontalAdvance(attributeLetters_.at(i));
        letterColumns_[static_cast<std::size_t>(i)] = sum;
    }
    verbList_->verbDelegate()->setLetters(attributeLetters_, letterColumns_);
    verbList_->verbDelegate()->setItemHeight(lineHeight_ + 1);
}

void MainWindow::SizeListAndVerbField() {
    // The verbs and the letters beside them, left of the scroll bar.
    const int chrome =
        2 * verbList_->frameWidth() +
        verbList_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verbList_->verticalScrollBar());
    verbList_->setFixedWidth(charWidth_ * VerbColumns() + letterColumns_[0] + chrome);
    verbField_->SizeVerbField(std::max(kVerbEditMinimumWidth, charWidth_ * VerbColumns()),
                              lineHeight_ + lineHeight_ / 2);
    fieldRow_->setFixedHeight(verbField_->verbField()->height());
}

void MainWindow::PlaceTranslation() {
    const QRect tenseWindows = tenseWindowArea_->widget()->geometry();
    verbField_->PlaceTranslation(tenseWindows.x(), tenseWindows.width(), lineHeight_ + lineHeight_ / 2);
}

QMargins MainWindow::FrameMargins() const {
    const QRect frame = frameGeometry(), client = geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
    if (!known.isNull()) return known;
    // Before the window manager framed the window: a title bar and borders.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return {kGuessedBorder, title + kGuessedBorder, kGuessedBorder, kGuessedBorder};
}

QRect MainWindow::AvailableClientArea(const QPoint& near) const {
    const QScreen* at = QGuiApplication::screenAt(near);
    if (!at) at = screen();
    if (!at) return {};
    return at->availableGeometry() - FrameMargins();
}

QRect MainWindow::FitOnScreen(const QRect& bounds) const {
    const QRect area = AvailableClientArea(bounds.center());
    if (!area.isValid()) return bounds;
    QRect fitted(bounds.topLeft(), bounds.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect MainWindow::FirstStartBounds() {
    // Room for every tense window beside the list, the bars above and the
    // status bar below, centred on the screen and never larger than it.
    ComputeLetterColumns();
    SizeListAndVerbField();
    SizeStatusBar();
    const QSize tenseWindows = tenseWindowArea_->NeededSize();
    const int width = std::max(verbList_->width() + tenseWindows.width(), StatusBarNeeds());
    // The status bar in one row: the width makes room for its panels.
    const int height = controlBar_->height() + fieldRow_->height() + tenseWindows.height() + statusBar_->rowHeight();
    const QRect area = AvailableClientArea(geometry().center());
    QRect bounds(0, 0, width, height);
    if (area.isValid()) {
        bounds.setSize(bounds.size().boundedTo(area.size()));
        bounds.moveCenter(area.center());
    }
    return FitOnScreen(bounds);
}

void MainWindow::ApplyRememberedBounds() {
    const Qt::WindowState target = remembered_.state == 2   ? Qt::WindowMaximized
                                   : remembered_.state == 1 ? Qt::WindowMinimized
                                                            : Qt::WindowNoState;
    // A maximized window that stays so keeps the size of the screen.
    if (target == Qt::WindowMaximized && isMaximized()) return;
    if (windowState() != Qt::WindowNoState) setWindowState(Qt::WindowNoState);
    // The client area, as saving stores it: the frame differs by system.
    setGeometry(FitOnScreen(QRect(remembered_.left, remembered_.top, remembered_.width, remembered_.height)));
    if (target != Qt::WindowNoState) setWindowState(target);
}

void MainWindow::ArrangeMainWindow() {
    ApplyRememberedBounds();
    MeasureText();

    SizeToolBars();

    ComputeLetterColumns();
    SizeListAndVerbField();

    tenseWindowArea_->PlaceWindows();

    workArea_->layout()->activate();
    centralWidget()->layout()->activate();
    PlaceTranslation();
    SizeStatusBar();
}

void MainWindow::SizeStatusBar() {
    const QFontMetrics fm(statusBar_->font());
    statusPanelsWidth_ = 0;
    int next = 1;
    for (const IndicatorDef& indicator : kIndicators) {
        const int w = fm.horizontalAdvance(Text(indicator.stringId)) + 8;
        statusBar_->setPanelWidth(next++, w);
        statusPanelsWidth_ += w;
    }
    session_.LoadIndicatorTexts(strings_);
    const Vglliste& rules = session_.lexicon().regelliste;
    std::string patterns;
    for (const Vgl& entry : rules) (patterns += entry.pattern) += '\n';
    if (!patternWidth_ || patternWidth_->font != statusBar_->font() || patternWidth_->patterns != patterns) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(rules.size()));
        for (const Vgl& entry : rules) texts.push_back(ToQt(entry.pattern));
        patternWidth_ =
            PatternWidth{statusBar_->font(), std::move(patterns), platform::WidestAdvance(statusBar_->font(), texts)};
    }
    const int widest = patternWidth_->widest;
    statusBar_->setPanelWidth(9, widest + 8);
    statusBar_->setPanelWidth(10, fm.horizontalAdvance(QStringLiteral("99")) + 8);
    statusPanelsWidth_ += widest + 8 + fm.horizontalAdvance(QStringLiteral("99")) + 8;
    OnStatusBarResized();
    statusHintTexts_[9] = Text(kStatusHint9String);
    statusHintTexts_[10] = Text(kStatusHint10String);
}

int MainWindow::HintPanelWidth() const {
    // Room for the longest hint the panel shows by itself, the resize prompt.
    return QFontMetrics(statusBar_->font()).horizontalAdvance(Text(kResizeHintString)) + 8;
}

int MainWindow::StatusBarNeeds() const { return HintPanelWidth() + statusPanelsWidth_ + statusBar_->rowHeight(); }

void MainWindow::OnStatusBarResized() {
    // Room for the size grip at the right end, as high as a row.
    const int rest = statusBar_->width() - statusPanelsWidth_ - statusBar_->rowHeight();
    // Where the hints would leave the indicators, the pattern and the table
    // number no room (a narrow window, a large scale), they get a row below.
    const bool ownRow = rest < HintPanelWidth() / 2;
    statusBar_->setFirstPanelOwnRow(ownRow);
    statusBar_->setFixedHeight(statusBar_->sizeHint().height());
    statusBar_->setPanelWidth(0, ownRow ? statusBar_->width() : rest);
    // A row of their own may still be too narrow: the rule pattern's panel,
    // sized for the longest pattern, gives up the room; a long one is cut
    // short with «…» and shown whole over its panel.
    const int pattern = patternWidth_ ? patternWidth_->widest + 8 : 0;
    statusBar_->setPanelWidth(9, std::clamp(pattern + std::min(0, rest), pattern / 3, pattern));
}

// --- font --------------------------------------------------------------------

void MainWindow::OnChooseFont() {
    const platform::Panel* panel0 = tenseWindowArea_->table().controls[0].panel;
    // The dialog finds a font by style name and point size: without them it
    // preselects another style (Oblique for DejaVu Sans) and size.
    QFont current = panel0 ? panel0->font() : font();
    const QFontInfo used(current);
    current.setFamily(used.family());
    current.setStyleName(used.styleName());
    current.setPointSizeF(used.pointSizeF());
    QFontDialog dialog(current, this);
    dialog.setObjectName("FontDialog1");
    if (dialog.exec() != QDialog::Accepted) return;
    ApplyFont(dialog.selectedFont());
}

void MainWindow::ApplyFont(const QFont& chosen) {
    setFont(chosen);
    // The status bar's font stays as much larger than the rest as it is
    // at the start, so OK without a change keeps it as it was.
    QFont status = chosen;
    status.setPixelSize(
        std::max(1, QFontInfo(chosen).pixelSize() * main_window::kStatusFontPixels / main_window::kFontPixels));
    statusBar_->setFont(status);
    statusBar_->setFixedHeight(statusBar_->sizeHint().height());
    MeasureText();
    ComputeLetterColumns();
    tenseWindowArea_->SetVisible(false);
    SizeListAndVerbField();
    tenseWindowArea_->ApplyFont(chosen, charWidth_, lineHeight_, VerbColumns());
    SizeToolBars();
    tenseWindowArea_->SetVisible(true);
    PlaceTranslation();
    SizeStatusBar();
}

}  // namespace flexin
