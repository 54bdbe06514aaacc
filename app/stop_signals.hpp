#pragma once

namespace app {

// A run asked to end (SIGTERM, SIGINT, or SIGHUP when its terminal closes) ends as when its window is closed:
// the frame loop sees the request between frames, the picture is saved, and the exit code is 128 plus
// the signal's number. A signal ignored when the game started (nohup) stays ignored.
void CatchStopSignals();
// The signal that asked the run to end; 0 while none has.
int StopSignal();

} // namespace app
