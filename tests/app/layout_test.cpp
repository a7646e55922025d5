// Window layout: tool bars, moving and resizing tense windows, the colour
// dialog, the font command and its overlap resolution.
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "fixture.h"
#include "platform/colours.h"
#include "platform/controlbar.h"
#include "platform/statusbar.h"
#include "platform/system.h"
#include "platform/verblist.h"

using flexin::config::TenseWindowLayout;
using flexin::test::Find;
using flexin::test::MainWindowFixture;
namespace platform = flexin::platform;

namespace {

// Answers the next modal colour chooser with `colour` (or cancels it) and
// tells which colour it was opened with.
struct ColourChooserAnswer {
    // The timer is queued before the chooser opens and fires inside its modal event loop, so the
    // object must be created just before the blocking call and must outlive it, as the callback
    // writes through `this`.
    explicit ColourChooserAnswer(std::optional<QColor> answer) {
        QTimer::singleShot(0, [this, answer] {
            // When no colour chooser is active, nothing is answered and `openedWith` stays an
            // invalid colour, which then fails the caller's comparison.
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            // Read before the answer is set, as setCurrentColor() would overwrite the colour the
            // chooser was opened with.
            openedWith = dialog->currentColor();
            if (answer) {
                dialog->setCurrentColor(*answer);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
    }
    QColor openedWith;
};

void Select(flexin::WindowColoursDialog& colours, std::initializer_list<int> rows) {
    // Rows already selected are not cleared here, so a caller that wants just its own rows must
    // clear the list first.
    for (int row : rows) Find<QListWidget>(colours, "WindowList")->item(row)->setSelected(true);
}

using Layout = flexin::config::TenseWindowPlaces;

// The windows whose top-left corner lies inside another (edges inclusive)
// and those whose areas overlap at all, as "covered<coverer".
QStringList Covered(const Layout& layout) {
    QStringList found;
    for (std::size_t a = 0; a < layout.size(); ++a) {
        const TenseWindowLayout& A = layout[a];
        const QRect rectA(A.left, A.top, A.width, A.height);
        for (std::size_t b = 0; b < layout.size(); ++b) {
            const TenseWindowLayout& B = layout[b];
            // The corner test has a direction, so it runs for both orders of a pair. It also
            // counts touching windows: with A at left 0 and width 100, a B on the same top at left
            // 100 passes, since 100 <= 100, although the rectangles, covering columns 0 to 99 and
            // 100 onwards, do not intersect.
            const bool corner =
                A.left <= B.left && B.left <= A.left + A.width && A.top <= B.top && B.top <= A.top + A.height;
            // Overlap is symmetric, so `b > a` lets this test report a pair once. It catches
            // crossing windows where neither corner lies inside the other.
            const bool areas = b > a && rectA.intersects(QRect(B.left, B.top, B.width, B.height));
            if (b != a && (corner || areas))
                found << QString("%1<%2").arg(flexin::kTenseWindows[b].name, flexin::kTenseWindows[a].name);
        }
    }
    return found;
}

// The verb list's width for its rows: without its frame and the scroll bar.
int ListRoom(const platform::VerbListBox* list) {
    // The scroll bar's extent comes from the style and is taken off whether or not the bar is
    // showing, so the result does not depend on the number of rows.
    return list->width() - 2 * list->frameWidth() -
           list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
}

}  // namespace

// QTest runs the private slots in the order declared here and calls a slot once per row of its
// `_data` twin, matched by name. The tests that need the main window each build their own
// MainWindowFixture, so moved windows and changed fonts do not carry over to the next test.
class LayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolBarsSizedToTheirControls();
    void tenseWindowsPlacedAndSized();
    void movingUpdatesTheTable();
    void resizeMode();
    void pressInMemoSelectsText();
    void colourDialogStartsWithCommonOrSystemColour();
    void colourDialogCancelRestoresEveryWindow();
    void fontDialogOpensWithTheFontInUse();
    void fontChangeSizesEverythingFromTheNewMetrics();
    void fontChangeSizesRowsFieldsAndStatusBar_data();
    void fontChangeSizesRowsFieldsAndStatusBar();
    void startUpMovesWindowsALongVerbWidens();
    void widestAdvanceIsThatOfMeasuringEach_data();
    void widestAdvanceIsThatOfMeasuringEach();
};

void LayoutTest::toolBarsSizedToTheirControls() {
    MainWindowFixture f;
    const int h = Find<QToolButton>(*f.form, "Button1")->height();
    QCOMPARE(Find<platform::ControlBar>(*f.form, "ControlBar1")->rowSize(), h + 4);
    // The bar has no slack: its width is exactly the label, the field and 2 pixels, so a change to
    // either control must resize the bar as well.
    QCOMPARE(Find<platform::ToolBar>(*f.form, "ToolBar4")->width(),
             2 + Find<QLabel>(*f.form, "MaskLabel")->width() + f.maskEdit()->width());
    QCOMPARE(Find<platform::ToolBar>(*f.form, "ToolBar4")->height(), h);
    QCOMPARE(f.maskEdit()->height(), h);

    // Dragging a bar moves it; its top snaps to a row.
    auto* bar = Find<platform::ToolBar>(*f.form, "ToolBar2");
    const QPoint start = bar->pos();
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(1, 1));
    // Built by hand so that the event certainly reports the left button as held. The pointer goes
    // from (1, 1) to (31, 2): 30 pixels across count in full, the single pixel down is lost when
    // the bar snaps back to its row.
    QMouseEvent move(QEvent::MouseMove, QPointF(31, 2), bar->mapToGlobal(QPointF(31, 2)), Qt::NoButton, Qt::LeftButton,
                     {});
    QCoreApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(31, 2));
    QCOMPARE(bar->x(), start.x() + 30);
    QCOMPARE(bar->y(), start.y());

