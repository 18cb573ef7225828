// Binds the palette windows' entry commands (data count, edit, cut, copy, paste, insert, delete,
// the appends) to the entry operations.
#pragma once

void BindPaletteCommands();
