#pragma once
// The logo editor's undo history: a ring of eleven canvas snapshots, the current
// canvas and up to ten earlier states. Undo steps back to the oldest kept state,
// Redo forward to the newest; a new record drops what was undone.
#include <QImage>

#include <array>

struct Logo_Undo_Ring {
    static constexpr int kSlots = 11;
    std::array<QImage, kSlots> snapshots;
    int current = 0, newest = 0, oldest = 0;
    bool canUndo = false, canRedo = false;
};

// ClearImageBuffer: the history holds `canvas` alone.
void Logo_Undo_Reset(Logo_Undo_Ring& ring, const QImage& canvas);
// SetImageBuffer: records `canvas` after the current state (the oldest state is
// overwritten when the ring is full); Undo on, Redo off.
void Logo_Undo_Record(Logo_Undo_Ring& ring, const QImage& canvas);
// The state before / after the current one (the canvas to show); the ring must
// allow the step (canUndo / canRedo).
QImage Logo_Undo_Back(Logo_Undo_Ring& ring);
QImage Logo_Undo_Forward(Logo_Undo_Ring& ring);