    // Rows of another height (another font) keep every bar in its row.
    auto* controlBar = Find<platform::ControlBar>(*f.form, "ControlBar1");
    // Adding half a row before dividing rounds to the nearest row. With rows of 26 and the bar at
    // y 28 this is (28 + 13) / 26 = 1.
    const int row = (bar->y() + controlBar->rowSize() / 2) / controlBar->rowSize();
    QCOMPARE(row, 1);
    // A taller row, one lower than the bars, and finally the initial size again. For a bar 22 high
    // in row 1 the expected tops are 42 + 10 = 52, 16 - 3 = 13 and 26 + 2 = 28; the offset that
    // centres the bar turns negative when the row is too low.
    for (int size : {h + 20, h - 6, h + 4}) {
        controlBar->setRowSize(size);
        QCOMPARE(bar->y(), row * size + (size - bar->height()) / 2);
    }
}

void LayoutTest::tenseWindowsPlacedAndSized() {
    MainWindowFixture f;
    const auto& table = f.form->tenseWindows();
    const int maxVerb = f.form->lexicon().maxVerbLength;
    // Counts characters, with é as one. The expected widths below are built on this value, so a
    // longer verb in the test data has to be reflected here.
    QCOMPARE(maxVerb, 7);  // arriver, chanter, écouter
    // The first title's height stands for all of them, so the height check below also requires
    // every title to be equally high.
    const int title = table.controls[0].label->sizeHint().height();
    const Layout defaults = flexin::config::DefaultTenseWindowLayout();
    for (int i = 0; i < flexin::kTenseWindowCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const TenseWindowLayout& e = table.layout[index];
        const TenseWindowLayout& def = defaults[index];
        // Wide enough for the forms and for the whole title.
        QCOMPARE(int(e.width), std::max((def.widthChars + maxVerb) * f.form->charWidth(),
                                        table.controls[index].label->sizeHint().width() + 4));
        // Text lines plus title plus 8 pixels: 6 lines of 13 under a title of 13 give 78 + 13 + 8
        // = 99.
        QCOMPARE(int(e.height), flexin::kTenseWindows[index].lines * f.form->lineHeight() + title + 8);
        QCOMPARE(table.controls[index].panel->geometry(), QRect(def.left, def.top, e.width, e.height));
        QCOMPARE(platform::Colour(table.controls[index].memo), def.colours.windowBackground);
        QCOMPARE(platform::FontColour(table.controls[index].panel), def.colours.titleText);
    }
    // The room must hold the first letter column followed by the longest verb at the full
    // character width; frame and scroll bar are already taken off by ListRoom().
    QCOMPARE(ListRoom(f.verbList()), f.form->charWidth() * maxVerb + f.form->letterColumns()[0]);
    QCOMPARE(f.translation()->x(), Find<QScrollArea>(*f.form, "KonjugationsBox")->x());
    QCOMPARE(f.translation()->width(), Find<QScrollArea>(*f.form, "KonjugationsBox")->width());
}

