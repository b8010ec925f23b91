#include "source_layers.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace velsora::testing {
namespace {

using Texts = std::vector<std::string>;

TEST(Layering, TheApplicationFollowsItsLayers) {
    const SourceTree tree = readSourceTree(VELSORA_SOURCE_DIR, applicationLayers());
    EXPECT_EQ(tree.problems, Texts{});
    EXPECT_EQ(layerViolations(tree, applicationLayers()), Texts{});
    // The reading found the tree at all: the editor builds on the document and links it.
    EXPECT_TRUE(tree.includes.at("editor").contains("document"));
    EXPECT_TRUE(tree.links.at("editor").contains("document"));
}

// A tree with one fault of every kind: an include against the layers, an engine including Qt, an
// include the link lines do not cover and a link against the layers.
TEST(Layering, EveryKindOfFaultIsReported) {
    const TempFolder folder;
    const auto write = [&](const std::string& name, const std::string& text) {
        std::filesystem::create_directories((folder.path() / name).parent_path());
        std::ofstream(folder.file(name)) << text;
    };
    write("core/CMakeLists.txt", "add_library(velsora_core STATIC)\n");
    write("core/key.h", "#pragma once\n#include \"editor/note.h\"\n");
    write("core/text.h", "#include <QString>\n");
    write("document/CMakeLists.txt", "add_library(velsora_document STATIC)\n"
                                     "target_link_libraries(velsora_document PUBLIC\n"
                                     "  velsora_core)\n");
    write("document/file.h", "#include \"core/key.h\"\n#include \"file.h\"\n");
    write("editor/CMakeLists.txt",
          "add_library(velsora_editor STATIC)\n"
          "target_link_libraries(velsora_editor PUBLIC velsora_correction)\n");
    write("editor/note.h", "#include \"document/file.h\"\n");
    write("correction/CMakeLists.txt", "add_library(velsora_correction STATIC)\n");
    write("correction/rule.h", "#include \"missing.h\"\n");

    const SourceTree tree = readSourceTree(folder.path(), applicationLayers());
    EXPECT_EQ(tree.problems,
              (Texts{"core/text.h is engine code and includes Qt: #include <QString>",
                     "correction/rule.h includes \"missing.h\", which is in no library"}));
    EXPECT_EQ(layerViolations(tree, applicationLayers()),
              (Texts{"core/key.h includes editor, which core does not build on",
                     "editor/note.h includes document, which editor does not link",
                     "editor links correction, which it does not build on"}));
}

} // namespace
} // namespace velsora::testing
