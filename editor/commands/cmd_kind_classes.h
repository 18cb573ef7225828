// The command kinds' dialog classes that the Editor has, registered with the pickers' opener
// table when the Editor starts. Each group of kinds registers its own classes.
#pragma once

void RegisterCmdKindClasses();
