// What the tense windows explain of a form: the letters that depart from
// the regular pattern, drawn and named for screen readers, switched off in
// «Konfiguration» and kept in the stored settings.
#include <QAction>
#include <QFile>
#include <QSettings>
#include <QTest>

#include "fixture.h"
#include "platform/controls.h"

using flexin::test::MainWindowFixture;
namespace platform = flexin::platform;

namespace {

// Positions in the form's tenseWindows().controls, passed to MemoOf as its tag; the window column
// of the sentence rows uses the same numbers.
constexpr int FIpre = 0, FIpasc = 5, FIMpre = 13, FINpas = 21;

// tag must be a valid index into controls, since nothing here checks it.
platform::Memo* MemoOf(const MainWindowFixture& f, int tag) {
    return f.form->tenseWindows().controls[static_cast<std::size_t>(tag)].memo;
}

using Ranges = platform::Memo::LetterRanges;

}  // namespace

// QTest runs each test slot once per row of the slot with the same name plus _data. The fixture is
// built inside the test body, so each row starts with its own window.
class ExplainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void marksShowWhereTheFormDeparts_data();
    void marksShowWhereTheFormDeparts();
    void marksAreSwitchedOffAndStored();
    void sentenceFormRecomposesEveryWindow_data();
    void sentenceFormRecomposesEveryWindow();
};

void ExplainTest::marksShowWhereTheFormDeparts_data() {
    QTest::addColumn<QString>("verb");
    // One Ranges per line of the window, each range a start and an exclusive end counted from the
    // line's first character, pronoun included. In "je vais" the v is at 3 and the s at 6, giving
    // {3, 7}; "ils vont" gives {4, 8}.
    QTest::addColumn<QList<Ranges>>("marks");
    QTest::addColumn<QString>("description");
    // aller's present is its own in «je vais, tu vas, il va, ils vont»;
    // allons and allez follow parler.
    QTest::newRow("aller") << "aller" << QList<Ranges>{{{3, 7}}, {{3, 6}}, {{3, 5}}, {}, {}, {{4, 8}}}
                           << "vais (markiert: vais); vas (markiert: vas); va (markiert: va); vont (markiert: vont)";
    // Six empty entries, not an empty list: a regular verb still reports one entry per line.
    QTest::newRow("parler") << "parler" << QList<Ranges>(6) << QString();
}

void ExplainTest::marksShowWhereTheFormDeparts() {
    QFETCH(QString, verb);
    MainWindowFixture f;
    QVERIFY(f.form->Action("M_MARKS")->isChecked());
    f.typeVerb(verb);
    const platform::Memo* memo = MemoOf(f, FIpre);
    QTEST(memo->letterMarks(), "marks");
    QTEST(memo->accessibleDescription(), "description");
    // The text itself stays the engine's: copies and screen readers read the forms.
    QCOMPARE(memo->text().section(u'\n', 0, 0), verb == "aller" ? QString("je vais") : QString("je parle"));
}

