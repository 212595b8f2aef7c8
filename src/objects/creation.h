// Creating designed windows and objects with the settings a new one gets.
#pragma once

#include "objects/component.h"

#include <string_view>

namespace hanu::objects {

// A rectangle in a control's client coordinates.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The size and names a new object of a kind gets.
struct CreationDefaults {
    int width = 0;              // 0: the platform control's own default
    int height = 0;
    std::string_view scriptName;    // proposal (UTF-8 in the table; see ScriptNameProposal)
    std::string_view componentBase; // component name base
};
// Kinds 1 and 3..35; throws std::invalid_argument for the others.
CreationDefaults CreationDefaultsOf(ObjectKind kind);
// The script name proposal of a kind in CP949 ("에디트0").
std::string ScriptNameProposal(ObjectKind kind);

// The component name prefix of non-visual objects; the designer recognises them by it.
inline constexpr std::string_view kNonVisualPrefix = "_QVNon_Visual";
// The component name of a window's main menu.
inline constexpr std::string_view kMainMenuName = "OKMenu";
// Non-visual objects are always this wide and high.
inline constexpr int kNonVisualSize = 32;

// A new designed window: a `TQVForm` with its main menu "OKMenu" set as its menu,
// `MainFormed` and `QVVisibled` true.
std::unique_ptr<Component> NewWindow(std::string_view componentName, std::string_view scriptName);

// Creates an object of `kind` (1 or 3..35) for a rectangle drawn on `target` (in its client
// coordinates). A target that is not a container, or is a non-visual object, hands the
// object to its own parent with the rectangle's origin moved into the parent's coordinates
// (one level). Visual objects take the rectangle when it is at least 2 × 2, otherwise their
// default size at its origin; non-visual objects are 32 × 32 on the window, their origin
// moved by the container's position when the container is not the window. The object is
// owned by the window and gets unique script and component names and its other settings.
//
// `koreanFontInstalled` tells whether the font "돋움" is installed: the multi-label, the
// multi-button and the label then take it (the last two at 12 points); otherwise they keep
// their class's font.
Component& CreateObject(ObjectKind kind, Component& target, Rect rect, bool koreanFontInstalled = false);

} // namespace hanu::objects
