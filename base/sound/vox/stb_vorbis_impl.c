/* The OGG Vorbis decoder of the OGG module, compiled once from Debian's libstb-dev. */
#define STB_VORBIS_NO_STDIO
#include <stb/stb_vorbis.h>