void ExplainTest::marksAreSwitchedOffAndStored() {
    // The steps below open this name as a file, so the test relies on NativeFormat being
    // file-based, as on Linux.
    const QString conf = QSettings(QSettings::NativeFormat, QSettings::UserScope, "QMX", "Flexin").fileName();
    QByteArray stored;
    {
        MainWindowFixture f;
        f.typeVerb("aller");
        QAction* item = f.form->Action("M_MARKS");
        item->trigger();
        QVERIFY(!item->isChecked());
        // Switched off, the list has no entries at all, unlike the six empty ones of parler with
        // marks on.
        QVERIFY(MemoOf(f, FIpre)->letterMarks().isEmpty());
        QVERIFY(MemoOf(f, FIpre)->accessibleDescription().isEmpty());
        // Off, a new verb computes none either.
        f.typeVerb("parler");
        f.typeVerb("aller");
        QVERIFY(MemoOf(f, FIpre)->letterMarks().isEmpty());
        f.form->Action("M_SAVE_CONF")->trigger();
        // Read before the item is triggered again, so the bytes hold the switched-off state.
        QFile file(conf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        stored = file.readAll();
        // Switching back on must restore the marks of the verb already shown, without typing it
        // again.
        item->trigger();
        QCOMPARE(MemoOf(f, FIpre)->letterMarks().value(0), Ranges({{3, 7}}));
    }
    QVERIFY(stored.contains("ShowMarks=0"));
    // The next start leaves them off.
    MainWindowFixture f(nullptr, [&] {
        // Runs as a callback because the file must be in place before the window reads its
        // settings. The local QFile closes, and so flushes, when the lambda returns.
        QFile file(conf);
        // On failure QVERIFY leaves only the lambda; the test is recorded as failed but its body
        // goes on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    });
    f.typeVerb("aller");
    QVERIFY(!f.form->Action("M_MARKS")->isChecked());
    QVERIFY(MemoOf(f, FIpre)->letterMarks().isEmpty());
}

void ExplainTest::sentenceFormRecomposesEveryWindow_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Ranges>("firstLineMarks");
    const auto lines = [](const char* text) { return QString::fromUtf8(text); };
    QTest::newRow("bejaht") << QStringList{} << FIpasc
                            << lines(
                                   "je suis allé\ntu es allé\nil est allé\nnous sommes allés\nvous êtes allés\nils "
                                   "sont allés")
                            << Ranges{};
    // "ne " puts three characters before the verb, so {3, 7} becomes {6, 10}.
    QTest::newRow("verneint") << QStringList{"M_VERNEINT"} << FIpre
                              << lines(
                                     "je ne vais pas\ntu ne vas pas\nil ne va pas\nnous n'allons pas\nvous "
                                     "n'allez pas\nils ne vont pas")
                              << Ranges{{6, 10}};
    // Covers both spellings of the negation, n' before a vowel and ne elsewhere, along with the
    // inverted pronoun and the feminine participle.
    QTest::newRow("verneinte Frage, weiblich")
        << QStringList{"M_VERNEINTE_FRAGE", "M_WEIBLICH"} << FIpasc
        << lines(
               "ne suis-je pas allée ?\nn'es-tu pas allée ?\nn'est-elle pas allée ?\nne sommes-nous pas allées "
               "?\nn'êtes-vous pas allées ?\nne sont-elles pas allées ?")
        << Ranges{};
    // The imperative has no question: negated only.
    QTest::newRow("Frage, imperative") << QStringList{"M_FRAGE"} << FIMpre << lines("va\nallons\nallez")
                                       << Ranges{{0, 2}};
    // A window with a single line, where the plural shows only in the participle's ending.
    QTest::newRow("Plural") << QStringList{"M_PLURAL"} << FINpas << lines("être allés") << Ranges{};
    // The first line has no third-person pronoun, so its text and marks stay as they are without
    // the option.
    QTest::newRow("il/elle/on") << QStringList{"M_BEIDE"} << FIpre
                                << lines("je vais\ntu vas\nil/elle/on va\nnous allons\nvous allez\nils/elles vont")
                                << Ranges{{3, 7}};
}

void ExplainTest::sentenceFormRecomposesEveryWindow() {
    QFETCH(QStringList, items);
    QFETCH(int, window);
    MainWindowFixture f;
    f.typeVerb("aller");
    // Triggered after the verb is typed, so the text already on show has to be recomposed.
    for (const QString& item : items) f.form->Action(item.toLatin1().constData())->trigger();
    QTEST(MemoOf(f, window)->text(), "text");
    QTEST(MemoOf(f, window)->letterMarks().value(0), "firstLineMarks");
    // The next verb keeps the options; «bejaht» and the items off again give the engine's lines.
    f.typeVerb("parler");
    f.typeVerb("aller");
    QTEST(MemoOf(f, window)->text(), "text");
    f.form->Action("M_BEJAHT")->trigger();
    // These three toggle, so triggering one that is off would switch it on; hence the check first.
    for (const char* option : {"M_WEIBLICH", "M_PLURAL", "M_BEIDE"})
        if (f.form->Action(option)->isChecked()) f.form->Action(option)->trigger();
    // Looks at the first window whichever one the row tested.
    QCOMPARE(MemoOf(f, FIpre)->text().section(u'\n', 0, 0), QString("je vais"));
    // Telling in the "verneint" row, where M_BEJAHT has to uncheck the item triggered earlier.
    QCOMPARE(f.form->Action("M_VERNEINT")->isChecked(), false);
}

// The class is declared in this .cpp, so the moc output has to be included below for its Q_OBJECT
// code to be compiled.
QTEST_MAIN(ExplainTest)
#include "explain_test.moc"
