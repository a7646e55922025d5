// The main window: tool bars with the menus, verb field and translation,
// the verb list, the 22 tense windows and the status bar. The core (one
// Session) computes what is shown; this form builds the parts, wires them
// together and puts the engine's state on them. The parts:
// VerbFieldController (typing, the filters, key forwarding, translation
// editing) and TenseWindowArea (the tense windows, their places and popup).
// Its files: main_window.cpp (construction, the verb shown, hints),
// main_window_menus.cpp (menus, popups, the commands without an editor),
// main_window_layout.cpp (sizes, places, fonts), main_window_settings.cpp
// (configuration, language, help), main_window_editing.cpp (verbs, the
// editors), main_window_data.cpp (the data folder, saving) and
// main_window_export.cpp (the conjugation out).
#pragma once

#include <QFont>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "engine/engine.h"
#include "engine/sheet.h"
#include "forms/deferred_file_dialog.h"
#include "forms/editor_host.h"
#include "forms/hint_controller.h"
#include "forms/start_screen.h"
#include "forms/tense_window_area.h"
#include "forms/verb_field_controller.h"
#include "lexicon/file_identity.h"
#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"
#include "lookup/typed_verb.h"
#include "lookup/verb_list_view.h"
#include "platform/colours.h"
#include "session/session.h"

class QAction;
class QLabel;
class QLockFile;
class QMenu;
class QToolButton;

