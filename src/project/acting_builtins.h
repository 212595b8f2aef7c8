// The few built-ins whose callbacks do real work while a text is checked: the window
// loader that opens a project's windows, and the checks and values that need the project.
// The catalogue registers them with callbacks that only report types; these replace them.
#pragma once

namespace hanu::script {
class TMethodList;
}

namespace hanu::project {

class TInOutObject;

// Installs the acting callbacks of _창읽어, _QVLoad_Wnd, 생성해, 객체형, 현재시간, 인자수,
// TQVAniGif.그림, TQVCheckBox.데이터필드 and TQVTimer.시간간격 into the registry.
void InstallActingBuiltIns(script::TMethodList& methods, TInOutObject& project);

} // namespace hanu::project
