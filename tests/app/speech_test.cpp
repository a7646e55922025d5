// «Anhören» and the IPA view: what F5 and the popup item hand to the speech
// output (a double that records it, over the real Pronouncer), the reasons
// shown where pronunciation or speech is missing, and the IPA view's lines,
// places and setting.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "fixture.h"
#include "forms/pronunciation.h"
#include "forms/speech_output.h"
#include "platform/controls.h"
#include "platform/text.h"

using namespace flexin;
using namespace flexin::test;

namespace {

constexpr int FIpre = 0, FIimp = 1;

// espeak-ng starts once a process: every window of these tests shares it.
Pronunciation& SharedPronunciation() {
    static Pronunciation pronunciation;
    return pronunciation;
}

class RecordingSpeech : public SpeechOutput {
public:
    explicit RecordingSpeech(std::uint16_t unavailable = 0) : unavailable_(unavailable) {}
    std::uint16_t Unavailable() override { return unavailable_; }
    void Say(const QString& speech) override { said << speech; }
    QStringList said;

private:
    std::uint16_t unavailable_;
};

platform::Memo* MemoOf(const MainWindowFixture& f, int tag) {
    return f.form->tenseWindows().controls[static_cast<std::size_t>(tag)].memo;
}

QList<QRect> PanelPlaces(const MainWindowFixture& f) {
    QList<QRect> places;
    for (const TenseWindowControls& c : f.form->tenseWindows().controls) places << c.panel->geometry();
    return places;
}

// The popup's items show their state as the popup opens.
void OpenPopupOn(MainWindowFixture& f, QWidget* component) {
    f.form->tenseWindowArea().SetPopupComponent(component);
    Q_EMIT Find<QMenu>(*f.form, "KonfigurationsPopup")->aboutToShow();
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f5SaysTheSelectedLinesOrTheWindow_data();
    void f5SaysTheSelectedLinesOrTheWindow();
    void popupItemSaysItsWindow();
    void missingSpeechIsSaidAndNothingElse_data();
    void missingSpeechIsSaidAndNothingElse();
    void ipaViewShowsEachFormsIpaAndComesBack();
    void ipaViewIsStoredWithItsPlaces();
};

void SpeechTest::f5SaysTheSelectedLinesOrTheWindow_data() {
    QTest::addColumn<QString>("verb");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("said");
    QTest::newRow("no selection: the window")
        << "parler" << 0 << 0 << "je parle.\ntu parles.\nil parle.\nnous parlons.\nvous parlez.\nils parlent";
    QTest::newRow("within a line") << "parler" << 12 << 14 << "tu parles";
    // From the end of the first line to the start of the third: those two.
    QTest::newRow("across lines") << "parler" << 7 << 20 << "je parle.\ntu parles.\nil parle";
    QTest::newRow("a line's whole text and its break") << "parler" << 9 << 19 << "tu parles";
    // What is said is the speech text: respelled where espeak-ng misreads.
    QTest::newRow("respelled") << "nommer" << 0 << 0
                               << "je nomme.\ntu nommes.\nil nomme.\nnous nommons.\nvous nommez.\nils nomme";
}

void SpeechTest::f5SaysTheSelectedLinesOrTheWindow() {
    QFETCH(QString, verb);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, said);
    RecordingSpeech speech;
    MainWindowFixture f(nullptr, {}, {}, &SharedPronunciation(), &speech);
    f.typeVerb(verb);
    platform::Memo* memo = MemoOf(f, FIpre);
    memo->setFocus();
    memo->setSelection(from, to);
    QTest::keyClick(memo, Qt::Key_F5);
    QCOMPARE(speech.said, QStringList{said});
}

void SpeechTest::popupItemSaysItsWindow() {
    RecordingSpeech speech;
    MainWindowFixture f(nullptr, {}, {}, &SharedPronunciation(), &speech);
    f.typeVerb("parler");
    OpenPopupOn(f, MemoOf(f, FIimp));
    QAction* item = f.form->Action("SpeakKonjPopup");
    QVERIFY(item->isEnabled());
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F5));
    item->trigger();
    QCOMPARE(speech.said,
             QStringList{"je parlais.\ntu parlais.\nil parlait.\nnous parlions.\nvous parliez.\nils parlaient"});

    // In a tense window F5 speaks rather than choose avoir; outside them it
    // stays avoir's, the item's F5 being shown, not bound.
    QTest::keyClick(f.form.get(), Qt::Key_F8);
    MemoOf(f, FIpre)->setFocus();
    QTest::keyClick(MemoOf(f, FIpre), Qt::Key_F5);
    QCOMPARE(f.form->engine().currentMode(), Mode::Passive);
    QCOMPARE(speech.said.size(), 2);
    QVERIFY(speech.said.last().startsWith(QString::fromUtf8("je suis parlé.\n")));
    QTest::keyClick(f.verbEdit(), Qt::Key_F5);
    QCOMPARE(f.form->engine().currentMode(), Mode::Avoir);
    QCOMPARE(speech.said.size(), 2);
}

void SpeechTest::missingSpeechIsSaidAndNothingElse_data() {
    QTest::addColumn<bool>("pronunciation");
    QTest::addColumn<QByteArray>("library");  // in place of libespeak-ng; empty: the system's
    QTest::addColumn<int>("speechUnavailable");
    QTest::addColumn<int>("speakWhy");  // 0: it speaks
    QTest::addColumn<int>("ipaWhy");
    // First, so that run alone it also shows a failed load leaving espeak-ng's start to the next.
    QTest::newRow("no libespeak-ng") << true << QByteArray("/nonexistent/libespeak-ng.so.1") << 0
                                     << int(kNoFrenchVoiceString) << int(kNoFrenchVoiceString);
    QTest::newRow("no pronunciation") << false << QByteArray() << 0 << int(kNoPronunciationString)
                                      << int(kNoPronunciationString);
    QTest::newRow("no audio output") << true << QByteArray() << int(kNoAudioOutputString) << int(kNoAudioOutputString)
                                     << 0;
}

