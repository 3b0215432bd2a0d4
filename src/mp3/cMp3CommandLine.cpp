// musicalmanac-cli commands for MP3 folder scans.
#include "shell/cCommandLineSupport.h"

void AddMp3Commands(std::vector<TCommand>& /*commands*/)
{
}
