// A project session whose environment folder holds a runtime template (the small ELF
// program that carries an icon section), and helpers to read what a build wrote.
#pragma once

#include "executable/executable_builder.h"
#include "executable/format/layout.h"
#include "objects/kind_lists.h"
#include "project/project_fixture.h"
#include "storage/lzh_coder.h"

#include <filesystem>

namespace hanu::executable::testing {

class BuilderTest : public project::testing::ProjectTest {
protected:
    BuilderTest() {
        std::filesystem::create_directories(dir.path() + "/env/Lib");
        templateImage = test::readFileBytes(HANU_ICON_CARRIER_PATH);
        test::writeFileBytes(TemplateFile(), storage::lzh::Compress(templateImage));
    }

    std::string TemplateFile() const { return dir.path() + "/env/Lib/main.lib"; }

    // A new project with windows 창0 and 창1, building into out/.
    void TwoWindows() {
        model().NewProject();
        model().NewWindow();
        model().ExePath = dir.path() + "/out";
        model().FileQV().FixSeed(kSeed);
    }

    std::string Built() const { return test::readFileBytes(BuiltProgramPath(session->project)); }

    static storage::TFileQV Container() {
        storage::TFileQV container;
        container.SetDataHeader(std::string(storage::kProjectSignature));
        return container;
    }

    static std::uint32_t WordAt(const std::string& bytes, std::size_t at) {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
        return value;
    }

    static constexpr std::uint16_t kSeed = 7;
    std::string templateImage;
};

} // namespace hanu::executable::testing
