#pragma once

#include <string_view>

namespace labrix::datasource {

// The program's own texts around data sources (code page 1252).
inline constexpr std::string_view kSourceExistsQuestion =
    "Es ist bereits eine Datenbank angelegt!\nAlle bisherigen Einstellungen gehen\nverloren!";
inline constexpr std::string_view kNoTableChosen =
    "Es wurde keine Tabelle\nim Listenfeld ausgew\xE4hlt!";
inline constexpr std::string_view kSourceError = "Fehler in der Datenbank!";
inline constexpr std::string_view kSqlDefinitionError =
    "Fehler in der Definition!\nSQL-Anweisungen differieren, so kann ein\n"
    "Fehler im Tabellenname die Ursache sein.\n"
    "Z.B. ein Bindestrich oder Sonderzeichen entfernen.";
inline constexpr std::string_view kRemoveSourceQuestion =
    "Achtung die Zuordnung der Datenbank\nwird entfernt!\n\n"
    " Alle Einstellungen der Datenbank gehen verloren!";
inline constexpr std::string_view kLoadedWithoutSource =
    "Fehler der Datenbank!\n\nEs wurde ohne Datenbank geladen...";
inline constexpr std::string_view kNoSourceDefined = "Es wurde noch keine Datenbank definiert!";

// Filter of the file dialog of "Standard": pairs of a description and its patterns. The dialog
// matches the patterns without regard to case, so that "*.DBF" also offers "kunden.dbf". CSV and
// SQLite files are sources of this program beside the classic ones.
inline constexpr std::string_view kSourceFileFilter =
    "ACCESS  *.MDB|*.MDB|EXCEL  *.XLS *.XLT|*.XLS;*.XLT|PARADOX  *.DB|*.DB|"
    "DBASE  *.DBF|*.DBF|TEXT  *.TXT|*.TXT|CSV  *.CSV|*.CSV|"
    "SQLITE  *.SQLITE *.SQLITE3 *.DB3|*.SQLITE;*.SQLITE3;*.DB3|Alle Dateien  *.*|*.*";

}  // namespace labrix::datasource
