// musicalmanac-cli commands for printed reports.
#include "shell/cCommandLineSupport.h"

void AddReportCommands(std::vector<TCommand>& /*commands*/)
{
}
