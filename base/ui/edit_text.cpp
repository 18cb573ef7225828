#include "base/ui/edit_text.h"

cCtrlEditText& cCtrlEditText::operator=(const cCtrlEditText& src)
{
    cCtrl::operator=(src);
    m_lpString = src.m_lpString;
    m_nBufSize = src.m_nBufSize;
    m_bCharMode = src.m_bCharMode;
    m_nLineChars = src.m_nLineChars;
    m_nLines = src.m_nLines;
    m_strPrev = src.m_strPrev;
    m_nSelStart = src.m_nSelStart;
    m_nSelEnd = src.m_nSelEnd;
    return *this;
}

EDITLIMIT cCtrlEditText::Limit() const
{
    EDITLIMIT lim;
    lim.nBufSize = m_nBufSize;
    lim.nLineChars = m_nLineChars;
    lim.nLines = m_nLines;
    lim.bCharMode = m_bCharMode;
    return lim;
}

bool cCtrlEditText::CountsChars(const std::string& strText) const
{
    if (!m_hWnd) return false;
    // The box's own length: the start of its last line and that line's length.
    const LRESULT nLines = SendMessageA(m_hWnd, EM_GETLINECOUNT, 0, 0);
    const LRESULT nLast = SendMessageA(m_hWnd, EM_LINEINDEX, static_cast<WPARAM>(nLines > 0 ? nLines - 1 : 0), 0);
    const LRESULT nLength = nLast + SendMessageA(m_hWnd, EM_LINELENGTH, static_cast<WPARAM>(nLast), 0);
    return nLength != static_cast<LRESULT>(strText.size()) && nLength == SjisCharCount(strText);
}

int32_t cCtrlEditText::ToBytePos(const std::string& strText, int32_t nBoxPos) const
{
    return CountsChars(strText) ? SjisCharToByte(strText, nBoxPos) : nBoxPos;
}

int32_t cCtrlEditText::ToBoxPos(const std::string& strText, int32_t nBytePos) const
{
    return CountsChars(strText) ? SjisByteToChar(strText, nBytePos) : nBytePos;
}

void cCtrlEditText::WriteQuiet(const std::string& str)
{
    const int32_t bBusy = m_bBusy;
    m_bBusy = 1;
    ::SetDlgItemString(m_hOwnerWnd, m_nId, str);
    m_bBusy = bBusy;
}

void cCtrlEditText::Attach(cDlg* lpOwner, const EDITTEXTDATA& data)
{
    cCtrl::Attach(lpOwner, CtrlIdOf(data.nId));
    const EDITLIMIT lim = MakeEditLimit(data.nBufSize, data.nLineChars, data.nLines, data.bCharMode);
    m_lpString = data.lpString;
    m_nBufSize = lim.nBufSize;
    m_bCharMode = lim.bCharMode;
    m_nLineChars = lim.nLineChars;
    m_nLines = lim.nLines;
    // The box's own notification of this write would check the new string against the text of
    // the record shown before (and could put that text back); the check below replaces it.
    SetText(m_lpString ? *m_lpString : std::string());
}

void cCtrlEditText::SetText(const std::string& str)
{
    WriteQuiet(str);
    CheckGiven(str);
}

void cCtrlEditText::CheckGiven(const std::string& str)
{
    m_strPrev = str;
    m_bProgrammatic = 1;
    OnChange();
    m_bProgrammatic = 0;
}

void cCtrlEditText::Update()
{
    if (!m_lpString) return;
    m_bChecked = 0;
    ::SetDlgItemString(m_hOwnerWnd, m_nId, *m_lpString);
    // Unchecked, the previous text would stay the one shown before, which a refused change of the
    // author's would bring back and OK then store.
    if (!m_bChecked) CheckGiven(*m_lpString);
}

void cCtrlEditText::GetText(std::string& str) const
{
    ::GetDlgItemString(m_hOwnerWnd, m_nId, str, STRFORMAT_BUF);
    CutToReadLimit(str, Limit());
}

void cCtrlEditText::Read()
{
    if (m_lpString) GetText(*m_lpString);
}

void cCtrlEditText::OnChange()
{
    if (m_bBusy) return;
    m_bBusy = 1;
    m_bChecked = 1;
    EDITCHANGE change;
    change.strPrev = m_strPrev;
    ::GetDlgItemString(m_hOwnerWnd, m_nId, change.strNew, STRFORMAT_BUF);
    DWORD nStart = 0, nEnd = 0;
    if (m_hWnd) SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
    m_nSelStart = ToBytePos(change.strNew, static_cast<int32_t>(nStart));
    m_nSelEnd = ToBytePos(change.strNew, static_cast<int32_t>(nEnd));
    change.nStart = m_nSelStart;
    change.nEnd = m_nSelEnd;
    change.bProgrammatic = m_bProgrammatic;
    // The key state as of the message that caused the change.
    change.bBackspace = (GetKeyState(VK_BACK) & 0x8000) ? 1 : 0;
    const EDITRESULT r = LimitEditText(Limit(), change);
    ::SetDlgItemString(m_hOwnerWnd, m_nId, r.strText);
    if (r.bSetSel && m_hWnd)
        SendMessageA(m_hWnd, EM_SETSEL, static_cast<WPARAM>(ToBoxPos(r.strText, r.nStart)),
                     static_cast<LPARAM>(ToBoxPos(r.strText, r.nEnd)));
    m_strPrev = r.strText;
    m_bBusy = 0;
}
