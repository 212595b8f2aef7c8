// The application of a suite that uses Qt SQL. Qt SQL's clean-up at exit needs the
// application to end before the program's static objects do, so the suite's environment
// creates it and deletes it again when the tests are over.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace hanu::test {

class SqlApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("QT_QPA_PLATFORM"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        application_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override { application_.reset(); }

private:
    int argc_ = 1;
    char name_[10] = "hanu-test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
};

} // namespace hanu::test

// Registers the environment; once in a suite.
#define HANU_SQL_APPLICATION()                                                                                         \
    [[maybe_unused]] static const ::testing::Environment* const hanu_sql_application =                                \
        ::testing::AddGlobalTestEnvironment(new ::hanu::test::SqlApplicationEnvironment)
