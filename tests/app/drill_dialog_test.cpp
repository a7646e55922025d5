// «Verbabfrage» driven as a learner drives it, from the keyboard: opened
// from the Flexin menu, a fixed scope on the fixture list, answers typed and
// checked with Enter, the feedback, the summary, and the progress kept in
// the fixture's folder on the fixture's day.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "config/configuration.h"
#include "config/help.h"
#include "drill/progress_store.h"
#include "engine/tense_windows.h"
#include "fixture.h"
#include "support/dialogs.h"

using flexin::test::Find;
using namespace flexin;

namespace {

// What a learner knows of «parler», by window title and the prompt's person.
const std::map<QString, std::map<QString, QString>> kParler = {
    {QStringLiteral("INDICATIF Présent"),
     {{"je", "je parle"},
      {"tu", "tu parles"},
      {"il", "il parle"},
      {"nous", "nous parlons"},
      {"vous", "vous parlez"},
      {"ils", "ils parlent"}}},
    {QStringLiteral("INDICATIF Passé composé"),
     {{"je", "j'ai parlé"},
      {"tu", "tu as parlé"},
      {"il", "il a parlé"},
      {"nous", "nous avons parlé"},
      {"vous", "vous avez parlé"},
      {"ils", "ils ont parlé"}}},
};
const std::map<QString, QString> kPersonNames = {
    {"je", "1. Person Singular"}, {"tu", "2. Person Singular"}, {"il", "3. Person Singular"},
    {"nous", "1. Person Plural"}, {"vous", "2. Person Plural"}, {"ils", "3. Person Plural"},
};

// The prompt's parts: «nous · parler (sprechen) · INDICATIF Présent».
struct Prompt {
    QString person, window;
};
Prompt Parse(const QString& prompt) {
    const QStringList parts = prompt.split(QStringLiteral(" · "));
    return {parts.value(0), parts.value(2)};
}
QString Other(const QString& window) {
    return window == QStringLiteral("INDICATIF Présent") ? QStringLiteral("INDICATIF Passé composé")
                                                         : QStringLiteral("INDICATIF Présent");
}
// The form without its subject, as the feedback names it.
QString Bare(const QString& answer) {
    const QString form = answer.mid(answer.indexOf(answer.startsWith(QLatin1String("j'")) ? u'\'' : u' ') + 1);
    return form;
}

struct Drill {
    explicit Drill(DrillDialog& d) : dialog(d) {}
    template <class T>
    T* at(const char* name) const {
        return Find<T>(dialog, name);
    }
    QLineEdit* answer() const { return at<QLineEdit>("AnswerEdit"); }
    QString prompt() const { return at<QLabel>("PromptLabel")->text(); }
    QString feedback() const { return at<QLabel>("FeedbackLabel")->accessibleName(); }
    QWidget* page() const { return at<QStackedWidget>("Pages")->currentWidget(); }
    // Types into the focused answer and presses Enter, as the learner does.
    // The dialog's own focus: the offscreen platform activates no window.
    void type(const QString& text) const {
        QCOMPARE(dialog.focusWidget(), answer());
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(answer(), c.toLatin1());
                continue;
            }
            // A German keyboard has no key for some letters: their buttons put them in.
            const QList<QToolButton*> letters = dialog.findChildren<QToolButton*>();
            const auto button =
                std::find_if(letters.begin(), letters.end(), [c](QToolButton* b) { return b->text() == c; });
            QVERIFY(button != letters.end());
            QTest::mouseClick(*button, Qt::LeftButton);
            QCOMPARE(dialog.focusWidget(), answer());
        }
        QTest::keyClick(answer(), Qt::Key_Return);
    }
    void enter() const { QTest::keyClick(dialog.focusWidget(), Qt::Key_Return); }
    // Typed verbs, these windows only, every person.
    void choose(const QString& verbs, std::initializer_list<const char*> windows, bool everything) const {
        at<QRadioButton>("TypedVerbs")->setChecked(true);
        at<QLineEdit>("TypedVerbsEdit")->setText(verbs);
        for (const TenseWindowDef& w : kTenseWindows) {
            const QString name = QStringLiteral("Window_") + QLatin1String(w.name);
            at<QCheckBox>(name.toLatin1().constData())
                ->setChecked(std::any_of(windows.begin(), windows.end(),
                                         [&](const char* chosen) { return QLatin1String(w.name) == chosen; }));
        }
        at<QCheckBox>("AskAll")->setChecked(everything);
    }
    DrillDialog& dialog;
};

}  // namespace

class DrillDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drillsARoundFromTheMenu();
    void recognisesByWindowAndPerson();
    void saysWhatIsMissingAndGoesOnWithoutProgress();
};