void LayoutTest::movingUpdatesTheTable() {
    MainWindowFixture f;
    auto& table = f.form->tenseWindows();
    platform::Panel* panel = table.controls[3].panel;
    platform::Label* label = table.controls[3].label;
    const QPoint before = panel->pos();

    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 3));
    // The pointer moves from (5, 3) to (45, 23) on the title, hence the step of (40, 20) expected
    // below. sendEvent() delivers straight to the receiver it is given, so the panel is named
    // although the press went to its label.
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 23), label->mapToGlobal(QPointF(45, 23)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(panel, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(45, 23), label->mapToGlobal(QPointF(45, 23)),
                        Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(panel, &release);
    QCOMPARE(panel->pos(), before + QPoint(40, 20));
    // The table follows, so a layout pass and saving keep the user's place.
    QCOMPARE(QPoint(table.layout[3].left, table.layout[3].top), before + QPoint(40, 20));
    // Places the panels from the table again; had the drag moved only the widget, the panel would
    // jump back here.
    f.form->ArrangeMainWindow();
    QCOMPARE(panel->pos(), before + QPoint(40, 20));
}

void LayoutTest::resizeMode() {
    MainWindowFixture f;
    auto& table = f.form->tenseWindows();
    platform::Panel* panel = table.controls[4].panel;
    const QRect normal = panel->geometry();
    const int dx = platform::kFrameX - 1, dy = platform::kFrameY - 1;

    flexin::TenseWindowArea& area = f.form->tenseWindowArea();
    // OnResizeTenseWindow() takes no argument and acts on the window of the component set here, so
    // this call has to come first.
    area.SetPopupComponent(table.controls[4].memo);
    area.OnResizeTenseWindow();
    QVERIFY(panel->hasSizingFrame());
    // The frame is added outside the window: the panel grows by dx and dy on every side, so its
    // inner area keeps its size and place.
    QCOMPARE(panel->geometry(), normal.adjusted(-dx, -dy, dx, dy));
    QCOMPARE(f.panelText(0),
             QString::fromUtf8("Fenstergröße kann verändert werden, zum Beenden auf den Titel klicken"));
    // Once more: the frame is added again.
    area.OnResizeTenseWindow();
    QCOMPARE(panel->geometry(), normal.adjusted(-2 * dx, -2 * dy, 2 * dx, 2 * dy));

    // Dragging the right edge of the frame widens the panel.
    const QRect framed = panel->geometry();
    // The last pixel column at half height, so that the press hits the right edge and not a
    // corner, which could change the height too.
    const QPoint edge(panel->width() - 1, panel->height() / 2);
    QTest::mousePress(panel, Qt::LeftButton, {}, edge);
    QMouseEvent drag(QEvent::MouseMove, QPointF(edge + QPoint(25, 0)),
                     panel->mapToGlobal(QPointF(edge + QPoint(25, 0))), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(panel, &drag);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, edge + QPoint(25, 0));
    QCOMPARE(panel->geometry(), framed.adjusted(0, 0, 25, 0));
    QVERIFY(panel->hasSizingFrame());

    // A right click on the title ends the mode without moving.
    QTest::mousePress(table.controls[4].label, Qt::RightButton, {}, QPoint(3, 3));
    QVERIFY(!panel->hasSizingFrame());
    // Leaving the mode takes off one frame margin, although two were added. With dx = 3, a window
    // at left 100 and 200 wide goes to left 94 and width 212, is dragged to 237, and ends at left
    // 97 and width 231.
    QCOMPARE(panel->geometry(), framed.adjusted(0, 0, 25, 0).adjusted(dx, dy, -dx, -dy));
    QCOMPARE(f.panelText(0), QString());
    // The table holds the new size, without the frame.
    QCOMPARE(QRect(table.layout[4].left, table.layout[4].top, table.layout[4].width, table.layout[4].height),
             panel->geometry());

    // A layout pass also ends the mode, and takes its prompt away.
    area.OnResizeTenseWindow();
    f.form->ArrangeMainWindow();
    QVERIFY(!panel->hasSizingFrame());
    QCOMPARE(f.panelText(0), QString());
}

void LayoutTest::pressInMemoSelectsText() {
    MainWindowFixture f;
    // The selection check at the end needs text in the memo to drag over, so a verb is entered
    // first.
    f.verbEdit()->setText("parler");
    auto& table = f.form->tenseWindows();
    platform::Panel* panel = table.controls[0].panel;
    platform::Memo* memo = table.controls[0].memo;
    const QPoint before = panel->pos();

    // Dragging over the text selects it; the window stays where it is.
    QTest::mousePress(memo, Qt::LeftButton, {}, QPoint(4, 4));
    // The panel must not take the mouse on a press in its memo, or the moves that follow would
    // drag the window instead of selecting.
    QVERIFY(QWidget::mouseGrabber() != panel);
    QTest::mouseMove(memo, QPoint(60, 4));
    // A second move, built by hand, that reports the left button as held whatever state
    // mouseMove() passed on; text is selected only while the button is down.
    QMouseEvent drag(QEvent::MouseMove, QPointF(60, 4), memo->mapToGlobal(QPointF(60, 4)), Qt::NoButton, Qt::LeftButton,
                     {});
    QCoreApplication::sendEvent(memo, &drag);
    QTest::mouseRelease(memo, Qt::LeftButton, {}, QPoint(60, 4));
    QCOMPARE(panel->pos(), before);
    QVERIFY(memo->hasSelection());

    // Nor does a press in the memo end resize mode.
    f.form->tenseWindowArea().SetPopupComponent(memo);
    f.form->tenseWindowArea().OnResizeTenseWindow();
    // The right button is used because the same press on the title does end the mode, as
    // resizeMode() checks.
    QTest::mousePress(memo, Qt::RightButton, {}, QPoint(4, 4));
    QVERIFY(panel->hasSizingFrame());
}

void LayoutTest::colourDialogStartsWithCommonOrSystemColour() {
    MainWindowFixture f;
    flexin::WindowColoursDialog& colours = *f.windowColours;
    // With -1 no window is preselected, which leaves the colour buttons nothing to act on; an
    // index from 0 up selects that one window.
    colours.PrepareWindowSelection(-1);
    QVERIFY(!Find<QPushButton>(colours, "TitleText")->isEnabled());
    Select(colours, {1, 2, 3});  // same title text
    QVERIFY(Find<QPushButton>(colours, "TitleText")->isEnabled());
    {
        // Must exist before OnChooseColour(), which returns only once the chooser is closed. The
        // block limits each answer to one chooser.
        ColourChooserAnswer answer(std::nullopt);
        colours.OnChooseColour(Find<QPushButton>(colours, "TitleText"));
        // Colours in the table are numbers with red in the lowest byte, so 0x00FFFF is red and
        // green at full, which is yellow.
        QCOMPARE(answer.openedWith, platform::ToQColor(0x00FFFF));
    }
    colours.PrepareWindowSelection(0);  // aqua title text, plus yellow below
    QCOMPARE(Find<QListWidget>(colours, "WindowList")->selectedItems().size(), 1);
    Select(colours, {1});
    {
        ColourChooserAnswer answer(std::nullopt);
        colours.OnChooseColour(Find<QPushButton>(colours, "TitleText"));
        // The two selected windows differ in title text, so there is no common colour to offer and
        // the system's caption text colour is used instead.
        QCOMPARE(answer.openedWith, platform::ToQColor(platform::clCaptionText));
    }
    // A cancelled chooser changes nothing.
    QCOMPARE(f.form->tenseWindows().layout[1].colours.titleText, 0x00FFFFu);
}

void LayoutTest::colourDialogCancelRestoresEveryWindow() {
    MainWindowFixture f;
    flexin::WindowColoursDialog& colours = *f.windowColours;
    auto& table = f.form->tenseWindows();
    // `auto` without a reference makes a copy, so the changes below do not reach it.
    const auto before = table.layout;

    colours.PrepareWindowSelection(5);
    Select(colours, {6});
    {
        ColourChooserAnswer answer(QColor(10, 20, 30));
        colours.OnChooseColour(Find<QPushButton>(colours, "TitleBackground"));
    }
    // QColor(10, 20, 30) is stored with blue first: 30, 20, 10 become 1E, 14, 0A. One check reads
    // the table and the other a widget, each for a different selected window, as a choice applies
    // at once to both windows and to both places.
    QCOMPARE(table.layout[5].colours.titleBackground, 0x1E140Au);
    QCOMPARE(platform::Colour(table.controls[6].panel), 0x1E140Au);
    // Without this, windows 5 and 6 would stay selected and take the next colour as well. Changing
    // another window after a new selection makes sure that cancelling undoes more than the current
    // selection.
    Find<QListWidget>(colours, "WindowList")->clearSelection();
    Select(colours, {0});
    {
        ColourChooserAnswer answer(QColor(200, 0, 0));
        colours.OnChooseColour(Find<QPushButton>(colours, "WindowText"));
    }
    QCOMPARE(platform::FontColour(table.controls[0].memo), 0x0000C8u);

    colours.OnCancel();
    QCOMPARE(colours.result(), int(QDialog::Rejected));
    for (int i = 0; i < flexin::kTenseWindowCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Both sides have to return: the table, which later layout and saving use, and the colours
        // shown by the widgets.
        QCOMPARE(table.layout[index].colours, before[index].colours);
        QCOMPARE(platform::Colour(table.controls[index].panel), before[index].colours.titleBackground);
        QCOMPARE(platform::FontColour(table.controls[index].memo), before[index].colours.windowText);
    }
}

void LayoutTest::fontDialogOpensWithTheFontInUse() {
    MainWindowFixture f;
    const QFont before = f.form->font();
    QFont offered;
    // Captures by reference are valid here because trigger() returns only after the dialog has
    // closed, while the locals still exist.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        offered = dialog->currentFont();
        dialog->accept();
    });
    f.form->Action("M_FONT")->trigger();
    QCOMPARE(offered.italic(), false);
    // QFontInfo describes the font actually in use after matching, which can differ from what the
    // QFont asked for.
    QCOMPARE(offered.styleName(), QFontInfo(before).styleName());
    QCOMPARE(QFontInfo(offered).family(), QFontInfo(before).family());
    // OK without a change keeps the interface as it was.
    const QFontInfo after(f.form->tenseWindows().controls[0].memo->font());
    QCOMPARE(after.italic(), false);
    QCOMPARE(after.weight(), QFontInfo(before).weight());
    // The font dialog works in point sizes, so converting to points and back may shift the pixel
    // size by one.
    QVERIFY(qAbs(after.pixelSize() - QFontInfo(before).pixelSize()) <= 1);
}

