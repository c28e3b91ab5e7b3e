#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace labrix::app {

// Every key, value name, type and default of the program's settings. Changing any of them
// loses what users have stored, so they stay exactly as they are.

// One setting: where it lives, its type (T; std::string_view for strings) and the default it
// takes, and is written back with, when it is missing or of another type.
template <typename T>
struct Setting {
    std::string_view key;
    std::string_view name;
    T defaultValue;
};

inline constexpr std::string_view kWindowPositionsKey = "Software\\Labrix\\Forms";
inline constexpr std::string_view kStartValuesKey = "Software\\Labrix\\Startwerte";
inline constexpr std::string_view kProgramOptionsKey = "Software\\Labrix\\Einstellungen";
inline constexpr std::string_view kDatabaseAdminKey = "Software\\Labrix\\BDE";

// Values under kWindowPositionsKey\<window name>.
inline constexpr std::string_view kMaximizedValue = "Maximized";
inline constexpr std::string_view kTopValue = "Top";
inline constexpr std::string_view kLeftValue = "Left";
inline constexpr std::string_view kWidthValue = "Width";
inline constexpr std::string_view kHeightValue = "Height";

// The windows that keep their place between runs.
inline constexpr std::string_view kMainWindowName = "MainForm";
inline constexpr std::string_view kVariableEntryFormName = "FrmUser";
inline constexpr std::string_view kRecordBrowserName = "FrmDB";
inline constexpr std::string_view kGlobalVariableDialogName = "GlobalVarFrm";

// Start values of the main window.
inline constexpr Setting<std::string_view> kWorkingDirectory{kStartValuesKey, "Verzeichnis", ""};
inline constexpr Setting<bool> kRulersVisible{kStartValuesKey, "LinealVisible", true};
inline constexpr Setting<bool> kFormatFramesVisible{kStartValuesKey, "FormatRahmenVisible", true};
// Group separator of UCC/EAN-128 data; 102 is 'f'. Only ever written as its default.
inline constexpr Setting<std::int32_t> kSeparatorChar{kStartValuesKey, "Trennzeichen", 102};

// Width of the toolbar band; the default is the band's design width.
constexpr Setting<std::int32_t> toolbarBandWidth(std::int32_t designWidth) {
    return {kStartValuesKey, "ControlBar1", designWidth};
}

// The five toolbars, numbered 1..5 as in their names ("ToolBar1" .. "ToolBar5").
inline constexpr int kToolbarCount = 5;
// A toolbar whose visibility was never saved is shown at this top in the band.
inline constexpr std::int32_t kNeverSavedToolbarTop = 2;

struct ToolbarValueNames {
    std::string_view visible;
    std::string_view top;
    std::string_view left;
    std::string_view parentTop;   // place of the floating window, for a toolbar saved at (0, 0)
    std::string_view parentLeft;
};

inline constexpr std::array<ToolbarValueNames, kToolbarCount> kToolbarValueNames{{
    {"Toolbar1Visible", "Toolbar1Top", "Toolbar1Left", "Toolbar1ParentTop", "Toolbar1ParentLeft"},
    {"Toolbar2Visible", "Toolbar2Top", "Toolbar2Left", "Toolbar2ParentTop", "Toolbar2ParentLeft"},
    {"Toolbar3Visible", "Toolbar3Top", "Toolbar3Left", "Toolbar3ParentTop", "Toolbar3ParentLeft"},
    {"Toolbar4Visible", "Toolbar4Top", "Toolbar4Left", "Toolbar4ParentTop", "Toolbar4ParentLeft"},
    {"Toolbar5Visible", "Toolbar5Top", "Toolbar5Left", "Toolbar5ParentTop", "Toolbar5ParentLeft"},
}};

// toolbar is 1..kToolbarCount; positions default to the toolbar's design position.
constexpr Setting<bool> toolbarVisible(int toolbar) {
    return {kStartValuesKey, kToolbarValueNames.at(toolbar - 1).visible, true};
}
constexpr Setting<std::int32_t> toolbarTop(int toolbar, std::int32_t designTop) {
    return {kStartValuesKey, kToolbarValueNames.at(toolbar - 1).top, designTop};
}
constexpr Setting<std::int32_t> toolbarLeft(int toolbar, std::int32_t designLeft) {
    return {kStartValuesKey, kToolbarValueNames.at(toolbar - 1).left, designLeft};
}
constexpr Setting<std::int32_t> toolbarParentTop(int toolbar, std::int32_t designTop) {
    return {kStartValuesKey, kToolbarValueNames.at(toolbar - 1).parentTop, designTop};
}
constexpr Setting<std::int32_t> toolbarParentLeft(int toolbar, std::int32_t designLeft) {
    return {kStartValuesKey, kToolbarValueNames.at(toolbar - 1).parentLeft, designLeft};
}

// Program options.
// The user password in its stored form; empty: no user password is set.
inline constexpr Setting<std::string_view> kUserPassword{kProgramOptionsKey, "Passwort", ""};
// "Daten Speichern sperren": saving, undo and cut are disabled.
inline constexpr Setting<bool> kSavingLocked{kProgramOptionsKey, "DatenSpeichern", false};
// "Objekte statisch": every editing operation is locked and the reduced menu is shown.
inline constexpr Setting<bool> kObjectsLocked{kProgramOptionsKey, "ObjektStatisch", false};
// Directory of global variables, "Datenbank.ini" and printer files. It defaults to the start
// directory, which also replaces an empty value: read it with readGlobalDirectory.
inline constexpr Setting<std::string_view> kGlobalDirectory{kProgramOptionsKey, "GlobalVerzeichnis",
                                                             ""};
// Directory the built-in PDF printer writes its files into; empty: "PDF" in the home directory.
inline constexpr Setting<std::string_view> kPdfPrinterDirectory{kProgramOptionsKey,
                                                                 "PDFVerzeichnis", ""};

// The database administration program started by the "BDE" command.
inline constexpr Setting<std::string_view> kDatabaseAdminProgram{
    kDatabaseAdminKey, "AdminVerzeichnis",
    "C:\\Programme\\Gemeinsame Dateien\\Borland Shared\\BDE\\BDEadmin.exe"};

}  // namespace labrix::app
