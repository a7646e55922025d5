// The main window's verb field and translation with the filter fields of
// its tool bars: typing selects the entry meant, the mask and the
// conjugated word narrow the list, paging keys in a field walk the list,
// and a translation typed in place goes into the verb list.
#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <string>

#include "lexicon/resource_strings.h"
#include "lexicon/vgl.h"
#include "lookup/typed_verb.h"
#include "lookup/verb_list_view.h"
#include "session/session.h"

class QAction;
class QLineEdit;
class QMenu;

namespace flexin {

namespace platform {
class VerbListBox;
}

class VerbFieldController : public QObject {
    Q_OBJECT
public:
    // The verb field and the translation go into `fieldRow`, a part of the
    // main window whose translation context their texts keep.
    VerbFieldController(QWidget* fieldRow, Session& session, const StringTable& strings);

    // The verb list the fields select in; a click there fills the field.
    void BindList(platform::VerbListBox* list);
    // The fields' accessible names in the active language.
    void Retranslate();
    // The filter fields of the tool bars.
    void BindFilters(QLineEdit* mask, QLineEdit* word);
    // The items that switch translation editing, and the translation's popup
    // whose edit items follow the field.
    void BindTranslationItems(QAction* menuItem, QAction* popupItem, QMenu* translationPopup);

    // The two fields, for their popups and the focus.
    QWidget* verbField() const;
    QWidget* translationField() const;
    QString verbText() const;
    // What the field's text stands for in the shown list.
    TypedVerb Typed() const;
    std::optional<Wortarray::Item> SelectedItem() const;
    // The selected entry's translation as the list holds it.
    QString StoredTranslation() const;
    // The conjugated word of the shown reverse-lookup result.
    const std::string& lookedUpWord() const { return lookedUpWord_; }
    const SelectionMasks& selectionMasks() const { return selectionMasks_; }
    void SetSelectionMasks(const SelectionMasks& masks) { selectionMasks_ = masks; }

    void SizeVerbField(int width, int height);
    void PlaceTranslation(int left, int width, int height);
    // The translation the engine found for the verb shown, as it reads in
    // the mode shown; while editing, the selected entry's as stored.
    void ShowTranslation(const QString& shown);
    // The list box after the shown list changed: entries, selection.
    void ShowListSelection(int index);
    // The verb field shows `verb`, already selected, and the translation
    // field `translation`. Windows-1252.
    void ShowEntry(const std::string& verb, const std::optional<std::string>& translation);
    // Rebuilds the shown list from the mask, the conjugated word, the
    // logical selection and the model filter.
    void ApplyFilters();
    // «Gleich konjugierte Verben»: the list narrows to the verbs conjugated
    // like the verb shown, until the filters are cleared.
    void FilterAlike();
    // Whether the mask, the conjugated word, the logical selection or the
    // model filter is set.
    bool FiltersSet() const;
    // Clears them all and shows the full list.
    void ClearFilters();
    // A translation being typed goes into the verb list; false when it holds
    // characters the list cannot store (the user has been told).
    bool StoreTranslation();
    // False, after telling the user, when `text` holds characters the verb
    // list cannot store.
    bool Storable(const QString& text);

    // --- commands ---
    void OnVerbTyped();
    void OnVerbListClicked();
    void OnEditTranslation();
    void OnEditTranslationFromPopup();
    void OnEditMenuShown();

Q_SIGNALS:
    // The verb to show, the list's selection already made.
    void verbChosen(const TypedVerb& typed);
    // A translation was stored in the verb list.
    void lexiconModified();
    // The filters were applied, whether or not the shown list changed.
    void filtersApplied();
    // A reverse-lookup candidate that is no entry («??????») was picked in
    // the list: nothing is conjugated, the verb shown stays.
    void candidatePicked(const QString& verb);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter on a text that is no verb but a form of a listed one: looks it
    // up as the conjugated word; false when it is none.
    bool LooksUpTypedForm();
    // Translation editing: the field's state and colour follow its menu item.
    void SetTranslationEditing(bool on);
    QString Text(std::uint16_t id) const;
    QWidget* Form() const;

    Session& session_;
    const StringTable& strings_;
    platform::VerbListBox* verbList_ = nullptr;
    SelectionMasks selectionMasks_;
    bool suppressVerbSearch_ = false;
    std::string lookedUpWord_;
    // The verb whose model filters the list; empty: none.
    std::string alikeOf_;
    QLineEdit* verbEdit_ = nullptr;
    QLineEdit* translationEdit_ = nullptr;
    QLineEdit* maskEdit_ = nullptr;
    QLineEdit* wordEdit_ = nullptr;
    QMenu* translationPopup_ = nullptr;
    QAction* translateItem_ = nullptr;
    QAction* translatePopupItem_ = nullptr;
};

}  // namespace flexin
