// The line-limited text edit: binds an edit box of a dialog to a string and keeps the text inside
// a total size, a number of characters per line and a number of lines while the user types (the
// rules are those of base/text_limit.h). Names are limited in characters, a double-byte character
// counting one; file names and paths in bytes.
#pragma once
#include "base/text_limit.h"
#include "base/ui/ctrl.h"

#include <string>

// The descriptor of a text edit.
struct EDITTEXTDATA {
    uint32_t nId;              // the edit box (the id in the lower 16 bits)
    std::string* lpString;     // the string the edit shows and fills
    int32_t nBufSize;          // bytes with the terminating zero; 0 means 4096
    int32_t nLineChars;        // 0 means 1024
    int32_t nLines;            // 0 means 32
    int32_t bCharMode;         // 1: characters, 0: bytes

    // A one-line field of n units: n + 1 bytes, one line of n characters (character mode) or of
    // 1024 bytes (byte mode).
    void Set(uint16_t nCtrlId, std::string* lpStr, int32_t n, int32_t bChars)
    {
        nId = nCtrlId;
        lpString = lpStr;
        nBufSize = n + 1;
        nLineChars = bChars ? n : 0;
        nLines = 1;
        bCharMode = bChars ? 1 : 0;
    }
};

class cCtrlEditText : public cCtrlEdit {
public:
    std::string* m_lpString = nullptr;
    int32_t m_nBufSize = 0;
    int32_t m_bCharMode = 0;
    int32_t m_nLineChars = 0;
    int32_t m_nLines = 0;
    int32_t m_bProgrammatic = 0;  // set while the program itself puts a text in
    int32_t m_bChecked = 0;       // set by every check of the text (OnChange past its busy test)
    std::string m_strPrev;        // the last accepted text: what the box shows
    int32_t m_nSelStart = 0, m_nSelEnd = 0;  // the selection read at the latest change

    cCtrlEditText() { m_nType = CTRL_EDITTEXT; }
    cCtrlEditText(const cCtrlEditText&) = default;
    // The control window and id (cCtrl's rule), then every field of its own.
    cCtrlEditText& operator=(const cCtrlEditText& src);

    // Binds the edit box, takes the string and limits and shows the string (checked as a text the
    // program gives).
    void Attach(cDlg* lpOwner, const EDITTEXTDATA& data);
    // The string into the edit box. The box's change notification checks it like a user's edit;
    // a write that brings no check (a multi-line box sends no notification for a text the program
    // sets, and the dialog drops one that arrives while it handles another command) is checked as
    // a text the program gives. Either way the previous text is then what the box shows.
    void Update() override;
    // The edit box's text (cut to the read limit) into the string.
    void Read() override;
    // Checks the edit box's text after every change and shows what it accepts.
    void OnChange() override;
    // Puts the text into the edit box as a text the program gives.
    void SetText(const std::string& str);
    // The edit box's text, cut to the read limit.
    void GetText(std::string& str) const;

    EDITLIMIT Limit() const;
    // Selection positions of the edit box for the text it holds: the platform's ANSI box counts
    // bytes, a box that keeps wide characters (as under Wine) counts characters. The checks work
    // in bytes.
    bool CountsChars(const std::string& strText) const;
    int32_t ToBytePos(const std::string& strText, int32_t nBoxPos) const;
    int32_t ToBoxPos(const std::string& strText, int32_t nBytePos) const;

private:
    // Writes the text into the edit box without answering the change notification it causes.
    void WriteQuiet(const std::string& str);
    // Checks the text just written into the box as one the program gives (kept, shortened at its
    // end when it needs more lines than allowed), making it the previous text.
    void CheckGiven(const std::string& str);
};
