// musicalmanac-cli commands for statistics.
#include "shell/cCommandLineSupport.h"

void AddStatsCommands(std::vector<TCommand>& /*commands*/)
{
}
