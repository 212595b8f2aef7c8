/*
 * Checks NearestObject on a window of 40 × 20 controls. In each direction it picks the closest
 * control by edge position, breaks ties by creation order, and returns null when nothing lies on
 * that side.
 */
#include "designer/nearest_object.h"
#include "objects/creation.h"
#include "objects/object_kind.h"
#include "support/cp949.h"

#include <gtest/gtest.h>

namespace hanu::designer {
namespace {

namespace kind = objects::kind;

TEST(NearestObject, TakesTheNearestControlOnEachSideAndTheFirstOfATie) {
    const auto window = objects::NewWindow("QVForm", test::cp949("창0"));
    auto add = [&](objects::ObjectKind objectKind, int left, int top) -> objects::Component& {
        return objects::CreateObject(objectKind, *window, objects::Rect{left, top, 40, 20});
    };
    objects::Component& centre = add(kind::BitBtn, 100, 100);
    objects::Component& left1 = add(kind::BitBtn, 50, 10);
    add(kind::BitBtn, 20, 200);
    add(kind::Edit, 50, 300); // the same left edge as left1, made later
    objects::Component& below = add(kind::Edit, 300, 150);

    // Left of the centre (100), the left edges are 50, 20 and 50. The two at 50 tie, and the one
    // made first wins.
    EXPECT_EQ(NearestObject(centre, Direction::Left), &left1) << "ties go to the first in creation order";
    EXPECT_EQ(NearestObject(centre, Direction::Right), &below);
    EXPECT_EQ(NearestObject(centre, Direction::Up), &left1);
    EXPECT_EQ(NearestObject(centre, Direction::Down), &below);
    EXPECT_EQ(NearestObject(below, Direction::Right), nullptr) << "nothing on that side";
}

} // namespace
} // namespace hanu::designer
