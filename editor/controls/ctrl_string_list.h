// The record list over plain strings: the bitmap conversion tool's file names.
#pragma once
#include "editor/controls/ctrl_list.h"
#include "editor/controls/string_list.h"

#include <string>

class cCtrlStringList : public cStringListOps<cCtrlList<std::string>> {};
