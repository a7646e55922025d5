// The logical selection: three lists of attribute types read as one
// sentence ("one of these, as well as all of these, but none of these").
#pragma once

#include <QDialog>
#include <array>

#include "forms/start_screen.h"
#include "lexicon/resource_strings.h"
#include "lookup/mask.h"

class QListWidget;

namespace flexin {

class LogicalSelectionDialog : public QDialog {
    Q_OBJECT
    // The context of this form's texts in the language modules.
    Q_CLASSINFO("TranslationContext", "TLogSelection")
public:
    // Modal results.
    static constexpr int kTake = 1;
    static constexpr int kCancel = 2;
    static constexpr int kAll = 10;

    LogicalSelectionDialog(const StringTable& strings, QWidget* parent = nullptr);

    // The masks the three lists stand for.
    SelectionMasks Masks() const;
    // Selects in each list exactly the types that share a bit with its mask.
    void ShowMasks(const SelectionMasks& masks);

    // The type names anew from the numbered strings, after a language
    // switch; the selections stay.
    Q_INVOKABLE void Retranslate();

    // Closing the window counts as "Abbrechen".
    void reject() override;

private:
    const StringTable& strings_;
    std::array<QListWidget*, 3> lists_{};  // one of these, all of these, none of these
};

}  // namespace flexin