namespace flexin {

namespace platform {
class ControlBar;
class HintHandler;
class StatusBar;
class ToolBar;
class VerbListBox;
}  // namespace platform

namespace config {
class HelpSystem;
class ResourceModules;
}  // namespace config
class DrillDialog;
class HelpWindow;
class LogicalSelectionDialog;
class RuleEditorDialog;
class SheetDialog;
struct SheetRequest;
class VerbAttributesDialog;
class WindowColoursDialog;
class LoadFeedback;
class Pronunciation;
class SpeechController;
class SpeechOutput;
struct SaveResult;

class MainWindow : public QMainWindow, public EditorHost, private VerbEditObserver {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TMainForm")
public:
    // `pronunciation` and `speech` (the program's one each, or nullptr for
    // none) give the IPA view and «Anhören».
    MainWindow(const StringTable& strings, ProgressStep progress, Pronunciation* pronunciation = nullptr,
               SpeechOutput* speech = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Gives a dialog of the main window's, built by its owner when first
    // asked for; nullptr or an empty source: none.
    template <class Dialog>
    using DialogSource = std::function<Dialog*()>;

    void SetColourDialog(DialogSource<WindowColoursDialog> dialog) { windowColours_ = std::move(dialog); }
    void SetSheetDialog(DialogSource<SheetDialog> dialog) { sheetDialog_ = std::move(dialog); }
    void SetHelpWindow(DialogSource<HelpWindow> window) { helpWindow_ = std::move(window); }
    // The active language module and the help, set once start-up made them.
    void SetResources(config::ResourceModules* modules, config::HelpSystem* help) {
        modules_ = modules;
        help_ = help;
    }
    void SetEditorDialogs(DialogSource<LogicalSelectionDialog> logicalSelection,
                          DialogSource<VerbAttributesDialog> verbAttributes,
                          DialogSource<RuleEditorDialog> ruleEditor) {
        logicalSelection_ = std::move(logicalSelection);
        verbAttributes_ = std::move(verbAttributes);
        ruleEditor_ = std::move(ruleEditor);
    }

    // «Verbabfrage», built when first opened, and the learner's progress
    // file it keeps, which follows the verbs renamed and deleted here
    // whether or not the dialog was ever built.
    void SetDrillDialog(DialogSource<DrillDialog> drill, std::filesystem::path progressFile) {
        drill_ = std::move(drill);
        progressFile_ = std::move(progressFile);
    }

    int charWidth() const { return charWidth_; }
    int lineHeight() const { return lineHeight_; }
    const std::array<int, 6>& letterColumns() const { return letterColumns_; }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
    // The bounds the window takes when it is shown: at start-up and after
    // loading the configuration.
    const config::MainWindowBounds& rememberedBounds() const { return remembered_; }
    // The colour dialog's custom colours, saved with the configuration.
    std::array<platform::TColour, 16>& customColours() { return customColours_; }

    const Lexicon& lexicon() const { return session_.lexicon(); }
    const Engine& engine() const { return session_.engine(); }
    const VerbListView& verbListView() const { return session_.view(); }
    TenseWindowTable& tenseWindows() { return tenseWindowArea_->table(); }
    TenseWindowArea& tenseWindowArea() { return *tenseWindowArea_; }
    VerbFieldController& verbField() { return *verbField_; }
    HintController& hints() { return hints_; }
    // The dialogs for opening and saving the verb list, built on first use.
    QFileDialog& openDialog() { return openDialog_.dialog(); }
    QFileDialog& saveDialog() { return saveDialog_.dialog(); }
    // A command of the menus or popups, by its name.
    QAction* Action(const char* name) const;

    // --- operations the start-up and the other forms call ---
    void ArrangeMainWindow();
    void ShowVerb();
    // Applies the font to the window and the tense windows, sizes them and
    // the tool bars from its metrics and scales the arrangement with them.
    void ApplyFont(const QFont& font);
    void LoadConfiguration();
    // F1: the help at the context of `component`, the contents without one.
    void ShowHelpFor(const QObject* component);
    // Puts the texts of the active module on every form and lays the main
    // window out again, out of sight.
    void ReloadForms();
    // Saves the verb list; false (after telling the user) when it failed.
    bool SaveVerbList();
    // The user chose to quit rather than share the verb list with another
    // window of the program.
    bool quitRequested() const { return quitRequested_; }
    // The conjugation shown written to `path`; false after telling the user
    // when the file cannot be written.
    bool ExportHtmlTo(const QString& path);
    bool ExportPdfTo(const QString& path);
    // A worksheet of several verbs written to `path` (PDF, else HTML); false
    // after telling the user when the file cannot be written. Verbs no rule
    // conjugates are left out and named.
    bool ExportSheetTo(const QString& path, bool pdf, const SheetRequest& request);
    // Sets the component a popup menu was last opened on.
    void SetPopupComponent(QWidget* component) { popupComponent_ = component; }

    // --- commands, bound to menu items, buttons and the widgets' events ---
    void OnQuit();
    void OnModeCommand(Mode mode);
    void OnVerbListHover(const QPoint& viewportPos);
    void OnStatusBarHover(const QPoint& pos);
    void OnStatusBarResized();
    void OnConfigureColours();
    void OnConfigureTenseWindowColours();
    void OnChooseFont();
    void OnLetterMarks();
    void OnShownOptions();
    void OnSaveConfiguration();
    void OnLoadConfiguration();
    void OnLanguageChosen();
    void OnHelpContents();
    void OnHelpOnHelp();
    void OnAbout();
    // The edit items of the popups act on the component they were opened on.
    void OnUndo();
    void OnCut();
    void OnCopy();
    void OnPaste();
    void OnClear();
    void OnSelectAll();
    void OnLogicalSelection();
    // «Alle Verben»: clears the mask, the conjugated word, the selection and the model filter.
    void OnAllVerbs();
    // «Gleich konjugierte Verben»: lists the verbs conjugated like the one shown.
    void OnAlikeVerbs();
    void OnDrill();
    void OnDeleteSelectedVerb();
    void OnDeleteTypedVerb();
    void OnAddVerb();
    void OnEditSelectedVerb();
    void OnVerbAttributes();
    void OnRuleEditor();
    void OnRuleOfShownVerb();
    void OnRuleOfTypedVerb();
    void OnSaveVerbList();
    // The conjugation shown as a worksheet (engine/sheet.h): to the
    // clipboard, the printer (through a preview), a PDF or an HTML file.
    void OnCopyConjugation();
    void OnPrintConjugation();
    void OnExportPdf();
    void OnExportHtml();
    // Worksheets of several verbs, chosen in the sheet dialog.
    void OnWorksheets();

    // --- what the editors ask of the main window ---
    void LexiconModified() override;
    void ShowEntry(const std::string& verb, const std::optional<std::string>& translation) override;
    void ShowStatusHint(const QString& text) override;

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
    void MeasureText();
    void ComputeLetterColumns();
    void GiveFont(QWidget* control);
    int ToolBarRowHeight();
    void SizeToolBar(platform::ToolBar* bar, int h);
    // Every bar from its texts in the current font, wrapped within the window.
    void SizeToolBars();
    void SizeListAndVerbField();
    // The longest verb's length, as the list and the tense windows make room for it.
    int VerbColumns() const;
    void PlaceTranslation();
    void SizeStatusBar();
    // Width of the hint panel, and of the whole status bar, that shows its texts.
    int HintPanelWidth() const;
    int StatusBarNeeds() const;
    // The remembered bounds and state onto the window.
    void ApplyRememberedBounds();
    // The window frame around the client area, a likely one before it is shown.
    QMargins FrameMargins() const;
    // The client area a window near `near` may take on its screen.
    QRect AvailableClientArea(const QPoint& near) const;
    // Client bounds shrunk and moved so the window with its frame is on screen.
    QRect FitOnScreen(const QRect& bounds) const;
    // Client bounds at a first start: every tense window shows.
    QRect FirstStartBounds();
    void FillVerbList();
    // Checks the language item of the active module's locale.
    void MarkModuleLanguage();
    void OnShown();
    // Puts the engine's display state on the widgets.
    void ApplyEngineState();
    // Shows what the verb field's text stands for, the selection already made.
    void ShowTypedVerb(const TypedVerb& typed);
    // The same for what the user typed or picked; says so when it is no
    // entry, conjugated by its rule all the same.
    void OnVerbChosen(const TypedVerb& typed);
    // On a reverse-lookup result, marks the lines whose form is the looked-up
    // word and names them in the status bar.
    void MarkLookedUpForms();
    // Panel 0 of the status bar for what typing found; cleared only when
    // nothing else wrote there since.
    void SetStatusNote(const QString& note);
    // How many verbs the list shows, of how many, and whether a filter is
    // there to reset.
    void ShowFilterState();
    // The model `verb` follows and how many verbs share it, by the list count.
    void ShowModel(const std::string& verb);
    // Panel 0: a hint, else (empty) the start note.
    void ShowHintOrStartNote(const QString& hint);
    // The verb shown as a worksheet of all its windows, forms filled in;
    // without a verb when nothing is conjugated.
    Worksheet ShownSheet() const;
    // `written`, after telling the user when the file at `path` was not.
    bool ExportWritten(bool written, const QString& path);
    // A save dialog for an export; empty when cancelled.
    QString ExportFileName(const QString& filter, const QString& suffix);
    // Whether a hint may stay with the cursor at this screen point.
    bool ShowsHints(const QPoint& screenPos) const;
    QString Text(std::uint16_t id) const;
    // The rule-table entry that conjugates the shown verb, 0 when none does.
    int ShownRuleIndex() const;
    QString Format(std::uint16_t id, const std::string& cp1252Argument) const;
    // Loads the verb list of the data folder after the questions its state
    // asks; false when the user chose to quit.
    bool OpenVerbList(LoadFeedback& feedback);
    // Loads `source` into the session, noting what the data folder's file
    // was; a list that does not load blocks saving, with the reason. True
    // when the data folder's list was changed outside the program since its
    // last save (worth a note, not a refusal: editing it by hand is allowed).
    bool LoadList(const std::filesystem::path& source, LoadFeedback& feedback);
    // The reason saving is not possible on the save command, in panel 0 and
    // as a mark in the title.
    void ShowReadOnlyNote();
    void ShowTitle();
    // Whether the lock file in the data folder is still the one this window made.
    bool HoldsInstanceLock() const;
    // flexin.dat changed since it was read: Reset (reload), Save (save as),
    // Apply (overwrite) or Cancel.
    int AskChangedOnDisk();
    // Reads flexin.dat again, after asking when there are unsaved edits.
    void ReloadVerbList();
    // The list as flexin.dat in a folder the user chooses, not the data folder.
    bool SaveVerbListAs();
    bool WriteVerbList(const std::filesystem::path& directory);
    // flexin.dat is missing beside flexin.sav: the folder to load from after
    // offering to restore the backup, then another list, then the bundled one.
    std::filesystem::path SourceOfMissingList();
    void ShowSaveFailure(const SaveResult& result, const std::filesystem::path& directory);
    // The session's renames and deletions, onto the drill's progress.
    void VerbRenamed(std::string_view from, std::string_view to) override;
    void VerbDeleted(std::string_view verb) override;
    // Applies a verb edit to the drill's progress file, noting a failure.
    void FollowInProgress(const std::function<void()>& change);

    const StringTable& strings_;
    ProgressStep progress_;
    std::filesystem::path dataDirectory_;
    // The folder taken when none is stored; the bundled list's, read-only,
    // when the per-user copy could not be made.
    DataFolder defaultFolder_;
    // Held while this window works on the data folder.
    std::unique_ptr<QLockFile> instanceLock_;
    FileIdentity lockIdentity_;
    // flexin.dat as it was when the list was read or last saved.
    FileIdentity loadedFile_;
    // Why the verb list cannot be saved, in the active language; empty when it can.
    std::function<QString()> readOnlyNote_;
    // Another window of the program has the data folder open.
    bool openElsewhere_ = false;
    // The list loaded with warnings: its first save keeps the original aside.
    bool damagedLoad_ = false;
    // Edits since the last save, also where saving is not possible.
    bool unsavedEdits_ = false;
    bool quitRequested_ = false;
    // The verb list with the engine and the shown list; every edit goes
    // through it.
    Session session_;
    HintController hints_;
    DialogSource<WindowColoursDialog> windowColours_;
    config::ResourceModules* modules_ = nullptr;
    config::HelpSystem* help_ = nullptr;
    template <class Dialog>
    static Dialog* Opened(const DialogSource<Dialog>& source) {
        return source ? source() : nullptr;
    }
    DialogSource<LogicalSelectionDialog> logicalSelection_;
    DialogSource<VerbAttributesDialog> verbAttributes_;
    DialogSource<RuleEditorDialog> ruleEditor_;
    DialogSource<SheetDialog> sheetDialog_;
    DialogSource<DrillDialog> drill_;
    DialogSource<HelpWindow> helpWindow_;
    std::filesystem::path progressFile_;

    config::MainWindowBounds remembered_;
    std::array<platform::TColour, 16> customColours_{};
    int charWidth_ = 0;
    int lineHeight_ = 0;
    std::array<int, 6> letterColumns_{};
    QString attributeLetters_;
    int statusPanelsWidth_ = 0;
    // Measuring every rule pattern is most of sizing the status bar, which
    // the first start's bounds and each arrangement do: measured again only
    // for another font or other patterns.
    struct PatternWidth {
        QFont font;
        std::string patterns;  // each followed by a line break
        int widest = 0;
    };
    std::optional<PatternWidth> patternWidth_;
    std::array<QString, 11> statusHintTexts_;
    QString statusNote_;
    // Said at start (read-only list, a newer list ships); hints cover it
    // only while they are shown, or it would never be seen. Composed anew
    // in the language switched to.
    std::function<QString()> startNote_;
    QWidget* popupComponent_ = nullptr;
    platform::HintHandler* hintHandler_ = nullptr;

    // The parts and the widgets; their objectNames key the translations and
    // the settings.
    QWidget* barArea_ = nullptr;   // above: the control bar with the tool bars
    QWidget* workArea_ = nullptr;  // below it: the field row and the list row
    QWidget* fieldRow_ = nullptr;  // verb field and translation
    QWidget* listRow_ = nullptr;   // verb list and tense windows
    VerbFieldController* verbField_ = nullptr;
    TenseWindowArea* tenseWindowArea_ = nullptr;
    Pronunciation* pronunciation_;
    SpeechOutput* speech_;
    SpeechController* speechController_ = nullptr;
    platform::ControlBar* controlBar_ = nullptr;
    platform::ToolBar* menuBar_ = nullptr;
    platform::ToolBar* modeBar_ = nullptr;
    platform::ToolBar* helpBar_ = nullptr;
    platform::ToolBar* maskBar_ = nullptr;
    platform::ToolBar* wordBar_ = nullptr;
    QLabel* filterCount_ = nullptr;
    QToolButton* alikeButton_ = nullptr;
    QAction* alikeItem_ = nullptr;
    QToolButton* allVerbsButton_ = nullptr;
    std::array<QToolButton*, 4> menuButtons_{};
    std::array<QToolButton*, 4> modeButtons_{};  // in the order of the modes
    std::array<QAction*, 4> modeItems_{};
    QToolButton* helpButton_ = nullptr;
    platform::VerbListBox* verbList_ = nullptr;
    platform::StatusBar* statusBar_ = nullptr;
    std::array<QMenu*, 4> menus_{};  // Flexin, modes, configuration, help
    QMenu* verbFieldPopup_ = nullptr;
    QMenu* verbListPopup_ = nullptr;
    DeferredFileDialog openDialog_{this, "OpenDialog1", QFileDialog::AcceptOpen};
    DeferredFileDialog saveDialog_{this, "SaveDialog1", QFileDialog::AcceptSave};
    QAction* saveVerbListItem_ = nullptr;
};

}  // namespace flexin
