// A main window on the small fixture lexicon, shown offscreen, with the
// progress steps it reported.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "forms/verb_attributes_dialog.h"
#include "forms/window_colours_dialog.h"
#include "forms/rule_editor_dialog.h"
#include "forms/logical_selection_dialog.h"
#include "forms/main_window.h"
#include "lexicon/resource_strings.h"

namespace flexin::test {

struct MainWindowFixture {
    // Builds the forms in start-up order from the fixture folder;
    // `beforeStart` runs on the fresh settings before the first form.
    // `adjustStrings` may replace resource strings as a language module would.
    explicit MainWindowFixture(const char* dataDir = FLEXIN_APP_TEST_DATA,
                               const std::function<void()>& beforeStart = {},
                               const std::function<void(StringTable&)>& adjustStrings = {});
    ~MainWindowFixture();

    QString memo(int tag) const;
    QString panelText(int panel) const;
    int selected() const;
    int rows() const;
    QString verbAt(int row) const;
    // Types into the verb field as a user would, replacing what it holds.
    void typeVerb(const QString& text);

    StringTable strings;
    std::vector<int> steps;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<LogicalSelectionDialog> logSelection;
    std::unique_ptr<WindowColoursDialog> farben;
    std::unique_ptr<VerbAttributesDialog> attribute;
    std::unique_ptr<RuleEditorDialog> konjDefinition;
};

}  // namespace flexin::test