void LayoutTest::fontChangeSizesEverythingFromTheNewMetrics() {
    MainWindowFixture f;
    auto& table = f.form->tenseWindows();
    auto rightEdge = [&] {
        int right = 0;
        for (const TenseWindowLayout& e : table.layout) right = std::max(right, e.left + e.width);
        return right;
    };
    // Both values must be taken before ApplyFont(), which rewrites the table.
    const int oldWidth = table.layout[0].width, oldRight = rightEdge();

    QFont big = f.form->font();
    big.setPixelSize(20);
    f.form->ApplyFont(big);
    QVERIFY(table.layout[0].width > oldWidth);
    QCOMPARE(ListRoom(f.verbList()),
             f.form->charWidth() * f.form->lexicon().maxVerbLength + f.form->letterColumns()[0]);
    QCOMPARE(table.controls[0].memo->font().pixelSize(), 20);
    QVERIFY(Find<QScrollArea>(*f.form, "KonjugationsBox")->isVisible());
    // The windows grow in place: none covers another, the whole grows
    // with the font instead of being pushed right column by column.
    const QStringList covered = Covered(table.layout);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(' ')));
    // Multiplying first keeps the ratio, as 20 / 11 alone would be 1 in integers. A right edge of
    // 550 may grow to less than 550 * 20 / 11 + 40 = 1040.
    QVERIFY(rightEdge() < oldRight * 20 / 11 + 40);
    for (const auto& c : table.controls)
        QVERIFY2(c.panel->width() >= c.label->sizeHint().width(), qPrintable(c.label->text()));  // titles in full
    for (std::size_t i = 0; i < table.layout.size(); ++i) {
        const TenseWindowLayout& e = table.layout[i];
        QCOMPARE(table.controls[i].panel->geometry(), QRect(e.left, e.top, e.width, e.height));
    }
    // Tool bar texts in full, bars side by side or wrapped, within the window.
    for (const char* name : {"MaskLabel", "RekonText"}) {
        auto* label = Find<QLabel>(*f.form, name);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "B_AVIND", "ToolButton1"}) {
        auto* button = Find<QToolButton>(*f.form, name);
        QVERIFY2(button->width() >= button->sizeHint().width(), name);
        QVERIFY2(QFontInfo(button->font()).pixelSize() == 20, name);
    }
    const QList<platform::ToolBar*> bars =
        Find<platform::ControlBar>(*f.form, "ControlBar1")->findChildren<platform::ToolBar*>();
    for (const platform::ToolBar* a : bars) {
        // right() is the last column covered, so less than the width means a full fit. A bar that
        // is too wide by itself is accepted only at the start of a row, where wrapping cannot help
        // it further.
        QVERIFY2(a->geometry().right() < f.form->width() || a->x() == 0, qPrintable(a->objectName()));
        for (const platform::ToolBar* b : bars)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + b->objectName()));
    }
}

