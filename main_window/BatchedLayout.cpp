#include "BatchedLayout.h"

#include <QListView>

namespace {

// 8,192 rows took up to 5 ms of a turn under X; this many stay near one.
constexpr int kLayoutBatch = 2048;

} // namespace

void layOutInBatches(QListView &view)
{
    view.setUniformItemSizes(true);
    view.setLayoutMode(QListView::Batched);
    view.setBatchSize(kLayoutBatch);
}
