// The main window's 22 tense windows in their scrolled area: built, sized
// by the font, placed from the table and put back into it when the user
// moves or resizes one, showing the engine's texts with the looked-up forms
// marked, and the commands of their popup (resize, copy, select all).
#pragma once

#include <QObject>
#include <QStringList>
#include <string>

#include "forms/tense_window_table.h"
#include "lexicon/resource_strings.h"

class QFont;
class QMenu;
class QScrollArea;

namespace flexin {

class Engine;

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

    // Sizes every window for its lines and its forms of the longest verb.
    void SizeWindows(int charWidth, int lineHeight, int verbColumns);
    // Moves windows clear of neighbours that grew over them.
    void ClearOverlaps();
    // Takes the stored places and puts the windows there.
    void SetLayout(const config::TenseWindowPlaces& layout);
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
    // Every window at its place and size in the table.
    void PlaceFromTable();
    void UpdateScrollRange();
    // Takes a window's place and size, as the user left them, into the table.
    void StoreWindowPlace(int index);
    void EndResizeMode(platform::Panel* panel);
    // The memo of the window the popup was opened on, nullptr for none.
    platform::Memo* PopupMemo() const;
    QString Text(std::uint16_t id) const;

    const StringTable& strings_;
    TenseWindowTable table_;
    std::uint64_t shownVersion_ = 0;
    QWidget* popupComponent_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* area_ = nullptr;
    QMenu* popup_ = nullptr;
    QAction* copyItem_ = nullptr;
    QAction* selectAllItem_ = nullptr;
};

}  // namespace flexin