// The height a field's text has: inside its frame and the margins Qt
// keeps above and below the text.
int TextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // initFrom() does not fill in the frame width; left unset, the frame would count as room for
    // the text and the result would be too large.
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins text = edit->textMargins();
    // The last 2 pixels are one above and one below the text: contents 18 high without text
    // margins leave room for 16.
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).height() - text.top() -
           text.bottom() - 2;
}

void LayoutTest::fontChangeSizesRowsFieldsAndStatusBar_data() {
    QTest::addColumn<qreal>("points");  // 0: the font in use
    QTest::addColumn<bool>("bold");
    QTest::newRow("unchanged") << 0.0 << false;
    QTest::newRow("14 pt") << 14.0 << false;
    QTest::newRow("20 pt bold") << 20.0 << true;
    QTest::newRow("6 pt") << 6.0 << false;
}

void LayoutTest::fontChangeSizesRowsFieldsAndStatusBar() {
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    MainWindowFixture f;
    auto* statusBar = Find<platform::StatusBar>(*f.form, "StatusBar");
    const int statusHeight = statusBar->height();
    QFont chosen = f.form->font();
    // The "unchanged" row passes 0, which is no valid size for setPointSizeF(), so the current
    // size is kept.
    if (points > 0) chosen.setPointSizeF(points);
    chosen.setBold(bold);
    f.form->ApplyFont(chosen);
    const QFontMetrics fm(chosen);

    // Every control of a bar as high as the new font needs: no clipped
    // descenders or accents on the buttons, no field text cut at the bottom.
    auto* controlBar = Find<platform::ControlBar>(*f.form, "ControlBar1");
    for (const platform::ToolBar* bar : controlBar->findChildren<platform::ToolBar*>()) {
        QVERIFY2(controlBar->rowSize() >= bar->height(), qPrintable(bar->objectName()));
        for (const QWidget* control : bar->controls()) {
            const QString name = bar->objectName() + '/' + control->objectName();
            // Equal heights also mean that the tallest control sets the height of the whole bar.
            QVERIFY2(control->height() == bar->height(), qPrintable(name));
            if (qobject_cast<const QToolButton*>(control))
                QVERIFY2(control->height() >= control->sizeHint().height(), qPrintable(name));
        }
    }
    for (QLineEdit* edit : {f.maskEdit(), f.wordEdit(), f.verbEdit(), f.translation()})
        QVERIFY2(TextRoom(edit) >= fm.height(), qPrintable(edit->objectName()));
    // The status bar takes the new font and its height.
    QCOMPARE(QFontInfo(statusBar->font()).family(), QFontInfo(chosen).family());
    QCOMPARE(QFontInfo(statusBar->font()).bold(), bold);
    QVERIFY(statusBar->fontMetrics().height() >= fm.height());
    // A row of panels each, two where the window is too narrow for one.
    QCOMPARE(statusBar->height(), (statusBar->firstPanelOwnRow() ? 2 : 1) * (statusBar->fontMetrics().height() + 6));
    // Applying the same font again must not make the bar grow.
    if (points == 0) QCOMPARE(statusBar->height(), statusHeight);
}