void DrillDialogTest::drillsARoundFromTheMenu() {
    test::MainWindowFixture f;
    f.form->Action("M_ABFRAGE")->trigger();
    QVERIFY(f.drill->isVisible());
    Drill d(*f.drill);
    QCOMPARE(d.page()->objectName(), QString("ScopePage"));
    // The default windows are checked.
    for (const char* name : {"Window_FIpre", "Window_FIpasc", "Window_FIimp", "Window_FIfut"})
        QVERIFY(d.at<QCheckBox>(name)->isChecked());
    QVERIFY(!d.at<QCheckBox>("Window_FIpas")->isChecked());
    // «Alles abfragen»: the scope's order, so that the test knows what comes.
    d.choose(QStringLiteral("parler"), {"FIpre", "FIpasc"}, true);
    d.at<QPushButton>("StartButton")->setFocus();
    d.enter();
    QCOMPARE(d.page()->objectName(), QString("QuestionPage"));
    QCOMPARE(d.prompt(), QString("je · parler (sprechen) · INDICATIF Présent"));
    QCOMPARE(d.answer()->accessibleName(), QString());  // named by its label
    QCOMPARE(d.at<QLabel>("PromptLabel")->accessibleName(), d.prompt());
    // F1 in the dialog opens its help section.
    QCOMPARE(config::HelpContextOf(d.answer()), int(config::kDrillHelp));

    bool accentSeen = false;
    for (int question = 1; question <= 10; ++question) {
        QCOMPARE(d.at<QLabel>("CountLabel")->text(), QString("%1/10 · fällig: 0").arg(question));
        const Prompt p = Parse(d.prompt());
        const QString right = kParler.at(p.window).at(p.person);
        if (question == 2) {
            // Another form of the verb: its tense and person are named.
            d.type(kParler.at(Other(p.window)).at(p.person));
            QCOMPARE(d.feedback(), QString("Falsche Zeitform: %1, %2 — gesucht: %3")
                                       .arg(Other(p.window), kPersonNames.at(p.person), Bare(right)));
        } else if (question == 3) {
            d.type(QStringLiteral("xyz"));
            QCOMPARE(d.feedback(), QString("Falsch — richtig: %1").arg(Bare(right)));
            // The letters that differ are marked, and the feedback stays until Enter.
            QVERIFY(d.at<QLabel>("FeedbackLabel")->text().contains(QLatin1String("<u>")));
            QVERIFY(d.answer()->isReadOnly());
            QTest::qWait(50);
            QCOMPARE(d.feedback(), QString("Falsch — richtig: %1").arg(Bare(right)));
        } else if (question == 4) {
            // One slip gets one more try.
            d.type(right + u'x');
            QCOMPARE(d.feedback(), QString("Fast richtig: ein Buchstabe daneben — noch ein Versuch"));
            QVERIFY(!d.answer()->isReadOnly());
            d.answer()->clear();
            d.type(right);
            QCOMPARE(d.feedback(), QString("Richtig!"));
        } else if (!accentSeen && p.window == QStringLiteral("INDICATIF Passé composé")) {
            accentSeen = true;
            d.type(QString(right).replace(u'é', u'e'));
            QCOMPARE(d.feedback(), QString("Fast richtig: Akzent — %1").arg(Bare(right)));
            QVERIFY(
                d.at<QLabel>("FeedbackLabel")->text().contains(QStringLiteral("<u><span style=\"color:#c00000\">é")));
        } else {
            d.type(right);
            QCOMPARE(d.feedback(), QString("Richtig!"));
        }
        QVERIFY(d.at<QPushButton>("ContinueButton")->isVisible());
        d.enter();
    }
    QVERIFY(accentSeen);

    // Ten questions: six right, the slip and the accent nearly, two wrong;
    // both wrong ones came back, so eight of the twelve forms were answered.
    QCOMPARE(d.page()->objectName(), QString("SummaryPage"));
    const QString dayAfterNext =
        QLocale(QLocale::German).toString(QDate(1970, 1, 1).addDays(f.today + 3), QLocale::ShortFormat);
    QCOMPARE(d.at<QLabel>("SummaryLabel")->accessibleName(),
             QString("Runde beendet\nRichtig: 6\nFast richtig: 2\nFalsch: 2\n\nFällig morgen: 3\n"
                     "Fällig am %1: 5\nNoch nie abgefragt: 4")
                 .arg(dayAfterNext));
    // The answers are in the fixture's progress file.
    QCOMPARE(ProgressStore(config::PathFromQt(f.progressFolder.filePath("drill-progress.sqlite"))).Items().size(), 8u);

    // «10 weitere» is the default; the next day the three are due.
    ++f.today;
    d.enter();
    QCOMPARE(d.page()->objectName(), QString("QuestionPage"));
    QCOMPARE(d.at<QLabel>("CountLabel")->text(), QString("1/10 · fällig: 3"));
    // Closed and opened again, it goes on where it was.
    const QString asked = d.prompt();
    QTest::keyClick(d.answer(), Qt::Key_Escape);
    QVERIFY(!f.drill->isVisible());
    f.form->Action("M_ABFRAGE")->trigger();
    QVERIFY(f.drill->isVisible());
    QCOMPARE(d.prompt(), asked);
}

