// musicalmanac-cli commands for exports and catalogue exchange.
#include "shell/cCommandLineSupport.h"

void AddExchangeCommands(std::vector<TCommand>& /*commands*/)
{
}
