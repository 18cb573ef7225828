// A player character. Element 0 of the stage scene's players vector is player 1.
#pragma once
#include "game/stage/chara_base.h"

class cPlayer : public cCharaBase {
public:
    cPlayer() = default;
    cPlayer(const cPlayer& other) = default;
    cPlayer& operator=(const cPlayer& other) = default;
    ~cPlayer() override;
};
