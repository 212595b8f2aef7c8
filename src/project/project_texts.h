// The texts the project model shows or writes, exactly as the environment spells them.
// Written here in UTF-8 and converted once to the CP949 bytes of the core.
#pragma once

#include <string>

namespace hanu::project {

enum class Text {
    AskSaveProject,        // appended to the project name
    AskSaveProjectCaption,
    NotAProject,
    NotAWindow,
    NameExists,            // appended to the window name
    InformationCaption,
    AskSaveWindow,         // after "'" + window name + "'"
    AskSaveWindowCaption,
    FunctionReadFailed,
    OpenProjectTitle,
    SaveProjectTitle,      // after "'" + project name
    SaveProjectAsTitle,    // after "'" + project name
    OpenWindowTitle,
    SaveWindowTitle,       // after "'" + window name
    SaveWindowAsTitle,     // after "'" + window name
    FunctionFilter,
    ProjectNameWord,       // _프로젝트명
    LoadWindowWord,        // _창읽어
    WindowPrefix,          // 창
    DefaultFont,           // 돋움
    NoSuchWindow,          // after a double quotation mark and the name
    ObjectNameExists,      // after the quoted name and a space
    CannotCreateFile,      // after the path
    CannotOpenFile,        // after the path
    DebugCheckFailed,
    Count
};

// The CP949 bytes of a text.
const std::string& text(Text which);

} // namespace hanu::project
