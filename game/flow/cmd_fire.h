// The executors of the commands that make objects on the stage (shots, a sword, summoned blocks,
// characters and items) and of the flow operation that starts, ends, pauses, resumes, deletes or
// stops flows of the running character. Called once per logic step while their command runs.
#pragma once

class cCharaBase;
class cCommandInstance;

// The sound of a command that makes objects: the command's sound effect, unless it is to be heard
// only while its user is on screen and the character is off screen.
void PlayCommandSound(const cCharaBase& chara, const cCommandInstance& cmd);

// On the command's first step (its step counter 0): the sound, then the body with the command's
// shot record (a command without one makes nothing); the step counter counts every step.
void CmdShot(cCharaBase* lpChara, cCommandInstance& cmd);         // 11 ショット
void CmdSword(cCharaBase* lpChara, cCommandInstance& cmd);        // 12 ソード
void CmdSummonBlock(cCharaBase* lpChara, cCommandInstance& cmd);  // 13 ブロック召喚
void CmdSummonChara(cCharaBase* lpChara, cCommandInstance& cmd);  // 14 キャラ召喚
void CmdSummonItem(cCharaBase* lpChara, cCommandInstance& cmd);   // 15 アイテム召喚

// Every step: the operation on the selected flows of the character (this flow, every other flow,
// or the flows of a non-zero ID). Deleted flows stay in place until the character's flow run ends.
void CmdFlowOperation(cCharaBase* lpChara, cCommandInstance& cmd);  // 16 フローの操作
