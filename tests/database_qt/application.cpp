// Qt SQL's plugins and the MDB tools' processes are used with the suite's one application.
#include "support/sql_application.h"

HANU_SQL_APPLICATION();
