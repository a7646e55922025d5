// The main window: tool bars with the menus, verb field and translation,
// the verb list, the 22 tense windows and the status bar. The core computes
// what is shown; this form binds the widgets and forwards their events.
#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "config/configuration.h"
#include "engine/engine.h"
#include "forms/editor_host.h"
#include "forms/start_screen.h"
#include "forms/tense_window_table.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"
#include "lookup/verb_list_view.h"
#include "platform/colors.h"

class QAction;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollArea;
class QTimer;
class QToolButton;

namespace flexin {

namespace platform {
class ControlBar;
class HintWindow;
class HintHandler;
class StatusBar;
class ToolBar;
class VerbListBox;
}  // namespace platform

class WindowColoursDialog;

namespace config {
class HelpSystem;
class ResourceModules;
}  // namespace config
class LogicalSelectionDialog;
class VerbAttributesDialog;
class RuleEditorDialog;

class MainWindow : public QMainWindow, public EditorHost {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TMainForm")
public:
    MainWindow(const StringTable& strings, ProgressStep progress, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The colour dialog is created after the main window.
    void SetColourDialog(WindowColoursDialog* farben) { farben_ = farben; }
    // The active language module and the help, set once start-up made them.
    void SetResources(config::ResourceModules* modules, config::HelpSystem* help) {
        modules_ = modules;
        help_ = help;
    }
    // So are the editors and the logical selection.
    void SetEditorDialogs(LogicalSelectionDialog* logSelection, VerbAttributesDialog* attribute, RuleEditorDialog* konjDefinition) {
        logSelection_ = logSelection;
        attribute_ = attribute;
        konjDefinition_ = konjDefinition;
    }

    // --- fields the layout and the configuration share ---
    std::int32_t rememberedTop = 0, rememberedLeft = 0, rememberedWidth = 0, rememberedHeight = 0;
    std::int32_t rememberedState = 0;
    std::int32_t lastHintIndex = -1;
    std::uint8_t hintTicks = 0;
    std::array<platform::TColor, 16> customColours{};
    SelectionMasks selectionMasks;

    int charWidth() const { return charWidth_; }
    int lineHeight() const { return lineHeight_; }
    const std::array<int, 6>& letterColumns() const { return letterColumns_; }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

    const Lexicon& lexicon() const { return lexicon_; }
    Engine& engine() { return engine_; }
    VerbListView& verbListView() { return view_; }
    TenseWindowTable& tenseWindows() { return tenseWindows_; }

    // --- the operations other forms and the configuration call ---
    void ArrangeMainWindow();
    void SizeTenseWindows();
    void SizeToolBar(platform::ToolBar* bar, int h);
    void MaskEditChange();
    void ShowVerb();
    virtual void ShowInfoHint(const QPoint& screenPos, const QString& text);
    virtual void HideInfoHint();
    // Applies the font to the window and the tense windows, then moves
    // windows whose top-left corner a neighbour now covers.
    void ApplyFont(const QFont& font);

    // --- handlers, named after their controls ---
    void FormShow();
    void M_ENDEClick();
    void M_AVINDClick();
    void M_ETINDClick();
    void M_REINDClick();
    void M_PAINDClick();
    void VerbEditChange();
    void AuswahlWindowClick();
    void AuswahlWindowMouseMove(const QPoint& viewportPos);
    void StatusBarMouseMove(const QPoint& pos);
    void StatusBarResize();
    void MainTimer();
    void IMouseDown(QObject* sender, Qt::MouseButton button, const QPoint& globalPos);
    void LabelMouseDown(QObject* sender, Qt::MouseButton button, const QPoint& globalPos);
    void ResizeKonjPopupClick();
    void KonfigurationsPopupPopup();
    void CopyKonjPopupClick();
    void SelectAllKonjPopupClick();
    void SetColorClick();
    void ColorConfKonjPopupClick();
    void M_FONTClick();
    void LoadConfiguration();
    void ConfSave();
    void ConfLoad();
    void M_FRANZOESISCHClick();
    void M_HELPCONTENTSClick();
    void M_HELPUSINGClick();
    void M_INFOClick();
    // F1: the help at the context of `component`, the contents without one.
    void ShowHelpFor(const QObject* component);
    void ReloadForms();
    void UndoClick();
    void CutClick();
    void CopyClick();
    void PasteClick();
    void ClearClick();
    void SelectAllPopupClick();
    void M_Auswahl();
    void M_TRANSLATEClick();
    void AddTransPopupClick();
    void TransExit();
    void TranslationPopupPopup();
    void AttributesPopupDeleteClick();
    void AddVerbPopupClick();
    void AuswahlWindowDblClick();
    void M_ATTRIBUTESClick();
    void M_KONJUGATIONClick();
    void AttributesPopupKonjClick();
    void VerbPopupKonjClick();
    void VerbPopupDeleteClick();
    void M_SAVE_VERBClick();
    // Saves the verb list; false (after telling the user) when it failed.
    bool SaveVerbList();

    // --- what the editors ask of the main window ---
    void LexiconModified() override;
    void ShowEntry(const std::string& verb, const std::optional<std::string>& translation) override;
    void ShowStatusHint(const QString& text) override;

    // Sets the component a popup menu was last opened on.
    void SetPopupComponent(QWidget* component) { popupComponent_ = component; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateComponents();
    config::Configuration CurrentConfiguration(const config::MainWindowBounds& bounds) const;
    void CreateMenus();
    void CreateToolBars();
    void CreateTenseWindows();
    void CreatePopups();
    void FormCreate();
    void BindTenseWindows();
    void MeasureText();
    void ComputeLetterColumns();
    void SizeListAndVerbField();
    void PlaceTranslation();
    void SizeStatusBar();
    void UpdateScrollRange();
    void FillVerbList();
    void SetMode(Mode mode);
    // Puts the engine's display state on the widgets.
    void ApplyEngineState();
    // The list box after the shown list changed: entries, selection.
    void ShowListSelection(int index);
    const Wortarray::Item* SelectedItem() const;
    int TenseWindowIndex(const QObject* component) const;
    void EndResizeMode(platform::Panel* panel);
    QString Text(std::uint16_t id) const;
    // Translation editing: the field's state and colour follow M_TRANSLATE.
    void SetTranslationEditing(bool on);
    // The rule-table entry that conjugates the shown verb, 0 when none does.
    int ShownRuleIndex() const;

    const StringTable& strings_;
    ProgressStep progress_;
    std::filesystem::path dataDirectory_;
    Lexicon lexicon_;
    Engine engine_;
    VerbListView view_;
    TenseWindowTable tenseWindows_;
    WindowColoursDialog* farben_ = nullptr;
    config::ResourceModules* modules_ = nullptr;
    config::HelpSystem* help_ = nullptr;
    LogicalSelectionDialog* logSelection_ = nullptr;
    VerbAttributesDialog* attribute_ = nullptr;
    RuleEditorDialog* konjDefinition_ = nullptr;

    int charWidth_ = 0;
    int lineHeight_ = 0;
    std::array<int, 6> letterColumns_{};
    QString attributeLetters_;
    int statusPanelsWidth_ = 0;
    std::array<QString, 11> statusHintTexts_;
    bool suppressVerbSearch_ = false;
    std::uint64_t shownWindowsVersion_ = 0;
    QWidget* popupComponent_ = nullptr;

public:
    // Components, by their names.
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* Panel3 = nullptr;
    QWidget* Panel4 = nullptr;
    platform::ControlBar* ControlBar1 = nullptr;
    platform::ToolBar* ToolBar1 = nullptr;
    platform::ToolBar* ToolBar2 = nullptr;
    platform::ToolBar* ToolBar3 = nullptr;
    platform::ToolBar* ToolBar4 = nullptr;
    platform::ToolBar* ToolBar5 = nullptr;
    QToolButton* Button1 = nullptr;
    QToolButton* Button2 = nullptr;
    QToolButton* Button3 = nullptr;
    QToolButton* Button4 = nullptr;
    QToolButton* B_AVIND = nullptr;
    QToolButton* B_ETIND = nullptr;
    QToolButton* B_REIND = nullptr;
    QToolButton* B_PAIND = nullptr;
    QToolButton* ToolButton1 = nullptr;  // "Inhalt"
    QLabel* MaskLabel = nullptr;
    QLineEdit* MaskEdit = nullptr;
    QLabel* RekonText = nullptr;
    QLineEdit* RekonEdit = nullptr;
    QLineEdit* VerbEdit = nullptr;
    QLineEdit* Translation = nullptr;
    platform::VerbListBox* AuswahlWindow = nullptr;
    QScrollArea* KonjugationsBox = nullptr;
    QWidget* KonjugationsArea = nullptr;
    platform::StatusBar* StatusBar = nullptr;
    QMenu* Flexin1 = nullptr;
    QMenu* Konjugation1 = nullptr;
    QMenu* Konfiguration1 = nullptr;
    QMenu* Hilfe1 = nullptr;
    QMenu* KonfigurationsPopup = nullptr;
    QMenu* TranslationPopup = nullptr;
    QMenu* VerbPopup = nullptr;
    QMenu* AttributesPopup = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    QTimer* Timer1 = nullptr;
    platform::HintWindow* hintWindow = nullptr;

    QAction* Action(const char* name) const;
    QAction* M_AVIND = nullptr;
    QAction* M_ETIND = nullptr;
    QAction* M_REIND = nullptr;
    QAction* M_PAIND = nullptr;
    QAction* CopyKonjPopup = nullptr;
    QAction* SelectAllKonjPopup = nullptr;
    QAction* M_TRANSLATE = nullptr;
    QAction* M_SAVE_VERB = nullptr;
    QAction* TranslateTransPopup = nullptr;

private:
    platform::HintHandler* hintHandler_ = nullptr;
};

}  // namespace flexin
