// The main window's texts about its data files (and the tense windows'
// descriptions), in its translation context
// (TMainForm): a table, so that language_test finds every one of them in
// every module.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace flexin::data_messages {

inline constexpr const char* kOpenReadOnlyButton = "Schreibgeschützt öffnen";
inline constexpr const char* kQuitButton = "Beenden";
inline constexpr const char* kNotLoaded = "Verbliste %1 nicht geladen, Speichern nicht möglich";
inline constexpr const char* kUnknownFormat = "keine lesbare Verbliste";
inline constexpr const char* kChangedOnDisk =
    "Die Verbliste %1 wurde seit dem Laden außerhalb dieses Fensters geändert. Neu laden verwirft die Änderungen "
    "dieses Fensters; Überschreiben bewahrt die andere Fassung als eigene Datei.";
inline constexpr const char* kReloadButton = "Neu laden";
inline constexpr const char* kSaveAsButton = "Speichern unter…";
inline constexpr const char* kOverwriteButton = "Überschreiben";
inline constexpr const char* kReloadConfirm =
    "Neu laden verwirft alle ungespeicherten Änderungen dieses Fensters. Trotzdem neu laden?";
inline constexpr const char* kOtherVersionKept = "Verbliste gespeichert. Die andere Fassung bleibt als %1 erhalten.";
inline constexpr const char* kLockLost =
    "Dieses Fenster hält die Sperre %1 nicht mehr; ein anderes Fenster kann die Verbliste inzwischen geöffnet haben.";
inline constexpr const char* kBundledReadOnly =
    "Mitgelieferte Verbliste schreibgeschützt geöffnet (%2), keine eigene Kopie in %1 möglich";

inline constexpr const char* kProgressNotFollowed = "Lernstand der Verbabfrage nicht angepasst: %1";
inline constexpr const char* kSaved = "Verbliste gespeichert";
// A typed text that names no entry is conjugated by its rule all the same.
inline constexpr const char* kNotInList = "„%1“ nicht in der Verbliste";
// The entry a forgiving input found, quoted as the language quotes.
inline constexpr const char* kFoundEntry = "„%1“";
// The language module's locale string, when it is no number.
inline constexpr const char* kNoLocaleNumber = "„%1“ ist keine gültige ganze Zahl";
// What screen readers call the verb field and the translation field, which have no label.
inline constexpr const char* kVerbFieldName = "Verb";
inline constexpr const char* kTranslationFieldName = "Übersetzung";
// The title of a window that cannot save; the program's name last, which
// the title bar would add once more after any other ending.
inline constexpr const char* kReadOnlyTitle = "[schreibgeschützt] %1";
// A reverse-lookup candidate that is no entry, picked in the list.
inline constexpr const char* kCandidateNotListed =
    "„%1“ ist nur eine denkbare Grundform von „%2“ und nicht in der Verbliste: nicht konjugiert";
// How many verbs the list shows: all of them, or those a filter leaves.
inline constexpr const char* kVerbCount = "%1 Verben";
inline constexpr const char* kFilteredCount = "%1 von %2 Verben";

// The model the verb shown is conjugated like, and how many verbs share it.
inline constexpr const char* kModelWithTable = "wie %1 (Tabelle %2), %3 Verben";
inline constexpr const char* kModelWithTableOne = "wie %1 (Tabelle %2), 1 Verb";
inline constexpr const char* kModel = "wie %1, %3 Verben";
inline constexpr const char* kModelOne = "wie %1, 1 Verb";

// A tense window's description for screen readers: the form, its marked letters.
inline constexpr const char* kMarkedLetters = "%1 (markiert: %2)";

inline constexpr const char* kAll[] = {kOpenReadOnlyButton,
                                       kQuitButton,
                                       kNotLoaded,
                                       kUnknownFormat,
                                       kChangedOnDisk,
                                       kReloadButton,
                                       kSaveAsButton,
                                       kOverwriteButton,
                                       kReloadConfirm,
                                       kOtherVersionKept,
                                       kLockLost,
                                       kBundledReadOnly,
                                       kProgressNotFollowed,
                                       kSaved,
                                       kNotInList,
                                       kFoundEntry,
                                       kNoLocaleNumber,
                                       kVerbFieldName,
                                       kTranslationFieldName,
                                       kReadOnlyTitle,
                                       kCandidateNotListed,
                                       kVerbCount,
                                       kFilteredCount,
                                       kMarkedLetters,
                                       kModelWithTable,
                                       kModelWithTableOne,
                                       kModel,
                                       kModelOne};

inline QString Message(const char* german) { return QCoreApplication::translate("TMainForm", german); }

}  // namespace flexin::data_messages
