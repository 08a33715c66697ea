#pragma once

// Chooses, before the application object exists, how the windows' pixels
// reach an X server: down the connection instead of through shared memory.
// A variable the user has set wins.
void uploadPixelsWithoutWaiting();
