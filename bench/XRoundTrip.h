#pragma once

namespace lumetta::bench {

// Where Qt runs on X: waits until the server has carried out every request
// Qt has sent, so that what was painted is on the screen. Nothing elsewhere.
void roundTripToXServer();

} // namespace lumetta::bench
