// Writes the seed corpus of the flow fuzz target into a folder:
//   make_flow_seeds tests/model/flow/corpus
#include "tests/model/flow/flow_seeds.h"

#include "model/record/version.h"

#include "tests/support/seed_writer.h"

int main(int argc, char** argv)
{
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    return WriteSeedFolder(argc, argv, "make_flow_seeds", FlowSeedFiles());
}
