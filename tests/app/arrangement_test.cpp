// The arrangement a user makes and keeps: tool bars and tense windows
// through font changes, the settings and a restart, and the view options
// the settings keep.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "fixture.h"
#include "platform/controlbar.h"
#include "platform/controls.h"

using flexin::config::TenseWindowPlaces;
using flexin::test::Find;
using flexin::test::MainWindowFixture;
namespace platform = flexin::platform;

namespace {

QString ConfFile() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "QMX", "Flexin").fileName(); }

// What Konfiguration → Speichern wrote.
QByteArray SaveConfiguration(MainWindowFixture& f) {
    f.form->Action("M_SAVE_CONF")->trigger();
    QFile file(ConfFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A start with `stored` as its settings file.
std::function<void()> Stored(const QByteArray& stored) {
    return [stored] {
        QFile file(ConfFile());
        if (file.open(QIODevice::WriteOnly)) file.write(stored);
    };
}

QFont Points(const MainWindowFixture& f, qreal points) {
    QFont font = f.form->font();
    font.setPointSizeF(points);
    return font;
}

// Every tool bar's and tense window's rectangle, by name.
QStringList Arrangement(const MainWindowFixture& f) {
    QStringList found;
    for (const platform::ToolBar* bar :
         Find<platform::ControlBar>(*f.form, "ControlBar1")->findChildren<platform::ToolBar*>())
        found << QString("%1 %2,%3 %4x%5")
                     .arg(bar->objectName())
                     .arg(bar->x())
                     .arg(bar->y())
                     .arg(bar->width())
                     .arg(bar->height());
    for (const auto& c : f.form->tenseWindows().controls) {
        const QRect g = c.panel->geometry();
        found << QString("%1 %2,%3 %4x%5")
                     .arg(c.panel->objectName())
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height());
    }
    return found;
}

QRect TableRect(const TenseWindowPlaces& layout, std::size_t i) {
    return {layout[i].left, layout[i].top, layout[i].width, layout[i].height};
}

// Drags the right and bottom edge of window `index` in «Größe ändern» by `by`.
void ResizeWindow(MainWindowFixture& f, std::size_t index, QPoint by) {
    auto& table = f.form->tenseWindows();
    platform::Panel* panel = table.controls[index].panel;
    f.form->tenseWindowArea().SetPopupComponent(table.controls[index].memo);
    f.form->tenseWindowArea().OnResizeTenseWindow();
    const QPoint corner(panel->width() - 1, panel->height() - 1);
    QTest::mousePress(panel, Qt::LeftButton, {}, corner);
    QMouseEvent drag(QEvent::MouseMove, QPointF(corner + by), panel->mapToGlobal(QPointF(corner + by)), Qt::NoButton,
                     Qt::LeftButton, {});
    QCoreApplication::sendEvent(panel, &drag);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, corner + by);
    QTest::mousePress(table.controls[index].label, Qt::RightButton, {}, QPoint(3, 3));
}

}  // namespace

class ArrangementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anotherFontAndBackArrangesAsThatFontDoes();
    void resizedAndMovedWindowsSurviveARestart();
    void sentenceFormIsStored();
    void lastLetterColumnClearOfTheScrollBar();
    void windowsWidenForTheLinesTheirViewShows();
};

// A big font and then a small one (or «Laden» after it) leaves the tool
// bars and the tense windows as a start that went to the small font at once.
void ArrangementTest::anotherFontAndBackArrangesAsThatFontDoes() {
    QStringList small;
    {
        MainWindowFixture f;
        f.form->ApplyFont(Points(f, 7));
        small = Arrangement(f);
    }
    QByteArray stored;
    {
        MainWindowFixture f;
        stored = SaveConfiguration(f);
        f.form->ApplyFont(Points(f, 18));
        QVERIFY(Arrangement(f) != small);
        f.form->ApplyFont(Points(f, 7));
        QCOMPARE(Arrangement(f), small);
        // The settings of the start's font, loaded under the small one.
        f.form->Action("M_LOAD_CONF")->trigger();
        QCOMPARE(Arrangement(f), small);
    }
}

