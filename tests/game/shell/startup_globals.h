// What the data part of the Game's start-up fills, put back to a program's state before it loads a
// project: the project records, the options and keys, the animation tables, the rules of the game
// modes, the data version and the model's side. Tests that load a project call it afterwards.
#pragma once

void ResetStartupGlobals();
