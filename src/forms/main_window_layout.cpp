// The main window's sizes and places: tool bars, list and fields, the
// status bar, the tense windows (built, moved, resized) and the font.
#include "forms/main_window.h"

#include <QFontDialog>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "config/tense_window_layout.h"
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

void MainWindow::CreateTenseWindows() {
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const TenseWindowDef& def = kTenseWindows[static_cast<std::size_t>(i)];
        const QString name = QLatin1String(def.name);
        auto* panel = new platform::Panel(tenseArea_);
        panel->setObjectName(name + QLatin1String("Panel"));
        auto* label = new platform::Label(panel);
        label->setObjectName(name + QLatin1String("Label"));
        label->setText(ToQt(def.title));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        auto* memo = new platform::Memo(panel);
        memo->setObjectName(name);
        // What a screen reader calls the window.
        memo->setAccessibleName(ToQt(def.title));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(label);
        layout->addWidget(memo, 1);
        for (QWidget* w : std::initializer_list<QWidget*>{panel, label, memo}) {
            platform::SetTag(w, i);
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(w, &QWidget::customContextMenuRequested, this, [this, w](const QPoint& pos) {
                popupComponent_ = w;
                tenseWindowPopup_->popup(w->mapToGlobal(pos));
            });
        }
        connect(panel, &platform::Panel::mouseDown, this,
                [this, panel](Qt::MouseButton b, const QPoint& p) { OnTenseWindowPressed(panel, b, p); });
        connect(label, &platform::Label::mouseDown, this,
                [this, label](Qt::MouseButton b, const QPoint& p) { OnTenseTitlePressed(label, b, p); });
        // What the user arranged is what the table, and so saving, holds.
        connect(panel, &platform::Panel::placedByUser, this, [this, i] { StoreWindowPlace(i); });
        panel->installEventFilter(this);
    }
}

void MainWindow::MeasureText() {
    const QFontMetrics fm(font());
    charWidth_ = fm.horizontalAdvance(u'n');
    lineHeight_ = fm.height();
}

int MainWindow::VerbColumns() const { return std::max<int>(lexicon_.maxVerbLength, kMinimumVerbColumns); }

void MainWindow::SizeTenseWindows() {
    const platform::Label* title0 = tenseWindows_.controls[0].label;
    const int titleHeight = title0 ? title0->sizeHint().height() : 0;
    for (int i = 0; i < kTenseWindowCount; ++i) {
        config::TenseWindowLayout& entry = tenseWindows_.layout[static_cast<std::size_t>(i)];
        const int lines = kTenseWindows[static_cast<std::size_t>(i)].lines;
        // The title in full, should the font's capitals be wide.
        const platform::Label* title = tenseWindows_.controls[static_cast<std::size_t>(i)].label;
        const int titleWidth = title ? title->sizeHint().width() + 4 : 0;
        entry.width = static_cast<std::int16_t>(
            std::max((entry.widthChars + VerbColumns()) * charWidth_, titleWidth));
        entry.height = static_cast<std::int16_t>(lines * lineHeight_ + titleHeight + 8);
    }
}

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
            w = std::max(main_window::kFilterEditWidth, main_window::kFilterEditWidth * charWidth / main_window::kDesignCharWidth);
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
    for (platform::ToolBar* bar : {modeBar_, wordBar_, helpBar_, maskBar_, menuBar_}) {
        SizeToolBar(bar, h);
        controlBar_->placeBar(bar, bar->x(), bar->y());
    }
    controlBar_->flowBars(width());
}

void MainWindow::ComputeLetterColumns() {
    const QFontMetrics fm(verbList_->font());
    int sum = 0;
    for (int i = 5; i >= 0; --i) {
        if (i < attributeLetters_.size()) sum += fm.horizontalAdvance(attributeLetters_.at(i));
        letterColumns_[static_cast<std::size_t>(i)] = sum;
    }
    verbList_->verbDelegate()->setLetters(attributeLetters_, letterColumns_);
    verbList_->verbDelegate()->setItemHeight(lineHeight_ + 1);
}

void MainWindow::SizeListAndVerbField() {
    verbList_->setFixedWidth(charWidth_ * VerbColumns() + letterColumns_[0]);
    verbEdit_->setGeometry(0, 0, std::max(kVerbEditMinimumWidth, charWidth_ * VerbColumns()),
                          lineHeight_ + lineHeight_ / 2);
    fieldRow_->setFixedHeight(verbEdit_->height());
}

void MainWindow::PlaceTranslation() {
    translationEdit_->setGeometry(tenseScroll_->x(), 0, tenseScroll_->width(), lineHeight_ + lineHeight_ / 2);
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
    int right = 0, bottom = 0;
    for (const config::TenseWindowLayout& e : tenseWindows_.layout) {
        right = std::max(right, e.left + e.width);
        bottom = std::max(bottom, e.top + e.height);
    }
    const int frame = 2 * tenseScroll_->frameWidth() + 2;
    const int width = std::max(verbList_->width() + right + frame, StatusBarNeeds());
    const int height = controlBar_->height() + fieldRow_->height() + bottom + frame + statusBar_->height();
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

    bool endedResize = false;
    for (int i = 0; i < kTenseWindowCount; ++i) {
        const config::TenseWindowLayout& entry = tenseWindows_.layout[static_cast<std::size_t>(i)];
        platform::Panel* panel = tenseWindows_.controls[static_cast<std::size_t>(i)].panel;
        if (!panel) continue;
        endedResize = endedResize || panel->hasSizingFrame();
        panel->setSizingFrame(false);
        panel->move(entry.left, entry.top);
        tenseWindows_.ApplyColours(i);
        panel->resize(entry.width, entry.height);
    }
    UpdateScrollRange();
    // The resize prompt would otherwise outlive the mode it describes.
    if (endedResize) ShowHintOrStartNote(QString());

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
    engine_.LoadIndicatorTexts(strings_);
    std::string patterns;
    for (const Vgl& entry : lexicon_.regelliste) (patterns += entry.pattern) += '\n';
    if (!patternWidth_ || patternWidth_->font != statusBar_->font() || patternWidth_->patterns != patterns) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(lexicon_.regelliste.size()));
        for (const Vgl& entry : lexicon_.regelliste) texts.push_back(ToQt(entry.pattern));
        patternWidth_ = PatternWidth{statusBar_->font(), std::move(patterns), platform::WidestAdvance(statusBar_->font(), texts)};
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

