// The owner page of an item command list, as item page 2 has it: the list over a working vector,
// its rows through the item summaries, and its picker opened to edit or insert a command (the
// template 3205 of cmd_test_host.rc).
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_picker.h"
#include "editor/controls/list_dlg_seq.h"
#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring_data.h"
#include "model/flow/command_kinds.h"
#include "tests/editor/controls/list_host.h"
#include "tests/editor/shell/dlg_items.h"

#include <string>
#include <vector>

class cItemCmdHost : public cListHost<cEdCommand> {
public:
    enum { IDD_CMD_HOST = 3205, IDC_HOST_LIST = 1095 };

    cItemCmdSelectDlg* m_lpPicker = nullptr;

    explicit cItemCmdHost(cWndList* lpList) : cListHost(IDD_CMD_HOST, lpList)
    {
        SetWiredListData(m_List.m_Data, ELIST_ITEM_CMDS, nullptr, &m_vWork, nullptr, FormatItemCommandRow);
    }
    int32_t Edit(cWndList* lpList)
    {
        return EditElementByDlg(List(), m_lpPicker, *FindListWiring(ELIST_ITEM_CMDS), lpList, 0, nullptr);
    }
    int32_t Insert(cWndList* lpList)
    {
        return InsertElementByDlg(List(), m_lpPicker, *FindListWiring(ELIST_ITEM_CMDS), lpList, 0, nullptr);
    }
    std::vector<std::string> Rows() { return ListRows(m_hWnd, IDC_HOST_LIST); }
};