void LayoutTest::startUpMovesWindowsALongVerbWidens() {
    QTemporaryDir tmp;
    QFile fixture(FLEXIN_APP_TEST_DATA "/flexin.dat");
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QFile data(tmp.filePath("flexin.dat"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    // \xE9 is é as a single byte, and the escape ends there because the next letter, s, is no hex
    // digit.
    data.write(fixture.readAll() + "ATP d\xE9sinstitutionnaliser\r\n");
    // Closing flushes the data, which has to be on disk before the fixture below starts the
    // application on this directory.
    data.close();

    // The directory is declared earlier and so is removed only after the window is gone. The bytes
    // behind constData() live just until this declaration ends.
    MainWindowFixture f(tmp.path().toUtf8().constData());
    const auto& table = f.form->tenseWindows();
    // désinstitutionnaliser has 21 letters, three times the longest verb in the plain test data.
    QCOMPARE(f.form->lexicon().maxVerbLength, 21);
    // At their default places windows this wide would cover each other.
    Layout defaults = flexin::config::DefaultTenseWindowLayout();
    // Default places combined with the real sizes. The check that these do collide proves that the
    // layout had something to resolve; otherwise the checks below would pass without testing it.
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        defaults[i].width = table.layout[i].width;
        defaults[i].height = table.layout[i].height;
    }
    QVERIFY(!Covered(defaults).isEmpty());

    const QStringList covered = Covered(table.layout);
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(' ')));
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const TenseWindowLayout& e = table.layout[i];
        QCOMPARE(e.top, defaults[i].top);  // windows only move right
        QVERIFY(e.left >= defaults[i].left);
        QCOMPARE(table.controls[i].panel->geometry(), QRect(e.left, e.top, e.width, e.height));
    }
}

