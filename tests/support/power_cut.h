#pragma once
// A power cut played on the files below chosen folders. From Begin on, every
// step by which a file reaches the disk is followed: the database engine's
// writes, syncs and deletions through a file layer of its own (over the
// program's, `platform::Database_File_Layer`), the program's other checked
// writes through `platform::File_Step_Observer`. Kept per file are the bytes of
// its last sync (by inode) and per folder the names of its last sync. At the cut
// (right after the step a test chooses) that is what the disk holds; End then
// puts it in place of the files: a file not synced since it changed has its
// synced bytes (a database file) or loses what was written to it in place (any
// other file keeps the part it had synced when it only grew, else it is empty);
// a name made, renamed or removed in a folder not synced since is as it was.
// Folders made count as names of their parent folder: what lies in a folder
// whose name is not durable is gone with it. That is the strict model (only
// what was synced survives); the mixed model keeps every name as it is at the
// cut and lets unsynced writes survive in part: a file changed since its sync
// keeps what it had synced and the first half of what was written after it (a
// torn tail; a file rewritten in place, the first half of its new bytes), the
// database engine's files every write. POWER_CUT_TRACE set in the environment
// lists the steps on standard error.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace power_cut {

enum class Model { Strict, Mixed };

// Starts following below `roots` (absolute folders); what is there now counts
// as on the disk. Database files opened from now on go through the test layer.
void Begin(const QStringList& roots, Model model = Model::Strict);

// The cut comes right after step `step` (1: the first) since Begin; 0: none.
// `atCut` runs at that moment (after the disk's image is taken).
void Cut_After(int step, std::function<void()> atCut = {});

// Steps seen since Begin (writes, syncs, renames, removals, folder syncs below the roots).
int Steps();
bool Cut_Came();

// Stops following. With `applyCut`, every database connection is closed and the
// files below the roots become what the disk held at the cut (or, without a cut
// having come, what it holds now).
void End(bool applyCut);

// The cut points to try of an operation of `steps` steps: every one, or every
// `stride`-th with the last, when there are more than `most`.
std::vector<int> Cut_Points(int steps, int most = 60);

// Runs `operation` from the state `reset` makes: once to count its steps, then
// once for each of its cut points, each followed by `afterCut(cut, last)` on
// the files the disk held at the cut (`last`: the cut came after the last step,
// when everything the operation did is on the disk). The operation closes the
// databases it opened; `atCut` runs at the moment of each cut.
void Every_Cut(const QStringList& roots, const std::function<void()>& reset, const std::function<void()>& operation,
               const std::function<void(int cut, bool last)>& afterCut, int most = 60,
               const std::function<void()>& atCut = {}, Model model = Model::Strict);

// The folder `to` made a copy of the folder `from` (what was in `to` goes).
void Copy_Tree(const QString& from, const QString& to);

}  // namespace power_cut