void SpeechTest::missingSpeechIsSaidAndNothingElse() {
    QFETCH(bool, pronunciation);
    QFETCH(QByteArray, library);
    QFETCH(int, speechUnavailable);
    QFETCH(int, speakWhy);
    QFETCH(int, ipaWhy);
    RecordingSpeech speech(static_cast<std::uint16_t>(speechUnavailable));
    // A pronunciation of its own, which the popup below starts while the
    // library it is to load is not there.
    Pronunciation withoutLibrary;
    if (!library.isEmpty()) qputenv("FLEXIN_ESPEAK_NG", library);
    Pronunciation* used = !pronunciation ? nullptr : library.isEmpty() ? &SharedPronunciation() : &withoutLibrary;
    MainWindowFixture f(nullptr, {}, {}, used, &speech);
    f.typeVerb("parler");
    OpenPopupOn(f, MemoOf(f, FIpre));
    Q_EMIT Find<QMenu>(*f.form, "Konfiguration1")->aboutToShow();
    qunsetenv("FLEXIN_ESPEAK_NG");
    const auto why = [&f](int id) { return platform::ToQt(f.strings.Get(static_cast<std::uint16_t>(id))); };
    QAction* speak = f.form->Action("SpeakKonjPopup");
    QAction* ipa = f.form->Action("M_IPA");
    QCOMPARE(speak->isEnabled(), speakWhy == 0);
    QCOMPARE(ipa->isEnabled(), ipaWhy == 0);
    if (speakWhy) QCOMPARE(speak->statusTip(), why(speakWhy));
    if (ipaWhy) QCOMPARE(ipa->statusTip(), why(ipaWhy));

    MemoOf(f, FIpre)->setFocus();
    QTest::keyClick(MemoOf(f, FIpre), Qt::Key_F5);
    QVERIFY(speech.said.isEmpty());
    QCOMPARE(f.panelText(0), why(speakWhy));
}

void SpeechTest::ipaViewShowsEachFormsIpaAndComesBack() {
    MainWindowFixture f(nullptr, {}, {}, &SharedPronunciation());
    f.typeVerb("parler");
    const QList<QRect> plain = PanelPlaces(f);
    QAction* ipa = f.form->Action("M_IPA");
    ipa->trigger();
    QVERIFY(ipa->isChecked());
    QCOMPARE(MemoOf(f, FIpre)->lineNotes(),
             QStringList({"ʒə paʁl", "ty paʁl", "il paʁl", "nu paʁlɔ̃", "vu paʁle", "il paʁl"}));
    QVERIFY(MemoOf(f, FIpre)->text().startsWith("je parle\ntu parles\n"));  // the forms alone, for copying
    // A click finds the line under it, each line now two high: the third's start.
    const int pitch = 2 * QFontMetrics(MemoOf(f, FIpre)->font()).height();
    QTest::mouseClick(MemoOf(f, FIpre), Qt::LeftButton, {}, QPoint(1, 2 + 2 * pitch + pitch / 4));
    QCOMPARE(MemoOf(f, FIpre)->selectionStart(), QString("je parle\ntu parles\n").size());
    // The next verb brings its own.
    f.typeVerb("aimer");
    QCOMPARE(MemoOf(f, FIpre)->lineNotes().first(), "ʒɛm");

    const QList<QRect> spread = PanelPlaces(f);
    for (qsizetype i = 0; i < spread.size(); ++i) {
        // Each line has its IPA line under it.
        QCOMPARE(spread[i].height() - plain[i].height(),
                 kTenseWindows[static_cast<std::size_t>(i)].lines * f.form->lineHeight());
        for (qsizetype j = i + 1; j < spread.size(); ++j)
            QVERIFY2(!spread[i].intersects(spread[j]), qPrintable(QStringLiteral("%1 covers %2").arg(i).arg(j)));
    }
    ipa->trigger();
    QVERIFY(!ipa->isChecked());
    QVERIFY(MemoOf(f, FIpre)->lineNotes().isEmpty());
    QCOMPARE(PanelPlaces(f), plain);
}

void SpeechTest::ipaViewIsStoredWithItsPlaces() {
    QList<QRect> spread;
    QByteArray stored;
    const QString conf = QSettings(QSettings::NativeFormat, QSettings::UserScope, "QMX", "Flexin").fileName();
    {
        MainWindowFixture f(nullptr, {}, {}, &SharedPronunciation());
        f.typeVerb("parler");
        f.form->Action("M_IPA")->trigger();
        spread = PanelPlaces(f);
        f.form->Action("M_SAVE_CONF")->trigger();
        QFile file(conf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        stored = file.readAll();
        // Loaded again after leaving it: the view with its lines and places.
        f.form->Action("M_IPA")->trigger();
        f.form->Action("M_LOAD_CONF")->trigger();
        QVERIFY(!MemoOf(f, FIpre)->lineNotes().isEmpty());
        QCOMPARE(PanelPlaces(f), spread);
    }
    QVERIFY(stored.contains("ShowIPA=1"));
    // The next start shows the IPA, its windows where they were, not spread twice.
    MainWindowFixture f(
        nullptr,
        [&] {
            QFile file(conf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        },
        {}, &SharedPronunciation());
    f.typeVerb("parler");
    QVERIFY(!MemoOf(f, FIpre)->lineNotes().isEmpty());
    QCOMPARE(PanelPlaces(f), spread);
}

QTEST_MAIN(SpeechTest)
#include "speech_test.moc"
