// The folders of src/ stack in layers, and an #include "..." may only point at
// its own folder or a lower layer: never upward, never sideways to another
// folder of the same layer. The test reads the sources; it builds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order of the layers, bottom first. Folders on one level may not include
// one another. ARCHITECTURE.md ("The layers") shows the same table.
const std::map<std::string, int> kLayers = {
    {"platform", 0},
    {"foundation", 1},
    {"database", 2},
    {"devicelink", 3},
    {"sheets", 4},
    {"interface", 5}, {"history", 5}, {"pedometer", 5}, {"settings", 5}, {"logoeditor", 5},
    {"shell", 6},
};

struct Violation {
    std::string file;  // path under src/
    int line;
    std::string header;
    std::string text() const { return file + ":" + std::to_string(line) + ": #include \"" + header + "\""; }
};

// The header of a line `#include "header"` (spaces allowed around the '#').
bool quotedInclude(const std::string& line, std::string& header) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return false;
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string::npos) return false;
    header = line.substr(i + 1, end - i - 1);
    return true;
}

std::string topFolder(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The includes of one source file (path under src/) that leave its layer the wrong
// way; includes of folders outside the table (system and Qt headers) are not ours.
std::vector<Violation> Wrong_Way_Includes(const std::string& file, std::istream& text) {
    std::vector<Violation> found;
    const auto own = kLayers.find(topFolder(file));
    if (own == kLayers.end()) return found;
    std::string line;
    int number = 0;
    while (std::getline(text, line)) {
        ++number;
        std::string header;
        if (!quotedInclude(line, header)) continue;
        const std::string folder = topFolder(header);
        if (folder == own->first) continue;
        const auto target = kLayers.find(folder);
        if (target == kLayers.end()) continue;
        if (target->second >= own->second) found.push_back({file, number, header});
    }
    return found;
}

fs::path sourceRoot() { return fs::path(TORVANEL_TEST_DATA_DIR) / ".." / ".." / "src"; }

std::vector<std::string> sourceFiles() {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot())) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        files.push_back(fs::relative(entry.path(), sourceRoot()).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Layering, AnUpwardOrSidewaysIncludeIsNamedWithItsLine) {
    std::istringstream text(
        "#include \"foundation/logs.h\"\n"
        "#include <QString>\n"
        "#include \"database/local.h\"\n"
        "  #  include \"shell/frm_torvanel.h\"\n"
        "#include \"history/frm_measure_result.h\"\n"
        "#include \"platform/dao.h\"\n");
    const auto found = Wrong_Way_Includes("pedometer/x.cpp", text);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].text(), "pedometer/x.cpp:4: #include \"shell/frm_torvanel.h\"");
    EXPECT_EQ(found[1].text(), "pedometer/x.cpp:5: #include \"history/frm_measure_result.h\"");
}

TEST(Layering, EveryFolderOfTheSourcesHasItsLayer) {
    std::set<std::string> unknown;
    const auto files = sourceFiles();
    for (const auto& file : files) {
        const std::string folder = topFolder(file);
        if (!folder.empty() && !kLayers.count(folder)) unknown.insert(folder);
    }
    for (const auto& folder : unknown) ADD_FAILURE() << "src/" << folder << "/ is not in the layer table";
    EXPECT_GT(files.size(), 100u) << "sources not found under " << sourceRoot();
}

TEST(Layering, IncludesPointOnlyDownward) {
    for (const auto& file : sourceFiles()) {
        std::ifstream in(sourceRoot() / file);
        for (const auto& v : Wrong_Way_Includes(file, in))
            ADD_FAILURE() << "src/" << v.text() << " points upward or to a folder of the same layer";
    }
}

}  // namespace
