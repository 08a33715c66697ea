#pragma once

class QListView;

// Sets a list up for folders of any size: its rows share one size, so its
// layout measures none of them, and are laid out a batch at a time, each
// batch well inside a turn of the event loop.
void layOutInBatches(QListView &view);
