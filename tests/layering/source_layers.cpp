/*
 * Checks that the application's library folders depend on each other only in the ways a fixed
 * layer table allows. readSourceTree walks every .h and .cpp file below a root and maps each file
 * and each quoted include to the deepest library folder holding it, recording includes that cross
 * folders. It then scans each folder's CMakeLists.txt for built targets and target_link_libraries
 * calls, recording links that cross folders. Anything unreadable along the way goes into the
 * tree's sorted problem list. layerViolations then holds those includes and links against the
 * transitive closure of the table: an include must be both allowed and linked, and a link must be
 * allowed.
 */
#include "source_layers.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace velsora::testing {
namespace {

namespace fs = std::filesystem;

// The engines stay free of Qt; widgets and the command-line program (which renders pages for
// export) may use it.
bool mayUseQt(const std::string& folder) {
    // Matches "cli" exactly, any folder ending in "/ui", and any folder nested below a "/ui/"
    // segment such as "editor/ui/playback"; a top-level folder named just "ui" matches none of the
    // three.
    return folder == "cli" || folder.ends_with("/ui") || folder.find("/ui/") != std::string::npos;
}

// The deepest library folder that holds the path (relative to the root); empty when none does.
std::string libraryOf(const fs::path& relative, const LayerTable& layers) {
    std::string best;
    // Walks upward from the file's own folder, so "editor/ui/playback/x.cpp" tries
    // "editor/ui/playback", then "editor/ui", then "editor", and stops at the first that is in the
    // table, which is the deepest. A file directly under the root has an empty parent and gets the
    // empty string.
    for (fs::path folder = relative.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        if (layers.contains(folder.generic_string())) {
            best = folder.generic_string();
            break;
        }
    }
    return best;
}

std::string readText(const fs::path& path) {
    // Reads the whole file in binary mode, so the text is kept byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every folder a library builds on, directly or through others.
std::set<std::string> closure(const std::string& folder,
                              const std::map<std::string, std::set<std::string>>& direct) {
    // Depth-first search with an explicit stack. `reached` is both the result and the visited set,
    // so a cycle in the map still ends. The start folder itself is only in the result if some path
    // leads back to it. Example: "print/ui" reaches print, editor/ui, document, editor,
    // document/ui, core and core/ui.
    std::set<std::string> reached;
    std::vector<std::string> pending{folder};
    while (!pending.empty()) {
        const std::string next = pending.back();
        pending.pop_back();
        const auto found = direct.find(next);
        // Folders without an entry add nothing. In tree.links this is a folder that links no other
        // folder.
        if (found == direct.end()) {
            continue;
        }
        for (const std::string& below : found->second) {
            if (reached.insert(below).second) {
                pending.push_back(below);
            }
        }
    }
    return reached;
}

std::map<std::string, std::set<std::string>> asSets(const LayerTable& layers) {
    // Turns the table's vectors into sets so that closure can take the table and tree.links
    // through the same signature; repeated entries collapse.
    std::map<std::string, std::set<std::string>> sets;
    for (const auto& [folder, below] : layers) {
        sets[folder].insert(below.begin(), below.end());
    }
    return sets;
}

void readIncludes(const fs::path& root, const fs::path& file, const LayerTable& layers,
                  SourceTree& tree) {
    // Only `#include "..."` lines are captured for layering. Angle-bracket includes are looked at
    // only by the second pattern, which matches any header whose name begins with Q.
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex qt(R"(^\s*#\s*include\s*<Q)");
    const fs::path relative = fs::relative(file, root);
    const std::string library = libraryOf(relative, layers);
    // A file outside every library folder is reported once, and none of its includes are read.
    if (library.empty()) {
        tree.problems.push_back(relative.generic_string() + " lies in no library folder");
        return;
    }
    std::istringstream lines(readText(file));
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        // A Qt include is reported and then skipped. It is not also checked as a quoted include.
        if (std::regex_search(line, qt) && !mayUseQt(library)) {
            tree.problems.push_back(relative.generic_string() +
                                    " is engine code and includes Qt: " + line);
            continue;
        }
        if (!std::regex_search(line, match, quoted)) {
            continue;
        }
        // Resolves the include first next to the including file and only then from the root, so a
        // local header shadows a root-relative one of the same name.
        const fs::path beside = file.parent_path() / match[1].str();
        const fs::path fromRoot = root / match[1].str();
        const fs::path target = fs::exists(beside) ? beside : fromRoot;
        if (!fs::exists(target)) {
            tree.problems.push_back(relative.generic_string() + " includes \"" + match[1].str() +
                                    "\", which is in no library");
            continue;
        }
        // An include that resolves outside every library folder yields the empty folder name.
        // Same-folder includes are dropped. emplace keeps the first file seen for each library
        // pair, so later files including the same folder do not replace the example.
        const std::string used = libraryOf(fs::relative(target, root), layers);
        if (used != library) {
            tree.includes[library].emplace(used, relative.generic_string());
        }
    }
}

// The text between the parenthesis after `at` and the one that closes it.
std::string callArguments(const std::string& text, std::size_t at) {
    // Cuts from the first '(' after `at` to the first ')' after it, so "f(a b)" gives "a b". The
    // text is empty when either parenthesis is missing.
    const std::size_t open = text.find('(', at);
    const std::size_t close = text.find(')', open);
    return open == std::string::npos || close == std::string::npos
               ? std::string()
               : text.substr(open + 1, close - open - 1);
}

void readLinks(const fs::path& root, const LayerTable& layers, SourceTree& tree) {
    // Captures the first name after add_library( or add_executable(. The second pattern matches
    // only words starting with "velsora", so keywords such as PRIVATE and outside libraries are
    // ignored.
    static const std::regex target(R"(add_(?:library|executable)\(\s*([A-Za-z0-9_-]+))");
    static const std::regex linked(R"(\bvelsora[A-Za-z0-9_-]*)");
    std::map<std::string, std::string> folderOfTarget;
    std::map<std::string, std::string> cmakeText;
    // First pass over every folder, so that all targets are known before any link line is checked,
    // whichever folder comes first.
    for (const auto& [folder, below] : layers) {
        const fs::path file = root / folder / "CMakeLists.txt";
        if (!fs::exists(file)) {
            continue;
        }
        // The text is kept so the second pass can scan the link lines without reading the file
        // again.
        cmakeText[folder] = readText(file);
        const std::string& text = cmakeText[folder];
        for (std::sregex_iterator it(text.begin(), text.end(), target), end; it != end; ++it) {
            folderOfTarget[(*it)[1].str()] = folder;
        }
    }
    for (const auto& [folder, text] : cmakeText) {
        // Finds every call in the file by searching again from one past the last hit.
        for (std::size_t at = text.find("target_link_libraries"); at != std::string::npos;
             at = text.find("target_link_libraries", at + 1)) {
            const std::string arguments = callArguments(text, at);
            std::sregex_iterator it(arguments.begin(), arguments.end(), linked), end;
            // A call naming no velsora target is skipped.
            if (it == end) {
                continue;
            }
            // The first name is the target being linked, the rest are what it links.
            for (++it; it != end; ++it) {
                const std::string name = it->str();
                const auto found = folderOfTarget.find(name);
                if (found == folderOfTarget.end()) {
                    tree.problems.push_back(folder + "/CMakeLists.txt links " + name +
                                            ", which no library folder builds");
                } else if (found->second != folder) {
                    tree.links[folder].insert(found->second);
                }
            }
        }
    }
}

} // namespace

