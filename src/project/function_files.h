// Function files (.cuf): one user-function object, written with the component streaming
// (its component name left empty) and LZH-compressed with its length in front.
#pragma once

#include "objects/component.h"
#include "project/prompts.h"

#include <string>

namespace hanu::project {

// The dialogs' filter and default extension.
const std::string& FunctionFileFilter();
inline constexpr std::string_view kFunctionFileExtension = "cuf";

// Writes the function object to the file. A file that cannot be written shows its
// message ("PATH파일을 만들 수 없습니다.") in the error box and returns false.
bool ExportFunctionFile(const objects::Component& function, const std::string& path, Prompts& prompts);
// Reads a function file into an existing user-function object: its heads and bodies and
// other settings come from the file, while it keeps its component name, parent, bounds,
// and gets an empty caption; a script name taken by another object of the window is
// replaced by a free one (with a message). A file that cannot be read shows
// "사용자 함수를 읽는데 실패하였습니다" and leaves the object exactly as it was.
bool ImportFunctionFile(objects::Component& function, const std::string& path, Prompts& prompts);

// The same through the save and open dialogs; a cancelled dialog returns false.
bool SaveFunctionFile(const objects::Component& function, Prompts& prompts);
bool LoadFunctionFile(objects::Component& function, Prompts& prompts);

} // namespace hanu::project