// A window sized with «Größe ändern» keeps its size and one moved its place,
// through Konfiguration → Speichern and a new start; the others keep theirs
// (the new size clear of the neighbours, which a start would move away).
void ArrangementTest::resizedAndMovedWindowsSurviveARestart() {
    QByteArray stored;
    TenseWindowPlaces arranged;
    {
        MainWindowFixture f;
        ResizeWindow(f, 4, {40, 4});
        platform::Panel* moved = f.form->tenseWindows().controls[9].panel;
        moved->move(moved->pos() + QPoint(7, -3));
        Q_EMIT moved->placedByUser();
        arranged = f.form->tenseWindows().layout;
        QVERIFY(arranged[4].sizedByUser);
        QVERIFY(!arranged[9].sizedByUser);
        stored = SaveConfiguration(f);
    }
    MainWindowFixture f(nullptr, Stored(stored));
    const auto& table = f.form->tenseWindows();
    for (std::size_t i = 0; i < arranged.size(); ++i) {
        QCOMPARE(TableRect(table.layout, i), TableRect(arranged, i));
        QCOMPARE(table.controls[i].panel->geometry(), TableRect(arranged, i));
    }
    // Another font scales the sized window with the others.
    const int width = table.layout[4].width;
    f.form->ApplyFont(Points(f, 14));
    QVERIFY(table.layout[4].width > width);
}

// The Satzform menu's choice is a view option like the marks: saved, and
// the next start shows the forms so.
void ArrangementTest::sentenceFormIsStored() {
    QByteArray stored;
    QString shown;
    {
        MainWindowFixture f;
        f.form->Action("M_VERNEINTE_FRAGE")->trigger();
        f.form->Action("M_WEIBLICH")->trigger();
        f.typeVerb("aller");
        shown = f.memo(0);
        stored = SaveConfiguration(f);
    }
    MainWindowFixture f(nullptr, Stored(stored));
    QVERIFY(f.form->Action("M_VERNEINTE_FRAGE")->isChecked());
    QVERIFY(!f.form->Action("M_BEJAHT")->isChecked());
    QVERIFY(f.form->Action("M_WEIBLICH")->isChecked());
    QVERIFY(!f.form->Action("M_PLURAL")->isChecked());
    f.typeVerb("aller");
    QCOMPARE(f.memo(0), shown);
    QVERIFY(shown.contains(QString::fromUtf8("elle")));
}

// The verb list's letters right of the verbs (the «U» of pleuvoir last)
// lie in sight, left of the scroll bar, and leave the longest verb its room.
void ArrangementTest::lastLetterColumnClearOfTheScrollBar() {
    // The shipped list: long enough for the scroll bar.
    QTemporaryDir folder;
    QVERIFY(QFile::copy(QFileInfo(QStringLiteral(FLEXIN_COMMON_VERBS)).dir().filePath("flexin.dat"),
                        folder.filePath("flexin.dat")));
    MainWindowFixture f(folder.path().toUtf8().constData());
    auto* list = f.verbList();
    f.typeVerb("pleuvoir");
    QVERIFY(list->verticalScrollBar()->isVisible());
    const QRect row = list->visualRect(list->verbModel()->index(f.selected()));
    const int visible = list->viewport()->width();
    QVERIFY(row.right() < visible);
    const std::array<int, 6>& columns = f.form->letterColumns();
    QVERIFY(visible >= f.form->charWidth() * f.form->lexicon().maxVerbLength + columns[0]);
    // The last letter (drawn that far left of the row's end) ends before it.
    const QString letters = f.strings.Get(flexin::kLettersString).c_str();
    QVERIFY(columns[5] > QFontMetrics(list->font()).horizontalAdvance(letters.at(5)));
}

// A negative question with both genders named («ne parle-t-il/elle/on
// pas ?») fits its window as the plain line does; back to the plain view,
// the windows are as they were.
void ArrangementTest::windowsWidenForTheLinesTheirViewShows() {
    MainWindowFixture f;
    const QStringList plain = Arrangement(f);
    const auto cut = [&] {
        QStringList found;
        for (const auto& c : f.form->tenseWindows().controls)
            for (const QString& line : c.memo->text().split('\n'))
                if (c.memo->fontMetrics().horizontalAdvance(line) + 4 > c.memo->width()) found << line;
        return found;
    };
    for (const char* item : {"M_VERNEINTE_FRAGE", "M_BEIDE"}) f.form->Action(item)->trigger();
    for (const char* verb : {"parler", "aller", "laver"}) {
        f.typeVerb(verb);
        QVERIFY2(cut().isEmpty(), qPrintable(cut().join(" / ")));
    }
    QVERIFY(f.memo(0).contains(QString::fromUtf8("ne lave-t-il/elle/on pas ?")));
    for (const char* item : {"M_BEJAHT", "M_BEIDE"}) f.form->Action(item)->trigger();
    QCOMPARE(Arrangement(f), plain);
}

QTEST_MAIN(ArrangementTest)
#include "arrangement_test.moc"
