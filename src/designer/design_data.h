// At design time a window's table and query objects open as they would in the program, so
// that a data grid bound to an open one shows its rows and the other data-aware objects show
// their fields in its first record. Messages of the data objects are not shown while
// designing: an object that cannot open leaves what is bound to it as designed.
#pragma once

#include "database/qt/window_data.h"
#include "objects/component.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace hanu::designer {

class DesignData {
public:
    DesignData() = default;
    ~DesignData();
    DesignData(const DesignData&) = delete;
    DesignData& operator=(const DesignData&) = delete;

    // Opens the window's data objects again and shows the rows of each grid (found by
    // `viewOf`) whose source is open, and the field of each other data-aware object bound to
    // one; relative paths resolve against `baseFolder`.
    void Reload(objects::Component& window, const std::string& baseFolder,
                const std::function<QWidget*(const objects::Component*)>& viewOf);

    // Shows the field of a data-aware object (not a grid) in its view when its source is open.
    void ShowField(const objects::Component& object, QWidget& view);

    // Closes every data object (one of them is about to go).
    void Clear();

private:
    void detachGrids();

    std::unique_ptr<database::qt::WindowData> data_;
    std::function<QWidget*(const objects::Component*)> viewOf_;
    objects::Component* window_ = nullptr;
};

// Whether a change to an object of this kind changes what the window's grids show.
bool ChangesDesignData(objects::ObjectKind kind);

} // namespace hanu::designer