const LayerTable& applicationLayers() {
    // Built once on first use. Only direct edges are listed; closure supplies the indirect ones.
    // For example, "shell/ui" may include "core" through shell, correction, editor and document.
    static const LayerTable layers = {
        {"core", {}},
        {"core/midi", {"core"}},
        {"document", {"core"}},
        {"editor", {"document"}},
        {"correction", {"editor"}},
        {"print", {"document"}},
        {"shell", {"correction", "print", "core/midi"}},
        // The command-line program exports pages through the print widgets' painter.
        {"cli", {"shell", "print/ui"}},
        {"core/ui", {"core"}},
        {"document/ui", {"document", "core/ui"}},
        {"editor/ui", {"editor", "document/ui"}},
        {"editor/ui/playback", {"editor/ui", "core/midi"}},
        {"correction/ui", {"correction", "editor/ui/playback"}},
        // Printing draws the score with the editor's painter and music font.
        {"print/ui", {"print", "editor/ui"}},
        {"shell/ui", {"shell", "correction/ui", "print/ui"}},
    };
    return layers;
}

SourceTree readSourceTree(const fs::path& root, const LayerTable& layers) {
    SourceTree tree;
    // Walks the whole tree below `root`, headers and sources alike. The walk throws
    // filesystem_error if the root cannot be opened.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) {
            readIncludes(root, path, layers, tree);
        }
    }
    // Links are read after every include, and from the folders named in the table only.
    readLinks(root, layers, tree);
    // The folder walk has no fixed order; the report has.
    std::sort(tree.problems.begin(), tree.problems.end());
    return tree;
}

std::vector<std::string> layerViolations(const SourceTree& tree, const LayerTable& layers) {
    // Each library's closure is computed twice: once over the table, for what it may use, and once
    // over the link lines actually found, for what reaches it through the build.
    const auto allowedDirect = asSets(layers);
    std::vector<std::string> violations;
    for (const auto& [library, used] : tree.includes) {
        const std::set<std::string> allowed = closure(library, allowedDirect);
        const std::set<std::string> linked = closure(library, tree.links);
        for (const auto& [other, file] : used) {
            // Example: a file in "print" including "editor" fails here, because print's closure is
            // only document and core.
            if (!allowed.contains(other)) {
                violations.push_back(file + " includes " + other + ", which " + library +
                                     " does not build on");
            } else if (!linked.contains(other)) {
                violations.push_back(file + " includes " + other + ", which " + library +
                                     " does not link");
            }
        }
    }
    // Links are also checked on their own, so a link the table forbids is reported even when no
    // file includes that folder.
    for (const auto& [library, linked] : tree.links) {
        const std::set<std::string> allowed = closure(library, allowedDirect);
        for (const std::string& other : linked) {
            if (!allowed.contains(other)) {
                violations.push_back(library + " links " + other + ", which it does not build on");
            }
        }
    }
    return violations;
}

} // namespace velsora::testing
