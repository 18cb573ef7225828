/*
 * Defines the process-wide record settings, which start with the Editor's rules and the current
 * data version.
 */
#include "model/record/version.h"

int32_t g_nDataVersion = DATA_VERSION_CURRENT;
int32_t g_nLoadVersion = DATA_VERSION_CURRENT;
int32_t g_bDeleteCR = 0;
int32_t g_bTestPlayStart = 0;
int32_t g_nModelSide = MODEL_EDITOR;

void SetDataVersion(int32_t nVersion, int32_t bDeleteCR)
{
    g_nDataVersion = nVersion;
    g_bDeleteCR = bDeleteCR;
}
