// The main window's 22 tense windows in their scrolled area: built, sized
// by the font, placed from the table and put back into it when the user
// moves or resizes one, showing the engine's texts with the looked-up forms
// marked, and the commands of their popup (resize, copy, select all).
#pragma once

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sentence_forms.h"
#include "forms/tense_window_table.h"
#include "lexicon/resource_strings.h"

class QFont;
class QMenu;
class QScrollArea;

namespace flexin {

class Engine;
class Pronunciation;

class TenseWindowArea : public QObject {
    Q_OBJECT
public:
    // The scroll area goes into `parent`, a part of the main window whose
    // translation context its texts keep.
    TenseWindowArea(QWidget* parent, const StringTable& strings);
    // The windows themselves, after the main window's other widgets: the
    // order of building is the order of the Tab key.
    void CreateWindows();

    // The scroll area, for the main window's layout.
    QWidget* widget() const;
    TenseWindowTable& table() { return table_; }
    const TenseWindowTable& table() const { return table_; }

    // The popup of the tense windows, built with the main window's menus:
    // opened on any window, its commands act on that one.
    void BindPopup(QMenu* popup);
    // The window the popup was last opened on, -1 for none.
    int popupWindow() const;
    void SetPopupComponent(QWidget* component) { popupComponent_ = component; }

    // Sizes the windows and places them: the places of the last arrangement
    // by the user or the settings, scaled with the sizes, clear of each other.
    void Arrange(int charWidth, int lineHeight, int verbColumns);
    // Takes the stored places, those of the view they were stored with, and
    // puts the windows there.
    void SetLayout(const config::TenseWindowPlaces& layout, bool ipaShown);

    // Where the IPA comes from; nullptr: none.
    void SetPronunciation(Pronunciation* pronunciation) { pronunciation_ = pronunciation; }
    // Each form's IPA under it: the windows grow to twice their lines and
    // their places spread with them. The texts follow at the next ShowTexts.
    void ShowIpa(bool shown);
    bool ipaShown() const { return ipaShown_; }
    // The letters where a form departs from its group's regular pattern,
    // bold and underlined, and named in each window's accessible
    // description. The texts follow at the next ShowTexts.
    void ShowMarks(bool shown);
    bool marksShown() const { return marksShown_; }
    // The sentence form and subject the windows show, recomposed from the
    // engine's lines; the defaults show those as they are. The windows widen
    // for the longer lines.
    void SetShownOptions(const ShownOptions& options);
    const ShownOptions& shownOptions() const { return shownOptions_; }
    // Puts every window at its place in the table with its colours; a
    // window in resize mode leaves it.
    void PlaceWindows();
    // The font onto the windows, sized by its metrics; the arrangement
    // scales with them.
    void ApplyFont(const QFont& font, int charWidth, int lineHeight, int verbColumns);
    void SetVisible(bool visible);
    // What the scroll area needs to show every window.
    QSize NeededSize() const;

    // The engine's texts, when they changed since last shown.
    void ShowTexts(const Engine& engine);
    // A window's text (CR LF between lines, as the engine composes it) as its
    // lines, the memo's line for line.
    static std::vector<std::string_view> WindowLines(std::string_view text);
    // Marks the lines whose form is `word` (none when empty) and names them,
    // each as "title, person".
    QStringList MarkForms(const Engine& engine, const std::string& word);

    // --- commands of the popup and the windows' mouse ---
    void OnResizeTenseWindow();
    void OnCopyTenseWindow();
    void OnSelectAllTenseWindow();
    void OnTenseWindowMenuShown();
    void OnTenseWindowPressed(QObject* sender, Qt::MouseButton button, const QPoint& globalPos);
    void OnTenseTitlePressed(QObject* sender, Qt::MouseButton button, const QPoint& globalPos);

Q_SIGNALS:
    // Panel 0 of the status bar: the resize prompt, or empty when it went.
    void statusHint(const QString& text);
    // The scroll area moved or changed its size.
    void moved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Sizes every window for its lines and its forms of the longest verb;
    // one the user sized keeps its size.
    void SizeWindows(int charWidth, int lineHeight, int verbColumns);
    // Moves windows clear of neighbours that grew over them.
    void ClearOverlaps();
    // Every window at its place and size in the table.
    void PlaceFromTable();
    void UpdateScrollRange();
    // Takes a window's place and size, as the user left them, into the table.
    void StoreWindowPlace(int index);
    void EndResizeMode(platform::Panel* panel);
    // The memo of the window the popup was opened on, nullptr for none.
    platform::Memo* PopupMemo() const;
    QString Text(std::uint16_t id) const;
    // The marked letters of window `index` onto its memo, or none.
    void ShowMarksOf(const Engine& engine, const std::vector<RecomposedLine>& lines, platform::Memo& memo) const;

    const StringTable& strings_;
    TenseWindowTable table_;
    // The places and sizes the user or the settings left: what the windows
    // scale from when the font changes.
    config::TenseWindowPlaces arranged_{};
    // The places of the last arrangement, before a view with wider lines
    // pushed windows aside: what a change of the view places from.
    config::TenseWindowPlaces unpushed_{};
    // The engine's texts shown; none after the view changed.
    std::optional<std::uint64_t> shownVersion_;
    Pronunciation* pronunciation_ = nullptr;
    bool ipaShown_ = false;
    bool marksShown_ = true;
    ShownOptions shownOptions_;
    // The metrics the windows were last sized by.
    int charWidth_ = 0, lineHeight_ = 0, verbColumns_ = 0;
    QWidget* popupComponent_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* area_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* copyItem_ = nullptr;
    QAction* selectAllItem_ = nullptr;
};

}  // namespace flexin
