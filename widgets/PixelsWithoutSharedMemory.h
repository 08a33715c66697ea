#pragma once

// Has Qt send the windows' pixels to an X server down the connection instead
// of through shared memory (QT_XCB_NO_MITSHM), unless the user has set that
// variable. To be called before the application object exists.
void sendPixelsWithoutSharedMemory();
