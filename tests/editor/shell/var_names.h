// Named variables for the dialogs that list or rename them, and the name input those dialogs open.
#pragma once
#include "base/containers.h"
#include "editor/shell/input_string_dlg.h"
#include "model/database/gval_info.h"

#include <windows.h>

#include <string>

// The name input's window once it has initialised; null otherwise.
inline HWND InputDlg()
{
    const cInputStringDlg* d = g_lpInputStringDlg;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

// nCount names "<prefix>0", "<prefix>1", ...
inline void SetVarNames(cVector<cEdGValInfo>& vList, int nCount, const std::string& strPrefix = "var")
{
    vList.clear();
    for (int i = 0; i < nCount; i++) {
        vList.push_back(cEdGValInfo());
        vList[i].m_strName = strPrefix + std::to_string(i);
    }
}
