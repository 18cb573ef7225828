// Window-message names for diagnostic dumps.
#pragma once

// The message's name, or its number as decimal text (in a shared buffer that the next such
// lookup overwrites; user-interface thread only).
const char* GetMessageName(unsigned nMsg);
