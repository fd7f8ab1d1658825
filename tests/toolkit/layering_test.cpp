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
#include <utility>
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

// Includes that still point the wrong way: file under src/, included header.
// An entry that no longer occurs is reported too, so the list only shrinks.
const std::set<std::pair<std::string, std::string>> kExceptions = {
    {"database/database_files.cpp", "shell/startup.h"},
    {"history/export_grid.cpp", "shell/frm_torvanel.h"},
    {"history/frm_measure_result.cpp", "pedometer/lifecorder_link.h"},
    {"history/frm_measure_result.cpp", "pedometer/lifecorder_records.h"},
    {"history/frm_measure_result.cpp", "pedometer/lifecorder_upload.h"},
    {"history/frm_measure_result.cpp", "shell/frm_duplicate_member.h"},
    {"history/frm_measure_result.cpp", "shell/frm_torvanel.h"},
    {"history/frm_measure_result.cpp", "shell/member_grids.h"},
    {"history/frm_measure_result.cpp", "shell/pending_windows.h"},
    {"history/frm_measure_result.h", "shell/member_search.h"},
    {"history/frm_member_graph.cpp", "shell/frm_torvanel.h"},
    {"history/frm_search_member_measure_data.cpp", "shell/frm_torvanel.h"},
    {"history/frm_use_excel_object.cpp", "shell/frm_torvanel.h"},
    {"history/measure_list_print.cpp", "shell/frm_torvanel.h"},
    {"platform/commport.cpp", "foundation/app_config.h"},
    {"platform/vbformat.cpp", "foundation/locale.h"},
    {"interface/export_run.cpp", "pedometer/lifecorder_averages.h"},
    {"interface/frm_interface_manager.cpp", "shell/frm_torvanel.h"},
    {"interface/frm_interface_manager.cpp", "shell/pending_windows.h"},
    {"interface/member_file.cpp", "shell/frm_torvanel.h"},
    {"interface/member_file.cpp", "shell/member_copy.h"},
    {"interface/member_file.cpp", "shell/member_edit.h"},
    {"interface/member_file_poll.cpp", "pedometer/frm_lifecorder_data_view.h"},
    {"interface/member_file_poll.cpp", "pedometer/frm_select_lifecorder_member.h"},
    {"interface/member_file_poll.cpp", "pedometer/frm_used_member_lifecorder_cpuno.h"},
    {"interface/member_file_poll.cpp", "pedometer/frm_vuvi_data.h"},
    {"interface/member_file_poll.cpp", "settings/manager_option.h"},
    {"interface/member_file_poll.cpp", "settings/result_paper_option.h"},
    {"interface/member_file_poll.cpp", "shell/frm_duplicate_member.h"},
    {"interface/member_file_poll.cpp", "shell/frm_torvanel.h"},
    {"interface/member_file_poll.cpp", "shell/member_search.h"},
    {"interface/member_file_poll.cpp", "shell/new_member_dialog.h"},
    {"interface/member_file_poll.cpp", "shell/pending_windows.h"},
    {"interface/member_file_poll.cpp", "shell/torvanel_commands.h"},
    {"interface/member_import.cpp", "shell/frm_torvanel.h"},
    {"interface/usb_reading.cpp", "shell/frm_torvanel.h"},
    {"interface/usb_reading.cpp", "shell/member_grids.h"},
    {"settings/frm_manage_login.cpp", "shell/frm_torvanel.h"},
    {"settings/frm_manager_option.cpp", "shell/frm_torvanel.h"},
    {"settings/frm_manager_option.cpp", "shell/pending_windows.h"},
    {"settings/frm_result_paper_option.cpp", "shell/frm_torvanel.h"},
    {"settings/frm_start_window.cpp", "shell/frm_torvanel.h"},
    {"settings/frm_torvanel_about.cpp", "shell/frm_torvanel.h"},
    {"settings/manager_option.cpp", "shell/frm_torvanel.h"},
    {"foundation/logs.cpp", "database/error_log.h"},
    {"devicelink/logo/frm_logo_trans.cpp", "logoeditor/frm_logo_maker.h"},
    {"devicelink/logo/frm_logo_trans.cpp", "logoeditor/logo_files.h"},
    {"devicelink/logo/logo_transfer.cpp", "logoeditor/logo_files.h"},
    {"devicelink/decode/measure_decoder.cpp", "shell/new_member_dialog.h"},
    {"devicelink/usb/nuva_usb_mode.cpp", "shell/frm_torvanel.h"},
    {"devicelink/store/after_save.cpp", "interface/export_run.h"},
    {"devicelink/store/after_save.cpp", "shell/startup.h"},
    {"devicelink/blood/blood_link.cpp", "interface/export_run.h"},
    {"devicelink/blood/blood_link.cpp", "shell/startup.h"},
    {"devicelink/blood/frm_external_blood.cpp", "shell/frm_torvanel.h"},
    {"devicelink/transfer/change_check.cpp", "shell/frm_torvanel.h"},
    {"devicelink/transfer/frm_send_member_info.cpp", "shell/frm_torvanel.h"},
    {"devicelink/transfer/member_transfer.cpp", "interface/export_run.h"},
    {"devicelink/transfer/member_transfer.cpp", "shell/frm_torvanel.h"},
    {"devicelink/transfer/member_transfer.cpp", "shell/member_grids.h"},
    {"devicelink/transfer/member_transfer.cpp", "shell/startup.h"},
    {"devicelink/transfer/name_image.cpp", "logoeditor/logo_files.h"},
    {"pedometer/frm_select_lifecorder_member.cpp", "shell/member_grids.h"},
    {"pedometer/frm_used_member_lifecorder_cpuno.cpp", "shell/member_grids.h"},
    {"pedometer/frm_vuvi_data.cpp", "shell/frm_torvanel.h"},
    {"pedometer/frm_vuvi_data.cpp", "shell/member_grids.h"},
    {"pedometer/frm_vuvi_data.cpp", "shell/pending_windows.h"},
    {"pedometer/lifecorder_averages.cpp", "shell/frm_torvanel.h"},
    {"pedometer/lifecorder_binding.cpp", "shell/frm_torvanel.h"},
    {"pedometer/lifecorder_link.cpp", "shell/frm_torvanel.h"},
    {"pedometer/lifecorder_member_panel.cpp", "shell/frm_torvanel.h"},
    {"pedometer/lifecorder_window_kit.h", "shell/frm_torvanel.h"},
    {"sheets/eza/eza_control_guide.cpp", "pedometer/lifecorder_averages.h"},
    {"sheets/eza/eza_member_info.cpp", "shell/frm_torvanel.h"},
    {"sheets/engine/frm_member_result_page.cpp", "history/frm_measure_result.h"},
    {"sheets/engine/frm_member_result_page.cpp", "pedometer/lifecorder_averages.h"},
    {"sheets/engine/frm_member_result_page.cpp", "settings/frm_result_paper_option.h"},
    {"sheets/engine/frm_member_result_page.cpp", "settings/manager_login.h"},
    {"sheets/engine/frm_member_result_page.cpp", "shell/frm_torvanel.h"},
    {"sheets/engine/frm_member_result_page.cpp", "shell/member_search.h"},
    {"sheets/engine/frm_member_result_page.cpp", "shell/pending_windows.h"},
    {"sheets/engine/sheet_header.cpp", "shell/frm_torvanel.h"},
    {"sheets/dk2/dk2_page1_judges.cpp", "pedometer/lifecorder_averages.h"},
    {"sheets/dk2/guidance_calculations.cpp", "pedometer/lifecorder_averages.h"},
    {"sheets/dk2/guidance_sections.cpp", "pedometer/lifecorder_averages.h"},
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
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& file : sourceFiles()) {
        std::ifstream in(sourceRoot() / file);
        for (const auto& v : Wrong_Way_Includes(file, in)) {
            seen.insert({v.file, v.header});
            if (!kExceptions.count({v.file, v.header}))
                ADD_FAILURE() << "src/" << v.text() << " points upward or to a folder of the same layer";
        }
    }
    for (const auto& [file, header] : kExceptions)
        if (!seen.count({file, header}))
            ADD_FAILURE() << "src/" << file << " no longer includes " << header << ": take it off the exceptions";
}

}  // namespace
