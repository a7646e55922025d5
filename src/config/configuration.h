// The stored configuration: data folder, main-window bounds, language,
// tool-bar places, custom colours, the 22 tense windows and how they show
// the forms (IPA, marks, sentence form). Read at every
// start and by "&Laden", written only by "S&peichern".
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "config/registry.h"
#include "config/tense_window_layout.h"
#include "lexicon/data_location.h"

namespace flexin::config {

struct MainWindowBounds {
    std::int32_t left = 233, top = 109, width = 693, height = 584;
    std::int32_t state = 0;  // 0 normal, 1 minimised, 2 maximised
    friend bool operator==(const MainWindowBounds&, const MainWindowBounds&) = default;
};

struct ToolBarPlace {
    QString name;  // "ToolBar1" ... "ToolBar5", also the name of its key
    std::int32_t left = 0, top = 0;
    friend bool operator==(const ToolBarPlace&, const ToolBarPlace&) = default;
};

// The locale of a stored "Language" value (config/languages.h); 0 for a
// value that names no language.
int LocaleOfStoredLanguage(std::int32_t stored);

// What the configuration covers. Loading leaves a field alone when its
// value is not stored; saving writes every field.
struct Configuration {
    std::filesystem::path dataDirectory;
    MainWindowBounds bounds;               // remembered bounds on load, the window's own on save
    std::optional<std::int32_t> language;  // absent: the active language stays; saved as 0 when absent
    std::vector<ToolBarPlace> toolBars;    // the names decide which keys are read
    std::array<std::uint32_t, 16> customColours{};
    TenseWindowPlaces windows{};
    // The windows' places are those of this view.
    bool ipaShown = false;
    // The letters that depart from the regular pattern marked in the windows.
    bool marksShown = true;
    // The Satzform menu: 0 bejaht, 1 verneint, 2 Frage, 3 verneinte Frage
    // (the engine's SentenceForm), and the subject and participles shown.
    std::int32_t sentenceForm = 0;
    bool feminineSubject = false;
    bool pluralParticiples = false;
    bool bothGenders = false;
};

// Shown for a stored value of the wrong type; the value is then ignored
// and loading goes on.
using ReportError = std::function<void(const QString& message)>;
// The data folder to use, and store, when none is stored; one that stands
// in for a copy that could not be made is used but never stored.
using DefaultDirectory = std::function<DataFolder()>;

void LoadConfiguration(Registry& registry, Configuration& config, const DefaultDirectory& defaultDirectory,
                       const ReportError& report);
void LoadWindowSettings(Registry& registry, Configuration& config, const ReportError& report);
// The values of one "Window n" key that exist; the key must be open.
void ReadWindowValues(const Registry& registry, TenseWindowLayout& entry, const ReportError& report);

void ConfSave(Registry& registry, const Configuration& config);
void SaveWindowSettings(Registry& registry, const Configuration& config);
// All its values into one open "Window n" key.
void WriteWindowValues(Registry& registry, const TenseWindowLayout& entry);

QString PathToQt(const std::filesystem::path& path);
std::filesystem::path PathFromQt(const QString& path);

}  // namespace flexin::config