void LayoutTest::widestAdvanceIsThatOfMeasuringEach_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("forms' font") << platform::DefaultFont(platform::kDesignFontPixels);
    QTest::newRow("20 px bold") << platform::ResolveFont(QStringLiteral("MS Sans Serif"), 20, true);
    QTest::newRow("serif 13 px") << platform::ResolveFont(QStringLiteral("DejaVu Serif"), 13);
}

// The status bar's pattern panel is as wide as the widest pattern; texts
// are measured only where the sum of their characters comes near the
// largest sum, which kerning makes wider than the text measured.
void LayoutTest::widestAdvanceIsThatOfMeasuringEach() {
    QFETCH(QFont, font);
    const QFontMetrics fm(font);
    // The plain reference: every text is measured and an empty list gives 0.
    auto measuredWidest = [&](const QStringList& texts) {
        int widest = 0;
        for (const QString& t : texts) widest = std::max(widest, fm.horizontalAdvance(t));
        return widest;
    };
    auto sumOf = [&](const QString& t) {
        int sum = 0;
        // Characters are measured one at a time, so kerning between neighbours is not included.
        for (const QChar c : t) sum += fm.horizontalAdvance(c);
        return sum;
    };
    // A text narrowed by kerning, and a plain one just narrower by the sum
    // of its characters but wider measured.
    const QString kerned = QStringLiteral("AVAVAVAVAVAVAVAVAVAVAVAVAVAVAV");
    // Grows until one more n would reach the sum of the kerned text. With n 7 wide and a sum of
    // 290 it stops at 41 letters, 287, since 42 would give 294. It therefore ranks second by sum,
    // yet is the wider one if kerning takes more than those 3 pixels off the other.
    QString plain;
    while (sumOf(plain + 'n') < sumOf(kerned)) plain += 'n';
    // The edge cases are no texts at all, a single one and an empty string. The kerned pair comes
    // in both orders, so the result cannot depend on which of the two is seen first.
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("*=er")},
        {QStringLiteral("*=er"), QStringLiteral("*=[ai]ller"), QStringLiteral("\u00EAtre"), QString()},
        {QStringLiteral("iiiiiiiiiiii"), QStringLiteral("MMMM"), QStringLiteral("WWW"), QStringLiteral("To ff fi")},
        {kerned, plain},
        {plain, kerned, QStringLiteral("*=e[cg]er")},
    };
    for (const QStringList& texts : cases) QCOMPARE(platform::WidestAdvance(font, texts), measuredWidest(texts));
}

// Supplies main() with a QApplication, which widgets and font metrics need. The .moc is included
// after it because the Q_OBJECT class is defined in a source file rather than in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
