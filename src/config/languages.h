// The interface languages, in the order of the language menu. The build
// reads the module names, Qt's translations and the help files from this
// table too (resources/CMakeLists.txt): keep each row on one line.
#pragma once

#include <QLocale>
#include <cstdint>

namespace flexin::config {

struct InterfaceLanguage {
    std::int32_t stored;         // its value of the setting "Language"
    int localeId;                // also the module's _SLcid
    const char* module;          // flexin.FRA, built from resources/flexin_FRA.ts
    const char* qtName;          // of Qt's own translation, qtbase_fr.qm
    const char* helpFile;        // in resources/help, the module's _HELPFILE
    QLocale::Language language;  // the system's language that picks it at start
    const char* menuItem;        // the objectName of its item in the language menu
    const char* caption;         // of that item
    const char* hint;
};

// clang-format off
inline constexpr InterfaceLanguage kInterfaceLanguages[] = {
    {1, 1036, "FRA", "fr",    "flexinfr.hlp", QLocale::French,     "M_FRANZOESISCH",  "&Französisch",  "Text- und Menüsprache französisch"},
    {2, 1031, "DEU", "de",    "flexinde.hlp", QLocale::German,     "M_DEUTSCH",       "&Deutsch",      "Text- und Menüsprache deutsch"},
    {3, 1033, "ENU", "en",    "flexinen.hlp", QLocale::English,    "M_ENGLISCH",      "&Englisch",     "Text- und Menüsprache englisch"},
    {4, 1046, "PTB", "pt_BR", "flexinpt.hlp", QLocale::Portuguese, "M_PORTUGIESISCH", "&Portugiesisch", "Text- und Menüsprache portugiesisch"},
};
// clang-format on

// The built-in resources are German.
inline constexpr int kBuiltinLocale = 1031;

}  // namespace flexin::config
