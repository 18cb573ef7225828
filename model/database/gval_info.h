// Names of the common variables (data\GValInfo.dat: entry i names common variable i). Stages
// keep the names of their own variables as records of the same class.
#pragma once
#include "model/database/list_fallback.h"
#include "model/record/record_list.h"

#include <string>

class cEdGValInfo : public cSaveRecord {
    SAVE_RECORD(cEdGValInfo)
    cEdGValInfo();
    void SetDefault() { ClearData(); }
    void RegisterMembers(int32_t nVersion) override;
    bool operator==(const cEdGValInfo& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdGValInfo& other) const { return !(*this == other); }

    std::string m_strName;
};

enum { GVALINFO_BUILT_IN_COUNT = 256 };
extern const char* const g_lpGValInfoPath;  // "data\GValInfo.dat"

// The names of the common variables (only the Editor uses them).
extern cVector<cEdGValInfo> g_GValInfo;

// The project load of the names: data\GValInfo.dat, else default\GValInfo.dat, else 256 empty
// names, written back to data\ when they did not come from there (list_fallback.h). Returns
// where the list came from (LIST_FROM_...); a data file that could not be used adds its note to
// *lpNotes (when given).
int LoadGValInfo(DATAFILENOTES* lpNotes = nullptr);
// Writes the names to data\GValInfo.dat through SaveProjectList: PROJECT_SAVE_WRITTEN, _KEPT (the
// author kept a file of a newer data version) or _FAILED (the previous file stays and the report
// log says why).
int SaveGValInfo();
