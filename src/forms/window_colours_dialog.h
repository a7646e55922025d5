// The colour dialog of the tense windows: pick windows in the list, then a
// colour for their title or window background or text. Colours apply at
// once; "Abbrechen" puts back those of the moment the dialog was prepared.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "engine/tense_windows.h"
#include "forms/start_screen.h"
#include "forms/tense_window_table.h"
#include "platform/colour_dialog.h"

class QListWidget;
class QPushButton;

namespace flexin {

class WindowColoursDialog : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TFarben")
public:
    WindowColoursDialog(TenseWindowTable& windows, std::array<platform::TColour, 16>& customColours,
                        QWidget* parent = nullptr);

    // -1 selects no window.
    void PrepareWindowSelection(int index);
    // The colour buttons follow whether any window is selected.
    void OnWindowsSelected();
    // Lets the user pick the colour `button` stands for, for every selected window.
    void OnChooseColour(QPushButton* button);
    // Puts back the colours of the moment the dialog was prepared.
    void OnCancel();

    int windowCount() const { return windowCount_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TenseWindowTable& windows_;
    std::array<platform::TColour, 16>& customColours_;
    int windowCount_ = 0;
    std::vector<config::TenseWindowColours> colourBackup_;

    QListWidget* windowList_ = nullptr;
    std::array<QPushButton*, 4> colourButtons_{};  // title background and text, window background and text
    platform::ColourDialog colourChooser_;
};

}  // namespace flexin
