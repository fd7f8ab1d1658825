#pragma once
// The trend graphs of the graph window: the eight items, the points one item
// query collects, the vertical range of a graph, the drawing of one graph on a
// canvas in twips, and the A4 pages of up to three graphs that are printed or
// saved as bitmap files ("First_", "Second_", "Third_" + the name).
#include "platform/canvas.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace member_graph {

// One graph item; the index orders the tabs, the loops and the pages.
struct Graph_Item {
    const char* key;       // [INI_MEASURE_GRAPH_GRAPH]
    const char* name;      // built-in name
    const char* column;    // member_data column
    bool* display;         // the display setting (option_for_eachform)
    bool mass;             // values and range in the member's unit
};
extern const std::array<Graph_Item, 8> kGraphItems;

// The item names 0 to 8 (8 "Fatness", used by no graph).
extern std::array<QString, 9> strGraphItemName;

// The points of the last item query: dates (row 0) and value texts (row 1),
// and each point's time in strTimeFormat (empty for none), printed under the
// date of a point that shares its date with a neighbour.
struct Graph_Data {
    QStringList dates, values, times;
};
extern Graph_Data varGraphData;
extern double dblGraphRecordCount;

// The column an item reads: 1 "pbf_rate" ... 8 "fat", anything else "weight".
QString Get_Field_Name_Select_ComboBox_Item_List(int16_t item);

// Fills varGraphData and dblGraphRecordCount with the member's values of the
// column in the range (dates in strDateFormat, read as dates), with the times;
// the count.
int32_t Get_Data_Member_Measure_Info(const QString& id, const QString& start, const QString& end,
                                     const QString& column, int16_t item);

// The highest (maximum true) or lowest stored value of the column for the
// member in the range, 0 when there is none; the _inch form in the member's unit.
float Max_Min_Chart_Data(const QString& id, const QString& start, const QString& end, const QString& column,
                         bool maximum, int16_t item);
float Max_Min_Chart_Data_inch(const QString& id, const QString& start, const QString& end, const QString& column,
                              bool maximum, int16_t item);

// The range of a graph: the highest and lowest stored values of the column for
// the member in the range (in the member's unit for a mass item), 0 when there
// is none. Found by the last item query when it read these rows (one pass), else
// by Max_Min_Chart_Data or Max_Min_Chart_Data_inch.
struct Graph_Range {
    float maximum = 0, minimum = 0;
};
Graph_Range Chart_Range(const QString& id, const QString& start, const QString& end, const QString& column,
                        int16_t item);

// The plates' captions of a graph.
struct Graph_Plates {
    QString max, min;
};

// Draws one graph on the canvas, whose scale is in twips (its width and height
// the graph's): the band, the frame, the scale from minimum - 5 to maximum + 5,
// the points with their values, the lines and the dates, a date shared with a
// neighbouring point with the point's time under it. The captions of the
// item's plates come back.
Graph_Plates Draw_Trend_Graph(platform::Canvas& canvas, int item, const Graph_Data& data, float maximum, float minimum);

// What a printed or saved page shows.
struct Graph_Sheet {
    QString memberId, memberName, startText, endText;
    std::array<bool, 8> shown{};
    std::array<QImage, 8> graphs;  // the graphs as drawn on screen
    std::array<QString, 8> maxPlate, minPlate;
};

// Printer set-up: the country's font, A4 portrait, millimetres.
void Printer_Setting_For_Graph(platform::Canvas& printer);
// The page header (title, member, range) in millimetres; picture pages use the
// picture form of the texts.
void Head_Member_Info_Graph(platform::Canvas& page, const Graph_Sheet& sheet, bool picture);
// The graphs, three to a page, each page headed; `between(item)` runs before
// every item (window events), `progress(item)` after it. Printing ends each page
// as its own document; saving writes each page as a bitmap and returns the files.
void Real_Print_Measure_Data_Graph(platform::Canvas& printer, const Graph_Sheet& sheet,
                                   const std::function<void(int)>& between = {},
                                   const std::function<void(int)>& progress = {});
QStringList Real_SaveImage_Measure_Data_Graph(const Graph_Sheet& sheet, const QString& fileName, const QString& folder,
                                              const std::function<void(int)>& between = {},
                                              const std::function<void(int)>& progress = {});

}  // namespace member_graph
