#pragma once

#include <QtGlobal>

// The texts of the desktop entry (data/zarvel.desktop) and of the AppStream metadata
// (data/zarvel.metainfo.xml.in) that a desktop shows in its menus and software centres, marked
// for translation: the build writes them in every shipped language (make_desktop_files). Each is
// exactly the English text of its file.
namespace desktoptexts {

inline constexpr const char* Context = "DesktopEntry";
inline constexpr const char* Name =
    QT_TRANSLATE_NOOP("DesktopEntry", "Zarvel Conversion Calculator");
inline constexpr const char* GenericName =
    QT_TRANSLATE_NOOP("DesktopEntry", "Calculator and Unit Converter");
inline constexpr const char* Comment = QT_TRANSLATE_NOOP(
    "DesktopEntry",
    "Calculate, convert between imperial and metric units, and keep rich-text notes");
// A list: each keyword ends with ";", as the desktop entry writes them.
inline constexpr const char* Keywords =
    QT_TRANSLATE_NOOP("DesktopEntry", "calculator;conversion;units;imperial;metric;notes;RTF;");
inline constexpr const char* Summary =
    QT_TRANSLATE_NOOP("DesktopEntry", "Pocket calculator with unit conversions and a notes pane");

} // namespace desktoptexts
