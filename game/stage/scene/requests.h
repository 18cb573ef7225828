// The requests that the stage runtime hands to the main window: work that only the window's thread
// may do (dialogs, sound effects, music, files the player chooses). Every request goes through one
// hook. The Game binds it at start-up to the window messages of its game window, which the game
// thread sends and waits for; without a binding (native builds, the stage harness) a request does
// nothing and gives 0, and tests bind a recorder.
#pragma once
#include <cstdint>

// The requests, numbered as the game window's messages.
enum {
    MAINREQUEST_NAMEENTRY = 1025,   // the ranking name entry; waits until the name is entered
    MAINREQUEST_SAVEREPLAY = 1028,  // save replay buffer nParam1; waits until it is done
    MAINREQUEST_PLAYSE = 1029,      // play entry nParam1 of the sound table
    MAINREQUEST_BGM = 1030,         // music: nParam1 0..3 the system's music, 4 database music nParam2
};

struct MAINREQUEST {
    int32_t nRequest;  // MAINREQUEST_...
    int32_t nParam1;   // the message's first parameter
    int32_t nParam2;   // the message's second parameter
    int32_t nValue;    // the value handed over beside the message (the music request's loop flag)
};

// Sends a request and waits until the main window has handled it; the request's result. Set once
// at start-up, before any thread sends.
extern int32_t (*g_pfnMainRequest)(const MAINREQUEST& request);

// g_pfnMainRequest's value without a binding: nothing is requested, the result is 0.
int32_t NoMainRequest(const MAINREQUEST& request);

// Sends a request through the hook.
int32_t SendMainRequest(int32_t nRequest, int32_t nParam1, int32_t nParam2, int32_t nValue = 0);
