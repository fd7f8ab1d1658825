// torvanel-xls-read: reads the first worksheet of an .xls workbook and writes
// its cells to stdout, so that a damaged workbook that upsets the reading
// library ends this process and not the program.
//
//   torvanel-xls-read <file> <rows> <columns>
//
// Output: the line "TORVANEL-XLS 1", then one line per non-empty cell of rows
// 0 to rows - 1 and columns 0 to columns - 1, "<row> <column> <kind> <value>",
// kind I (whole number), D (number, %.17g), T (text) or A (date or date-time
// text); texts escape "\" as "\\", line feed "\n", carriage return "\r" and tab
// "\t". The last line is "END". Exit status 0; 3 when the workbook cannot be
// opened, 4 when its first worksheet cannot be read, 2 for bad arguments.
#include <freexl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool number(const char* text, long low, long high, long& value) {
    errno = 0;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= low && value <= high;
}

void putEscaped(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += *p; break;
        }
    }
    std::fputs(out.c_str(), stdout);
}

}  // namespace

int main(int argc, char** argv) {
    long maxRows = 0, maxColumns = 0;
    if (argc != 4 || !number(argv[2], 1, 65536, maxRows) || !number(argv[3], 1, 256, maxColumns)) {
        std::fputs("usage: torvanel-xls-read <file> <rows> <columns>\n", stderr);
        return 2;
    }
    const void* handle = nullptr;
    if (freexl_open(argv[1], &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        return 3;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
        freexl_close(handle);
        return 4;
    }
    std::fputs("TORVANEL-XLS 1\n", stdout);
    const unsigned int lastRow = rows < maxRows ? rows : static_cast<unsigned int>(maxRows);
    const unsigned int lastColumn = columns < maxColumns ? columns : static_cast<unsigned int>(maxColumns);
    for (unsigned int r = 0; r < lastRow; ++r) {
        for (unsigned int c = 0; c < lastColumn; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, r, static_cast<unsigned short>(c), &v) != FREEXL_OK) continue;
            switch (v.type) {
            case FREEXL_CELL_INT: std::printf("%u %u I %d\n", r, c, v.value.int_value); break;
            case FREEXL_CELL_DOUBLE: std::printf("%u %u D %.17g\n", r, c, v.value.double_value); break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
                if (!v.value.text_value) break;
                std::printf("%u %u %c ", r, c, v.type == FREEXL_CELL_DATE || v.type == FREEXL_CELL_DATETIME ? 'A' : 'T');
                putEscaped(v.value.text_value);
                std::fputc('\n', stdout);
                break;
            default: break;
            }
        }
    }
    freexl_close(handle);
    std::fputs("END\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
