// musicalmanac-cli commands for disc ids and disc-database look-ups.
#include "shell/cCommandLineSupport.h"

void AddCdCommands(std::vector<TCommand>& /*commands*/)
{
}
