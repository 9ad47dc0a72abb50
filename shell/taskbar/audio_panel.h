// The system's volume mixer, opened near the corner of the screen.
#pragma once

namespace tolvane {

// Replaces a running mixer. Blocks for up to five seconds while it waits for the new one's window.
void OpenAudioPanel();

}  // namespace tolvane