int MainWindow::StatusBarNeeds() const { return HintPanelWidth() + statusPanelsWidth_ + statusBar_->height(); }

void MainWindow::OnStatusBarResized() {
    statusBar_->setPanelWidth(
        0, std::max(HintPanelWidth() / 2, statusBar_->width() - statusPanelsWidth_ - statusBar_->height()));
}

void MainWindow::UpdateScrollRange() {
    QRect bounds;
    for (const TenseWindowControls& c : tenseWindows_.controls) {
        if (c.panel) bounds |= c.panel->geometry();
    }
    tenseArea_->resize(bounds.right() + 1, bounds.bottom() + 1);
}

// --- tense windows: moving and resizing -------------------------------------

int MainWindow::TenseWindowIndex(const QObject* component) const {
    if (!component) return -1;
    const int tag = platform::Tag(component);
    return tag >= 0 && tag < kTenseWindowCount ? tag : -1;
}

void MainWindow::StoreWindowPlace(int index) {
    const platform::Panel* panel = tenseWindows_.controls[static_cast<std::size_t>(index)].panel;
    QRect g = panel->geometry();
    // The table holds the window without its sizing frame.
    if (panel->hasSizingFrame())
        g.adjust(platform::kFrameX - 1, platform::kFrameY - 1, -(platform::kFrameX - 1), -(platform::kFrameY - 1));
    config::TenseWindowLayout& entry = tenseWindows_.layout[static_cast<std::size_t>(index)];
    entry.left = static_cast<std::int16_t>(g.left());
    entry.top = static_cast<std::int16_t>(g.top());
    entry.width = static_cast<std::int16_t>(g.width());
    entry.height = static_cast<std::int16_t>(g.height());
}

void MainWindow::EndResizeMode(platform::Panel* panel) {
    const QRect g = panel->geometry();
    panel->setSizingFrame(false);
    panel->setGeometry(g.left() + platform::kFrameX - 1, g.top() + platform::kFrameY - 1,
                       g.width() - (2 * platform::kFrameX - 2), g.height() - (2 * platform::kFrameY - 2));
    ShowHintOrStartNote(QString());
}

void MainWindow::OnTenseWindowPressed(QObject* sender, Qt::MouseButton button, const QPoint& globalPos) {
    auto* panel = qobject_cast<platform::Panel*>(sender);
    if (!panel) return;
    if (panel->hasSizingFrame()) EndResizeMode(panel);
    if (button == Qt::LeftButton) panel->beginMove(globalPos);
}

void MainWindow::OnTenseTitlePressed(QObject* sender, Qt::MouseButton button, const QPoint& globalPos) {
    auto* label = qobject_cast<QWidget*>(sender);
    if (label) OnTenseWindowPressed(label->parentWidget(), button, globalPos);
}

void MainWindow::OnResizeTenseWindow() {
    const int index = TenseWindowIndex(popupComponent_);
    if (index < 0) return;
    platform::Panel* panel = tenseWindows_.controls[static_cast<std::size_t>(index)].panel;
    if (!panel) return;
    const QRect g = panel->geometry();
    panel->setSizingFrame(true);
    panel->setGeometry(g.left() - (platform::kFrameX - 1), g.top() - (platform::kFrameY - 1),
                       g.width() + 2 * platform::kFrameX - 2, g.height() + 2 * platform::kFrameY - 2);
    statusBar_->setPanelText(0, Text(kResizeHintString));
}

// --- font --------------------------------------------------------------------

void MainWindow::OnChooseFont() {
    const platform::Panel* panel0 = tenseWindows_.controls[0].panel;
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
    const auto before = tenseWindows_.layout;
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
    tenseScroll_->hide();
    SizeListAndVerbField();
    for (std::size_t i = 0; i < tenseWindows_.controls.size(); ++i) {
        const TenseWindowControls& c = tenseWindows_.controls[i];
        const config::TenseWindowColours& colours = tenseWindows_.layout[i].colours;
        if (c.panel) {
            c.panel->setFont(chosen);
            platform::SetFontColour(c.panel, colours.titleText);
        }
        if (c.memo) {
            c.memo->setFont(chosen);
            platform::SetFontColour(c.memo, colours.windowText);
        }
    }
    SizeTenseWindows();
    // The arrangement grows with the windows, so no window covers another
    // and the whole stays as wide, relative to the font, as it was.
    config::ScalePlaces(before, tenseWindows_.layout);
    config::ResolveOverlaps(tenseWindows_.layout);
    for (std::size_t i = 0; i < tenseWindows_.controls.size(); ++i) {
        const config::TenseWindowLayout& entry = tenseWindows_.layout[i];
        if (platform::Panel* panel = tenseWindows_.controls[i].panel)
            panel->setGeometry(entry.left, entry.top, entry.width, entry.height);
    }
    UpdateScrollRange();
    SizeToolBars();
    tenseScroll_->show();
    PlaceTranslation();
    SizeStatusBar();
}

}  // namespace flexin
