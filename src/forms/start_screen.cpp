/*
 * Builds a fixed-size, frameless splash window: three coloured bands, two title lines over them
 * and a progress bar below. All of it is laid out in the constructor, where the layout has to run
 * first because the bands and titles are placed by hand from the size it gives. Afterwards
 * StepProgress does the work, adding up the steps while sinceRepaint_ limits how often the bar is
 * told.
 */
#include "forms/start_screen.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/colours.h"
#include "platform/system.h"

namespace flexin {

namespace {

enum class Side { Left, Middle, Right };
struct Band {
    const char* name;
    platform::TColour colour;
    Side side;
};
// A TColour has red in its lowest byte and blue in its highest, the reverse of the usual RRGGBB:
// 0xFF0000 is blue here.
constexpr Band kBands[] = {
    {"Blue", 0xFF0000, Side::Left}, {"White", 0xFFFFFF, Side::Middle}, {"Red", 0x0000FF, Side::Right}};
constexpr int kSideBandWidth = 110;

struct Title {
    const char* name;
    const char* text;
    int top;
    bool bold;
};
constexpr Title kTitles[] = {{"Label1", "Französische", 51, false}, {"Label2", "Verben", 137, true}};
constexpr int kTitleHeight = 56;
constexpr int kTitlePixels = 40;
// 33023 is 0x0080FF: with red in the low byte, that is red 255, green 128, blue 0.
constexpr platform::TColour kOrange = 33023;
// A step that changes the bar repaints it at once, some 30 times a start:
// that would cost as much as building a form.
constexpr qint64 kRepaintIntervalMs = 16;

}  // namespace

StartScreen::StartScreen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("StartScreen");
    setFixedSize(344, 275);

    auto* outer = new QFrame(this);
    outer->setObjectName("Panel1");
    outer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    outer->setLineWidth(3);
    outer->setGeometry(rect());
    auto* column = new QVBoxLayout(outer);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(0);

    auto* bands = new QFrame(outer);
    bands->setObjectName("Panel2");
    bands->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bands->setLineWidth(1);
    column->addWidget(bands, 1);

    progressBar_ = new QProgressBar(outer);
    progressBar_->setObjectName("ProgressBar");
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    progressBar_->setFixedHeight(20);
    column->addWidget(progressBar_);

    // Lay the bands out now that the frame has its final size.
    outer->layout()->activate();
    const QRect inner = bands->contentsRect();
    for (const Band& b : kBands) {
        auto* band = new QFrame(bands);
        band->setObjectName(b.name);
        platform::SetColour(band, b.colour);
        switch (b.side) {
            case Side::Left: band->setGeometry(inner.left(), inner.top(), kSideBandWidth, inner.height()); break;
            case Side::Right:
                // QRect::right() is left + width - 1, hence the + 1: the band ends exactly at the
                // inner edge.
                band->setGeometry(inner.right() + 1 - kSideBandWidth, inner.top(), kSideBandWidth, inner.height());
                break;
            case Side::Middle:
                band->setGeometry(inner.left() + kSideBandWidth, inner.top(), inner.width() - 2 * kSideBandWidth,
                                  inner.height());
                break;
        }
    }
    for (const Title& t : kTitles) {
        auto* label = new QLabel(QString::fromUtf8(t.text), bands);
        label->setObjectName(t.name);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(platform::ResolveFont("Arial Black", kTitlePixels, t.bold));
        platform::SetFontColour(label, kOrange);
        label->setAutoFillBackground(false);
        label->setGeometry(inner.left(), t.top, inner.width(), kTitleHeight);
        // Each title spans all three bands, so it has to lie above them.
        label->raise();
    }

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    sinceRepaint_.start();
}

void StartScreen::StepProgress(int by) {
    // The count is exact and stops at the bar's maximum: 90 and a step of 20 give 100. The bar
    // itself may lag behind it, since a step within the interval is counted but not painted; the
    // next painted step shows the sum.
    progress_ = std::min(progressBar_->maximum(), progress_ + by);
    if (sinceRepaint_.elapsed() < kRepaintIntervalMs) return;
    progressBar_->setValue(progress_);
    sinceRepaint_.restart();
}

int StartScreen::progress() const { return progress_; }

}  // namespace flexin
