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
#include "platform/colordialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace flexin {

class WindowColoursDialog : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TFarben")
public:
    WindowColoursDialog(TenseWindowTable& windows, std::array<platform::TColor, 16>& customColours,
            const ProgressStep& progress, QWidget* parent = nullptr);

    // -1 selects no window.
    void PrepareWindowSelection(int index);
    void ListClick();
    void ColorClick(QPushButton* button);
    void CancelClick();

    int windowCount() const { return windowCount_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* WindowList = nullptr;
    QPushButton* TitleBackground = nullptr;
    QPushButton* TitleText = nullptr;
    QPushButton* WindowBackground = nullptr;
    QPushButton* WindowText = nullptr;
    QPushButton* Ok = nullptr;
    QPushButton* Cancel = nullptr;
    platform::ColorDialog ColorDialog1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FarbenShow();

    TenseWindowTable& windows_;
    std::array<platform::TColor, 16>& customColours_;
    int windowCount_ = 0;
    std::vector<TenseWindowColours> colourBackup_;
};

}  // namespace flexin
