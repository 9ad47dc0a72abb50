// The message loops. Any handler can run inside either of them, and can unload any form.
#pragma once

#include "forms/form.h"

namespace forms {

// Returns when the form has been unloaded or the thread has been told to quit.
void RunWhileLoaded(const Form& form);

// Handles the messages that are waiting.
void DoEvents();

}  // namespace forms
