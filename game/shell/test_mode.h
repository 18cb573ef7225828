// The Game's test mode, for the tests that run the program under Wine. Environment variables:
//   TS_GAME_TEST_FRAMES=n   after n game frames the back buffer of frame n is written as a 24-bit
//                           BMP file to TS_GAME_TEST_DUMP (default "GameDump.bmp" in the project
//                           folder), a state file (the same path with ".txt" appended: the scene,
//                           the test-play flag and the stage path) beside it, in a stage also
//                           the stage's state (".stage.txt" appended, as the headless tests
//                           dump it), and the Game is asked to close (WM_CLOSE), unless:
//   TS_GAME_TEST_AFTER=run  the Game runs on after the dump (the test closes it), or
//   TS_GAME_TEST_AFTER=watch  the same, and the state file is written again after every frame (so
//                           that a test follows the Game while it drives it with real keys), or
//   TS_GAME_TEST_AFTER=openstage  the game thread requests the stage file chooser after the dump
//                           (a modal loop on the main thread that the test closes the Game in), or
//   TS_GAME_TEST_AFTER=openreplay  the game thread requests the replay chooser after the dump, as
//                           the title's replay entry does; a replay that loaded writes the state
//                           file again and is played back (game mode and start type of replay
//                           playback, ranking off) until TS_GAME_TEST_FRAMES frames later a second
//                           dump is written and the Game asked to close, or
//   TS_GAME_TEST_AFTER=sounds  the game thread runs on and requests sound effect 0 after every
//                           frame (so that a close finds it waiting in a request);
//   TS_GAME_TEST_ERRORLOG=1 the error log "EC_Game.txt" is written (it shows the shut-down order).
//   TS_GAME_TEST_WAIT=kind  once the stage plays, the game thread starts one nested wait and
//                           TS_GAME_TEST_FRAMES counts the frames that the nested loop presents
//                           (the state file then also holds the wait's kind): "message" a message
//                           window with the text TS_GAME_TEST_TEXT at the screen's centre for 60
//                           frames that pause the game, "keymessage" the same window until the
//                           decide button (which no test presses: it waits without end),
//                           "extralife" the play is cleared with one extra life's worth of score
//                           (lives of their own given when they were unlimited), so that the end
//                           of the play shows the extra-life display.
//   TS_GAME_TEST_COUNT=nested  TS_GAME_TEST_FRAMES counts the frames that nested loops present
//                           (waits that the stage's own flows start), and the state file holds
//                           the nested frames presented so far ("nested="); the chosen frame
//                           closes the Game from the loop as the wait variants do.
//   TS_GAME_TEST_INPUT=script  the keyboard plays the script (game/play/input_script.h) in
//                           place of the platform's keys, one script frame per game frame (also
//                           Space and F1 to F3, which the stage reads); its waits watch the scene
//                           manager's scene and that scene's state after each frame; its action
//                           DUMP writes the frame's dump to "GameDump_k.bmp" (k = 1, 2, ... in
//                           order, beside TS_GAME_TEST_DUMP) with its state files, and CLOSE asks
//                           the Game to close.
// The state file also holds the start type, the game mode, the current scene's state and
// substate, the top menu cursor entry ("cursor=column,row"), the play data's lives, map cursor,
// stage key and slot, world and total score, the story clear flags that are set ("clear=0,1"),
// the frames in both replay buffers ("replay0=", "replay1="), and with a script its section,
// frame and whether it waits, and "framestart=": the microseconds of the steady clock at which the
// last game frame started (when the frame timer let it start), so that a test measures the frames'
// pace by the Game's own marks, whatever delays its reading of them.
//   TS_GAME_TEST_SEED=n     every new replay recording is seeded with n instead of the clock.
//   TS_GAME_TEST_HASHES=path  one line per play frame of a stage: the frame's number and the
//                           64-bit hash of the stage's state (as the headless tests compute it).
//   TS_GAME_TEST_STATE_FRAME=n  with TS_GAME_TEST_HASHES: the stage's state of play frame n as
//                           text (the headless tests' dump) to the hashes path with ".state"
//                           appended.
//   TS_GAME_TEST_REQUESTS=path  the sound effect and music requests of a stage, one line each
//                           after the frame in which it was sent: the play frame the stage has
//                           reached then, the request, its two parameters and its value (as the
//                           headless tests record them).
//   TS_GAME_TEST_CHOOSE=path  the next file chooser takes the path without showing its dialog.
//   TS_GAME_TEST_UNPACED=1  frames follow each other without waiting for the timer or the screen.
//   TS_GAME_TIMEDEMO=replay the Game starts straight into the playback of the replay file, unpaced;
//                           at the end of the recording one report-log line gives the frames
//                           played and drawn, the wall time, the drawn frames per second, the logic
//                           ms per frame (min, median, 95th percentile, max) and the drawing ms per
//                           drawn frame, and the Game closes.
// Without TS_GAME_TEST_FRAMES nothing of this runs but the variables above and the input script.
#pragma once

// Reads the variables (once, at start-up).
void InitTestMode();
// True when the error log is to be written.
bool TestModeErrorLog();
// The frame step calls it once the frame timer has let a game frame start.
void TestModeFrameStart();
// The frame step calls it before it presents: counts the frame and dumps the chosen one.
void TestModeBeforePresent();
// Start-up calls it once the Game is ready to run its first frame (the timedemo starts there).
void TestModeAfterStartUp();
// The game loop calls it after each frame.
void TestModeAfterFrame();
// A nested frame loop calls it before it presents: counts the frame and dumps the chosen one.
void TestModeBeforeNestedPresent();