void DrillDialogTest::recognisesByWindowAndPerson() {
    test::MainWindowFixture f;
    f.form->Action("M_ABFRAGE")->trigger();
    Drill d(*f.drill);
    // Typed as forgivingly as in the verb field.
    d.choose(QStringLiteral("Parler"), {"FIpre", "FIimp"}, true);
    d.at<QRadioButton>("Recognise")->setChecked(true);
    d.at<QPushButton>("StartButton")->click();
    // «parle» is je and il: either reading is right.
    QCOMPARE(d.prompt(), QString("parle · parler (sprechen)"));
    QVERIFY(!d.answer()->isVisible());
    auto* window = d.at<QComboBox>("ReadingWindowBox");
    auto* person = d.at<QComboBox>("ReadingPersonBox");
    QCOMPARE(window->count(), 2);
    QCOMPARE(person->count(), 6);
    person->setCurrentIndex(2);
    QTest::keyClick(person, Qt::Key_Return);
    QCOMPARE(d.feedback(), QString("Richtig!"));
    d.enter();
    // «parles», taken for the imparfait: the feedback names where it is shown.
    QCOMPARE(d.prompt(), QString("parles · parler (sprechen)"));
    window->setCurrentIndex(1);
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(d.feedback().startsWith(QStringLiteral("Falsch — richtig: INDICATIF Présent, 2. Person Singular")));
}

void DrillDialogTest::saysWhatIsMissingAndGoesOnWithoutProgress() {
    test::MainWindowFixture f;
    // A file where the store's folder would be, and no list of common verbs.
    const QString blocked = f.progressFolder.filePath("blocked");
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    DrillDialog drill(f.strings,
                      {f.form->lexicon(),
                       f.form->verbListView(),
                       config::PathFromQt(blocked + QStringLiteral("/drill-progress.sqlite")),
                       {},
                       [] { return 20000; }},
                      f.form.get());
    drill.show();
    Drill d(drill);
    // No list of common verbs: said, and nothing starts.
    QVERIFY(d.at<QRadioButton>("CommonVerbs")->isChecked());
    d.at<QPushButton>("StartButton")->click();
    QVERIFY(d.at<QLabel>("ScopeNote")->text().startsWith(QStringLiteral("Die Liste der häufigsten Verben fehlt")));
    QCOMPARE(d.page()->objectName(), QString("ScopePage"));
    // The list as shown, one verb after a mask: no common verbs are needed.
    QTest::keyClicks(f.maskEdit(), QStringLiteral("parl*"));
    d.at<QRadioButton>("ShownVerbs")->setChecked(true);
    test::RecordedBoxes boxes;
    d.at<QPushButton>("StartButton")->click();
    QCOMPARE(boxes.boxes.size(), 1u);
    QVERIFY(boxes.boxes[0].text.contains(QLatin1String("ohne Lernstand")));
    QCOMPARE(d.page()->objectName(), QString("QuestionPage"));
    QVERIFY(d.prompt().contains(QLatin1String("parler (sprechen)")));
    QCOMPARE(d.at<QLabel>("ScopeNote")->text(), QString("Ohne Lernstand: Nichts wird gespeichert."));
    d.at<QPushButton>("FinishButton")->click();
    // A round ended early leaves the rest for «10 weitere».
    QVERIFY(d.at<QPushButton>("MoreButton")->isEnabled());
    QVERIFY(!d.at<QLabel>("SummaryLabel")->accessibleName().contains(QStringLiteral("Alles abgefragt")));
    QVERIFY(d.at<QLabel>("SummaryLabel")
                ->accessibleName()
                .endsWith(QLatin1String("Ohne Lernstand: Nichts wird gespeichert.")));
    QVERIFY(!QFile::exists(blocked + QStringLiteral("/drill-progress.sqlite")));
}

QTEST_MAIN(DrillDialogTest)
#include "drill_dialog_test.moc"
