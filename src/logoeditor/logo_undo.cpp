/*
 * Keeps three indexes into a fixed ring of canvas snapshots: recording fills the slot after the
 * current one, while undo and redo only move the current index and return the snapshot there.
 */
#include "logoeditor/logo_undo.h"

namespace {

int forward(int i) { return i == Logo_Undo_Ring::kSlots - 1 ? 0 : i + 1; }
int back(int i) { return i == 0 ? Logo_Undo_Ring::kSlots - 1 : i - 1; }

}  // namespace

void Logo_Undo_Reset(Logo_Undo_Ring& ring, const QImage& canvas) {
    ring.snapshots = {};
    ring.snapshots[0] = canvas;
    ring.current = ring.newest = ring.oldest = 0;
    ring.canUndo = ring.canRedo = false;
}

void Logo_Undo_Record(Logo_Undo_Ring& ring, const QImage& canvas) {
    ring.current = forward(ring.current);
    ring.snapshots[size_t(ring.current)] = canvas;
    ring.newest = ring.current;
    // The eleventh record after a reset wraps to slot 0, still the oldest, so oldest moves on to
    // slot 1.
    if (ring.oldest == ring.current) ring.oldest = forward(ring.oldest);
    ring.canUndo = true;
    ring.canRedo = false;
}

QImage Logo_Undo_Back(Logo_Undo_Ring& ring) {
    ring.current = back(ring.current);
    ring.canUndo = ring.current != ring.oldest;
    ring.canRedo = true;
    return ring.snapshots[size_t(ring.current)];
}

QImage Logo_Undo_Forward(Logo_Undo_Ring& ring) {
    ring.current = forward(ring.current);
    ring.canUndo = true;
    ring.canRedo = ring.current != ring.newest;
    return ring.snapshots[size_t(ring.current)];
}
