// The edit context that an owner page hands to an element dialog of its record list (the condition
// chooser, the key-condition dialog, the two command pickers): built on the page's stack for one
// dialog run; the dialog copies it in its constructor.
#pragma once
#include <cstdint>

struct EDITDLGDATA {
    // Only the element pointer starts null; the owner fills the fields it uses.
    EDITDLGDATA() : m_lpElement(nullptr) {}

    void* m_lpElement;    // the element being edited, inside the list's working vector (not owned)
    int32_t m_bNew;       // 1: inserted just before the dialog opens; 0: an existing element
    int32_t m_bFlowCond;  // conditions only: 1 on the flow page, 0 on the block, character and item pages
};
