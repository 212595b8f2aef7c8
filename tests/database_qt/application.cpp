// Qt SQL's plugins and the MDB tools' processes are used with the suite's one application.
#include "support/qt_application.h"

#include <gtest/gtest.h>

namespace {

class ApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override { hanu::test::EnsureApplication(); }
};

[[maybe_unused]] const ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment);

} // namespace
