// «Anhören» and the IPA view of the tense windows. F5 in a tense window (it
// stays avoir's everywhere else) and the windows' popup item speak the
// lines the selection touches, or the whole window without one; the
// Konfiguration menu's check item shows each form's IPA under it. Each is
// disabled, its hint saying why, where pronunciation or speech is missing.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "lexicon/resource_strings.h"

class QAction;
class QMenu;

namespace flexin {

class Engine;
class Pronunciation;
class SpeechOutput;
class TenseWindowArea;

class SpeechController : public QObject {
    Q_OBJECT
public:
    // Either of `pronunciation` and `speech` may be nullptr: none.
    SpeechController(TenseWindowArea& area, const Engine& engine, const StringTable& strings,
                     Pronunciation* pronunciation, SpeechOutput* speech, QObject* parent);

    // The items, built with the main window's menus; their state is checked
    // whenever the menu they are in opens.
    void BindItems(QAction* speakItem, QMenu* popup, QAction* ipaItem, QMenu* ipaMenu);
    // F5 in every tense window; after they are built.
    void BindWindows();
    // Whether the IPA can be shown; starts espeak-ng the first time.
    bool IpaAvailable();
    // The items' enabled states and, when disabled, tips saying why; each
    // time their menu opens, so also after a language module put its tips back.
    void ShowAvailability();

    // Speaks window `index`: the lines its selection touches, or all.
    void Speak(int index);
    void OnSpeakItem();
    void OnIpaItem(bool checked);

Q_SIGNALS:
    // Panel 0 of the status bar: why nothing was said.
    void statusHint(const QString& text);
    // The IPA view changed: the windows need their texts again.
    void ipaToggled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::uint16_t SpeechUnavailable();
    std::uint16_t IpaUnavailable();
    QString Text(std::uint16_t id) const;

    TenseWindowArea& area_;
    const Engine& engine_;
    const StringTable& strings_;
    Pronunciation* pronunciation_;
    SpeechOutput* speech_;
    QAction* speakItem_ = nullptr;
    QAction* ipaItem_ = nullptr;
};

}  // namespace flexin
