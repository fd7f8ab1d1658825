#pragma once
// The logo editor's canvas and its painting tools, without widgets: the window
// hands each mouse press, drag and release on the canvas here and shows the
// canvas, the rubber band and the floating selection this state holds. Every
// finished stroke or shape is recorded in the undo history, which also marks
// the logo as changed.
#include "logoeditor/logo_undo.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>

#include <optional>

// Tool numbers of the tool box.
enum Logo_Tool : int {
    kToolSelect = 0, kToolPickColor = 1, kToolEraser = 2, kToolFill = 3, kToolPencil = 4, kToolLine = 5,
    kToolRectangle = 6, kToolEllipse = 7, kToolText = 8, kToolArrow = 9, kToolAirBrush = 10,
    kToolRoundedRectangle = 11, kToolPolygon = 12, kToolBrush = 16,
};

// The 26 colours of the colour bar, as red, green, blue.
extern const QRgb kLogoPalette[26];

struct Logo_Editor {
    QImage canvas;          // the picture that is saved and printed (white background)
    int tool = kToolPencil;
    QRgb foreColor = qRgb(0, 0, 0);
    QRgb fillColor = qRgb(255, 255, 255);
    int dotSize = 0;        // pen width - 1, 0 to 7
    int fillOption = 0;     // 0 outline only, 1 outline and fill, 2 fill only
    int brushShape = 0;     // 0 to 9
    QFont font{"Arial", 10};
    bool changed = false;
    Logo_Undo_Ring undo;

    // A drag in progress.
    bool drawing = false;
    QPoint start, end, last;
    QImage bandBase;        // the canvas before the rubber band
    std::optional<QRect> selectBand;  // Select: the dotted band being dragged

    // Polygon in progress: its vertices, drawn over polygonBase.
    bool polygonActive = false;
    QPolygon polygon;
    QImage polygonBase;

    // The floating selection: its picture at its place on the canvas.
    bool selectionShown = false;
    QImage selection;
    QPoint selectionAt;
    bool selectionOverSource = false;
    bool selectionDragging = false;
    QPoint selectionGrip;
};

inline constexpr QRgb kLogoBackground = 0xFFFFFFFF;

// A blank canvas of `size`, the tool state of a newly opened window and a
// history holding the blank canvas.
void Logo_Editor_Init(Logo_Editor& e, const QSize& size);
// New: blank canvas of the same size, polygon and floating selection dropped,
// history reset, not changed.
void Logo_Editor_New(Logo_Editor& e);
// Open: the picture drawn from the top-left corner into the blank canvas
// (clipped); history reset. False (canvas left blank) when it is no picture.
bool Logo_Editor_Open(Logo_Editor& e, const QString& path);

// The end point rule: Shift makes squares, circles and 45-degree lines; Ctrl
// alone makes Line and Arrow horizontal or vertical.
QPoint AdjustP2(QPoint start, QPoint pointer, Qt::KeyboardModifiers keys, bool lineOrArrow);

// Mouse on the canvas (canvas pixels). Release returns after recording the
// change in the history where the tool records one.
void Logo_Press(Logo_Editor& e, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys);
void Logo_Drag(Logo_Editor& e, QPoint at, Qt::KeyboardModifiers keys);
void Logo_Release(Logo_Editor& e, QPoint at, Qt::KeyboardModifiers keys);

// A double-click, Enter, a tool change, Undo and Redo finish the figure: a
// polygon in progress is closed and recorded; with Select the selection is placed.
void Logo_Finish_Figure(Logo_Editor& e);
void Logo_Set_Tool(Logo_Editor& e, int tool);
// Text typed on the canvas, placed with its top-left corner at `at` and recorded.
void Logo_Place_Text(Logo_Editor& e, QPoint at, const QString& text);
// A new foreground colour or pen width; a polygon in progress is drawn again with it.
void Logo_Set_Fore_Color(Logo_Editor& e, QRgb color);
void Logo_Set_Dot_Size(Logo_Editor& e, int index);

// The floating selection: a press on it (Ctrl copies instead of cutting), the
// drag, the release; placing it on the canvas (recorded when it was moved).
bool Logo_Selection_Contains(const Logo_Editor& e, QPoint at);
void Logo_Selection_Press(Logo_Editor& e, QPoint at, Qt::KeyboardModifiers keys);
void Logo_Selection_Drag(Logo_Editor& e, QPoint at);
void Logo_Selection_Release(Logo_Editor& e);
void PlaceSelection(Logo_Editor& e);
QRect Logo_Selection_Rect(const Logo_Editor& e);

// Records the canvas as a change; Undo and Redo show the neighbouring state.
void SetImageBuffer(Logo_Editor& e);
void Logo_Undo(Logo_Editor& e);
void Logo_Redo(Logo_Editor& e);

// The drawing primitives the tools use, on any image.
void DrawArrow(QImage& image, QPoint a, QPoint b, QRgb color, int width);
void DrawBrush(QImage& image, QPoint at, int shape, int penWidth, QRgb color);
void DrawAirBrush(QImage& image, QPoint at, int penWidth, QRgb color);
void Flood_Fill(QImage& image, QPoint at, QRgb color);
