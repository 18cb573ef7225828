// The condition kinds' dialog classes that the Editor has, registered with the chooser's class
// registry (RegisterCondKindDlgClass) when the Editor starts. Each group of kinds registers its
// own classes in its block of cond_kind_classes.cpp.
#pragma once

void RegisterCondKindClasses();
