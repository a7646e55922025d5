#include "forms/speech_controller.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStringList>

#include "engine/engine.h"
#include "forms/pronunciation.h"
#include "forms/speech_output.h"
#include "forms/tense_window_area.h"
#include "platform/components.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "platform/text.h"

namespace flexin {

namespace {

bool IsSpeakKey(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F5 && key->modifiers() == Qt::NoModifier;
}

}  // namespace

SpeechController::SpeechController(TenseWindowArea& area, const Engine& engine, const StringTable& strings,
                                   Pronunciation* pronunciation, SpeechOutput* speech, QObject* parent)
    : QObject(parent),
      area_(area),
      engine_(engine),
      strings_(strings),
      pronunciation_(pronunciation),
      speech_(speech) {}

QString SpeechController::Text(std::uint16_t id) const { return platform::ToQt(strings_.Get(id)); }

void SpeechController::BindItems(QAction* speakItem, QMenu* popup, QAction* ipaItem, QMenu* ipaMenu) {
    speakItem_ = speakItem;
    ipaItem_ = ipaItem;
    ipaItem_->setCheckable(true);
    // F5 shows in the popup, but the windows take the key themselves (it
    // stays avoir's elsewhere): the item's shortcut is the popup's alone,
    // active in no window.
    speakItem_->setShortcut(QKeySequence(Qt::Key_F5));
    speakItem_->setShortcutContext(Qt::WidgetShortcut);
    for (QObject* owner : speakItem_->associatedObjects())
        if (auto* widget = qobject_cast<QWidget*>(owner); widget && widget != popup) widget->removeAction(speakItem_);
    connect(speakItem_, &QAction::triggered, this, &SpeechController::OnSpeakItem);
    connect(ipaItem_, &QAction::triggered, this, &SpeechController::OnIpaItem);
    // A disabled item gets no status text, only its tool tip: shown, it says why.
    popup->setToolTipsVisible(true);
    ipaMenu->setToolTipsVisible(true);
    connect(popup, &QMenu::aboutToShow, this, &SpeechController::ShowAvailability);
    connect(ipaMenu, &QMenu::aboutToShow, this, &SpeechController::ShowAvailability);
}

void SpeechController::BindWindows() {
    for (const TenseWindowControls& c : area_.table().controls)
        if (c.memo) c.memo->installEventFilter(this);
}

std::uint16_t SpeechController::SpeechUnavailable() {
    // What is said is the Pronouncer's speech text.
    if (const std::uint16_t why = IpaUnavailable()) return why;
    return speech_ ? speech_->Unavailable() : std::uint16_t{kNoPronunciationString};
}

std::uint16_t SpeechController::IpaUnavailable() {
    return pronunciation_ ? pronunciation_->Unavailable() : std::uint16_t{kNoPronunciationString};
}

bool SpeechController::IpaAvailable() { return IpaUnavailable() == 0; }

void SpeechController::ShowAvailability() {
    // The reason goes into the tips only: the hint itself stays the design
    // text the language modules translate, and comes back once enabled.
    const auto show = [this](QAction* item, std::uint16_t why) {
        item->setEnabled(!why);
        const QString hint = why ? Text(why) : platform::Hint(item);
        item->setToolTip(platform::ShortHint(hint));
        item->setStatusTip(platform::LongHint(hint));
    };
    show(speakItem_, SpeechUnavailable());
    show(ipaItem_, IpaUnavailable());
    ipaItem_->setChecked(area_.ipaShown());
}

void SpeechController::Speak(int index) {
    if (index < 0 || index >= kTenseWindowCount) return;
    if (const std::uint16_t why = SpeechUnavailable()) {
        Q_EMIT statusHint(Text(why));
        platform::Beep();
        return;
    }
    const platform::Memo* memo = area_.table().controls[static_cast<std::size_t>(index)].memo;
    const std::vector<std::string_view> lines = TenseWindowArea::WindowLines(engine_.window(index).text);
    // The memo shows the engine's lines one for one: a selection's offsets
    // give the lines it touches.
    qsizetype first = 0, last = static_cast<qsizetype>(lines.size()) - 1;
    if (memo && memo->hasSelection()) {
        const QString& shown = memo->text();
        first = shown.left(memo->selectionStart()).count(u'\n');
        last = shown.left(memo->selectionEnd() - 1).count(u'\n');
    }
    QStringList said;
    for (qsizetype i = first; i <= last && i < static_cast<qsizetype>(lines.size()); ++i)
        if (QString speech = pronunciation_->Pronounce(lines[static_cast<std::size_t>(i)]).speech; !speech.isEmpty())
            said << speech;
    if (said.isEmpty()) {
        platform::Beep();
        return;
    }
    // Each line a sentence: espeak-ng takes a period before a lowercase word
    // for an abbreviation's and goes on without a pause; after a line break
    // it pauses for half a second, twice as long as between alternatives.
    speech_->Say(said.join(QLatin1String(".\n")));
}

void SpeechController::OnSpeakItem() { Speak(area_.popupWindow()); }

void SpeechController::OnIpaItem(bool checked) {
    area_.ShowIpa(checked && IpaAvailable());
    ipaItem_->setChecked(area_.ipaShown());
    Q_EMIT ipaToggled();
}

bool SpeechController::eventFilter(QObject* watched, QEvent* event) {
    // Taken before the shortcuts see it: F5 stays avoir's outside the windows.
    if (event->type() == QEvent::ShortcutOverride && IsSpeakKey(event)) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && IsSpeakKey(event)) {
        Speak(platform::Tag(watched));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace flexin
